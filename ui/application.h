#pragma once
// What the program sets on the application object before it creates its
// window: the title, the icon, the look, and what screen readers see of its
// own kinds of control.

#include <QString>

namespace ui {

// Names the task-bar button and captions every message box.
inline constexpr char kApplicationTitle[] = "Ворнакс 1.1";

// Needs the QApplication to exist.
void setUpApplication();

QString applicationTitle();

}  // namespace ui
