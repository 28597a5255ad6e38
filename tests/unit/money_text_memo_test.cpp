#include <gtest/gtest.h>

#include <QStringList>
#include <bit>
#include <cstdint>

#include "core/machine.h"
#include "core/random_source.h"
#include "money/currency.h"

namespace zorvane {
namespace {

// The machine remembers money texts and fills in the locale's shape instead
// of asking the locale each time; every text must still be exactly the one
// the locale writes, in every locale, for every kind of float the books hold.
TEST(MoneyText, WritesEverySumAsTheLocaleDoes) {
  Outputs quiet;
  QueuedRandom unused;
  SeededRandom random(77);
  QStringList shaped;
  for (const char* name : {"en_GB", "en_US", "de_DE", "fr_FR", "es_ES", "de_CH", "ja_JP", "hi_IN",
                           "ar_EG", "nl_NL", "pt_BR", "sv_SE"}) {
    const QLocale locale = money_locale(QLatin1String(name));
    Machine m(quiet, unused, MachineConfig{QString(), locale});
    for (int i = 0; i < 20000; ++i) {
      // Sums of 10p and 25p steps with float dust, as the books make them,
      // raw floats of every size, and exact half pennies.
      float value = 0;
      switch (i % 4) {
        case 0:
          value = static_cast<float>(random.draw(200000) - 100000) * 0.1F + 0.25F;
          break;
        case 1:
          value = std::bit_cast<float>(random.next() & 0x4EFFFFFFU) *
                  (random.draw(2) == 1 ? 1.0F : -1.0F);
          break;
        case 2:
          value = (static_cast<float>(random.draw(8000)) + 0.125F) * (random.draw(2) == 1 ? 1 : -1);
          break;
        default:
          value = static_cast<float>(random.draw(1000000)) / 64.0F;
          break;
      }
      ASSERT_EQ(money_text(m, value), format_money(locale, value)) << name << " " << value;
      // Asked again, the remembered text is the same.
      ASSERT_EQ(money_text(m, value), format_money(locale, value)) << name << " " << value;
    }
    shaped << QLatin1String(name);
    if (!m.money_texts.shape) shaped.removeLast();
  }
  // The usual shapes are filled in; Indian grouping and Arabic digits are
  // left to the locale.
  EXPECT_TRUE(shaped.contains(QStringLiteral("en_GB")));
  EXPECT_TRUE(shaped.contains(QStringLiteral("de_DE")));
  EXPECT_TRUE(shaped.contains(QStringLiteral("es_ES")));
  EXPECT_FALSE(shaped.contains(QStringLiteral("hi_IN")));
  EXPECT_FALSE(shaped.contains(QStringLiteral("ar_EG")));
}

TEST(MoneyText, RoundedCentsAreExactAndLeaveHalfPenniesAlone) {
  struct Case {
    float pounds;
    std::optional<int64_t> cents;
  };
  for (const Case& c : std::vector<Case>{{0.0F, 0},
                                         {0.1F, 10},
                                         {2.675F, 267},  // the float lies just below 2.675
                                         {0.125F, std::nullopt},
                                         {-0.375F, std::nullopt},
                                         {-1.6F, 160},
                                         {1e-12F, 0},
                                         {16777216.0F, 1677721600}}) {
    EXPECT_EQ(rounded_cents(c.pounds), c.cents) << c.pounds;
  }
}

}  // namespace
}  // namespace zorvane
