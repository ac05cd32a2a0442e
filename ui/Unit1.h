#pragma once
// The main window Form1: the Qt half of TForm1. It shows the engine's state
// through game::Presentation and runs the engine's handlers on the events of
// its controls.

#include "game/presentation.h"
#include "game/tform1.h"
#include "ui/form_controls.h"

#include <QWidget>

#include <functional>

class TForm1Window : public QWidget, public game::Presentation {
    Q_OBJECT
public:
    explicit TForm1Window(QWidget* parent = nullptr);

    const ui::FormControls& controls() const { return controls_; }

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

protected:
    bool event(QEvent* event) override;

private:
    void bindEvents();
    // F2 Start, F3 Stop, F5 to F7 the lifelines, F1, F8 and F9 the
    // information boxes.
    void giveCommandKeys();
    // Runs a handler of the window: first the start-up initialisation if the
    // window has not been activated yet; an error that ends the handler is
    // reported and the program goes on.
    void handle(const std::function<void()>& handler);
    void activateOnce();
    void applyMove(game::WindowMove move);

    QWidget* client_;
    ui::FormControls controls_;
    game::TForm1 engine_;
    bool activated_ = false;
};
