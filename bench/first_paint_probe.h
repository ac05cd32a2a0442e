#pragma once
// For the start-up benchmark: ends the program once its window has been
// painted for the first time, printing the monotonic clock of that moment
// in nanoseconds, so that a launcher can tell how long the start took.

class QWidget;

namespace bench {

void quitAfterFirstPaint(QWidget& window);

}  // namespace bench
