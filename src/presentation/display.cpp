#include "presentation/display.h"

#include <algorithm>
#include <array>

#include "core/machine.h"

namespace zorvane {

namespace {

struct Glyph {
  char16_t character;
  Image image;
};

// Letters are listed in capitals; lower case shows the same picture.
constexpr std::array<Glyph, 48> kGlyphs{{
    {u' ', Image::none},      {u'0', Image::zero},     {u'1', Image::one},
    {u'2', Image::two},       {u'3', Image::three},    {u'4', Image::four},
    {u'5', Image::five},      {u'6', Image::six},      {u'7', Image::seven},
    {u'8', Image::eight},     {u'9', Image::nine},     {u'A', Image::a},
    {u'B', Image::b},         {u'C', Image::c},        {u'D', Image::dee},
    {u'E', Image::e},         {u'F', Image::f},        {u'G', Image::g},
    {u'H', Image::h},         {u'I', Image::i},        {u'J', Image::j},
    {u'K', Image::k},         {u'L', Image::l},        {u'M', Image::m},
    {u'N', Image::n},         {u'O', Image::o},        {u'P', Image::p},
    {u'Q', Image::q},         {u'R', Image::r},        {u'S', Image::s},
    {u'T', Image::t},         {u'U', Image::u},        {u'V', Image::v},
    {u'W', Image::w},         {u'X', Image::x},        {u'Y', Image::y},
    {u'Z', Image::z},         {u'\\', Image::BS},      {u'/', Image::FS},
    {u'*', Image::STAR},      {u'\u00A3', Image::POUND}, {u'-', Image::minus},
    {u'+', Image::PLUS},      {u'=', Image::EQUALS},   {u'_', Image::underscore},
    {u'.', Image::dot},       {u'\'', Image::comma},   {u'?', Image::question},
}};

char16_t fold_case(char16_t c) {
  // Only ASCII letters fold: an accented letter is not on the display.
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  return c;
}

}  // namespace

std::optional<Image> display_image(QChar c) {
  const char16_t key = fold_case(c.unicode());
  const auto* it = std::find_if(kGlyphs.begin(), kGlyphs.end(),
                                [key](const Glyph& g) { return g.character == key; });
  if (it == kGlyphs.end()) return std::nullopt;
  return it->image;
}

QChar display_char(Image image) {
  const auto* it = std::find_if(kGlyphs.begin(), kGlyphs.end(),
                                [image](const Glyph& g) { return g.image == image; });
  if (it == kGlyphs.end()) return QChar(u' ');
  return QChar(it->character);
}

QString shown_text(const std::array<Image, kDisplayCells>& cells) {
  QString text;
  text.reserve(kDisplayWidth);
  for (Image cell : cells) text.append(display_char(cell));
  return text;
}

void refresh_display(Machine& m) {
  QString& text = m.state.display_text;
  // Anything but exactly 26 characters gains at least one space, so a text
  // that is too long grows by one.
  if (text.size() != kDisplayWidth) {
    text.append(u' ');
    while (text.size() < kDisplayWidth) text.append(u' ');
  }
  for (m.state.display_cell = 0; m.state.display_cell < kDisplayWidth; ++m.state.display_cell) {
    const auto i = static_cast<std::size_t>(m.state.display_cell);
    if (const std::optional<Image> image = display_image(text.at(m.state.display_cell))) {
      m.panel.cells[i] = *image;
    }
  }
  m.out.display_refreshed(text, m.panel.cells);
}

}  // namespace zorvane
