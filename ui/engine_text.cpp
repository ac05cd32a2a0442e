#include "ui/engine_text.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace ui {

QString fromEngine(const std::string& cp1251)
{
    // Windows-1251 is a single-byte code page, so every call can start afresh.
    QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(cp1251.data(), static_cast<qsizetype>(cp1251.size())));
}

}  // namespace ui
