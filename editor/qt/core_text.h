#pragma once
// The one place where the authoring core's UTF-8 text becomes Qt's text and
// back.

#include <QString>

#include <string>

namespace editor {

inline QString fromCore(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string toCore(const QString& text)
{
    return text.toStdString();
}

// File names go to the core as the bytes the file system uses.
inline std::string pathToCore(const QString& path)
{
    const QByteArray bytes = path.toLocal8Bit();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

inline QString pathFromCore(const std::string& path)
{
    return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
}

}  // namespace editor
