/*
 * Creates every control of the form as a child of the client widget, at fixed pixel positions and
 * sizes, with its fonts, colours, texts, tooltips and accessible names. It returns them gathered
 * in a FormControls. Small helpers name and place a widget, set one palette role, and build labels
 * and the two kinds of button. The tab order chains the ladder list, the question text and the
 * answer buttons.
 */
#include "ui/form_controls.h"

#include "ui/answer_button.h"
#include "ui/application.h"
#include "ui/click_label.h"
#include "ui/control_fonts.h"
#include "ui/ladder_list.h"
#include "ui/lifeline_button.h"
#include "ui/title_artwork.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ui {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kNavy(0, 0, 128);
// The face of push buttons.
const QColor kButtonFace(240, 240, 240);

constexpr int kLadderRowHeight = 15;

const QString kTimes = QStringLiteral("Times New Roman");
const QString kArial = QStringLiteral("Arial");
const QString kComic = QStringLiteral("Comic Sans MS");
const QString kBookman = QStringLiteral("Bookman Old Style");

// Copies the widget's palette and changes one role, so roles set earlier stay as they were.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Positions are relative to the parent, so controls inside GroupBox1 count from its corner.
template <typename Widget>
Widget* place(Widget* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A label with a fixed size, plain text at its top left and a transparent
// background unless one is given.
template <typename Label>
Label* label(Label* widget, const QString& text, const QFont& font, const QColor& colour,
             const QColor& background = Qt::transparent)
{
    widget->setTextFormat(Qt::PlainText);
    widget->setText(text);
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widget->setFont(font);
    setColour(widget, QPalette::WindowText, colour);
    // The default background is fully transparent, and alpha zero paints none, so what lies
    // beneath shows through.
    if (background.alpha() != 0) {
        setColour(widget, QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    return widget;
}

QPixmap picture(const char* name)
{
    // Pictures are loaded from the Qt resource system under :/assets/.
    return QPixmap(QStringLiteral(":/assets/") + QString::fromLatin1(name));
}

LifelineButton* lifelineButton(QWidget* client, const char* name, int left, const char* glyph, const QString& hint)
{
    // Lifeline buttons are 40-pixel squares in one row at top 64, and lefts 8, 48 and 88 set them
    // side by side.
    auto* button = place(new LifelineButton(picture(glyph), client), name, left, 64, 40, 40);
    button->setToolTip(hint);
    // The picture says what it does; to a screen reader the hint does.
    button->setAccessibleName(hint);
    return button;
}

QPushButton* answerButton(QWidget* client, const char* name, int left, int top, const QString& text)
{
    // Answer buttons are 205 by 33; with lefts 8 and 220 and tops 264 and 304 they form a
    // two-by-two grid, A and B above C and D.
    auto* button = place(new AnswerButton(text, client), name, left, top, 205, 33);
    button->setFont(controlFont(kTimes, 19, FontStyle::Regular));
    setColour(button, QPalette::Button, kButtonFace);
    setColour(button, QPalette::ButtonText, kBlue);
    return button;
}

}  // namespace

FormControls createControls(QWidget* client)
{
    FormControls c{};
    // Fonts shared by several controls are made once; each size is the character height in pixels.
    const QFont markFont = controlFont(kComic, 19, FontStyle::BoldItalic);
    const QFont commandFont = controlFont(kComic, 17, FontStyle::BoldItalic);
    const QFont scoreFont = controlFont(kTimes, 13, FontStyle::Bold);

    // The minimise and close marks sit at the top of the client, from lefts 536 and 568, lime on
    // black.
    c.Label2 = label(place(new ClickLabel(client), "Label2", 536, 0, 25, 27), QStringLiteral("V"), markFont, kLime, kBlack);
    c.Label2->setToolTip(QStringLiteral("Свернуть"));
    // Their accessible names come from the tooltips, since "V" and "X" alone say little when read
    // aloud.
    c.Label2->setAccessibleName(c.Label2->toolTip());
    c.Label3 = label(place(new ClickLabel(client), "Label3", 568, 0, 25, 27), QStringLiteral("X"), markFont, kLime, kBlack);
    c.Label3->setToolTip(QStringLiteral("Закрыть"));
    c.Label3->setAccessibleName(c.Label3->toolTip());

    c.SpeedButton[0] = lifelineButton(client, "SpeedButton1", 8, "glyph_fifty.png", QStringLiteral("Убрать два неправильных ответа"));
    c.SpeedButton[1] = lifelineButton(client, "SpeedButton2", 48, "glyph_audience.png", QStringLiteral("Помощь извне"));
    c.SpeedButton[2] = lifelineButton(client, "SpeedButton3", 88, "glyph_phone.png", QStringLiteral("Прозвонить друга"));

    // Label4 shows the question number; setQuestionLabel replaces its text later.
    c.Label4 = label(place(new QLabel(client), "Label4", 192, 72, 193, 25), QStringLiteral("Вопрос №"),
                     controlFont(kBookman, 16, FontStyle::BoldItalic), kRed, kBlack);

    // The artwork is drawn at its top-left corner, not stretched; what it
    // does not cover stays black.
    c.Image1 = place(new TitleArtwork(client), "Image1", 0, 0, 538, 30);
    c.Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c.Image1->setPixmap(picture("title.png"));
    c.Image1->setAccessibleName(QString::fromUtf8(kApplicationTitle));
    c.Image2 = place(new QLabel(client), "Image2", 0, 32, 594, 22);
    c.Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c.Image2->setPixmap(picture("command_bar.png"));

    // The command labels are transparent: the command bar shows through.
    c.Label1 = label(place(new ClickLabel(client), "Label1", 16, 30, 73, 30), QStringLiteral("Старт"), commandFont, kLime);
    // Start and Stop get hints; the three information labels have only their text.
    c.Label1->setToolTip(QStringLiteral("Начать игру"));
    c.Label5 = label(place(new ClickLabel(client), "Label5", 88, 30, 73, 30), QStringLiteral("Стоп"), commandFont, kLime);
    c.Label5->setToolTip(QStringLiteral("Стоп! Беру баллы!"));
    c.Label7 = label(place(new ClickLabel(client), "Label7", 160, 30, 137, 30), QStringLiteral("О программе"), commandFont, kLime);
    c.Label8 = label(place(new ClickLabel(client), "Label8", 296, 30, 105, 30), QStringLiteral("Об авторе"), commandFont, kLime);
    c.Label9 = label(place(new ClickLabel(client), "Label9", 408, 30, 185, 30), QStringLiteral("О редактировании"), commandFont, kLime);

    // The score box stands right of the question, 161 by 273, and holds the ladder heading and
    // list.
    c.GroupBox1 = place(new QGroupBox(QStringLiteral("Ваш текущий счет:"), client), "GroupBox1", 432, 64, 161, 273);
    c.GroupBox1->setFont(scoreFont);
    // Styles take the caption colour from one role or the other.
    setColour(c.GroupBox1, QPalette::WindowText, kYellow);
    setColour(c.GroupBox1, QPalette::Text, kYellow);

    c.Label6 = label(place(new QLabel(c.GroupBox1), "Label6", 8, 16, 145, 15), QStringLiteral("№ вопроса и цена"), scoreFont,
                     kYellow, kNavy);
    // Centres the heading, overriding the left alignment that label() set.
    c.Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    c.ListBox1 = place(new LadderList(kLadderRowHeight, c.GroupBox1), "ListBox1", 8, 32, 145, 233);
    // Named by the heading above it, as a list is on Windows.
    c.ListBox1->setAccessibleName(c.Label6->text());
    c.ListBox1->setFont(controlFont(kTimes, 12, FontStyle::Bold));
    setColour(c.ListBox1, QPalette::Base, kBlack);
    setColour(c.ListBox1, QPalette::Text, kWhite);

    c.Memo1 = place(new QPlainTextEdit(client), "Memo1", 8, 112, 417, 145);
    c.Memo1->setFont(controlFont(kArial, 16, FontStyle::Bold));
    setColour(c.Memo1, QPalette::Base, kNavy);
    setColour(c.Memo1, QPalette::Text, kWhite);
    // Read-only, yet its text can be selected by mouse and keyboard, and Tab reaches it.
    c.Memo1->setReadOnly(true);
    c.Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    c.Memo1->setFocusPolicy(Qt::StrongFocus);
    // Tab moves focus on instead of being typed, so keyboard players pass from the question to the
    // answers.
    c.Memo1->setTabChangesFocus(true);
    // Text wraps at the widget's width, and with both scroll bars off no bar is ever shown.
    c.Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    c.Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    c.BitBtn[0] = answerButton(client, "BitBtn1", 8, 264, QStringLiteral("A:"));
    c.BitBtn[1] = answerButton(client, "BitBtn2", 220, 264, QStringLiteral("B:"));
    c.BitBtn[2] = answerButton(client, "BitBtn3", 8, 304, QStringLiteral("C:"));
    c.BitBtn[3] = answerButton(client, "BitBtn4", 220, 304, QStringLiteral("D:"));

    // Tab runs through the ladder, then the question, then A, B, C and D.
    QWidget::setTabOrder(c.ListBox1, c.Memo1);
    QWidget::setTabOrder(c.Memo1, c.BitBtn[0]);
    // The condition i + 1 < size pairs neighbours: for four buttons it gives (0,1), (1,2) and
    // (2,3).
    for (std::size_t i = 0; i + 1 < c.BitBtn.size(); ++i)
        QWidget::setTabOrder(c.BitBtn[i], c.BitBtn[i + 1]);
    return c;
}

}  // namespace ui
