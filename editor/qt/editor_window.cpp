/*
 * Main window of the question editor: it lays out the block list, the question list over a
 * QuestionListModel, the question form, the game preview and the fault list, and turns menu
 * commands and widget signals into calls on the authoring document. It registers itself as the
 * document's observer, and setChanged, faultsChanged and stateChanged bring the lists, form,
 * preview, fault list and title in step, so most handlers only change the document. current_ holds
 * the selected question's id, 0 for none, and is set only in questionSelected. following_ is true
 * only during an undo or redo, so the question it changes gets selected.
 */
#include "editor/qt/editor_window.h"

#include "authoring/set_files.h"
#include "editor/qt/block_list.h"
#include "editor/qt/core_text.h"
#include "editor/qt/fault_list_model.h"
#include "editor/qt/find_bar.h"
#include "editor/qt/game_preview.h"
#include "editor/qt/game_starter.h"
#include "editor/qt/question_form.h"
#include "editor/qt/question_list_model.h"
#include "tools/system_text_measure.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace editor {

using authoring::Change;
using authoring::Field;
using authoring::QuestionId;

namespace {

const QString kProgramName = QStringLiteral("Редактор вопросов «Ворнакс»");
const QString kFileFilter = QStringLiteral("Вопросы (*.txt *.csv);;Все файлы (*)");

// Without the game's fonts there is no fit check: the null pointer goes to the document, and
// refreshFaults adds a note that text lengths are not checked.
std::unique_ptr<authoring::FitCheck> openFitCheck()
{
    try {
        return std::make_unique<authoring::FitCheck>(banktool::openSystemTextMeasure);
    } catch (const authoring::FontNotFound&) {
        return nullptr;
    }
}

// A list under a label that names it and takes the focus to it with Alt.
QWidget* labelled(const QString& mnemonic, QWidget* list)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    // No margins, so the label lines up with the neighbouring panes.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(mnemonic);
    // The label's & mnemonic moves the focus to the list through its buddy.
    label->setBuddy(list);
    layout->addWidget(label);
    // The list takes the stretch, so extra height goes to it and not to the label.
    layout->addWidget(list, 1);
    return box;
}

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent), fit_(openFitCheck()), document_(fit_.get(), authoring::Language::Russian)
{
    setObjectName(QStringLiteral("editor"));
    // The widgets must exist before the actions, since connectActions adds the remove action to
    // questions_.
    buildLayout();
    actions_ = createActions(this);
    connectActions();
    document_.addObserver(this);
    // Loads block 1 first; selectBlock then fires currentRowChanged, and the handler sees block 1
    // already shown and skips a second load.
    showBlock(1);
    blocks_->selectBlock(1);
    refreshFaults();
    stateChanged();
    // Roomy, but never larger than the screen.
    const QSize room = screen()->availableGeometry().size();
    // For example an available area of 1366 by 728 gives a window of 1180 by 728.
    resize(std::min(1180, room.width()), std::min(860, room.height()));
}

EditorWindow::~EditorWindow()
{
    // Unregisters so the document never calls back into a window being destroyed.
    document_.removeObserver(this);
}

void EditorWindow::buildLayout()
{
    blocks_ = new BlockList;

    questionModel_ = new QuestionListModel(document_.set(), this);
    questions_ = new QListView;
    questions_->setObjectName(QStringLiteral("questions"));
    questions_->setAccessibleName(QStringLiteral("Вопросы"));
    questions_->setModel(questionModel_);
    // Equal row heights let the view skip measuring every row.
    questions_->setUniformItemSizes(true);
    questions_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list is read-only; text changes go through the form.
    questions_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    form_ = new QuestionForm;
    preview_ = new GamePreview;

    faultModel_ = new FaultListModel(document_, this);
    faults_ = new QListView;
    faults_->setObjectName(QStringLiteral("faults"));
    faults_->setAccessibleName(QStringLiteral("Замечания"));
    faults_->setModel(faultModel_);
    faults_->setUniformItemSizes(true);
    faults_->setWordWrap(false);
    faults_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    find_ = new FindBar;
    summary_ = new QLabel;
    // Stretch 1 gives the summary the free width of the status bar.
    statusBar()->addWidget(summary_, 1);

    auto* top = new QSplitter(Qt::Horizontal);
    top->addWidget(labelled(QStringLiteral("&Блоки"), blocks_));
    top->addWidget(labelled(QStringLiteral("В&опросы"), questions_));
    top->addWidget(form_);
    // Only the question list and the form get stretch, in a 2 to 3 ratio; the block list keeps its
    // minimum width.
    top->setStretchFactor(1, 2);
    top->setStretchFactor(2, 3);

    auto* bottom = new QWidget;
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addWidget(labelled(QStringLiteral("Как в игре"), preview_));
    bottomLayout->addWidget(labelled(QStringLiteral("&Замечания"), faults_), 1);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(find_);
    layout->addWidget(top, 1);
    layout->addWidget(bottom);
    setCentralWidget(central);

    QWidget::setTabOrder(blocks_, questions_);
    QWidget::setTabOrder(questions_, form_);
    QWidget::setTabOrder(form_, faults_);

    // A zero-interval single-shot timer runs refreshFaults once control is back in the event loop;
    // start() on a running timer restarts it, so many faultsChanged calls in one command lead to
    // one refresh.
    faultRefresh_ = new QTimer(this);
    faultRefresh_->setSingleShot(true);
    faultRefresh_->setInterval(0);
    connect(faultRefresh_, &QTimer::timeout, this, &EditorWindow::refreshFaults);

    connect(blocks_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row is -1 when the list has no current row; comparing with the shown block skips a
        // reload when the block is selected only to match the model, as in the constructor.
        if (row >= 0 && row + 1 != questionModel_->block())
            showBlock(row + 1);
    });
    connect(questions_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { questionSelected(questionModel_->idAt(index.row())); });
    connect(form_, &QuestionForm::fieldEdited, this, [this](Field field, const QString& text) {
        // With no question selected, edits from the form are dropped.
        if (current_ != 0)
            document_.editField(current_, field, toCore(text));
    });
    connect(form_, &QuestionForm::correctChosen, this, [this](int correct) {
        if (current_ != 0)
            document_.setCorrect(current_, correct);
    });
    const auto goToRow = [this](const QModelIndex& index) {
        if (index.isValid())
            goToFault(faultModel_->fault(index.row()));
    };
    // Both signals, so Enter or a double click and a single click all jump to the fault.
    connect(faults_, &QListView::activated, this, goToRow);
    connect(faults_, &QListView::clicked, this, goToRow);
    connect(find_, &FindBar::findNext, this, &EditorWindow::findNext);
    connect(find_, &FindBar::closed, this, [this] { questions_->setFocus(); });
}

void EditorWindow::connectActions()
{
    // Connects a command to a handler, with this window as the receiver.
    const auto on = [this](QAction* action, auto handler) { connect(action, &QAction::triggered, this, handler); };
    on(actions_.openFolder, [this] { chooseFolder(); });
    on(actions_.importFile, [this] { importFile(); });
    on(actions_.save, [this] { save(); });
    on(actions_.saveTo, [this] { saveTo(); });
    on(actions_.exportSource, [this] { exportFile(false); });
    on(actions_.exportCsv, [this] { exportFile(true); });
    on(actions_.play, [this] { play(); });
    on(actions_.quit, [this] { close(); });
    on(actions_.undo, [this] { undoOrRedo(false); });
    on(actions_.redo, [this] { undoOrRedo(true); });
    on(actions_.find, [this] { find_->open(); });
    on(actions_.findNext, [this] {
        // F3 with nothing to search for opens the find bar instead.
        if (find_->text().isEmpty())
            find_->open();
        else
            findNext(false);
    });
    on(actions_.newQuestion, [this] { addQuestion(); });
    on(actions_.duplicate, [this] {
        if (current_ != 0)
            selectQuestion(document_.duplicateQuestion(current_));
    });
    on(actions_.remove, [this] {
        if (current_ != 0)
            document_.removeQuestion(current_);
    });
    on(actions_.moveUp, [this] { moveBy(-1); });
    on(actions_.moveDown, [this] { moveBy(1); });
    on(actions_.moveToBlock, [this] { moveToBlock(); });
    // Delete removes a question only from the list, never a letter in a field.
    questions_->addAction(actions_.remove);
}

// --- Opening -------------------------------------------------------------

bool EditorWindow::openFolder(const QString& folder)
{
    try {
        // On failure fileName_ and the open set are left as they were.
        document_.openFolder(pathToCore(folder));
    } catch (const authoring::FileProblem& problem) {
        showProblem(fromCore(problem.what()));
        return false;
    }
    // The set now has a folder, which the title shows instead of a file name.
    fileName_.clear();
    return true;
}

bool EditorWindow::openFile(const QString& path)
{
    try {
        authoring::LoadedSet loaded = authoring::loadQuestionFile(pathToCore(path), document_.language());
        // Kept for the title while the set has no folder of its own.
        fileName_ = QFileInfo(path).fileName();
        document_.openSet(std::move(loaded.set));
        showReadNotes(loaded.notes);
    } catch (const authoring::FileProblem& problem) {
        showProblem(fromCore(problem.what()));
        return false;
    }
    return true;
}

void EditorWindow::showReadNotes(const authoring::Faults& notes)
{
    // Only the count and the first note are shown, not every note.
    if (!notes.empty())
        showProblem(QStringLiteral("Не все записи файла стали вопросами (%1), например:\n%2")
                        .arg(notes.size())
                        .arg(fromCore(notes.list().front().message)));
}

void EditorWindow::chooseFolder()
{
    // Cancel, or a save that fails or is cancelled, stops the folder change.
    if (!settleUnsaved())
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Папка игры"),
                                                             pathFromCore(document_.folder()));
    if (!folder.isEmpty())
        openFolder(folder);
}

void EditorWindow::importFile()
{
    // Import adds to the current set, so unsaved edits need not be settled first.
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Импорт вопросов"), QString(), kFileFilter);
    if (path.isEmpty())
        return;
    try {
        const authoring::LoadedSet loaded = authoring::loadQuestionFile(pathToCore(path), document_.language());
        const std::vector<QuestionId> added = document_.importQuestions(loaded.set);
        // The first imported question is selected; when nothing was added the selection stays.
        if (!added.empty())
            selectQuestion(added.front());
        showReadNotes(loaded.notes);
    } catch (const authoring::FileProblem& problem) {
        showProblem(fromCore(problem.what()));
    }
}

void EditorWindow::exportFile(bool csv)
{
    // Title, suggested name and filter all follow the chosen format.
    const QString path = QFileDialog::getSaveFileName(
        this, csv ? QStringLiteral("Экспорт в CSV") : QStringLiteral("Экспорт в текстовый файл"),
        csv ? QStringLiteral("вопросы.csv") : QStringLiteral("вопросы.txt"),
        csv ? QStringLiteral("Таблица CSV (*.csv)") : QStringLiteral("Текст (*.txt)"));
    if (path.isEmpty())
        return;
    try {
        if (csv)
            document_.exportCsv(pathToCore(path));
        else
            document_.exportSource(pathToCore(path));
    } catch (const authoring::FileProblem& problem) {
        showProblem(fromCore(problem.what()));
    }
}

// --- Saving --------------------------------------------------------------

bool EditorWindow::save()
{
    // A set with no folder yet has to be given one first.
    if (document_.folder().empty())
        return saveTo();
    return reportSave(document_.save());
}

bool EditorWindow::saveTo()
{
    // Always asks, starting from the current folder.
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Сохранить в папку"),
                                                             pathFromCore(document_.folder()));
    if (folder.isEmpty())
        return false;
    return reportSave(document_.save(pathToCore(folder)));
}

bool EditorWindow::reportSave(const authoring::SaveResult& result)
{
    if (result.saved()) {
        // After a save the set lives in a folder, so the file name is no longer shown.
        fileName_.clear();
        statusBar()->showMessage(QStringLiteral("Сохранено."), 4000);
        return true;
    }
    QMessageBox box(this);
    box.setWindowTitle(kProgramName);
    box.setText(fromCore(result.message));
    // Blocked means nothing was written; the box offers to show the fault that stopped it.
    if (result.status == authoring::SaveResult::Status::Blocked) {
        box.setIcon(QMessageBox::Warning);
        box.setInformativeText(QStringLiteral("Ничего не записано: сначала исправьте это."));
        QPushButton* show = box.addButton(QStringLiteral("Показать"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Закрыть"), QMessageBox::RejectRole);
        box.setDefaultButton(show);
        box.exec();
        // Once the box is gone and the window active again, or the focus
        // would go back to where it was before the box.
        if (box.clickedButton() == show && result.fault)
            QTimer::singleShot(0, this, [this, fault = *result.fault] { goToFault(fault); });
    } else {
        // Otherwise writing failed, and the edits stay only in the editor.
        box.setIcon(QMessageBox::Critical);
        box.setInformativeText(QStringLiteral("Правки остались в редакторе. Их можно сохранить в другую папку (Ctrl+Shift+S)."));
        box.exec();
    }
    return false;
}

bool EditorWindow::settleUnsaved()
{
    // Nothing to lose, so the caller may go on.
    if (!document_.unsaved())
        return true;
    QMessageBox box(QMessageBox::Question, kProgramName, QStringLiteral("Сохранить изменения в вопросах?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    // Save passes on save()'s result, so a failed or cancelled save keeps the window open; closing
    // the box counts as Cancel.
    switch (box.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open.
    if (settleUnsaved())
        event->accept();
    else
        event->ignore();
}

void EditorWindow::play()
{
    // The game reads the saved folder, so it starts only after a save that succeeded.
    if (!save())
        return;
    // startGame returns an empty text on success, else the message shown.
    const QString problem = startGame(pathFromCore(document_.folder()));
    if (!problem.isEmpty())
        showProblem(problem);
}

// --- Commands ------------------------------------------------------------

void EditorWindow::undoOrRedo(bool redo)
{
    // Nothing to undo or redo: no flag is set and nothing changes.
    if (redo ? !document_.canRedo() : !document_.canUndo())
        return;
    // While this is set, setChanged selects the question the undone or redone step touched.
    following_ = true;
    if (redo)
        document_.redo();
    else
        document_.undo();
    following_ = false;
}

void EditorWindow::addQuestion()
{
    const int block = blocks_->currentBlock();
    // currentBlock gives 0 when no block is selected.
    if (block < 1)
        return;
    const int row = questionModel_->rowOf(current_);
    // Inserts after the current question, or at the end of the block when none in it is selected:
    // current at row 2 gives index 3; no selection in a block of 5 gives index 5.
    const int index = row >= 0 ? row + 1 : document_.set().blockSize(block);
    selectQuestion(document_.addQuestion(block, index));
    // The new question's text field gets the focus for typing.
    form_->focusField(Field::Question);
}

void EditorWindow::moveBy(int step)
{
    const auto where = document_.set().positionOf(current_);
    // No position for id 0 or a question no longer in the set.
    if (!where)
        return;
    const int to = where->index + step;
    // The first question cannot go up and the last cannot go down.
    if (to < 0 || to >= document_.set().blockSize(where->block))
        return;
    // The Moved notification reselects it, since its id is current_.
    document_.moveQuestion(current_, to);
}

void EditorWindow::moveToBlock()
{
    const auto where = document_.set().positionOf(current_);
    if (!where)
        return;
    bool chosen = false;
    // Limited to 1 to 15, starting at the question's own block.
    const int block = QInputDialog::getInt(this, QStringLiteral("Перенести в блок"),
                                           QStringLiteral("Номер блока (1–15):"), where->block, 1, 15, 1, &chosen);
    if (!chosen || block == where->block)
        return;
    // Copied first: the Moved notification reselects in the old block and so changes current_, and
    // this id brings the selection back to the moved question.
    const QuestionId id = current_;
    document_.moveToBlock(id, block);
    selectQuestion(id);
}

void EditorWindow::findNext(bool backwards)
{
    const QString wanted = find_->text();
    if (wanted.isEmpty())
        return;
    const authoring::QuestionSet& set = document_.set();
    // Every question in block order, and where the search starts from.
    std::vector<QuestionId> order;
    order.reserve(static_cast<std::size_t>(set.total()));
    for (int block = 1; block <= authoring::kBlockCount; ++block)
        for (const authoring::SetQuestion& q : set.block(block))
            order.push_back(q.id);
    // Returns the note call's void result, ending the search.
    if (order.empty())
        return find_->setNote(QStringLiteral("Не найдено"));
    const auto here = std::find(order.begin(), order.end(), current_);
    const std::size_t n = order.size();
    // With no current question, forward search starts at n-1 and backward at 0, so the first step
    // lands on the first or the last: n = 5 forward gives (4 + 1) % 5 = 0; backward gives (0 + 5 -
    // 1) % 5 = 4.
    const std::size_t start = here == order.end() ? (backwards ? 0 : n - 1) : static_cast<std::size_t>(here - order.begin());
    for (std::size_t step = 1; step <= n; ++step) {
        // step % n is 0 at step n, so the last step lands back on start: each question is tried
        // once, the current one last.
        const std::size_t i = backwards ? (start + n - step % n) % n : (start + step) % n;
        // The ids come from the set just walked, so find succeeds.
        const authoring::SetQuestion& q = *set.find(order[i]);
        bool found = false;
        // A match in any text field counts, ignoring case.
        for (Field field : authoring::kTextFields)
            found = found || fromCore(q.text(field)).contains(wanted, Qt::CaseInsensitive);
        if (found) {
            selectQuestion(q.id);
            find_->setNote(QString());
            return;
        }
    }
    find_->setNote(QStringLiteral("Не найдено"));
}

// --- Showing the document ------------------------------------------------

void EditorWindow::showBlock(int block)
{
    questionModel_->showBlock(block);
    // The first row is selected, which calls questionSelected through currentChanged; an empty
    // block clears the selection directly.
    if (questionModel_->rowCount() > 0)
        questions_->setCurrentIndex(questionModel_->index(0));
    else
        questionSelected(0);
}

void EditorWindow::questionSelected(QuestionId id)
{
    current_ = id;
    // Form, preview and action states all follow the new selection from here.
    form_->showQuestion(document_.set().find(id));
    refreshPreview();
    updateQuestionActions();
}

void EditorWindow::selectQuestion(QuestionId id)
{
    const auto where = document_.set().positionOf(id);
    if (!where)
        return;
    if (blocks_->currentBlock() != where->block)
        blocks_->selectBlock(where->block);
    questions_->setCurrentIndex(questionModel_->index(where->index));
    questions_->scrollTo(questions_->currentIndex());
}

void EditorWindow::refreshBlock(int block)
{
    // The count in the block list is kept right even for a block not shown.
    blocks_->setCount(block, document_.set().blockSize(block));
    if (block == questionModel_->block())
        questionModel_->showBlock(block);
}

// After the shown block's rows changed: the same question stays selected
// where it still is here, else the one now at its old place.
void EditorWindow::reselectAfterChange(int block, int index)
{
    // Only the shown block's rows can hold the selection.
    if (block != questionModel_->block())
        return;
    const int row = questionModel_->rowOf(current_);
    const int count = questionModel_->rowCount();
    if (row >= 0)
        questions_->setCurrentIndex(questionModel_->index(row));
    else if (count > 0)
        questions_->setCurrentIndex(questionModel_->index(std::min(index, count - 1)));
    else
        questionSelected(0);
}

void EditorWindow::setChanged(const Change& change)
{
    switch (change.kind) {
    case Change::Kind::Reset:
        for (int block = 1; block <= authoring::kBlockCount; ++block)
            blocks_->setCount(block, document_.set().blockSize(block));
        // selectBlock may already load block 1 through its handler; showBlock still loads it again
        // when block 1 was the one shown, and selects its first row.
        blocks_->selectBlock(1);
        showBlock(1);
        break;
    case Change::Kind::Inserted:
        refreshBlock(change.at.block);
        reselectAfterChange(change.at.block, change.at.index);
        if (following_)
            selectQuestion(change.id);
        break;
    case Change::Kind::Removed:
        refreshBlock(change.at.block);
        reselectAfterChange(change.at.block, change.at.index);
        break;
    case Change::Kind::Moved:
        refreshBlock(change.from.block);
        if (change.at.block != change.from.block)
            refreshBlock(change.at.block);
        // Old block first, new block second, so each keeps a valid selection.
        reselectAfterChange(change.from.block, change.from.index);
        reselectAfterChange(change.at.block, change.at.index);
        if (following_ || change.id == current_)
            selectQuestion(change.id);
        break;
    case Change::Kind::Edited:
        // Only the shown block's row is redrawn.
        if (change.at.block == questionModel_->block())
            questionModel_->rowEdited(change.at.index);
        if (following_ && change.id != current_)
            selectQuestion(change.id);
        if (change.id == current_) {
            // Only the changed field is redrawn, not the whole form.
            form_->showField(*document_.set().find(change.id), change.field);
            refreshPreview();
        }
        break;
    }
}

void EditorWindow::faultsChanged(const std::vector<QuestionId>&, bool)
{
    // Many questions may change in one command; the list is made once after.
    faultRefresh_->start();
}

void EditorWindow::refreshFaults()
{
    const authoring::SetFault* selected = nullptr;
    // A copy, because refresh rebuilds the model's rows.
    authoring::SetFault kept;
    if (const QModelIndex index = faults_->currentIndex(); index.isValid()) {
        kept = faultModel_->fault(index.row());
        selected = &kept;
    }
    faultModel_->refresh();
    // The same fault stays selected if it is still listed; otherwise nothing is selected.
    if (selected)
        if (const int row = faultModel_->rowOf(*selected); row >= 0)
            faults_->setCurrentIndex(faultModel_->index(row));

    // Indexed by block number 1 to 15; index 0 is unused.
    std::array<bool, authoring::kBlockCount + 1> faulty{};
    for (int row = 0; row < faultModel_->rowCount(); ++row) {
        const authoring::SetFault& fault = faultModel_->fault(row);
        // Only faults that block saving mark a block.
        if (fault.blocking())
            faulty[static_cast<std::size_t>(fault.block)] = true;
    }
    for (int block = 1; block <= authoring::kBlockCount; ++block)
        blocks_->setFaulty(block, faulty[static_cast<std::size_t>(block)]);

    const auto& checker = document_.faults();
    QString summary = QStringLiteral("Вопросов: %1. Ошибок: %2, предупреждений: %3.")
                          .arg(document_.set().total())
                          .arg(checker.blockingCount())
                          .arg(checker.warningCount());
    if (!fit_)
        summary += QStringLiteral(" Шрифты игры не найдены: длина текстов не проверяется.");
    summary_->setText(summary);
    // The preview's cut marks come from the faults, so it is redrawn with them.
    refreshPreview();
}

void EditorWindow::refreshPreview()
{
    PreviewQuestion shown;
    if (const authoring::SetQuestion* q = document_.set().find(current_)) {
        // Safe to dereference: find has just found current_.
        shown.block = document_.set().positionOf(current_)->block;
        shown.question = fromCore(q->question);
        for (int a = 0; a < 4; ++a)
            shown.answers[static_cast<std::size_t>(a)] = fromCore(q->answers[static_cast<std::size_t>(a)]);
        for (const authoring::SetFault& fault : document_.faults().faultsOf(document_.set(), current_)) {
            if (fault.kind == authoring::FaultKind::QuestionTooLong)
                shown.questionCut = true;
            if (fault.kind == authoring::FaultKind::AnswerTooLong)
                shown.answerCut[static_cast<std::size_t>(authoring::answerOf(fault.field))] = true;
        }
    }
    preview_->showQuestion(shown);
}

void EditorWindow::goToFault(const authoring::SetFault& fault)
{
    // A fault on a question still in the set leads to its field; any other leads to its block.
    if (fault.question != 0 && document_.set().find(fault.question)) {
        selectQuestion(fault.question);
        form_->focusField(fault.field);
    } else {
        blocks_->selectBlock(fault.block);
        blocks_->setFocus(Qt::ShortcutFocusReason);
    }
}

void EditorWindow::stateChanged()
{
    actions_.undo->setEnabled(document_.canUndo());
    actions_.redo->setEnabled(document_.canRedo());
    const QString undoText = fromCore(document_.undoText());
    const QString redoText = fromCore(document_.redoText());
    // Undo and redo fall back to their plain names when the document gives no text.
    actions_.undo->setText(undoText.isEmpty() ? QStringLiteral("&Отменить") : undoText);
    actions_.redo->setText(redoText.isEmpty() ? QStringLiteral("&Повторить") : redoText);
    updateTitle();
}

void EditorWindow::updateTitle()
{
    QString shown;
    if (!document_.folder().empty())
        shown = shownPath(pathFromCore(document_.folder()));
    else if (!fileName_.isEmpty())
        shown = fileName_ + QStringLiteral(" (ещё не сохранено в папку игры)");
    else
        shown = QStringLiteral("Новый набор вопросов");
    // Qt shows the [*] mark only while the window is marked modified.
    setWindowTitle(shown + QStringLiteral("[*] — ") + kProgramName);
    setWindowModified(document_.unsaved());
}

void EditorWindow::updateQuestionActions()
{
    // Moving up or down stays enabled at the block's ends; moveBy checks the bounds.
    const bool any = current_ != 0;
    for (QAction* action : {actions_.duplicate, actions_.remove, actions_.moveUp, actions_.moveDown, actions_.moveToBlock})
        action->setEnabled(any);
}

void EditorWindow::showProblem(const QString& text)
{
    // Every failure and note is shown in the same warning box with the program's name.
    QMessageBox::warning(this, kProgramName, text);
}

}  // namespace editor
