#pragma once

#include <QString>

namespace zorvane::ui {

// The local help page "Online Help" opens: help/index.html beside the
// program, as the build and an installation place it.
QString help_page_path(const QString& program_dir);

}  // namespace zorvane::ui
