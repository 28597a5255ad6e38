#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "storage/game_file.h"

namespace zorvane {
namespace {

// The example of the file format, line by line.
const QByteArray kExample =
    "100.75\r\n80\r\n1\r\n125\r\n.75\r\n.12\r\n.48\r\n.15\r\n\r\n7\r\n13\r\n2\r\n1\r\n"
    "\"on\"\r\n\"\"\r\n0\r\n";

// Splits bytes into the file's lines; used only on the example and on serialised data.
QByteArrayList lines_of(const QByteArray& bytes) {
  return *file_lines(bytes).value;
}

// line is 1-based, as in damage reports: with_line(5, "0.75") replaces list element 4 and joins
// the lines again with CRLF.
QByteArray with_line(int line, const QByteArray& text) {
  QByteArrayList lines = lines_of(kExample);
  lines[line - 1] = text;
  return join_file_lines(lines);
}

TEST(GameFile, TheExampleReadsAndWritesBackByteForByte) {
  const Parsed<GameData> read = parse_game_file(kExample);
  ASSERT_TRUE(read.ok()) << read.damage.reason.toStdString();
  const GameData& d = *read.value;
  EXPECT_EQ(d.money_in, 100.75F);
  EXPECT_EQ(d.money_out, 80.0F);
  EXPECT_EQ(d.last_win, 1.0F);
  EXPECT_EQ(d.hopper, 125.0F);
  EXPECT_EQ(d.cashbox, 0.75F);
  EXPECT_EQ(d.streak_pot, 0.12F);
  EXPECT_EQ(d.drift, 0.48F);
  EXPECT_EQ(d.house_share, 0.15F);
  EXPECT_EQ(d.reel_pos1, 7);
  EXPECT_EQ(d.reel_pos2, 13);
  EXPECT_EQ(d.reel_pos3, 2);
  EXPECT_EQ(d.reel_speed, 1);
  EXPECT_EQ(d.sound_setting, QStringLiteral("on"));
  EXPECT_EQ(d.saved_text, QString());
  EXPECT_EQ(d.saved_word, 0);
  EXPECT_EQ(serialise_game_file(d), kExample);
}

TEST(GameFile, SavingAndLoadingGivesTheSameValues) {
  GameData d;
  d.money_in = 1234567;
  d.money_out = 80.35F;
  d.last_win = 25;
  d.hopper = -0.1F;
  d.cashbox = 0.05F;
  d.streak_pot = 0.0000001F;
  d.drift = -1234.5F;
  d.house_share = 0.3333333F;
  d.reel_pos1 = -3;
  d.reel_pos2 = 16;
  d.reel_pos3 = 32767;
  d.reel_speed = -32768;
  d.sound_setting = QStringLiteral("ON");
  d.saved_text = QStringLiteral("caf\u00E9 # 1");
  d.saved_word = 42;
  const QByteArray bytes = serialise_game_file(d);
  EXPECT_EQ(lines_of(bytes).at(8), QByteArray());
  EXPECT_EQ(lines_of(bytes).at(13), QByteArray("\"ON\""));
  // Latin-1 on disk: one byte for the accented letter.
  EXPECT_TRUE(bytes.contains("\"caf\xE9 # 1\""));
  const Parsed<GameData> read = parse_game_file(bytes);
  ASSERT_TRUE(read.ok()) << read.damage.reason.toStdString();
  EXPECT_EQ(*read.value, d);
}

TEST(GameFile, NumbersKeepSevenDigitsWithoutLeadingZeroOrTrailingZeros) {
  struct Case {
    float value;
    const char* text;
  };
  // Traced: 123456789 keeps seven significant digits, giving 123456800; -0 writes as "0"; 1/3
  // gives ".3333333".
  for (const Case c :
       {Case{100, "100"}, Case{80.35F, "80.35"}, Case{0.05F, ".05"}, Case{-0.1F, "-.1"},
        Case{0, "0"}, Case{-0.0F, "0"}, Case{12.5F, "12.5"}, Case{1.0F / 3, ".3333333"},
        Case{2.0F / 3, ".6666667"}, Case{123456789.0F, "123456800"}, Case{80.300003F, "80.3"},
        // Found by fuzzing: huge values came out with every digit of the
        // double behind them.
        Case{1e25F, "10000000000000000000000000"},
        Case{-1.2345678e21F, "-1234568000000000000000"}}) {
    EXPECT_EQ(number_field(c.value), QByteArray(c.text)) << c.text;
  }
}

// Seven digits cannot hold every float: a value built up by 10p steps moves
// to its nearest seven-digit neighbour on its first save, and from then on
// it stays put, so repeated saving never creeps.
TEST(GameFile, AValueChangesAtMostOnceOverRepeatedSaves) {
  float value = 0;
  // Only every seventh step is checked, to sample the drift over 5000 additions; the first read
  // may move by up to one part in a million, and the second round trip must not move at all.
  for (int step = 0; step < 5000; ++step) {
    value += 0.1F;
    if (step % 7 != 0) continue;
    FieldError error{};
    const std::optional<float> once = read_number_field(number_field(value), error);
    ASSERT_TRUE(once.has_value());
    EXPECT_LE(std::fabs(*once - value), std::fabs(value) * 1e-6F);
    EXPECT_EQ(read_number_field(number_field(*once), error), once) << number_field(value).data();
  }
}

// Found by fuzzing: past 1e10 the float nearest a power of ten can lie just
// below it and write with a finer last digit, so a second save wrote other
// bytes than the first.
TEST(GameFile, ASecondSaveWritesTheSameBytesNearPowersOfTen) {
  // Each value must write the same bytes after one read back, including values next to float's
  // upper limit.
  for (const float value : {1.00000006e28F, 1e11F, 1e13F, 1e20F, 1e25F, 1e30F, -1e28F, 1e38F}) {
    const QByteArray first = number_field(value);
    FieldError error{};
    const std::optional<float> back = read_number_field(first, error);
    ASSERT_TRUE(back.has_value()) << first.data();
    EXPECT_EQ(number_field(*back), first) << value;
  }
}

TEST(GameFile, ReadingForgivesWhatTheWriterNeverProduces) {
  const GameData example = *parse_game_file(kExample).value;
  const QByteArray leading_zero = with_line(5, "0.75");
  const QByteArray spoken_line9 = with_line(9, "anything at all");
  const QByteArray extra_lines = kExample + "17\r\n\"more\"\r\n";
  QByteArray unix_lines = kExample;
  unix_lines.replace("\r\n", "\n");
  QByteArray no_last_line_end = kExample;
  no_last_line_end.chop(2);
  for (const QByteArray& bytes :
       {leading_zero, spoken_line9, extra_lines, unix_lines, no_last_line_end}) {
    const Parsed<GameData> read = parse_game_file(bytes);
    ASSERT_TRUE(read.ok()) << bytes.data();
    EXPECT_EQ(*read.value, example) << bytes.data();
  }
  // What was beyond line 16 is not written back.
  EXPECT_EQ(serialise_game_file(*parse_game_file(extra_lines).value), kExample);
}

TEST(GameFile, ValuesTheMachineCopesWithAreNotDamage) {
  // Reel positions and settings outside their usual values, and an upper-case sound setting, are
  // taken as they are and not treated as damage.
  for (const QByteArray& bytes :
       {with_line(10, "0"), with_line(11, "40"), with_line(12, "-3"), with_line(13, "7"),
        with_line(13, "0"), with_line(14, "\"ON\"")}) {
    EXPECT_TRUE(parse_game_file(bytes).ok()) << bytes.data();
  }
}

TEST(GameFile, DamageNamesTheLineAndWhatIsWrong) {
  struct Case {
    QByteArray bytes;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {with_line(1, "abc"), 1, "line 1 does not hold a number"},
      {with_line(2, ""), 2, "line 2 does not hold a number"},
      {with_line(3, "1,5"), 3, "line 3 does not hold a number"},
      {with_line(4, " 125"), 4, "line 4 does not hold a number"},
      {with_line(5, "inf"), 5, "line 5 does not hold a number"},
      {with_line(6, "nan"), 6, "line 6 does not hold a number"},
      {with_line(7, "1e39"), 7, "line 7 holds a number too large to be an amount"},
      {with_line(8, QByteArray(60, '9')), 8, "line 8 holds a number too large to be an amount"},
      {with_line(10, "7.5"), 10, "line 10 does not hold a whole number from -32768 to 32767"},
      {with_line(11, "40000"), 11, "line 11 does not hold a whole number from -32768 to 32767"},
      {with_line(13, ""), 13, "line 13 does not hold a whole number from -32768 to 32767"},
      {with_line(14, "on"), 14, "line 14 does not hold a text in double quotes"},
      {with_line(15, "\"a\"b\""), 15, "line 15 does not hold a text in double quotes"},
      {with_line(15, "\""), 15, "line 15 does not hold a text in double quotes"},
      {with_line(16, "\"0\""), 16, "line 16 does not hold a whole number from -32768 to 32767"},
      {kExample.left(kExample.lastIndexOf("0\r\n")), 0, "it ends after 15 of its 16 lines"},
      {QByteArray(), 0, "it ends after 0 of its 16 lines"},
  };
  for (const Case& c : cases) {
    const Parsed<GameData> read = parse_game_file(c.bytes);
    EXPECT_FALSE(read.ok()) << c.reason;
    EXPECT_EQ(read.damage.line, c.line) << c.reason;
    EXPECT_EQ(read.damage.reason, QLatin1String(c.reason));
  }
}

// A float cannot hold these: the large ones are damage, however far out of
// range, and the small ones are as good as zero.
TEST(GameFile, NumbersOutOfAFloatsRangeAreDamageWhenLargeAndZeroWhenSmall) {
  struct Case {
    QByteArray text;
    std::optional<float> value;
  };
  // 3.4e38 fits in a float but 3.5e38 does not; any magnitude past the float range is damage, even
  // when the exponent itself is huge, and any value too small for a float reads as zero.
  const Case cases[] = {
      {"1e39", std::nullopt},
      {"3.5e38", std::nullopt},
      {"1e309", std::nullopt},
      {"1e400", std::nullopt},
      {"-1E+309", std::nullopt},
      {QByteArray(60, '9') + "e9", std::nullopt},
      {".0001e99999999999999999999", std::nullopt},
      {"1e-50", 0.0F},
      {"-1e-400", 0.0F},
      {"1e-99999999999999999999", 0.0F},
      {"100000e-330", 0.0F},
      {"3.4e38", 3.4e38F},
  };
  for (const Case& c : cases) {
    const Parsed<GameData> read = parse_game_file(with_line(2, c.text));
    if (c.value) {
      ASSERT_TRUE(read.ok()) << c.text.data();
      EXPECT_EQ(read.value->money_out, *c.value) << c.text.data();
    } else {
      EXPECT_FALSE(read.ok()) << c.text.data();
      EXPECT_EQ(read.damage.reason,
                QLatin1String("line 2 holds a number too large to be an amount"))
          << c.text.data();
    }
  }
}

TEST(GameFile, TextsAreWrittenSoTheyAlwaysReadBack) {
  // Texts must always read back: in the expected result double quotes became apostrophes, CR and
  // LF each became a space, and the euro sign, which Latin-1 lacks, became '?'.
  GameData d = fresh_game_data();
  d.saved_text = QStringLiteral("say \"hi\"\r\nthere \u20AC");
  const Parsed<GameData> read = parse_game_file(serialise_game_file(d));
  ASSERT_TRUE(read.ok()) << read.damage.reason.toStdString();
  EXPECT_EQ(read.value->saved_text, QStringLiteral("say 'hi'  there ?"));
}

}  // namespace
}  // namespace zorvane
