#pragma once
// Control fonts by the family the window was designed with. Where that
// family is not installed, metric-compatible free families stand in, and a
// family with Cyrillic letters follows any stand-in that lacks them.

#include <QFont>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ui {

enum class FontStyle { Regular, Bold, BoldItalic };

// pixelSize is the character height in pixels.
QFont controlFont(const QString& family, int pixelSize, FontStyle style);

// The families a control asks for, given the families installed: the
// designed one and its stand-ins, each only where installed, since every
// family that is not costs Qt a search of all fonts in fallback order at
// start-up. With none of them installed, all are asked for and Qt's own
// fallback decides.
QStringList askedFamilies(const QString& family, const QSet<QString>& installed);

}  // namespace ui
