#pragma once
// A flat latching toolbar button that draws one frame of a four-frame glyph
// strip: released, disabled, pressed, latched. A click flips the latch and
// then emits clicked().

#include <QAbstractButton>
#include <QPixmap>

namespace ui {

class LifelineButton : public QAbstractButton {
    Q_OBJECT
public:
    LifelineButton(const QPixmap& glyphStrip, QWidget* parent);

    enum Frame { Released, Disabled, Pressed, Latched };
    Frame frame() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap strip_;
};

}  // namespace ui
