/*
 * Tests save_and_exit and its two file writers against a machine whose storage is an in-memory
 * MemoryStorage, so every saved byte can be compared with what the current state serialises to.
 * The fixture loads fresh game data and an empty high-score table, sets 12 credits and enables the
 * five play buttons. Each test then chooses one of two ends and checks it. A plain exit writes
 * both files, sets exit_pending and ends the program. A bank that earns a high score writes both
 * files, moves the bank into final_score and opens the Entername window instead of ending. Write
 * failures are reported per file as critical messages and do not stop the exit.
 */
#include <gtest/gtest.h>

#include "machine/menu_commands.h"
#include "machine/save_and_exit.h"
#include "machine_fixture.h"
#include "money/transfer.h"
#include "storage/game_file.h"
#include "storage/high_score_file.h"
#include "storage/memory_storage.h"

namespace zorvane {
namespace {

using testing::MachineTest;

// Fixture shared by every test below; each test gets a fresh instance, so state changed in one
// test never leaks into another.
class SaveAndExitTest : public MachineTest {
 protected:
  // Storage must point at files before any save, or writes would go elsewhere. The 12 credits and
  // the enabled buttons give the high-score path something visible to clear and disable.
  SaveAndExitTest() {
    m.storage = &files;
    put_game_data(m.state, fresh_game_data());
    put_high_score_table(m.state, empty_high_score_table());
    m.state.credits = 12;
    for (Control c : kPlayButtons) set_enabled(m, c, true);
  }

  // The buttons the high-score path must disable and show dark.
  static constexpr std::array<Control, 5> kPlayButtons{
      Control::start, Control::cancelbutton, Control::hold1, Control::hold2, Control::hold3};
  MemoryStorage files;
};

TEST_F(SaveAndExitTest, OnlyWinningsAboveTheTableAndAtLeastAPoundAskForAName) {
  struct Case {
    float bank;
    float lowest;
    bool name_entry;
  };
  // Name entry needs both a bank above the lowest score and a bank of at least 1. For example, 5
  // against 5 is not above it, 0.8 beats 0.5 but is under a pound, and 0.9 beats 0 but is still
  // under a pound; 5.5 against 5 passes both.
  for (const Case c :
       {Case{0, 0, false}, Case{5, 5, false}, Case{0.8F, 0.5F, false}, Case{0.9F, 0, false},
        Case{1, 0, true}, Case{5.5F, 5, true}, Case{30, 25, true}}) {
    m.state.bank = c.bank;
    // Entry 9 is the tenth and lowest place in the table, the one a bank must beat.
    m.state.hiscore_value[9] = c.lowest;
    // The loop reuses one fixture, so the recorded windows and program ends are cleared before
    // each case.
    out.windows_shown.clear();
    out.program_ends = 0;
    save_and_exit(m);
    // Exactly one of the two ends happens: one name window and no program end, or the reverse.
    EXPECT_EQ(out.windows_shown.size(), c.name_entry ? 1U : 0U) << c.bank << " vs " << c.lowest;
    EXPECT_EQ(out.program_ends, c.name_entry ? 0 : 1) << c.bank << " vs " << c.lowest;
  }
}

TEST_F(SaveAndExitTest, WritesBothFilesFromTheCurrentValuesAndEnds) {
  m.state.money_in = 312.25F;
  m.state.reel_pos2 = 9;
  m.state.hiscore_name[0] = QStringLiteral("ANN         ");
  save_and_exit(m);
  EXPECT_EQ(m.state.exit_pending, 1);
  ASSERT_EQ(files.files.size(), 2U);
  // The expected bytes come from serialising the state at the time of the check, so the changed
  // money_in and reel_pos2 and the padded name must all be in the saved file.
  EXPECT_EQ(files.files[SavedFile::game], serialise_game_file(game_data_of(m.state)));
  EXPECT_EQ(files.files[SavedFile::high_scores],
            serialise_high_score_file(high_score_table_of(m.state)));
  // Reading the saved bytes back gives the same money_in, so writing and parsing agree on this
  // field.
  EXPECT_EQ(parse_game_file(files.files[SavedFile::game]).value->money_in, 312.25F);
  EXPECT_EQ(out.program_ends, 1);
  EXPECT_TRUE(out.messages.empty());
}

TEST_F(SaveAndExitTest, AHighScoreHandsTheBankToTheNameEntry) {
  m.state.bank = 14;
  m.state.hiscore_value[9] = 2;
  save_and_exit(m);
  const MachineState& s = m.state;
  // The final score is the bank alone; the fixture's 12 credits are dropped rather than added to
  // it.
  EXPECT_EQ(s.final_score, 14.0F);
  EXPECT_EQ(s.credits, 0.0F);
  EXPECT_EQ(s.bank, 0.0F);
  for (Control c : kPlayButtons) EXPECT_FALSE(is_enabled(m, c)) << control_name(c);
  EXPECT_TRUE(shows(m, Control::start, Image::startpicdark));
  EXPECT_TRUE(shows(m, Control::cancelbutton, Image::cancelpicdark));
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(shows(m, hold_control(n), Image::holdpicdark));
  ASSERT_EQ(out.windows_shown.size(), 1U);
  EXPECT_EQ(out.windows_shown[0], SideWindow::Entername);
  EXPECT_EQ(out.program_ends, 0);
  // The files were written before the balances went to the name entry.
  EXPECT_EQ(files.files.size(), 2U);
}

TEST_F(SaveAndExitTest, ATransferUnderWayStopsWhenTheBankGoesToTheNameEntry) {
  m.state.bank = 14;
  m.state.hiscore_value[9] = 2;
  transfer_to_credits(m);
  advance(100);
  ASSERT_EQ(m.state.credits, 13.0F);
  save_and_exit(m);
  // A full second after the save would be long enough for a running transfer to move more money.
  // Credits and bank still at 0 show the transfer stopped, and the final score keeps the bank as
  // it stood at the save.
  advance(1000);
  EXPECT_EQ(m.state.final_score, 13.75F);
  EXPECT_EQ(m.state.credits, 0.0F);
  EXPECT_EQ(m.state.bank, 0.0F);
  EXPECT_FALSE(is_enabled(m, Control::start));
}

// The name entry stays open while the machine can still be played: a second
// Exit goes back to the name and saves what play has done since.
TEST_F(SaveAndExitTest, ASecondExitSavesTheMachineAgain) {
  m.state.bank = 14;
  m.state.hiscore_value[9] = 2;
  save_and_exit(m);
  m.state.money_in = 100.25F;
  m.state.reel_pos2 = 9;
  save_and_exit(m);
  EXPECT_EQ(files.files[SavedFile::game], serialise_game_file(game_data_of(m.state)));
  // The final score is still the first exit's 14, although the bank was already 0 by the second
  // call.
  EXPECT_EQ(m.state.final_score, 14.0F);
  ASSERT_EQ(out.windows_shown.size(), 2U);
  EXPECT_EQ(out.windows_shown[1], SideWindow::Entername);
  EXPECT_EQ(out.program_ends, 0);
}

TEST_F(SaveAndExitTest, AFailedSaveIsToldForEachFileAndReturned) {
  // Any non-empty write_error makes every write fail with that text.
  files.write_error = QStringLiteral("disk full");
  EXPECT_FALSE(write_game_file(m));
  EXPECT_FALSE(write_high_score_file(m));
  ASSERT_EQ(out.messages.size(), 2U);
  EXPECT_EQ(out.messages[0].first, MessageKind::critical);
  EXPECT_TRUE(out.messages[0].second.contains(QStringLiteral("game.dat")));
  EXPECT_TRUE(out.messages[0].second.contains(QStringLiteral("disk full")));
  EXPECT_TRUE(out.messages[1].second.contains(QStringLiteral("hscore.dat")));
  // A failed write stores nothing, not even a partial file.
  EXPECT_TRUE(files.files.empty());

  out.messages.clear();
  // After the two failures are reported, the exit still goes on and ends the program.
  save_and_exit(m);
  EXPECT_EQ(out.messages.size(), 2U);
  EXPECT_EQ(out.program_ends, 1);
}

TEST_F(SaveAndExitTest, AMachineWithoutADataFolderSaysItCannotSave) {
  // A null storage is reported as a message rather than dereferenced.
  m.storage = nullptr;
  EXPECT_FALSE(write_game_file(m));
  ASSERT_EQ(out.messages.size(), 1U);
  EXPECT_TRUE(out.messages[0].second.contains(QStringLiteral("no data folder")));
}

TEST_F(SaveAndExitTest, TheExitMenuCommandLeavesTheGame) {
  // The exgam menu command takes the plain exit path: both files are saved and the program ends.
  menu_command(m, MenuCommand::exgam);
  EXPECT_EQ(m.state.exit_pending, 1);
  EXPECT_EQ(files.files.size(), 2U);
  EXPECT_EQ(out.program_ends, 1);
}

}  // namespace
}  // namespace zorvane
