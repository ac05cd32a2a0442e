#include "ui/control_fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace ui {

namespace {

QStringList designedAndStandIns(const QString& family)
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

// The installed families by their own names, not through fontconfig's
// aliases, which would call "Times New Roman" installed where only its
// stand-in is.
const QSet<QString>& installedFamilies()
{
    static const QSet<QString> installed = [] {
        const QStringList families = QFontDatabase::families();
        return QSet<QString>(families.begin(), families.end());
    }();
    return installed;
}

}  // namespace

QStringList askedFamilies(const QString& family, const QSet<QString>& installed)
{
    const QStringList all = designedAndStandIns(family);
    QStringList asked;
    for (const QString& name : all)
        if (installed.contains(name))
            asked << name;
    return asked.isEmpty() ? all : asked;
}

QFont controlFont(const QString& family, int pixelSize, FontStyle style)
{
    QFont font;
    font.setFamilies(askedFamilies(family, installedFamilies()));
    font.setPixelSize(pixelSize);
    font.setBold(style != FontStyle::Regular);
    font.setItalic(style == FontStyle::BoldItalic);
    return font;
}

}  // namespace ui
