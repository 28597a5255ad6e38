/*
 * Tests the size limits that parse_game_file and parse_high_score_file enforce before they read
 * any values. A number field may hold at most 64 characters, a line at most 65536 bytes and a
 * whole file at most 1048576 bytes. A breach makes the parse fail with a damage record giving the
 * line (0 for the whole file) and a fixed reason text. kGame is a valid sixteen-line game file
 * with CRLF endings; game_with_line swaps one of its lines to push a single field past a limit.
 * The last test checks that values exactly at each limit still parse.
 */
#include <gtest/gtest.h>

#include "storage/game_file.h"
#include "storage/high_score_file.h"

namespace zorvane {
namespace {

const QByteArray kGame =
    "100.75\r\n80\r\n1\r\n125\r\n.75\r\n.12\r\n.48\r\n.15\r\n\r\n7\r\n13\r\n2\r\n1\r\n"
    "\"on\"\r\n\"\"\r\n0\r\n";

// The game file with one line given other text.
QByteArray game_with_line(int line, const QByteArray& text) {
  // Each piece keeps its '\r', so the replacement text gets one added back; line numbers start at
  // 1.
  QByteArrayList lines = kGame.split('\n');
  lines[line - 1] = text + '\r';
  return lines.join('\n');
}

QByteArray quoted(const QByteArray& text) {
  return '"' + text + '"';
}

TEST(SavedFileLimits, FilesPastTheLimitsAreDamagedAtOnce) {
  struct Case {
    QByteArray bytes;
    int line;
    const char* reason;
  };
  // Padding after the sixteen lines, each line at the line limit, to take the
  // file just past its own.
  QByteArray padded = kGame;
  while (padded.size() <= 1024 * 1024) padded += QByteArray(64 * 1024, ' ') + "\r\n";
  const Case cases[] = {
      {game_with_line(1, QByteArray(65, '1')), 1,
       "line 1 holds a number longer than 64 characters"},
      {game_with_line(10, "-" + QByteArray(64, '0')), 10,
       "line 10 holds a number longer than 64 characters"},
      {game_with_line(15, quoted(QByteArray(1'000'000, 'A'))), 15,
       "line 15 is longer than 65536 bytes"},
      {kGame + QByteArray(64 * 1024 + 1, 'x'), 17, "line 17 is longer than 65536 bytes"},
      {padded, 0, "it is longer than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    const Parsed<GameData> read = parse_game_file(c.bytes);
    EXPECT_FALSE(read.ok()) << c.reason;
    EXPECT_EQ(read.damage.line, c.line) << c.reason;
    // The reason must match word for word, not just by its start.
    EXPECT_EQ(read.damage.reason, QLatin1String(c.reason));
  }
}

// A long run of digits used to be tried against every place it could split,
// so rejecting it took time growing with the square of its length.
TEST(SavedFileLimits, AMegabyteLineOfDigitsIsDamaged) {
  // The trailing 'x' makes the run invalid as a number. The line-length check rejects it first,
  // for the game file and for the high-score file alike.
  const QByteArray digits = QByteArray(1'000'000, '7') + 'x';
  const Parsed<GameData> game = parse_game_file(game_with_line(1, digits));
  EXPECT_FALSE(game.ok());
  EXPECT_EQ(game.damage.reason, QLatin1String("line 1 is longer than 65536 bytes"));
  QByteArray scores = serialise_high_score_file(empty_high_score_table());
  scores.prepend(digits + "\r\n");
  const Parsed<HighScoreTable> table = parse_high_score_file(scores);
  EXPECT_FALSE(table.ok());
  EXPECT_EQ(table.damage.reason, QLatin1String("line 1 is longer than 65536 bytes"));
}

TEST(SavedFileLimits, WhatFitsTheLimitsStillReads) {
  const QByteArray longest_name(64 * 1024 - 2, 'N');
  const Parsed<GameData> game = parse_game_file(game_with_line(15, quoted(longest_name)));
  ASSERT_TRUE(game.ok()) << game.damage.reason.toStdString();
  EXPECT_EQ(game.value->saved_text, QString::fromLatin1(longest_name));

  // Each number is exactly 64 characters: a leading point and 63 ones, a sign and 63 zeros, and 60
  // zeros with a four-character exponent.
  for (const QByteArray& number : {QByteArray(64, '1').replace(0, 1, "."),
                                   "-" + QByteArray(63, '0'), QByteArray(60, '0') + "1e-2"}) {
    FieldError error{};
    EXPECT_TRUE(read_number_field(number, error).has_value()) << number.data();
  }

  HighScoreTable table = empty_high_score_table();
  // A 20000-character name is well under the line limit, and it survives a serialise-and-parse
  // round trip unchanged.
  table.names[3] = QString(20'000, u'Z');
  const Parsed<HighScoreTable> scores = parse_high_score_file(serialise_high_score_file(table));
  ASSERT_TRUE(scores.ok()) << scores.damage.reason.toStdString();
  EXPECT_EQ(*scores.value, table);
}

}  // namespace
}  // namespace zorvane
