#pragma once
// The main window Form1: the Windows half of TForm1. It owns every handle of
// the window (the application window, the form, its controls, fonts,
// brushes and pictures), shows the engine's state through
// game::Presentation and runs the engine's handlers on the events of its
// controls. It knows nothing of the rules.

#include "game/presentation.h"
#include "game/tform1.h"
#include "win32/application_window.h"
#include "win32/control_behaviour.h"
#include "win32/form_controls.h"
#include "win32/gdi_objects.h"

#include <windows.h>

#include <array>
#include <functional>

class TForm1Window : public game::Presentation {
public:
    TForm1Window();
    ~TForm1Window() override;
    TForm1Window(const TForm1Window&) = delete;
    TForm1Window& operator=(const TForm1Window&) = delete;

    HWND handle() const { return form_; }

    // Shows the window centred on the screen, with its task-bar button, or
    // only the task-bar button if `showMode` (the start-up show mode, as
    // wWinMain gets it) asks for a minimised start.
    void show(int showMode);
    // The message loop, until the program is ended; returns the exit code.
    int run();

    // Presentation.
    void showMessage(const std::string& text) override;
    void setQuestionText(const std::string& text) override;
    void setAnswerCaption(int n, const std::string& text) override;
    void setQuestionLabel(const std::string& text) override;
    void selectLadderRow(int row) override;
    void clearLadderSelection() override;
    void setLifelineLatched(int n, bool latched) override;
    void repaintLifeline(int n) override;

    // Minimise ("V") and close ("X").
    void Label2Click();
    void Label3Click();

private:
    static LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void bindEvents();
    void onCommand(int id, int code);
    void onActivate(bool active);
    void onDrawItem(const DRAWITEMSTRUCT& item);
    LRESULT onControlColour(HDC dc, HWND control);
    void paintBorder();
    // Enter presses the focused answer button, as Space does.
    bool pressFocusedButton(const MSG& msg);
    // The command keys (F2 Start, F3 Stop, F5 to F7 the lifelines, F1, F8
    // and F9 the information boxes) press their commands.
    bool pressCommandKey(const MSG& msg);
    // Names, roles, actions and keys for screen readers.
    void describeForScreenReaders();
    // The arrow keys on an answer button move the focus as Tab (right, down)
    // and Shift+Tab (left, up) do.
    bool moveFocusByArrow(const MSG& msg);
    bool isAnswerButton(HWND hwnd) const;

    // Runs a handler of the window: first the start-up initialisation if the
    // window has not been activated yet; an error that ends the handler is
    // reported and the program goes on.
    void handle(const std::function<void()>& handler);
    void activateOnce();
    void applyMove(game::WindowMove move);

    win32ui::GdiObjects gdi_;
    win32ui::ApplicationWindow application_;
    HWND form_ = nullptr;
    win32ui::FormControls controls_{};
    std::array<win32ui::LifelineState, 3> lifelines_{};
    game::TForm1 engine_;
    bool activated_ = false;
    // The control that had the focus when the window was last deactivated.
    HWND focused_ = nullptr;
};
