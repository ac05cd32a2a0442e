#pragma once
// The one place where the engine's Windows-1251 text becomes Unicode.

#include <QString>

#include <string>

namespace ui {

QString fromEngine(const std::string& cp1251);

}  // namespace ui
