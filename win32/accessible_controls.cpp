/*
 * Replaces the client accessible object of chosen controls. makeAccessible subclasses a control
 * with a heap copy of its AccessibleLook, and accessibleProc answers each WM_GETOBJECT for
 * OBJID_CLIENT with a new Accessible that wraps the standard proxy from CreateStdAccessibleObject.
 * For the control itself (CHILDID_SELF), Accessible answers name, role, state, default action and
 * keyboard shortcut as the look asks, and passes the remaining IAccessible and IDispatch calls to
 * the proxy. The default action goes through pressLater, so the command runs from a posted message
 * rather than inside the screen reader's call. At WM_NCDESTROY the subclass is removed and the
 * look copy is freed.
 */
#include "win32/accessible_controls.h"

#include <commctrl.h>
#include <oleacc.h>

#include <utility>

// Interface identifiers by __uuidof: MinGW's import library for oleacc.dll
// takes IID_IAccessible, which the DLL exports as data, for a function, and
// the name then yields the bytes of an import thunk.

namespace win32ui {

namespace {

// Returned as the default action's name by every control whose look is a button.
constexpr wchar_t kPressAction[] = L"Нажать";

// The class name is read into 16 characters, which is room enough for "Button", and is compared
// without regard to case.
bool isButton(HWND control)
{
    wchar_t cls[16] = {};
    GetClassNameW(control, cls, 16);
    return lstrcmpiW(cls, WC_BUTTONW) == 0;
}

std::wstring windowText(HWND hwnd)
{
    // The extra character holds the terminating null. For a four-character caption the buffer
    // holds 5, GetWindowTextW returns 4, and the resize trims the string to 4.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The caller gets a new BSTR to free. A null out pointer gives E_INVALIDARG and a failed
// allocation gives E_OUTOFMEMORY.
HRESULT giveString(const std::wstring& text, BSTR* out)
{
    if (!out)
        return E_INVALIDARG;
    *out = SysAllocString(text.c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

// Only a VT_I4 holding CHILDID_SELF counts as the control itself; any other variant type or child
// id goes to the proxy.
bool self(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The control's own accessible object: what the look says, the rest from
// the standard proxy.
class Accessible final : public IAccessible, public IOleWindow {
public:
    Accessible(HWND hwnd, IAccessible* standard, const AccessibleLook& look)
        : hwnd_(hwnd), standard_(standard), look_(look)
    {
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        // IUnknown and IDispatch are answered through the IAccessible base, so every query for
        // them returns the same pointer.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible))
            *out = static_cast<IAccessible*>(this);
        else if (iid == __uuidof(IOleWindow))
            *out = static_cast<IOleWindow*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        // A successful query hands out a new reference, as COM requires.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is taken from the local, because after delete the member no longer exists.
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // IOleWindow: screen readers find the control's window through it.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override
    {
        if (!out)
            return E_POINTER;
        *out = hwnd_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT n, LCID lcid, ITypeInfo** info) override
    {
        return standard_->GetTypeInfo(n, lcid, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override
    {
        return standard_->GetIDsOfNames(iid, names, count, lcid, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* exception, UINT* argError) override
    {
        return standard_->Invoke(id, iid, lcid, flags, params, result, exception, argError);
    }

    // IAccessible: what the look changes.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        // namedByText wins over a non-empty name. A look with both set still reads the live window
        // text, so the name follows the text as it changes.
        if (self(child) && look_.namedByText)
            return giveString(windowText(hwnd_), name);
        if (self(child) && !look_.name.empty())
            return giveString(look_.name, name);
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        // Only the control itself with a button look becomes a push button; the role pointer is
        // checked only on that path, and the proxy checks its own.
        if (!self(child) || !look_.button)
            return standard_->get_accRole(child, role);
        if (!role)
            return E_INVALIDARG;
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_PUSHBUTTON;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        // The proxy is asked first so that its bits, such as focusable or invisible, are kept;
        // only then are the button bits adjusted.
        const HRESULT result = standard_->get_accState(child, state);
        if (FAILED(result) || !self(child) || !look_.button || state->vt != VT_I4)
            return result;
        // A label proxy calls itself read-only; a button is not.
        state->lVal &= ~STATE_SYSTEM_READONLY;
        // Only controls of the button class are asked for their check state. For a lifeline, the
        // subclass answers BM_GETCHECK from its latch, so a latched lifeline reads as pressed and
        // checked.
        if (isButton(hwnd_) && SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED)
            state->lVal |= STATE_SYSTEM_PRESSED | STATE_SYSTEM_CHECKED;
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        if (self(child) && look_.button)
            return giveString(kPressAction, action);
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        if (!self(child) || !look_.button)
            return standard_->accDoDefaultAction(child);
        // S_OK returns at once; the press itself arrives later as a posted message.
        pressLater(hwnd_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* key) override
    {
        if (self(child) && !look_.key.empty())
            return giveString(look_.key, key);
        return standard_->get_accKeyboardShortcut(child, key);
    }

    // IAccessible: the rest as the standard proxy has it.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override
    {
        return standard_->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override
    {
        return standard_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override
    {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override
    {
        return standard_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return standard_->put_accValue(child, value);
    }

private:
    // The destructor is private so that only Release can destroy the object, and it gives back the
    // proxy reference received from CreateStdAccessibleObject.
    ~Accessible() { standard_->Release(); }

    // The creator holds the first reference, and accessibleProc releases it once the object has
    // been marshalled.
    LONG refs_ = 1;
    HWND hwnd_;
    IAccessible* standard_;
    // The look is kept as a copy, so the object stays usable after WM_NCDESTROY deletes the
    // subclass's own look.
    AccessibleLook look_;
};

// The same id is used both to install and to remove this subclass.
constexpr UINT_PTR kSubclassId = 0xACC;

LRESULT CALLBACK accessibleProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    switch (msg) {
    case WM_GETOBJECT:
        // Only the client object is replaced; other object ids fall through to the default
        // handling.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            IAccessible* standard = nullptr;
            // If the proxy cannot be made, the message falls through and the control answers as it
            // would without this subclass.
            if (SUCCEEDED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                                    reinterpret_cast<void**>(&standard)))) {
                auto* object = new Accessible(hwnd, standard, *reinterpret_cast<const AccessibleLook*>(data));
                // LresultFromObject takes its own reference for the client, so releasing the
                // creator's reference next leaves the client's as the only one. If marshalling
                // fails, that Release deletes the object.
                const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object));
                object->Release();
                return result;
            }
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, accessibleProc, kSubclassId);
        // Frees the copy that makeAccessible allocated; nothing reads it after this last message.
        delete reinterpret_cast<AccessibleLook*>(data);
        break;
    }
    // Every other message, and each WM_GETOBJECT not handled above, gets the control's ordinary
    // handling.
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

}  // namespace

void makeAccessible(HWND control, const AccessibleLook& look)
{
    // The look is copied to the heap because the caller's may not outlive the control;
    // accessibleProc frees the copy at WM_NCDESTROY.
    SetWindowSubclass(control, accessibleProc, kSubclassId, reinterpret_cast<DWORD_PTR>(new AccessibleLook(look)));
}

// For a control that is not a button, the parent gets the same STN_CLICKED notification that a
// mouse click on a click label sends.
void pressLater(HWND control)
{
    // A lifeline flips its latch on BM_CLICK before it reports the click, as
    // on a click of the mouse.
    if (isButton(control))
        PostMessageW(control, BM_CLICK, 0, 0);
    else
        PostMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), STN_CLICKED),
                     reinterpret_cast<LPARAM>(control));
}

}  // namespace win32ui
