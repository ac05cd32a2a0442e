// The game's choice of Qt platform from QT_QPA_PLATFORM and DISPLAY.

#include "ui/display_platform.h"

#include <gtest/gtest.h>

TEST(DisplayPlatform, TakesX11WhereADisplayIsAtHandUnlessThePlayerChose)
{
    const struct {
        const char* chosen;
        const char* display;
        const char* expected;
    } cases[] = {
        {"", ":0", "xcb"},               // a Wayland or X11 desktop with an X display
        {"", "localhost:10.0", "xcb"},   // X over ssh
        {"", "", ""},                     // Wayland alone: Qt's own choice
        {"wayland", ":0", ""},            // the player's choice stands
        {"offscreen", "", ""},
        {"xcb", ":1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("QT_QPA_PLATFORM=") + c.chosen + " DISPLAY=" + c.display);
        EXPECT_EQ(ui::displayPlatform(c.chosen, c.display), QByteArray(c.expected));
    }
}

TEST(DisplayPlatform, IsPutIntoTheEnvironmentOnlyWhenChosen)
{
    qputenv("DISPLAY", ":5");
    qunsetenv("QT_QPA_PLATFORM");
    ui::chooseDisplayPlatform();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb");

    qputenv("QT_QPA_PLATFORM", "wayland");
    ui::chooseDisplayPlatform();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland");

    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("DISPLAY");
    ui::chooseDisplayPlatform();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
}
