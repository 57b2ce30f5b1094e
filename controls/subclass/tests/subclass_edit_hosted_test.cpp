// The subclassed edit box's own behaviour as the host drives it: the
// Subclass control by ProgID on the host form beside native edits, set by
// name, with real key input and the clipboard.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "controls/subclass/tests/SubclassHostedTest.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"

namespace {

using zel::subclass_testing::SubclassHosted;
using zel::testing::VariantArg;

std::wstring WindowText(HWND hWnd) {
  WCHAR sz[256] = {};
  ::GetWindowTextW(hWnd, sz, 256);
  return sz;
}

DWORD CaretOf(HWND hWnd) {
  DWORD s = 0, e = 0;
  ::SendMessageW(hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  return s;
}

bool PutOnClipboard(HWND hOwner, const std::wstring& text) {
  if (!::OpenClipboard(hOwner)) return false;
  ::EmptyClipboard();
  HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(WCHAR));
  memcpy(::GlobalLock(h), text.c_str(), (text.size() + 1) * sizeof(WCHAR));
  ::GlobalUnlock(h);
  const bool ok = ::SetClipboardData(CF_UNICODETEXT, h) != nullptr;
  ::CloseClipboard();
  return ok;
}

std::wstring ClipboardText(HWND hOwner) {
  std::wstring text;
  if (!::OpenClipboard(hOwner)) return L"(closed)";
  if (HANDLE h = ::GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const WCHAR*>(::GlobalLock(h));
    ::GlobalUnlock(h);
  }
  ::CloseClipboard();
  return text;
}

class SubclassEditHosted : public SubclassHosted {
 protected:
  HWND MaskedEdit(const wchar_t* name, const std::wstring& spec, int y = 10) {
    HWND hEdit = Native(L"Edit", y);
    Subclass(hEdit, name);
    SetIndexed(L"EditMask", name, VariantArg(spec));
    return hEdit;
  }
  // Real keys into the focused edit, each pumped through.
  void Keys(HWND hEdit, const std::wstring& keys) {
    ::ShowWindow(m_form.hwnd(), SW_SHOW);
    ::SetForegroundWindow(m_form.hwnd());
    ::SetFocus(hEdit);
    for (wchar_t k : keys) {
      ASSERT_TRUE(zel::testing::TypeKey(static_cast<WORD>(k)));
      zel::testing::PumpFor(10);
    }
    zel::testing::DispatchPending();
  }
};

TEST_F(SubclassEditHosted, ADateMaskTakesTypedDigitsOnly) {
  HWND hEdit = MaskedEdit(L"DATE", L"00/00/0000" + m_fm + L"__/__/____");
  EXPECT_EQ(WindowText(hEdit), L"__/__/____");
  EXPECT_EQ(GetIndexed(L"EditMask", L"DATE"), L"00/00/0000" + m_fm + L"__/__/____" + m_fm + L"_");
  Keys(hEdit, L"12A31");
  EXPECT_EQ(WindowText(hEdit), L"12/31/____");
  Keys(hEdit, L"2025");
  EXPECT_EQ(WindowText(hEdit), L"12/31/2025");
  EXPECT_EQ(CaretOf(hEdit), 10u);
  Keys(hEdit, std::wstring(1, VK_BACK));
  EXPECT_EQ(WindowText(hEdit), L"12/31/202_");
  // Home lands on the first input position, typing there pushes right.
  Keys(hEdit, std::wstring(1, VK_HOME) + L"0");
  EXPECT_EQ(WindowText(hEdit), L"01/23/1202");
  // Undo brings back the text from before the typed run.
  ::SendMessageW(hEdit, WM_UNDO, 0, 0);
  EXPECT_EQ(WindowText(hEdit), L"12/31/202_");
}

TEST_F(SubclassEditHosted, TheClipboardCarriesInputCharactersOnly) {
  HWND hEdit = MaskedEdit(L"PART", L">-00-00" + m_fm + L"_-__-__");
  ASSERT_TRUE(PutOnClipboard(m_form.hwnd(), L"x ab1234"));
  ::SendMessageW(hEdit, EM_SETSEL, 0, 0);
  ::SendMessageW(hEdit, WM_PASTE, 0, 0);
  // "x" fills the letter, " a b" are no digits.
  EXPECT_EQ(WindowText(hEdit), L"X-12-34");
  ::SendMessageW(hEdit, EM_SETSEL, 1, 5);
  ::SendMessageW(hEdit, WM_COPY, 0, 0);
  EXPECT_EQ(ClipboardText(m_form.hwnd()), L"12");
  ::SendMessageW(hEdit, WM_CUT, 0, 0);
  EXPECT_EQ(WindowText(hEdit), L"X-34-__");
  ::SendMessageW(hEdit, WM_UNDO, 0, 0);
  EXPECT_EQ(WindowText(hEdit), L"X-12-34");
  ::SendMessageW(hEdit, WM_UNDO, 0, 0);
  EXPECT_EQ(WindowText(hEdit), L"X-34-__");
  // Select-all starts at the first input position.
  ::SendMessageW(hEdit, WM_COMMAND, 0xE12A, 0);
  DWORD s = 0, e = 0;
  ::SendMessageW(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  EXPECT_EQ(s, 0u);
  EXPECT_EQ(e, 7u);
  ::SendMessageW(hEdit, WM_CLEAR, 0, 0);
  EXPECT_EQ(WindowText(hEdit), L"_-__-__");
}

TEST_F(SubclassEditHosted, PlaceholdersAndMasksThatAreNotInForce) {
  HWND hEdit = MaskedEdit(L"CODE", L"AAA" + m_fm + L"___" + m_fm + L"#");
  EXPECT_EQ(WindowText(hEdit), L"###");
  EXPECT_EQ(GetIndexed(L"EditMask", L"CODE"), L"AAA" + m_fm + L"###" + m_fm + L"#");
  Keys(hEdit, L"Q");
  EXPECT_EQ(WindowText(hEdit), L"q##");

  // An empty mask: a plain edit again.
  SetIndexed(L"EditMask", L"CODE", VariantArg(L""));
  Keys(hEdit, L"AB");
  EXPECT_EQ(WindowText(hEdit), L"ab");

  // A read-only box ignores the mask: the box's own paste refuses.
  HWND hRead = MaskedEdit(L"RO", L"000" + m_fm + L"___", 40);
  ::SendMessageW(hRead, EM_SETREADONLY, TRUE, 0);
  ASSERT_TRUE(PutOnClipboard(m_form.hwnd(), L"12"));
  ::SendMessageW(hRead, WM_PASTE, 0, 0);
  EXPECT_EQ(WindowText(hRead), L"___");
  ::SendMessageW(hRead, EM_SETREADONLY, FALSE, 0);
  ::SendMessageW(hRead, EM_SETSEL, 0, 0);
  ::SendMessageW(hRead, WM_PASTE, 0, 0);
  EXPECT_EQ(WindowText(hRead), L"12_");
}

// The host's mask texts, mutated, then typing and keys on them (pasting is
// the text core's, mutated in its own test): no
// crash, no hang, and a mask in force keeps the template's length.
TEST_F(SubclassEditHosted, MutatedMaskTextsKeepTheBoxWhole) {
  HWND hEdit = Native(L"Edit", 10);
  Subclass(hEdit, L"FUZZ");
  DISPID dispid = 0;
  ASSERT_EQ(m_control->IdOfName(L"EditMask", &dispid), S_OK);
  zel::testing::FuzzOptions options;
  // Rejected characters beep, about a millisecond each under Wine: the
  // many inputs run on the text core.
  options.count = 400;
  const std::wstring fm = m_fm;
  zel::testing::FuzzText(
      {L"00/00/0000" + fm + L"__/__/____", L">LL-000" + fm + L"___-___" + fm + L"#",
       L"#&09<>?AHLXad" + fm + L"_____________" + fm + L"*"},
      [&](const std::wstring& spec) {
        VariantArg id(L"FUZZ"), value(spec);
        m_control->Invoke(dispid, DISPATCH_PROPERTYPUT, {id.get(), value.get()});
        for (WPARAM ch : {WPARAM('1'), WPARAM('x'), WPARAM('-')}) ::SendMessageW(hEdit, WM_CHAR, ch, 0);
        ::SendMessageW(hEdit, EM_SETSEL, 1, 3);
        for (WPARAM vk : {WPARAM(VK_BACK), WPARAM(VK_DELETE), WPARAM(VK_SPACE), WPARAM(VK_END)})
          ::SendMessageW(hEdit, WM_KEYDOWN, vk, 0);
        ::SendMessageW(hEdit, WM_UNDO, 0, 0);
        const std::wstring back = m_control->Invoke(dispid, DISPATCH_PROPERTYGET, {id.get()}).Text();
        const size_t a = back.find(fm), b = back.find(fm, a + 1);
        if (a == std::wstring::npos || b == std::wstring::npos) return std::string("no fields read back");
        const std::wstring mask = back.substr(0, a), templ = back.substr(a + 1, b - a - 1);
        if (!mask.empty() && mask.size() == templ.size() && WindowText(hEdit).size() != templ.size())
          return std::string("the box left the template's length");
        return std::string();
      },
      options);
}

}  // namespace
