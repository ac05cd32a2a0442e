/*
 * Builds the main window as a frameless black window with a client widget inset by kBorder on each
 * side. It creates the controls inside that client, then the engine, which is handed this window
 * as its Presentation. bindEvents connects control signals to engine handlers, and each handler
 * runs through handle, which first runs the engine's FormActivate once and shows any exception in
 * an error box. The engine calls back the Presentation methods below, which decode its
 * Windows-1251 text with fromEngine before showing it. Function keys go to the command controls
 * after the events are bound.
 */
#include "ui/Unit1.h"

#include "runtime/in_out_error.h"
#include "ui/answer_button.h"
#include "ui/click_label.h"
#include "ui/command_keys.h"
#include "ui/engine_text.h"
#include "ui/ladder_list.h"
#include "ui/lifeline_button.h"
#include "ui/message_boxes.h"
#include "ui/title_artwork.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <exception>
#include <optional>

namespace {

// Between the window edge and the client area, on every side.
constexpr int kBorder = 2;

// Maps the three mouse buttons the engine knows; any other button gives no value, and the callers
// then drop the event without calling the engine.
std::optional<game::MouseButton> engineButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return game::MouseButton::Left;
    case Qt::RightButton:
        return game::MouseButton::Right;
    case Qt::MiddleButton:
        return game::MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

}  // namespace

// Members are built in declaration order (client_, controls_, engine_), so the controls exist in
// the client before the engine is constructed with this window.
TForm1Window::TForm1Window(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      client_(new QWidget(this)),
      controls_(ui::createControls(client_)),
      engine_(*this)
{
    setObjectName(QStringLiteral("Form1"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    // With the 2-pixel border on each side, the window is 4 pixels wider and taller than the
    // client area.
    setFixedSize(ui::kClientWidth + 2 * kBorder, ui::kClientHeight + 2 * kBorder);
    client_->setGeometry(kBorder, kBorder, ui::kClientWidth, ui::kClientHeight);

    // The form's own caption is never shown: there is no caption bar, and
    // the task bar and window switcher show the application title.
    setWindowTitle(QStringLiteral("Ворнакс 1.0"));
    // create() gives the widget its native window now, so windowHandle() below is not null and the
    // task-bar title can be set on it.
    create();
    windowHandle()->setTitle(QApplication::applicationDisplayName());

    // Centres the window on its screen: the screen's centre minus the window's own centre gives
    // the top-left corner.
    move(screen()->geometry().center() - rect().center());
    controls_.ListBox1->setFocus();
    bindEvents();
    giveCommandKeys();
}

void TForm1Window::giveCommandKeys()
{
    ui::giveCommandKey(controls_.Label1, Qt::Key_F2);
    ui::giveCommandKey(controls_.Label5, Qt::Key_F3);
    ui::giveCommandKey(controls_.SpeedButton[0], Qt::Key_F5);
    ui::giveCommandKey(controls_.SpeedButton[1], Qt::Key_F6);
    ui::giveCommandKey(controls_.SpeedButton[2], Qt::Key_F7);
    ui::giveCommandKey(controls_.Label7, Qt::Key_F1);
    ui::giveCommandKey(controls_.Label8, Qt::Key_F8);
    ui::giveCommandKey(controls_.Label9, Qt::Key_F9);
}

void TForm1Window::bindEvents()
{
    // Every click label's handler goes through handle, so a click made before the window was ever
    // activated still runs the start-up initialisation first.
    const auto onClick = [this](ui::ClickLabel* label, std::function<void()> handler) {
        connect(label, &ui::ClickLabel::clicked, this, [this, handler] { handle(handler); });
    };
    onClick(controls_.Label1, [this] { engine_.Label1Click(); });
    onClick(controls_.Label5, [this] { engine_.Label5Click(); });
    onClick(controls_.Label7, [this] { engine_.Label7Click(); });
    onClick(controls_.Label8, [this] { engine_.Label8Click(); });
    onClick(controls_.Label9, [this] { engine_.Label9Click(); });
    onClick(controls_.Label2, [this] { Label2Click(); });
    onClick(controls_.Label3, [this] { Label3Click(); });

    // Member pointers let one loop bind button i to the handler at index i; the order of the
    // arrays matches the order of BitBtn and SpeedButton.
    const std::array<void (game::TForm1::*)(), 4> answers = {
        &game::TForm1::BitBtn1Click, &game::TForm1::BitBtn2Click, &game::TForm1::BitBtn3Click, &game::TForm1::BitBtn4Click};
    for (std::size_t i = 0; i < answers.size(); ++i)
        connect(controls_.BitBtn[i], &QPushButton::clicked, this, [this, answer = answers[i]] { handle([this, answer] { (engine_.*answer)(); }); });

    const std::array<void (game::TForm1::*)(), 3> lifelines = {
        &game::TForm1::SpeedButton1Click, &game::TForm1::SpeedButton2Click, &game::TForm1::SpeedButton3Click};
    for (std::size_t i = 0; i < lifelines.size(); ++i)
        connect(controls_.SpeedButton[i], &ui::LifelineButton::clicked, this,
                [this, lifeline = lifelines[i]] { handle([this, lifeline] { (engine_.*lifeline)(); }); });

    connect(controls_.Image1, &ui::TitleArtwork::pressed, this, [this](Qt::MouseButton button) {
        if (const auto b = engineButton(button))
            handle([this, b] { engine_.Image1MouseDown(*b); });
    });
    // For each mouse move over the artwork, the engine decides how far the window moves, and
    // applyMove carries that out.
    connect(controls_.Image1, &ui::TitleArtwork::moved, this, [this](QPoint at) {
        handle([this, at] { applyMove(engine_.Image1MouseMove(at.x(), at.y())); });
    });
    connect(controls_.Image1, &ui::TitleArtwork::released, this, [this](Qt::MouseButton button) {
        if (const auto b = engineButton(button))
            handle([this, b] { engine_.Image1MouseUp(*b); });
    });
}

void TForm1Window::handle(const std::function<void()>& handler)
{
    try {
        activateOnce();
        handler();
    } catch (const std::exception& error) {
        // The exception's message passes through rtl::errorReportText and is decoded from
        // Windows-1251 before it is shown; any other thrown value gets a fixed text.
        ui::showErrorReport(this, ui::fromEngine(rtl::errorReportText(error.what())));
    } catch (...) {
        ui::showErrorReport(this, QStringLiteral("Unknown error."));
    }
}

void TForm1Window::activateOnce()
{
    if (activated_)
        return;
    // The flag is set before FormActivate runs, so if FormActivate throws, handle reports it and
    // later activations do not try it again.
    activated_ = true;
    engine_.FormActivate();
}

bool TForm1Window::event(QEvent* event)
{
    // Message boxes hand the activation back; only the first one counts.
    if (event->type() == QEvent::WindowActivate)
        handle([] {});
    return QWidget::event(event);
}

void TForm1Window::applyMove(game::WindowMove step)
{
    // A default WindowMove leaves the window where it is; otherwise a step of dx 3, dy -2 moves a
    // window at (100, 50) to (103, 48).
    if (step != game::WindowMove{})
        move(pos() + QPoint(step.dx, step.dy));
}

void TForm1Window::Label2Click()
{
    showMinimized();
}

void TForm1Window::Label3Click()
{
    QApplication::quit();
}

void TForm1Window::showMessage(const std::string& text)
{
    ui::showMessageBox(this, ui::fromEngine(text));
}

void TForm1Window::setQuestionText(const std::string& text)
{
    const QString question = ui::fromEngine(text);
    controls_.Memo1->setPlainText(question);
    // The name change tells screen readers of the new question without the
    // player moving to it.
    controls_.Memo1->setAccessibleName(question);
}

// n counts from 1, so answer 1 is BitBtn[0]; at() checks the index.
void TForm1Window::setAnswerCaption(int n, const std::string& text)
{
    // Answers come from banks players write: "AT&T" shows its ampersand and
    // makes no Alt+T shortcut.
    controls_.BitBtn.at(static_cast<std::size_t>(n - 1))->setText(ui::plainButtonText(ui::fromEngine(text)));
}

void TForm1Window::setQuestionLabel(const std::string& text)
{
    controls_.Label4->setText(ui::fromEngine(text));
}

void TForm1Window::selectLadderRow(int row)
{
    controls_.ListBox1->setCurrentRow(row);
}

void TForm1Window::clearLadderSelection()
{
    // clearSelection alone keeps a current row; the invalid current index clears that too, so no
    // row stays current.
    controls_.ListBox1->clearSelection();
    controls_.ListBox1->setCurrentIndex(QModelIndex());
}

void TForm1Window::setLifelineLatched(int n, bool latched)
{
    controls_.SpeedButton.at(static_cast<std::size_t>(n - 1))->setChecked(latched);
}

void TForm1Window::repaintLifeline(int n)
{
    controls_.SpeedButton.at(static_cast<std::size_t>(n - 1))->repaint();
}
