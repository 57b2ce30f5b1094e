// The arguments of ZelHostForm that make native windows and second forms
// and name them in values: "--native Class[|STYLE...],NAME,x,y,w,h[,text]",
// "--form NAME,w,h", a method name of "--call" and "@hwnd(NAME)" in values.
// They come from the command line and from show.properties files: each
// parser takes the whole text or refuses it with the reason.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace zel::host {

struct NativeSpec {
    // "Edit", "ComboBox", "Button", "Static" or "ListBox", as the form names them.
    std::wstring className;
    std::wstring name;
    DWORD style = 0;
    DWORD exStyle = 0;
    // x, y, x + w, y + h.
    RECT rect = {};
    std::wstring text;
};

// The class, in any case, may carry style names after '|' (BS_GROUPBOX,
// ES_MULTILINE, WS_BORDER, WS_EX_CLIENTEDGE...): names of the class's own
// family (ES_, CBS_, BS_, SS_, LBS_) or WS_/WS_EX_ ones. Without any, the
// class's usual styles apply (a tab stop for all but statics, a client edge
// on edits and list boxes, a drop-down combo box, a push button); with some,
// exactly those. x and y may be negative, w and h are positive; numbers lie
// within +-32767. The text is everything after the sixth comma.
bool ParseNativeSpec(const std::wstring& text, NativeSpec* out, std::wstring* error);

struct FormSpec {
    std::wstring name;
    SIZE client = {};
};

// "NAME,w,h" with the client size from 1 to 4096 each way.
bool ParseFormSpec(const std::wstring& text, FormSpec* out, std::wstring* error);

// Names of native windows and forms: 1 to 64 letters, digits, '_', '.' or '-'.
bool IsWindowName(const std::wstring& name);
// Method names: a letter or '_', then letters, digits or '_', at most 64.
bool IsMemberName(const std::wstring& name);

// Answers whether it knows the name, and its window.
using WindowLookup = std::function<bool(const std::wstring& name, HWND* window)>;

// Every "@hwnd(NAME)" becomes the window's handle as a decimal number (the
// value the host passes as a long); other '@' texts stay. False, with the
// reason, for a name that is no window name, one the lookup does not know,
// or a missing ')'.
bool ExpandWindowNames(const std::wstring& value, const WindowLookup& lookup, std::wstring* out,
                       std::wstring* error);

} // namespace zel::host
