#pragma once
// What screen readers see of the window's own kinds of control: the command
// labels ("Старт", "Стоп", the information boxes, "V" and "X") and the
// lifeline buttons are buttons that can be pressed through the
// accessibility interface and name their keys; a lifeline button tells
// whether it is latched; the main window is a window named by the
// application title.

namespace ui {

// Installs the accessibility factory for these controls, once per process.
void installAccessibleControls();

}  // namespace ui
