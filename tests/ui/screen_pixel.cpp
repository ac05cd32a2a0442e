// Prints the colour of one pixel of the X screen as #rrggbb, for the tests
// that drive the real program from outside and must see what it shows.
// Usage: screen_pixel X Y

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: screen_pixel X Y\n");
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const QImage pixel = QGuiApplication::primaryScreen()->grabWindow(0, x, y, 1, 1).toImage();
    if (pixel.isNull())
        return 1;
    std::printf("%s\n", qPrintable(pixel.pixelColor(0, 0).name()));
    return 0;
}
