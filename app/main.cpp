// Starts the game: the application with its title, the main window Form1,
// and the event loop until the window's close mark ends it.

#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/display_platform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ui::chooseDisplayPlatform();
    QApplication application(argc, argv);
    ui::setUpApplication();
    TForm1Window Form1;
    Form1.show();
    return application.exec();
}
