/*
 * Tests the machine window on data folders where saving cannot work: a small disc that fills
 * during play, a disc made read-only, and a folder already held by another running window.
 * MessageBoxAnswerer answers each box with Ok and keeps its text, which any_seen searches. Each
 * case checks that game.dat keeps its earlier bytes and that the player is told why. Where
 * checked, the exit status is 1. Cases that need the small disc are skipped when it cannot be
 * mounted.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "../support/small_disc.h"
#include "message_box_answerer.h"
#include "storage/game_file.h"
#include "window_fixture.h"

namespace zorvane::ui {
namespace {

// The window on a data folder that is full, read-only or used by another
// copy of the game: the files on the disc stay as they were, and the
// player hears of it.
class HostileFolderTest : public testing::WindowTest {
 protected:
  // Builds game.dat bytes from fresh data with only money_in changed; the same call both seeds the
  // disc and gives the expected contents, so any rewrite shows as a mismatch.
  static QByteArray saved_books(float money_in) {
    GameData books = fresh_game_data();
    books.money_in = money_in;
    return serialise_game_file(books);
  }

  // True only when a single box contains every wanted string; strings spread over different boxes
  // do not match. With an empty list, any seen box matches.
  static bool any_seen(const testing::MessageBoxAnswerer& answerer, const QStringList& wanted) {
    for (const auto& box : answerer.seen) {
      bool all = true;
      for (const QString& w : wanted) all = all && box.text.contains(w);
      if (all) return true;
    }
    return false;
  }

  // Plays on a small disc holding a saved machine, which fills up while
  // the game runs.
  bool start_on_full_disc(const ::zorvane::testing::SmallDisc& disc) {
    // The file is put on the disc before it is filled, so the boot can load 150.
    if (!disc.put(QStringLiteral("game.dat"), saved_books(150))) return false;
    window.set_data_folder_sources({disc.path(), {}, {}, {}});
    load_and_boot();
    // A value different from the saved 150, so a save that got through would change the file.
    m().state.money_in = 321;
    // Fails the setup if the disc cannot be filled, so the save is sure to meet a full disc.
    return disc.fill();
  }
};

TEST_F(HostileFolderTest, LeavingOnAFullDiscKeepsTheOldFileAndSaysSo) {
  const ::zorvane::testing::SmallDisc disc;
  if (!disc.mounted()) GTEST_SKIP() << disc.why_not().toStdString();
  testing::MessageBoxAnswerer answerer(QMessageBox::Ok);
  ASSERT_TRUE(start_on_full_disc(disc));

  window.close();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(any_seen(answerer, {QStringLiteral("could not be saved to game.dat"),
                                  QStringLiteral("No space left on device")}));
  EXPECT_EQ(disc.contents(QStringLiteral("game.dat")), saved_books(150));
  EXPECT_EQ(window.exit_status(), 1);
}

TEST_F(HostileFolderTest, ASignalsSaveOnAFullDiscKeepsTheOldFileAndSaysSo) {
  const ::zorvane::testing::SmallDisc disc;
  if (!disc.mounted()) GTEST_SKIP() << disc.why_not().toStdString();
  ASSERT_TRUE(start_on_full_disc(disc));

  // The signal path shows no box to answer, but it must still end once and report the lost save.
  window.end_on_signal();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(disc.contents(QStringLiteral("game.dat")), saved_books(150));
  EXPECT_EQ(window.exit_status(), 1) << "the lost save shows in the exit status";
}

TEST_F(HostileFolderTest, AReadOnlyFolderIsSaidAtStartAndAtTheExit) {
  const ::zorvane::testing::SmallDisc disc;
  if (!disc.mounted()) GTEST_SKIP() << disc.why_not().toStdString();
  ASSERT_TRUE(disc.put(QStringLiteral("game.dat"), saved_books(150)));
  // Skipped rather than failed when the disc cannot be made read-only.
  if (!disc.make_read_only()) GTEST_SKIP() << "the small disc cannot be made read-only";
  window.set_data_folder_sources({disc.path(), {}, {}, {}});
  testing::MessageBoxAnswerer answerer(QMessageBox::Ok);

  load_and_boot();
  // Exactly one box at boot; the exit then adds a second box, not a repeat of the first.
  ASSERT_EQ(answerer.seen.size(), 1) << "told once, at the start";
  EXPECT_TRUE(any_seen(answerer, {QStringLiteral("will not be saved"), disc.path(),
                                  QStringLiteral("Read-only file system")}));
  EXPECT_FLOAT_EQ(m().state.money_in, 150) << "the saved machine is played";

  window.close();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(any_seen(answerer, {QStringLiteral("could not be saved to game.dat"), disc.path(),
                                  QStringLiteral("Read-only file system")}));
  EXPECT_FALSE(any_seen(answerer, {QStringLiteral("is not writable")}));
  EXPECT_EQ(disc.contents(QStringLiteral("game.dat")), saved_books(150));
}

TEST_F(HostileFolderTest, ASecondCopyOnTheSameFolderPlaysWithoutSaving) {
  testing::MessageBoxAnswerer answerer(QMessageBox::Ok);
  load_and_boot();
  ASSERT_TRUE(answerer.seen.isEmpty());

  QueuedRandom other_random(7);
  // A second window with its own random source but the same program folder and clock, pointed at
  // the first window's data folder.
  MachineWindow other(MachineConfig{program.path()}, other_random, nullptr, [this] { return now; });
  other.set_data_folder_sources({data.path(), {}, {}, {}});
  int other_ends = 0;
  other.set_end_handler([&other_ends] { ++other_ends; });
  other.load();
  // Only the second load warns; the first booted without any box.
  ASSERT_EQ(answerer.seen.size(), 1);
  EXPECT_TRUE(any_seen(answerer, {QStringLiteral("will not be saved"),
                                  QStringLiteral("another copy of the game"), data.path()}));

  m().state.money_in = 321;
  window.close();
  ASSERT_TRUE(QFile(data_file("game.dat")).exists());
  other.machine().state.money_in = 555;
  // The first window has saved 321; the second closes with 555 but must not write over it.
  other.close();
  EXPECT_EQ(other_ends, 1);
  QFile game(data_file("game.dat"));
  ASSERT_TRUE(game.open(QIODevice::ReadOnly));
  EXPECT_TRUE(game.readAll().startsWith("321\r\n")) << "the first copy's books are not lost";
  EXPECT_EQ(other.exit_status(), 1);
}

}  // namespace
}  // namespace zorvane::ui
