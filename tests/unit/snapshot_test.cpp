#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "core/machine_snapshot.h"
#include "machine/snapshot_file.h"
#include "played_machine.h"

namespace zorvane {
namespace {

using testing::play;
using testing::Player;
using testing::TracedMachine;

// The kinds of sequence a snapshot can fall in, by the timers that run them.
const std::map<std::string, std::vector<TimerId>>& sequences() {
  static const std::map<std::string, std::vector<TimerId>> kinds{
      {"spin",
       {TimerId::spinreel1, TimerId::spinreel2, TimerId::spinreel3, TimerId::reelspin1,
        TimerId::reelspin2, TimerId::reelspin3}},
      {"payout", {TimerId::cash_win}},
      {"nudge selection", {TimerId::skill_nudges, TimerId::pseudo_nudges, TimerId::nudgetimer}},
      {"streak",
       {TimerId::start_winstreak, TimerId::redstreak, TimerId::bluestreak, TimerId::mixedstreak}},
      {"repeat chance", {TimerId::start_repeatchance, TimerId::yes_no, TimerId::yes_no2}},
      {"transfer", {TimerId::banktocredits}},
      {"message animation",
       {TimerId::ilikeit, TimerId::newbonuswin, TimerId::dontholdany, TimerId::letemspin,
        TimerId::addnudges}},
  };
  return kinds;
}

TEST(Snapshot, ARestoredMachinePlaysOnTickForTickInEveryKindOfSequence) {
  TracedMachine original(11);
  original.m.state.credits = 2000;
  original.m.state.drift = 40;
  Player player{7};
  std::set<std::string> caught;
  for (int point = 0; point < 120; ++point) {
    play(original.m, player, 9);
    const QByteArray text = snapshot_text(capture(original.m));
    for (const auto& [kind, timers] : sequences()) {
      for (const TimerId t : timers) {
        if (original.m.timers.is_enabled(t)) caught.insert(kind);
      }
    }

    TracedMachine restored(999);
    auto read = read_snapshot(text);
    ASSERT_TRUE(std::holds_alternative<MachineImage>(read))
        << "snapshot " << point << ": line " << std::get<SnapshotError>(read).line << ": "
        << std::get<SnapshotError>(read).reason.toStdString();
    ASSERT_TRUE(put_back(restored.m, std::get<MachineImage>(read)));
    EXPECT_EQ(snapshot_text(capture(restored.m)), text);

    const std::size_t from = original.stream.str().size();
    restored.stream.str({});
    Player original_player = player;
    Player restored_player = player;
    QStringList original_ticks;
    QStringList restored_ticks;
    TracedMachine& go_on = original;
    // The original goes on and is then put back where it was, so the game
    // continues from the snapshot for the next point as well.
    const MachineImage before = capture(go_on.m);
    play(go_on.m, original_player, 24, &original_ticks);
    play(restored.m, restored_player, 24, &restored_ticks);
    ASSERT_EQ(restored_ticks, original_ticks) << "snapshot " << point;
    ASSERT_EQ(restored.stream.str(), original.stream.str().substr(from)) << "snapshot " << point;
    ASSERT_TRUE(put_back(go_on.m, before));
  }
  for (const auto& entry : sequences()) {
    EXPECT_TRUE(caught.count(entry.first)) << "no snapshot fell in a " << entry.first;
  }
}

TEST(Snapshot, TextsNumbersAndDrawsComeBackExactly) {
  TracedMachine a(3);
  a.m.state.hiscore_name[0] = QStringLiteral("Al \"Big\" \\ Win\n\t\u00a3\U0001F352");
  a.m.state.display_text = QString();
  a.m.state.credits = -0.1F;
  a.m.state.bank = 16777217.0F;
  a.m.state.drift = 1e-7F;
  a.m.state.saved_word = INT16_MIN;
  a.m.windows.entername.text1 = QStringLiteral("   half a na");
  a.random.queue(4);
  a.random.queue(1);
  const QByteArray text = snapshot_text(capture(a.m));

  TracedMachine b(8);
  auto read = read_snapshot(text);
  ASSERT_TRUE(std::holds_alternative<MachineImage>(read));
  ASSERT_TRUE(put_back(b.m, std::get<MachineImage>(read)));
  EXPECT_EQ(b.m.state.hiscore_name[0], a.m.state.hiscore_name[0]);
  EXPECT_EQ(b.m.state.credits, a.m.state.credits);
  EXPECT_EQ(b.m.state.bank, a.m.state.bank);
  EXPECT_EQ(b.m.state.drift, a.m.state.drift);
  EXPECT_EQ(b.m.windows.entername.text1, a.m.windows.entername.text1);
  EXPECT_EQ(snapshot_text(capture(b.m)), text);
  // The queue first, then the same generator's draws on both.
  for (const int n : {6, 6, 1000, 1000, 3}) EXPECT_EQ(b.random.draw(n), a.random.draw(n)) << n;
  // Nothing but the snapshot's own facts: one line each, no stray line.
  EXPECT_FALSE(text.contains("\n\n"));
}

// Snapshots and tick digests written by earlier builds must read and
// replay alike: money is written as printf writes it with nine digits.
TEST(Snapshot, MoneyIsWrittenAsPrintfWritesItWithNineDigits) {
  for (const float v : {0.0F, -0.0F, 0.1F, -0.1F, 1e-7F, 16777217.0F, 123456.789F, 3.4e38F,
                        1.17549435e-38F, 0.3F + 0.6F}) {
    TracedMachine a(3);
    a.m.state.credits = v;
    char expected[40];
    std::snprintf(expected, sizeof expected, "\nvar.credits %.9g\n", static_cast<double>(v));
    EXPECT_TRUE(snapshot_text(capture(a.m)).contains(expected)) << expected;
  }
}

// The digest is the FNV-1a of the snapshot's text with the chance left out,
// as recordings made before hold it.
TEST(Snapshot, TheDigestIsTheTextsWithoutTheChance) {
  TracedMachine a(5);
  Player player{3};
  play(a.m, player, 40);
  a.random.queue(2);
  MachineImage image = capture(a.m);
  MachineImage without_chance = image;
  without_chance.random = {};
  uint64_t h = 14695981039346656037ULL;
  for (const char c : snapshot_text(without_chance)) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  EXPECT_EQ(machine_digest(image), h);
  EXPECT_NE(snapshot_text(image), snapshot_text(without_chance)) << "the chance was there";
}

// Digests taken tick after tick, writing only the lines that changed, are
// the whole text's: through a game, and through changes a game seldom makes
// (a float's sign alone, the clock alone, a side window's cells, the chance,
// which the digest leaves out).
TEST(Snapshot, DigestsTakenTickAfterTickAreTheWholeTextsDigests) {
  TracedMachine a(7);
  Player player{5};
  MachineDigests digests;
  std::vector<MachineImage> images;
  for (int step = 0; step < 400; ++step) {
    const int64_t until = a.m.timers.now() + testing::kStepMs;
    while (run_next_tick(a.m, until)) {
      images.push_back(capture(a.m));
      ASSERT_EQ(digests.digest(images.back()), machine_digest(images.back()))
          << "tick " << images.size();
    }
    player.act(a.m);
  }
  EXPECT_GT(images.size(), 1000U);
  // Two at a time, as a replay takes them.
  MachineDigests in_twos;
  for (std::size_t k = 0; k + 1 < images.size(); k += 2) {
    const std::array<uint64_t, 2> two = in_twos.digest_two(images[k], images[k + 1]);
    ASSERT_EQ(two[0], machine_digest(images[k])) << "tick " << k;
    ASSERT_EQ(two[1], machine_digest(images[k + 1])) << "tick " << k + 1;
  }

  struct Change {
    const char* what;
    void (*change)(MachineImage&);
  };
  const Change changes[] = {
      {"a float's sign", [](MachineImage& i) { i.state.drift = -0.0F; }},
      {"back again", [](MachineImage& i) { i.state.drift = 0.0F; }},
      {"the clock alone", [](MachineImage& i) { i.timers.restore_clock(i.timers.now() + 7); }},
      {"a high score's cell", [](MachineImage& i) { i.windows.highscore.cells[3][5] = Image::a; }},
      {"a text", [](MachineImage& i) { i.windows.entername.text1 = QStringLiteral("Zoë"); }},
      {"the chance",
       [](MachineImage& i) {
         i.random.queued = {4, 2};
       }},
      {"a lamp",
       [](MachineImage& i) { i.panel.controls[0].enabled = !i.panel.controls[0].enabled; }},
  };
  MachineImage image = capture(a.m);
  image.state.drift = 0.0F;
  digests.digest(image);
  for (const Change& c : changes) {
    c.change(image);
    EXPECT_EQ(digests.digest(image), machine_digest(image)) << c.what;
  }
}

TEST(Snapshot, ABrokenFileIsRefusedByLineAndTheMachineKeepsItsOwnState) {
  TracedMachine a(3);
  const QByteArray good = snapshot_text(capture(a.m));
  const auto replaced = [&](const QByteArray& from, const QByteArray& to) {
    QByteArray t = good;
    return t.replace(from, to);
  };
  // A running timer due far beyond its interval would never have been
  // written by a machine, and would hold the driver for ever catching up.
  MachineImage late = capture(a.m);
  late.timers.restore_timer(TimerId::butflash, true, 150, late.timers.now() + 100000);
  MachineImage early = capture(a.m);
  early.timers.restore_timer(TimerId::butflash, true, 150, early.timers.now() - 1);
  struct Case {
    QByteArray text;
    const char* reason;
  };
  const Case cases[] = {
      {"", "it does not begin with"},
      {replaced("zorvane snapshot 1", "zorvane snapshot 2"), "it does not begin with"},
      {replaced("var.credits ", "var.cradits "), "expected var.credits"},
      {replaced("var.credits 20", "var.credits twenty"), "var.credits has a value"},
      {replaced("var.credits 20", "var.credits nan"), "var.credits has a value"},
      {replaced("var.bank ", "var.bank -inf"), "var.bank has a value"},
      {replaced("var.reel_pos1 ", "var.reel_pos1 99999"), "var.reel_pos1 has a value"},
      {replaced("timer.butflash on 150", "timer.butflash maybe 150"), "timer.butflash has a value"},
      {replaced("control.start ", "control.start nosuchpicture "), "control.start has a value"},
      {replaced("queued", "queued 0"), "queued has a value"},
      {snapshot_text(late), "timer.butflash has a value"},
      {snapshot_text(early), "timer.butflash has a value"},
      {good + "var.extra 1\n", "lines where a snapshot has"},
      {good.left(good.size() / 2), "lines where a snapshot has"},
      {QByteArray(2 << 20, 'x'), "it is too large"},
  };
  for (const Case& c : cases) {
    auto read = read_snapshot(c.text);
    ASSERT_TRUE(std::holds_alternative<SnapshotError>(read)) << c.reason;
    EXPECT_TRUE(std::get<SnapshotError>(read).reason.contains(QLatin1String(c.reason)))
        << std::get<SnapshotError>(read).reason.toStdString();
  }
}

// A snapshot passed on by someone else may hold any counter; one the rules
// cannot run from is refused before a machine takes it.
TEST(Snapshot, ACounterOutsideWhatTheRulesRunFromIsRefused) {
  TracedMachine a(3);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("s.zsnap"));
  MachineImage image = capture(a.m);
  ASSERT_FALSE(write_snapshot_file(path, image).has_value());
  EXPECT_TRUE(std::holds_alternative<MachineImage>(load_snapshot(path)));

  image.state.payout_step = 30000;
  ASSERT_FALSE(write_snapshot_file(path, image).has_value());
  const auto refused = load_snapshot(path);
  ASSERT_TRUE(std::holds_alternative<QString>(refused));
  EXPECT_TRUE(std::get<QString>(refused).contains(QLatin1String("payout_step is 30000")));

  // A reel position is one a saved game may hold, and the rules cope.
  image.state.payout_step = 0;
  image.state.reel_pos1 = 500;
  ASSERT_FALSE(write_snapshot_file(path, image).has_value());
  EXPECT_TRUE(std::holds_alternative<MachineImage>(load_snapshot(path)));
}

}  // namespace
}  // namespace zorvane
