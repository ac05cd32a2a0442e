// Whole games through the Windows window: the real vornaks.exe started in a
// folder with banks whose correct answers are known, clicked and read from
// outside as a user and a screen reader would.

#include "tests/support/banks.h"
#include "tests/support/scratch_dir.h"
#include "tests/win32/game_window.h"
#include "win32/control_ids.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace win32ui;
using win32_driver::GameWindow;

namespace {

std::filesystem::path gameProgram;
// The folder of the banks that ship in the player's zip, if named.
std::filesystem::path shippedBanks;

// Question k's correct answer: A, B, C, D, A, ...
int correctOf(int question)
{
    return (question - 1) % 4 + 1;
}

int wrongOf(int question)
{
    return correctOf(question) % 4 + 1;
}

const std::array<int, 15> kPrizes = {100,   200,   300,   500,    1000,   2000,   4000,  8000,
                                     16000, 32000, 64000, 125000, 250000, 500000, 1000000};

std::wstring number(int n)
{
    return std::to_wstring(n);
}

std::wstring questionText(int k)
{
    return L"Вопрос " + number(k);
}

class WholeGames : public ::testing::Test {
protected:
    WholeGames()
    {
        std::vector<int> corrects;
        for (int k = 1; k <= 15; ++k)
            corrects.push_back(correctOf(k));
        testing_support::writeOneLinePerBlockBanks(corrects);
    }

    void startGame()
    {
        game.click(Label1);
        ASSERT_FALSE(game.messageBox()) << "Start showed a box";
        ASSERT_EQ(game.text(Label4), L"Вопрос № 1");
    }

    // Answers question k correctly and closes the correct-answer box.
    void answerRight(int k)
    {
        SCOPED_TRACE(k);
        ASSERT_EQ(game.text(Memo1), questionText(k));
        game.click(BitBtn1 + correctOf(k) - 1);
        const auto box = game.closeMessageBox();
        EXPECT_EQ(box.caption, kApplicationTitle);
        EXPECT_EQ(box.text, L"Молодец! Совершенно верно! Есть " + number(kPrizes[static_cast<std::size_t>(k - 1)]) +
                                L" баллов");
        EXPECT_FALSE(box.errorIcon);
    }

    testing_support::ScratchDir folder;
    GameWindow game{gameProgram, folder.path()};
};

TEST_F(WholeGames, FirstStateAsTheWindowIsShown)
{
    EXPECT_EQ(game.text(Memo1), L"");
    EXPECT_EQ(game.text(Label4), L"Вопрос №");
    const std::array<std::wstring, 4> captions = {L"A:", L"B:", L"C:", L"D:"};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(game.text(BitBtn1 + n), captions[static_cast<std::size_t>(n)]);
    EXPECT_EQ(game.ladderRow(), -1);
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(game.latched(n)) << n;
    EXPECT_EQ(game.focus(), game.control(ListBox1));
    EXPECT_FALSE(game.messageBox());

    // The task bar shows the application window's title; the main window,
    // owned by it, keeps its own caption.
    HWND owner = GetWindow(game.form(), GW_OWNER);
    ASSERT_NE(owner, nullptr);
    wchar_t title[64] = {};
    GetWindowTextW(owner, title, 64);
    EXPECT_STREQ(title, kApplicationTitle);
    EXPECT_TRUE(IsWindowVisible(owner));
    EXPECT_EQ(GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    GetWindowTextW(game.form(), title, 64);
    EXPECT_STREQ(title, kFormCaption);
}

// Where a control sits in its parent's client area.
RECT placeIn(HWND parent, HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST_F(WholeGames, EveryControlAtItsPlaceAndTheWindowCentred)
{
    const struct {
        int id;
        RECT place;  // left, top, right, bottom
    } controls[] = {
        {Label2, {536, 0, 561, 27}},       {Label3, {568, 0, 593, 27}},       {SpeedButton1, {8, 64, 48, 104}},
        {SpeedButton2, {48, 64, 88, 104}}, {SpeedButton3, {88, 64, 128, 104}}, {Label4, {192, 72, 385, 97}},
        {Image1, {0, 0, 538, 30}},         {Image2, {0, 32, 594, 54}},        {Label1, {16, 30, 89, 60}},
        {Label5, {88, 30, 161, 60}},       {Label7, {160, 30, 297, 60}},      {Label8, {296, 30, 401, 60}},
        {Label9, {408, 30, 593, 60}},      {GroupBox1, {432, 64, 593, 337}},  {Memo1, {8, 112, 425, 257}},
        {BitBtn1, {8, 264, 213, 297}},     {BitBtn2, {220, 264, 425, 297}},   {BitBtn3, {8, 304, 213, 337}},
        {BitBtn4, {220, 304, 425, 337}},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.id);
        HWND control = game.control(c.id);
        EXPECT_EQ(GetParent(control), game.form());
        const RECT r = placeIn(game.form(), control);
        EXPECT_EQ(r.left, c.place.left);
        EXPECT_EQ(r.top, c.place.top);
        EXPECT_EQ(r.right, c.place.right);
        EXPECT_EQ(r.bottom, c.place.bottom);
    }
    // The ladder and its heading are inside the group box.
    for (const auto& [id, place] : {std::pair{Label6, RECT{8, 16, 153, 31}}, std::pair{ListBox1, RECT{8, 32, 153, 265}}}) {
        SCOPED_TRACE(id);
        HWND control = game.control(id);
        EXPECT_EQ(GetParent(control), game.control(GroupBox1));
        const RECT r = placeIn(GetParent(control), control);
        EXPECT_TRUE(EqualRect(&r, &place)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }

    RECT client;
    GetClientRect(game.form(), &client);
    EXPECT_EQ(client.right, 594);
    EXPECT_EQ(client.bottom, 345);
    RECT window;
    GetWindowRect(game.form(), &window);
    EXPECT_EQ(window.right - window.left, 598);
    EXPECT_EQ(window.bottom - window.top, 349);
    EXPECT_EQ(window.left, (GetSystemMetrics(SM_CXSCREEN) - 598) / 2);
    EXPECT_EQ(window.top, (GetSystemMetrics(SM_CYSCREEN) - 349) / 2);
    EXPECT_EQ(GetWindowLongW(game.form(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);

    // Labels are static controls whose text is their caption.
    const std::pair<int, const wchar_t*> captions[] = {
        {Label1, L"Старт"},     {Label5, L"Стоп"},      {Label7, L"О программе"}, {Label8, L"Об авторе"},
        {Label9, L"О редактировании"}, {Label2, L"V"}, {Label3, L"X"},           {Label6, L"№ вопроса и цена"},
        {GroupBox1, L"Ваш текущий счет:"},
    };
    for (const auto& [id, caption] : captions)
        EXPECT_EQ(game.text(id), caption) << id;

    // Where the command labels overlap by a pixel column, the one to the
    // right lies on top: it is painted last and takes the click.
    const std::pair<int, POINT> overlaps[] = {{Label5, {88, 45}}, {Label7, {160, 45}}, {Label8, {296, 45}}};
    for (const auto& [id, at] : overlaps)
        EXPECT_EQ(ChildWindowFromPointEx(game.form(), at, CWP_SKIPINVISIBLE), game.control(id)) << at.x;

    // Hints on exactly the seven controls that have one.
    EXPECT_EQ(game.hintCount(), 7);
}

TEST_F(WholeGames, RestingThePointerShowsTheControlsHint)
{
    const struct {
        int id;
        const wchar_t* hint;
    } hinted[] = {
        {Label2, L"Свернуть"},
        {Label3, L"Закрыть"},
        {SpeedButton1, L"Убрать два неправильных ответа"},
        {SpeedButton2, L"Помощь извне"},
        {SpeedButton3, L"Прозвонить друга"},
        {Label1, L"Начать игру"},
        {Label5, L"Стоп! Беру баллы!"},
    };
    for (const auto& c : hinted) {
        SCOPED_TRACE(c.id);
        // From a control without a hint, so that no hint is up already
        // (a hint that is up follows the pointer to the next control).
        game.restPointer(Label7);
        ASSERT_TRUE(game.waitForNoHint());
        game.restPointer(c.id);
        EXPECT_EQ(game.waitForHint(), std::optional<std::wstring>(c.hint));
    }
    // A control without a hint: the last hint goes, and none comes in
    // twice the time a hint takes to show.
    game.restPointer(Label7);
    EXPECT_TRUE(game.waitForNoHint());
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    EXPECT_EQ(game.hintShown(), std::nullopt);
}

TEST_F(WholeGames, AClickTakesTheHintDown)
{
    // Without a box: the Start label.
    game.restPointer(Label1);
    ASSERT_EQ(game.waitForHint(), std::optional<std::wstring>(L"Начать игру"));
    game.click(Label1);
    EXPECT_EQ(game.hintShown(), std::nullopt);
    EXPECT_EQ(game.text(Label4), L"Вопрос № 1");

    // With a box: the audience's vote, read with no hint over it.
    game.restPointer(SpeedButton2);
    ASSERT_EQ(game.waitForHint(), std::optional<std::wstring>(L"Помощь извне"));
    game.click(SpeedButton2);
    ASSERT_TRUE(game.messageBox());
    EXPECT_EQ(game.hintShown(), std::nullopt);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    EXPECT_EQ(game.hintShown(), std::nullopt);
    game.closeMessageBox();
}

TEST_F(WholeGames, ALifelineShowsLatchedWhileItsBoxIsOpen)
{
    startGame();
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        game.click(SpeedButton1 + n - 1);
        ASSERT_TRUE(game.messageBox());
        EXPECT_TRUE(game.latched(n));
        game.closeMessageBox();
        EXPECT_TRUE(game.latched(n));
    }
}

TEST_F(WholeGames, LadderRowsAsDesigned)
{
    const std::wstring rows[] = {
        L" 15       1 000 000 баллов", L" 14          500 000 баллов", L" 13          250 000 баллов",
        L" 12          125 000 баллов", L" 11            64 000 баллов", L" 10            32 000 баллов",
        L" 9              16 000 баллов", L" 8                8 000 баллов", L" 7                4 000 баллов",
        L" 6                2 000 баллов", L" 5                1 000 баллов", L" 4                   500 баллов",
        L" 3                   300 баллов", L" 2                   200 баллов", L" 1                   100 баллов",
    };
    ASSERT_EQ(game.ladderRows().size(), 15u);
    for (std::size_t r = 0; r < 15; ++r)
        EXPECT_EQ(game.ladderRows()[r], rows[r]) << r;
    EXPECT_EQ(game.ladderItemHeight(), 15);
}

TEST_F(WholeGames, TabGoesLadderQuestionAnswersAndEnterPressesTheFocusedAnswer)
{
    startGame();
    const int order[] = {Memo1, BitBtn1, BitBtn2, BitBtn3, BitBtn4, ListBox1, Memo1, BitBtn1};
    ASSERT_EQ(game.focus(), game.control(ListBox1));
    for (int id : order) {
        game.pressKey(VK_TAB);
        ASSERT_TRUE(game.waitForFocus(game.control(id))) << "Tab did not reach control " << id;
    }
    // Question 1's correct answer is A, on the focused button.
    game.pressKey(VK_RETURN);
    const auto box = game.closeMessageBox();
    EXPECT_EQ(box.text, L"Молодец! Совершенно верно! Есть 100 баллов");
    EXPECT_EQ(game.text(Label4), L"Вопрос № 2");
}

TEST_F(WholeGames, ArrowKeysOnTheAnswersMoveTheFocusAsTabDoes)
{
    startGame();
    game.pressKey(VK_TAB);
    game.pressKey(VK_TAB);
    ASSERT_TRUE(game.waitForFocus(game.control(BitBtn1)));
    const struct {
        WPARAM key;
        int to;
    } steps[] = {{VK_RIGHT, BitBtn2}, {VK_DOWN, BitBtn3}, {VK_LEFT, BitBtn2}, {VK_UP, BitBtn1},
                 {VK_UP, Memo1},      {VK_TAB, BitBtn1}, {VK_LEFT, Memo1}};
    for (const auto& step : steps) {
        game.pressKey(step.key);
        ASSERT_TRUE(game.waitForFocus(game.control(step.to))) << "key " << step.key << " did not reach " << step.to;
    }
    // From the last answer the focus goes round to the ladder, as with Tab.
    for (int i = 0; i < 4; ++i)
        game.pressKey(VK_TAB);
    ASSERT_TRUE(game.waitForFocus(game.control(BitBtn4)));
    game.pressKey(VK_DOWN);
    EXPECT_TRUE(game.waitForFocus(game.control(ListBox1)));
    EXPECT_FALSE(game.messageBox());
}

TEST_F(WholeGames, HoldingEnterOnAnAnswerAnswersOneQuestion)
{
    startGame();
    game.pressKey(VK_TAB);
    game.pressKey(VK_TAB);
    ASSERT_TRUE(game.waitForFocus(game.control(BitBtn1)));
    // Question 1's correct answer is A, on the focused button; question 2's
    // is B, so a repeat that pressed A again would lose the game.
    game.keyDown(VK_RETURN, false);
    EXPECT_EQ(game.closeMessageBox().text, L"Молодец! Совершенно верно! Есть 100 баллов");
    ASSERT_TRUE(game.waitForFocus(game.control(BitBtn1)));
    for (int i = 0; i < 5; ++i)
        game.keyDown(VK_RETURN, true);
    game.keyUp(VK_RETURN);
    // Keys are handled in order: once Tab has moved the focus, the held
    // Enter has been handled too.
    game.pressKey(VK_TAB);
    ASSERT_TRUE(game.waitForFocus(game.control(BitBtn2)));
    EXPECT_FALSE(game.messageBox());
    EXPECT_EQ(game.text(Label4), L"Вопрос № 2");
    EXPECT_EQ(game.text(Memo1), questionText(2));
}

TEST_F(WholeGames, AnAmpersandInABankIsShownAndMakesNoShortcut)
{
    testing_support::Question first = testing_support::numberedQuestion(1, 1);
    first.text = "Кто из них AT&T?";
    first.answers[0] = "AT&T";
    first.answers[1] = "Procter & Gamble";
    std::vector<std::string> lines = {testing_support::storedLine(first)};
    for (int k = 2; k <= 5; ++k)
        lines.push_back(testing_support::storedLine(testing_support::numberedQuestion(k, correctOf(k))));
    testing_support::writeBank("bank0.txt", lines);
    startGame();

    EXPECT_EQ(game.text(Memo1), L"Кто из них AT&T?");
    EXPECT_EQ(game.accessibleName(BitBtn1), L"A: AT&T");
    EXPECT_EQ(game.accessibleName(BitBtn2), L"B: Procter & Gamble");
    EXPECT_EQ(game.accessibleName(BitBtn3), L"C: ответ 1C");

    // Neither Alt+T from the ladder nor T on an answer presses "AT&T" (the
    // correct answer); nor does Alt+Space press "Procter & Gamble".
    game.typeCharacter(L't', true);
    game.typeCharacter(L' ', true);
    game.pressKey(VK_TAB);
    game.pressKey(VK_TAB);
    game.pressKey(VK_TAB);
    ASSERT_TRUE(game.waitForFocus(game.control(BitBtn2)));
    game.typeCharacter(L't', false);
    game.pressKey(VK_TAB);
    ASSERT_TRUE(game.waitForFocus(game.control(BitBtn3)));
    EXPECT_FALSE(game.messageBox());
    EXPECT_EQ(game.text(Label4), L"Вопрос № 1");
    EXPECT_EQ(game.text(Memo1), L"Кто из них AT&T?");
}

TEST_F(WholeGames, LadderIgnoresTypedCharacters)
{
    // Every row starts with a space: a list that jumps by typed characters
    // would select one.
    game.type(ListBox1, L' ');
    game.type(ListBox1, L'1');
    EXPECT_EQ(game.ladderRow(), -1);
}

TEST_F(WholeGames, WonToTheMillionWithTheLadderRowAfterEachAnswer)
{
    startGame();
    for (int k = 1; k <= 15; ++k) {
        answerRight(k);
        if (k < 15) {
            EXPECT_EQ(game.ladderRow(), 15 - k) << k;
            EXPECT_EQ(game.text(Label4), L"Вопрос № " + number(k + 1));
        }
    }
    EXPECT_EQ(game.text(Memo1), L"Все! Поздравляю! Вы выиграли 1 000 000 баллов");
    EXPECT_EQ(game.ladderRow(), -1);
    EXPECT_EQ(game.text(Label4), L"Вопрос № 15");
    // The game is over: answers do nothing.
    game.click(BitBtn1);
    EXPECT_FALSE(game.messageBox());
}

TEST_F(WholeGames, LossesKeepTheGuaranteedSum)
{
    const struct {
        int question;
        const wchar_t* sum;
    } cases[] = {{5, L"0"}, {8, L"1000"}, {12, L"32 000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        game.click(Label1);
        for (int k = 1; k < c.question; ++k)
            answerRight(k);
        game.click(BitBtn1 + wrongOf(c.question) - 1);
        EXPECT_FALSE(game.messageBox());
        EXPECT_EQ(game.text(Memo1), std::wstring(L"Как сильно вы ошибаетесь! Ваш выигрыш сегодня составил ") + c.sum +
                                        L" баллов");
        // The ladder keeps the last question answered right.
        EXPECT_EQ(game.ladderRow(), 15 - (c.question - 1));
        game.click(BitBtn1 + correctOf(c.question) - 1);
        EXPECT_FALSE(game.messageBox()) << "an answer after the loss was judged";
    }
}

TEST_F(WholeGames, StopAfterThreeRightAnswers)
{
    startGame();
    for (int k = 1; k <= 3; ++k)
        answerRight(k);
    game.click(Label5);
    const auto box = game.closeMessageBox();
    EXPECT_EQ(box.text, L"Чтож не хотите играть дальше - до свидания! Вы выиграли 300 баллов.");
    EXPECT_EQ(game.text(Memo1), L"Для начала новой игры нажми \"Старт\"");
    EXPECT_EQ(game.ladderRow(), -1);
}

TEST_F(WholeGames, EachLifelineOnce)
{
    startGame();
    // Question 1: the correct answer is A.
    game.click(SpeedButton1);
    EXPECT_FALSE(game.messageBox());
    EXPECT_TRUE(game.latched(1));
    EXPECT_EQ(game.text(BitBtn1), L"A: ответ 1A");
    int blank = 0;
    for (int n = 2; n <= 4; ++n)
        blank += game.text(BitBtn1 + n - 1).empty() ? 1 : 0;
    EXPECT_EQ(blank, 2);

    game.click(SpeedButton2);
    const auto votes = game.closeMessageBox();
    EXPECT_EQ(votes.text.rfind(L"Голоса распределились так: A-", 0), 0u) << votes.text.size();
    EXPECT_TRUE(game.latched(2));

    game.click(SpeedButton3);
    const auto call = game.closeMessageBox();
    EXPECT_TRUE(call.text == L"Я считаю правильным ответ \"A\"" || call.text == L"Я не знаю правильного ответа!");
    EXPECT_TRUE(game.latched(3));

    // Used: a second click shows nothing and the buttons stay latched.
    for (int n = 1; n <= 3; ++n) {
        game.click(SpeedButton1 + n - 1);
        EXPECT_FALSE(game.messageBox()) << n;
        EXPECT_TRUE(game.latched(n)) << n;
    }
    answerRight(1);
}

TEST_F(WholeGames, StartDuringAGameChangesNothing)
{
    startGame();
    answerRight(1);
    answerRight(2);
    game.click(SpeedButton2);
    game.closeMessageBox();
    const std::wstring question = game.text(Memo1);

    game.click(Label1);
    EXPECT_FALSE(game.messageBox());
    EXPECT_EQ(game.text(Label4), L"Вопрос № 3");
    EXPECT_EQ(game.text(Memo1), question);
    EXPECT_EQ(game.ladderRow(), 13);
    // Lifelines are once per game, also across a Start in the middle of it.
    EXPECT_TRUE(game.latched(2));
    answerRight(3);
}

TEST_F(WholeGames, MissingBankIsReportedAndStartPlaysOnceItIsBack)
{
    std::filesystem::rename("bank.txt", "bank.bak");
    game.click(Label1);
    const auto report = game.closeMessageBox();
    EXPECT_EQ(report.caption, kApplicationTitle);
    EXPECT_EQ(report.text, L"File not found.");
    EXPECT_TRUE(report.errorIcon);

    std::filesystem::rename("bank.bak", "bank.txt");
    startGame();
    answerRight(1);
}

TEST_F(WholeGames, CloseMarkEndsTheProgramAndLeavesTheGameList)
{
    startGame();
    answerRight(1);
    game.click(Label3);
    EXPECT_EQ(game.waitForExit(10000), std::optional<DWORD>(0));
    EXPECT_TRUE(std::filesystem::exists("spisok.txt"));
}

TEST_F(WholeGames, MinimiseMarkHidesTheWindowUntilTheTaskBarRestoresIt)
{
    HWND owner = GetWindow(game.form(), GW_OWNER);
    game.click(Label2);
    EXPECT_TRUE(IsIconic(owner));
    EXPECT_FALSE(IsWindowVisible(game.form()));
    ShowWindow(owner, SW_RESTORE);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(owner, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
    EXPECT_TRUE(IsWindowVisible(game.form()));
}

TEST_F(WholeGames, DraggingTheTitleMovesTheWindowInFivePixelSteps)
{
    RECT before;
    GetWindowRect(game.form(), &before);
    game.mouse(Image1, WM_LBUTTONDOWN, MK_LBUTTON, 0, 0);
    EXPECT_EQ(game.capture(), game.control(Image1));
    // Far outside the artwork: the artwork holds the mouse, so the drag goes on.
    game.mouse(Image1, WM_MOUSEMOVE, MK_LBUTTON, 10, -40);
    game.mouse(Image1, WM_LBUTTONUP, 0, 10, -40);
    EXPECT_EQ(game.capture(), nullptr);
    RECT after;
    GetWindowRect(game.form(), &after);
    EXPECT_EQ(after.left - before.left, 5);
    EXPECT_EQ(after.top - before.top, -5);
    // Released: moving over the artwork no longer drags.
    game.mouse(Image1, WM_MOUSEMOVE, 0, 100, 10);
    RECT still;
    GetWindowRect(game.form(), &still);
    EXPECT_EQ(still.left, after.left);
}

TEST_F(WholeGames, LosingTheMouseEndsADrag)
{
    game.mouse(Image1, WM_LBUTTONDOWN, MK_LBUTTON, 0, 0);
    // Another window takes the mouse (a box of another program, a desktop
    // switch): the artwork is told so, and the left button's release goes
    // to that window.
    game.mouse(Image1, WM_CAPTURECHANGED, 0, 0, 0);
    RECT before;
    GetWindowRect(game.form(), &before);
    game.mouse(Image1, WM_MOUSEMOVE, 0, 40, 40);
    RECT after;
    GetWindowRect(game.form(), &after);
    EXPECT_TRUE(EqualRect(&before, &after)) << after.left - before.left << "," << after.top - before.top;
}

TEST_F(WholeGames, TheTaskBarCannotMinimiseOrCloseUnderAMessageBox)
{
    HWND owner = GetWindow(game.form(), GW_OWNER);
    game.click(Label7);
    ASSERT_TRUE(game.messageBox());
    EXPECT_FALSE(IsWindowEnabled(owner));
    // What the task bar's menu sends; each returns once handled.
    const std::pair<UINT, WPARAM> commands[] = {
        {WM_SYSCOMMAND, SC_MINIMIZE}, {WM_SYSCOMMAND, SC_CLOSE}, {WM_CLOSE, 0}};
    for (const auto& [message, command] : commands) {
        DWORD_PTR ignored = 0;
        EXPECT_TRUE(SendMessageTimeoutW(owner, message, command, 0, SMTO_NORMAL, 10000, &ignored)) << message;
    }
    EXPECT_FALSE(game.waitForExit(300));
    EXPECT_FALSE(IsIconic(owner));
    ASSERT_TRUE(game.messageBox());
    game.closeMessageBox();
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_TRUE(IsWindowVisible(game.form()));
    // Enabled again, the task bar's close ends the program.
    PostMessageW(owner, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(game.waitForExit(10000), std::optional<DWORD>(0));
}

RECT windowRect(HWND hwnd)
{
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
}

// Started from a shortcut set to "Minimised" or "Maximised", or with
// "start /min" or "start /max".
TEST(StartUpShowMode, MinimisedStartsWithTheTaskBarButtonAlone)
{
    testing_support::ScratchDir folder;
    GameWindow game{gameProgram, folder.path(), SW_SHOWMINNOACTIVE};
    HWND owner = GetWindow(game.form(), GW_OWNER);
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(IsIconic(owner));
    EXPECT_TRUE(IsWindowVisible(owner));
    EXPECT_FALSE(IsWindowVisible(game.form()));

    ShowWindow(owner, SW_RESTORE);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(owner, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
    EXPECT_TRUE(IsWindowVisible(game.form()));
    const RECT form = windowRect(game.form());
    EXPECT_EQ(form.right - form.left, 598);
    EXPECT_EQ(form.bottom - form.top, 349);
    EXPECT_EQ(form.left, (GetSystemMetrics(SM_CXSCREEN) - 598) / 2);
    EXPECT_EQ(form.top, (GetSystemMetrics(SM_CYSCREEN) - 349) / 2);
}

TEST(StartUpShowMode, MaximisedShowsTheWindowAtItsSizeAndNothingLarger)
{
    testing_support::ScratchDir folder;
    GameWindow game{gameProgram, folder.path(), SW_SHOWMAXIMIZED};
    HWND owner = GetWindow(game.form(), GW_OWNER);
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(IsWindowVisible(game.form()));
    EXPECT_FALSE(IsZoomed(owner));
    const RECT form = windowRect(game.form());
    EXPECT_EQ(form.right - form.left, 598);
    EXPECT_EQ(form.bottom - form.top, 349);
    // The task bar's menu cannot maximise it either.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(owner, WM_SYSCOMMAND, SC_MAXIMIZE, 0, SMTO_NORMAL, 10000, &ignored);
    EXPECT_FALSE(IsZoomed(owner));
    const auto windows = game.visibleWindows();
    EXPECT_FALSE(windows.empty());
    for (HWND hwnd : windows) {
        const RECT r = windowRect(hwnd);
        EXPECT_LE(r.right - r.left, 598) << hwnd;
        EXPECT_LE(r.bottom - r.top, 349) << hwnd;
    }
}

// The banks that ship in the player's zip, in the folder named by
// VORNAKS_SHIPPED_BANKS, start a game.
TEST(ShippedBanks, StartShowsTheFirstQuestion)
{
    if (shippedBanks.empty())
        GTEST_SKIP() << "VORNAKS_SHIPPED_BANKS names no folder";
    testing_support::ScratchDir folder;
    for (const char* bank : {"bank0.txt", "bank.txt"})
        std::filesystem::copy_file(shippedBanks / bank, bank);
    GameWindow game{gameProgram, folder.path()};
    game.click(Label1);
    EXPECT_FALSE(game.messageBox());
    EXPECT_EQ(game.text(Label4), L"Вопрос № 1");
    EXPECT_FALSE(game.text(Memo1).empty());
    const std::array<std::wstring, 4> prefixes = {L"A: ", L"B: ", L"C: ", L"D: "};
    for (int n = 0; n < 4; ++n) {
        const std::wstring caption = game.text(BitBtn1 + n);
        EXPECT_EQ(caption.rfind(prefixes[static_cast<std::size_t>(n)], 0), 0u) << n;
        EXPECT_GT(caption.size(), 3u) << n;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // For reading controls as screen readers do.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (argc != 2) {
        std::fprintf(stderr, "usage: whole_games_test PATH_TO_VORNAKS_EXE\n");
        return 2;
    }
    // Made absolute before any test moves to a folder of its own, which may
    // be on another drive.
    gameProgram = std::filesystem::absolute(argv[1]);
    if (const char* shipped = std::getenv("VORNAKS_SHIPPED_BANKS"))
        shippedBanks = std::filesystem::absolute(shipped);
    return RUN_ALL_TESTS();
}
