/*
 * Replays a unit from a kept moment's checkpoint, counting paid games from there, to take the
 * moment's game whole and check its figure. Near the game an image is taken before each input. The
 * input that starts the game turns that image into the start, and later inputs are logged. The
 * next game's start, or the unit's end, gives the end.
 */
#include "sim/play/moments/moment_confirmer.h"

#include "core/machine.h"
#include "sim/play/moments/moment_finder.h"

namespace zorvane::sim {

MomentConfirmer::MomentConfirmer(Moment moment, const KeptMoment& kept)
    : moment_(moment), kept_(kept), game_(kept.game - kept.checkpoint_games) {}

void MomentConfirmer::before_input(const Machine& m, const PlayerInput& /*input*/) {
  // Images are taken only from the input that could start the moment's game onward: with game_
  // 203, once 202 games have started.
  if (seen_ || figures_.games() + 1 < game_) return;
  before_input_ = capture(m);
}

bool MomentConfirmer::after_input(const Machine& m, const PlayerInput& input, int64_t questions) {
  const int64_t asked = questions - questions_before_;
  questions_before_ = questions;
  if (seen_) return false;
  if (!started_ && figures_.games() == game_) {
    started_ = true;
    start_ = before_input_;
  }
  if (started_ && figures_.games() == game_ + 1) {
    // The figure was read in game_started; this input started the next game, so the image before
    // it is the end and the input itself is not logged.
    ended(before_input_, figure_);
    return false;
  }
  if (started_) inputs_.push_back({m.timers.now(), input, asked});
  return true;
}

void MomentConfirmer::game_started(float /*stake*/, HoldUse /*holds*/) {
  const int64_t now = machine_->timers.now();
  if (figures_.games() == game_) {
    // Read before the count moves on, so with game_ games started these are the moment's game's
    // figures as it ends at the next one's start.
    figure_ = figures_.figures(now)[static_cast<std::size_t>(moment_)];
  }
  figures_.game_started(now);
}

void MomentConfirmer::at_end(const Machine& m) {
  if (seen_ || !started_) return;
  // A game still running at the unit's end ends there, its machine settled as a replay's last wait
  // would leave it.
  ended(settled(capture(m)), figures_.figures(m.timers.now())[static_cast<std::size_t>(moment_)]);
}

void MomentConfirmer::ended(const MachineImage& end, int64_t figure) {
  end_ = end;
  figure_ = figure;
  seen_ = true;
}

std::optional<QString> MomentConfirmer::parted() const {
  const QString where = QStringLiteral("machine %1, game %2").arg(kept_.unit).arg(kept_.game);
  if (!seen_) return QStringLiteral("the second look at %1 never saw the game end").arg(where);
  if (figure_ == kept_.figure) return std::nullopt;
  return QStringLiteral("the second look at %1 found %2 %3, not %4")
      .arg(where)
      .arg(figure_)
      .arg(QLatin1String(moment_kind(moment_).figure_unit.data(),
                         static_cast<qsizetype>(moment_kind(moment_).figure_unit.size())))
      .arg(kept_.figure);
}

}  // namespace zorvane::sim
