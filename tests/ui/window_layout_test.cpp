// The main window as built: every control against its description, the
// ladder, the keyboard order, the frame and the pixels that matter.

#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/click_label.h"
#include "ui/engine_text.h"
#include "ui/ladder_list.h"
#include "ui/lifeline_button.h"
#include "runtime/cp1251.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QToolTip>
#include <QWindow>

#include <memory>

namespace {

// Stored as int in the style column of controls_data: Bold and BoldItalic both mean a bold font,
// and only BoldItalic means italic.
enum Style { Regular, Bold, BoldItalic };

// Colours used both by the table of controls and by the pixel checks.
const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kNavy(0, 0, 128);

// Returns the text a control shows, by its type: label text, button text, group box title or memo
// contents. Other widgets, such as the images and the ladder list, give an empty string, which
// matches their empty expected text.
QString textOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->toPlainText();
    return {};
}

// Picks the palette role each kind of control draws its text with: ButtonText for push buttons,
// Text for the memo and the list, and WindowText for the rest.
QColor textColourOf(QWidget* w)
{
    if (qobject_cast<QPushButton*>(w))
        return w->palette().color(QPalette::ButtonText);
    if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QListWidget*>(w))
        return w->palette().color(QPalette::Text);
    return w->palette().color(QPalette::WindowText);
}

// True when every character of the text has a glyph in the font or in one
// of its fallback families.
bool rendersEveryLetter(const QString& text, const QFont& font)
{
    // Laying the text out as one line makes glyphRuns report the glyphs actually chosen, fallback
    // fonts included. Glyph index 0 is a font's missing-glyph mark.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const auto& run : layout.glyphRuns())
        for (const auto glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    return true;
}

// Scans every pixel of the area, with both bounds inclusive, and stops at the first exact match.
// It checks that text of a given colour appears somewhere in a control without relying on where
// the font puts it.
bool hasColour(const QImage& image, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

}  // namespace

// One window, made in initTestCase, is shared by the slots, which QtTest runs in declaration
// order. Slots that latch a lifeline or select a row undo it before returning.
class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ui::setUpApplication();
        window_ = std::make_unique<TForm1Window>();
        window_->show();
        // Waiting for exposure makes the geometry checks and grabs below see the window as shown.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void focusStartsOnTheLadder()
    {
        // Waits until the window is active, since keyboard focus belongs to the active window.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QCOMPARE(QApplication::focusWidget(), window_->controls().ListBox1);
    }

    // Each row's tag is a control's object name, which controls() uses to find the widget. An
    // empty family marks the images and lifeline buttons, whose font and colour are not checked.
    void controls_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("style");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("hint");

        const QString comic = "Comic Sans MS", times = "Times New Roman";
        const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255);
        // Geometries are relative to each control's parent, so Label6 and ListBox1 are given
        // within GroupBox1.
        QTest::newRow("Label2") << QRect(536, 0, 25, 27) << "V" << comic << 19 << int(BoldItalic) << kLime << "Свернуть";
        QTest::newRow("Label3") << QRect(568, 0, 25, 27) << "X" << comic << 19 << int(BoldItalic) << kLime << "Закрыть";
        QTest::newRow("SpeedButton1") << QRect(8, 64, 40, 40) << "" << "" << 0 << 0 << QColor() << "Убрать два неправильных ответа";
        QTest::newRow("SpeedButton2") << QRect(48, 64, 40, 40) << "" << "" << 0 << 0 << QColor() << "Помощь извне";
        QTest::newRow("SpeedButton3") << QRect(88, 64, 40, 40) << "" << "" << 0 << 0 << QColor() << "Прозвонить друга";
        QTest::newRow("Label4") << QRect(192, 72, 193, 25) << "Вопрос №" << "Bookman Old Style" << 16 << int(BoldItalic) << red << "";
        QTest::newRow("Image1") << QRect(0, 0, 538, 30) << "" << "" << 0 << 0 << QColor() << "";
        QTest::newRow("Image2") << QRect(0, 32, 594, 22) << "" << "" << 0 << 0 << QColor() << "";
        QTest::newRow("Label1") << QRect(16, 30, 73, 30) << "Старт" << comic << 17 << int(BoldItalic) << kLime << "Начать игру";
        QTest::newRow("Label5") << QRect(88, 30, 73, 30) << "Стоп" << comic << 17 << int(BoldItalic) << kLime << "Стоп! Беру баллы!";
        QTest::newRow("Label7") << QRect(160, 30, 137, 30) << "О программе" << comic << 17 << int(BoldItalic) << kLime << "";
        QTest::newRow("Label8") << QRect(296, 30, 105, 30) << "Об авторе" << comic << 17 << int(BoldItalic) << kLime << "";
        QTest::newRow("Label9") << QRect(408, 30, 185, 30) << "О редактировании" << comic << 17 << int(BoldItalic) << kLime << "";
        QTest::newRow("GroupBox1") << QRect(432, 64, 161, 273) << "Ваш текущий счет:" << times << 13 << int(Bold) << kYellow << "";
        QTest::newRow("Label6") << QRect(8, 16, 145, 15) << "№ вопроса и цена" << times << 13 << int(Bold) << kYellow << "";
        QTest::newRow("ListBox1") << QRect(8, 32, 145, 233) << "" << times << 12 << int(Bold) << white << "";
        QTest::newRow("Memo1") << QRect(8, 112, 417, 145) << "" << "Arial" << 16 << int(Bold) << white << "";
        QTest::newRow("BitBtn1") << QRect(8, 264, 205, 33) << "A:" << times << 19 << int(Regular) << blue << "";
        QTest::newRow("BitBtn2") << QRect(220, 264, 205, 33) << "B:" << times << 19 << int(Regular) << blue << "";
        QTest::newRow("BitBtn3") << QRect(8, 304, 205, 33) << "C:" << times << 19 << int(Regular) << blue << "";
        QTest::newRow("BitBtn4") << QRect(220, 304, 205, 33) << "D:" << times << 19 << int(Regular) << blue << "";
    }

    void controls()
    {
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(int, style);
        QFETCH(QColor, colour);
        QFETCH(QString, hint);

        // findChild searches recursively by default, so controls inside GroupBox1 are found too.
        auto* control = window_->findChild<QWidget*>(QTest::currentDataTag());
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(textOf(control), text);
        QCOMPARE(control->toolTip(), hint);
        if (family.isEmpty())
            return;
        const QFont font = control->font();
        // The face drawn is the designed family where the machine has it,
        // otherwise one of its stand-ins.
        static const QHash<QString, QStringList> faces = {
            {"Times New Roman", {"Times New Roman", "Liberation Serif"}},
            {"Arial", {"Arial", "Liberation Sans"}},
            {"Comic Sans MS", {"Comic Sans MS", "Comic Neue", "Liberation Sans"}},
            {"Bookman Old Style", {"Bookman Old Style", "TeX Gyre Bonum", "URW Bookman"}},
        };
        const QString face = QFontInfo(font).family();
        QVERIFY2(faces.value(family).contains(face), qPrintable(face + " drawn for " + family));
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), style != Regular);
        QCOMPARE(font.italic(), style == BoldItalic);
        QCOMPARE(textColourOf(control), colour);
        // The numero sign and Cyrillic capitals and small letters are checked even for controls
        // whose text is empty.
        QVERIFY2(rendersEveryLetter(text + "№ АБВ абв", font), "a letter has no glyph");
    }

    void controlsAreMadeInCreationOrder()
    {
        // Later siblings paint over earlier ones.
        const QStringList order = {"Label2", "Label3", "SpeedButton1", "SpeedButton2", "SpeedButton3", "Label4",
                                   "Image1", "Image2", "Label1", "Label5", "Label7", "Label8", "Label9",
                                   "GroupBox1", "Memo1", "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"};
        QStringList made;
        // children() lists child objects in the order they were added. Filtering it by the
        // expected names therefore gives the creation order. Label6 and ListBox1 have another
        // parent and are checked below.
        for (auto* child : window_->controls().Label2->parentWidget()->children())
            if (order.contains(child->objectName()))
                made << child->objectName();
        QCOMPARE(made, order);
        QCOMPARE(window_->controls().Label6->parentWidget(), window_->controls().GroupBox1);
        QCOMPARE(window_->controls().ListBox1->parentWidget(), window_->controls().GroupBox1);
    }

    void windowIsFramelessBlackAndCentred()
    {
        QVERIFY(window_->windowFlags() & Qt::FramelessWindowHint);
        // Label2 sits at (536, 0) within its parent, and mapping it gives (538, 2), so the client
        // area sits inside a 2-pixel border: 538 - 536 = 2.
        QCOMPARE(window_->size(), QSize(598, 349));
        QCOMPARE(window_->controls().Label2->mapTo(window_.get(), QPoint(0, 0)), QPoint(538, 2));
        QCOMPARE(window_->palette().color(QPalette::Window), QColor(Qt::black));
        // The window is centred on the screen it is shown on.
        QCOMPARE(window_->geometry().center(), window_->screen()->geometry().center());
        QVERIFY(!window_->windowIcon().isNull());
    }

    void formCaptionIsNotTheTitleShown()
    {
        // The widget's windowTitle differs from the QWindow title, which is what the window system
        // shows. The QWindow title matches the application display name.
        QCOMPARE(window_->windowTitle(), QString("Ворнакс 1.0"));
        QCOMPARE(window_->windowHandle()->title(), QString("Ворнакс 1.1"));
        QCOMPARE(QApplication::applicationDisplayName(), QString("Ворнакс 1.1"));
    }

    void ladderRows()
    {
        // A space, the number, a run of spaces, the prize, " баллов".
        struct Row {
            int number;
            int spaces;
            const char* prize;
        };
        // Row index 0 holds question 15, so the list runs from the top prize down to 100 at index
        // 14. Row 15, for example, reads " 15", then seven spaces, then "1 000 000 баллов".
        const Row rows[] = {{15, 7, "1 000 000"}, {14, 10, "500 000"}, {13, 10, "250 000"}, {12, 10, "125 000"},
                            {11, 12, "64 000"},   {10, 12, "32 000"},  {9, 14, "16 000"},   {8, 16, "8 000"},
                            {7, 16, "4 000"},     {6, 16, "2 000"},    {5, 16, "1 000"},    {4, 19, "500"},
                            {3, 19, "300"},       {2, 19, "200"},      {1, 19, "100"}};
        auto* list = window_->controls().ListBox1;
        QCOMPARE(list->count(), 15);
        for (int r = 0; r < 15; ++r) {
            const auto& row = rows[r];
            const QString expected = " " + QString::number(row.number) + QString(row.spaces, ' ') + row.prize + " баллов";
            QCOMPARE(list->item(r)->text(), expected);
            // A fixed 15-pixel row height is what lets pixels() find the bottom row at 14 * 15.
            QCOMPARE(list->visualItemRect(list->item(r)).height(), 15);
        }
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(list->selectedItems().size(), 0);
    }

    void ladderIgnoresTypedLetters()
    {
        auto* list = window_->controls().ListBox1;
        list->setFocus();
        list->setCurrentRow(0);
        // Typed characters must leave the current row where it is, while the arrow key below still
        // moves it.
        QTest::keyClicks(list, " 1");
        QCOMPARE(list->currentRow(), 0);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        // Clearing the selection leaves later slots with an unselected ladder.
        window_->clearLadderSelection();
        QCOMPARE(list->selectedItems().size(), 0);
    }

    void keyboardOrderStartsAtTheLadder()
    {
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        window_->controls().ListBox1->setFocus();
        // Tab goes from the ladder through the memo and the four answer buttons and back to the
        // ladder. No label or lifeline button is in the chain.
        const QStringList order = {"Memo1", "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "ListBox1"};
        for (const auto& name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }

    void memoIsReadOnlyAndWraps()
    {
        auto* memo = window_->controls().Memo1;
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        memo->setFocus();
        // Typing into the read-only memo must leave it empty.
        QTest::keyClicks(memo, "abc");
        QCOMPARE(memo->toPlainText(), QString());
    }

    void lifelineButtonDrawsTheFrameOfItsState()
    {
        auto* button = window_->controls().SpeedButton[1];
        const QPixmap strip(":/assets/glyph_audience.png");
        // The strip is four 40-pixel frames side by side. The released look is the frame at x 0
        // and the latched look the frame at x 120.
        QCOMPARE(strip.size(), QSize(160, 40));
        QCOMPARE(button->frame(), ui::LifelineButton::Released);
        const QImage released = button->grab().toImage();
        const QImage frame0 = strip.copy(0, 0, 40, 40).toImage();
        // Every third pixel in both directions is compared, which is enough to tell the frames
        // apart.
        for (int y = 0; y < 40; y += 3)
            for (int x = 0; x < 40; x += 3)
                QCOMPARE(released.pixelColor(x, y), frame0.pixelColor(x, y));

        // setLifelineLatched(2, ...) is the call that drives this button.
        window_->setLifelineLatched(2, true);
        QCOMPARE(button->frame(), ui::LifelineButton::Latched);
        const QImage latched = button->grab().toImage();
        const QImage frame3 = strip.copy(120, 0, 40, 40).toImage();
        // Pushed in by one pixel, inside a one-pixel frame.
        for (int y = 2; y < 39; y += 3)
            for (int x = 2; x < 39; x += 3)
                QCOMPARE(latched.pixelColor(x, y), frame3.pixelColor(x - 1, y - 1));

        // setEnabled and setDown each choose the frame. The button is returned to Released at the
        // end, so later grabs see it as at the start.
        button->setEnabled(false);
        QCOMPARE(button->frame(), ui::LifelineButton::Disabled);
        button->setEnabled(true);
        button->setDown(true);
        QCOMPARE(button->frame(), ui::LifelineButton::Pressed);
        button->setDown(false);
        window_->setLifelineLatched(2, false);
        QCOMPARE(button->frame(), ui::LifelineButton::Released);
    }

    void pixels()
    {
        window_->selectLadderRow(14);
        const QImage image = window_->grab().toImage();
        // The grab is saved as window.png in the build folder, and the test fails if it cannot be
        // written.
        QVERIFY(image.save(VORNAKS_BUILD_DIR "/window.png"));
        // Adds the 2-pixel border to turn client coordinates into image coordinates.
        const auto at = [&](int clientX, int clientY) { return image.pixelColor(clientX + 2, clientY + 2); };
        const QColor black(Qt::black);

        QCOMPARE(image.pixelColor(0, 0), black);          // the border
        QCOMPARE(image.pixelColor(597, 348), black);
        QCOMPARE(at(150, 70), black);                     // bare background
        QCOMPARE(at(400, 240), kNavy);                    // the empty memo
        QCOMPARE(at(441, 81), kNavy);                     // behind Label6's text
        QCOMPARE(at(440 + 141, 96 + 3 + 20), black);      // an unselected ladder row
        // The ladder is at client x 432 + 8 = 440 and y 64 + 32 = 96. Row 14 is selected above, so
        // its middle is at 96 + 2 + 210 + 7 = 315.
        QVERIFY(at(440 + 141, 96 + 2 + 14 * 15 + 7) != black);  // the selected bottom row
        QVERIFY(at(10, 15) != black);                     // the title artwork
        // Client x 534 is still inside Image1, which is 538 pixels wide.
        QCOMPARE(at(534, 15), black);                     // its last columns stay black
        // These rectangles are control geometries already shifted by the border. For example,
        // Label1 at client (16, 30) becomes image (18, 32).
        QVERIFY(hasColour(image, QRect(18, 32, 73, 30), kLime));       // "Старт"
        QVERIFY(hasColour(image, QRect(194, 74, 193, 25), QColor(255, 0, 0)));  // "Вопрос №"
        QVERIFY(hasColour(image, QRect(10, 266, 205, 33), QColor(0, 0, 255)));  // "A:"
        QVERIFY(hasColour(image, QRect(434, 66, 161, 14), kYellow));            // the score caption
        QVERIFY(hasColour(image, QRect(442, 82, 145, 15), kYellow));            // "№ вопроса и цена"
        // Clears the selection made above so the window is left as the other slots expect.
        window_->clearLadderSelection();
    }

    void engineTextIsDecodedFromWindows1251()
    {
        const std::string sample = "Вопрос № 1: «Ёлка» — ответ";
        // The sample is converted to Windows-1251 and fromEngine must give it back unchanged,
        // including the numero sign, guillemets, Ё and the dash.
        QCOMPARE(ui::fromEngine(rtl::utf8ToCp1251(sample)), QString::fromStdString(sample));
    }

private:
    // Made once in initTestCase and shared by every slot.
    std::unique_ptr<TForm1Window> window_;
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
