// The Popup control as a host sees it: ZelControls.dll registered with
// regsvr32, the control created by ProgID on the host form, driven by name
// through IDispatch, its popup window found by class and clicked by
// messages, its events recorded.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/Core.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/SavedClean.h"

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Popup.1";
constexpr DISPID kOnCollapsing = 1, kOnExpanding = 2, kOnHide = 3, kOnItemClick = 4, kOnShow = 5;

class PopupHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    m_control = AddControl(kProgId, RECT{10, 10, 110, 40});
    ASSERT_NE(m_control, nullptr);
    ASSERT_NE(m_control->window(), nullptr);
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    const std::wstring size = Text(L"Size");
    ASSERT_GE(size.size(), 2u);
    m_fm = std::wstring(1, size[1]);  // "0@FM0@FM170@FM130"
    m_vm = std::wstring(1, static_cast<wchar_t>(m_fm[0] - 1));
    m_svm = std::wstring(1, static_cast<wchar_t>(m_fm[0] - 2));
  }
  void TearDown() override {
    if (m_control) m_control->Call(L"Close");
  }
  std::vector<DISPID> Events() {
    std::vector<DISPID> v;
    for (const auto& e : m_control->events()) v.push_back(e.dispid);
    return v;
  }
  HWND Popup() {
    for (HWND h = ::FindWindowExW(nullptr, nullptr, L"XTPPopupWnd", nullptr); h;
         h = ::FindWindowExW(nullptr, h, L"XTPPopupWnd", nullptr)) {
      DWORD pid = 0;
      ::GetWindowThreadProcessId(h, &pid);
      if (pid == ::GetCurrentProcessId()) return h;
    }
    return nullptr;
  }
  CRect PopupRect() {
    CRect rc;
    ::GetWindowRect(Popup(), &rc);
    return rc;
  }

  std::wstring m_fm, m_vm, m_svm;
};

}  // namespace

TEST_F(PopupHosted, IdentityDefaultsAndTheHiddenControl) {
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  EXPECT_FALSE(::IsWindowVisible(m_control->window()));  // on a run form the control stays hidden
  struct Case {
    const wchar_t* name;
    std::wstring value;
  } defaults[] = {
      {L"AllowMove", L"0"},  {L"Animation", L"None"},     {L"AnimationDelay", L"256"},
      {L"Background", L""},  {L"ItemList", L""},          {L"Opacity", L"255"},
      {L"Pointer", L"None"}, {L"RememberPosition", L"1"}, {L"ShowDelay", L"5000"},
      {L"Theme", L"MSN"},    {L"Visible", L"0"},          {L"PreventMouseHoverActivate", L"0"},
  };
  for (const Case& c : defaults) EXPECT_EQ(c.value, Text(c.name)) << c.name;
  EXPECT_EQ(L"0" + m_fm + L"0" + m_fm + L"170" + m_fm + L"130", Text(L"Size"));
  DISPID id = 0;
  EXPECT_EQ(m_control->IdOfName(L"ShowAt", &id), S_OK);
  EXPECT_EQ(id, 103);
}

TEST_F(PopupHosted, EdgeCasesOfTheProperties) {
  const std::wstring fm = m_fm;
  struct Case {
    const wchar_t* name;
    std::wstring value;
    const wchar_t* readName;
    std::wstring expected;
  } cases[] = {
      {L"Opacity", L"300", L"Opacity", L"255"},
      {L"Opacity", L"-5", L"Opacity", L"0"},
      {L"Opacity", L"255", L"Opacity", L"255"},
      {L"ShowDelay", L"0", L"ShowDelay", L"-1"},
      {L"ShowDelay", L"-7", L"ShowDelay", L"-1"},
      {L"ShowDelay", L"800", L"ShowDelay", L"800"},
      {L"AnimationDelay", L"-5", L"AnimationDelay", L"-5"},
      {L"Animation", L"s", L"Animation", L"Slide"},
      {L"Animation", L"FADE", L"Animation", L"Fade"},
      {L"Animation", L"wobble", L"Animation", L"None"},
      {L"RememberPosition", L"7", L"RememberPosition", L"1"},
      {L"RememberPosition", L"0", L"RememberPosition", L"0"},
      {L"AllowMove", L"3", L"AllowMove", L"1"},
      {L"Theme", L"office 2010 silver", L"Theme", L"Office2010Silver"},
      {L"Theme", L"windows 10", L"Theme", L"Office2010Blue"},
      {L"Theme", L"", L"Theme", L"MSN"},
      {L"Pointer", L"b", L"Pointer", L"None"},  // not the Custom look: ignored
      {L"Background", L"Red", L"Background", L""},
      {L"Theme", L"c", L"Theme", L"Custom"},
      {L"Pointer", L"b", L"Pointer", L"Bottom"},
      {L"Pointer", L"LEFT", L"Pointer", L"Left"},
      {L"Pointer", L"sideways", L"Pointer", L"None"},
      {L"Background", L"Vertical(Gradient(Red,Blue))" + fm + fm + L"Yellow", L"Background",
       L"Vertical(Gradient(Red,Blue))" + fm + L"Auto" + fm + L"Yellow"},  // an untouched fill reads Auto
      {L"Pointer", L"b", L"Pointer", L"Bottom"},
      {L"Theme", L"Office2013", L"Pointer", L"None"},
      {L"Theme", L"Office2013", L"Background", L""},
      {L"Theme", L"Custom", L"Pointer", L"None"},  // a new Custom look forgets the pointer
  };
  for (const Case& c : cases) {
    Set(c.name, c.value);
    EXPECT_EQ(c.expected, Text(c.readName)) << c.name << " = " << std::string(c.value.begin(), c.value.end());
  }
}

// The setters that the popup's table calls modifying mark the control;
// Size and PreventMouseHoverActivate do not, nor do the methods.
TEST_F(PopupHosted, WhichMembersMarkTheControlModified) {
  IPersistStreamInit* pPersist = Query<IPersistStreamInit>(m_control, IID_IPersistStreamInit);
  ASSERT_NE(pPersist, nullptr);
  auto clean = [&] { ASSERT_TRUE(zel::testing::SavedClean(pPersist)); };
  const struct {
    const wchar_t* name;
    zel::host::VariantArg value;
    bool modified;
  } cases[] = {
      {L"Size", L"1" + m_fm + L"2" + m_fm + L"200" + m_fm + L"100", false},
      {L"PreventMouseHoverActivate", 1L, false},
      {L"AllowMove", 1L, true},
      {L"Animation", L"Fade", true},
      {L"AnimationDelay", 100L, true},
      {L"Opacity", 200L, true},
      {L"RememberPosition", 0L, true},
      {L"ShowDelay", 0L, true},
      {L"Theme", L"Custom", true},
      {L"Pointer", L"Top", true},
      {L"Background", L"None", true},
  };
  for (const auto& c : cases) {
    clean();
    Set(c.name, c.value);
    EXPECT_EQ(pPersist->IsDirty(), c.modified ? S_OK : S_FALSE) << c.name;
  }
  clean();
  ASSERT_TRUE(m_control->Call(L"AddItems", {L"1" + m_vm + L"One"}).ok());
  ASSERT_TRUE(m_control->Call(L"Close").ok());
  EXPECT_EQ(pPersist->IsDirty(), S_FALSE);
  // Item marks the control even when no item has that index.
  ASSERT_TRUE(m_control->SetIndexed(L"Item", L"9", L"x").ok());
  EXPECT_EQ(pPersist->IsDirty(), S_OK);
  pPersist->Release();
}

TEST_F(PopupHosted, SizeMovesTheAnchorByItsOffsetsAndFixesIt) {
  Set(L"ShowDelay", 0);
  // Size alone: the anchor stays where automatic placement puts it now.
  Set(L"Size", m_fm + m_fm + L"300" + m_fm + L"100");
  EXPECT_EQ(L"0" + m_fm + L"0" + m_fm + L"300" + m_fm + L"100", Text(L"Size"));
  Set(L"Visible", 1);
  const CRect rcAuto = PopupRect();
  EXPECT_EQ(CSize(300, 100), rcAuto.Size());
  m_control->Call(L"Close");
  // Offsets of -20 and 10: 20 left and 10 up, read back as absolute values.
  Set(L"Size", L"-20" + m_fm + L" 10 ");
  EXPECT_EQ(L"20" + m_fm + L"10" + m_fm + L"300" + m_fm + L"100", Text(L"Size"));
  Set(L"Visible", 1);
  EXPECT_EQ(rcAuto.BottomRight() - CSize(20, 10), PopupRect().BottomRight());
  m_control->Call(L"Close");
  // Sizes beyond a window's reach are held to it.
  Set(L"Size", m_fm + m_fm + L"-40" + m_fm + L"99999");
  EXPECT_EQ(L"20" + m_fm + L"10" + m_fm + L"0" + m_fm + L"32767", Text(L"Size"));
  Set(L"Size", L"");
  EXPECT_EQ(L"20" + m_fm + L"10" + m_fm + L"0" + m_fm + L"32767", Text(L"Size"));
}

TEST_F(PopupHosted, ItemsShowClickAndCloseFireTheirEvents) {
  Set(L"ShowDelay", 0);
  ASSERT_TRUE(m_control->Call(L"AddItems", {L"10" + m_svm + L"10" + m_svm + L"150" + m_svm + L"20" + m_vm + L"Hello"}).ok());
  const std::wstring item = m_control->GetIndexed(L"Item", L"1").Text();
  EXPECT_EQ(0u, item.find(L"10" + m_vm + L"10" + m_vm + L"150" + m_vm + L"20" + m_fm + L"Hello" + m_fm));
  EXPECT_EQ(L"", m_control->GetIndexed(L"Item", L"2").Text());
  EXPECT_EQ(L"", m_control->GetIndexed(L"Item", L"x").Text());
  EXPECT_EQ(0u, Text(L"ItemList").find(L"10" + m_svm + L"10" + m_svm + L"150" + m_svm + L"20" + m_vm + L"Hello"));

  // A new list replaces the items; an item is rewritten by its index.
  Set(L"ItemList", L"1" + m_vm + L"One" + m_fm + L"2" + m_vm + L"Two");
  // A left edge alone keeps the right one: "2" gives a width of -2.
  EXPECT_EQ(L"2" + m_vm + L"0" + m_vm + L"-2" + m_vm + L"0" + m_fm + L"Two" + m_fm,
            m_control->GetIndexed(L"Item", L"2").Text().substr(0, 13));
  ASSERT_TRUE(m_control->SetIndexed(L"Item", L"2", m_fm + L"Deux").ok());
  EXPECT_EQ(0u, Text(L"ItemList").find(L"1" + m_svm + L"0" + m_svm + L"-1" + m_svm + L"0" + m_vm + L"One"));
  EXPECT_NE(std::wstring::npos, Text(L"ItemList").find(m_vm + L"Deux" + m_vm));
  Set(L"ItemList", L"10" + m_svm + L"10" + m_svm + L"150" + m_svm + L"20" + m_vm + L"Hello");

  // Closing a closed popup fires nothing.
  ASSERT_TRUE(m_control->Call(L"Close").ok());
  EXPECT_TRUE(Events().empty());

  ASSERT_TRUE(m_control->Call(L"ShowAt", {200L, 150L}).ok());
  EXPECT_EQ((std::vector<DISPID>{kOnExpanding, kOnShow}), Events());
  EXPECT_EQ(L"1", Text(L"Visible"));
  EXPECT_EQ(CRect(200, 150, 370, 280), PopupRect());
  const HWND hPopup = Popup();
  ::SendMessageW(hPopup, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
  ::SendMessageW(hPopup, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  ::SendMessageW(hPopup, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  ASSERT_EQ(3u, m_control->events().size());
  EXPECT_EQ(kOnItemClick, m_control->events()[2].dispid);
  ASSERT_EQ(1u, m_control->events()[2].args.size());
  EXPECT_EQ(1, V_I4(&m_control->events()[2].args[0].get()));

  // A popup that is open is not restarted.
  m_control->ClearEvents();
  ASSERT_TRUE(m_control->Call(L"ShowAt", {0L, 0L}).ok());
  EXPECT_TRUE(Events().empty());
  ASSERT_TRUE(m_control->Call(L"Close").ok());
  EXPECT_EQ(std::vector<DISPID>{kOnHide}, Events());
  EXPECT_EQ(L"0", Text(L"Visible"));
  EXPECT_EQ(nullptr, Popup());

  // 0x401 fires OnHide whenever it comes.
  m_control->ClearEvents();
  EXPECT_EQ(0, ::SendMessageW(m_control->window(), WM_USER + 1, 0, 0));
  EXPECT_EQ(std::vector<DISPID>{kOnHide}, Events());
}

// A ShowAt that finds the popup open does not move it, but its place is
// the one the next show uses.
TEST_F(PopupHosted, AShowAtWhileOpenPlacesTheNextShow) {
  Set(L"ShowDelay", 0);
  ASSERT_TRUE(m_control->Call(L"ShowAt", {200L, 150L}).ok());
  EXPECT_EQ(CRect(200, 150, 370, 280), PopupRect());
  ASSERT_TRUE(m_control->Call(L"ShowAt", {10L, 20L}).ok());
  EXPECT_EQ(CRect(200, 150, 370, 280), PopupRect());
  ASSERT_TRUE(m_control->Call(L"Close").ok());
  Set(L"Visible", 1);
  EXPECT_EQ(CRect(10, 20, 180, 150), PopupRect());
  ASSERT_TRUE(m_control->Call(L"Close").ok());
}

TEST_F(PopupHosted, VisibleZeroCollapsesOnlyAShownPopup) {
  Set(L"Animation", L"Slide");
  Set(L"ShowDelay", 0);
  Set(L"AnimationDelay", 64);  // four steps of 16 ms
  Set(L"Visible", 1);
  EXPECT_EQ(std::vector<DISPID>{kOnExpanding}, Events());
  Set(L"Visible", 0);  // while expanding: nothing
  EXPECT_EQ(L"1", Text(L"Visible"));
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return Events().size() >= 2; }, 3000));
  EXPECT_EQ((std::vector<DISPID>{kOnExpanding, kOnShow}), Events());
  Set(L"Visible", 0);
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return Events().size() >= 4; }, 3000));
  EXPECT_EQ((std::vector<DISPID>{kOnExpanding, kOnShow, kOnCollapsing, kOnHide}), Events());
  EXPECT_EQ(L"0", Text(L"Visible"));

  // The show delay ends a shown popup by itself.
  m_control->ClearEvents();
  Set(L"Animation", L"None");
  Set(L"ShowDelay", 30);
  Set(L"Visible", 1);
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return Events().size() >= 4; }, 3000));
  EXPECT_EQ((std::vector<DISPID>{kOnExpanding, kOnShow, kOnCollapsing, kOnHide}), Events());
}

TEST_F(PopupHosted, ACustomPointerShapesTheShownWindow) {
  Set(L"Theme", L"Custom");
  Set(L"Pointer", L"Bottom");
  Set(L"ShowDelay", 0);
  ASSERT_TRUE(m_control->Call(L"ShowAt", {100L, 100L}).ok());
  HRGN rgn = ::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(ERROR, ::GetWindowRgn(Popup(), rgn));
  EXPECT_TRUE(::PtInRegion(rgn, 85, 125));   // the pointer's tip
  EXPECT_FALSE(::PtInRegion(rgn, 5, 125));   // beside it, below the body
  EXPECT_TRUE(::PtInRegion(rgn, 5, 100));
  ::DeleteObject(rgn);
  m_control->Call(L"Close");
  // Another look shows the plain rectangle again.
  Set(L"Theme", L"MSN");
  ASSERT_TRUE(m_control->Call(L"ShowAt", {100L, 100L}).ok());
  rgn = ::CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(ERROR, ::GetWindowRgn(Popup(), rgn));
  ::DeleteObject(rgn);
}
