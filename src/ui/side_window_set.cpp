/*
 * Keeps at most one form per side window, made by the factory on first show. hide and changed act
 * only on forms already made, so neither creates one.
 */
#include "ui/side_window_set.h"

#include "ui/side_window_style.h"

namespace zorvane::ui {

SideWindowSet::SideWindowSet(Factory make, const QWidget* owner)
    : make_(std::move(make)), owner_(owner) {}

void SideWindowSet::show(SideWindow window) {
  std::unique_ptr<SideForm>& form = forms_[index(window)];
  if (!form) form = make_(window);
  // A factory that returns null leaves the slot empty, and the next show asks it again.
  if (!form) return;
  QWidget& w = form->widget();
  // Opening, refreshing and placing happen only when the form comes from hidden; a form already
  // visible is only raised and activated.
  if (!w.isVisible()) {
    form->opened();
    form->refresh();
    place_over(w, owner_);
  }
  w.show();
  w.raise();
  w.activateWindow();
}

void SideWindowSet::hide(SideWindow window) {
  if (SideForm* form = forms_[index(window)].get()) form->widget().hide();
}

void SideWindowSet::changed(SideWindow window) {
  if (SideForm* form = forms_[index(window)].get()) form->refresh();
}

}  // namespace zorvane::ui
