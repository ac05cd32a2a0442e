#pragma once
// Which Qt platform the game asks for. On a Wayland desktop a Qt window may
// neither place nor move itself, and this window centres itself and is
// dragged by its own title; through XWayland it can do both. So where an X
// display is at hand the game takes the X11 platform, unless the player chose
// one with QT_QPA_PLATFORM.

#include <QByteArray>

namespace ui {

// The platform to ask for, from the values of QT_QPA_PLATFORM and DISPLAY
// (empty when unset); empty to leave the choice to Qt.
QByteArray displayPlatform(const QByteArray& chosenPlatform, const QByteArray& xDisplay);

// Applies displayPlatform() to this process's environment; call it before
// the application object is made.
void chooseDisplayPlatform();

}  // namespace ui
