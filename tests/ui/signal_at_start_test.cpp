#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include "../support/file_contents.h"
#include "storage/high_score_file.h"
#include "window_fixture.h"

using zorvane::testing::file_contents;

namespace zorvane::ui {
namespace {

using SignalAtStartTest = testing::WindowTest;

HighScoreTable ten_names() {
  HighScoreTable table;
  for (int n = 0; n < kHighScoreEntries; ++n) {
    table.values.at(static_cast<std::size_t>(n)) = static_cast<float>(100 - n);
    table.names.at(static_cast<std::size_t>(n)) =
        QStringLiteral("PLAYER %1").arg(n + 1).leftJustified(kHighScoreNameLength);
  }
  return table;
}

// A signal that arrives while start-up shows the damaged-file message: the
// message's own event loop hears it, before the saved values are in the
// machine.
TEST_F(SignalAtStartTest, ASignalDuringTheDamagedFileMessageLeavesTheFilesAsTheyWere) {
  const QByteArray scores = serialise_high_score_file(ten_names());
  {
    QFile f(data_file("hscore.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(scores), scores.size());
    QFile g(data_file("game.dat"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    ASSERT_EQ(g.write("damaged\r\n"), 9);
  }

  int boxes = 0;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    ++boxes;
    window.end_on_signal();
    // The fixture's end of the program leaves the loops running; the box
    // goes as the program's end would take it.
    box->buttons().value(0)->click();
  });
  poll.start();
  window.load();
  poll.stop();

  ASSERT_EQ(boxes, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(window.started()) << "the machine does not start after the signal";
  EXPECT_EQ(file_contents(data_file("hscore.dat")), scores) << "the table is not written over";
  EXPECT_FALSE(QFile::exists(data_file("game.dat"))) << "the damaged file stays aside";
  const QStringList aside =
      QDir(data.path()).entryList({QStringLiteral("game.dat.damaged-*")}, QDir::Files);
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(file_contents(QDir(data.path()).filePath(aside.at(0))), QByteArray("damaged\r\n"));
}

}  // namespace
}  // namespace zorvane::ui
