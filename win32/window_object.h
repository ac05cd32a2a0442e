#pragma once
// The object that handles a window's messages: it is given to
// CreateWindowExW as the last argument and kept in the window's user data
// from WM_NCCREATE on, when it is also told its window handle. Null for the
// few messages that come before WM_NCCREATE.

#include <windows.h>

namespace win32ui {

template <class Object>
Object* windowObject(HWND hwnd, UINT msg, LPARAM lParam, HWND Object::*handle)
{
    if (msg == WM_NCCREATE) {
        auto* created = static_cast<Object*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->*handle = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    return reinterpret_cast<Object*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

}  // namespace win32ui
