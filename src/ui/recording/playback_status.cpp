/*
 * Keeps a playback's status bar: the state and folder on the left, the machine's latest message on
 * the right. The constructor adds both labels to the window's status bar and starts in the playing
 * state. show_state rewrites the left label for the state given, and note replaces the right one.
 */
#include "ui/recording/playback_status.h"

#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace zorvane::ui {

PlaybackStatus::PlaybackStatus(QMainWindow& window, const QString& folder)
    : folder_(QDir::toNativeSeparators(folder)),
      state_label_(new QLabel(&window)),
      note_label_(new QLabel(&window)) {
  QStatusBar* bar = window.statusBar();
  bar->setObjectName(QStringLiteral("playbackstatus"));
  bar->setSizeGripEnabled(false);
  state_label_->setObjectName(QStringLiteral("playbackstate"));
  note_label_->setObjectName(QStringLiteral("playbacknote"));
  // A long message must not widen the window: it is cut at the edge and
  // whole in its tooltip.
  note_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  note_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  bar->addWidget(state_label_);
  // The note label gets stretch 1, so it takes what the state label leaves of the bar.
  bar->addWidget(note_label_, 1);
  show_state(State::playing);
}

void PlaybackStatus::show_state(State state, const QString& reason) {
  state_ = state;
  switch (state) {
    case State::playing:
      state_label_->setText(QStringLiteral("Playback of %1").arg(folder_));
      break;
    case State::paused:
      state_label_->setText(QStringLiteral("Paused: playback of %1").arg(folder_));
      break;
    case State::finished:
      state_label_->setText(QStringLiteral("Playback finished: %1").arg(folder_));
      break;
    case State::stopped:
      // A stopped playback names its reason in place of the folder.
      state_label_->setText(QStringLiteral("Playback stopped: %1").arg(reason));
      break;
  }
}

void PlaybackStatus::note(const QString& text) {
  // Line breaks become spaces so the label stays one line, while the tooltip keeps the text as it
  // came; "a\nb" shows as "a b".
  const QString line = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
  note_label_->setText(line);
  note_label_->setToolTip(text);
}

QString PlaybackStatus::state_text() const {
  return state_label_->text();
}

QString PlaybackStatus::note_text() const {
  return note_label_->text();
}

}  // namespace zorvane::ui
