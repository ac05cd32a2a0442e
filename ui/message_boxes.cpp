#include "ui/message_boxes.h"

#include "ui/application.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace ui {

namespace {

class ScreenCentredBox : public QMessageBox {
public:
    ScreenCentredBox(Icon icon, const QString& text, QWidget* parent)
        : QMessageBox(icon, applicationTitle(), text, QMessageBox::Ok, parent)
    {
        setTextFormat(Qt::PlainText);
        setDefaultButton(QMessageBox::Ok);
        setEscapeButton(QMessageBox::Ok);
        // Some desktop themes put pictures on dialog buttons; this one reads
        // "OK" and nothing else.
        button(QMessageBox::Ok)->setIcon(QIcon());
        button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        wrapAtHalfScreen(text);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // The box has its final size here, and is not yet on the screen.
        QMessageBox::showEvent(event);
        const QSize frame = frameGeometry().size();
        move(screen()->geometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    }

private:
    void wrapAtHalfScreen(const QString& text)
    {
        // The box is as wide as the text on one line, up to half the screen;
        // a longer text wraps there.
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label)
            return;
        const int halfScreen = screen()->geometry().width() / 2;
        label->setMinimumWidth(std::min(label->fontMetrics().horizontalAdvance(text), halfScreen));
    }
};

}  // namespace

void showMessageBox(QWidget* parent, const QString& text)
{
    ScreenCentredBox(QMessageBox::NoIcon, text, parent).exec();
}

void showErrorReport(QWidget* parent, const QString& text)
{
    ScreenCentredBox(QMessageBox::Critical, text, parent).exec();
}

}  // namespace ui
