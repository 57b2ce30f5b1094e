// The Subclass control as the host platform hosts it: ZelControls.dll
// registered with regsvr32, the control created by ProgID on a run form
// beside native edit and combo boxes, driven by name through IDispatch with
// its events recorded. The records live in the library: the test sees them
// through the windows and the control's members only.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include <commctrl.h>

#include "controls/subclass/ZELSubclassCtrl.h"
#include "controls/subclass/tests/SubclassHostedTest.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

using zel::host::HostedControl;
using zel::testing::VariantArg;
using zel::subclass_testing::SubclassHosted;
using zel::subclass_testing::kProgId;

TEST_F(SubclassHosted, IsCreatedByProgIdAndNamesItsRowOfTheControlTable) {
  zel::testing::ExpectControlIdentity(m_control->unknown(), CLSID_ZELSubclass,
                                      L"ZEL Subclass Control");
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  EXPECT_EQ(m_fm.size(), 1u);
  // The long-declared methods give an empty result.
  for (const wchar_t* name : {L"SubclassList", L"UnsubclassWindow"}) {
    const auto r = name[0] == L'S' && name[8] == L'L'
                       ? m_control->Call(name, {VariantArg(L"")})
                       : m_control->Call(name, {VariantArg(0L)});
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.value.vt(), VT_EMPTY) << testing::PrintToString(name);
  }
}

TEST(SubclassTypeLib, MemberListMatchesTheLibrarysTypeLibrary) {
  zel::testing::ExpectClassMatchesTypeLibrary(
      CZELSubclassCtrl::GetThisDispatchMap(), DIID__DZELSubclass, DIID__DZELSubclassEvents,
      {{1, L"OnBalloonClick", 4}, {2, L"OnComboClick", 3}, {3, L"OnOptionClick", 1},
       {4, L"OnSpinClick", 2}, {5, L"OnComboVirtualData", 4}},
      CZELSubclassCtrl::guid, L"ZELSubclass", L"ZEL Subclass Control");
}

TEST_F(SubclassHosted, SubclassListAttachesRenamesAndReuses) {
  HWND hEdit = Native(L"Edit", 10);
  HWND hCombo = Native(L"ComboBox", 40, CBS_DROPDOWNLIST);
  HWND hButton = Native(L"Button", 70);
  const std::wstring rm(1, static_cast<wchar_t>(m_fm[0] + 1));
  const std::wstring list = std::to_wstring(Handle(hEdit)) + m_fm + L"FORM.EDIT" + rm +
                            std::to_wstring(Handle(hCombo)) + m_fm + L"FORM.COMBO" + m_fm +
                            L"nowheel" + rm + std::to_wstring(Handle(hButton)) + m_fm + L"FORM.BTN";
  Call(m_control, L"SubclassList", {VariantArg(list)});
  EXPECT_TRUE(HasRecord(hEdit));
  EXPECT_TRUE(HasRecord(hCombo));
  EXPECT_FALSE(HasRecord(hButton));
  EXPECT_EQ(GetIndexed(L"MouseWheelDisabled", L"FORM.COMBO"), L"1");
  EXPECT_EQ(GetIndexed(L"MouseWheelDisabled", L"FORM.EDIT"), L"0");

  // Addressed with the current window or a semicolon.
  SetIndexed(L"Prompt", L"FORM;EDIT", VariantArg(L"cue"));
  ASSERT_TRUE(m_control->SetProperty(L"CurrentWindow", VariantArg(L"FORM")).ok());
  EXPECT_EQ(GetIndexed(L"Prompt", L"EDIT").substr(0, 4), L"cue" + m_fm);

  // A second name renames; the first name finds nothing any more.
  Subclass(hEdit, L"FORM.OTHER");
  EXPECT_EQ(GetIndexed(L"Prompt", L"EDIT"), L"");
  EXPECT_EQ(GetIndexed(L"Prompt", L"OTHER").substr(0, 4), L"cue" + m_fm);
  // The window dies, the name moves to a new window with its settings.
  ::DestroyWindow(hEdit);
  HWND hEdit2 = Native(L"Edit", 100);
  Subclass(hEdit2, L"FORM.OTHER");
  EXPECT_TRUE(HasRecord(hEdit2));
  EXPECT_EQ(GetIndexed(L"Prompt", L"OTHER").substr(0, 4), L"cue" + m_fm);
}

TEST_F(SubclassHosted, OwnersAndFormsDecideWhatIsReleased) {
  HostedControl* other = AddControl(kProgId, RECT{300, 50, 400, 80});
  ASSERT_NE(other, nullptr);
  HWND hMine = Native(L"Edit", 10);
  HWND hTheirs = Native(L"Edit", 40);
  Subclass(hMine, L"mine");
  Subclass(hTheirs, L"Mine", other);  // differs in case: a name of its own
  EXPECT_TRUE(HasRecord(hMine));
  EXPECT_TRUE(HasRecord(hTheirs));
  // Not this control's record: nothing happens.
  Call(m_control, L"Unsubclass", {VariantArg(L"Mine")});
  EXPECT_TRUE(HasRecord(hTheirs));
  // Setters over "All" reach only this control's records.
  SetIndexed(L"Prompt", L"all", VariantArg(L"one"));
  EXPECT_EQ(GetIndexed(L"Prompt", L"mine").substr(0, 4), L"one" + m_fm);
  EXPECT_EQ(GetIndexed(L"Prompt", L"Mine", other).substr(0, 1), m_fm);
  // The form release takes every control's records.
  Call(m_control, L"UnsubclassWindow", {VariantArg(Handle(m_form.hwnd()))});
  EXPECT_FALSE(HasRecord(hMine));
  EXPECT_FALSE(HasRecord(hTheirs));
}

TEST_F(SubclassHosted, GettersOverAllGiveTheCommonValue) {
  HWND hA = Native(L"Edit", 10);
  HWND hB = Native(L"Edit", 40);
  HWND hC = Native(L"ComboBox", 70, CBS_DROPDOWNLIST);
  HWND hD = Native(L"ComboBox", 100, CBS_DROPDOWNLIST);
  EXPECT_EQ(GetIndexed(L"Prompt", L"All"), L"");
  EXPECT_EQ(GetIndexed(L"MouseWheelDisabled", L"All"), L"0");
  Subclass(hA, L"a");
  Subclass(hB, L"b");
  Subclass(hC, L"c");
  Subclass(hD, L"d");
  SetIndexed(L"Prompt", L"a", VariantArg(L"Same"));
  SetIndexed(L"Prompt", L"b", VariantArg(L"SAME"));
  EXPECT_EQ(GetIndexed(L"Prompt", L"All").substr(0, 5), L"Same" + m_fm);
  SetIndexed(L"Prompt", L"b", VariantArg(L"other"));
  EXPECT_EQ(GetIndexed(L"Prompt", L"All"), L"");
  SetIndexed(L"MouseWheelDisabled", L"c", VariantArg(1L));
  EXPECT_EQ(GetIndexed(L"MouseWheelDisabled", L"All"), L"2");
  SetIndexed(L"MouseWheelDisabled", L"ALL", VariantArg(1L));
  EXPECT_EQ(GetIndexed(L"MouseWheelDisabled", L"All"), L"1");
  // Wheel turns stop at the box.
  ::SendMessageW(hD, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"x"));
  ::SendMessageW(hD, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"y"));
  ::SendMessageW(hD, CB_SETCURSEL, 0, 0);
  EXPECT_EQ(::SendMessageW(hD, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0), 1);
  EXPECT_EQ(::SendMessageW(hD, CB_GETCURSEL, 0, 0), 0);
  // Custom colours read back over one record.
  const std::wstring vm(1, static_cast<wchar_t>(m_fm[0] - 1));
  SetIndexed(L"CustomColors", L"a", VariantArg(L"Red" + vm + L"Blue"));
  EXPECT_EQ(GetIndexed(L"CustomColors", L"a").substr(0, 9), L"Red" + vm + L"Blue" + vm);
}

TEST_F(SubclassHosted, StringToColorResolvesLikeTheColourTexts) {
  const struct {
    const wchar_t* text;
    COLORREF clr;
  } cases[] = {{L"Auto", ::GetSysColor(COLOR_WINDOW)},
               {L"", ::GetSysColor(COLOR_WINDOW)},
               {L"Red", RGB(255, 0, 0)},
               {L"RGB{1, 2, 3}", RGB(1, 2, 3)},
               {L"3DS", ::GetSysColor(COLOR_3DSHADOW)}};
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<COLORREF>(m_control->Call(L"StringToColor", {VariantArg(c.text)}).Long()),
              c.clr)
        << testing::PrintToString(c.text);
}

TEST_F(SubclassHosted, BalloonsShowHideAndReportTheCloseClick) {
  HWND hEdit = Native(L"Edit", 10);
  Subclass(hEdit, L"B");
  const std::wstring config = L"Check this" + m_fm + L"Title" + m_fm + L"2" + m_fm + L"0";
  Call(m_control, L"ShowBalloonTooltip", {VariantArg(L"B"), VariantArg(config)});
  HWND hBalloon = VisibleBalloon();
  ASSERT_NE(hBalloon, nullptr);
  Call(m_control, L"HideBalloonTooltip", {VariantArg(L"B")});
  EXPECT_EQ(VisibleBalloon(), nullptr);
  // Unknown ids do nothing.
  Call(m_control, L"ShowBalloonTooltip", {VariantArg(L"nobody"), VariantArg(config)});
  EXPECT_EQ(VisibleBalloon(), nullptr);

  // The balloon's close click, as the balloon window reports it.
  m_control->ClearEvents();
  ::SendMessageW(hEdit, 0x46B, 1, MAKELPARAM(MK_SHIFT, WM_LBUTTONDOWN));
  const auto& events = m_control->events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].dispid, 1);
  ASSERT_EQ(events[0].args.size(), 4u);
  EXPECT_STREQ(V_BSTR(&events[0].args[0].get()), L"B");
  EXPECT_STREQ(V_BSTR(&events[0].args[1].get()), L"Close");
  EXPECT_EQ(V_I4(&events[0].args[2].get()), 1);
  EXPECT_EQ(V_I4(&events[0].args[3].get()), 0);
}

TEST_F(SubclassHosted, AHandlerReleasingItsOwnRecordIsSafe) {
  HWND hEdit = Native(L"Edit", 10);
  Subclass(hEdit, L"self");
  HostedControl* c = m_control;
  m_control->SetEventHandler([c](DISPID dispid, DISPPARAMS*) {
    if (dispid == 1) c->Call(L"Unsubclass", {VariantArg(L"self")});
    return S_OK;
  });
  ::SendMessageW(hEdit, 0x46B, 0, MAKELPARAM(0, WM_RBUTTONDOWN));
  EXPECT_FALSE(HasRecord(hEdit));
  ::SetWindowTextW(hEdit, L"alive");
  WCHAR sz[16] = {};
  ::GetWindowTextW(hEdit, sz, 16);
  EXPECT_STREQ(sz, L"alive");
}

// A window of another kind that answers the records' messages as if it
// had one: 1 to 0x929, a pointer-like number to 0x92B.
LRESULT CALLBACK PretenderProc(HWND hWnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == 0x929) return 1;
  if (msg == 0x92B) return 0x12345678;
  return ::CallWindowProcW(reinterpret_cast<WNDPROC>(::GetPropW(hWnd, L"prev")), hWnd, msg, wp, lp);
}

TEST_F(SubclassHosted, AWindowPretendingToHaveARecordGetsNone) {
  HWND hStatic = m_form.AddNativeControl(L"Static", L"pretender", SS_LEFT, 0, RECT{10, 10, 160, 34});
  HWND hEdit = Native(L"Edit", 40);
  ASSERT_TRUE(hStatic && hEdit);
  for (HWND h : {hStatic, hEdit})
    ::SetPropW(h, L"prev",
               reinterpret_cast<HANDLE>(::SetWindowLongPtrW(
                   h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PretenderProc))));
  // Addressing it, by name or with "All", and subclassing it as a static.
  EXPECT_EQ(GetIndexed(L"Prompt", L"pretender"), L"");
  Subclass(hStatic, L"pretender");
  Call(m_control, L"SubclassList",
       {VariantArg(std::to_wstring(Handle(hStatic)) + m_fm + L"pretender2" + m_fm + L"NOWHEEL")});
  for (const wchar_t* id : {L"pretender", L"pretender2", L"All"}) {
    EXPECT_EQ(GetIndexed(L"Prompt", id), L"") << testing::PrintToString(std::wstring(id));
    SetIndexed(L"Prompt", id, VariantArg(L"x"));
    Call(m_control, L"ShowBalloonTooltip", {VariantArg(id), VariantArg(L"tip")});
    EXPECT_EQ(VisibleBalloon(), nullptr);
  }
  // An edit that pretends gets a real record of its own, which answers first.
  Subclass(hEdit, L"edit");
  EXPECT_EQ(GetIndexed(L"Prompt", L"edit").substr(0, 1), m_fm);
  EXPECT_NE(::SendMessageW(hEdit, 0x92B, 0, 0), 0x12345678);
  Call(m_control, L"Unsubclass", {VariantArg(L"edit")});
  EXPECT_EQ(GetIndexed(L"Prompt", L"edit"), L"");
  EXPECT_EQ(::SendMessageW(hEdit, 0x92B, 0, 0), 0x12345678);
  for (HWND h : {hStatic, hEdit}) {
    ::SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(::GetPropW(h, L"prev")));
    ::RemovePropW(h, L"prev");
  }
}

// The balloon of a window outside the form's client area does not show;
// one without a time-out stays, one with a time-out goes by itself.
TEST_F(SubclassHosted, BalloonsOutsideTheFormAndTimeOuts) {
  HWND hEdit = Native(L"Edit", 10);
  Subclass(hEdit, L"T");
  ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
  const auto config = [this](const wchar_t* timeout) {
    return L"Tip" + m_fm + L"" + m_fm + L"1" + m_fm + timeout;
  };
  ::MoveWindow(hEdit, 3000, 10, 150, 24, TRUE);
  Call(m_control, L"ShowBalloonTooltip", {VariantArg(L"T"), VariantArg(config(L"0"))});
  EXPECT_EQ(VisibleBalloon(), nullptr);

  ::MoveWindow(hEdit, 10, 10, 150, 24, TRUE);
  Call(m_control, L"ShowBalloonTooltip", {VariantArg(L"T"), VariantArg(config(L"0"))});
  ASSERT_NE(VisibleBalloon(), nullptr);
  zel::testing::PumpFor(100);
  EXPECT_NE(VisibleBalloon(), nullptr) << "no time-out: it stays";
  Call(m_control, L"HideBalloonTooltip", {VariantArg(L"T")});
  EXPECT_EQ(VisibleBalloon(), nullptr);

  m_control->ClearEvents();
  Call(m_control, L"ShowBalloonTooltip", {VariantArg(L"T"), VariantArg(config(L"30"))});
  ASSERT_NE(VisibleBalloon(), nullptr);
  EXPECT_TRUE(zel::testing::PumpUntil([] { return VisibleBalloon() == nullptr; }, 2000));
  // Gone by its time-out, not by a click: no event.
  EXPECT_TRUE(m_control->events().empty());
}

TEST_F(SubclassHosted, TheHookLivesWithTheLastControl) {
  // The hook hides a balloon whose window the parent's new size leaves out.
  auto balloonFollowsTheForm = [this](HostedControl* c) {
    ::SetWindowPos(m_form.hwnd(), nullptr, 0, 0, 640, 480, SWP_NOMOVE | SWP_NOZORDER);
    HWND hEdit = Native(L"Edit", 300);
    Subclass(hEdit, L"hooked", c);
    Call(c, L"ShowBalloonTooltip", {VariantArg(L"hooked"), VariantArg(L"tip")});
    const bool shown = VisibleBalloon() != nullptr;
    ::SetWindowPos(m_form.hwnd(), nullptr, 0, 0, 300, 150, SWP_NOMOVE | SWP_NOZORDER);
    const bool hidden = VisibleBalloon() == nullptr;
    Call(c, L"Unsubclass", {VariantArg(L"hooked")});
    ::DestroyWindow(hEdit);
    return shown && hidden;
  };
  HostedControl* second = AddControl(kProgId, RECT{300, 50, 400, 80});
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(balloonFollowsTheForm(m_control));
  m_form.RemoveControl(m_control);
  m_control = nullptr;
  EXPECT_TRUE(balloonFollowsTheForm(second));
  m_form.RemoveControl(second);
  // A later control installs it again.
  HostedControl* third = AddControl(kProgId, RECT{300, 10, 400, 40});
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(balloonFollowsTheForm(third));
}

TEST_F(SubclassHosted, DestroyingTheControlGivesTheWindowsBack) {
  HWND hEdit = Native(L"Edit", 10);
  const LONG_PTR original = ::GetWindowLongPtrW(hEdit, GWLP_WNDPROC);
  Subclass(hEdit, L"gone");
  EXPECT_NE(::GetWindowLongPtrW(hEdit, GWLP_WNDPROC), original);
  m_form.RemoveControl(m_control);
  m_control = nullptr;
  EXPECT_EQ(::GetWindowLongPtrW(hEdit, GWLP_WNDPROC), original);
  EXPECT_EQ(::GetParent(hEdit), m_form.hwnd());
}

}  // namespace
