/*
 * Named COLORREF values for the window, each built with RGB from red, green and blue levels of 0
 * to 255.
 */
#pragma once
// The window's colours.

#include <windows.h>

namespace win32ui {

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kLime = RGB(0, 255, 0);
inline constexpr COLORREF kYellow = RGB(255, 255, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
// Blue at half intensity, 128 of 255.
inline constexpr COLORREF kNavy = RGB(0, 0, 128);

}  // namespace win32ui
