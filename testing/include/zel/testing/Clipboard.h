// The clipboard's Unicode text, read and written by tests.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>

namespace zel::testing {

// The clipboard's text, empty if it holds none, or "<closed>" if it
// will not open.
inline std::wstring ClipboardText(HWND hOwner = nullptr) {
  std::wstring s;
  if (!::OpenClipboard(hOwner)) return L"<closed>";
  if (HANDLE h = ::GetClipboardData(CF_UNICODETEXT)) {
    if (auto* p = static_cast<const wchar_t*>(::GlobalLock(h))) {
      s = p;
      ::GlobalUnlock(h);
    }
  }
  ::CloseClipboard();
  return s;
}

// Puts `text` on the clipboard; the memory is freed if the clipboard
// does not take it.
inline bool PutClipboardText(const std::wstring& text, HWND hOwner = nullptr) {
  if (!::OpenClipboard(hOwner)) return false;
  ::EmptyClipboard();
  const size_t cb = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, cb);
  bool ok = false;
  if (h != nullptr) {
    std::memcpy(::GlobalLock(h), text.c_str(), cb);
    ::GlobalUnlock(h);
    ok = ::SetClipboardData(CF_UNICODETEXT, h) != nullptr;
    if (!ok) ::GlobalFree(h);
  }
  ::CloseClipboard();
  return ok;
}

}  // namespace zel::testing
