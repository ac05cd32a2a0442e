#pragma once
// The selected question as the game shows it: the question area and the four
// answer buttons in the game window's sizes, fonts and colours, drawn by the
// game window's own painting code. A caption the button cuts is drawn in
// red, a question the area cuts in yellow.

#include "win32/gdi_objects.h"

#include <windows.h>

#include <array>
#include <string>

namespace editor {

class Preview {
public:
    // The preview's size in pixels: the game's question area and answer
    // buttons with the space between and around them.
    static constexpr int kWidth = 433;
    static constexpr int kHeight = 241;

    Preview(HWND parent, int id, const win32ui::GdiObjects& gdi);
    Preview(const Preview&) = delete;
    Preview& operator=(const Preview&) = delete;

    HWND handle() const { return hwnd_; }

    // Texts as the game sets them, the captions with their letters; `cut`
    // marks the captions the buttons cut, `questionCut` a question longer
    // than the area shows.
    void show(const std::wstring& question, const std::array<std::wstring, 4>& captions,
              const std::array<bool, 4>& cut, bool questionCut);

private:
    static LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    const win32ui::GdiObjects& gdi_;
    HWND hwnd_ = nullptr;
    HWND question_ = nullptr;
    std::array<HWND, 4> answers_{};
    std::array<bool, 4> cut_{};
    bool questionCut_ = false;
};

}  // namespace editor
