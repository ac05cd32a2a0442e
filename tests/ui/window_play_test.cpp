// Whole games played through the window with the mouse, in a temporary
// folder with small banks: every message box is closed with a key.

#include "game/texts.h"
#include "tests/support/banks.h"
#include "tests/support/scratch_dir.h"
#include "tests/ui/message_box_closer.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/click_label.h"
#include "ui/ladder_list.h"
#include "ui/lifeline_button.h"
#include "ui/title_artwork.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>
#include <vector>

using testing_support::MessageBoxCloser;

namespace {

// Question q's right answer is kCorrect[q - 1].
const std::vector<int> kCorrect = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3};

// Title every box in these games must carry; the won game checks it both as the box's set title
// and as the title it shows.
const QString kTitle = "Ворнакс 1.1";
// Points by question: kPrizes[q - 1] is announced after question q is answered right, so question
// 6 gives 2000 and question 15 gives 1000000.
const std::vector<int> kPrizes = {100, 200, 300, 500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 125000, 250000, 500000, 1000000};

// Steps the right answer on by one round A to D, so the result never equals it: right answer 2
// gives 3, right answer 4 gives 4 % 4 + 1 = 1.
int wrongAnswer(int question)
{
    return kCorrect[static_cast<std::size_t>(question - 1)] % 4 + 1;
}

// Letter of an answer numbered from 1: 1 gives "A", 4 gives "D".
QString letter(int answer)
{
    return QString(QChar('A' + answer - 1));
}

}  // namespace

// Each test slot gets its own folder, banks, window and box closer, made by init and dropped by
// cleanup, so no game state passes from one test to the next.
class WindowPlayTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first init, so the application is set up before any window exists.
    void initTestCase() { ui::setUpApplication(); }

    void init()
    {
        // The scratch folder comes first, so the banks written next and the files the window
        // writes lie in it and go with it.
        scratch_.emplace();
        testing_support::writeOneLinePerBlockBanks(kCorrect);
        window_ = std::make_unique<TForm1Window>();
        window_->show();
        // Once active, the window has run its start-up work, so the clicks in each test start from
        // a ready game.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Made after the window is active, so the boxes it records are only those that the test's
        // own clicks open.
        closer_ = std::make_unique<MessageBoxCloser>();
    }

    void cleanup()
    {
        // Torn down in the reverse order of init: the closer first, then the window, and the
        // folder last, once nothing open uses it.
        closer_.reset();
        window_.reset();
        scratch_.reset();
    }

    // Fifteen right answers: before each, the question text, its number and all four captions must
    // match the bank line; after each, exactly one more box naming that question's prize.
    void aWholeGameWon()
    {
        click(c().Label1);
        for (int q = 1; q <= 15; ++q) {
            QCOMPARE(c().Memo1->toPlainText(), "Вопрос " + QString::number(q));
            QCOMPARE(c().Label4->text(), "Вопрос № " + QString::number(q));
            for (int a = 1; a <= 4; ++a)
                QCOMPARE(caption(a), letter(a) + ": ответ " + QString::number(q) + letter(a));
            answer(kCorrect[static_cast<std::size_t>(q - 1)]);
            // One box per right answer so far: after question q, q boxes.
            QCOMPARE(closer_->boxes.size(), q);
            QCOMPARE(closer_->boxes.last().text,
                     "Молодец! Совершенно верно! Есть " + QString::number(kPrizes[static_cast<std::size_t>(q - 1)]) + " баллов");
            // The ladder marks the prize just won at row 15 - q from the top: question 1 is the
            // bottom row 14, question 14 is row 1.
            if (q < 15)
                QCOMPARE(selectedRow(), 15 - q);
        }
        // After the last answer the ladder mark is cleared and the number label still shows
        // question 15.
        QCOMPARE(c().Memo1->toPlainText(), QString("Все! Поздравляю! Вы выиграли 1 000 000 баллов"));
        QCOMPARE(selectedRow(), -1);
        QCOMPARE(c().Label4->text(), QString("Вопрос № 15"));
        for (const auto& box : closer_->boxes) {
            QCOMPARE(box.title, kTitle);
            QCOMPARE(box.shownTitle, kTitle);
            QCOMPARE(box.icon, QMessageBox::NoIcon);
            QCOMPARE(box.buttons, 1);
            QCOMPARE(box.buttonText, QString("OK"));
            QVERIFY(!box.buttonHasIcon);
        }
        // The game is over: answers and Stop do nothing.
        answer(1);
        click(c().Label5);
        QCOMPARE(closer_->boxes.size(), 15);
        QCOMPARE(closer_->stuck, 0);
    }

    // The question lost, the sum kept and the ladder row left marked. The kept sum steps up at
    // question 5 (1000) and question 10 (32000): losing question 6 keeps 1000, losing 11 or 15
    // keeps 32000. The row is that of the last right answer, 16 - question, so 11 gives 5; losing
    // question 1 leaves no row, -1.
    void aGameLost_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<int>("row");
        QTest::newRow("first question") << 1 << "0" << -1;
        QTest::newRow("fifth question") << 5 << "0" << 11;
        QTest::newRow("sixth question") << 6 << "1000" << 10;
        QTest::newRow("eleventh question") << 11 << "32 000" << 5;
        QTest::newRow("fifteenth question") << 15 << "32 000" << 1;
    }

    // Plays right answers up to the chosen question, then the wrong one that wrongAnswer picks.
    void aGameLost()
    {
        QFETCH(int, question);
        QFETCH(QString, sum);
        QFETCH(int, row);
        click(c().Label1);
        for (int q = 1; q < question; ++q)
            answer(kCorrect[static_cast<std::size_t>(q - 1)]);
        answer(wrongAnswer(question));
        QCOMPARE(c().Memo1->toPlainText(), "Как сильно вы ошибаетесь! Ваш выигрыш сегодня составил " + sum + " баллов");
        // A wrong answer opens no box: only the question - 1 right answers have one.
        QCOMPARE(closer_->boxes.size(), question - 1);
        QCOMPARE(selectedRow(), row);
        // The right answer given after the loss must open nothing, which shows the game has ended.
        answer(kCorrect[static_cast<std::size_t>(question - 1)]);
        QCOMPARE(closer_->boxes.size(), question - 1);
    }

    void stopTakesThePointsWon()
    {
        click(c().Label5);  // no game yet
        // Stop before any game opens no box.
        QVERIFY(closer_->boxes.isEmpty());
        click(c().Label1);
        for (int q = 1; q <= 3; ++q)
            answer(kCorrect[static_cast<std::size_t>(q - 1)]);
        // Stop after three right answers: its box names question 3's prize, 300, and the ladder
        // mark is cleared.
        click(c().Label5);
        QCOMPARE(closer_->texts().last(), QString("Чтож не хотите играть дальше - до свидания! Вы выиграли 300 баллов."));
        QCOMPARE(c().Memo1->toPlainText(), QString("Для начала новой игры нажми \"Старт\""));
        QCOMPARE(selectedRow(), -1);
        // Question 4's right answer: a box here would mean the game went on after Stop, so the
        // count stays at three answers plus the Stop box.
        answer(kCorrect[3]);
        QCOMPARE(closer_->boxes.size(), 4);
        // A new game starts from question 1.
        click(c().Label1);
        QCOMPARE(c().Memo1->toPlainText(), QString("Вопрос 1"));
    }

    void fiftyFiftyBlanksTwoWrongAnswers()
    {
        click(c().Label1);
        answer(kCorrect[0]);  // question 2: B is right
        click(c().SpeedButton[0]);
        QVERIFY(c().SpeedButton[0]->isChecked());
        // Once used, the fifty-fifty button stays checked and shows the Latched frame.
        QCOMPARE(c().SpeedButton[0]->frame(), ui::LifelineButton::Latched);
        QCOMPARE(caption(2), QString("B: ответ 2B"));
        // Counts the blank captions among the three wrong answers; exactly two must be blank,
        // while the right one, B, keeps its text.
        int blank = 0;
        for (int a : {1, 3, 4})
            blank += caption(a).isEmpty() ? 1 : 0;
        QCOMPARE(blank, 2);
        // The lifeline opens no box; the only box is question 1's.
        QCOMPARE(closer_->boxes.size(), 1);
        // Used: a second click changes no caption and leaves it latched.
        const QStringList before = captions();
        click(c().SpeedButton[0]);
        QVERIFY(c().SpeedButton[0]->isChecked());
        QCOMPARE(captions(), before);
        // A blanked answer is still judged, as a wrong one.
        const int blanked = caption(1).isEmpty() ? 1 : 3;
        answer(blanked);
        // Losing at question 2 keeps nothing.
        QCOMPARE(c().Memo1->toPlainText(), QString("Как сильно вы ошибаетесь! Ваш выигрыш сегодня составил 0 баллов"));
    }

    void audienceVotes()
    {
        click(c().Label1);
        answer(kCorrect[0]);
        answer(kCorrect[1]);  // question 3: C is right
        click(c().SpeedButton[1]);
        QVERIFY(c().SpeedButton[1]->isChecked());
        // Two answer boxes and the vote box.
        QCOMPARE(closer_->boxes.size(), 3);
        // Each capture is one answer's share in percent; together they must make 100, and the
        // right answer C, capture 3, must get 40 to 69.
        static const QRegularExpression vote("^Голоса распределились так: A-(\\d+)%  B-(\\d+)%  C-(\\d+)%  D-(\\d+)%$");
        const auto match = vote.match(closer_->texts().last());
        QVERIFY2(match.hasMatch(), qPrintable(closer_->texts().last()));
        int total = 0;
        for (int a = 1; a <= 4; ++a)
            total += match.captured(a).toInt();
        QCOMPARE(total, 100);
        QVERIFY(match.captured(3).toInt() >= 40 && match.captured(3).toInt() <= 69);
        // Activated again, the window runs no second start-up, so the
        // lifeline stays used.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        click(c().SpeedButton[1]);
        // A second use opens no box: the count is still three.
        QCOMPARE(closer_->boxes.size(), 3);
        QVERIFY(c().SpeedButton[1]->isChecked());
    }

    void phoneAFriend()
    {
        click(c().Label1);
        answer(kCorrect[0]);  // question 2: B is right
        click(c().SpeedButton[2]);
        QVERIFY(c().SpeedButton[2]->isChecked());
        // One answer box and the friend's reply, which either names B, question 2's right answer,
        // or says the friend does not know.
        QCOMPARE(closer_->boxes.size(), 2);
        const QString said = closer_->texts().last();
        QVERIFY2(said == "Я считаю правильным ответ \"B\"" || said == "Я не знаю правильного ответа!", qPrintable(said));
    }

    void startKeepsAGameInProgressAndReleasesLifelinesAfterIt()
    {
        click(c().SpeedButton[2]);  // no game: latched, no call
        QVERIFY(c().SpeedButton[2]->isChecked());
        QVERIFY(closer_->boxes.isEmpty());
        click(c().Label1);
        // Start releases a lifeline that was latched before the game.
        QVERIFY(!c().SpeedButton[2]->isChecked());
        answer(kCorrect[0]);
        click(c().SpeedButton[0]);
        click(c().SpeedButton[1]);
        const QStringList during = captions();
        // Start during a game changes nothing: same question, same captions after the fifty-fifty,
        // and both lifelines still latched.
        click(c().Label1);
        QCOMPARE(c().Memo1->toPlainText(), QString("Вопрос 2"));
        QCOMPARE(captions(), during);
        QVERIFY(c().SpeedButton[0]->isChecked() && c().SpeedButton[1]->isChecked());
        // Stop ends the game; only the Start after it releases every lifeline and begins again at
        // question 1.
        click(c().Label5);
        click(c().Label1);
        for (auto* button : c().SpeedButton) {
            QVERIFY(!button->isChecked());
            QCOMPARE(button->frame(), ui::LifelineButton::Released);
        }
        QCOMPARE(c().Memo1->toPlainText(), QString("Вопрос 1"));
    }

    void informationBoxes_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("pattern");
        // The contact address is escaped so that its dots match only dots.
        const QString mail = QRegularExpression::escape(game::kContactEmail);
        QTest::newRow("about") << "Label7"
                               << QRegularExpression::escape(
                                      "Программа \"Ворнакс 1.1\" - вариант телевизионной игры \"Брентолия\".");
        // The author box must hold, on one line, the program name, a four-digit number and the
        // address.
        QTest::newRow("author") << "Label8" << "^[^\\n]*Ворнакс 1\\.1[^\\n]*\\b\\d{4}\\b[^\\n]*" + mail + "[^\\n]*$";
        QTest::newRow("editing") << "Label9"
                                 << "^" + QRegularExpression::escape(
                                        "Для того, чтобы получить возможность самим подготовить варианты вопросов "
                                        "свяжитесь со мной. ") + mail + "$";
    }

    void informationBoxes()
    {
        QFETCH(QString, label);
        QFETCH(QString, pattern);
        // The label is found by the name in the data row; click fails the test when no label has
        // that name.
        click(window_->findChild<QLabel*>(label));
        QCOMPARE(closer_->boxes.size(), 1);
        const auto& box = closer_->boxes.first();
        QVERIFY2(QRegularExpression(pattern).match(box.text).hasMatch(), qPrintable(box.text));
        QCOMPARE(box.title, kTitle);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, 1);
        // The box's centre must lie within 2 pixels of the screen's centre, counting x and y
        // distances together.
        const QRect screen = window_->screen()->geometry();
        const QPoint offCentre = box.frame.center() - screen.center();
        QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QString("%1,%2 off centre").arg(offCentre.x()).arg(offCentre.y())));
        // Wrapped at half the screen width, the box and its margins no wider.
        QVERIFY2(box.frame.width() <= screen.width() / 2 + 60, qPrintable(QString::number(box.frame.width())));
    }

    void escapeClosesABoxToo()
    {
        // Replacing the closer drops the one init made, so this one, closing with Escape, is the
        // only closer.
        closer_ = std::make_unique<MessageBoxCloser>(Qt::Key_Escape);
        click(c().Label7);
        QCOMPARE(closer_->boxes.size(), 1);
        QCOMPARE(closer_->stuck, 0);
    }

    void missingBankIsReportedAndThePlayGoesOn()
    {
        // Without bank.txt, Start reports the missing file in a Critical box and leaves no
        // question shown.
        QFile::remove("bank.txt");
        click(c().Label1);
        QCOMPARE(closer_->boxes.size(), 1);
        const auto& report = closer_->boxes.first();
        QCOMPARE(report.text, QString("File not found."));
        QCOMPARE(report.title, kTitle);
        QCOMPARE(report.icon, QMessageBox::Critical);
        QCOMPARE(c().Label4->text(), QString("Вопрос №"));
        QCOMPARE(c().Memo1->toPlainText(), QString());

        // With the banks written again, Start plays from question 1 and the first right answer
        // gives 100, so the failed start left nothing behind.
        testing_support::writeOneLinePerBlockBanks(kCorrect);
        click(c().Label1);
        QCOMPARE(c().Memo1->toPlainText(), QString("Вопрос 1"));
        answer(kCorrect[0]);
        QCOMPARE(closer_->texts().last(), QString("Молодец! Совершенно верно! Есть 100 баллов"));
        QCOMPARE(closer_->stuck, 0);
    }

    void firstClickBeforeActivationStartsUpFirst()
    {
        // A window that never became active: the first click runs the
        // start-up initialisation before its own handler, so prizes are set.
        TForm1Window hidden;
        // Button A answers question 1 right; its box names 100 points only if the prize list was
        // filled before the handler ran.
        click(hidden.controls().Label1);
        hidden.controls().BitBtn[0]->click();
        QCOMPARE(closer_->texts().last(), QString("Молодец! Совершенно верно! Есть 100 баллов"));
    }

    void holdingEnterOnAnAnswerAnswersOneQuestion()
    {
        click(c().Label1);
        QPushButton* a = c().BitBtn[0];
        a->setFocus();
        // Question 1's right answer is A; question 2's is B, so a repeat that
        // pressed A again would lose the game. The first press opens the
        // box, which the closer shuts; the held key goes on repeating.
        QTest::keyPress(a, Qt::Key_Return);
        // The first press answered question 1 and opened one box.
        QCOMPARE(closer_->boxes.size(), 1);
        QCOMPARE(closer_->boxes.last().text, QString("Молодец! Совершенно верно! Есть 100 баллов"));
        // Five auto-repeated presses, the last constructor argument marking each as a repeat; none
        // may answer question 2.
        for (int i = 0; i < 5; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(a, &repeat);
        }
        QTest::keyRelease(a, Qt::Key_Return);
        // Still one box and question 2 shown: the repeats were ignored.
        QCOMPARE(closer_->boxes.size(), 1);
        QCOMPARE(c().Label4->text(), QString("Вопрос № 2"));
        QCOMPARE(c().Memo1->toPlainText(), QString("Вопрос 2"));
    }

    void anAmpersandInABankIsShownAndMakesNoShortcut()
    {
        // Question 1 with A right, its text and first two answers holding ampersands; questions 2
        // to 5 follow from kCorrect, making a five-line bank0.txt.
        testing_support::Question first = testing_support::numberedQuestion(1, 1);
        first.text = "Кто из них AT&T?";
        first.answers[0] = "AT&T";
        first.answers[1] = "Procter & Gamble";
        std::vector<std::string> lines = {testing_support::storedLine(first)};
        for (int q = 2; q <= 5; ++q)
            lines.push_back(testing_support::storedLine(
                testing_support::numberedQuestion(q, kCorrect[static_cast<std::size_t>(q - 1)])));
        testing_support::writeBank("bank0.txt", lines);
        click(c().Label1);

        QCOMPARE(c().Memo1->toPlainText(), QString("Кто из них AT&T?"));
        const QStringList names = {"A: AT&T", "B: Procter & Gamble", "C: ответ 1C"};
        // The accessible names show the ampersand as text, so it did not become an underlined
        // access key.
        for (int a = 0; a < names.size(); ++a)
            QCOMPARE(QAccessible::queryAccessibleInterface(c().BitBtn[static_cast<std::size_t>(a)])->text(QAccessible::Name),
                     names[a]);
        // Neither Alt+T nor Alt+Space presses an answer ("AT&T" is the right
        // one, "Procter & Gamble" a wrong one).
        QTest::keyClick(window_->windowHandle(), Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(window_->windowHandle(), Qt::Key_Space, Qt::AltModifier);
        // A shortcut shows its button pressed for 100 ms before the click.
        QTest::qWait(300);
        // No box and the same question: neither key combination pressed an answer.
        QVERIFY(closer_->boxes.isEmpty());
        QCOMPARE(c().Label4->text(), QString("Вопрос № 1"));
        QCOMPARE(c().Memo1->toPlainText(), QString("Кто из них AT&T?"));
    }

    void minimiseMark()
    {
        // Label2 is the minimise mark.
        click(c().Label2);
        QVERIFY(window_->isMinimized());
    }

    void closeMarkEndsTheProgramAtOnceDuringAGame()
    {
        click(c().Label1);
        answer(kCorrect[0]);
        // Queued with zero delay so that the click runs inside the event loop exec starts; closing
        // the window must end that loop with status 0.
        QTimer::singleShot(0, this, [this] { click(c().Label3); });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(closer_->boxes.size(), 1);  // only the correct-answer box
        QVERIFY(!window_->isVisible());
        // The game in progress left spisok.txt in the scratch folder.
        QVERIFY(QFile::exists("spisok.txt"));
    }

    void draggingTheTitleArtworkMovesTheWindow()
    {
        QWindow* handle = window_->windowHandle();
        const QPoint start = window_->pos();
        // Window coordinates: the artwork starts at (2, 2).
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(102, 12));
        // The engine remembers (0, 0) from start-up: the first move steps
        // right and down, and the pointer, still on the same screen spot,
        // then stands at (97, 7) in the artwork.
        QTest::mouseMove(handle, QPoint(104, 14));
        QCOMPARE(window_->pos(), start + QPoint(5, 5));
        QTest::mouseMove(handle, QPoint(100, 10));  // within the dead zone
        QCOMPARE(window_->pos(), start + QPoint(5, 5));
        // Far outside the artwork, the artwork still has the mouse.
        QTest::mouseMove(handle, QPoint(300, 300));
        // The window steps 5 by 5 again, to 10 by 10 from where it started.
        QCOMPARE(window_->pos(), start + QPoint(10, 10));
        // Released where the pointer stands now that the window has moved.
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(295, 295));
        QTest::mouseMove(handle, QPoint(150, 12));
        // After the release, moving over the artwork moves nothing.
        QCOMPARE(window_->pos(), start + QPoint(10, 10));
        // Other buttons do not drag.
        QTest::mousePress(handle, Qt::RightButton, {}, QPoint(150, 12));
        QTest::mouseMove(handle, QPoint(250, 20));
        QTest::mouseRelease(handle, Qt::RightButton, {}, QPoint(250, 20));
        QCOMPARE(window_->pos(), start + QPoint(10, 10));
        // A press on the bare background does nothing.
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(160, 80));
        QTest::mouseMove(handle, QPoint(250, 200));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(250, 200));
        QCOMPARE(window_->pos(), start + QPoint(10, 10));
    }

private:
    // Controls of the current window, usable only between init and cleanup.
    const ui::FormControls& c() const { return window_->controls(); }

    // A failed QVERIFY here returns from click only; the failure is recorded, but the calling test
    // goes on.
    static void click(QWidget* widget)
    {
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    // Answers 1 to 4 are the buttons 0 to 3.
    void answer(int n) { click(c().BitBtn[static_cast<std::size_t>(n - 1)]); }

    // Same numbering as answer: 1 is button 0.
    QString caption(int n) const { return c().BitBtn[static_cast<std::size_t>(n - 1)]->text(); }

    QStringList captions() const
    {
        QStringList result;
        for (int a = 1; a <= 4; ++a)
            result << caption(a);
        return result;
    }

    // Row of the first selected ladder item, or -1 when none is selected.
    int selectedRow() const
    {
        const auto selected = c().ListBox1->selectedItems();
        return selected.isEmpty() ? -1 : c().ListBox1->row(selected.first());
    }

    // Optional so that init can make a fresh folder for each test and cleanup can remove it.
    std::optional<testing_support::ScratchDir> scratch_;
    std::unique_ptr<TForm1Window> window_;
    std::unique_ptr<MessageBoxCloser> closer_;
};

QTEST_MAIN(WindowPlayTest)
#include "window_play_test.moc"
