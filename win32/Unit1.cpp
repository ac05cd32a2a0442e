#include "win32/Unit1.h"

#include "runtime/cp1251_utf16.h"
#include "runtime/in_out_error.h"
#include "win32/accessible_controls.h"
#include "win32/colours.h"
#include "win32/control_ids.h"
#include "win32/message_boxes.h"
#include "win32/painting.h"
#include "win32/window_error.h"
#include "win32/window_object.h"

#include <commctrl.h>
#include <windowsx.h>

#include <exception>
#include <utility>

using namespace win32ui;

namespace {

// Between the window edge and the client area, on every side.
constexpr int kBorder = 2;

// Posted to the form by show(): gives the controls their hints.
constexpr UINT kAddHints = WM_APP + 20;

game::MouseButton engineButton(WPARAM button)
{
    switch (static_cast<TitleButton>(button)) {
    case TitleButton::Right:
        return game::MouseButton::Right;
    case TitleButton::Middle:
        return game::MouseButton::Middle;
    default:
        return game::MouseButton::Left;
    }
}

LabelLook labelLook(int id)
{
    switch (id) {
    case Label2:
    case Label3:
        return {kLime, Underlay::Black, DT_LEFT};
    case Label4:
        return {kRed, Underlay::Black, DT_LEFT};
    case Label6:
        return {kYellow, Underlay::Navy, DT_CENTER};
    default:  // the command labels, transparent over the command bar
        return {kLime, Underlay::FormPictures, DT_LEFT};
    }
}

// Function keys are the same virtual keys on every keyboard layout, a
// Russian one too, and none of them answers (Tab, arrows, Space, Enter),
// closes a message box (Enter, Esc) or moves in the ladder. F10 is left
// alone: Windows gives it to the menu bar.
struct CommandKey {
    WPARAM key;
    ControlId command;
    const wchar_t* name;
};
constexpr CommandKey kCommandKeys[] = {
    {VK_F2, Label1, L"F2"},       {VK_F3, Label5, L"F3"},       {VK_F5, SpeedButton1, L"F5"},
    {VK_F6, SpeedButton2, L"F6"}, {VK_F7, SpeedButton3, L"F7"}, {VK_F1, Label7, L"F1"},
    {VK_F8, Label8, L"F8"},       {VK_F9, Label9, L"F9"},
};

const wchar_t* commandKeyName(ControlId command)
{
    for (const CommandKey& k : kCommandKeys)
        if (k.command == command)
            return k.name;
    return L"";
}

void registerFormClass(const GdiObjects& gdi, WNDPROC proc)
{
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = proc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.hIcon = gdi.bigIcon;
    cls.hIconSm = gdi.smallIcon;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.hbrBackground = gdi.blackBrush;
    cls.lpszClassName = kFormClass;
    madeOrThrow(RegisterClassExW(&cls), "form class");
}

}  // namespace

TForm1Window::TForm1Window() : application_(gdi_.bigIcon, gdi_.smallIcon), engine_(*this)
{
    INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&common);
    registerFormClass(gdi_, proc);
    madeOrThrow(CreateWindowExW(0, kFormClass, kFormCaption, WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                                kClientWidth + 2 * kBorder, kClientHeight + 2 * kBorder, application_.handle(),
                                nullptr, GetModuleHandleW(nullptr), this),
                "form");
    controls_ = createControls(form_, gdi_);
    application_.setForm(form_);
    bindEvents();
}

TForm1Window::~TForm1Window()
{
    if (form_)
        DestroyWindow(form_);
}

void TForm1Window::bindEvents()
{
    for (HWND label : {controls_.Label1, controls_.Label2, controls_.Label3, controls_.Label5, controls_.Label7,
                       controls_.Label8, controls_.Label9})
        makeClickLabel(label);
    for (std::size_t i = 0; i < lifelines_.size(); ++i)
        makeLifelineButton(controls_.SpeedButton[i], lifelines_[i]);
    makeTitleArtwork(controls_.Image1, form_);
    makeQuestionText(controls_.Memo1);
    makeLadder(controls_.ListBox1);
    makeScorePanel(controls_.GroupBox1, form_, gdi_.blackBrush, kYellow);
    describeForScreenReaders();
}

void TForm1Window::describeForScreenReaders()
{
    for (const auto& [control, id] : {std::pair{controls_.Label1, Label1}, {controls_.Label5, Label5},
                                      {controls_.Label7, Label7}, {controls_.Label8, Label8},
                                      {controls_.Label9, Label9}, {controls_.SpeedButton[0], SpeedButton1},
                                      {controls_.SpeedButton[1], SpeedButton2}, {controls_.SpeedButton[2], SpeedButton3}})
        makeAccessible(control, {L"", true, commandKeyName(id), false});
    // "V" and "X" by what they do.
    makeAccessible(controls_.Label2, {L"Свернуть", true, L"", false});
    makeAccessible(controls_.Label3, {L"Закрыть", true, L"", false});
    makeAccessible(controls_.Memo1, {L"", false, L"", true});
}

void TForm1Window::show(int showMode)
{
    RECT window;
    GetWindowRect(form_, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    const POINT at{(GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
    SetWindowPos(form_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A shortcut set to "Minimised" starts with the task-bar button alone;
    // restoring it shows the window. "Maximised" has nothing to grow: the
    // window keeps its size.
    const bool minimised = showMode == SW_SHOWMINIMIZED || showMode == SW_MINIMIZE ||
                           showMode == SW_SHOWMINNOACTIVE || showMode == SW_FORCEMINIMIZE;
    application_.show(at, minimised);
    // The first frame shows no hint: the tooltip control, the costliest
    // control to make, is made once the message loop runs, after that frame.
    PostMessageW(form_, kAddHints, 0, 0);
    if (minimised)
        return;
    ShowWindow(form_, SW_SHOWNORMAL);
    SetForegroundWindow(form_);
    UpdateWindow(form_);
}

int TForm1Window::run()
{
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (pressCommandKey(msg) || pressFocusedButton(msg) || moveFocusByArrow(msg) || IsDialogMessageW(form_, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

bool TForm1Window::pressFocusedButton(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_RETURN || !isAnswerButton(msg.hwnd))
        return false;
    // A held key repeats its key-down: only the first one answers, or a
    // held Enter would answer question after question through their boxes.
    const bool repeated = (msg.lParam & (1 << 30)) != 0;
    if (!repeated)
        SendMessageW(msg.hwnd, BM_CLICK, 0, 0);
    return true;
}

bool TForm1Window::pressCommandKey(const MSG& msg)
{
    // A held key repeats: it must not start game after game.
    const bool repeat = (msg.lParam & (1 << 30)) != 0;
    if (msg.message != WM_KEYDOWN || repeat || !(msg.hwnd == form_ || IsChild(form_, msg.hwnd)))
        return false;
    for (const CommandKey& k : kCommandKeys)
        if (k.key == msg.wParam) {
            pressLater(GetDlgItem(form_, k.command));
            return true;
        }
    return false;
}

bool TForm1Window::moveFocusByArrow(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN || !isAnswerButton(msg.hwnd))
        return false;
    bool back = false;
    switch (msg.wParam) {
    case VK_LEFT:
    case VK_UP:
        back = true;
        break;
    case VK_RIGHT:
    case VK_DOWN:
        break;
    default:
        return false;
    }
    // Moved by the keyboard: the focused control shows its focus rectangle.
    SendMessageW(form_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    SetFocus(GetNextDlgTabItem(form_, msg.hwnd, back));
    return true;
}

bool TForm1Window::isAnswerButton(HWND hwnd) const
{
    for (HWND button : controls_.BitBtn)
        if (hwnd == button)
            return true;
    return false;
}

LRESULT CALLBACK TForm1Window::proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TForm1Window* self = windowObject(hwnd, msg, lParam, &TForm1Window::form_);
    return self ? self->onMessage(msg, wParam, lParam) : DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT TForm1Window::onMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_NCCALCSIZE: {
        // The client area sits inside a border of kBorder pixels.
        RECT* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
        InflateRect(r, -kBorder, -kBorder);
        return 0;
    }
    case WM_NCPAINT:
        paintBorder();
        return 0;
    case WM_NCACTIVATE:
        // There is no caption to show as active or inactive.
        return TRUE;
    case WM_ACTIVATE:
        onActivate(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_COMMAND:
        if (lParam)
            onCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_DRAWITEM:
        onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
        return onControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case kTitleMouseDown:
        handle([this, wParam] { engine_.Image1MouseDown(engineButton(wParam)); });
        return 0;
    case kTitleMouseMove:
        handle([this, lParam] { applyMove(engine_.Image1MouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); });
        return 0;
    case kTitleMouseUp:
        handle([this, wParam] { engine_.Image1MouseUp(engineButton(wParam)); });
        return 0;
    case kAddHints:
        addHints(form_, controls_);
        return 0;
    case WM_CLOSE:
        // Alt+F4: the program ends, as with "X".
        Label3Click();
        return 0;
    }
    return DefWindowProcW(form_, msg, wParam, lParam);
}

void TForm1Window::paintBorder()
{
    HDC dc = GetWindowDC(form_);
    RECT window;
    GetWindowRect(form_, &window);
    OffsetRect(&window, -window.left, -window.top);
    ExcludeClipRect(dc, kBorder, kBorder, window.right - kBorder, window.bottom - kBorder);
    FillRect(dc, &window, gdi_.blackBrush);
    ReleaseDC(form_, dc);
}

void TForm1Window::onActivate(bool active)
{
    if (!active) {
        HWND focus = GetFocus();
        if (focus && IsChild(form_, focus))
            focused_ = focus;
        return;
    }
    // Message boxes hand the activation back; only the first one counts.
    handle([] {});
    SetFocus(focused_ ? focused_ : controls_.ListBox1);
}

void TForm1Window::onCommand(int id, int code)
{
    if (code == STN_CLICKED || code == BN_CLICKED) {
        switch (id) {
        case Label1:
            return handle([this] { engine_.Label1Click(); });
        case Label5:
            return handle([this] { engine_.Label5Click(); });
        case Label7:
            return handle([this] { engine_.Label7Click(); });
        case Label8:
            return handle([this] { engine_.Label8Click(); });
        case Label9:
            return handle([this] { engine_.Label9Click(); });
        case Label2:
            return handle([this] { Label2Click(); });
        case Label3:
            return handle([this] { Label3Click(); });
        case BitBtn1:
            return handle([this] { engine_.BitBtn1Click(); });
        case BitBtn2:
            return handle([this] { engine_.BitBtn2Click(); });
        case BitBtn3:
            return handle([this] { engine_.BitBtn3Click(); });
        case BitBtn4:
            return handle([this] { engine_.BitBtn4Click(); });
        case SpeedButton1:
            return handle([this] { engine_.SpeedButton1Click(); });
        case SpeedButton2:
            return handle([this] { engine_.SpeedButton2Click(); });
        case SpeedButton3:
            return handle([this] { engine_.SpeedButton3Click(); });
        }
    }
}

void TForm1Window::onDrawItem(const DRAWITEMSTRUCT& item)
{
    const int id = static_cast<int>(item.CtlID);
    switch (id) {
    case Image1:
        return drawPicture(item, gdi_.title, gdi_);
    case Image2:
        return drawPicture(item, gdi_.commandBar, gdi_);
    case SpeedButton1:
    case SpeedButton2:
    case SpeedButton3: {
        const auto i = static_cast<std::size_t>(id - SpeedButton1);
        return drawLifelineButton(item, gdi_.glyphs[i], lifelines_[i]);
    }
    case BitBtn1:
    case BitBtn2:
    case BitBtn3:
    case BitBtn4:
        return drawAnswerButton(item, kBlue);
    default: {
        RECT inForm;
        GetWindowRect(item.hwndItem, &inForm);
        MapWindowPoints(nullptr, form_, reinterpret_cast<POINT*>(&inForm), 2);
        return drawLabel(item, labelLook(id), inForm, gdi_);
    }
    }
}

LRESULT TForm1Window::onControlColour(HDC dc, HWND control)
{
    const int id = GetDlgCtrlID(control);
    // The question text is read-only, so it asks with WM_CTLCOLORSTATIC.
    const bool question = id == Memo1;
    SetTextColor(dc, kWhite);
    SetBkColor(dc, question ? kNavy : kBlack);
    return reinterpret_cast<LRESULT>(question ? gdi_.navyBrush : gdi_.blackBrush);
}

void TForm1Window::handle(const std::function<void()>& handler)
{
    try {
        activateOnce();
        handler();
    } catch (const std::exception& error) {
        showErrorReport(form_, rtl::cp1251ToUtf16(rtl::errorReportText(error.what())));
    } catch (...) {
        showErrorReport(form_, L"Unknown error.");
    }
}

void TForm1Window::activateOnce()
{
    if (activated_)
        return;
    activated_ = true;
    engine_.FormActivate();
}

void TForm1Window::applyMove(game::WindowMove step)
{
    if (step == game::WindowMove{})
        return;
    RECT window;
    GetWindowRect(form_, &window);
    SetWindowPos(form_, nullptr, window.left + step.dx, window.top + step.dy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1Window::Label2Click()
{
    application_.minimize();
}

void TForm1Window::Label3Click()
{
    PostQuitMessage(0);
}

void TForm1Window::showMessage(const std::string& text)
{
    showMessageBox(form_, rtl::cp1251ToUtf16(text));
}

void TForm1Window::setQuestionText(const std::string& text)
{
    SetWindowTextW(controls_.Memo1, rtl::cp1251ToUtf16(text).c_str());
    // The question area is named by its text: screen readers read the new
    // question without the player moving to it.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, controls_.Memo1, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, controls_.Memo1, OBJID_CLIENT, CHILDID_SELF);
}

void TForm1Window::setAnswerCaption(int n, const std::string& text)
{
    // A button's "&" marks its shortcut letter; "&&" is a plain ampersand.
    // Doubled, an answer such as "AT&T" shows its ampersand, makes no
    // shortcut, and keeps it in the name screen readers read.
    std::wstring caption;
    for (wchar_t c : rtl::cp1251ToUtf16(text))
        caption.append(c == L'&' ? 2 : 1, c);
    SetWindowTextW(controls_.BitBtn.at(static_cast<std::size_t>(n - 1)), caption.c_str());
}

void TForm1Window::setQuestionLabel(const std::string& text)
{
    SetWindowTextW(controls_.Label4, rtl::cp1251ToUtf16(text).c_str());
}

void TForm1Window::selectLadderRow(int row)
{
    SendMessageW(controls_.ListBox1, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

void TForm1Window::clearLadderSelection()
{
    SendMessageW(controls_.ListBox1, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void TForm1Window::setLifelineLatched(int n, bool latched)
{
    SendMessageW(controls_.SpeedButton.at(static_cast<std::size_t>(n - 1)), BM_SETCHECK,
                 latched ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TForm1Window::repaintLifeline(int n)
{
    RedrawWindow(controls_.SpeedButton.at(static_cast<std::size_t>(n - 1)), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW);
}
