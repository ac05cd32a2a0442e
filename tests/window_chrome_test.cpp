// Dragging by the title artwork and the information boxes, in the engine.

#include "game/tform1.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

using game::MouseButton;
using game::WindowMove;
using testing_support::RecordingView;

TEST(TitleDrag, PointerEventsMoveTheWindowInFivePixelSteps)
{
    struct Event {
        int x, y;
        WindowMove expected;
        int lastX, lastY;
    };
    RecordingView view;
    game::TForm1 form(view);
    form.FormActivate();
    form.Image1MouseDown(MouseButton::Left);
    const Event events[] = {
        {2, 2, {0, 0}, 0, 0},        // within the dead zone
        {3, 0, {5, 0}, -2, 0},       // right: X adjusted by the step
        {-2, -5, {0, -5}, -2, 0},    // up only
        {10, 10, {5, 5}, 5, 5},      // a diagonal: one step on each axis
        {5, 5, {0, 0}, 5, 5},
        {1, 5, {-5, 0}, 6, 5},       // left: 5 - 1 > 2
        {100, 5, {5, 0}, 95, 5},     // a long way still moves one step
    };
    for (const auto& e : events) {
        EXPECT_EQ(form.Image1MouseMove(e.x, e.y), e.expected) << e.x << "," << e.y;
        EXPECT_EQ(form.lastX, e.lastX) << e.x << "," << e.y;
        EXPECT_EQ(form.lastY, e.lastY) << e.x << "," << e.y;
    }
}

TEST(TitleDrag, StepTwoTestsTheXAdjustedByStepOne)
{
    RecordingView view;
    game::TForm1 form(view);
    form.Image1MouseDown(MouseButton::Left);
    form.lastX = 0;
    // 8 - 0 > 2: right, X becomes 3 and lastX 3; step 2 then sees 3 - 3 = 0.
    EXPECT_EQ(form.Image1MouseMove(8, 0), (WindowMove{5, 0}));
    EXPECT_EQ(form.lastX, 3);
}

TEST(TitleDrag, ALaterDragStartsFromWhereTheLastOneLeftOff)
{
    RecordingView view;
    game::TForm1 form(view);
    form.Image1MouseDown(MouseButton::Left);
    form.Image1MouseMove(40, 20);
    form.Image1MouseUp(MouseButton::Left);
    EXPECT_EQ(form.Image1MouseMove(200, 20), (WindowMove{}));  // not dragging
    EXPECT_EQ(form.lastX, 35);
    form.Image1MouseDown(MouseButton::Left);
    // The first event compares with lastX = 35, not with the press position.
    EXPECT_EQ(form.Image1MouseMove(10, 15), (WindowMove{-5, 0}));
}

TEST(TitleDrag, OnlyTheLeftButtonDragsAndAnyReleaseEndsIt)
{
    RecordingView view;
    game::TForm1 form(view);
    form.Image1MouseDown(MouseButton::Right);
    EXPECT_FALSE(form.dragging);
    form.Image1MouseDown(MouseButton::Middle);
    EXPECT_FALSE(form.dragging);
    EXPECT_EQ(form.Image1MouseMove(50, 50), (WindowMove{}));

    form.Image1MouseDown(MouseButton::Left);
    EXPECT_TRUE(form.dragging);
    form.Image1MouseUp(MouseButton::Left);
    EXPECT_FALSE(form.dragging);
    EXPECT_TRUE(view.calls.empty());
}

TEST(InformationBoxes, EachShowsItsTextAndLeavesTheGameAlone)
{
    RecordingView view;
    game::TForm1 form(view);
    form.FormActivate();
    form.Label7Click();
    form.Label8Click();
    form.Label9Click();
    ASSERT_EQ(view.messages.size(), 3u);
    EXPECT_EQ(view.messages[0], "Программа \"Ворнакс 1.1\" - вариант телевизионной игры \"Брентолия\".");
    EXPECT_EQ(view.messages[1], "Программа \"Ворнакс 1.1\". Автор: команда разработчиков \"Ворнакс\", 2026 год. E-mail: vornaks-team@example.org");
    EXPECT_EQ(view.messages[2], "Для того, чтобы получить возможность самим подготовить варианты вопросов свяжитесь со мной. vornaks-team@example.org");
    EXPECT_EQ(view.calls.size(), 3u);
    EXPECT_FALSE(form.gameActive);
}
