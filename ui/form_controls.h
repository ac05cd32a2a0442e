#pragma once
// The controls of the main window, made in their creation order (a later
// one paints over an earlier one) with their positions, texts, fonts,
// colours and hints.

#include <array>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace ui {

class ClickLabel;
class LadderList;
class LifelineButton;
class TitleArtwork;

inline constexpr int kClientWidth = 594;
inline constexpr int kClientHeight = 345;

struct FormControls {
    ClickLabel* Label2;   // "V": minimise
    ClickLabel* Label3;   // "X": close
    std::array<LifelineButton*, 3> SpeedButton;  // 50:50, audience, phone
    QLabel* Label4;       // question number
    TitleArtwork* Image1;
    QLabel* Image2;       // command bar
    ClickLabel* Label1;   // Start
    ClickLabel* Label5;   // Stop
    ClickLabel* Label7;   // About
    ClickLabel* Label8;   // author
    ClickLabel* Label9;   // editing
    QGroupBox* GroupBox1;
    QLabel* Label6;
    LadderList* ListBox1;
    QPlainTextEdit* Memo1;
    std::array<QPushButton*, 4> BitBtn;  // answers A to D
};

// Makes the controls as children of the client area, which is
// kClientWidth x kClientHeight and black.
FormControls createControls(QWidget* client);

}  // namespace ui
