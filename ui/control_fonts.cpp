#include "ui/control_fonts.h"

#include <QHash>
#include <QStringList>

namespace ui {

namespace {

QStringList familiesFor(const QString& family)
{
    // Comic Neue and TeX Gyre Bonum have no Cyrillic; Qt takes each letter
    // from the first family in the list that has it.
    static const QHash<QString, QStringList> standIns = {
        {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")}},
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans")}},
        {QStringLiteral("Bookman Old Style"), {QStringLiteral("TeX Gyre Bonum"), QStringLiteral("URW Bookman")}},
    };
    return QStringList{family} + standIns.value(family);
}

}  // namespace

QFont controlFont(const QString& family, int pixelSize, FontStyle style)
{
    QFont font;
    font.setFamilies(familiesFor(family));
    font.setPixelSize(pixelSize);
    font.setBold(style != FontStyle::Regular);
    font.setItalic(style == FontStyle::BoldItalic);
    return font;
}

}  // namespace ui
