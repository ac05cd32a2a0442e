// The question editor driven as an author drives it, on a real X display:
// clicks on the lists and choices, typing in the fields, the menu keys; the
// banks it writes are then read back with the authoring core and compared.

#include "authoring/set_files.h"
#include "editor/qt/editor_window.h"
#include "tests/support/banks.h"
#include "tests/support/scratch_dir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace {

// The correct answer of the single question in each of blocks 1 to 15, cycling 1 to 4. For
// example, block 3 has 3 (C) and block 5 has 1 (A), which the undo test relies on.
const std::vector<int> kCorrect = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3};

std::string readFile(const std::filesystem::path& path)
{
    return testing_support::readBytes(path.string());
}

// What a message box showed, and the button the test pressed in it.
struct SeenBox {
    QString text;
    QStringList buttons;
};

}  // namespace

// Qt Test runs each private slot as a test, calling init before it and cleanup after it. Every
// test therefore starts with a new scratch folder holding one question per block, opened in a new
// window.
class EditorWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The bank bytes are kept as first written, so tests can prove a refused save left them alone
    // or that a save kept them as .bak. The window must be active before key clicks are sent to
    // it; qWaitForWindowActive gives false on timeout.
    void init()
    {
        scratch_.emplace();
        folder_ = scratch_->path();
        testing_support::writeOneLinePerBlockBanks(kCorrect);
        easyBank_ = readFile(folder_ / "bank0.txt");
        mainBank_ = readFile(folder_ / "bank.txt");
        window_ = std::make_unique<editor::EditorWindow>();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QVERIFY(window_->openFolder(QString::fromStdString(folder_.string())));
    }

    // Closing a window with unsaved edits opens a question box. The answer is therefore set up
    // before close, or the run would wait on the box. The watch timer goes before the window, and
    // the scratch folder goes last, after the window that uses it.
    void cleanup()
    {
        // Whatever a test left unsaved is let go without a question.
        if (window_ && window_->isVisible() && window_->document().unsaved()) {
            answerNextBox(QStringLiteral("Не сохранять"));
            window_->close();
        }
        boxWatch_.reset();
        window_.reset();
        scratch_.reset();
    }

    // A "*" in the title marks unsaved edits, and Ctrl+S saves. QTRY_VERIFY polls until the marker
    // goes or a timeout passes. The saved folder is reread with the authoring core; a correct
    // value of 2 is choice B.
    void editsAreSavedAsTheGameReadsThem()
    {
        chooseBlock(3);
        chooseQuestion(0);
        retype(field<QPlainTextEdit>("Вопрос"), QStringLiteral("Сколько будет дважды два?"));
        retype(field<QLineEdit>("Тема"), QStringLiteral("счёт"));
        const QStringList answers = {QStringLiteral("три"), QStringLiteral("четыре"), QStringLiteral("пять"),
                                     QStringLiteral("«двадцать два»")};
        for (int a = 0; a < 4; ++a)
            retype(field<QLineEdit>(answerName(a)), answers[a]);
        clickChoice(QStringLiteral("B"));
        QVERIFY(title().contains(QLatin1Char('*')));

        QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!title().contains(QLatin1Char('*')));

        const authoring::QuestionSet saved = reread();
        const authoring::SetQuestion& q = saved.block(3).at(0);
        QCOMPARE(QString::fromStdString(q.question), QStringLiteral("Сколько будет дважды два?"));
        QCOMPARE(QString::fromStdString(q.subject), QStringLiteral("счёт"));
        for (int a = 0; a < 4; ++a)
            QCOMPARE(QString::fromStdString(q.answers[static_cast<std::size_t>(a)]), answers[a]);
        QCOMPARE(q.correct, 2);
        // Every other question as it was, one in each block.
        for (int block = 1; block <= 15; ++block) {
            QCOMPARE(saved.blockSize(block), 1);
            if (block != 3)
                QCOMPARE(QString::fromStdString(saved.block(block).at(0).question),
                         QStringLiteral("Вопрос %1").arg(block));
        }
        // The banks that were there are kept beside the new ones.
        QCOMPARE(readFile(folder_ / "bank0.txt.bak"), easyBank_);
        QCOMPARE(readFile(folder_ / "bank.txt.bak"), mainBank_);
    }

    // Block 5's question starts with answer A correct (kCorrect[4] is 1). Two steps are made: the
    // text of answer C, then choice C.
    void undoAndRedoCoverTypingAndChoices()
    {
        chooseBlock(5);
        chooseQuestion(0);
        auto* answer = field<QLineEdit>("Ответ C");
        retype(answer, QStringLiteral("другой ответ"));
        clickChoice(QStringLiteral("C"));
        QVERIFY(title().contains(QLatin1Char('*')));

        // Ctrl+Z in a field undoes the document's steps, not the field's own.
        QTest::keyClick(answer, Qt::Key_Z, Qt::ControlModifier);
        // The first undo takes back the last step, the choice, and leaves the typed text. The
        // second undo restores the text, and the "*" goes because the document is back to its
        // saved state.
        QVERIFY(checkedChoice() == QStringLiteral("A"));
        QCOMPARE(answer->text(), QStringLiteral("другой ответ"));
        QTest::keyClick(answer, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(answer->text(), QStringLiteral("ответ 5C"));
        QVERIFY(!title().contains(QLatin1Char('*')));

        // Ctrl+Y and Ctrl+Shift+Z both redo: the first brings the text back, the second the choice
        // C.
        QTest::keyClick(answer, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(answer->text(), QStringLiteral("другой ответ"));
        QTest::keyClick(answer, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(checkedChoice(), QStringLiteral("C"));

        // An undone deletion brings the question back, shown again.
        chooseBlock(7);
        chooseQuestion(0);
        questions()->setFocus();
        // Delete on the focused question list removes the question: the block count drops from 1
        // to 0 and the fields are disabled with nothing to show.
        QTest::keyClick(questions(), Qt::Key_Delete);
        QCOMPARE(blockRow(7), QStringLiteral("7 — 4 000 баллов (0)"));
        QVERIFY(!field<QPlainTextEdit>("Вопрос")->isEnabled());
        QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(blockRow(7), QStringLiteral("7 — 4 000 баллов (1)"));
        QCOMPARE(field<QPlainTextEdit>("Вопрос")->toPlainText(), QStringLiteral("Вопрос 7"));
    }

    // A "*" inside an answer is a fault, since the banks close each field with "*". The fault list
    // may update after the edit, so it is polled.
    void aFaultIsListedAndKeepsTheBanksFromBeingWritten()
    {
        chooseBlock(2);
        chooseQuestion(0);
        auto* answer = field<QLineEdit>("Ответ D");
        retype(answer, QStringLiteral("звезда*"));
        QTRY_VERIFY(faultTexts().join('\n').contains(QStringLiteral("Блок 2, вопрос 1")));

        // Saving names the fault and, asked to, goes to it.
        field<QLineEdit>("Тема")->setFocus();
        answerNextBox(QStringLiteral("Показать"));
        QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(seen_.has_value());
        QVERIFY2(seen_->text.contains(QLatin1Char('*')), qPrintable(seen_->text));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(answer));
        QCOMPARE(readFile(folder_ / "bank0.txt"), easyBank_);
        QCOMPARE(readFile(folder_ / "bank.txt"), mainBank_);
        QVERIFY(title().contains(QLatin1Char('*')));

        // A new question in block 2 is empty and makes blocks 1 to 5
        // unequal; clicking that fault in the list goes to its block.
        chooseBlock(2);
        QTest::keyClick(window_.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(blockRow(2), QStringLiteral("2 — 200 баллов (2)"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field<QPlainTextEdit>("Вопрос")));
        // Block 9 is chosen first, so a move to row 1 can only come from the click on the "Блок
        // 2:" fault. row is assigned inside the polled condition and keeps the row found.
        chooseBlock(9);
        QListView* list = faults();
        int row = -1;
        QTRY_VERIFY((row = rowStartingWith(list, QStringLiteral("Блок 2:"))) >= 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
        QCOMPARE(blocks()->currentRow(), 1);

        // Enter on a fault of a question goes to its field.
        chooseBlock(9);
        list->setFocus();
        list->setCurrentIndex(list->model()->index(rowStartingWith(list, QStringLiteral("Блок 2, вопрос 2, ответ B")), 0));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field<QLineEdit>("Ответ B")));
        // The fault names the new, second question of block 2, so its row 1 becomes current and
        // its answer B field gets focus.
        QCOMPARE(questions()->currentIndex().row(), 1);
    }

    // The whole folder is removed before saving. The error box must name the folder, and the edit
    // must survive in the field with "*" still shown. The folder is recreated empty before the
    // test ends.
    void aFolderThatCannotBeWrittenKeepsTheEdits()
    {
        chooseBlock(1);
        chooseQuestion(0);
        retype(field<QPlainTextEdit>("Вопрос"), QStringLiteral("Вопрос, который не пропадёт"));
        std::filesystem::remove_all(folder_);

        answerNextBox(QStringLiteral("OK"));
        QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(seen_.has_value());
        QVERIFY2(seen_->text.contains(QString::fromStdString(folder_.string())), qPrintable(seen_->text));
        QVERIFY(title().contains(QLatin1Char('*')));
        QCOMPARE(field<QPlainTextEdit>("Вопрос")->toPlainText(), QStringLiteral("Вопрос, который не пропадёт"));
        std::filesystem::create_directory(folder_);
    }

    // One row per button of the close question: whether the window should close, and whether the
    // edit should reach the banks.
    void closingWithUnsavedChangesAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        QTest::newRow("cancel") << QStringLiteral("Отмена") << false << false;
        QTest::newRow("discard") << QStringLiteral("Не сохранять") << true << false;
        QTest::newRow("save") << QStringLiteral("Сохранить") << true << true;
    }

    // Ctrl+Q asks to close. The button labels are sorted so their order in the box does not
    // matter. After cancel or discard, answer A on disk is still the original; after cancel, the
    // field still shows the edit.
    void closingWithUnsavedChangesAsks()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        chooseBlock(15);
        chooseQuestion(0);
        retype(field<QLineEdit>("Ответ A"), QStringLiteral("миллион"));

        answerNextBox(answer);
        QTest::keyClick(window_.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(seen_.has_value());
        QStringList buttons = seen_->buttons;
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Не сохранять"), QStringLiteral("Отмена"), QStringLiteral("Сохранить")}));
        QTRY_COMPARE(window_->isVisible(), !closes);
        QCOMPARE(reread().block(15).at(0).answers[0] == "миллион", written);
        if (!closes)
            QCOMPARE(field<QLineEdit>("Ответ A")->text(), QStringLiteral("миллион"));
    }

    void keysMoveAndFindQuestions()
    {
        chooseBlock(4);
        chooseQuestion(0);
        // The copy goes into the same block after the original. Alt+Up then moves the current
        // question, the copy, up one row, and the selection follows it to row 0.
        QTest::keyClick(window_.get(), Qt::Key_D, Qt::ControlModifier);  // a copy
        retype(field<QPlainTextEdit>("Вопрос"), QStringLiteral("Копия четвёртого"));
        QCOMPARE(questionRows(), (QStringList{QStringLiteral("1. Вопрос 4"), QStringLiteral("2. Копия четвёртого")}));
        QTest::keyClick(window_.get(), Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(questionRows(), (QStringList{QStringLiteral("1. Копия четвёртого"), QStringLiteral("2. Вопрос 4")}));
        QCOMPARE(questions()->currentIndex().row(), 0);

        // Ctrl+B asks for the block, typed in and confirmed with Enter.
        bool asked = false;
        // The callback returns false for any modal window without a spin box, so the watch keeps
        // looking. Ctrl+A selects the shown number so that typing 9 replaces it.
        whenModal([&asked](QWidget* dialog) {
            auto* number = dialog->findChild<QSpinBox*>();
            if (!number)
                return false;
            asked = true;
            QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(number, "9");
            QTest::keyClick(number, Qt::Key_Return);
            return true;
        });
        QTest::keyClick(window_.get(), Qt::Key_B, Qt::ControlModifier);
        QTRY_VERIFY(asked);
        // The copy moved to block 9: block 4 is back to 1 question, block 9 has 2, and the view
        // follows to row 8.
        QCOMPARE(blockRow(4), QStringLiteral("4 — 500 баллов (1)"));
        QCOMPARE(blockRow(9), QStringLiteral("9 — 16 000 баллов (2)"));
        QCOMPARE(blocks()->currentRow(), 8);
        QCOMPARE(field<QPlainTextEdit>("Вопрос")->toPlainText(), QStringLiteral("Копия четвёртого"));

        QTest::keyClick(window_.get(), Qt::Key_F, Qt::ControlModifier);
        auto* find = field<QLineEdit>("Найти");
        QTRY_VERIFY(find->hasFocus());
        // "ОТВЕТ 12c" finds "ответ 12C", so the search ignores case in Cyrillic and Latin alike.
        // Enter goes to block 12, row 11.
        type(find, QStringLiteral("ОТВЕТ 12c"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(blocks()->currentRow(), 11);
        QCOMPARE(field<QLineEdit>("Ответ C")->text(), QStringLiteral("ответ 12C"));
    }

    // The preview is found by its accessible name; inside it, the widgets carry the game form's
    // object names BitBtn1 and Label4.
    void thePreviewShowsWhatTheGameWillCut()
    {
        chooseBlock(6);
        chooseQuestion(0);
        QWidget* area = nullptr;
        for (QWidget* widget : window_->findChildren<QWidget*>())
            if (widget->accessibleName() == QStringLiteral("Как в игре"))
                area = widget;
        QVERIFY(area);
        auto* buttonA = area->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        auto* label = area->findChild<QLabel*>(QStringLiteral("Label4"));
        QCOMPARE(label->text(), QStringLiteral("Вопрос № 6"));
        QCOMPARE(buttonA->text(), QStringLiteral("A: ответ 6A"));

        auto* cutNote = window_->findChild<QLabel*>(QStringLiteral("cutNote"));
        QVERIFY(!cutNote->isVisible());
        // The button text changes at once and is compared directly, while the cut note and the
        // fault list show up later and are polled. The cut answer is only a warning, so the save
        // still goes through.
        retype(field<QLineEdit>("Ответ A"), QStringLiteral("Михаил Богданович Барклай-де-Толли"));
        QCOMPARE(buttonA->text(), QStringLiteral("A: Михаил Богданович Барклай-де-Толли"));
        QTRY_VERIFY(cutNote->isVisible());
        QCOMPARE(cutNote->text(), QStringLiteral("Игра покажет не целиком: ответ A."));
        QTRY_VERIFY(faultTexts().join('\n').contains(QStringLiteral("Блок 6, вопрос 1, ответ A")));
        // A warning does not keep the banks from being saved.
        QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!title().contains(QLatin1Char('*')));
        QCOMPARE(QString::fromStdString(reread().block(6).at(0).answers[0]), QStringLiteral("Михаил Богданович Барклай-де-Толли"));

        retype(field<QLineEdit>("Ответ A"), QStringLiteral("Кутузов"));
        QTRY_VERIFY(!cutNote->isVisible());
    }

    // openFile returns false and the box names the refused file. The title and block list still
    // show the folder, and the file itself is untouched. seen_ is checked without waiting, since
    // openFile returns only after its box has been answered.
    void aFileOfNoQuestionsIsRefusedWithNothingChanged()
    {
        testing_support::writeBytes("notes.txt", "Купить хлеба и молока.\n");
        answerNextBox(QStringLiteral("OK"));
        QVERIFY(!window_->openFile(QString::fromStdString((folder_ / "notes.txt").string())));
        QVERIFY(seen_.has_value());
        QVERIFY2(seen_->text.contains(QStringLiteral("notes.txt")), qPrintable(seen_->text));
        QCOMPARE(title(), QString::fromStdString(folder_.string()) + QStringLiteral(" — Редактор вопросов «Ворнакс»"));
        QCOMPARE(blockRow(1), QStringLiteral("1 — 100 баллов (1)"));
        QCOMPARE(readFile(folder_ / "notes.txt"), std::string("Купить хлеба и молока.\n"));
    }

    void playSavesAndStartsTheGameInTheFolder()
    {
        // A stand-in for the game on PATH writes down where it was started.
        const std::filesystem::path bin = folder_ / "bin";
        std::filesystem::create_directory(bin);
        const std::filesystem::path record = folder_ / "started-in.txt";
        testing_support::writeBytes((bin / "vornaks").string(), "#!/bin/sh\npwd >\"" + record.string() + "\"\n");
        std::filesystem::permissions(bin / "vornaks", std::filesystem::perms::owner_all);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(bin.string()) + ':' + path);

        chooseBlock(11);
        chooseQuestion(0);
        retype(field<QLineEdit>("Ответ B"), QStringLiteral("проверить в игре"));
        // PATH is restored straight after F5, so the game is looked up while the key is handled.
        // The save is checked without waiting; the record the script writes is polled and compared
        // with the folder's canonical path.
        QTest::keyClick(window_.get(), Qt::Key_F5);
        qputenv("PATH", path);
        QCOMPARE(QString::fromStdString(reread().block(11).at(0).answers[1]), QStringLiteral("проверить в игре"));
        QTRY_VERIFY(std::filesystem::exists(record));
        QTRY_COMPARE(readFile(record), std::filesystem::canonical(folder_).string() + "\n");
    }

private:
    template <typename Widget>
    Widget* field(const char* name)
    {
        return field<Widget>(QString::fromUtf8(name));
    }
    // Finds the first child of that type with this accessible name that is visible within the
    // window, so hidden widgets of the same name are skipped. If there is none, qFatal ends the
    // whole run.
    template <typename Widget>
    Widget* field(const QString& name)
    {
        for (Widget* widget : window_->findChildren<Widget*>())
            if (widget->accessibleName() == name && widget->isVisibleTo(window_.get()))
                return widget;
        qFatal("no %s named %s", Widget::staticMetaObject.className(), qPrintable(name));
    }
    QListWidget* blocks() { return field<QListWidget>("Блоки"); }
    QListView* questions() { return field<QListView>("Вопросы"); }
    QListView* faults() { return field<QListView>("Замечания"); }

    // Maps 0 to "Ответ A" and 3 to "Ответ D".
    static QString answerName(int a) { return QStringLiteral("Ответ ") + QChar(u'A' + a); }

    // The title is read from the native window, where the "*" marker is checked.
    QString title() const { return window_->windowHandle()->title(); }
    // Blocks are numbered from 1 and rows from 0, so block 7 is row 6.
    QString blockRow(int block) { return blocks()->item(block - 1)->text(); }

    // Clicks the middle of the block's row as a user would, then checks that the selection moved
    // there.
    void chooseBlock(int block)
    {
        QListWidget* list = blocks();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(block - 1)).center());
        QCOMPARE(list->currentRow(), block - 1);
    }
    void chooseQuestion(int row)
    {
        QListView* list = questions();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
        QCOMPARE(list->currentIndex().row(), row);
    }
    // The display text of each row in column 0, such as "1. Вопрос 4".
    QStringList questionRows()
    {
        QStringList rows;
        QAbstractItemModel* model = questions()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString();
        return rows;
    }
    QStringList faultTexts()
    {
        QStringList rows;
        QAbstractItemModel* model = faults()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString();
        return rows;
    }
    // Returns the first row whose text starts with start, or -1 if there is none.
    static int rowStartingWith(QListView* list, const QString& start)
    {
        for (int row = 0; row < list->model()->rowCount(); ++row)
            if (list->model()->index(row, 0).data().toString().startsWith(start))
                return row;
        return -1;
    }
    // Types the text key by key, Cyrillic too, as a keyboard sends it.
    static void type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
        }
    }

    // Clicks into the field, selects its text and types the new one.
    template <typename Edit>
    void retype(Edit* edit, const QString& text)
    {
        QTest::mouseClick(edit->viewport() ? static_cast<QWidget*>(edit->viewport()) : edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        type(edit, text);
        QCOMPARE(edit->toPlainText(), text);
    }
    // A QLineEdit* picks this overload over the template, since C++ prefers a non-template
    // function at an equal match.
    void retype(QLineEdit* edit, const QString& text)
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        type(edit, text);
        QCOMPARE(edit->text(), text);
    }

    // The radio buttons under "Верный ответ" are labelled A to D.
    QGroupBox* choices() { return field<QGroupBox>("Верный ответ"); }
    void clickChoice(const QString& letter)
    {
        for (QRadioButton* choice : choices()->findChildren<QRadioButton*>())
            if (choice->text() == letter) {
                QTest::mouseClick(choice, Qt::LeftButton);
                QVERIFY(choice->isChecked());
                return;
            }
        QFAIL("no such choice");
    }
    // Returns an empty string when no choice is checked.
    QString checkedChoice()
    {
        for (QRadioButton* choice : choices()->findChildren<QRadioButton*>())
            if (choice->isChecked())
                return choice->text();
        return {};
    }

    // Loads the saved folder through the authoring core in Russian, independent of the window's
    // own document.
    authoring::QuestionSet reread()
    {
        return authoring::loadGameFolder(folder_.string(), authoring::Language::Russian).set;
    }

    // The next message box that opens is read and answered with a click on
    // the button of that text.
    void answerNextBox(const QString& button)
    {
        whenModal([this, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            SeenBox seen{box->text(), {}};
            QAbstractButton* wanted = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                seen.buttons << b->text();
                if (b->text() == button)
                    wanted = b;
            }
            seen_ = seen;
            if (wanted)
                QTest::mouseClick(wanted, Qt::LeftButton);
            else
                box->reject();
            return true;
        });
    }

    // Runs `answer` on the next modal window that shows, until it returns
    // true.
    void whenModal(std::function<bool(QWidget*)> answer)
    {
        // seen_ is emptied first so a box from an earlier step cannot satisfy a later wait. The
        // new timer replaces any earlier watch and polls every 10 ms. It also fires inside the
        // nested event loop a modal window runs, and stops once answer returns true.
        seen_.reset();
        boxWatch_.reset(new QTimer);
        connect(boxWatch_.get(), &QTimer::timeout, this, [this, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && answer(modal))
                boxWatch_->stop();
        });
        boxWatch_->start(10);
    }

    // An optional, so init can make a new folder for each test and cleanup can remove it.
    std::optional<testing_support::ScratchDir> scratch_;
    std::filesystem::path folder_;
    std::string easyBank_;
    std::string mainBank_;
    std::unique_ptr<editor::EditorWindow> window_;
    // Empty until a watched message box has been answered.
    std::optional<SeenBox> seen_;
    std::unique_ptr<QTimer> boxWatch_;
};

// QTEST_MAIN creates the QApplication and runs the slots. The moc file included after it is
// required for Q_OBJECT in a .cpp file.
QTEST_MAIN(EditorWindowTest)
#include "editor_window_test.moc"
