// Opens the machine window with a representative face and saves it at two
// sizes: the native 792 x 554 and one and a half times that.
// Usage: zorvane-screenshot OUTPUT_DIR (see take-screenshots).
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <array>

#include "core/random_source.h"
#include "money/credit_line.h"
#include "reels/reel_strip.h"
#include "ui/machine_window.h"

namespace {

using zorvane::Control;
using zorvane::Image;

// A machine between games: a credit line, a held bell on reel 1, nudges on
// the panel and a few lamps of the ladder and the streak grid lit.
void show_sample_face(zorvane::Machine& m) {
  m.state.reel_pos1 = 1;
  m.state.reel_pos2 = 9;
  m.state.reel_pos3 = 14;
  zorvane::draw_reels(m);
  m.state.credits = 20;
  m.state.bank = 0;
  zorvane::show_credit_line(m);

  constexpr std::array<std::pair<Control, Image>, 14> kFace{{
      {Control::hold1, Image::holdpiclight},
      {Control::hold2, Image::holdpicdark},
      {Control::hold3, Image::holdpicdark},
      {Control::cancelbutton, Image::cancelpicdark},
      {Control::stopper, Image::stoppicdark},
      {Control::start, Image::startpiclight},
      {Control::nudgepanel, Image::nudge123},
      {Control::nudgenow, Image::nudgenowpiclight},
      {Control::cash11, Image::cash11dark},
      {Control::grid1, Image::sblue},
      {Control::grid5, Image::sred},
      {Control::grid6, Image::slight},
      {Control::grid9, Image::sblue},
      {Control::grid3, Image::slight},
  }};
  for (const auto& [control, image] : kFace) zorvane::show(m, control, image);
  for (int n = 1; n <= 10; ++n) {
    const auto dark = static_cast<Image>(static_cast<int>(Image::cash1dark) + 2 * (n - 1));
    const auto light = static_cast<Image>(static_cast<int>(dark) - 1);
    zorvane::show(m, zorvane::cash_control(n), n <= 3 ? light : dark);
  }
  for (int n : {2, 4, 7, 8}) zorvane::show(m, zorvane::grid_control(n), Image::slight);
}

bool save(zorvane::ui::MachineWindow& window, QSize client, const QString& path) {
  window.resize_client(client);
  QApplication::processEvents();
  return window.grab().save(path);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  const QDir out(args.size() > 1 ? args.at(1) : QStringLiteral("docs"));

  // No sounds folder: the face makes no noise.
  const QTemporaryDir quiet;
  zorvane::QueuedRandom random(1);
  zorvane::ui::MachineWindow window(zorvane::MachineConfig{quiet.path()}, random);
  show_sample_face(window.machine());
  window.show();

  const bool ok = save(window, {792, 554}, out.filePath(QStringLiteral("screenshot.png"))) &&
                  save(window, {1188, 831}, out.filePath(QStringLiteral("screenshot-large.png")));
  if (!ok) QTextStream(stderr) << "zorvane-screenshot: cannot write to " << out.path() << '\n';
  return ok ? 0 : 1;
}
