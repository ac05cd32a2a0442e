// The question editor vornaks-editor.exe driven from outside as a user and
// a screen reader would: it opens a game folder of banks whose questions are
// known, the test selects, types, clicks and chooses menu commands, reads
// the controls and boxes, and decodes the banks it saved with the authoring
// core.

#include "authoring/set_files.h"
#include "tests/support/banks.h"
#include "tests/support/other_process.h"
#include "tests/support/scratch_dir.h"
#include "tests/win32/game_window.h"
#include "win32/control_ids.h"
#include "win32/editor/editor_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

using namespace editor;
using testing_support::readBytes;
using win32_driver::GameWindow;

namespace {

namespace fs = std::filesystem;

// Absolute path of the editor, from the command line; absolute because the tests change the
// current folder.
fs::path editorProgram;
// The unpacked zip's folder, whose editor opens its own banks.
fs::path shippedFolder;

// Two questions in every one of the fifteen blocks, thirty in all; the line arithmetic in the save
// tests rests on it.
constexpr int kPerBlock = 2;

// Question `index` of `block` is numbered question n, its correct answer
// A, B, C, D, A ... by n.
int numberOf(int block, int index)
{
    // Numbers run on through the blocks: block 7, index 1 gives 6 * 2 + 1 + 1 = 14.
    return (block - 1) * kPerBlock + index + 1;
}

int correctOf(int n)
{
    // Question 14 gives 13 % 4 + 1 = 2, answer B; question 5 comes round to A again.
    return (n - 1) % 4 + 1;
}

// Lines without their CR LF. Bytes after the last CR LF fail the check and are not returned; empty
// input gives no lines.
std::vector<std::string> crlfLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "the last line has no CR LF";
    return lines;
}

bool contains(const std::wstring& text, const std::wstring& part)
{
    return text.find(part) != std::wstring::npos;
}

// The game folder, named in Cyrillic so that its name must cross the
// command line and the dialogs as UTF-16, holding two questions a block.
class Editor : public ::testing::Test {
protected:
    // The test moves into the folder so that the relative bank names and loadGameFolder(".") refer
    // to it. Blocks 1 to 5 go to bank0.txt and 6 to 15 to bank.txt, in block order, so block b's
    // question i is line (b - 6) * kPerBlock + i of bank.txt, counted from 0. Their bytes are kept
    // for the checks that nothing else changed.
    Editor() : folder(scratch.path() / L"моя игра")
    {
        fs::create_directory(folder);
        fs::current_path(folder);
        std::vector<std::string> easy, main;
        for (int block = 1; block <= 15; ++block)
            for (int i = 0; i < kPerBlock; ++i) {
                const int n = numberOf(block, i);
                (block <= 5 ? easy : main)
                    .push_back(testing_support::storedLine(testing_support::numberedQuestion(n, correctOf(n))));
            }
        testing_support::writeBank("bank0.txt", easy);
        testing_support::writeBank("bank.txt", main);
        easyBank = readBytes("bank0.txt");
        mainBank = readBytes("bank.txt");
    }

    void start()
    {
        // The folder goes on the command line in quotes, since its name holds a space.
        window.emplace(editorProgram, scratch.path(), L"\"" + folder.wstring() + L"\"", kEditorClass);
        ASSERT_TRUE(window->form());
        if (const auto box = window->messageBox())
            FAIL() << "the editor showed a box on opening: " << std::string(box->text.begin(), box->text.end());
    }

    // The blocks list is counted from 0; the question field must then show the numbered question
    // asked for. A failing ASSERT here returns from select only.
    void select(int block, int index)
    {
        window->clickRow(BlocksList, block - 1);
        window->clickRow(QuestionsList, index);
        ASSERT_EQ(window->text(QuestionEdit), L"Вопрос " + std::to_wstring(numberOf(block, index)));
    }

    // At most 255 characters are read; the string is cut to the length returned.
    std::wstring title() const
    {
        std::wstring text(256, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(window->form(), text.data(), 256)));
        return text;
    }
    // The title starts with "*" while there are unsaved edits; rfind from position 0 tests only
    // the start.
    bool markedUnsaved() const { return title().rfind(L"*", 0) == 0; }

    void expectBanksUntouched() const
    {
        EXPECT_EQ(readBytes("bank0.txt"), easyBank);
        EXPECT_EQ(readBytes("bank.txt"), mainBank);
    }

    testing_support::ScratchDir scratch;
    fs::path folder;
    std::string easyBank;
    std::string mainBank;
    std::optional<GameWindow> window;
};

// Drops the first ampersand only, so "&Блоки" compares as "Блоки".
std::wstring withoutAccessKey(std::wstring text)
{
    if (const auto amp = text.find(L'&'); amp != std::wstring::npos)
        text.erase(amp, 1);
    return text;
}

// A screen reader names a control by the static label just before it; the
// keyboard visits the controls in that order too.
TEST_F(Editor, EachControlFollowsTheLabelThatNamesIt)
{
    start();
    const std::pair<const wchar_t*, int> named[] = {
        {L"Блоки", BlocksList},      {L"Вопросы", QuestionsList}, {L"Вопрос", QuestionEdit},
        {L"Тема", SubjectEdit},      {L"Ответ A", AnswerEditA},   {L"Ответ B", AnswerEditB},
        {L"Ответ C", AnswerEditC},   {L"Ответ D", AnswerEditD},   {L"Верный ответ", CorrectA},
        {L"Замечания", FaultsList},
    };
    HWND previousControl = nullptr;
    for (const auto& [name, id] : named) {
        SCOPED_TRACE(std::string(name, name + wcslen(name)));
        HWND control = window->control(id);
        // The window just before the control in the z-order must be a static label with the
        // expected text; the control must be a tab stop, and Tab from the previous control must
        // reach it.
        HWND label = GetWindow(control, GW_HWNDPREV);
        wchar_t cls[32] = {};
        GetClassNameW(label, cls, 32);
        EXPECT_EQ(std::wstring(cls), L"Static");
        std::wstring text(64, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(label, text.data(), 64)));
        EXPECT_EQ(withoutAccessKey(text), name);
        EXPECT_TRUE(GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP);
        if (previousControl) {
            EXPECT_EQ(GetNextDlgTabItem(window->form(), previousControl, FALSE), control);
        }
        previousControl = control;
    }
    // The four correct-answer buttons, whose ids run on one after another, read A to D.
    for (int id = CorrectA; id <= CorrectD; ++id)
        EXPECT_EQ(window->text(id), std::wstring(1, static_cast<wchar_t>(L'A' + id - CorrectA)));
}

// Keys pressed on the keyboard, modifiers first and released last, into the
// window in front.
void pressKeys(std::initializer_list<WORD> keys)
{
    // Presses the keys in the given order and releases them in reverse, all in one SendInput call:
    // {VK_CONTROL, 'Z'} becomes Ctrl down, Z down, Z up, Ctrl up.
    std::vector<INPUT> input;
    for (WORD key : keys) {
        INPUT down{};
        down.type = INPUT_KEYBOARD;
        down.ki.wVk = key;
        input.push_back(down);
    }
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) {
        INPUT up{};
        up.type = INPUT_KEYBOARD;
        up.ki.wVk = *it;
        up.ki.dwFlags = KEYEVENTF_KEYUP;
        input.push_back(up);
    }
    SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
}

// Polls every 10 ms, up to 2000 times or about 20 seconds, and returns true as soon as the
// condition holds.
template <class Condition>
bool waitFor(Condition condition)
{
    for (int i = 0; i < 2000; ++i) {
        if (condition())
            return true;
        Sleep(10);
    }
    return false;
}

TEST_F(Editor, ShortcutsReachTheirCommands)
{
    start();
    // Keys from SendInput go to the window in front, so the editor is brought there first.
    SetForegroundWindow(window->form());
    select(1, 0);
    window->typeOver(AnswerEditA, L"x");
    SetFocus(nullptr);
    const auto answerA = [&] { return window->text(AnswerEditA); };
    pressKeys({VK_CONTROL, 'Z'});
    // Ctrl+Z undoes the typing back to the bank's text, and Ctrl+Y redoes it.
    EXPECT_TRUE(waitFor([&] { return answerA() == L"ответ 1A"; })) << "Ctrl+Z";
    pressKeys({VK_CONTROL, 'Y'});
    EXPECT_TRUE(waitFor([&] { return answerA() == L"x"; })) << "Ctrl+Y";
    pressKeys({VK_MENU, VK_DOWN});
    // Alt+Down moves the selected question 1 to second place; Alt+Up brings it back to the first.
    EXPECT_TRUE(waitFor([&] { return window->listRows(QuestionsList).at(1) == L"2. Вопрос 1"; })) << "Alt+Down";
    pressKeys({VK_MENU, VK_UP});
    EXPECT_TRUE(waitFor([&] { return window->listRows(QuestionsList).at(0) == L"1. Вопрос 1"; })) << "Alt+Up";
    pressKeys({VK_CONTROL, 'N'});
    // Ctrl+N adds a question to block 1, whose count goes from 2 to 3; Delete on the second row
    // then takes one away again.
    EXPECT_TRUE(waitFor([&] { return window->listRows(BlocksList).at(0) == L"1 — 100 баллов (3)"; })) << "Ctrl+N";
    // The new question's field has the focus, ready for its text.
    EXPECT_TRUE(window->waitForFocus(window->control(QuestionEdit)));
    window->clickRow(QuestionsList, 1);
    pressKeys({VK_DELETE});
    EXPECT_TRUE(waitFor([&] { return window->listRows(BlocksList).at(0) == L"1 — 100 баллов (2)"; })) << "Delete";
}

TEST_F(Editor, LayoutFollowsTheWindowSize)
{
    start();
    RECT before;
    GetWindowRect(window->control(FaultsList), &before);
    RECT frame;
    GetWindowRect(window->form(), &frame);
    // The window shrinks by 100 in width and 60 in height; the faults list must take up all of
    // both.
    SetWindowPos(window->form(), nullptr, 0, 0, frame.right - frame.left - 100, frame.bottom - frame.top - 60,
                 SWP_NOMOVE | SWP_NOZORDER);
    // A command of no item: answered once the window has laid itself out.
    window->command(0);
    RECT after;
    GetWindowRect(window->control(FaultsList), &after);
    EXPECT_EQ(after.right - after.left, before.right - before.left - 100);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top - 60);
}

TEST_F(Editor, SavesTheEditedQuestionAndEveryOtherLineAsItWas)
{
    start();
    const auto blocks = window->listRows(BlocksList);
    ASSERT_EQ(blocks.size(), 15u);
    // Block 7 is row 6; its row gives the prize and, in brackets, its two questions.
    EXPECT_EQ(blocks[6], L"7 — 4 000 баллов (2)");
    EXPECT_EQ(blocks[14], L"15 — 1 000 000 баллов (2)");
    // The fixture's banks give no faults.
    EXPECT_TRUE(window->listRows(FaultsList).empty());

    select(7, 1);
    // Question 14, whose right answer is B; the test moves it to C.
    const int n = numberOf(7, 1);
    ASSERT_EQ(correctOf(n), 2);
    window->typeOver(QuestionEdit, L"Сколько лап у паука?");
    window->typeOver(AnswerEditB, L"восемь");
    window->click(CorrectC);
    EXPECT_TRUE(window->checked(CorrectC));
    EXPECT_FALSE(window->checked(CorrectB));
    EXPECT_TRUE(markedUnsaved()) << title();
    EXPECT_EQ(window->listRows(QuestionsList).at(1), L"2. Сколько лап у паука?");
    // The preview shows it as the game will.
    EXPECT_EQ(window->text(PreviewQuestion), L"Сколько лап у паука?");
    EXPECT_EQ(window->text(PreviewAnswerB), L"B: восемь");
    EXPECT_EQ(window->text(PreviewAnswerC), L"C: ответ " + std::to_wstring(n) + L"C");

    // Save opens no box and clears the unsaved mark.
    window->command(CmdSave);
    ASSERT_FALSE(window->messageBox()) << window->messageBox()->text;
    EXPECT_FALSE(markedUnsaved()) << title();

    // The saved folder read back: the typed question and answer B, the new right answer 3, and the
    // subject and answer A as they were.
    const auto loaded = authoring::loadGameFolder(".", authoring::Language::Russian);
    EXPECT_TRUE(loaded.notes.empty());
    const auto& q = loaded.set.block(7).at(1);
    EXPECT_EQ(q.question, "Сколько лап у паука?");
    EXPECT_EQ(q.subject, "тема " + std::to_string(n));
    EXPECT_EQ(q.answers[0], "ответ " + std::to_string(n) + "A");
    EXPECT_EQ(q.answers[1], "восемь");
    EXPECT_EQ(q.correct, 3);

    // bank0.txt is byte for byte as written; in bank.txt only the edited line differs.
    EXPECT_EQ(readBytes("bank0.txt"), easyBank);
    const auto before = crlfLines(mainBank);
    const auto after = crlfLines(readBytes("bank.txt"));
    ASSERT_EQ(after.size(), before.size());
    // Block 7 is the second block of bank.txt: (7 - 6) * 2 + 1 = 3, counted from 0.
    const std::size_t edited = (7 - 6) * kPerBlock + 1;
    for (std::size_t line = 0; line < after.size(); ++line)
        if (line == edited)
            EXPECT_NE(after[line], before[line]);
        else
            EXPECT_EQ(after[line], before[line]) << "line " << line + 1;
    // The banks as they were, kept by the first save.
    EXPECT_EQ(readBytes("bank.txt.bak"), mainBank);
    EXPECT_EQ(readBytes("bank0.txt.bak"), easyBank);
}

TEST_F(Editor, UndoTakesBackEachEditAndRedoDoesItAgain)
{
    start();
    select(1, 0);
    window->typeOver(AnswerEditA, L"новый ответ");
    window->click(CorrectD);
    ASSERT_TRUE(window->checked(CorrectD));

    // The first undo takes back only the right-answer choice; the second takes back the typed
    // answer.
    window->command(CmdUndo);
    EXPECT_TRUE(window->checked(CorrectA));
    EXPECT_FALSE(window->checked(CorrectD));
    EXPECT_EQ(window->text(AnswerEditA), L"новый ответ");
    window->command(CmdUndo);
    EXPECT_EQ(window->text(AnswerEditA), L"ответ 1A");
    EXPECT_EQ(window->text(PreviewAnswerA), L"A: ответ 1A");
    // Back where it was opened: nothing to save.
    EXPECT_FALSE(markedUnsaved()) << title();

    window->command(CmdRedo);
    EXPECT_EQ(window->text(AnswerEditA), L"новый ответ");
    EXPECT_TRUE(markedUnsaved()) << title();
}

TEST_F(Editor, FaultIsListedSaveRefusedAndTheFaultLeadsToItsField)
{
    struct Case {
        int field;
        std::wstring text;
        std::wstring place;
        std::wstring what;
    };
    // Each case makes one fault in block 2's first question, number 3: answer C set to "ответ 3A"
    // repeats its answer A; the others add a forbidden character, a character that Windows-1251
    // lacks, or an empty answer.
    const Case cases[] = {
        {AnswerEditC, L"ответ 3A", L"ответ C", L"совпадает с ответом A"},
        {QuestionEdit, L"Сколько *звёзд*?", L"текст вопроса", L"«*»"},
        {AnswerEditD, L"#4", L"ответ D", L"«#»"},
        {SubjectEdit, L"эмодзи 😀", L"тема", L"нет в кодировке Windows-1251"},
        {AnswerEditB, L"", L"ответ B", L"ответ B пуст"},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        select(2, 0);
        window->typeOver(c.field, c.text);
        const auto faults = window->listRows(FaultsList);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_TRUE(contains(faults[0], L"Блок 2, вопрос 1, " + c.place)) << faults[0];
        EXPECT_TRUE(contains(faults[0], c.what)) << faults[0];

        // Save is refused with a box, and the banks and the unsaved mark stay.
        window->command(CmdSave);
        const auto box = window->closeMessageBox();
        EXPECT_TRUE(contains(box.text, L"Вопросы не сохранены")) << box.text;
        expectBanksUntouched();
        EXPECT_TRUE(markedUnsaved());

        // From another question, a double click on the fault goes to it.
        select(3, 1);
        window->clickRow(FaultsList, 0, true);
        EXPECT_TRUE(window->waitForFocus(window->control(c.field)));
        // The fault leads to block 2 (row 1), question 1 (row 0), with the focus on the faulty
        // field and its text kept.
        EXPECT_EQ(window->listSelection(BlocksList), 1);
        EXPECT_EQ(window->listSelection(QuestionsList), 0);
        EXPECT_EQ(window->text(c.field), c.text);

        // Undoing the edit clears the fault, so the next case starts from a faultless question.
        window->command(CmdUndo);
        EXPECT_TRUE(window->listRows(FaultsList).empty());
    }
}

TEST_F(Editor, BankHeldByAnotherProgramIsNamedAndTheEditsStay)
{
    start();
    select(6, 0);
    window->typeOver(AnswerEditA, L"правка");
    {
        // The other process keeps bank.txt open for reading until this scope ends.
        const auto holder = testing_support::OtherProcess::reading("bank.txt");
        window->command(CmdSave);
        const auto box = window->closeMessageBox();
        EXPECT_TRUE(box.errorIcon);
        // The reason is the system's: Wine refuses the replacing rename as
        // access denied, Windows may call it a sharing violation.
        EXPECT_TRUE(contains(box.text, L"Не удалось сохранить вопросы в папку")) << box.text;
        // The box names the folder and says the edits are kept; the field keeps its text and the
        // mark stays.
        EXPECT_TRUE(contains(box.text, L"моя игра")) << box.text;
        EXPECT_TRUE(contains(box.text, L"правки не потеряны")) << box.text;
        EXPECT_EQ(window->text(AnswerEditA), L"правка");
        EXPECT_TRUE(markedUnsaved());
    }
    // The failed save left bank.txt as it was.
    EXPECT_EQ(readBytes("bank.txt"), mainBank);
    // Once the other program lets go, the same edits save.
    window->command(CmdSave);
    ASSERT_FALSE(window->messageBox()) << window->messageBox()->text;
    EXPECT_EQ(authoring::loadGameFolder(".", authoring::Language::Russian).set.block(6).at(0).answers[0], "правка");
}

TEST_F(Editor, FolderRemovedBehindItsBackIsNamedAndTheEditsStay)
{
    start();
    select(4, 1);
    window->typeOver(QuestionEdit, L"Новый вопрос");
    // The test leaves the folder before removing it, since Windows does not remove a folder that
    // is a process's current one.
    fs::current_path(scratch.path());
    fs::remove_all(folder);

    window->command(CmdSave);
    const auto box = window->closeMessageBox();
    EXPECT_TRUE(box.errorIcon);
    EXPECT_TRUE(contains(box.text, L"Не удалось сохранить вопросы в папку")) << box.text;
    EXPECT_TRUE(contains(box.text, L"моя игра")) << box.text;
    EXPECT_EQ(window->text(QuestionEdit), L"Новый вопрос");
    EXPECT_TRUE(markedUnsaved());
    // The failed save did not make the folder again.
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(Editor, ClosingWithUnsavedEditsAsks)
{
    struct Case {
        int answer;
        bool saved;
    };
    // Both cases take the same path: edit, close, Cancel keeps the editor open, then close again
    // answering No or Yes.
    for (const Case c : {Case{IDNO, false}, Case{IDYES, true}}) {
        SCOPED_TRACE(c.answer);
        start();
        select(1, 1);
        window->typeOver(QuestionEdit, L"Изменённый вопрос");

        window->close();
        const auto asked = window->closeMessageBox(IDCANCEL);
        EXPECT_TRUE(contains(asked.text, L"Сохранить изменения")) << asked.text;
        EXPECT_TRUE(IsWindow(window->form())) << "Cancel closed the editor";
        EXPECT_EQ(window->text(QuestionEdit), L"Изменённый вопрос");

        window->close();
        window->closeMessageBox(c.answer);
        // The editor exits with status 0 within 20 seconds; the banks hold the edit only after
        // Yes, while after No question 2 is still "Вопрос 2".
        EXPECT_EQ(window->waitForExit(20000), std::optional<DWORD>(0));
        const auto loaded = authoring::loadGameFolder(".", authoring::Language::Russian);
        EXPECT_EQ(loaded.set.block(1).at(1).question, c.saved ? "Изменённый вопрос" : "Вопрос 2");
        // Dropped so that the next case starts a fresh editor.
        window.reset();
    }
}

// EnumWindows callback: the first visible window of the game's form class is written through data,
// and FALSE stops the enumeration.
BOOL CALLBACK findGameWindow(HWND hwnd, LPARAM data)
{
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    if (std::wstring(name) == win32ui::kFormClass && IsWindowVisible(hwnd)) {
        *reinterpret_cast<HWND*>(data) = hwnd;
        return FALSE;
    }
    return TRUE;
}

TEST_F(Editor, PlaySavesAndStartsTheGameInTheEditedFolder)
{
    start();
    select(1, 0);
    window->typeOver(QuestionEdit, L"Сыграем?");
    window->command(CmdPlay);
    HWND game = nullptr;
    // Polls for about 20 seconds for the game's window.
    for (int i = 0; i < 2000 && !game; ++i) {
        EnumWindows(findGameWindow, reinterpret_cast<LPARAM>(&game));
        if (!game)
            Sleep(10);
    }
    ASSERT_TRUE(game) << "the game did not start";
    DWORD pid = 0;
    GetWindowThreadProcessId(game, &pid);
    // Kept so that the test can end the game itself at the end.
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    // Play saved first: the mark is gone and the folder already holds the edit.
    EXPECT_FALSE(markedUnsaved());
    EXPECT_EQ(authoring::loadGameFolder(".", authoring::Language::Russian).set.block(1).at(0).question, "Сыграем?");
    // "Старт" writes the game's list into its current folder: the edited one.
    HWND startLabel = GetDlgItem(game, win32ui::Label1);
    RECT r;
    GetClientRect(startLabel, &r);
    // A press and release at the centre of the label's client area; SendMessageW waits until the
    // game has handled each, so the file exists once the release returns.
    SendMessageW(startLabel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right / 2, r.bottom / 2));
    SendMessageW(startLabel, WM_LBUTTONUP, 0, MAKELPARAM(r.right / 2, r.bottom / 2));
    EXPECT_TRUE(fs::exists("spisok.txt"));
    // Ended by force; the wait lets it exit before the scratch folder goes.
    TerminateProcess(process, 0);
    WaitForSingleObject(process, 10000);
    CloseHandle(process);
}

// Paths as the authoring core takes them.
std::string utf8(const fs::path& path)
{
    // The bytes of u8string, as a plain string.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// By the wide path: a Cyrillic folder has no name in the ANSI code page.
void writeFile(const fs::path& path, const std::string& bytes)
{
    // Opened by the fs::path itself, not by a narrow name.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << utf8(path);
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every file under a folder: its path from there, and its bytes.
std::map<std::string, std::string> filesUnder(const fs::path& root)
{
    // Keyed by the path from root, so namesOf lists the names in sorted order and two snapshots
    // compare directly.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.emplace(utf8(fs::relative(entry.path(), root)), readFile(entry.path()));
    return files;
}

std::vector<std::string> namesOf(const std::map<std::string, std::string>& files)
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files)
        names.push_back(name);
    return names;
}

void expectNumberedQuestion(const authoring::SetQuestion& q, int n)
{
    // Checks a question against the fixture's numbering: question 14 must have "Вопрос 14", "тема
    // 14", "ответ 14A" to "ответ 14D" and right answer 2.
    const std::string number = std::to_string(n);
    EXPECT_EQ(q.question, "Вопрос " + number);
    EXPECT_EQ(q.subject, "тема " + number);
    for (int a = 0; a < 4; ++a)
        EXPECT_EQ(q.answers[static_cast<std::size_t>(a)], "ответ " + number + static_cast<char>('A' + a));
    EXPECT_EQ(q.correct, correctOf(n));
}

// The File menu's letters, as its items are underlined.
constexpr wchar_t kFileMenu = L'ф';
// The letters of Import, Save elsewhere and Export in that menu.
constexpr wchar_t kImportItem = L'и';
constexpr wchar_t kSaveElsewhereItem = L'д';
constexpr wchar_t kExportItem = L'э';

// One question for each block, so that the banks' blocks stay even; its
// right answer given as a spreadsheet's author may write it.
constexpr const char* kImportedCorrect[] = {"A", "Б", "3", "d"};

// One CSV row for a block; the third answer is quoted because it holds the separator. The right
// answer cycles through kImportedCorrect, so block 3 gets "3", which expectImported reads as
// answer 3.
std::string importedRow(int block)
{
    const std::string b = std::to_string(block);
    return b + ";Новый вопрос " + b + ";да " + b + ";нет " + b + ";\"может быть; " + b + "\";не знаю " + b + ";" +
           kImportedCorrect[(block - 1) % 4] + ";импорт\r\n";
}

void expectImported(const authoring::SetQuestion& q, int block)
{
    const std::string b = std::to_string(block);
    EXPECT_EQ(q.question, "Новый вопрос " + b);
    EXPECT_EQ(q.answers[0], "да " + b);
    EXPECT_EQ(q.answers[1], "нет " + b);
    EXPECT_EQ(q.answers[2], "может быть; " + b);
    EXPECT_EQ(q.answers[3], "не знаю " + b);
    // Block 2's "Б" must read as 2 and block 4's "d" as 4.
    EXPECT_EQ(q.correct, (block - 1) % 4 + 1);
    EXPECT_EQ(q.subject, "импорт");
}

TEST_F(Editor, ImportedTableJoinsTheEndsOfItsBlocksAndIsSavedWithThem)
{
    const fs::path from = scratch.path() / L"новые вопросы";
    fs::create_directory(from);
    const fs::path table = from / L"от учителя.csv";
    std::string rows = "\xEF\xBB\xBF" "Блок;Вопрос;A;B;C;D;Верный;Тема\r\n";
    // The header row names the columns; fifteen rows follow, one per block.
    for (int block = 1; block <= 15; ++block)
        rows += importedRow(block);
    writeFile(table, rows);
    start();
    window->chooseMenu(kFileMenu, kImportItem);
    HWND dialog = window->waitForFileDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(window->enterInFileDialog(dialog, table.wstring())) << "the dialog stayed open";
    ASSERT_FALSE(window->messageBox()) << window->messageBox()->text;

    const auto blocks = window->listRows(BlocksList);
    ASSERT_EQ(blocks.size(), 15u);
    // Each block now lists three questions: the fixture's two and the imported one.
    EXPECT_EQ(blocks[0], L"1 — 100 баллов (3)");
    EXPECT_EQ(blocks[11], L"12 — 125 000 баллов (3)");
    // The first question imported is shown.
    EXPECT_EQ(window->listSelection(BlocksList), 0);
    EXPECT_EQ(window->listRows(QuestionsList),
              (std::vector<std::wstring>{L"1. Вопрос 1", L"2. Вопрос 2", L"3. Новый вопрос 1"}));
    // The imported question, third in block 1, is selected and shown: answer C without its quotes,
    // right answer A.
    EXPECT_EQ(window->listSelection(QuestionsList), 2);
    EXPECT_EQ(window->text(AnswerEditC), L"может быть; 1");
    EXPECT_TRUE(window->checked(CorrectA));
    EXPECT_TRUE(window->listRows(FaultsList).empty());
    // Imported but not saved: the banks still hold their first bytes.
    EXPECT_TRUE(markedUnsaved()) << title();
    expectBanksUntouched();

    window->command(CmdSave);
    ASSERT_FALSE(window->messageBox()) << window->messageBox()->text;
    EXPECT_FALSE(markedUnsaved()) << title();
    const auto saved = authoring::loadGameFolder(".", authoring::Language::Russian);
    EXPECT_TRUE(saved.notes.empty());
    // 15 blocks of 3 questions, the imported one last in each.
    EXPECT_EQ(saved.set.total(), 45);
    for (int block = 1; block <= 15; ++block) {
        SCOPED_TRACE(block);
        ASSERT_EQ(saved.set.block(block).size(), 3u);
        expectNumberedQuestion(saved.set.block(block)[1], numberOf(block, 1));
        expectImported(saved.set.block(block)[2], block);
    }
}

TEST_F(Editor, SavedInAnotherFolderWhichItThenWorksIn)
{
    // Made beforehand, as the dialog's own "new folder" would make it: a
    // folder that is not there is refused by the dialog itself.
    const fs::path elsewhere = scratch.path() / L"копия игры";
    fs::create_directory(elsewhere);
    start();
    select(5, 1);
    window->typeOver(QuestionEdit, L"Правленый вопрос");
    ASSERT_TRUE(markedUnsaved());

    window->chooseMenu(kFileMenu, kSaveElsewhereItem);
    HWND dialog = window->waitForFileDialog();
    ASSERT_TRUE(dialog);
    // The folder is typed into the dialog and confirmed; the edited set is written there.
    ASSERT_TRUE(window->enterInFileDialog(dialog, elsewhere.wstring())) << "the dialog stayed open";
    ASSERT_FALSE(window->messageBox()) << window->messageBox()->text;
    EXPECT_FALSE(markedUnsaved()) << title();
    // The title names the new folder.
    EXPECT_EQ(title(), elsewhere.wstring() + L" — " + kProgramTitle);
    // The folder it was opened from is as it was.
    expectBanksUntouched();

    // The other bank is copied as it was; in this one only the edited line
    // differs.
    EXPECT_EQ(readFile(elsewhere / "bank.txt"), mainBank);
    const auto before = crlfLines(easyBank);
    const auto after = crlfLines(readFile(elsewhere / "bank0.txt"));
    ASSERT_EQ(after.size(), before.size());
    // Block 5 is the last block of bank0.txt: (5 - 1) * 2 + 1 = 9, counted from 0.
    const std::size_t edited = (5 - 1) * kPerBlock + 1;
    for (std::size_t line = 0; line < after.size(); ++line)
        if (line != edited) {
            EXPECT_EQ(after[line], before[line]) << "line " << line + 1;
        }
    // The copy reads back with all 30 questions, the edit in place and the question's other
    // answers kept.
    const auto saved = authoring::loadGameFolder(utf8(elsewhere), authoring::Language::Russian);
    EXPECT_TRUE(saved.notes.empty());
    EXPECT_EQ(saved.set.total(), 30);
    EXPECT_EQ(saved.set.block(5).at(1).question, "Правленый вопрос");
    EXPECT_EQ(saved.set.block(5).at(1).answers[2], "ответ " + std::to_string(numberOf(5, 1)) + "C");

    // The next save goes to the new folder too.
    select(14, 0);
    window->typeOver(AnswerEditD, L"ещё правка");
    window->command(CmdSave);
    ASSERT_FALSE(window->messageBox()) << window->messageBox()->text;
    EXPECT_FALSE(markedUnsaved()) << title();
    EXPECT_EQ(authoring::loadGameFolder(utf8(elsewhere), authoring::Language::Russian).set.block(14).at(0).answers[3],
              "ещё правка");
    expectBanksUntouched();
}

TEST_F(Editor, ExportWritesTheTypeChosenInTheDialog)
{
    struct Case {
        int typeSteps;  // down from the type the dialog starts with
        std::wstring ending;
        std::string firstLine;
    };
    // Type 0 is the CSV table; one step down is the question text.
    const Case cases[] = {
        {0, L".csv", "\xEF\xBB\xBF" "Блок;Вопрос;A;B;C;D;Верный;Тема"},
        {1, L".txt", "[block 1]"},
    };
    const fs::path to = scratch.path() / L"выгрузка";
    fs::create_directory(to);
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.ending));
        window->chooseMenu(kFileMenu, kExportItem);
        HWND dialog = window->waitForFileDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(window->fileTypes(dialog),
                  (std::vector<std::wstring>{L"Таблица CSV (*.csv)", L"Текст вопросов (*.txt)"}));
        // The dialog opens on the CSV type.
        EXPECT_EQ(window->fileTypeChosen(dialog), 0);
        for (int step = 0; step < c.typeSteps; ++step)
            window->stepFileType(dialog, true);
        EXPECT_EQ(window->fileTypeChosen(dialog), c.typeSteps);
        // The name offered follows the type.
        EXPECT_EQ(window->nameInFileDialog(dialog), L"вопросы" + c.ending);
        // The name without its ending: the type chosen gives it.
        ASSERT_TRUE(window->enterInFileDialog(dialog, (to / L"вопросы игры").wstring()))
            << "the dialog stayed open";
        ASSERT_FALSE(window->messageBox()) << window->messageBox()->text;

        // The file gets the chosen type's ending.
        const fs::path written = to / (L"вопросы игры" + c.ending);
        ASSERT_TRUE(fs::exists(written)) << "nothing at " << utf8(written);
        const std::string bytes = readFile(written);
        // The first line, cut before its CR or LF, shows which format was written.
        EXPECT_EQ(bytes.substr(0, bytes.find_first_of("\r\n")), c.firstLine);
        // Either format loads back with all 30 questions; question 18, block 9's second, is
        // checked in full.
        const auto loaded = authoring::loadQuestionFile(utf8(written), authoring::Language::Russian);
        EXPECT_TRUE(loaded.notes.empty());
        EXPECT_EQ(loaded.set.total(), 30);
        ASSERT_EQ(loaded.set.block(9).size(), 2u);
        expectNumberedQuestion(loaded.set.block(9)[1], numberOf(9, 1));
        // Exporting is no save.
        EXPECT_FALSE(markedUnsaved()) << title();
    }
    // One row a question after the header.
    EXPECT_EQ(crlfLines(readFile(to / L"вопросы игры.csv")).size(), 31u);
    expectBanksUntouched();
}

TEST_F(Editor, EscapeInTheFileDialogsWritesAndChangesNothing)
{
    struct Case {
        const char* command;
        wchar_t item;
    };
    const Case cases[] = {{"import", kImportItem}, {"save elsewhere", kSaveElsewhereItem}, {"export", kExportItem}};
    start();
    select(2, 1);
    window->typeOver(SubjectEdit, L"новая тема");
    const std::wstring titleBefore = title();
    const auto blocksBefore = window->listRows(BlocksList);
    // A snapshot of every file under the scratch folder, names and bytes, taken while an unsaved
    // edit is pending.
    const auto filesBefore = filesUnder(scratch.path());
    ASSERT_TRUE(markedUnsaved());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        window->chooseMenu(kFileMenu, c.item);
        HWND dialog = window->waitForFileDialog();
        ASSERT_TRUE(dialog);
        // After Escape: no box, the same title, blocks and field, and no file added, removed or
        // rewritten.
        ASSERT_TRUE(window->escapeFileDialog(dialog)) << "the dialog stayed open";
        EXPECT_FALSE(window->messageBox());
        EXPECT_EQ(title(), titleBefore);
        EXPECT_EQ(window->listRows(BlocksList), blocksBefore);
        EXPECT_EQ(window->text(SubjectEdit), L"новая тема");
        const auto files = filesUnder(scratch.path());
        EXPECT_EQ(namesOf(files), namesOf(filesBefore));
        EXPECT_TRUE(files == filesBefore) << "a file was rewritten";
    }
}


// The editor from the player's zip, started as a double click starts it:
// no argument, in its own folder, where the shipped banks are.
TEST(ShippedBanks, OpenEditAndSaveInItsOwnFolder)
{
    // Skipped when VORNAKS_SHIPPED_BANKS is not set.
    if (shippedFolder.empty())
        GTEST_SKIP() << "VORNAKS_SHIPPED_BANKS names no folder";
    fs::current_path(shippedFolder);
    const std::string easyBank = readBytes("bank0.txt");
    // An empty command line: the editor opens the folder it is started in.
    GameWindow window(editorProgram, shippedFolder, L"", kEditorClass);
    ASSERT_TRUE(window.form());
    ASSERT_FALSE(window.messageBox()) << window.messageBox()->text;
    // The shipped banks may give warnings, but nothing else.
    for (const auto& fault : window.listRows(FaultsList))
        EXPECT_EQ(fault.rfind(L"Предупреждение", 0), 0u) << fault;
    const auto before = authoring::loadGameFolder(".", authoring::Language::Russian).set;
    // Row 9 is block 10, which the checks below read.
    window.clickRow(BlocksList, 9);
    window.clickRow(QuestionsList, 0);
    window.typeOver(AnswerEditD, L"другой ответ");
    window.command(CmdSave);
    ASSERT_FALSE(window.messageBox()) << window.messageBox()->text;
    const auto after = authoring::loadGameFolder(".", authoring::Language::Russian).set;
    EXPECT_EQ(after.block(10).at(0).answers[3], "другой ответ");
    EXPECT_EQ(after.block(10).at(0).question, before.block(10).at(0).question);
    EXPECT_EQ(after.total(), before.total());
    // The edit in block 10 leaves bank0.txt byte for byte as it was.
    EXPECT_EQ(readBytes("bank0.txt"), easyBank);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags, so argc 2 means only the editor's path is
    // left; otherwise the usage is printed and the status is 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: editor_test PATH_TO_VORNAKS_EDITOR_EXE\n");
        return 2;
    }
    editorProgram = fs::absolute(argv[1]);
    // Without the variable, the ShippedBanks test skips.
    if (const char* shipped = std::getenv("VORNAKS_SHIPPED_BANKS"))
        shippedFolder = fs::absolute(shipped);
    return RUN_ALL_TESTS();
}
