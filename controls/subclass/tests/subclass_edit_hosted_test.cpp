// The subclassed edit box's own behaviour as the host drives it: the
// Subclass control by ProgID on the host form beside native edits, set by
// name, with real key input and the clipboard.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include <versionhelpers.h>

#include "controls/subclass/tests/SubclassHostedTest.h"
#include "zel/testing/Clipboard.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"

namespace {

using zel::subclass_testing::CaretOf;
using zel::subclass_testing::SubclassHosted;
using zel::subclass_testing::WindowText;
using zel::testing::ClipboardText;
using zel::testing::PutClipboardText;
using zel::testing::VariantArg;

class SubclassEditHosted : public SubclassHosted {
 protected:
  HWND MaskedEdit(const wchar_t* name, const std::wstring& spec, int y = 10) {
    HWND hEdit = Native(L"Edit", y);
    Subclass(hEdit, name);
    SetIndexed(L"EditMask", name, VariantArg(spec));
    return hEdit;
  }
  static POINT SpinPoint(HWND hWnd, bool up) {
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    return POINT{rc.right - 8, up ? rc.top + 5 : rc.bottom - 5};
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
  ASSERT_TRUE(PutClipboardText(L"x ab1234", m_form.hwnd()));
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
  ASSERT_TRUE(PutClipboardText(L"12", m_form.hwnd()));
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
// The step of the mutated masks that broke the process: characters typed,
// with no mask in force, into a box whose text is wider than the box. The
// heap must stay whole (under Wine an edit line that does not scroll fails
// here every time) and the text keep every character.
TEST_F(SubclassEditHosted, TypingIntoATextWiderThanTheBoxKeepsTheHeapWhole) {
  HWND hEdit = Native(L"Edit", 10);
  Subclass(hEdit, L"WIDE");
  const std::wstring wide(100, L'_');
  for (int round = 0; round < 20; ++round) {
    ::SetWindowTextW(hEdit, wide.c_str());
    ::SendMessageW(hEdit, EM_SETSEL, 0, 0);
    ::SendMessageW(hEdit, WM_CHAR, '1', 0);
    ASSERT_TRUE(::HeapValidate(::GetProcessHeap(), 0, nullptr)) << "round " << round;
    ASSERT_EQ(WindowText(hEdit), L"1" + wide) << "round " << round;
  }
}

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

TEST_F(SubclassEditHosted, AButtonTakesItsWidthFromTheClientAndTheyExcludeEachOther) {
  HWND hEdit = Native(L"Edit", 10);
  Subclass(hEdit, L"BTN");
  const int nPlain = ClientWidth(hEdit);
  const int nB = ::IsWindowsVistaOrGreater() ? 15 : 16;
  SetIndexed(L"OptionButton", L"BTN", VariantArg(1L));
  EXPECT_EQ(ClientWidth(hEdit), nPlain - nB);
  EXPECT_EQ(Number(L"OptionButton", L"BTN"), 1);
  SetIndexed(L"SpinButton", L"BTN", VariantArg(1L));
  EXPECT_EQ(Number(L"OptionButton", L"BTN"), 0);
  EXPECT_EQ(Number(L"SpinButton", L"BTN"), 1);
  EXPECT_EQ(ClientWidth(hEdit), nPlain - nB);
  SetIndexed(L"OptionButton", L"BTN", VariantArg(1L));
  EXPECT_EQ(Number(L"SpinButton", L"BTN"), 0);
  SetIndexed(L"OptionButton", L"BTN", VariantArg(0L));
  EXPECT_EQ(ClientWidth(hEdit), nPlain);

  // Shown on focus only: the client narrows and widens with the focus.
  HWND hOther = Native(L"Edit", 40);
  SetIndexed(L"OptionButton", L"BTN", VariantArg(1L));
  SetIndexed(L"OptionOnFocus", L"BTN", VariantArg(1L));
  ::SetFocus(hOther);
  EXPECT_EQ(ClientWidth(hEdit), nPlain);
  ::SetFocus(hEdit);
  EXPECT_EQ(ClientWidth(hEdit), nPlain - nB);
  ::SetFocus(hOther);
  EXPECT_EQ(ClientWidth(hEdit), nPlain);

  // SubclassList's options turn them on.
  HWND hListed = Native(L"Edit", 70);
  Call(m_control, L"SubclassList",
       {VariantArg(std::to_wstring(Handle(hListed)) + m_fm + L"LISTED" + m_fm + L"spn")});
  EXPECT_EQ(Number(L"SpinButton", L"LISTED"), 1);
  Call(m_control, L"SubclassList",
       {VariantArg(std::to_wstring(Handle(hListed)) + m_fm + L"LISTED" + m_fm + L"OPT" + m_fm + m_fm +
                   m_fm + L"1")});
  EXPECT_EQ(Number(L"SpinButton", L"LISTED"), 0);
  EXPECT_EQ(Number(L"OptionButton", L"LISTED"), 1);
  EXPECT_EQ(Number(L"OptionOnFocus", L"LISTED"), 1);
}

TEST_F(SubclassEditHosted, TheOptionClickFiresOnReleaseOverTheButtonOnly) {
  HWND hEdit = Native(L"Edit", 10);
  Subclass(hEdit, L"OPTION");
  SetIndexed(L"OptionButton", L"OPTION", VariantArg(1L));
  m_control->ClearEvents();
  const POINT over = OptionPoint(hEdit);
  Press(hEdit, over);
  EXPECT_EQ(::GetCapture(), hEdit);
  EXPECT_EQ(::GetFocus(), hEdit);
  Release(hEdit, POINT{over.x + 200, over.y + 200});
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_EQ(CountEvents(3), 0u);
  Press(hEdit, over);
  Release(hEdit, over);
  ASSERT_EQ(CountEvents(3), 1u);
  EXPECT_STREQ(V_BSTR(&m_control->events()[0].args[0].get()), L"OPTION");
  // Disabled, the button takes no press.
  SetIndexed(L"OptionEnabled", L"OPTION", VariantArg(0L));
  EXPECT_EQ(Number(L"OptionEnabled", L"OPTION"), 0);
  Press(hEdit, over);
  Release(hEdit, over);
  EXPECT_EQ(CountEvents(3), 1u);
}

// A press on a disabled option button goes on to the box's own handling,
// seen by a window procedure installed before the record's.
WNDPROC g_prevEditProc = nullptr;
int g_ncPresses = 0;
LRESULT CALLBACK CountNcPresses(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCLBUTTONDOWN) ++g_ncPresses;
  return ::CallWindowProcW(g_prevEditProc, hWnd, msg, wParam, lParam);
}

TEST_F(SubclassEditHosted, APressOnADisabledOptionButtonGetsDefaultHandling) {
  HWND hEdit = Native(L"Edit", 10);
  g_ncPresses = 0;
  g_prevEditProc = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(hEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountNcPresses)));
  Subclass(hEdit, L"OPTION");
  SetIndexed(L"OptionButton", L"OPTION", VariantArg(1L));
  const POINT over = OptionPoint(hEdit);
  Press(hEdit, over);
  Release(hEdit, over);
  EXPECT_EQ(g_ncPresses, 0) << "an enabled button takes the press itself";
  SetIndexed(L"OptionEnabled", L"OPTION", VariantArg(0L));
  // The pointer over the button: the record tracks its leaving the frame,
  // and a press it does not take leaves that tracking alone.
  ASSERT_TRUE(zel::testing::MovePointer(over));
  Press(hEdit, over);
  EXPECT_EQ(g_ncPresses, 1);
  EXPECT_EQ(::GetCapture(), nullptr);
  TRACKMOUSEEVENT tme{sizeof(tme), TME_QUERY};
  ASSERT_TRUE(::TrackMouseEvent(&tme));
  zel::testing::ParkPointer();
  EXPECT_EQ(tme.hwndTrack, hEdit);
  EXPECT_EQ(tme.dwFlags & (TME_LEAVE | TME_NONCLIENT), static_cast<DWORD>(TME_LEAVE | TME_NONCLIENT));
  Release(hEdit, over);
  Call(m_control, L"Unsubclass", {VariantArg(L"OPTION")});
  ::SetWindowLongPtrW(hEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_prevEditProc));
}

// The capture taken away mid-press (a dialog of the host's, a switch to
// another program) ends the press: the held half steps no more, and a
// later button-up in the box is no click on the button.
TEST_F(SubclassEditHosted, APressEndsWhenItsCaptureIsTakenAway) {
  HWND hEdit = Native(L"Edit", 10);
  HWND hOther = Native(L"Edit", 40);
  Subclass(hEdit, L"TAKEN");
  SetIndexed(L"SpinButton", L"TAKEN", VariantArg(1L));
  SetIndexed(L"SpinRange", L"TAKEN", VariantArg(L"0" + m_fm + L"100"));
  ::SetWindowTextW(hEdit, L"5");
  Press(hEdit, SpinPoint(hEdit, true));
  ASSERT_EQ(::GetCapture(), hEdit);
  EXPECT_EQ(WindowText(hEdit), L"6");
  ::SetCapture(hOther);
  ::SendMessageW(hEdit, WM_TIMER, 1, 0);
  EXPECT_EQ(WindowText(hEdit), L"6");
  ::ReleaseCapture();
  Release(hEdit, SpinPoint(hEdit, true));
  ::SendMessageW(hEdit, WM_TIMER, 1, 0);
  EXPECT_EQ(WindowText(hEdit), L"6");

  SetIndexed(L"OptionButton", L"TAKEN", VariantArg(1L));
  m_control->ClearEvents();
  Press(hEdit, OptionPoint(hEdit));
  ASSERT_EQ(::GetCapture(), hEdit);
  ::SetCapture(hOther);
  ::ReleaseCapture();
  Release(hEdit, OptionPoint(hEdit));
  EXPECT_EQ(CountEvents(3), 0u);
  // A whole click still fires.
  Press(hEdit, OptionPoint(hEdit));
  Release(hEdit, OptionPoint(hEdit));
  EXPECT_EQ(CountEvents(3), 1u);
}

// A form that hands its controls' notifications back to them (one with a
// Panel on it) reflects the box's EN_CHANGE: a text emptied without a key
// or WM_SETTEXT repaints the whole box, so that its prompt shows whole,
// and the form still hears of the change.
WNDPROC g_prevFormProc = nullptr;
int g_formChanges = 0;
LRESULT CALLBACK CountFormChanges(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) ++g_formChanges;
  return ::CallWindowProcW(g_prevFormProc, hWnd, msg, wParam, lParam);
}

TEST_F(SubclassEditHosted, AReflectedChangeRepaintsTheWholeBoxForItsPrompt) {
  HWND hForm = m_form.hwnd();
  g_formChanges = 0;
  g_prevFormProc = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(hForm, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountFormChanges)));
  ASSERT_NE(AddControl(L"ZEL.Panel.1", RECT{300, 60, 400, 120}), nullptr);
  HWND hEdit = Native(L"Edit", 10, ES_MULTILINE);
  ::SetWindowPos(hEdit, nullptr, 0, 0, 150, 60, SWP_NOMOVE | SWP_NOZORDER);
  Subclass(hEdit, L"CHANGE");
  SetIndexed(L"Prompt", L"CHANGE", VariantArg(L"type here"));
  ::ShowWindow(hForm, SW_SHOW);
  ::SetWindowTextW(hEdit, L"abc");
  ::UpdateWindow(hEdit);
  ::ValidateRect(hEdit, nullptr);
  ::SendMessageW(hEdit, EM_SETSEL, 0, -1);
  ::SendMessageW(hEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
  ASSERT_EQ(WindowText(hEdit), L"");
  RECT rcUpdate{}, rcClient{};
  ::GetUpdateRect(hEdit, &rcUpdate, FALSE);
  ::GetClientRect(hEdit, &rcClient);
  EXPECT_TRUE(::EqualRect(&rcUpdate, &rcClient))
      << rcUpdate.left << "," << rcUpdate.top << "," << rcUpdate.right << "," << rcUpdate.bottom;
  EXPECT_GE(g_formChanges, 1);
  Call(m_control, L"Unsubclass", {VariantArg(L"CHANGE")});
}

TEST_F(SubclassEditHosted, TheSpinButtonStepsTheNumberInItsRange) {
  HWND hEdit = Native(L"Edit", 10);
  Subclass(hEdit, L"SPIN");
  SetIndexed(L"SpinButton", L"SPIN", VariantArg(1L));
  SetIndexed(L"SpinRange", L"SPIN", VariantArg(L"0" + m_fm + L"10"));
  EXPECT_EQ(GetIndexed(L"SpinRange", L"SPIN"), L"0" + m_fm + L"10" + m_fm + L"0");
  const struct {
    const wchar_t* wrap;
    const wchar_t* before;
    bool up;
    const wchar_t* after;
  } rows[] = {{L"0", L"10", true, L"10"}, {L"1", L"10", true, L"0"}, {L"1", L"0", false, L"10"},
              {L"0", L"0", false, L"0"},  {L"0", L"4", true, L"5"},  {L"0", L"none", true, L"1"}};
  for (const auto& r : rows) {
    SetIndexed(L"SpinRange", L"SPIN", VariantArg(m_fm + m_fm + r.wrap));
    ::SetWindowTextW(hEdit, r.before);
    Press(hEdit, SpinPoint(hEdit, r.up));
    Release(hEdit, SpinPoint(hEdit, r.up));
    EXPECT_EQ(WindowText(hEdit), r.after) << testing::PrintToString(std::wstring(r.before));
  }

  // Held from 0: the press steps at once, then every tick of timer 1
  // (sent here rather than waited for); after 15 units by five.
  SetIndexed(L"SpinRange", L"SPIN", VariantArg(L"-100" + m_fm + L"100" + m_fm + L"0"));
  ::SetWindowTextW(hEdit, L"0");
  Press(hEdit, SpinPoint(hEdit, true));
  EXPECT_EQ(WindowText(hEdit), L"1");
  for (int i = 0; i < 14; ++i) ::SendMessageW(hEdit, WM_TIMER, 1, 0);
  EXPECT_EQ(WindowText(hEdit), L"15");
  ::SendMessageW(hEdit, WM_TIMER, 1, 0);
  EXPECT_EQ(WindowText(hEdit), L"20");
  ::SendMessageW(hEdit, WM_TIMER, 1, 0);
  EXPECT_EQ(WindowText(hEdit), L"25");
  Release(hEdit, SpinPoint(hEdit, true));
  // Released, the timer steps no more.
  ::SendMessageW(hEdit, WM_TIMER, 1, 0);
  EXPECT_EQ(WindowText(hEdit), L"25");
  EXPECT_EQ(CountEvents(4), 0u);
}

// Held, the half pauses while the mouse is off it and, back on, steps again
// from a new start: by one, not by the five it had reached.
TEST_F(SubclassEditHosted, MovingOffAHeldHalfPausesItAndBackOnStartsAfresh) {
  HWND hEdit = Native(L"Edit", 10);
  Subclass(hEdit, L"HELD");
  SetIndexed(L"SpinButton", L"HELD", VariantArg(1L));
  SetIndexed(L"SpinRange", L"HELD", VariantArg(L"-100" + m_fm + L"100"));
  ::SetWindowTextW(hEdit, L"0");
  const POINT on = SpinPoint(hEdit, true);
  POINT onClient = on, offClient{on.x + 200, on.y + 200};
  ::ScreenToClient(hEdit, &onClient);
  ::ScreenToClient(hEdit, &offClient);
  Press(hEdit, on);
  for (int i = 0; i < 15; ++i) ::SendMessageW(hEdit, WM_TIMER, 1, 0);
  ASSERT_EQ(WindowText(hEdit), L"20");
  ::SendMessageW(hEdit, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(offClient.x, offClient.y));
  zel::testing::PumpFor(1000);
  EXPECT_EQ(WindowText(hEdit), L"20");
  ::SendMessageW(hEdit, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(onClient.x, onClient.y));
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return WindowText(hEdit) != L"20"; }, 2000));
  EXPECT_EQ(WindowText(hEdit), L"21");
  Release(hEdit, on);
}

TEST_F(SubclassEditHosted, WithoutARangeEachSpinStepIsAnEvent) {
  HWND hEdit = Native(L"Edit", 10);
  Subclass(hEdit, L"SPINEV");
  SetIndexed(L"SpinButton", L"SPINEV", VariantArg(1L));
  ::SetWindowTextW(hEdit, L"7");
  m_control->ClearEvents();
  Press(hEdit, SpinPoint(hEdit, true));
  ::SendMessageW(hEdit, WM_TIMER, 1, 0);
  Release(hEdit, SpinPoint(hEdit, true));
  Press(hEdit, SpinPoint(hEdit, false));
  Release(hEdit, SpinPoint(hEdit, false));
  const auto& events = m_control->events();
  ASSERT_EQ(events.size(), 3u);
  const long deltas[] = {1, 1, -1};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(events[i].dispid, 4);
    EXPECT_STREQ(V_BSTR(&events[i].args[0].get()), L"SPINEV");
    EXPECT_EQ(V_I4(&events[i].args[1].get()), deltas[i]);
  }
  EXPECT_EQ(WindowText(hEdit), L"7");
}

TEST_F(SubclassEditHosted, CompileFilterGivesFieldsOperationsAndNames) {
  HWND hEdit = Native(L"Edit", 10);
  Subclass(hEdit, L"FILTER");
  const std::wstring vm(1, static_cast<wchar_t>(m_fm[0] - 1));
  auto compile = [this] { return m_control->Call(L"CompileFilter", {VariantArg(L"FILTER")}).Text(); };
  ::SetWindowTextW(hEdit, L"A = 1");
  EXPECT_EQ(compile(), L"");
  SetIndexed(L"FilterFields", L"FILTER", VariantArg(L"A" + m_fm + L"B"));
  const std::wstring names = GetIndexed(L"FilterFields", L"FILTER");
  EXPECT_TRUE(names == L"A" + m_fm + L"B" || names == L"B" + m_fm + L"A") << testing::PrintToString(names);
  const std::wstring parsed = compile();
  const size_t f1 = parsed.find(m_fm), f2 = parsed.find(m_fm, f1 + 1);
  ASSERT_NE(f2, std::wstring::npos) << testing::PrintToString(parsed);
  EXPECT_EQ(parsed.substr(0, f1), L"A");
  EXPECT_FALSE(parsed.substr(f1 + 1, f2 - f1 - 1).empty());
  EXPECT_EQ(parsed.substr(f2 + 1), L"A" + vm + L"B");
  ::SetWindowTextW(hEdit, L")");
  EXPECT_EQ(compile(), m_fm + m_fm + L"A" + vm + L"B");
  // Stored and reported, nothing more.
  SetIndexed(L"FilterEnabled", L"FILTER", VariantArg(1L));
  EXPECT_EQ(Number(L"FilterEnabled", L"FILTER"), 1);
}

// The host's spin ranges and filter field lists, mutated, then a spin step
// and a compile on them: no crash, no hang, a number in range.
TEST_F(SubclassEditHosted, MutatedRangesAndFieldListsAreSafe) {
  HWND hEdit = Native(L"Edit", 10);
  Subclass(hEdit, L"RANGE");
  SetIndexed(L"SpinButton", L"RANGE", VariantArg(1L));
  DISPID range = 0, fields = 0;
  ASSERT_EQ(m_control->IdOfName(L"SpinRange", &range), S_OK);
  ASSERT_EQ(m_control->IdOfName(L"FilterFields", &fields), S_OK);
  zel::testing::FuzzOptions options;
  options.count = 600;
  const std::wstring fm = m_fm;
  zel::testing::FuzzText(
      {L"0" + fm + L"10" + fm + L"1", L"-2147483648" + fm + L"2147483647", L"A" + fm + L"B" + fm + L"C"},
      [&](const std::wstring& text) {
        VariantArg id(L"RANGE"), value(text);
        m_control->Invoke(range, DISPATCH_PROPERTYPUT, {id.get(), value.get()});
        m_control->Invoke(fields, DISPATCH_PROPERTYPUT, {id.get(), value.get()});
        ::SetWindowTextW(hEdit, text.c_str());
        Press(hEdit, SpinPoint(hEdit, text.size() % 2 == 0));
        Release(hEdit, SpinPoint(hEdit, text.size() % 2 == 0));
        m_control->Call(L"CompileFilter", {VariantArg(L"RANGE")});
        const std::wstring back = m_control->Invoke(range, DISPATCH_PROPERTYGET, {id.get()}).Text();
        const size_t a = back.find(fm), b = back.find(fm, a + 1);
        if (b == std::wstring::npos) return std::string("no range read back");
        const long long lo = _wtoi64(back.substr(0, a).c_str()), hi = _wtoi64(back.substr(a + 1).c_str());
        const long long v = _wtoi64(WindowText(hEdit).c_str());
        if (lo <= hi && (v < lo || v > hi)) return std::string("a step left the range");
        return std::string();
      },
      options);
}

}  // namespace
