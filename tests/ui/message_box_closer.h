#pragma once
// Closes every modal message box the window opens, with a key, and records
// what each showed. It polls, since a box runs its own event loop inside the
// handler that opened it.

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

namespace testing_support {

struct SeenBox {
    QString title;
    QString shownTitle;  // what the window system shows
    QString text;
    QMessageBox::Icon icon;
    QRect frame;  // the box with its window frame, on the screen
    int buttons;
    QString buttonText;  // of the first button
    bool buttonHasIcon;
};

class MessageBoxCloser : public QObject {
public:
    explicit MessageBoxCloser(Qt::Key key = Qt::Key_Return);

    QList<SeenBox> boxes;
    // Boxes the key did not close; the closer closed them itself so that the
    // test could go on.
    int stuck = 0;

    QStringList texts() const;

private:
    void poll();

    Qt::Key key_;
    QTimer timer_;
    QPointer<QMessageBox> pending_;
};

}  // namespace testing_support
