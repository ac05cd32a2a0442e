#pragma once
// The program's modal message boxes: captioned with the application title,
// centred on the screen, one OK button that Enter and Esc press too, the
// text wrapped at half the screen width. Each returns when the box is closed.

#include <QString>

class QWidget;

namespace ui {

// A message to the player, without an icon.
void showMessageBox(QWidget* parent, const QString& text);

// The report of an error that ended a handler, with the error icon.
void showErrorReport(QWidget* parent, const QString& text);

}  // namespace ui
