/*
 * Runs the editor's main window: it builds the window and its controls, pumps messages, turns
 * control notifications and menu commands into calls on the question document, and redraws its
 * views when the document reports a change. Edits go to the document, not straight to the views.
 * The window is the document's observer, and setChanged, faultsChanged and stateChanged refill the
 * block list, question list, fields, fault list, title and menu from it. block_ and question_ hold
 * what is shown, and filling_ stops the window's own field writes from coming back as edits.
 * Saving, opening, importing, exporting, playing and finding go through system dialogs, and
 * problems are reported in message boxes.
 */
#include "win32/editor/editor_window.h"

#include "authoring/fault_texts.h"
#include "authoring/set_files.h"
#include "tools/system_text_measure.h"
#include "win32/editor/editor_ids.h"
#include "win32/editor/editor_menu.h"
#include "win32/editor/game_launcher.h"
#include "win32/editor/system_dialogs.h"
#include "win32/editor/text_edges.h"
#include "win32/window_object.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <array>

namespace editor {

namespace {

using authoring::Field;
using authoring::QuestionId;

// The points a right answer to question k of a game brings, shown beside
// its block.
constexpr std::array<const wchar_t*, 15> kPrizes = {
    L"100",    L"200",    L"300",    L"500",     L"1 000",   L"2 000",   L"4 000",     L"8 000",
    L"16 000", L"32 000", L"64 000", L"125 000", L"250 000", L"500 000", L"1 000 000"};

// Wide enough for a question's beginning in the list.
constexpr std::size_t kRowLength = 90;

std::unique_ptr<authoring::FitCheck> openFitCheck()
{
    // Without the game's fonts the too-long warnings are left out; every
    // other check stands.
    try {
        // The check's constructor throws FontNotFound when a font it needs is missing; the null
        // result then reaches the document as fit_.get().
        return std::make_unique<authoring::FitCheck>(banktool::openSystemTextMeasure);
    } catch (const authoring::FontNotFound&) {
        return nullptr;
    }
}

// The font of message boxes, as the user's system settings give it, so the controls look like
// other dialogs. The window deletes it in its destructor.
HFONT messageFont()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

void registerClass(HICON bigIcon, HICON smallIcon, WNDPROC proc)
{
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    // The static proc finds the EditorWindow through the pointer passed as CreateWindowExW's last
    // argument.
    cls.lpfnWndProc = proc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.hIcon = bigIcon;
    cls.hIconSm = smallIcon;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour brush is never deleted, so the class can hold it without owning it.
    cls.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    cls.lpszClassName = kEditorClass;
    RegisterClassExW(&cls);
}

// A question is one line of a bank: Enter in its field adds no line break.
LRESULT CALLBACK oneLineText(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    // Returning 0 without DefSubclassProc swallows the character, so the edit control never sees
    // it.
    if (msg == WM_CHAR && (wParam == L'\r' || wParam == L'\n'))
        return 0;
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

std::wstring lowered(std::wstring text)
{
    // CharLowerBuffW lowers Cyrillic letters as well as Latin ones; the argument is taken by
    // value, and the lowered copy is returned.
    if (!text.empty())
        CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

// A list filled with its drawing off is drawn again whole, its scroll bars
// too.
void redrawList(HWND list)
{
    // Drawing is switched back on before the redraw. The callers switch it off before clearing the
    // list, so the refill is not drawn row by row.
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(list, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}

bool isFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // A missing path gives INVALID_FILE_ATTRIBUTES, which has every bit set, the directory bit
    // too, so it must be ruled out first.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

// document_ is given fit_.get(), so it depends on fit_ being constructed before it.
EditorWindow::EditorWindow()
    : font_(messageFont()), fit_(openFitCheck()), document_(fit_.get(), authoring::Language::Russian)
{
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES};
    // The standard control classes are registered before createControls makes any control.
    InitCommonControlsEx(&classes);
    registerClass(gdi_.bigIcon, gdi_.smallIcon, proc);
    // The find box reports through this registered message, which onMessage compares against. The
    // value is 0 if registration fails.
    findMessage_ = RegisterWindowMessageW(FINDMSGSTRINGW);
    accelerators_ = createAccelerators();

    // As large as the screen's free area allows, up to a comfortable size.
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame{0, 0, 1100, 760};
    // 1100 x 760 is the wanted client area. AdjustWindowRectEx grows it to the outer frame, and
    // TRUE counts the menu bar.
    AdjustWindowRectEx(&frame, style, TRUE, 0);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The window is clamped to the work area and centred in it. For example, if the frame comes to
    // 1116 x 819 and the work area is 1366 x 728, the window is 1116 x 728 at 125, 0 from the work
    // area's corner.
    const int width = std::min(frame.right - frame.left, work.right - work.left);
    const int height = std::min(frame.bottom - frame.top, work.bottom - work.top);
    // this travels through the creation parameters so that proc can tie hwnd_ to the object.
    // WS_EX_ACCEPTFILES brings WM_DROPFILES.
    hwnd_ = CreateWindowExW(WS_EX_ACCEPTFILES | WS_EX_CONTROLPARENT, kEditorClass, kProgramTitle, style,
                            work.left + (work.right - work.left - width) / 2,
                            work.top + (work.bottom - work.top - height) / 2, width, height, nullptr,
                            createMenuBar(), GetModuleHandleW(nullptr), this);
    controls_ = createControls(hwnd_, font_, gdi_);
    SetWindowSubclass(controls_.question, oneLineText, 0, 0);
    RECT client;
    GetClientRect(hwnd_, &client);
    // controls_ is filled only after CreateWindowExW returns, so the first layout is done here by
    // hand.
    layOut(hwnd_, client.right, client.bottom);

    // The observer is added before the first fill. selectBlock(1) picks the first question of
    // block 1 and fills the list and the fields.
    document_.addObserver(this);
    fillBlocks();
    selectBlock(1);
    fillFaults();
    updateTitle();
    updateMenu();
}

EditorWindow::~EditorWindow()
{
    // The observer is removed first, so no notification reaches a window being torn down.
    // DestroyWindow runs only if closing has not already destroyed the window.
    document_.removeObserver(this);
    if (IsWindow(hwnd_))
        DestroyWindow(hwnd_);
    DestroyAcceleratorTable(accelerators_);
    DeleteObject(font_);
}

void EditorWindow::show()
{
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    UpdateWindow(hwnd_);
    SetFocus(controls_.blocks);
}

// The order matters. The modeless find box sees its own keys first, then the shortcuts are
// checked, then dialog-style navigation is tried in the main window. Only what none of them takes
// is translated and dispatched. A GetMessageW error (-1) ends the loop too.
int EditorWindow::run()
{
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (findBox_ && IsDialogMessageW(findBox_, &msg))
            continue;
        if (TranslateAcceleratorW(hwnd_, accelerators_, &msg))
            continue;
        // Tab, Shift+Tab, the arrows among the radio buttons and Alt with a
        // label's letter, as in a dialog box.
        if (IsDialogMessageW(hwnd_, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // After WM_QUIT, wParam holds the code given to PostQuitMessage.
    return static_cast<int>(msg.wParam);
}

LRESULT CALLBACK EditorWindow::proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    EditorWindow* self = win32ui::windowObject(hwnd, msg, lParam, &EditorWindow::hwnd_);
    // Messages that arrive before windowObject yields the object go to DefWindowProcW.
    return self ? self->onMessage(msg, wParam, lParam) : DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT EditorWindow::onMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The registered id is not a constant, so it is tested before the switch. The zero test keeps
    // a failed registration from matching message 0.
    if (msg == findMessage_ && findMessage_ != 0) {
        const auto& request = *reinterpret_cast<const FINDREPLACEW*>(lParam);
        // FR_DIALOGTERM comes when the box closes. Clearing findBox_ lets the next Ctrl+F open a
        // new box and stops run from routing keys to a destroyed window.
        if (request.Flags & FR_DIALOGTERM)
            findBox_ = nullptr;
        else if (request.Flags & FR_FINDNEXT) {
            // The text is copied out of the dialog's buffer before searching.
            findText_ = request.lpstrFindWhat;
            find(false);
        }
        return 0;
    }
    switch (msg) {
    case WM_SIZE:
        // The low and high words of lParam are the new client width and height.
        layOut(hwnd_, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_GETMINMAXINFO: {
        // The minimum client size is grown into a minimum frame, so the window cannot be dragged
        // smaller than the layout fits.
        RECT frame{0, 0, kMinimumClient.cx, kMinimumClient.cy};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)), TRUE, 0);
        auto& info = *reinterpret_cast<MINMAXINFO*>(lParam);
        info.ptMinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};
        return 0;
    }
    case WM_COMMAND:
        // A nonzero lParam is the handle of the control that sent the notification. Menu items and
        // accelerators come with lParam 0.
        if (lParam)
            onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        else
            onMenuCommand(LOWORD(wParam));
        return 0;
    case WM_VKEYTOITEM: {
        const auto list = reinterpret_cast<HWND>(lParam);
        // A list box that asks for key input sends its keys here first. -2 says the key is
        // handled; -1 leaves the list its default action.
        if (list == controls_.questions && LOWORD(wParam) == VK_DELETE) {
            deleteQuestion();
            return -2;
        }
        return -1;
    }
    case WM_DROPFILES:
        onDrop(reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_CLOSE:
        // Closing goes through onClose, so unsaved edits can stop it.
        onClose();
        return 0;
    case WM_DESTROY:
        // Posting WM_QUIT ends the loop in run.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

void EditorWindow::onCommand(int id, int code, HWND control)
{
    // IsDialogMessageW turns Enter into IDOK. Outside the faults list it does nothing.
    if (id == IDOK) {
        // Enter: on the faults list it goes to the fault.
        if (GetFocus() == controls_.faults)
            goToSelectedFault();
        return;
    }
    if (control == controls_.blocks && code == LBN_SELCHANGE) {
        const auto row = static_cast<int>(SendMessageW(controls_.blocks, LB_GETCURSEL, 0, 0));
        // List rows count from 0 and blocks from 1: row 0 is block 1.
        if (row >= 0)
            selectBlock(row + 1);
        return;
    }
    if (control == controls_.questions && code == LBN_SELCHANGE) {
        const auto row = static_cast<int>(SendMessageW(controls_.questions, LB_GETCURSEL, 0, 0));
        const auto& questions = document_.set().block(block_);
        // Row i is question i of block_, because fillQuestions adds the questions in order.
        if (row >= 0 && row < static_cast<int>(questions.size()))
            selectQuestion(questions[static_cast<std::size_t>(row)].id);
        return;
    }
    if (control == controls_.faults && code == LBN_DBLCLK)
        return goToSelectedFault();
    // From here on, everything edits the current question. filling_ is set while fillFields writes
    // the fields, so their EN_CHANGE is not sent back as an edit. With no question there is
    // nothing to edit.
    if (filling_ || !current())
        return;
    if (code == EN_CHANGE) {
        // fields[i] belongs with edits[i], so the two arrays must keep the same order.
        const Field fields[] = {Field::Question, Field::Subject, Field::AnswerA,
                                Field::AnswerB,  Field::AnswerC, Field::AnswerD};
        const HWND edits[] = {controls_.question,   controls_.subject,    controls_.answers[0],
                              controls_.answers[1], controls_.answers[2], controls_.answers[3]};
        for (std::size_t i = 0; i < std::size(edits); ++i)
            if (control == edits[i]) {
                // An emoji typed comes as two characters; it is taken whole.
                const std::wstring text = windowText(control);
                // The field's whole text replaces the document's copy, not just the characters
                // that changed.
                if (!halfTyped(text))
                    document_.editField(question_, fields[i], utf8Of(text));
                return;
            }
    }
    if (code == BN_CLICKED && id >= CorrectA && id <= CorrectD) {
        // CorrectA gives 1 and CorrectD gives 4. Clicking the radio button that is already checked
        // makes no step.
        const int correct = id - CorrectA + 1;
        if (current()->correct != correct)
            document_.setCorrect(question_, correct);
    }
}

void EditorWindow::onMenuCommand(int id)
{
    switch (id) {
    case CmdOpenFolder:
        return openFolderChosen();
    case CmdImport:
        return importFile();
    case CmdSave:
        // Only callers that go on afterwards use save's result.
        save(false);
        return;
    case CmdSaveAs:
        save(true);
        return;
    case CmdExport:
        return exportFile();
    case CmdPlay:
        return play();
    case CmdExit:
        return onClose();
    case CmdUndo:
        if (document_.canUndo())
            document_.undo();
        return;
    case CmdRedo:
        if (document_.canRedo())
            document_.redo();
        return;
    case CmdNewQuestion:
        return addQuestion();
    case CmdDuplicate:
        if (current())
            selectQuestion(document_.duplicateQuestion(question_));
        return;
    case CmdDelete:
        return deleteQuestion();
    case CmdMoveUp:
        return moveBy(-1);
    case CmdMoveDown:
        return moveBy(1);
    case CmdFind:
        return find(true);
    case CmdFindNext:
        // F3 with nothing searched yet opens the box, as Ctrl+F does.
        return find(findText_.empty());
    }
    // Ids past CmdMoveToBlock map back to block numbers: CmdMoveToBlock + 3 is block 3.
    if (id > CmdMoveToBlock && id <= CmdMoveToBlock + authoring::kBlockCount)
        moveToBlock(id - CmdMoveToBlock);
}

void EditorWindow::onClose()
{
    if (askToKeepEdits())
        DestroyWindow(hwnd_);
}

bool EditorWindow::askToKeepEdits()
{
    // True means the caller may go on without losing edits: there were none, they were saved, or
    // the user chose to drop them. Cancel, or a save that fails or is blocked, returns false.
    if (!document_.unsaved())
        return true;
    const std::wstring folder = wideOf(document_.folder());
    // The question names the folder, or a new set when there is no folder yet.
    switch (askToSave(hwnd_, folder.empty() ? L"новом наборе вопросов" : L"папке «" + folder + L"»")) {
    case SaveChoice::Save:
        return save(false);
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

void EditorWindow::onDrop(HDROP drop)
{
    // Only the first dropped path is used. This call gives its length without the terminator, so
    // the buffer has one more.
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    // The second call returns the count copied, which trims the string to the path.
    path.resize(DragQueryFileW(drop, 0, path.data(), length + 1));
    // The drop's memory is freed before open, which may show a message box.
    DragFinish(drop);
    if (!path.empty() && askToKeepEdits())
        open(path);
}

void EditorWindow::open(const std::wstring& path)
{
    std::wstring folder;
    if (isFolder(path))
        folder = path;
    else {
        // A bank stands for its game folder.
        const std::size_t slash = path.find_last_of(L"\\/");
        // Only the lowered file name is compared, so C:\Game\Bank0.TXT opens the folder C:\Game.
        const std::wstring name = lowered(path.substr(slash == std::wstring::npos ? 0 : slash + 1));
        // A bare name with no slash stands for the current directory.
        if (name == L"bank0.txt" || name == L"bank.txt")
            folder = slash == std::wstring::npos ? L"." : path.substr(0, slash);
    }
    try {
        // Any other file is loaded as a question file and opened as a set with no folder.
        if (!folder.empty())
            document_.openFolder(utf8Of(folder));
        else
            document_.openSet(authoring::loadQuestionFile(utf8Of(path), authoring::Language::Russian).set);
    } catch (const authoring::FileProblem& problem) {
        showMessage(wideOf(problem.what()), MB_ICONERROR);
    }
}

void EditorWindow::goToSelectedFault()
{
    const auto row = static_cast<int>(SendMessageW(controls_.faults, LB_GETCURSEL, 0, 0));
    // faults_ matches the list row by row, because fillFaults fills both.
    if (row < 0 || row >= static_cast<int>(faults_.size()))
        return;
    const authoring::SetFault fault = faults_[static_cast<std::size_t>(row)];
    selectBlock(fault.block);
    // A fault with question 0 belongs to the block as a whole, so focus goes to the block list.
    if (fault.question == 0) {
        SetFocus(controls_.blocks);
        return;
    }
    selectQuestion(fault.question);
    focusField(fault.field);
}

void EditorWindow::focusField(Field field)
{
    if (field == Field::Correct) {
        const auto* q = current();
        // The checked answer's radio button takes focus, or A when none is set: correct 3 gives
        // index 2.
        SetFocus(controls_.correct[static_cast<std::size_t>(q && q->correct > 0 ? q->correct - 1 : 0)]);
        return;
    }
    // The answer index is used only when the field is neither the question nor the subject.
    const int answer = authoring::answerOf(field);
    HWND edit = field == Field::Question  ? controls_.question
                : field == Field::Subject ? controls_.subject
                                          : controls_.answers[static_cast<std::size_t>(answer)];
    SetFocus(edit);
    // Selecting all the text means typing replaces it.
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

// Views --------------------------------------------------------------------

void EditorWindow::fillBlocks()
{
    const auto& set = document_.set();
    SendMessageW(controls_.blocks, WM_SETREDRAW, FALSE, 0);
    // The selection is read before the reset and put back after it, so refreshing the counts does
    // not move it. When nothing was selected, block_'s row is used.
    const auto selected = SendMessageW(controls_.blocks, LB_GETCURSEL, 0, 0);
    SendMessageW(controls_.blocks, LB_RESETCONTENT, 0, 0);
    for (int block = 1; block <= authoring::kBlockCount; ++block) {
        // For block 3 holding 12 questions, the row shows 3, that block's prize and (12).
        const std::wstring row = std::to_wstring(block) + L" — " + kPrizes[static_cast<std::size_t>(block - 1)] +
                                 L" баллов (" + std::to_wstring(set.blockSize(block)) + L")";
        SendMessageW(controls_.blocks, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
    }
    SendMessageW(controls_.blocks, LB_SETCURSEL, static_cast<WPARAM>(selected >= 0 ? selected : block_ - 1), 0);
    redrawList(controls_.blocks);
}

std::wstring EditorWindow::questionRow(const authoring::SetQuestion& q, int index) const
{
    std::wstring text = wideOf(q.question);
    // A question longer than 90 characters is cut to 90 and ends with an ellipsis. An empty one
    // shows a placeholder, and rows are numbered from 1.
    if (text.size() > kRowLength)
        text = text.substr(0, kRowLength) + L"…";
    return std::to_wstring(index + 1) + L". " + (text.empty() ? L"(пустой вопрос)" : text);
}

void EditorWindow::fillQuestions()
{
    const auto& questions = document_.set().block(block_);
    SendMessageW(controls_.questions, WM_SETREDRAW, FALSE, 0);
    SendMessageW(controls_.questions, LB_RESETCONTENT, 0, 0);
    // Room for every row, with about 64 bytes of text each, is reserved before the rows go in.
    SendMessageW(controls_.questions, LB_INITSTORAGE, questions.size(), questions.size() * 64);
    int selected = -1;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const std::wstring row = questionRow(questions[i], static_cast<int>(i));
        SendMessageW(controls_.questions, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
        if (questions[i].id == question_)
            selected = static_cast<int>(i);
    }
    // selected stays -1 when question_ is not in this block, and -1 clears the list's selection.
    SendMessageW(controls_.questions, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    redrawList(controls_.questions);
}

void EditorWindow::fillFields()
{
    const authoring::SetQuestion* q = current();
    // filling_ stays set until every field is written, so onCommand ignores the EN_CHANGE these
    // writes raise.
    filling_ = true;
    const auto setText = [](HWND edit, const std::wstring& text) {
        // Only a text that differs: the field being typed in keeps its caret.
        if (windowText(edit) != text)
            SetWindowTextW(edit, text.c_str());
    };
    setText(controls_.question, q ? wideOf(q->question) : L"");
    setText(controls_.subject, q ? wideOf(q->subject) : L"");
    std::array<std::wstring, 4> captions;
    std::array<bool, 4> cut{};
    for (std::size_t a = 0; a < 4; ++a) {
        const std::wstring answer = q ? wideOf(q->answers[a]) : L"";
        setText(controls_.answers[a], answer);
        // The preview gets captions such as "A: " followed by the answer.
        captions[a] = std::wstring(1, static_cast<wchar_t>(L'A' + a)) + L": " + answer;
        SendMessageW(controls_.correct[a], BM_SETCHECK, q && q->correct == static_cast<int>(a) + 1 ? BST_CHECKED
                                                                                                   : BST_UNCHECKED,
                     0);
    }
    bool questionCut = false;
    // The preview marks an answer or the question as cut when the fault check finds it too long.
    // answerOf gives an index of 0 to 3 only for answer fields.
    if (q)
        for (const auto& fault : document_.faults().faultsOf(document_.set(), q->id)) {
            if (fault.kind == authoring::FaultKind::AnswerTooLong && authoring::answerOf(fault.field) >= 0)
                cut[static_cast<std::size_t>(authoring::answerOf(fault.field))] = true;
            questionCut = questionCut || fault.kind == authoring::FaultKind::QuestionTooLong;
        }
    // With no question, every field and radio button is disabled.
    for (HWND field : {controls_.question, controls_.subject, controls_.answers[0], controls_.answers[1],
                       controls_.answers[2], controls_.answers[3], controls_.correct[0], controls_.correct[1],
                       controls_.correct[2], controls_.correct[3]})
        EnableWindow(field, q != nullptr);
    controls_.preview->show(q ? wideOf(q->question) : L"", captions, cut, questionCut);
    filling_ = false;
}

void EditorWindow::fillFaults()
{
    // faults_ is replaced first. The list's scroll position and selection are kept by index, and
    // the selection only if that row still exists.
    faults_ = document_.faults().all(document_.set());
    const auto top = SendMessageW(controls_.faults, LB_GETTOPINDEX, 0, 0);
    const auto selected = SendMessageW(controls_.faults, LB_GETCURSEL, 0, 0);
    SendMessageW(controls_.faults, WM_SETREDRAW, FALSE, 0);
    SendMessageW(controls_.faults, LB_RESETCONTENT, 0, 0);
    for (const auto& fault : faults_) {
        std::wstring row = wideOf(authoring::faultLine(fault, document_.set(), document_.language()));
        // Faults that do not block saving are marked as warnings.
        if (!fault.blocking())
            row = L"Предупреждение. " + row;
        SendMessageW(controls_.faults, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
    }
    SendMessageW(controls_.faults, LB_SETTOPINDEX, static_cast<WPARAM>(std::max<LRESULT>(top, 0)), 0);
    if (selected >= 0 && selected < static_cast<LRESULT>(faults_.size()))
        SendMessageW(controls_.faults, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    // A fixed extent of 2000 pixels lets long lines scroll sideways.
    SendMessageW(controls_.faults, LB_SETHORIZONTALEXTENT, 2000, 0);
    redrawList(controls_.faults);
}

void EditorWindow::updateTitle()
{
    const std::wstring folder = wideOf(document_.folder());
    // An asterisk leads the title while edits are unsaved.
    std::wstring title = (document_.unsaved() ? L"*" : L"") + (folder.empty() ? L"Новый набор" : folder) + L" — " +
                         kProgramTitle;
    SetWindowTextW(hwnd_, title.c_str());
}

void EditorWindow::updateMenu()
{
    HMENU menu = GetMenu(hwnd_);
    // ModifyMenuW rewrites the whole item, so the key after the tab is added again. With no step
    // to describe, the item shows the default text and is grayed.
    const auto entry = [&](int id, const std::string& text, const wchar_t* fallback, const wchar_t* keys) {
        const std::wstring caption = (text.empty() ? std::wstring(fallback) : wideOf(text)) + L"\t" + keys;
        ModifyMenuW(menu, static_cast<UINT>(id), MF_BYCOMMAND | MF_STRING | (text.empty() ? MF_GRAYED : MF_ENABLED),
                    static_cast<UINT_PTR>(id), caption.c_str());
    };
    entry(CmdUndo, document_.undoText(), L"Отменить", L"Ctrl+Z");
    entry(CmdRedo, document_.redoText(), L"Повторить", L"Ctrl+Y");
    // The question commands and every move-to-block entry need a selected question.
    const UINT haveQuestion = MF_BYCOMMAND | (current() ? MF_ENABLED : MF_GRAYED);
    for (int id : {CmdDuplicate, CmdDelete, CmdMoveUp, CmdMoveDown})
        EnableMenuItem(menu, static_cast<UINT>(id), haveQuestion);
    for (int block = 1; block <= authoring::kBlockCount; ++block)
        EnableMenuItem(menu, static_cast<UINT>(CmdMoveToBlock + block), haveQuestion);
}

// Selection ----------------------------------------------------------------

const authoring::SetQuestion* EditorWindow::current() const
{
    // Null when nothing is selected or the id is no longer in the set.
    return question_ ? document_.set().find(question_) : nullptr;
}

void EditorWindow::selectBlock(int block)
{
    const bool changed = block != block_;
    block_ = block;
    SendMessageW(controls_.blocks, LB_SETCURSEL, static_cast<WPARAM>(block - 1), 0);
    const auto& questions = document_.set().block(block);
    // The first question of the block is taken when the block changes, when question_ is gone, or
    // when question_ lies in another block. Reselecting the same block keeps its question.
    // positionOf is dereferenced only after current() has shown the question exists.
    if (changed || !current() || document_.set().positionOf(question_)->block != block)
        question_ = questions.empty() ? 0 : questions.front().id;
    fillQuestions();
    fillFields();
    updateMenu();
}

void EditorWindow::selectQuestion(QuestionId id)
{
    document_.closeTypingStep();
    const auto where = document_.set().positionOf(id);
    // An id that is not in the set leaves everything as it was.
    if (!where)
        return;
    // A question in another block switches the block and refills the list, which selects it. In
    // the same block, only the list's selection moves.
    if (where->block != block_) {
        block_ = where->block;
        SendMessageW(controls_.blocks, LB_SETCURSEL, static_cast<WPARAM>(block_ - 1), 0);
        question_ = id;
        fillQuestions();
    } else {
        question_ = id;
        SendMessageW(controls_.questions, LB_SETCURSEL, static_cast<WPARAM>(where->index), 0);
    }
    fillFields();
    updateMenu();
}

// SetObserver ----------------------------------------------------------------

void EditorWindow::setChanged(const authoring::Change& change)
{
    using Kind = authoring::Change::Kind;
    if (change.kind == Kind::Reset) {
        // Reset replaces the whole set: nothing stays selected, and selectBlock(block_) picks the
        // first question of the same block.
        touched_ = 0;
        question_ = 0;
        fillBlocks();
        selectBlock(block_);
        return;
    }
    // touched_ holds the id of the changed question, or 0 after a removal.
    touched_ = change.kind == Kind::Removed ? 0 : change.id;
    if (change.kind == Kind::Edited) {
        if (change.field == Field::Question && change.at.block == block_) {
            // Only the row that changed, so the list keeps its place.
            const std::wstring row = questionRow(document_.set().at(change.at), change.at.index);
            const auto selected = SendMessageW(controls_.questions, LB_GETCURSEL, 0, 0);
            // Deleting and inserting at one index replace the row. The selection is put back
            // afterwards, since deleting the selected row clears it.
            SendMessageW(controls_.questions, LB_DELETESTRING, static_cast<WPARAM>(change.at.index), 0);
            SendMessageW(controls_.questions, LB_INSERTSTRING, static_cast<WPARAM>(change.at.index),
                         reinterpret_cast<LPARAM>(row.c_str()));
            SendMessageW(controls_.questions, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
        }
        if (change.id == question_)
            fillFields();
        return;
    }
    // A question came, went or moved: the counts of blocks and the list.
    fillBlocks();
    // When the shown question is removed, the one that took its place is selected, or the block's
    // new last one. Removing the last of 5, at index 4, leaves 4 questions and selects index 3.
    if (change.kind == Kind::Removed && change.id == question_) {
        const auto& questions = document_.set().block(change.at.block);
        question_ = questions.empty() ? 0
                                      : questions[std::min<std::size_t>(static_cast<std::size_t>(change.at.index),
                                                                        questions.size() - 1)]
                                            .id;
    }
    // The list is refilled when the shown block was the target or the source, and after any
    // removal.
    if (change.at.block == block_ || change.from.block == block_ || change.kind == Kind::Removed)
        fillQuestions();
    fillFields();
}

void EditorWindow::faultsChanged(const std::vector<QuestionId>&, bool)
{
    fillFaults();
    // The fields are refilled too, because the preview's cut marks come from the faults.
    fillFields();
}

void EditorWindow::stateChanged()
{
    updateTitle();
    updateMenu();
}

// Commands -------------------------------------------------------------------

bool EditorWindow::save(bool chooseFolder)
{
    std::string folder;
    // Save As always asks for a folder, and so does a set that has none.
    if (chooseFolder || document_.folder().empty()) {
        const auto chosen = editor::chooseFolder(hwnd_, L"Сохранить вопросы в папку");
        if (!chosen)
            return false;
        folder = utf8Of(*chosen);
    }
    const authoring::SaveResult result = document_.save(folder);
    switch (result.status) {
    case authoring::SaveResult::Status::Saved:
        return true;
    // The fault that stopped the save is selected in the list, and its question and field get
    // focus, as goToSelectedFault does.
    case authoring::SaveResult::Status::Blocked:
        showMessage(wideOf(result.message), MB_ICONWARNING);
        if (result.fault) {
            // The fault is looked up in faults_ by value. When it is not there, the list's
            // selection is left alone.
            const auto it = std::find(faults_.begin(), faults_.end(), *result.fault);
            if (it != faults_.end())
                SendMessageW(controls_.faults, LB_SETCURSEL, static_cast<WPARAM>(it - faults_.begin()), 0);
            selectBlock(result.fault->block);
            if (result.fault->question) {
                selectQuestion(result.fault->question);
                focusField(result.fault->field);
            }
        }
        return false;
    case authoring::SaveResult::Status::Failed:
        showMessage(wideOf(result.message), MB_ICONERROR);
        return false;
    }
    return false;
}

void EditorWindow::openFolderChosen()
{
    // Edits are settled before the folder dialog opens.
    if (!askToKeepEdits())
        return;
    if (const auto folder = chooseFolder(hwnd_, L"Открыть папку с игрой"))
        open(*folder);
}

void EditorWindow::importFile()
{
    const auto path = chooseFileToOpen(hwnd_);
    if (!path)
        return;
    try {
        const authoring::LoadedSet loaded = authoring::loadQuestionFile(utf8Of(*path), authoring::Language::Russian);
        // The imported questions join the current set, and the first new one is selected.
        const auto ids = document_.importQuestions(loaded.set);
        if (!ids.empty())
            selectQuestion(ids.front());
        if (!loaded.notes.empty()) {
            std::wstring text = L"Не все строки файла стали вопросами:";
            // At most the first 10 notes are listed, each with its line number.
            for (std::size_t i = 0; i < std::min<std::size_t>(loaded.notes.size(), 10); ++i) {
                const auto& note = loaded.notes.list()[i];
                text += L"\nстрока " + std::to_wstring(note.place.line) + L": " + wideOf(note.message);
            }
            showMessage(text, MB_ICONWARNING);
        }
    } catch (const authoring::FileProblem& problem) {
        showMessage(wideOf(problem.what()), MB_ICONERROR);
    }
}

void EditorWindow::exportFile()
{
    const auto path = chooseFileToSave(hwnd_);
    if (!path)
        return;
    try {
        // A name ending in .csv, in any letter case, is exported as CSV. Every other name goes to
        // exportSource.
        if (lowered(*path).ends_with(L".csv"))
            document_.exportCsv(utf8Of(*path));
        else
            document_.exportSource(utf8Of(*path));
    } catch (const authoring::FileProblem& problem) {
        showMessage(wideOf(problem.what()), MB_ICONERROR);
    }
}

void EditorWindow::play()
{
    // The game runs from the folder on disk, so the set is saved first. A cancelled, blocked or
    // failed save stops here.
    if (!save(false))
        return;
    const std::wstring problem = startGame(wideOf(document_.folder()));
    // An empty string from startGame means the game started.
    if (!problem.empty())
        showMessage(problem, MB_ICONERROR);
}

void EditorWindow::addQuestion()
{
    const auto where = current() ? document_.set().positionOf(question_) : std::nullopt;
    // The new question goes after the selected one, or at the end of the block when none is
    // selected. With the third question selected (index 2), it lands at index 3.
    const int index = where ? where->index + 1 : document_.set().blockSize(block_);
    selectQuestion(document_.addQuestion(block_, index));
    focusField(Field::Question);
}

void EditorWindow::deleteQuestion()
{
    if (current())
        document_.removeQuestion(question_);
}

void EditorWindow::moveBy(int step)
{
    if (!current())
        return;
    const int index = document_.set().positionOf(question_)->index + step;
    // The question moves one place within its block. At the first or last row there is nothing to
    // do.
    if (index < 0 || index >= document_.set().blockSize(block_))
        return;
    const QuestionId id = question_;
    document_.moveQuestion(id, index);
    selectQuestion(id);
}

void EditorWindow::moveToBlock(int block)
{
    if (!current() || block == block_)
        return;
    const QuestionId id = question_;
    document_.moveToBlock(id, block);
    selectQuestion(id);
}

void EditorWindow::find(bool ask)
{
    // The box is modeless: its request comes back as findMessage_ to onMessage, which calls
    // find(false).
    if (ask) {
        if (findBox_) {
            SetFocus(findBox_);
            return;
        }
        // The dialog writes into the buffer for as long as it stays open, after this call returns,
        // so the buffer is static and findRequest_ is a member. The buffer keeps the last text for
        // the next time the box opens.
        static std::array<wchar_t, 256> buffer{};
        findRequest_ = FINDREPLACEW{};
        findRequest_.lStructSize = sizeof findRequest_;
        findRequest_.hwndOwner = hwnd_;
        findRequest_.lpstrFindWhat = buffer.data();
        findRequest_.wFindWhatLen = static_cast<WORD>(buffer.size());
        // Direction, whole-word and case options are hidden, because the search always goes
        // forward and ignores case.
        findRequest_.Flags = FR_DOWN | FR_HIDEUPDOWN | FR_HIDEWHOLEWORD | FR_HIDEMATCHCASE;
        findBox_ = FindTextW(&findRequest_);
        return;
    }
    // Onwards from the question after the selected one, through every
    // block, round to the start; the question, its subject and answers,
    // letter case aside.
    const std::wstring wanted = lowered(findText_);
    const auto& set = document_.set();
    // Every question is listed in block order, and start is the position just after the selected
    // one. With 10 questions and the selection at index 3, start is 4, so the search tries 4 to 9,
    // then 0 to 3, and the selected question comes last.
    std::vector<const authoring::SetQuestion*> order;
    order.reserve(static_cast<std::size_t>(set.total()));
    std::size_t start = 0;
    for (int block = 1; block <= authoring::kBlockCount; ++block)
        for (const auto& q : set.block(block)) {
            order.push_back(&q);
            if (q.id == question_)
                start = order.size();
        }
    for (std::size_t k = 0; k < order.size(); ++k) {
        const auto* q = order[(start + k) % order.size()];
        // Within a question, fields are tried in kTextFields order, and the first match gets
        // focus.
        for (Field field : authoring::kTextFields)
            if (lowered(wideOf(q->text(field))).find(wanted) != std::wstring::npos) {
                selectQuestion(q->id);
                focusField(field);
                return;
            }
    }
    showMessage(L"«" + findText_ + L"» не найдено.", MB_ICONINFORMATION);
}

void EditorWindow::showMessage(const std::wstring& text, UINT icon)
{
    // While the find box is open it owns the message, so the message box appears over the box
    // rather than behind it.
    MessageBoxW(findBox_ ? findBox_ : hwnd_, text.c_str(), kProgramTitle, MB_OK | icon);
}

}  // namespace editor
