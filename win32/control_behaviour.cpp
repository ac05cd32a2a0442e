#include "win32/control_behaviour.h"

#include <commctrl.h>
#include <windowsx.h>

namespace win32ui {

namespace {

void notifyParent(HWND control, WORD code)
{
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

bool pointerInside(HWND control, LPARAM lParam)
{
    RECT r;
    GetClientRect(control, &r);
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&r, at) != FALSE;
}

// The held button is told by the capture: only one control holds it.
LRESULT CALLBACK clickLabelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(hwnd);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == hwnd) {
            ReleaseCapture();
            if (pointerInside(hwnd, lParam))
                notifyParent(hwnd, STN_CLICKED);
        }
        return 0;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK lifelineProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto& state = *reinterpret_cast<LifelineState*>(data);
    const auto update = [hwnd](bool& field, bool value) {
        if (field != value) {
            field = value;
            InvalidateRect(hwnd, nullptr, FALSE);
        }
    };
    switch (msg) {
    // The button's own handling of the left button would take the focus.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(hwnd);
        update(state.inside, true);
        return 0;
    case WM_MOUSEMOVE:
        if (!state.hovered) {
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
            TrackMouseEvent(&track);
            update(state.hovered, true);
        }
        if (GetCapture() == hwnd)
            update(state.inside, pointerInside(hwnd, lParam));
        return 0;
    case WM_MOUSELEAVE:
        update(state.hovered, false);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == hwnd) {
            const bool click = pointerInside(hwnd, lParam);
            ReleaseCapture();
            // A click flips the latch first, so that the button shows it
            // while the click's handler runs (and its message box is open).
            if (click) {
                update(state.latched, !state.latched);
                notifyParent(hwnd, BN_CLICKED);
            }
        }
        return 0;
    case WM_CAPTURECHANGED:
        update(state.inside, false);
        return 0;
    case BM_CLICK:
        // Pressed by its key or by a screen reader: flipped and reported as
        // by a click of the mouse.
        update(state.latched, !state.latched);
        notifyParent(hwnd, BN_CLICKED);
        return 0;
    case BM_SETCHECK:
        update(state.latched, wParam == BST_CHECKED);
        return 0;
    case BM_GETCHECK:
        return state.latched ? BST_CHECKED : BST_UNCHECKED;
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, lifelineProc, 0);
        break;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK titleProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    const auto form = reinterpret_cast<HWND>(data);
    const auto report = [form](UINT what, TitleButton button) {
        SendMessageW(form, what, static_cast<WPARAM>(button), 0);
        return 0;
    };
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(hwnd);
        return report(kTitleMouseDown, TitleButton::Left);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        return report(kTitleMouseDown, TitleButton::Right);
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        return report(kTitleMouseDown, TitleButton::Middle);
    case WM_MOUSEMOVE:
        SendMessageW(form, kTitleMouseMove, 0, lParam);
        return 0;
    case WM_LBUTTONUP:
        // Giving the mouse back reports the release, below.
        if (GetCapture() == hwnd) {
            ReleaseCapture();
            return 0;
        }
        return report(kTitleMouseUp, TitleButton::Left);
    case WM_CAPTURECHANGED:
        // The mouse is given back, or taken by another window (a box, a
        // desktop switch, the lock screen): the drag ends as if the left
        // button had come up, or the window would follow the pointer with
        // no button held.
        return report(kTitleMouseUp, TitleButton::Left);
    case WM_RBUTTONUP:
        return report(kTitleMouseUp, TitleButton::Right);
    case WM_MBUTTONUP:
        return report(kTitleMouseUp, TitleButton::Middle);
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK questionTextProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (msg == WM_GETDLGCODE)
        return DefSubclassProc(hwnd, msg, wParam, lParam) & ~(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_HASSETSEL);
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK ladderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (msg == WM_CHAR)
        return 0;
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

struct PanelData {
    HWND form;
    HBRUSH background;
    COLORREF caption;
};

// The group box is painted here rather than by the button class: a themed
// group box, and Wine's, draw the caption in their own colour whatever the
// parent asks for. An etched frame, and the caption at the left on the
// panel's background, the frame running through the caption's middle.
void paintScorePanel(HWND hwnd, HDC dc, const PanelData& panel)
{
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, panel.background);
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT frame = client;
    frame.top = metrics.tmHeight / 2 - 1;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);

    wchar_t caption[128];
    const int length = GetWindowTextW(hwnd, caption, 128);
    RECT text{8, 0, 8, metrics.tmHeight};
    DrawTextW(dc, caption, length, &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    FillRect(dc, &text, panel.background);
    SetTextColor(dc, panel.caption);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, caption, length, &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

LRESULT CALLBACK scorePanelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    const auto& panel = *reinterpret_cast<const PanelData*>(data);
    switch (msg) {
    case WM_COMMAND:
    case WM_DRAWITEM:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        return SendMessageW(panel.form, msg, wParam, lParam);
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        paintScorePanel(hwnd, dc, panel);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, scorePanelProc, 0);
        delete &panel;
        break;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

}  // namespace

void makeClickLabel(HWND label)
{
    SetWindowSubclass(label, clickLabelProc, 0, 0);
}

void makeLifelineButton(HWND button, LifelineState& state)
{
    SetWindowSubclass(button, lifelineProc, 0, reinterpret_cast<DWORD_PTR>(&state));
}

void makeTitleArtwork(HWND image, HWND form)
{
    SetWindowSubclass(image, titleProc, 0, reinterpret_cast<DWORD_PTR>(form));
}

void makeQuestionText(HWND memo)
{
    SetWindowSubclass(memo, questionTextProc, 0, 0);
}

void makeLadder(HWND list)
{
    SetWindowSubclass(list, ladderProc, 0, 0);
}

void makeScorePanel(HWND box, HWND form, HBRUSH background, COLORREF caption)
{
    SetWindowSubclass(box, scorePanelProc, 0, reinterpret_cast<DWORD_PTR>(new PanelData{form, background, caption}));
}

}  // namespace win32ui
