#include "bench/first_paint_probe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace bench {

namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the whole window, children included, is painted and
            // flushed: the paint of the window and its children is one pass.
            QTimer::singleShot(0, [] {
                timespec now {};
                ::clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first_paint_ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

void quitAfterFirstPaint(QWidget& window)
{
    window.installEventFilter(new FirstPaint(&window));
}

}  // namespace bench
