/*
 * Tests number and money text. plain_number writes a float in a short plain decimal form;
 * format_money writes a sum in a locale's currency, with money_locale giving pounds for the C
 * locale. show_credit_line lays the bank and the credit count out on the display.
 */
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "money/credit_line.h"
#include "money/currency.h"
#include "text/number_text.h"

namespace zorvane {
namespace {

TEST(PlainNumber, ShortestPlainForm) {
  struct Case {
    float value;
    const char* text;
  };
  // The cases include negative zero printing as 0, 0.1 + 0.2 printing as 0.3, and an eight-digit
  // value losing its last digit.
  for (const Case c :
       {Case{20, "20"}, Case{18.75F, "18.75"}, Case{0.05F, "0.05"}, Case{-0.1F, "-0.1"},
        Case{100.75F, "100.75"}, Case{0.16F, "0.16"}, Case{1234567.0F, "1234567"},
        Case{12345678.0F, "12345680"}, Case{0.1F + 0.2F, "0.3"}, Case{1.13F, "1.13"}, Case{0, "0"},
        Case{-0.0F, "0"}, Case{9.9999999F, "10"}, Case{0.000123F, "0.000123"}}) {
    EXPECT_EQ(plain_number(c.value), QLatin1String(c.text)) << c.value;
  }
}

TEST(Currency, FormatsInTheChosenLocaleWithAPoundFallback) {
  EXPECT_EQ(format_money(money_locale(QStringLiteral("en_GB")), 5), QStringLiteral("\u00A35.00"));
  EXPECT_EQ(format_money(money_locale(QStringLiteral("en_GB")), 1234.5F),
            QStringLiteral("\u00A31,234.50"));
  EXPECT_EQ(format_money(money_locale(QStringLiteral("C")), 0), QStringLiteral("\u00A30.00"));
  // German puts the euro sign after the number, separated by a non-breaking space.
  EXPECT_EQ(format_money(money_locale(QStringLiteral("de_DE")), 5),
            QStringLiteral("5,00\u00A0\u20AC"));
}

class CreditLineTest : public testing::MachineTest {};

TEST_F(CreditLineTest, BankSeventeenSpacesAndTheCount) {
  m.state.bank = 5;
  m.state.credits = 20;
  show_credit_line(m);
  // £5.00 is five characters, and with 17 spaces after it the count begins at cell 22.
  EXPECT_EQ(m.state.display_text, QStringLiteral("\u00A35.00                 20  "));
  EXPECT_EQ(shown().indexOf(QStringLiteral("20")), 22);

  m.state.bank = 12;
  m.state.credits = 18.75F;
  show_credit_line(m);
  // A bank of ten pounds or more pushes the count one cell right, and the
  // display shows only what fits.
  EXPECT_EQ(shown().mid(23), QStringLiteral("18."));
  // Here the spacing is passed in: £12.00 is six characters plus 16 spaces, which puts the count
  // at cell 22 as well.
  EXPECT_EQ(credit_line(m, 16), QStringLiteral("\u00A312.00                18.75"));
}

}  // namespace
}  // namespace zorvane
