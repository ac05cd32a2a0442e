#include "win32/editor/editor_controls.h"

#include "win32/editor/editor_ids.h"

#include <commctrl.h>

#include <algorithm>

namespace editor {

namespace {

constexpr int kMargin = 8;
constexpr int kLabelHeight = 18;
constexpr int kEditHeight = 24;
constexpr int kListWidth = 250;
constexpr int kQuestionHeight = 66;
constexpr int kFaultsHeight = 120;

HWND child(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style, DWORD exStyle, int id, HFONT font)
{
    HWND hwnd = CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return hwnd;
}

// The label goes first, so it comes just before its control in the keyboard
// order, which is what gives the control its accessible name; its "&"
// letter (Alt+letter) moves the focus to the control.
HWND labelled(HWND parent, int labelId, const wchar_t* name, const wchar_t* cls, DWORD style, DWORD exStyle,
              HFONT font)
{
    child(parent, WC_STATICW, name, SS_LEFT, 0, labelId, font);
    return child(parent, cls, L"", WS_TABSTOP | style, exStyle, labelId + 1, font);
}

void place(HWND window, int id, int x, int y, int width, int height)
{
    SetWindowPos(GetDlgItem(window, id), nullptr, x, y, std::max(width, 1), std::max(height, 1),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// A label on its own line and its control below it; returns the y below both.
int placeLabelled(HWND window, int labelId, int x, int y, int width, int height)
{
    place(window, labelId, x, y, width, kLabelHeight);
    place(window, labelId + 1, x, y + kLabelHeight, width, height);
    return y + kLabelHeight + height + kMargin;
}

}  // namespace

EditorControls createControls(HWND window, HFONT font, const win32ui::GdiObjects& gdi)
{
    EditorControls c{};
    constexpr DWORD list = WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT;
    c.blocks = labelled(window, BlocksLabel, L"&Блоки", WC_LISTBOXW, list, WS_EX_CLIENTEDGE, font);
    c.questions = labelled(window, QuestionsLabel, L"В&опросы", WC_LISTBOXW, list, WS_EX_CLIENTEDGE, font);
    // The question wraps; a question is one line of the bank, so Enter adds
    // no line break (the window drops it).
    c.question = labelled(window, QuestionLabel, L"&Вопрос", WC_EDITW, ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL,
                          WS_EX_CLIENTEDGE, font);
    c.subject = labelled(window, SubjectLabel, L"&Тема", WC_EDITW, ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, font);
    static constexpr const wchar_t* kAnswerNames[4] = {L"Ответ &A", L"Ответ &B", L"Ответ &C", L"Ответ &D"};
    for (int a = 0; a < 4; ++a)
        c.answers[static_cast<std::size_t>(a)] = labelled(window, AnswerLabelA + 2 * a, kAnswerNames[a], WC_EDITW,
                                                          ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, font);
    child(window, WC_STATICW, L"Верный ответ", SS_LEFT, 0, CorrectLabel, font);
    static constexpr const wchar_t* kLetters[4] = {L"A", L"B", L"C", L"D"};
    for (int a = 0; a < 4; ++a)
        c.correct[static_cast<std::size_t>(a)] =
            child(window, WC_BUTTONW, kLetters[a], BS_AUTORADIOBUTTON | (a == 0 ? WS_GROUP | WS_TABSTOP : 0), 0,
                  CorrectA + a, font);
    c.faults = labelled(window, FaultsLabel, L"&Замечания", WC_LISTBOXW, list | WS_HSCROLL, WS_EX_CLIENTEDGE, font);
    // A group of its own, so that the radio buttons' arrow keys stop before it.
    SetWindowLongPtrW(c.faults, GWL_STYLE, GetWindowLongPtrW(c.faults, GWL_STYLE) | WS_GROUP);
    child(window, WC_STATICW, L"Как в игре", SS_LEFT | WS_GROUP, 0, PreviewLabel, font);
    c.preview = std::make_unique<Preview>(window, PreviewArea, gdi);
    return c;
}

void layOut(HWND window, int width, int height)
{
    width = std::max<int>(width, kMinimumClient.cx);
    height = std::max<int>(height, kMinimumClient.cy);
    // Left: the blocks (fifteen rows) over the questions of the selected one.
    const int blocksHeight = 15 * 16 + 4;
    int y = placeLabelled(window, BlocksLabel, kMargin, kMargin, kListWidth, blocksHeight);
    placeLabelled(window, QuestionsLabel, kMargin, y, kListWidth, height - y - kLabelHeight - kMargin);

    // Right of them: the fields, the preview beside them, the faults below.
    const int x = kListWidth + 2 * kMargin;
    const int fieldsWidth = width - x - kMargin;
    const int previewX = width - kMargin - Preview::kWidth;
    const int besidePreview = previewX - x - kMargin;
    y = placeLabelled(window, QuestionLabel, x, kMargin, besidePreview, kQuestionHeight);
    y = placeLabelled(window, SubjectLabel, x, y, besidePreview, kEditHeight);
    place(window, PreviewLabel, previewX, kMargin, Preview::kWidth, kLabelHeight);
    place(window, PreviewArea, previewX, kMargin + kLabelHeight, Preview::kWidth, Preview::kHeight);
    y = std::max(y, kMargin + kLabelHeight + Preview::kHeight + kMargin);

    const int half = (fieldsWidth - kMargin) / 2;
    for (int a = 0; a < 4; ++a) {
        const int column = a % 2;
        const int row = a / 2;
        placeLabelled(window, AnswerLabelA + 2 * a, x + column * (half + kMargin),
                      y + row * (kLabelHeight + kEditHeight + kMargin), half, kEditHeight);
    }
    y += 2 * (kLabelHeight + kEditHeight + kMargin);
    place(window, CorrectLabel, x, y + 3, 100, kLabelHeight);
    for (int a = 0; a < 4; ++a)
        place(window, CorrectA + a, x + 110 + a * 50, y, 44, kEditHeight);
    y += kEditHeight + kMargin;

    const int faultsHeight = std::max(kFaultsHeight, height - y - kLabelHeight - kMargin);
    placeLabelled(window, FaultsLabel, x, y, fieldsWidth, faultsHeight);
}

}  // namespace editor
