#include "ui/side_windows/help_window.h"

#include <QFileInfo>
#include <QKeyEvent>

namespace zorvane::ui {

HelpWindow::HelpWindow(const QUrl& page, QWidget* owner) : QTextBrowser(owner) {
  setWindowFlag(Qt::Window);
  setObjectName(QStringLiteral("help"));
  setWindowTitle(QStringLiteral("Zorvane Help"));
  setAccessibleName(QStringLiteral("Help"));
  setAccessibleDescription(QStringLiteral("How to play Zorvane. Escape closes it."));
  setOpenExternalLinks(true);
  resize(720, 640);
  if (QFileInfo::exists(page.toLocalFile())) {
    setSource(page);
  } else {
    // An installation without its page still says where the page belongs.
    setPlainText(QStringLiteral("The help page is missing: %1").arg(page.toLocalFile()));
  }
}

namespace {

bool is_escape(const QKeyEvent& key) {
  return key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
}

}  // namespace

// Escape is also the machine window's key for leaving full screen; the page
// claims it before any shortcut sees it.
bool HelpWindow::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && is_escape(static_cast<QKeyEvent&>(*event))) {
    event->accept();
    return true;
  }
  return QTextBrowser::event(event);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (is_escape(*event)) {
    close();
    return;
  }
  QTextBrowser::keyPressEvent(event);
}

}  // namespace zorvane::ui
