/*
 * Writes and reads the high-score file: ten amounts, then ten quoted twelve-character names, one
 * per line. Tests cover the cleared table, a round trip, amounts with or without a leading zero,
 * and the line number and reason parse_high_score_file gives for a damaged file.
 */
#include <gtest/gtest.h>

#include "storage/high_score_file.h"

namespace zorvane {
namespace {

TEST(HighScoreFile, AClearedTableIsTenZerosAndTenBlankNames) {
  const QByteArray bytes = serialise_high_score_file(empty_high_score_table());
  const QByteArrayList lines = bytes.split('\n');
  // Twenty lines, each ended by CR LF, and nothing after the last.
  ASSERT_EQ(lines.size(), 21);
  EXPECT_EQ(lines.last(), QByteArray());
  for (int k = 0; k < 10; ++k) EXPECT_EQ(lines.at(k), QByteArray("0\r"));
  for (int k = 10; k < 20; ++k) EXPECT_EQ(lines.at(k), QByteArray("\"            \"\r"));
}

TEST(HighScoreFile, WritingAndReadingGivesTheSameTable) {
  HighScoreTable table = empty_high_score_table();
  table.values = {250, 30, 25.6F, 12.5F, 10, 4, 1, 0.5F, 0, 0};
  table.names[0] = QStringLiteral("ANN         ");
  table.names[1] = QStringLiteral(" \u00C9MILE      ");
  table.names[9] = QString();
  const QByteArray bytes = serialise_high_score_file(table);
  // An amount below one is written without its leading zero, so 0.5 appears as ".5" between two
  // line ends.
  EXPECT_TRUE(bytes.contains("\r\n.5\r\n"));
  const Parsed<HighScoreTable> read = parse_high_score_file(bytes);
  ASSERT_TRUE(read.ok()) << read.damage.reason.toStdString();
  EXPECT_EQ(*read.value, table);
}

TEST(HighScoreFile, ReadsValuesWithOrWithoutTheLeadingZero) {
  QByteArray bytes = serialise_high_score_file(empty_high_score_table());
  bytes.replace(0, 1, "0.5");
  bytes.replace(bytes.indexOf("\n0\r") + 1, 1, ".5");
  const Parsed<HighScoreTable> read = parse_high_score_file(bytes);
  ASSERT_TRUE(read.ok()) << read.damage.reason.toStdString();
  EXPECT_EQ(read.value->values[0], 0.5F);
  EXPECT_EQ(read.value->values[1], 0.5F);
}

TEST(HighScoreFile, DamageNamesTheLineAndWhatIsWrong) {
  const QByteArrayList good =
      *file_lines(serialise_high_score_file(empty_high_score_table())).value;
  // Copies the good lines, puts text in place of the 1-based line, and joins them back into file
  // bytes.
  const auto with_line = [&good](int line, const QByteArray& text) {
    QByteArrayList lines = good;
    lines[line - 1] = text;
    return join_file_lines(lines);
  };
  struct Case {
    QByteArray bytes;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {with_line(3, "\"ANN\""), 3, "line 3 does not hold a number"},
      {with_line(10, "1e40"), 10, "line 10 holds a number too large to be an amount"},
      {with_line(11, "0"), 11, "line 11 does not hold a text in double quotes"},
      {with_line(20, "BOB"), 20, "line 20 does not hold a text in double quotes"},
      {join_file_lines(good.mid(0, 19)), 0, "it ends after 19 of its 20 lines"},
  };
  for (const Case& c : cases) {
    const Parsed<HighScoreTable> read = parse_high_score_file(c.bytes);
    EXPECT_FALSE(read.ok()) << c.reason;
    EXPECT_EQ(read.damage.line, c.line) << c.reason;
    EXPECT_EQ(read.damage.reason, QLatin1String(c.reason));
  }
}

}  // namespace
}  // namespace zorvane
