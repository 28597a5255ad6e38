#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cerrno>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "../support/file_contents.h"
#include "../support/folder_files.h"
#include "../support/small_disc.h"
#include "core/machine.h"
#include "machine/player_input.h"
#include "sim/play/moments/keep_folder.h"
#include "sim/play/moments/kept_moments.h"
#include "sim/play/moments/moment_recording.h"
#include "sim/play/play_listener.h"
#include "sim/play/play_session.h"
#include "sim/play/soak/rule_checker.h"
#include "sim/replay.h"

namespace zorvane::sim {
namespace {

using testing::everything_in;
using testing::files_in;

KeptMoment candidate(int64_t unit, int64_t game, int64_t figure) {
  KeptMoment k;
  k.unit = unit;
  k.game = game;
  k.figure = figure;
  return k;
}

// Machines finish in any order on threads; the moment kept is the same.
TEST(KeptMoments, TheBestDoesNotDependOnTheOrderTheMachinesOfferIt) {
  const std::array<KeptMoment, 4> offers{candidate(3, 10, 500), candidate(1, 70, 500),
                                         candidate(1, 20, 500), candidate(0, 5, 400)};
  std::array<std::size_t, 4> order{0, 1, 2, 3};
  do {
    KeptMoments kept;
    for (const std::size_t i : order) kept.offer(Moment::biggest_payout, offers[i]);
    const std::optional<KeptMoment>& best = kept.best(Moment::biggest_payout);
    ASSERT_TRUE(best.has_value());
    // The biggest figure; of equals, the lowest machine, then its earliest game.
    EXPECT_EQ(best->unit, 1);
    EXPECT_EQ(best->game, 20);
    EXPECT_FALSE(kept.best(Moment::longest_wait).has_value());
  } while (std::next_permutation(order.begin(), order.end()));
}

// Slips a change into the machine as the player starts the third paid game.
class ThirdGameSlip final : public PlayListener {
 public:
  explicit ThirdGameSlip(void (*slip)(MachineState&)) : slip_(slip) {}

  void before_input(const Machine& seen, const PlayerInput& input) override {
    if (input != PlayerInput{ClickInput{Control::start}} || !is_enabled(seen, Control::start)) {
      return;
    }
    if (seen.state.credits < 1 || ++starts_ != 3) return;
    slip_(const_cast<Machine&>(seen).state);
  }

 private:
  void (*slip_)(MachineState&);
  int starts_ = 0;
};

// A rule the third paid game breaks, and where the check finds it.
struct BreakCase {
  const char* name;
  void (*slip)(MachineState&);
  const char* rule;
};

void PrintTo(const BreakCase& c, std::ostream* os) {
  *os << c.name;
}

// One machine of 50 games under the check, whose third paid game breaks a
// rule (ThirdGameSlip): the run keeps that broken rule. Unless a case says
// otherwise, the reel spin counts past a reel animation one step from its
// end.
class BrokenRun : public ::testing::Test {
 protected:
  BrokenRun() {
    setup.check_invariants = true;
    setup.keep = &kept;
  }

  void play() {
    ThirdGameSlip slip(slip_);
    PlayListener* const listeners[] = {&slip};
    EXPECT_THROW(play_unit(units.front(), setup, nullptr, listeners), BrokenInvariant);
  }

  KeepRun run(const QString& dir) const { return {dir, QStringLiteral("plain"), 7, units, setup}; }

  KeptMoments kept;
  PlaySetup setup;
  const std::vector<UnitPlan> units = plan_units(50, 7);
  void (*slip_)(MachineState&) = [](MachineState& s) { s.anim_step = 50; };
};

class BrokenRunAt : public BrokenRun, public ::testing::WithParamInterface<BreakCase> {
 protected:
  BrokenRunAt() { slip_ = GetParam().slip; }
};

// A rule broken in play is kept from the start of its game to the input or
// tick it broke at, whatever broke it, and the recording replays to that
// moment.
TEST_P(BrokenRunAt, IsRecordedFromItsGameToTheBreak) {
  play();
  const std::optional<KeptMoment>& broken = kept.best(Moment::broken_rule);
  ASSERT_TRUE(broken.has_value());
  EXPECT_EQ(broken->game, 3);
  EXPECT_NE(broken->rule.indexOf(QLatin1String(GetParam().rule)), -1) << broken->rule.toStdString();

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<QString> failed = keep_moments(run(dir.path()), kept, kBrokenRuleOnly);
  ASSERT_EQ(failed, std::nullopt) << failed->toStdString();

  const QString folder = QDir(dir.path()).filePath(QStringLiteral("broken-rule"));
  const QString script = QString::fromUtf8(
      testing::file_contents(QDir(folder).filePath(QStringLiteral("recording.zvs"))));
  EXPECT_TRUE(script.contains(QStringLiteral("\n# machine 0, seed 7, game %1\n").arg(broken->game)))
      << script.toStdString();
  EXPECT_TRUE(script.contains(QLatin1String("the first broken rule")));
  const ReplayOutcome replayed = replay_recording(folder, QString());
  EXPECT_EQ(replayed.code, 0) << replayed.message.toStdString();
  const QString listed = QString::fromUtf8(
      testing::file_contents(QDir(dir.path()).filePath(QStringLiteral("moments.txt"))));
  EXPECT_TRUE(listed.contains(QLatin1String("broken-rule: ") + broken->rule))
      << listed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, BrokenRunAt,
    ::testing::Values(BreakCase{"after a tick", [](MachineState& s) { s.anim_step = 50; },
                                "after a tick of reelspin1: anim_step is 51"},
                      // The stake's drift does not follow from the drift before it.
                      BreakCase{"after the input", [](MachineState& s) { s.drift += 1; },
                                "after click start: books:"}));

QStringList names(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* name : list) out << QString::fromLatin1(name);
  return out;
}

bool put(const QString& path, const QByteArray& bytes = "mine\n") {
  QFileInfo(path).dir().mkpath(QStringLiteral("."));
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The moments of an earlier run are refused before the first game unless
// the user asks to replace them; then only what a run wrote goes, and a
// moment's folder holding anything else is refused with nothing removed.
TEST(KeepFolder, TheMomentsOfAnEarlierRunAreReplacedOnlyWhenAsked) {
  const struct {
    QStringList earlier;
    bool replace;
    bool refused;
  } cases[] = {
      {names({"moments.txt"}), false, true},
      {names({"biggest-payout/recording.zvs", "biggest-payout/start.zsnap"}), false, true},
      {names({"moments.txt", "biggest-payout/recording.zvs", "biggest-payout/start.zsnap",
              "biggest-payout/end.zsnap", "biggest-payout/ticks.txt", "broken-rule/recording.zvs"}),
       true, false},
      {names({"moments.txt", "longest-wait/recording.zvs", "longest-wait/notes.txt"}), true, true},
      {names({"moments.txt", "longest-wait/recording.zvs", "longest-wait/.hidden"}), true, true},
      {names({"longest-streak"}), true, true},
      {{}, false, false},
  };
  for (const auto& c : cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& name : c.earlier) ASSERT_TRUE(put(QDir(dir.path()).filePath(name)));
    ASSERT_TRUE(put(QDir(dir.path()).filePath(QStringLiteral("notes.txt"))));
    const QStringList before = everything_in(dir.path());
    const std::string what = c.earlier.join(QLatin1Char(' ')).toStdString();

    const auto prepared = prepare_keep_folder(dir.path(), c.replace);
    const QString* reason = std::get_if<QString>(&prepared);
    EXPECT_EQ(reason != nullptr, c.refused) << what;
    if (c.refused) {
      EXPECT_EQ(everything_in(dir.path()), before) << what << ": nothing is touched";
      if (!c.replace) {
        EXPECT_TRUE(reason->contains(QLatin1String("--replace"))) << what;
      }
    } else {
      EXPECT_EQ(everything_in(dir.path()), QStringList{QStringLiteral("notes.txt")}) << what;
    }
  }
}

// An existing folder that cannot take the moments is told before the
// first game, as a report file is, not when every game has been played.
TEST(KeepFolder, AFolderThatCannotTakeTheMomentsIsRefusedBeforeTheFirstGame) {
  const auto proc = prepare_keep_folder(QStringLiteral("/proc"), false);
  ASSERT_TRUE(std::holds_alternative<QString>(proc));
  EXPECT_TRUE(std::get<QString>(proc).contains(QLatin1String("/proc")));

  const testing::SmallDisc full;
  if (!full.mounted()) GTEST_SKIP() << full.why_not().toStdString();
  ASSERT_TRUE(full.fill());
  const auto no_room = prepare_keep_folder(full.path(), false);
  ASSERT_TRUE(std::holds_alternative<QString>(no_room)) << "a full disc was taken";
  EXPECT_TRUE(std::get<QString>(no_room).contains(qt_error_string(ENOSPC)))
      << std::get<QString>(no_room).toStdString();

  const testing::SmallDisc read_only("2m");
  ASSERT_TRUE(read_only.mounted());
  ASSERT_TRUE(read_only.make_read_only());
  const auto unwritable = prepare_keep_folder(read_only.path(), false);
  ASSERT_TRUE(std::holds_alternative<QString>(unwritable)) << "a read-only disc was taken";
  EXPECT_TRUE(std::get<QString>(unwritable).contains(qt_error_string(EROFS)))
      << std::get<QString>(unwritable).toStdString();
}

// moments.txt names exactly the moments the folder holds: a moment's
// folder in the way is told and left, and the list leaves it out.
TEST_F(BrokenRun, MomentsTxtNamesExactlyTheMomentsInTheFolder) {
  play();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_EQ(prepare_keep_folder(dir.path(), false).index(), 0U);
  ASSERT_EQ(keep_moments(run(dir.path()), kept, kBrokenRuleOnly), std::nullopt);
  EXPECT_EQ(everything_in(dir.path()),
            names({"broken-rule", "broken-rule/end.zsnap", "broken-rule/recording.zvs",
                   "broken-rule/start.zsnap", "broken-rule/ticks.txt", "moments.txt"}));

  QTemporaryDir in_the_way;
  ASSERT_TRUE(in_the_way.isValid());
  const QString theirs = QDir(in_the_way.path()).filePath(QStringLiteral("broken-rule/notes.txt"));
  ASSERT_TRUE(put(theirs));
  const std::optional<QString> failed = keep_moments(run(in_the_way.path()), kept, kBrokenRuleOnly);
  ASSERT_TRUE(failed.has_value());
  EXPECT_TRUE(failed->contains(QLatin1String("in the way"))) << failed->toStdString();
  EXPECT_EQ(everything_in(in_the_way.path()), names({"broken-rule", "broken-rule/notes.txt"}))
      << "no list names a moment the folder does not hold";
}

// A moment that does not reach the disc says the system's reason and
// leaves no half-written folder.
TEST_F(BrokenRun, AMomentThatCannotReachTheDiscLeavesNothingAndSaysWhy) {
  play();
  const testing::SmallDisc disc("64k");
  if (!disc.mounted()) GTEST_SKIP() << disc.why_not().toStdString();
  for (const qsizetype left : {qsizetype{0}, qsizetype{6000}}) {
    ASSERT_TRUE(disc.fill());
    // Some room back, for the first files to fit and a later one not.
    const QString filler = disc.file(QStringLiteral("filler"));
    if (left > 0) {
      ASSERT_EQ(::truncate(QFile::encodeName(filler).constData(), QFileInfo(filler).size() - left),
                0);
    }
    const std::optional<QString> failed = keep_moments(run(disc.path()), kept, kBrokenRuleOnly);
    ASSERT_TRUE(failed.has_value()) << left;
    EXPECT_TRUE(failed->contains(qt_error_string(ENOSPC))) << failed->toStdString();
    EXPECT_EQ(everything_in(disc.path()), QStringList{QStringLiteral("filler")}) << left;
    ASSERT_TRUE(disc.free_space());
  }
}

// A recording's wait runs every tick due by its end, as the window runs
// them before an input; so the player acts only once the ticks due at the
// present moment have all run.
class BetweenMoments : public ::testing::TestWithParam<const char*> {};

// Counts the inputs, and those given with a tick due at the present moment.
class TicksDueAtInputs final : public PlayListener {
 public:
  void before_input(const Machine& seen, const PlayerInput& /*input*/) override {
    ++inputs;
    const std::optional<int64_t> next = seen.timers.next_due();
    if (next && *next <= seen.timers.now()) ++inside_a_moment;
  }

  int64_t inputs = 0;
  int64_t inside_a_moment = 0;
};

TEST_P(BetweenMoments, ThePlayerActsOnlyWithNoTickDueNow) {
  PlaySetup setup;
  setup.strategy = GetParam();
  TicksDueAtInputs due;
  PlayListener* const listeners[] = {&due};
  play_unit(plan_units(3000, 5).front(), setup, nullptr, listeners);
  EXPECT_GT(due.inputs, 3000);
  EXPECT_EQ(due.inside_a_moment, 0);
}

INSTANTIATE_TEST_SUITE_P(Strategies, BetweenMoments, ::testing::Values("plain", "advice"));

// Three machines of 100 games each, played with --keep.
class KeptRun : public ::testing::Test {
 protected:
  KeptRun() {
    setup.keep = &kept;
    for (const UnitPlan& unit : units) play_unit(unit, setup);
  }

  KeptMoments kept;
  PlaySetup setup;
  const std::vector<UnitPlan> units = plan_units(300, 11, 100);
};

// On two threads the moments are played, recorded and replayed side by
// side, and the folder comes out as on one, byte for byte; a moment's
// folder in the way stops the keeping at that moment on either, and no
// staging folder is left behind.
TEST_F(KeptRun, MomentsKeptSideBySideComeOutAsOnOneThread) {
  for (const bool in_the_way : {false, true}) {
    std::vector<std::pair<QString, QByteArray>> kept_by[2];
    for (const int jobs : {1, 2}) {
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      if (in_the_way) {
        ASSERT_TRUE(put(QDir(dir.path()).filePath(QStringLiteral("longest-streak/mine"))));
      }
      const KeepRun run{dir.path(), QStringLiteral("plain"), 11, units, setup, jobs};
      const std::optional<QString> failed = keep_moments(run, kept, kFigureMomentList);
      EXPECT_EQ(failed.has_value(), in_the_way) << jobs;
      kept_by[jobs - 1] = files_in(dir.path());
    }
    EXPECT_EQ(kept_by[0], kept_by[1]) << "in the way: " << in_the_way;
    // The moments and their list, or what came before the one in the way.
    EXPECT_GT(kept_by[0].size(), in_the_way ? 1U : 12U);
  }
}

// Moments of one game are played again and replayed once, together; each
// folder comes out as though its moment were written alone.
TEST_F(KeptRun, MomentsOfOneGameWrittenTogetherComeOutAsWrittenAlone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::vector<MomentFolder> together;
  for (const Moment moment : kFigureMomentList) {
    const std::optional<KeptMoment>& best = kept.best(moment);
    ASSERT_TRUE(best.has_value());
    if (!together.empty() &&
        (best->unit != together.front().kept->unit || best->game != together.front().kept->game)) {
      continue;
    }
    const QString name = QString::number(static_cast<int>(moment));
    together.push_back({moment,
                        &*best,
                        {QStringLiteral("moment %1").arg(name)},
                        QDir(dir.path()).filePath(QStringLiteral("together/") + name)});
  }
  ASSERT_GT(together.size(), 1U) << "no two moments of one game to write together";
  const UnitPlan& plan = units.at(static_cast<std::size_t>(together.front().kept->unit));
  for (const std::optional<QString>& failed : write_moments(together, plan, setup, QString())) {
    EXPECT_EQ(failed, std::nullopt) << failed->toStdString();
  }
  for (MomentFolder alone : together) {
    alone.folder.replace(QLatin1String("together/"), QLatin1String("alone/"));
    EXPECT_EQ(write_moments({alone}, plan, setup, QString()).front(), std::nullopt);
  }
  const QDir all(dir.path());
  EXPECT_EQ(files_in(all.filePath(QStringLiteral("together"))),
            files_in(all.filePath(QStringLiteral("alone"))));
  EXPECT_GT(files_in(all.filePath(QStringLiteral("alone"))).size(), 3 * together.size());
}

}  // namespace
}  // namespace zorvane::sim
