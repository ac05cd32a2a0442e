#include "ui/control_fonts.h"

#include <QFontDatabase>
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
    // A family Qt does not have sends it through fontconfig's fallback
    // search (a sort of every installed font) for each style asked for,
    // only to land on the stand-in named next anyway. Asking only for the
    // families that are installed gives the same faces without that search.
    static const QStringList installed = QFontDatabase::families();
    QStringList families = standIns.value(family);
    if (families.isEmpty() || installed.contains(family, Qt::CaseInsensitive))
        families.prepend(family);
    return families;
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
