/*
 * Drives the About box through the program's menu in a booted window and checks what it shows,
 * each way it closes, that opening it again reuses the one box, and what System Info and online
 * help open. Two small classes answer for the system tools: OneValueRegistry gives a path only for
 * the value named PATH, and RecordingStarter notes each path it is asked to start and reports
 * success. A test hands both to the window with set_system_tools before clicking, so the test sees
 * which program would be started without starting one.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "message_box_answerer.h"
#include "ui/side_windows/about_form.h"
#include "window_fixture.h"
#include "windows/system_info.h"

namespace zorvane::ui {
namespace {

// Reports every file missing and adds each path it is asked to start to the caller's list,
// answering true as if the start worked.
class RecordingStarter final : public ProgramStarter {
 public:
  explicit RecordingStarter(QStringList* started) : started_(started) {}
  bool file_exists(const QString&) override { return false; }
  bool start_detached(const QString& path) override {
    *started_ << path;
    return true;
  }

 private:
  QStringList* started_;
};

// Ignores the first two arguments and answers only a lookup of the value PATH, with the path it
// was built with or none.
class OneValueRegistry final : public SystemRegistry {
 public:
  explicit OneValueRegistry(std::optional<QString> path) : path_(std::move(path)) {}
  std::optional<QString> GetKeyValue(const QString&, const QString&,
                                     const QString& value) override {
    return value == QLatin1String("PATH") ? path_ : std::nullopt;
  }

 private:
  std::optional<QString> path_;
};

// SetUp boots the program and opens About from the menu, so every test starts with the box open
// and `form` pointing at it.
class AboutFormTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    load_and_boot();
    menu(MenuCommand::aboutdial);
    // A null here means the menu made no AboutForm; ASSERT_NE then ends SetUp before any test uses
    // the form.
    form = dynamic_cast<AboutForm*>(window.side_windows().form(SideWindow::frmAbout));
    ASSERT_NE(form, nullptr);
  }

  // Text of the QLabel child with that object name, or an empty string when there is none, so a
  // missing label fails a comparison instead of crashing.
  QString label(const char* name) {
    const auto* l = form->findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QString();
  }

  AboutForm* form = nullptr;
};

TEST_F(AboutFormTest, NamesTheProgramAndItsVersion) {
  EXPECT_TRUE(form->isVisible());
  // The box is modeless: it is shown without blocking the main window.
  EXPECT_FALSE(form->isModal());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("About Zorvane"));
  EXPECT_EQ(label("lblTitle"), QStringLiteral("Zorvane"));
  EXPECT_EQ(label("lblVersion"), QStringLiteral("Version 1.0.0"));
  EXPECT_FALSE(label("lblDescription").isEmpty());
  EXPECT_FALSE(label("lblDisclaimer").isEmpty());
  const auto* icon = form->findChild<QLabel*>(QStringLiteral("picIcon"));
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->pixmap().isNull());
  EXPECT_TRUE(form->ok_button()->isDefault());
  EXPECT_EQ(form->sys_info_button()->text(), QStringLiteral("&System Info..."));
}

TEST_F(AboutFormTest, EscapeEnterAndOkCloseIt) {
  // Each way is tried on the same form in turn; the menu opens it again first, so the list also
  // shows a closed box can be reopened.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Escape", [this] { QTest::keyClick(form, Qt::Key_Escape); }},
      {"Enter", [this] { QTest::keyClick(form, Qt::Key_Return); }},
      {"OK", [this] { QTest::mouseClick(form->ok_button(), Qt::LeftButton); }},
      {"the frame", [this] { form->close(); }},
  };
  for (const auto& [name, close] : ways) {
    menu(MenuCommand::aboutdial);
    ASSERT_TRUE(form->isVisible()) << name;
    close();
    EXPECT_FALSE(form->isVisible()) << name;
    // The machine's own record that the box is open must drop along with the widget.
    EXPECT_FALSE(m().windows.about.open) << name;
  }
}

// A second menu command while the box is open gives back the same form, and it appears once among
// the top-level widgets.
TEST_F(AboutFormTest, OpeningItAgainShowsTheSameBox) {
  menu(MenuCommand::aboutdial);
  EXPECT_EQ(window.side_windows().form(SideWindow::frmAbout), form);
  EXPECT_EQ(QApplication::topLevelWidgets().count(form), 1);
}

// Whatever path the registry's PATH value holds is what gets started, unchanged.
TEST_F(AboutFormTest, SystemInfoStartsTheToolTheRegistryNames) {
  QStringList started;
  window.set_system_tools(std::make_unique<OneValueRegistry>(QStringLiteral("/usr/bin/hardinfo")),
                          std::make_unique<RecordingStarter>(&started));
  QTest::mouseClick(form->sys_info_button(), Qt::LeftButton);
  EXPECT_EQ(started, QStringList{QStringLiteral("/usr/bin/hardinfo")});
}

// With no PATH value nothing is started; one message box appears instead, and the answerer clicks
// OK and records its text, title and buttons.
TEST_F(AboutFormTest, WithoutAToolSystemInfoSaysSo) {
  QStringList started;
  window.set_system_tools(std::make_unique<OneValueRegistry>(std::nullopt),
                          std::make_unique<RecordingStarter>(&started));
  testing::MessageBoxAnswerer ok(QMessageBox::Ok);
  QTest::mouseClick(form->sys_info_button(), Qt::LeftButton);
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(ok.seen.size(), 1);
  EXPECT_EQ(ok.seen[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
  EXPECT_EQ(ok.seen[0].title, QStringLiteral("Zorvane"));
  EXPECT_EQ(ok.seen[0].buttons, QMessageBox::Ok);
}

// The help command gives one local file, help/index.html in the program's folder.
TEST_F(AboutFormTest, OnlineHelpOpensTheLocalPage) {
  menu(MenuCommand::condial);
  ASSERT_EQ(help_pages.size(), 1);
  EXPECT_TRUE(help_pages[0].isLocalFile());
  EXPECT_EQ(help_pages[0].toLocalFile(),
            QDir(program.path()).filePath(QStringLiteral("help/index.html")));
}

}  // namespace
}  // namespace zorvane::ui
