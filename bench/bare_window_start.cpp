// The yardstick for the game's start-up: a bare Qt Widgets window of the
// game window's size, frameless and black, ending after its first paint.
// With --text it also shows one line of text, which brings in the font
// system that every window with text pays for.

#include "bench/first_paint_probe.h"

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
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--text")) {
        auto* label = new QLabel(QStringLiteral("Вопрос № 1"), &window);
        label->setStyleSheet(QStringLiteral("color: white"));
        label->move(10, 10);
    }
    bench::quitAfterFirstPaint(window);
    window.show();
    return application.exec();
}
