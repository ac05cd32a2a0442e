/*
 * Builds a disabled child window that holds a read-only wrapping edit and four owner-drawn buttons
 * at fixed game positions, and paints them in the game's colours. show changes only the controls
 * whose text or cut flag differs and stores the flags. The window procedure reads those flags when
 * the edit asks for its colours and when a button is drawn. The window's procedure is swapped to
 * proc after creation.
 */
#include "win32/editor/preview.h"

#include "win32/colours.h"
#include "win32/editor/editor_ids.h"
#include "win32/editor/text_edges.h"
#include "win32/painting.h"

#include <commctrl.h>

namespace editor {

namespace {

// The game's places, shifted so that the question area's top left corner is
// 8 pixels in from the preview's.
constexpr int kQuestionWidth = 417;
constexpr int kQuestionHeight = 145;
constexpr int kButtonWidth = 205;
constexpr int kButtonHeight = 33;
// These are the top-left corners of answers A to D, in two rows of two; with the button size, D
// reaches 220+205=425 across and 200+33=233 down, which leaves 8 pixels to the 433 by 241
// preview's edges.
constexpr POINT kButtonAt[4] = {{8, 160}, {220, 160}, {8, 200}, {220, 200}};

void registerClass()
{
    // The function-local static registers the class once per process, however many previews are
    // made.
    static const bool registered = [] {
        WNDCLASSEXW cls{};
        cls.cbSize = sizeof cls;
        cls.lpfnWndProc = DefWindowProcW;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        cls.lpszClassName = kPreviewClass;
        return RegisterClassExW(&cls) != 0;
    }();
    (void)registered;
}

}  // namespace

Preview::Preview(HWND parent, int id, const win32ui::GdiObjects& gdi) : gdi_(gdi)
{
    registerClass();
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // The preview shows; it takes no input, so it is never in the way of the
    // keyboard.
    hwnd_ = CreateWindowExW(0, kPreviewClass, L"", WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_CLIPCHILDREN, 0, 0, kWidth,
                            kHeight, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    // The user data is set before the procedure is swapped, so proc finds the object on the first
    // message it handles.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
    // As the game makes its question area: a read-only edit that wraps.
    question_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, L"",
                                WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 8, 8,
                                kQuestionWidth, kQuestionHeight, hwnd_,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(PreviewQuestion)), instance, nullptr);
    SendMessageW(question_, WM_SETFONT, reinterpret_cast<WPARAM>(gdi.memoFont), FALSE);
    SendMessageW(question_, EM_SETLIMITTEXT, 0, 0);
    for (int a = 0; a < 4; ++a) {
        answers_[static_cast<std::size_t>(a)] = CreateWindowExW(
            0, WC_BUTTONW, L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, kButtonAt[a].x, kButtonAt[a].y, kButtonWidth,
            kButtonHeight, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(PreviewAnswerA + a)), instance, nullptr);
        SendMessageW(answers_[static_cast<std::size_t>(a)], WM_SETFONT, reinterpret_cast<WPARAM>(gdi.answerFont),
                     FALSE);
    }
}

void Preview::show(const std::wstring& question, const std::array<std::wstring, 4>& captions,
                   const std::array<bool, 4>& cut, bool questionCut)
{
    // Comparing first spares a redraw when nothing changed; the cut flag is compared too, because
    // a change in the flag alone must recolour the same text.
    if (windowText(question_) != question || questionCut != questionCut_) {
        questionCut_ = questionCut;
        SetWindowTextW(question_, question.c_str());
        InvalidateRect(question_, nullptr, TRUE);
    }
    for (std::size_t a = 0; a < 4; ++a)
        if (windowText(answers_[a]) != captions[a] || cut[a] != cut_[a]) {
            cut_[a] = cut[a];
            SetWindowTextW(answers_[a], captions[a].c_str());
            InvalidateRect(answers_[a], nullptr, FALSE);
        }
}

LRESULT CALLBACK Preview::proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<Preview*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return self ? self->onMessage(msg, wParam, lParam) : DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT Preview::onMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    // The preview is filled black, and returning TRUE tells the system the background is erased.
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(hwnd_, &r);
        FillRect(reinterpret_cast<HDC>(wParam), &r, gdi_.blackBrush);
        return TRUE;
    }
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // The subtraction is unsigned, so an ID below PreviewAnswerA gives a huge index, and the
        // size check then draws the button blue.
        const auto a = static_cast<std::size_t>(item.CtlID - PreviewAnswerA);
        win32ui::drawAnswerButton(item, a < cut_.size() && cut_[a] ? win32ui::kRed : win32ui::kBlue);
        return TRUE;
    }
    // A read-only edit asks its parent for colours with this message, not WM_CTLCOLOREDIT, and the
    // returned brush fills the area behind the text.
    case WM_CTLCOLORSTATIC: {
        // The game's question area: white on navy.
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, questionCut_ ? win32ui::kYellow : win32ui::kWhite);
        SetBkColor(dc, win32ui::kNavy);
        return reinterpret_cast<LRESULT>(gdi_.navyBrush);
    }
    }
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

}  // namespace editor
