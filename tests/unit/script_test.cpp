/*
 * Tests the script language that ScriptRunner executes one line at a time against a simulated
 * machine. Each run writes its trace as one JSON event per line, each tagged with the simulated
 * time "t" and an "ev" kind. A run ends with code 2 for a malformed line, 1 for an until that does
 * not hold within its limit, and 0 otherwise. The tests cover tokenising, the exact error texts
 * and how they shorten long words, snapshot and restore, until, set and dump, menu options, exit
 * with and without a high score, the transfer key and queued answers to questions.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sstream>

#include "presentation/display.h"
#include "sim/script_outputs.h"
#include "sim/script_runner.h"

namespace zorvane::sim {
namespace {

struct ScriptResult {
  int code;
  QString error;
  std::string trace;
};

// Each newline-separated piece is one script line, numbered from 1 in errors. No data_dir is given
// here.
ScriptResult run_script(const QString& text) {
  std::ostringstream trace;
  ScriptOptions options;
  options.program_dir = QStringLiteral("/opt/zorvane");
  ScriptRunner runner(options, &trace);
  const int code = runner.run(text.split(QLatin1Char('\n')));
  return {code, runner.error(), trace.str()};
}

TEST(ScriptTokens, SplitsWordsQuotesAndComments) {
  const auto tokens =
      trace::tokenize(QStringLiteral(R"(set  display_text "A \"B\" # C\\" # comment)"));
  ASSERT_EQ(tokens.size(), 3U);
  EXPECT_EQ(tokens[2].text, QStringLiteral(R"(A "B" # C\)"));
  EXPECT_TRUE(tokens[2].quoted);
  EXPECT_TRUE(trace::tokenize(QStringLiteral("   # only a comment")).empty());
}

TEST(ScriptErrors, BadLinesStopWithTheirNumberAndReason) {
  struct Case {
    const char* script;
    const char* error;
  };
  // Every case is a malformed line and must end with code 2. Errors are matched by their start,
  // because the snapshot-write error goes on with the system's reason.
  const Case cases[] = {
      {"wait 10\nfly away", "line 2: unknown command 'fly'"},
      {"wait -5", "line 1: wait must be a whole number of milliseconds from 0, not '-5'"},
      {"wait", "line 1: missing milliseconds"},
      {"set nosuch 1", "line 1: unknown variable 'nosuch'"},
      {"set drift \"1\"", "line 1: drift takes a number, not '1'"},
      {"set drift nan", "line 1: drift takes a number, not 'nan'"},
      {"set reel_pos1 40000",
       "line 1: reel_pos1 takes a whole number from -32768 to 32767, not '40000'"},
      {"set sound_setting on", "line 1: the text for sound_setting must be in double quotes"},
      {"set hiscore_value 3", "line 1: hiscore_value needs an entry, as in hiscore_value[1]"},
      {"set hiscore_name[11] \"X\"", "line 1: the entry in 'hiscore_name[11]' must be 1 to 10"},
      {"set drift[2] 1", "line 1: drift has no entries"},
      {"until enabled nosuch", "line 1: unknown control 'nosuch'"},
      {"until display DONT", "line 1: the display text must be in double quotes"},
      {"until timer butflash maybe", "line 1: expected on or off, not 'maybe'"},
      {"until timer butflash on within", "line 1: missing milliseconds after within"},
      {"until enabled start after 5", "line 1: unexpected 'after'"},
      {"draws 1 0", "line 1: a draw is a whole number from 1, not '0'"},
      {"dump now", "line 1: unexpected 'now'"},
      {"set saved_text \"open", "line 1: a quoted text is not closed"},
      {"click d", "line 1: unknown control 'd'"},
      {"menu quit", "line 1: unknown menu item 'quit'"},
      {"key 256", "line 1: a key code is a whole number from 0 to 255, not '256'"},
      {"key", "line 1: missing key code"},
      {"answer maybe", "line 1: expected yes or no, not 'maybe'"},
      {"answer \"yes\"", "line 1: expected yes or no, not 'yes'"},
      {"close Kitchen", "line 1: unknown window 'Kitchen'"},
      {"close Statistics", "line 1: the Statistics window is not open"},
      {"close frmAbout now", "line 1: unexpected 'now'"},
      {"type Al", "line 1: the text must be in double quotes"},
      {"restore", "line 1: missing file name"},
      {"snapshot \"\"", "line 1: the file name is empty"},
      {"restore /nonexistent/start.zsnap", "line 1: /nonexistent/start.zsnap does not exist"},
      {"snapshot /nonexistent/dir/now.zsnap",
       "line 1: cannot write the snapshot /nonexistent/dir/now.zsnap: "},
  };
  for (const Case& c : cases) {
    const ScriptResult r = run_script(QLatin1String(c.script));
    EXPECT_EQ(r.code, 2) << c.script;
    EXPECT_TRUE(r.error.startsWith(QLatin1String(c.error)))
        << c.script << ": " << r.error.toStdString();
  }
}

// However long the word at fault, the error quotes only its start.
TEST(ScriptErrors, ALongWordIsQuotedByItsStartAndLength) {
  // An offending word is quoted by its first 40 characters, then "..." and its full length. For
  // example, "fly" plus 100000 sevens shows "fly" and 37 sevens and reports 100003 characters.
  const QString word(100'000, u'7');
  const QString start = word.left(40);
  struct Case {
    QString script;
    QString error;
  };
  const Case cases[] = {
      {QStringLiteral("fly") + word,
       QStringLiteral("line 1: unknown command 'fly%1...' (100003 characters)").arg(word.left(37))},
      {QStringLiteral("wait -") + word,
       QStringLiteral("line 1: wait must be a whole number of milliseconds from 0, not '-%1...' "
                      "(100001 characters)")
           .arg(word.left(39))},
      {QStringLiteral("answer ") + word,
       QStringLiteral("line 1: expected yes or no, not '%1...' (100000 characters)").arg(start)},
  };
  for (const Case& c : cases) {
    const ScriptResult r = run_script(c.script);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.error, c.error);
  }
}

// A run written to a snapshot in the middle of a streak's payout goes on
// from the snapshot in another run exactly as the first run went on.
TEST(ScriptSnapshot, ARunRestoredFromASnapshotGoesOnAsTheOriginal) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("mid.zsnap"));
  const QString before = QStringLiteral(
      "until enabled start within 13000\nset drift 20\ndraws 8 9 10\nclick start\n"
      "until timer start_winstreak on within 2000\ndraws 3\nwait 1234\n");
  const QString after = QStringLiteral(
      "until timer yes_no on within 30000\nuntil display \"YES\" within 1000\nclick stopper\n"
      "until timer start_winstreak on within 5000\ndraws 8\nwait 20000\ndump\n");
  // This run stops where the snapshot will be taken and dumps, marking how far the three runs
  // share a trace.
  const ScriptResult first = run_script(before + QStringLiteral("dump\n"));
  const ScriptResult original =
      run_script(before + QStringLiteral("snapshot \"%1\"\n").arg(file) + after);
  ASSERT_EQ(original.code, 0) << original.error.toStdString();
  // The restored run starts from the snapshot file and executes only the lines after it.
  const ScriptResult restored = run_script(QStringLiteral("restore \"%1\"\n").arg(file) + after);
  ASSERT_EQ(restored.code, 0) << restored.error.toStdString();
  // The first run's trace up to the snapshot, less its state event.
  const std::string shared = first.trace.substr(0, first.trace.rfind("{\"t\""));
  ASSERT_EQ(original.trace.substr(0, shared.size()), shared);
  const std::string went_on = original.trace.substr(shared.size());
  ASSERT_FALSE(went_on.empty());
  // The restored run booted a machine of its own before it took the
  // snapshot's place; from there its trace is the original's.
  ASSERT_GE(restored.trace.size(), went_on.size());
  // The restored run's trace must end with exactly what the original wrote after its snapshot.
  EXPECT_EQ(restored.trace.substr(restored.trace.size() - went_on.size()), went_on);
}

TEST(ScriptUntil, HoldsAtTheTickItBecomesTrue) {
  // butflash is on from load and stays on through the 1000 ms, so the until fails with code 1 and
  // names its limit.
  const ScriptResult r = run_script(QStringLiteral("until timer butflash off within 1000"));
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.error,
            QStringLiteral("line 1: until timer butflash off did not hold within 1000 ms"));

  // Both conditions already hold at time 0, so the dump comes at t 0 without any waiting.
  const ScriptResult ok =
      run_script(QStringLiteral("until timer butflash on\nuntil disabled start\ndump"));
  EXPECT_EQ(ok.code, 0) << ok.error.toStdString();
  EXPECT_NE(ok.trace.find("{\"t\":0,\"ev\":\"state\""), std::string::npos);
}

TEST(ScriptSet, ChangesTheNamedVariableAndDumpShowsIt) {
  // Array entries are numbered from 1 in scripts, so hiscore_value[10] sets the last of the ten
  // values shown in the dump.
  const ScriptResult r = run_script(
      QStringLiteral("set drift 20.5\nset sound_setting \"on\"\nset hiscore_value[10] 5\n"
                     "set hiscore_name[1] \"ANN\"\nset reel_pos2 -3\nwait 250\ndump"));
  ASSERT_EQ(r.code, 0) << r.error.toStdString();
  for (const char* part :
       {"\"t\":250", "\"drift\":20.5", "\"sound_setting\":\"on\"",
        "\"hiscore_value\":[0,0,0,0,0,0,0,0,0,5]", "\"hiscore_name\":[\"ANN\"", "\"reel_pos2\":-3",
        "\"butflash\":{\"enabled\":true,\"interval\":150}",
        "\"start\":{\"image\":\"startpicdark\",\"enabled\":false}", "\"menu\":{\"soundon\":true"}) {
    EXPECT_NE(r.trace.find(part), std::string::npos) << part;
  }
}

TEST(ScriptMenu, OptionCommandsMoveTheirCheckMarks) {
  // Each option command moves its check mark within its group; fre comes after sre, so fre is the
  // one checked and reel_speed becomes 1.
  const ScriptResult r = run_script(QStringLiteral("menu sre\nmenu fre\nmenu soundoff\ndump"));
  ASSERT_EQ(r.code, 0) << r.error.toStdString();
  EXPECT_NE(r.trace.find("\"menu\":{\"soundon\":false,\"soundoff\":true,\"fre\":true,\"sre\":false,"
                         "\"rre\":false}"),
            std::string::npos);
  EXPECT_NE(r.trace.find("\"reel_speed\":1,"), std::string::npos);
}

TEST(ScriptExit, TheRunEndsWithTheProgramAndLaterLinesAreNotRun) {
  // The exit comes at 12150, the moment start became enabled. Lines after it are never run, so the
  // unknown command does not end the run with code 2.
  const ScriptResult r = run_script(QStringLiteral(
      "until enabled start\nmenu exgam\nuntil timer butflash off within 10\nfly away"));
  EXPECT_EQ(r.code, 0) << r.error.toStdString();
  EXPECT_NE(r.trace.find("{\"t\":12150,\"ev\":\"exit\"}"), std::string::npos);
}

TEST(ScriptExit, AHighScoreOpensTheNameEntryAndTheRunGoesOn) {
  // A bank of 3 beats the empty table, so exgam opens the name entry instead of exiting. The run
  // then goes on, and the dump after 100 ms lands at 12250.
  const ScriptResult r =
      run_script(QStringLiteral("until enabled start\nset bank 3\nmenu exgam\nwait 100\ndump"));
  EXPECT_EQ(r.code, 0) << r.error.toStdString();
  EXPECT_NE(r.trace.find("{\"t\":12150,\"ev\":\"window\",\"name\":\"Entername\",\"shown\":true}"),
            std::string::npos);
  EXPECT_EQ(r.trace.find("\"ev\":\"exit\""), std::string::npos);
  EXPECT_NE(r.trace.find("\"t\":12250,\"ev\":\"state\""), std::string::npos);
}

TEST(ScriptTransfer, TheKeyAndTheWarningReachTheTrace) {
  // The first key press with no credits and no bank brings only the warning. After the bank is set
  // to 1, a second press leaves credits at 4 by the dump.
  const ScriptResult r =
      run_script(QStringLiteral("set credits 0\nkey 48\nset bank 1\nkey 48\nwait 500\ndump"));
  EXPECT_EQ(r.code, 0) << r.error.toStdString();
  EXPECT_NE(r.trace.find("{\"t\":0,\"ev\":\"message\",\"kind\":\"warning\",\"text\":\"You have "
                         "no credits to insert!  Start a new game!\"}"),
            std::string::npos);
  EXPECT_NE(r.trace.find("\"credits\":4,"), std::string::npos);
}

TEST(ScriptAnswers, QuestionsTakeTheQueuedAnswersThenNo) {
  std::ostringstream trace;
  // Answers are used in the order queued; once the queue is empty every question gets no. Each
  // question is traced with the answer it got.
  ScriptOutputs outputs(&trace);
  outputs.queue_answer(true);
  EXPECT_TRUE(outputs.ask(QStringLiteral("Reset"), QStringLiteral("Are you sure?")));
  EXPECT_FALSE(outputs.ask(QStringLiteral("Reset"), QStringLiteral("Are you sure?")));
  EXPECT_EQ(trace.str(),
            "{\"t\":0,\"ev\":\"question\",\"text\":\"Are you sure?\",\"answer\":\"yes\"}\n"
            "{\"t\":0,\"ev\":\"question\",\"text\":\"Are you sure?\",\"answer\":\"no\"}\n");
}

}  // namespace
}  // namespace zorvane::sim
