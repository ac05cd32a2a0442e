// The game's start-up as app/main.cpp does it, ending after the first paint
// of its window: the application with its title, Form1, shown.

#include "bench/first_paint_probe.h"
#include "ui/Unit1.h"
#include "ui/application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ui::setUpApplication();
    TForm1Window Form1;
    bench::quitAfterFirstPaint(Form1);
    Form1.show();
    return application.exec();
}
