#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <sstream>

#include "core/machine_snapshot.h"
#include "played_machine.h"
#include "sim/script_parser.h"
#include "sim/script_runner.h"
#include "storage/game_file.h"
#include "storage/high_score_file.h"
#include "storage/saved_file_reader.h"

namespace zorvane {
namespace {

using testing::TracedMachine;

// Texts at and past the most a saved line holds, in every form that
// changes how many bytes a character takes.
struct TextCase {
  const char* what;
  QString text;
  bool fits;
};

std::vector<TextCase> text_cases() {
  const QString cherries = QStringLiteral("\U0001F352");
  return {
      {"a name as the name entry stores it", QStringLiteral("AL          "), true},
      {"the longest text", QString(kMostTextChars, u'N'), true},
      {"the longest text outside Latin-1", QString(kMostTextChars, u'\u20ac'), true},
      {"the longest text of characters in two halves", cherries.repeated(kMostTextChars / 2), true},
      {"the longest text of quotes and line breaks",
       QStringLiteral("\"\r\n").repeated(kMostTextChars / 3), true},
      {"one character more", QString(kMostTextChars + 1, u'N'), false},
      {"seventy thousand characters", QString(70'000, u'N'), false},
  };
}

// The bound is what the files hold: a name the bound lets in comes back
// from hscore.dat, and one it keeps out would make both files damaged.
TEST(TextLimits, ATextIsLetInExactlyWhenASavedFileGivesItBack) {
  for (const TextCase& c : text_cases()) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(!text_too_long(c.text).has_value(), c.fits);

    HighScoreTable table = empty_high_score_table();
    table.names[0] = c.text;
    const Parsed<HighScoreTable> scores = parse_high_score_file(serialise_high_score_file(table));
    EXPECT_EQ(scores.ok(), c.fits) << scores.damage.reason.toStdString();
    if (!c.fits) {
      EXPECT_EQ(scores.damage.line, 11);
    }

    GameData books = fresh_game_data();
    books.saved_text = c.text;
    const Parsed<GameData> game = parse_game_file(serialise_game_file(books));
    EXPECT_EQ(game.ok(), c.fits) << game.damage.reason.toStdString();
  }
}

// A snapshot from elsewhere may hold a text of any length; one that no
// saved line holds is refused on its line, whichever text it is.
TEST(TextLimits, ASnapshotWithATextNoSavedLineHoldsIsRefused) {
  struct Field {
    const char* key;
    QString& (*at)(MachineImage&);
  };
  const Field fields[] = {
      {"var.hiscore_name[1]", [](MachineImage& i) -> QString& { return i.state.hiscore_name[0]; }},
      {"var.hiscore_name[10]", [](MachineImage& i) -> QString& { return i.state.hiscore_name[9]; }},
      {"var.sound_setting", [](MachineImage& i) -> QString& { return i.state.sound_setting; }},
      {"var.display_text", [](MachineImage& i) -> QString& { return i.state.display_text; }},
      {"Entername.Text1", [](MachineImage& i) -> QString& { return i.windows.entername.text1; }},
      {"locale", [](MachineImage& i) -> QString& { return i.locale; }},
  };
  const TracedMachine machine(3);
  for (const Field& f : fields) {
    for (const TextCase& c : text_cases()) {
      SCOPED_TRACE(std::string(f.key) + ": " + c.what);
      MachineImage image = capture(machine.m);
      f.at(image) = c.text;
      const QByteArray text = snapshot_text(image);
      const auto read = read_snapshot(text);
      if (c.fits) {
        ASSERT_TRUE(std::holds_alternative<MachineImage>(read))
            << std::get<SnapshotError>(read).reason.toStdString();
        MachineImage back = std::get<MachineImage>(read);
        EXPECT_EQ(f.at(back), c.text);
        continue;
      }
      ASSERT_TRUE(std::holds_alternative<SnapshotError>(read));
      const SnapshotError& error = std::get<SnapshotError>(read);
      const qsizetype at = text.indexOf('\n' + QByteArray(f.key) + ' ');
      ASSERT_GE(at, 0);
      EXPECT_EQ(error.line, text.left(at + 1).count('\n') + 1);
      EXPECT_EQ(error.reason,
                QStringLiteral("%1 is %2 characters long, more than the 65534 a saved "
                               "file's line holds")
                    .arg(QLatin1String(f.key))
                    .arg(c.text.size()));
    }
  }
}

// A script that sets a high-score name the file cannot hold stops on that
// line before the machine takes it, and the files stay as they were; one
// the file holds is saved at the exit and reads back whole.
TEST(TextLimits, AScriptGivesTheMachineOnlyTextsItsFilesHold) {
  for (const TextCase& c : text_cases()) {
    SCOPED_TRACE(c.what);
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString escaped = c.text;
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
    const QStringList script{QStringLiteral("until enabled start within 13000"),
                             QStringLiteral("set hiscore_name[1] \"%1\"").arg(escaped),
                             QStringLiteral("menu exgam")};
    std::ostringstream trace;
    sim::ScriptOptions options;
    options.program_dir = QStringLiteral("/opt/zorvane");
    options.data_dir = dir.path();
    sim::ScriptRunner runner(options, &trace);
    const int code = runner.run(script);
    const StoredBytes saved =
        read_saved_file(QDir(dir.path()).filePath(QStringLiteral("hscore.dat")));
    if (!c.fits) {
      EXPECT_EQ(code, 2);
      EXPECT_EQ(runner.error(),
                QStringLiteral("line 2: hiscore_name[1] is %1 characters long, more than "
                               "the 65534 a saved file's line holds")
                    .arg(c.text.size()));
      EXPECT_EQ(saved.status, StoredBytes::Status::missing);
      continue;
    }
    EXPECT_EQ(code, 0) << runner.error().toStdString();
    ASSERT_EQ(saved.status, StoredBytes::Status::present);
    const Parsed<HighScoreTable> table = parse_high_score_file(saved.bytes);
    ASSERT_TRUE(table.ok()) << table.damage.reason.toStdString();
    EXPECT_EQ(table.value->names[0], QString::fromLatin1(text_field(c.text).chopped(1).mid(1)));
  }
}

// Every way a script hands the machine a text holds it to the same bound.
TEST(TextLimits, EveryTextAScriptGivesIsHeldToWhatASavedLineHolds) {
  const QString longest(kMostTextChars, u'N');
  const QString too_long = longest + u'N';
  struct Case {
    QString line;
    QString error;
  };
  const QString beyond = QStringLiteral(
      " is 65535 characters long, more than the 65534 a saved "
      "file's line holds");
  const Case cases[] = {
      {QStringLiteral("set hiscore_name[10] \"%1\"").arg(too_long),
       QStringLiteral("hiscore_name[10]") + beyond},
      {QStringLiteral("set saved_text \"%1\"").arg(too_long),
       QStringLiteral("saved_text") + beyond},
      {QStringLiteral("set display_text \"%1\"").arg(too_long),
       QStringLiteral("display_text") + beyond},
      {QStringLiteral("type \"%1\"").arg(too_long), QStringLiteral("the text") + beyond},
      {QStringLiteral("name \"%1\"").arg(too_long), QStringLiteral("the name") + beyond},
  };
  for (const Case& c : cases) {
    std::ostringstream trace;
    sim::ScriptOptions options;
    options.program_dir = QStringLiteral("/opt/zorvane");
    sim::ScriptRunner runner(options, &trace);
    EXPECT_EQ(runner.run({QStringLiteral("wait 10"), c.line}), 2);
    EXPECT_EQ(runner.error(), QStringLiteral("line 2: ") + c.error);

    // The longest text a line holds goes through, as far as the parser.
    QString fitting = c.line;
    fitting.replace(too_long, longest);
    EXPECT_NO_THROW(sim::parse_line(fitting)) << c.error.toStdString();
  }
}

}  // namespace
}  // namespace zorvane
