#include "win32/form_controls.h"

#include "win32/control_ids.h"
#include "win32/window_error.h"

#include <commctrl.h>

#include <initializer_list>

namespace win32ui {

namespace {

constexpr int kLadderRowHeight = 15;

// The hints of the three lifeline buttons.
constexpr std::array<const wchar_t*, 3> kHints = {L"Убрать два неправильных ответа", L"Помощь извне",
                                                  L"Прозвонить друга"};

HWND child(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style, DWORD exStyle, ControlId id, int left,
           int top, int width, int height, HFONT font)
{
    HWND hwnd = madeOrThrow(CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, left,
                                            top, width, height, parent,
                                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                            GetModuleHandleW(nullptr), nullptr),
                            "control");
    if (font)
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return hwnd;
}

// Labels are drawn by the form (colours, transparency) but stay static
// controls whose window text is the caption, so screen readers read them.
HWND label(HWND parent, ControlId id, const wchar_t* text, int left, int top, int width, int height, HFONT font)
{
    return child(parent, WC_STATICW, text, SS_OWNERDRAW | SS_NOTIFY, 0, id, left, top, width, height, font);
}

HWND picture(HWND parent, ControlId id, int left, int top, int width, int height, DWORD notify)
{
    return child(parent, WC_STATICW, L"", SS_OWNERDRAW | notify, 0, id, left, top, width, height, nullptr);
}

// A lifeline button shows only its glyph. Its window text, never drawn, is
// its hint, so that screen readers can name it.
HWND lifelineButton(HWND parent, ControlId id, int left, const wchar_t* hint)
{
    return child(parent, WC_BUTTONW, hint, BS_OWNERDRAW, 0, id, left, 64, 40, 40, nullptr);
}

HWND answerButton(HWND parent, ControlId id, const wchar_t* text, int left, int top, HFONT font)
{
    return child(parent, WC_BUTTONW, text, BS_OWNERDRAW | WS_TABSTOP, 0, id, left, top, 205, 33, font);
}

// The tooltip watches the control's mouse messages through a subclass of its
// own (TTF_SUBCLASS). A subclass procedure that ends a message without
// DefSubclassProc hides it from every subclass installed before it, and the
// last one installed runs first: so hints are added after the controls'
// behaviours, and the tooltip sees every move (to show the hint) and press
// (to take it down) before a behaviour ends the message.
void addHint(HWND tooltips, HWND form, HWND control, const wchar_t* hint)
{
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = form;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(hint);
    SendMessageW(tooltips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Siblings are stacked in the order given, the first on top. The stacking
// order is both the paint order (a window above covers the ones below) and
// the keyboard order of the dialog manager.
void stack(std::initializer_list<HWND> topToBottom)
{
    for (HWND hwnd : topToBottom)
        SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

const std::array<const wchar_t*, 15>& ladderRows()
{
    static const std::array<const wchar_t*, 15> rows = {
        L" 15       1 000 000 баллов",
        L" 14          500 000 баллов",
        L" 13          250 000 баллов",
        L" 12          125 000 баллов",
        L" 11            64 000 баллов",
        L" 10            32 000 баллов",
        L" 9              16 000 баллов",
        L" 8                8 000 баллов",
        L" 7                4 000 баллов",
        L" 6                2 000 баллов",
        L" 5                1 000 баллов",
        L" 4                   500 баллов",
        L" 3                   300 баллов",
        L" 2                   200 баллов",
        L" 1                   100 баллов",
    };
    return rows;
}

FormControls createControls(HWND form, const GdiObjects& gdi)
{
    FormControls c{};
    c.Label2 = label(form, Label2, L"V", 536, 0, 25, 27, gdi.markFont);
    c.Label3 = label(form, Label3, L"X", 568, 0, 25, 27, gdi.markFont);
    c.SpeedButton[0] = lifelineButton(form, SpeedButton1, 8, kHints[0]);
    c.SpeedButton[1] = lifelineButton(form, SpeedButton2, 48, kHints[1]);
    c.SpeedButton[2] = lifelineButton(form, SpeedButton3, 88, kHints[2]);
    c.Label4 = label(form, Label4, L"Вопрос №", 192, 72, 193, 25, gdi.questionFont);
    c.Image1 = picture(form, Image1, 0, 0, 538, 30, SS_NOTIFY);
    c.Image2 = picture(form, Image2, 0, 32, 594, 22, 0);
    c.Label1 = label(form, Label1, L"Старт", 16, 30, 73, 30, gdi.commandFont);
    c.Label5 = label(form, Label5, L"Стоп", 88, 30, 73, 30, gdi.commandFont);
    c.Label7 = label(form, Label7, L"О программе", 160, 30, 137, 30, gdi.commandFont);
    c.Label8 = label(form, Label8, L"Об авторе", 296, 30, 105, 30, gdi.commandFont);
    c.Label9 = label(form, Label9, L"О редактировании", 408, 30, 185, 30, gdi.commandFont);

    // The group box holds the ladder and its heading, and the dialog manager
    // looks inside it for the keyboard order.
    c.GroupBox1 = child(form, WC_BUTTONW, L"Ваш текущий счет:", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
                        GroupBox1, 432, 64, 161, 273, gdi.scoreFont);
    c.Label6 = label(c.GroupBox1, Label6, L"№ вопроса и цена", 8, 16, 145, 15, gdi.scoreFont);
    c.ListBox1 = child(c.GroupBox1, WC_LISTBOXW, L"", WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
                       ListBox1, 8, 32, 145, 233, gdi.ladderFont);
    SendMessageW(c.ListBox1, LB_SETITEMHEIGHT, 0, kLadderRowHeight);
    for (const wchar_t* row : ladderRows())
        SendMessageW(c.ListBox1, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));

    // Without ES_AUTOHSCROLL a multi-line edit wraps long lines.
    c.Memo1 = child(form, WC_EDITW, L"", WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, WS_EX_CLIENTEDGE,
                    Memo1, 8, 112, 417, 145, gdi.memoFont);
    // No limit: the game sets whatever text a question has.
    SendMessageW(c.Memo1, EM_SETLIMITTEXT, 0, 0);

    c.BitBtn[0] = answerButton(form, BitBtn1, L"A:", 8, 264, gdi.answerFont);
    c.BitBtn[1] = answerButton(form, BitBtn2, L"B:", 220, 264, gdi.answerFont);
    c.BitBtn[2] = answerButton(form, BitBtn3, L"C:", 8, 304, gdi.answerFont);
    c.BitBtn[3] = answerButton(form, BitBtn4, L"D:", 220, 304, gdi.answerFont);

    // Keyboard order ladder, question, answers A to D; the labels over the
    // pictures they are drawn on. The command labels overlap by a pixel
    // column: each lies over the one to its left.
    stack({c.GroupBox1, c.Memo1, c.BitBtn[0], c.BitBtn[1], c.BitBtn[2], c.BitBtn[3], c.Label2, c.Label3, c.Label4,
           c.Label9, c.Label8, c.Label7, c.Label5, c.Label1, c.SpeedButton[0], c.SpeedButton[1], c.SpeedButton[2],
           c.Image1, c.Image2});
    stack({c.Label6, c.ListBox1});

    return c;
}

void addHints(HWND form, const FormControls& c)
{
    HWND tooltips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
    addHint(tooltips, form, c.Label2, L"Свернуть");
    addHint(tooltips, form, c.Label3, L"Закрыть");
    for (std::size_t i = 0; i < c.SpeedButton.size(); ++i)
        addHint(tooltips, form, c.SpeedButton[i], kHints[i]);
    addHint(tooltips, form, c.Label1, L"Начать игру");
    addHint(tooltips, form, c.Label5, L"Стоп! Беру баллы!");
}

}  // namespace win32ui
