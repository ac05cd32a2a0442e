// The yardstick for the game's start-up: a bare Qt Widgets window of the
// game window's size, frameless and black, ending after its first paint.
// With --game-fonts it also shows one line of text in each of the four font
// families of the game's controls, the cost of the font system that any
// window with that text pays.

#include "bench/first_paint_probe.h"
#include "ui/control_fonts.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    window.setAutoFillBackground(true);
    window.setFixedSize(598, 349);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--game-fonts")) {
        const QFont fonts[] = {
            ui::controlFont(QStringLiteral("Times New Roman"), 19, ui::FontStyle::Regular),
            ui::controlFont(QStringLiteral("Arial"), 16, ui::FontStyle::Bold),
            ui::controlFont(QStringLiteral("Comic Sans MS"), 17, ui::FontStyle::BoldItalic),
            ui::controlFont(QStringLiteral("Bookman Old Style"), 16, ui::FontStyle::BoldItalic),
        };
        int y = 10;
        for (const QFont& font : fonts) {
            auto* label = new QLabel(QStringLiteral("Вопрос № 1: Старт, Стоп, 1 000 000"), &window);
            label->setFont(font);
            label->setStyleSheet(QStringLiteral("color: white"));
            label->move(10, y);
            y += 40;
        }
    }
    bench::quitAfterFirstPaint(window);
    window.show();
    return application.exec();
}
