// Typing and pasting into a masked edit box against the floor of setting
// the same text on a plain edit box, at three mask lengths: each typed
// character costs a read and a write of the box's text and one re-flow, so
// the ratio should stay small and the time per character grow with the
// mask's length only as the text does. Run by hand under Wine.
#include <windows.h>

#include <cstdio>
#include <string>

#include "controls/subclass/ZELSubEdit.h"
#include "zel/testing/Bench.h"

namespace {

struct Boxes {
  HWND form, plain, masked;
  CWnd owner;
  CZELSubEdit* record;
};

std::wstring Mask(int n) {
  std::wstring m;
  for (int i = 0; i < n; ++i) m += (i % 5 == 4) ? L'-' : L'0';
  return m;
}

std::wstring Template(const std::wstring& mask) {
  std::wstring t = mask;
  for (wchar_t& c : t)
    if (c == L'0') c = L'_';
  return t;
}

void PutOnClipboard(HWND hOwner, const std::wstring& text) {
  if (!::OpenClipboard(hOwner)) return;
  ::EmptyClipboard();
  HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(WCHAR));
  memcpy(::GlobalLock(h), text.c_str(), (text.size() + 1) * sizeof(WCHAR));
  ::GlobalUnlock(h);
  ::SetClipboardData(CF_UNICODETEXT, h);
  ::CloseClipboard();
}

}  // namespace

int main() {
  Boxes b{};
  b.form = ::CreateWindowExW(0, L"STATIC", L"bench", WS_OVERLAPPEDWINDOW, 0, 0, 600, 200, nullptr,
                             nullptr, nullptr, nullptr);
  b.owner.CreateEx(0, nullptr, L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
  b.plain = ::CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 500, 24,
                              b.form, nullptr, nullptr, nullptr);
  b.masked = ::CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, 40, 500, 24,
                               b.form, nullptr, nullptr, nullptr);
  AttachSubclass(&b.owner, b.masked, L"BENCH.MASK");
  b.record = static_cast<CZELSubEdit*>(FindSubclass(L"BENCH.MASK"));
  if (!b.record) {
    std::printf("no record\n");
    return 1;
  }
  std::printf("%8s %14s %14s %8s %14s %8s\n", "length", "floor us/char", "typed us/char", "x floor",
              "paste us/char", "x floor");
  for (int n : {50, 100, 200}) {
    const std::wstring mask = Mask(n), templ = Template(mask);
    std::wstring digits;
    for (wchar_t c : mask)
      if (c == L'0') digits += static_cast<wchar_t>(L'0' + digits.size() % 10);
    std::wstring filled = mask;
    for (size_t i = 0, k = 0; i < filled.size(); ++i)
      if (filled[i] == L'0') filled[i] = digits[k++];
    const double chars = static_cast<double>(digits.size());
    // The floor: the whole text set once per character on a plain box.
    const double floor = zel::testing::BestOpsPerSecond(5, chars, [&] {
      for (size_t i = 0; i < digits.size(); ++i) ::SetWindowTextW(b.plain, filled.c_str());
    });
    const double typed = zel::testing::BestOpsPerSecond(5, chars, [&] {
      b.record->SetEditMask(mask.c_str(), templ.c_str());
      ::SendMessageW(b.masked, EM_SETSEL, 0, 0);
      for (wchar_t c : digits) ::SendMessageW(b.masked, WM_CHAR, c, 0);
    });
    PutOnClipboard(b.form, digits);
    const double pasted = zel::testing::BestOpsPerSecond(5, chars, [&] {
      b.record->SetEditMask(mask.c_str(), templ.c_str());
      ::SendMessageW(b.masked, EM_SETSEL, 0, 0);
      ::SendMessageW(b.masked, WM_PASTE, 0, 0);
    });
    WCHAR sz[512] = {};
    ::GetWindowTextW(b.masked, sz, 512);
    zel::testing::g_sink = zel::testing::g_sink + (filled == sz);
    std::printf("%8d %14.2f %14.2f %8.2f %14.2f %8.2f%s\n", n, 1e6 / floor, 1e6 / typed,
                floor / typed, 1e6 / pasted, floor / pasted, filled == sz ? "" : "  (text differs)");
  }
  ReleaseOwnerSubclasses(&b.owner);
  ::DestroyWindow(b.masked);
  ::DestroyWindow(b.plain);
  b.owner.DestroyWindow();
  ::DestroyWindow(b.form);
  return 0;
}
