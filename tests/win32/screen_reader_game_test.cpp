// Whole games in the Windows window with the keyboard alone, read as a
// screen reader reads them: texts and states with window messages, names,
// roles, states, keys and default actions through Active Accessibility
// (AccessibleObjectFromWindow), and the announcement of each new question
// through a WinEvent hook.

#include "tests/support/banks.h"
#include "tests/support/scratch_dir.h"
#include "tests/win32/game_window.h"
#include "win32/control_ids.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace win32ui;
using win32_driver::GameWindow;

namespace {

// main sets this to the absolute form of its one argument before any test runs, and each fixture's
// GameWindow starts the program from it.
std::filesystem::path gameProgram;

// Question k's right answer: 1 to 4 for A to D, in an order Tab must
// travel both ways for.
constexpr std::array<int, 15> kRight = {1, 2, 3, 4, 4, 3, 2, 1, 2, 4, 1, 3, 3, 1, 2};
// The points announced after question k is answered are kPrizes[k-1]; for example, k = 1 gives the
// "Есть 100 баллов" text that the game test expects.
const std::array<int, 15> kPrizes = {100,   200,   300,   500,    1000,   2000,   4000,  8000,
                                     16000, 32000, 64000, 125000, 250000, 500000, 1000000};

// What Active Accessibility tells of a control.
struct Accessible {
    // Each field keeps its default (empty or 0) when its Active Accessibility query fails; role
    // holds a ROLE_SYSTEM_* value and state a mask of STATE_SYSTEM_* bits.
    std::wstring name;
    LONG role = 0;
    LONG state = 0;
    std::wstring action;
    std::wstring key;
};

// Takes ownership of the BSTR: it copies SysStringLen characters and then frees the string, so the
// caller must not free it again; a null BSTR gives an empty string.
std::wstring take(BSTR text)
{
    std::wstring s = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return s;
}

// Returns the control's client-area object holding one reference, which the caller must Release,
// or null if the call fails.
IAccessible* accessibleOf(HWND control)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

// Returns nothing only when the control has no accessible object; otherwise each of the five
// queries that fails leaves its field at its default.
std::optional<Accessible> describe(HWND control)
{
    IAccessible* object = accessibleOf(control);
    if (!object)
        return std::nullopt;
    // VT_I4 with CHILDID_SELF asks about the object itself rather than one of its children.
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    Accessible seen;
    BSTR text = nullptr;
    if (SUCCEEDED(object->get_accName(self, &text)))
        seen.name = take(text);
    // Only a VT_I4 result is kept; VariantClear frees whatever else the call returned, because v
    // is reused for the state query.
    VARIANT v{};
    if (SUCCEEDED(object->get_accRole(self, &v)) && v.vt == VT_I4)
        seen.role = v.lVal;
    VariantClear(&v);
    if (SUCCEEDED(object->get_accState(self, &v)) && v.vt == VT_I4)
        seen.state = v.lVal;
    VariantClear(&v);
    // Reset so that a call which fails without writing the pointer does not leave behind the BSTR
    // that take already freed.
    text = nullptr;
    if (SUCCEEDED(object->get_accDefaultAction(self, &text)))
        seen.action = take(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accKeyboardShortcut(self, &text)))
        seen.key = take(text);
    // Balances the reference that accessibleOf handed over.
    object->Release();
    return seen;
}

// Name changes of the program's windows, as a screen reader hears of them.
std::vector<HWND> renamed;

// Records only name changes of a window's client object itself, which is how a new question is
// announced; announced() scans the list this fills.
void CALLBACK onWinEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD)
{
    if (event == EVENT_OBJECT_NAMECHANGE && object == OBJID_CLIENT && child == CHILDID_SELF)
        renamed.push_back(hwnd);
}

// Dispatches this thread's messages at least once and until `time` has passed; out-of-context
// WinEvent callbacks reach the hooking thread only while it pumps messages like this.
void pumpFor(std::chrono::milliseconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        Sleep(10);
    } while (std::chrono::steady_clock::now() < end);
}

// Each test gets a fresh scratch folder and a fresh game process; the constructor writes the banks
// with kRight as their answer order.
class ScreenReaderGame : public ::testing::Test {
protected:
    ScreenReaderGame()
    {
        testing_support::writeOneLinePerBlockBanks(std::vector<int>(kRight.begin(), kRight.end()));
    }

    void SetUp() override
    {
        // Active Accessibility calls in the tests need COM on this thread; TearDown balances this
        // with CoUninitialize.
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        DWORD pid = 0;
        // The hook is limited to the process that owns the main window, across all of its threads
        // (thread id 0).
        GetWindowThreadProcessId(game.form(), &pid);
        hook_ = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, onWinEvent, pid, 0,
                                WINEVENT_OUTOFCONTEXT);
        // renamed is shared by all tests, so events left from an earlier test must not count here.
        renamed.clear();
    }

    void TearDown() override
    {
        if (hook_)
            UnhookWinEvent(hook_);
        CoUninitialize();
    }

    // Presses a key (none for 0) on the focused control and waits until
    // `done` holds.
    template <typename Done>
    void key(WPARAM k, Done done, const char* what)
    {
        // A k of 0 only waits for `done`.
        if (k)
            game.pressKey(k);
        // On timeout, ASSERT_LT returns only from key(), so callers go on running and must cope
        // with `done` being false.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "waiting for " << what;
            Sleep(20);
        }
    }

    // Waits for a message box, reads it, and closes it with Enter.
    std::wstring closeBoxWithEnter()
    {
        std::optional<win32_driver::MessageBoxSeen> box;
        // The box is stored inside the predicate, so the last one read is still available after
        // the wait ends.
        key(0, [&] { return (box = game.messageBox()).has_value(); }, "a message box");
        // The box is empty here only if the wait above timed out.
        if (!box)
            return {};
        EXPECT_EQ(box->caption, kApplicationTitle);
        key(VK_RETURN, [&] { return !game.messageBox(); }, "the box to close");
        return box->text;
    }

    // Moves the focus to answer n with Tab, or back with the left arrow, and
    // presses Enter on it.
    void answerWithKeys(int n)
    {
        // Answers A to D are taken to have consecutive ids starting at BitBtn1, so n runs from 1
        // to 4.
        const HWND target = game.control(BitBtn1 + n - 1);
        // At most 8 moves are made. Focus before A (at = 0) moves forward with Tab. Focus past the
        // target moves back with the left arrow: for example, focus on D (at = 4) with n = 2 takes
        // two left-arrow presses.
        for (int step = 0; step < 8 && game.focus() != target; ++step) {
            const HWND from = game.focus();
            int at = 0;  // the ladder and the question come before A
            for (int i = 1; i <= 4; ++i)
                if (from == game.control(BitBtn1 + i - 1))
                    at = i;
            // Waiting until the focus leaves `from` makes each step count exactly one move.
            key(at < n ? VK_TAB : VK_LEFT, [&] { return game.focus() != from; }, "the focus to move");
        }
        ASSERT_EQ(game.focus(), target) << "Tab never reached answer " << n;
        // Enter is sent without waiting; callers then wait for the result box.
        game.pressKey(VK_RETURN);
    }

    // Pumps in 20 ms slices so hook callbacks arrive, and is true as soon as any name change of
    // `control` has been recorded since SetUp.
    bool announced(HWND control, std::chrono::milliseconds within = std::chrono::seconds(5))
    {
        const auto end = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < end) {
            pumpFor(std::chrono::milliseconds(20));
            for (HWND h : renamed)
                if (h == control)
                    return true;
        }
        return false;
    }

    // folder is declared before game, so it exists before the program starts in it and is
    // destroyed only after game is.
    testing_support::ScratchDir folder;
    GameWindow game{gameProgram, folder.path()};
    HWINEVENTHOOK hook_ = nullptr;
};

// Checks each command's Active Accessibility name, role, default action and shortcut; Label2 and
// Label3 have no key.
TEST_F(ScreenReaderGame, CommandsArePushButtonsNamedWithTheirKeysAndTheQuestionAreaByItsText)
{
    const struct {
        int id;
        const wchar_t* name;
        const wchar_t* key;
    } commands[] = {
        {Label1, L"Старт", L"F2"},
        {Label5, L"Стоп", L"F3"},
        {SpeedButton1, L"Убрать два неправильных ответа", L"F5"},
        {SpeedButton2, L"Помощь извне", L"F6"},
        {SpeedButton3, L"Прозвонить друга", L"F7"},
        {Label7, L"О программе", L"F1"},
        {Label8, L"Об авторе", L"F8"},
        {Label9, L"О редактировании", L"F9"},
        {Label2, L"Свернуть", L""},
        {Label3, L"Закрыть", L""},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.id);
        const auto seen = describe(game.control(c.id));
        ASSERT_TRUE(seen) << "no accessible object";
        EXPECT_EQ(seen->name, c.name);
        EXPECT_EQ(seen->role, ROLE_SYSTEM_PUSHBUTTON);
        EXPECT_EQ(seen->action, L"Нажать");
        EXPECT_EQ(seen->key, c.key);
        // Before a game starts, no command reports either the pressed bit or the checked bit.
        EXPECT_EQ(seen->state & (STATE_SYSTEM_PRESSED | STATE_SYSTEM_CHECKED), 0);
    }
    // The command labels keep their window text, which a mouse player sees.
    EXPECT_EQ(game.text(Label2), L"V");

    key(VK_F2, [&] { return game.text(Label4) == L"Вопрос № 1"; }, "question 1");
    const auto question = describe(game.control(Memo1));
    ASSERT_TRUE(question);
    EXPECT_EQ(question->name, L"Вопрос 1");
    EXPECT_TRUE(announced(game.control(Memo1))) << "the new question was not announced";

    // While the audience box is open, the lifeline button must report both the pressed and the
    // checked bits.
    key(VK_F6, [&] { return game.messageBox().has_value(); }, "the vote");
    EXPECT_EQ(describe(game.control(SpeedButton2))->state & (STATE_SYSTEM_PRESSED | STATE_SYSTEM_CHECKED),
              STATE_SYSTEM_PRESSED | STATE_SYSTEM_CHECKED)
        << "the audience lifeline is not latched while its box is open";
    closeBoxWithEnter();
}

TEST_F(ScreenReaderGame, ADefaultActionPressesTheCommandAndReturnsAtOnce)
{
    // The default action of About opens a box, and the call must return S_OK before that box is
    // closed.
    IAccessible* about = accessibleOf(game.control(Label7));
    ASSERT_NE(about, nullptr);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    // The call returns before the box it opens is closed.
    EXPECT_EQ(about->accDoDefaultAction(self), S_OK);
    about->Release();
    EXPECT_EQ(closeBoxWithEnter(), L"Программа \"Ворнакс 1.1\" - вариант телевизионной игры \"Брентолия\".");

    IAccessible* fifty = accessibleOf(game.control(SpeedButton1));
    ASSERT_NE(fifty, nullptr);
    EXPECT_EQ(fifty->accDoDefaultAction(self), S_OK);
    fifty->Release();
    // Lifeline 1 is 50:50, which F5 and SpeedButton1 also drive.
    key(0, [&] { return game.latched(1); }, "50:50 to latch");
}

TEST_F(ScreenReaderGame, WholeGameWithTheKeyboardAlone)
{
    // A key the keyboard repeats because it is held acts only once.
    game.keyDown(VK_F1, true);
    Sleep(300);
    EXPECT_FALSE(game.messageBox()) << "a repeated F1 opened a box";

    key(VK_F1, [&] { return game.messageBox().has_value(); }, "the About box");
    EXPECT_EQ(closeBoxWithEnter(), L"Программа \"Ворнакс 1.1\" - вариант телевизионной игры \"Брентолия\".");
    key(VK_F9, [&] { return game.messageBox().has_value(); }, "the editing box");
    // rfind(prefix, 0) == 0 holds only when the text begins with the prefix.
    EXPECT_EQ(closeBoxWithEnter().rfind(L"Для того, чтобы получить возможность самим подготовить", 0), 0u);
    key(VK_F8, [&] { return game.messageBox().has_value(); }, "the author box");
    EXPECT_EQ(closeBoxWithEnter().rfind(L"Программа \"Ворнакс 1.1\". Автор:", 0), 0u);

    key(VK_F2, [&] { return game.text(Label4) == L"Вопрос № 1"; }, "question 1");
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(game.text(Memo1), L"Вопрос " + std::to_wstring(k));
        const int right = kRight[static_cast<std::size_t>(k - 1)];
        if (k == 2) {
            // After 50:50, exactly two answer captions are empty, and the right answer is never
            // one of them.
            key(VK_F5, [&] { return game.latched(1); }, "50:50");
            int blank = 0;
            for (int n = 1; n <= 4; ++n)
                if (game.text(BitBtn1 + n - 1).empty()) {
                    ++blank;
                    EXPECT_NE(n, right) << "50:50 blanked the right answer";
                }
            EXPECT_EQ(blank, 2);
        }
        if (k == 3) {
            key(VK_F6, [&] { return game.messageBox().has_value(); }, "the vote");
            EXPECT_EQ(closeBoxWithEnter().rfind(L"Голоса распределились так: A-", 0), 0u);
            EXPECT_TRUE(game.latched(2));
        }
        if (k == 4) {
            key(VK_F7, [&] { return game.messageBox().has_value(); }, "the friend");
            const std::wstring call = closeBoxWithEnter();
            // The friend either does not know or names the right letter; for example, right = 4
            // indexes "ABCD" to get 'D'.
            EXPECT_TRUE(call == L"Я не знаю правильного ответа!" ||
                        call == std::wstring(L"Я считаю правильным ответ \"") + L"ABCD"[right - 1] + L"\"")
                << call;
            EXPECT_TRUE(game.latched(3));
        }
        answerWithKeys(right);
        // On question 1, F2, F3 and F5 are pressed while the result box is open, and 50:50 must
        // stay unlatched.
        if (k == 1) {
            // Under a message box the command keys do nothing.
            key(0, [&] { return game.messageBox().has_value(); }, "the box");
            for (WPARAM stray : {VK_F2, VK_F3, VK_F5})
                game.pressKey(stray);
            Sleep(300);
            EXPECT_FALSE(game.latched(1)) << "F5 under a box latched 50:50";
        }
        EXPECT_EQ(closeBoxWithEnter(),
                  L"Молодец! Совершенно верно! Есть " + std::to_wstring(kPrizes[static_cast<std::size_t>(k - 1)]) +
                      L" баллов");
        if (k < 15) {
            EXPECT_EQ(game.text(Label4), L"Вопрос № " + std::to_wstring(k + 1));
            // The ladder row of the next question counts down: it is 14 after question 1 and 1
            // after question 14.
            EXPECT_EQ(game.ladderRow(), 15 - k);
        }
    }
    EXPECT_EQ(game.text(Memo1), L"Все! Поздравляю! Вы выиграли 1 000 000 баллов");
    // After the fifteenth answer, no ladder row is selected.
    EXPECT_EQ(game.ladderRow(), -1);

    // A second game: one right answer, then F3 takes the points.
    key(VK_F2, [&] { return game.text(Memo1) == L"Вопрос 1"; }, "the second game");
    // A new game in the same process starts with all three lifelines unlatched.
    EXPECT_FALSE(game.latched(1) || game.latched(2) || game.latched(3));
    answerWithKeys(kRight[0]);
    EXPECT_EQ(closeBoxWithEnter(), L"Молодец! Совершенно верно! Есть 100 баллов");
    key(VK_F3, [&] { return game.messageBox().has_value(); }, "the Stop box");
    EXPECT_EQ(closeBoxWithEnter(), L"Чтож не хотите играть дальше - до свидания! Вы выиграли 100 баллов.");
    EXPECT_EQ(game.text(Memo1), L"Для начала новой игры нажми \"Старт\"");
}

}  // namespace

// InitGoogleTest removes gtest's own flags from argv first, so argc then counts only the program
// name and the path to the game; any other count exits with code 2.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen_reader_game_test PATH_TO_VORNAKS_EXE\n");
        return 2;
    }
    gameProgram = std::filesystem::absolute(argv[1]);
    return RUN_ALL_TESTS();
}
