#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>
#include <cerrno>

#include "../support/small_disc.h"
#include "sim/play/reports/report_file.h"
#include "storage/data_folder.h"
#include "storage/whole_file_write.h"

namespace zorvane {
namespace {

QDateTime fixed_time() {
  return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
}

TEST(FullDisc, AWriteThatCannotReachTheDiscKeepsTheOldFileAndSaysWhy) {
  const testing::SmallDisc disc;
  if (!disc.mounted()) GTEST_SKIP() << disc.why_not().toStdString();
  const QByteArray old_books("150\r\n90\r\n");
  ASSERT_TRUE(disc.put(QStringLiteral("game.dat"), old_books));
  ASSERT_TRUE(disc.fill());

  DataFolderStorage storage(disc.path(), &fixed_time);
  const std::optional<QString> error = storage.write(SavedFile::game, QByteArray(3000, '7'));
  ASSERT_TRUE(error.has_value()) << "a save that never reached the disc is not a success";
  EXPECT_TRUE(error->contains(QStringLiteral("game.dat"))) << error->toStdString();
  EXPECT_EQ(disc.contents(QStringLiteral("game.dat")), old_books);

  ASSERT_TRUE(disc.free_space());
  EXPECT_FALSE(storage.write(SavedFile::game, QByteArray(3000, '7')).has_value())
      << "with room again the same write goes through";
  EXPECT_EQ(disc.contents(QStringLiteral("game.dat")), QByteArray(3000, '7'));
}

// A write too big for the buffer goes to the disc at once, and a disc that
// takes part of it gives no reason for the rest; the system's is told.
TEST(FullDisc, AWriteTheDiscTakesInPartSaysTheSystemsReason) {
  const testing::SmallDisc disc("64k");
  if (!disc.mounted()) GTEST_SKIP() << disc.why_not().toStdString();
  ASSERT_TRUE(disc.fill());
  const QByteArray filler = disc.contents(QStringLiteral("filler"));
  ASSERT_TRUE(disc.free_space());
  ASSERT_TRUE(disc.put(QStringLiteral("filler"), filler.left(filler.size() - 8192)));

  const std::optional<QString> error =
      replace_whole_file(disc.file(QStringLiteral("ticks.txt")), QByteArray(40000, 't'));
  ASSERT_TRUE(error.has_value()) << "a file that did not fit is not a success";
  EXPECT_TRUE(error->contains(qt_error_string(ENOSPC))) << error->toStdString();
  EXPECT_FALSE(QFileInfo::exists(disc.file(QStringLiteral("ticks.txt"))));
}

// The simulator's reports go to disc the same way: a report that did not
// reach it leaves the one that was there.
TEST(FullDisc, AReportThatCannotReachTheDiscKeepsTheOldOne) {
  const testing::SmallDisc disc;
  if (!disc.mounted()) GTEST_SKIP() << disc.why_not().toStdString();
  ASSERT_TRUE(disc.put(QStringLiteral("run.json"), "{}"));
  sim::ReportFile report;
  ASSERT_FALSE(report.open(disc.file(QStringLiteral("run.json"))).has_value());
  ASSERT_TRUE(disc.fill());
  const std::optional<QString> error = report.put(std::string(3000, '7'));
  ASSERT_TRUE(error.has_value()) << "a report that never reached the disc is not a success";
  EXPECT_TRUE(error->startsWith(QStringLiteral("cannot write "))) << error->toStdString();
  EXPECT_EQ(disc.contents(QStringLiteral("run.json")), QByteArray("{}"));
}

}  // namespace
}  // namespace zorvane
