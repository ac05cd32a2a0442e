// Which families a control asks for, given what the machine has installed.

#include "ui/control_fonts.h"

#include <gtest/gtest.h>

// Each case gives the designed family, the families installed, and the exact ordered list that
// askedFamilies must return.
TEST(ControlFonts, AskForTheDesignedFamilyAndStandInsOnlyWhereInstalled)
{
    const struct {
        const char* label;
        QString family;
        QSet<QString> installed;
        QStringList asked;
    } cases[] = {
        {"designed family installed", "Times New Roman", {"Times New Roman", "Liberation Serif", "DejaVu Sans"},
         {"Times New Roman", "Liberation Serif"}},
        {"stand-in alone", "Times New Roman", {"Liberation Serif", "DejaVu Sans"}, {"Liberation Serif"}},
        {"stand-in and the family with Cyrillic", "Comic Sans MS", {"Comic Neue", "Liberation Sans"},
         {"Comic Neue", "Liberation Sans"}},
        {"Cyrillic family alone", "Comic Sans MS", {"Liberation Sans"}, {"Liberation Sans"}},
        {"second stand-in alone", "Bookman Old Style", {"URW Bookman"}, {"URW Bookman"}},
        {"nothing installed: Qt's fallback decides", "Arial", {"DejaVu Sans"}, {"Arial", "Liberation Sans"}},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE attaches the case label to any failure raised in this iteration.
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ui::askedFamilies(c.family, c.installed), c.asked);
    }
}
