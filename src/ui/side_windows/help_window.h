#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>

namespace zorvane::ui {

// The local help page "Online Help" opens: help/index.html beside the
// program, as the build and an installation place it.
QString help_page_path(const QString& program_dir);

// The help page read inside the program, for a desktop that cannot open it in
// a browser: the page as it is, with its links followed in place. Escape
// closes the window.
class HelpWindow final : public QTextBrowser {
 public:
  // `owner` is the machine window, above which the page stays.
  HelpWindow(const QUrl& page, QWidget* owner);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zorvane::ui
