#include "ui/side_windows/side_window_set.h"

#include "ui/side_windows/side_window_style.h"

namespace zorvane::ui {

SideWindowSet::SideWindowSet(Factory make, QWidget* owner)
    : make_(std::move(make)), owner_(owner) {}

void SideWindowSet::show(SideWindow window) {
  std::unique_ptr<SideForm>& form = forms_[index(window)];
  if (!form) form = make_(window);
  if (!form) return;
  QWidget& w = form->widget();
  if (!w.isVisible()) {
    form->opened();
    form->refresh();
    place_over(w, owner_);
  }
  // Over a machine window that is showing, a quiet window leaves the
  // keyboard where it is; over a hidden one it is all the player has.
  const bool quiet = form->opens_quietly() && owner_ && owner_->isVisible();
  const bool owner_active = owner_ && owner_->isActiveWindow();
  w.setAttribute(Qt::WA_ShowWithoutActivating, quiet);
  w.show();
  w.raise();
  if (!quiet) {
    w.activateWindow();
  } else if (owner_active) {
    // Some platforms activate every window that shows, whatever it asks.
    owner_->activateWindow();
  }
}

void SideWindowSet::hide(SideWindow window) {
  if (SideForm* form = forms_[index(window)].get()) form->widget().hide();
}

void SideWindowSet::changed(SideWindow window) {
  if (SideForm* form = forms_[index(window)].get()) form->refresh();
}

}  // namespace zorvane::ui
