// The Button made in the test process: its state rules as tables, then the
// control on an "RTI_PrCl" form (form, host child, control) for drawing at
// pixels, the mouse, the keys through the hook procedure, the default look,
// the status texts and the window's life.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "controls/button/ZELButtonCtrl.h"
#include "controls/button/tests/ButtonTesting.h"
#include "core/graphics/ZELTheme.h"
#include "core/helpers/ZELDelimiters.h"
#include "xtp/base/XTPColorManager.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingSink.h"
#include "zel/testing/RecordingTheme.h"
#include "zel/testing/TempDir.h"

using namespace zel::button;
using zel::testing::RegisterClassOnce;
using zel::testing::StripBmp;

// The control's protected state, as the tests set and read it.
struct CZELButtonCtrlTestAccess {
  // The members bound here are references, so a write through this object lands in the control
  // itself. The object must not outlive the control. As this struct does not derive from the
  // control, reaching the protected members depends on the control naming it as a friend.
  explicit CZELButtonCtrlTestAccess(CZELButtonCtrl* p)
      : m_bHot(p->m_bHot),
        m_bPressed(p->m_bPressed),
        m_nState(p->m_nState),
        m_toolTip(p->m_toolTip),
        m_posAccelerator(p->m_posAccelerator),
        m_stateAnimation(p->m_stateAnimation),
        m_animState(p->m_stateAnimationState),
        m_icon(p->m_icon),
        m_bHasFocus(p->m_bHasFocus),
        m_bPassFocusOn(p->m_bPassFocusOn),
        m_pControl(p) {}
  bool& m_bHot;
  bool& m_bPressed;
  long& m_nState;
  CToolTipCtrl& m_toolTip;
  POSITION& m_posAccelerator;
  CZELAnimationBuffer& m_stateAnimation;
  // Bound to m_stateAnimationState; the shorter name exists in the tests alone.
  CZELAnimationState& m_animState;
  CZELImage& m_icon;
  BYTE& m_bHasFocus;
  BYTE& m_bPassFocusOn;
  CZELButtonCtrl* m_pControl;
  // A call and not a reference: the default look is asked of the control at the moment of the
  // check, so a result taken before a focus change says nothing about the time after it.
  bool HasDefaultLook() const { return m_pControl->HasDefaultLook(); }
};

namespace {

// Returns a temporary, which is enough for State(p).m_bHot = true: the temporary ends with the
// statement, but the assignment went through its reference into the control.
CZELButtonCtrlTestAccess State(CZELButtonCtrl* p) { return CZELButtonCtrlTestAccess(p); }

// The separator as a one-character string, so that tests can join the slots of a property text
// with +. A leading separator leaves the first slot empty.
std::wstring FM() { return std::wstring(1, g_chFM); }

// A text read from a member, its BSTR freed.
std::wstring Take(BSTR b) {
  // A null BSTR reads as an empty string. The text is copied before the BSTR is freed, and the
  // copy ends at the first null character, so text behind an embedded null would not show in a
  // comparison.
  std::wstring s = b != nullptr ? b : L"";
  ::SysFreeString(b);
  return s;
}

// --- The rules alone ---

struct VisualCase {
  const char* name;
  Flags f;
  int expected;
};

// Sets eight fields by position; with five adjacent bools, a swapped pair still compiles. The
// type, form and frames fields are not touched here, so a case that depends on one of them sets it
// on the result. The state is 0 for unchecked, 1 for checked and 2 for indeterminate.
Flags Make(int style, bool enabled, bool hot, bool pressed, long state, bool focused,
           bool defaultLook = false, bool captured = false) {
  Flags f;
  f.style = style;
  f.enabled = enabled;
  f.hot = hot;
  f.pressed = pressed;
  f.state = state;
  f.focused = focused;
  f.defaultLook = defaultLook;
  f.captured = captured;
  return f;
}

// The rows fix an order of precedence. XPDisabled has hot, pressed, checked and focused set as
// well and still gives 4, so disabled wins. XPHot is also focused and gives 2, so hot comes before
// focus. A checked toolbar style differs from an XP button: at rest it gives 5 and not 3, and hot
// it gives 6. ToolbarRest carries focus and the default look and stays at 1, since that group
// ignores both.
TEST(ButtonRules, VisualStateOfFocusableAndToolbarStyles) {
  const VisualCase cases[] = {
      {"XPDisabled", Make(kStyleXP, false, true, true, 1, true), 4},
      {"XPPressed", Make(kStyleXP, true, false, true, 0, false), 3},
      {"XPChecked", Make(kStyleXP, true, false, false, 1, false), 3},
      {"XPHot", Make(kStyleXP, true, true, false, 0, true), 2},
      {"XPCaptured", Make(kStyleXP, true, false, false, 0, false, false, true), 2},
      {"XPDefaultLook", Make(kStyleXP, true, false, false, 0, false, true), 5},
      {"XPFocused", Make(kStyleXP, true, false, false, 0, true), 5},
      {"StandardFocused", Make(kStyleStandard, true, false, false, 0, true), 1},
      {"StandardDefaultLook", Make(kStyleStandard, true, false, false, 0, false, true), 1},
      {"ToolbarDisabled", Make(kStyleToolbar, false, false, false, 0, false), 4},
      {"ToolbarPressedChecked", Make(kStyleToolbar, true, true, true, 1, false), 3},
      {"ToolbarChecked", Make(kStyleToolbar, true, false, false, 1, false), 5},
      {"ToolbarHotChecked", Make(kStyleOfficeXP, true, true, false, 2, false), 6},
      {"ToolbarHot", Make(kStyleOption, true, true, false, 0, false), 2},
      {"ToolbarRest", Make(kStyleCustomDrawn, true, false, false, 0, true, true), 1},
  };
  for (const VisualCase& c : cases) EXPECT_EQ(VisualState(c.f), c.expected) << c.name;
  // The same flags without the form mark would be a toolbar button at rest, state 1. Setting form
  // alone lifts the result to 2.
  Flags onDesign = Make(kStyleToolbar, true, false, false, 0, false);
  onDesign.form = true;
  EXPECT_EQ(VisualState(onDesign), 2) << "a design form looks hot";
}

// The frame count stands beside the flags because Make does not take it; the test copies it into
// the flags before asking for the frame.
struct FrameCase {
  const char* name;
  Flags f;
  int frames;
  int expected;
};

// The strip holds: normal, pressed or checked, disabled, pressed while
// checked, focused, checked and focused, hot, indeterminate, indeterminate
// and focused.
std::vector<FrameCase> CustomFrameCases() {
  // Pressed, hot and checked at once. As a toggle it has a frame for being pressed while checked,
  // frame 3; the copy below differs in its type alone and must fall back to the plain pressed
  // frame 1.
  Flags toggle = Make(kStyleCustomDrawn, true, true, true, 1, false);
  toggle.type = kTypeToggle;
  Flags normalPressed = toggle;
  normalPressed.type = kTypeNormal;
  Flags designForm = Make(kStyleCustomDrawn, true, false, false, 0, false);
  designForm.form = true;
  // The short strips show the fallbacks. Indeterminate wants frame 7, but a strip of three ends at
  // 2, so 2 is drawn. Disabled wants frame 2; with two frames it becomes 1 when checked and 0 when
  // not. A strip of one frame gives 0 even when hot. An index past the strip would address an
  // image that is not there.
  return {
      {"Normal", Make(kStyleCustomDrawn, true, false, false, 0, false), 9, 0},
      {"Checked", Make(kStyleCustomDrawn, true, false, false, 1, false), 9, 1},
      {"DisabledOfThree", Make(kStyleCustomDrawn, false, false, false, 0, false), 3, 2},
      {"DisabledOfTwoChecked", Make(kStyleCustomDrawn, false, false, false, 1, false), 2, 1},
      {"DisabledOfTwo", Make(kStyleCustomDrawn, false, false, false, 0, false), 2, 0},
      {"PressedWhileCheckedToggle", toggle, 9, 3},
      {"PressedHotNormalType", normalPressed, 9, 1},
      {"Focused", Make(kStyleCustomDrawn, true, false, false, 0, true), 9, 4},
      {"CheckedFocused", Make(kStyleCustomDrawn, true, false, false, 1, true), 9, 5},
      {"Hot", Make(kStyleCustomDrawn, true, true, false, 0, false), 9, 6},
      {"HotOnDesignForm", designForm, 9, 6},
      {"Indeterminate", Make(kStyleCustomDrawn, true, false, false, 2, false), 9, 7},
      {"IndeterminateFocused", Make(kStyleCustomDrawn, true, false, false, 2, true), 9, 8},
      {"IndeterminateShortStrip", Make(kStyleCustomDrawn, true, false, false, 2, false), 3, 2},
      {"IndeterminateCapturedHot",
       Make(kStyleCustomDrawn, true, true, false, 2, false, false, true), 4, 3},
      {"HotOfOne", Make(kStyleCustomDrawn, true, true, false, 0, false), 1, 0},
  };
}

TEST(ButtonRules, CustomDrawnFramesOfTheNineFrameStrip) {
  // The case is taken by value because its flags are completed inside the loop.
  for (FrameCase c : CustomFrameCases()) {
    c.f.frames = c.frames;
    EXPECT_EQ(CustomFrame(c.f), c.expected) << c.name;
  }
}

// One call decides three things: how the icon is painted, which frame of the strip is used and
// whether it is lifted off its place. The expected frames follow the nine-frame order, limited by
// the strip's length: a focused, checked toggle takes frame 5, and a pressed Office XP icon with
// four frames takes 3.
TEST(ButtonRules, IconRuleByStyleAndState) {
  struct Case {
    const char* name;
    Flags f;
    int frames;
    IconMode mode;
    int frame;
    bool raised;
  };
  Flags toggle = Make(kStyleStandard, true, true, true, 1, false);
  toggle.type = kTypeToggle;
  // Raised is separate from the mode. A hot Office XP icon is levitated and raised, a pressed one
  // is raised but painted normally, and a hot one that is checked is neither. The two toolbar
  // styles that turn grey at rest do so with a single frame; the NG style keeps its colours.
  const Case cases[] = {
      {"ToolbarAtRestIsGrey", Make(kStyleToolbar, true, false, false, 0, false), 1,
       IconMode::Grayscale, 0, false},
      {"XPToolbarAtRestIsGrey", Make(kStyleXPToolbar, true, false, false, 0, false), 1,
       IconMode::Grayscale, 0, false},
      {"ToolbarNGAtRestInColour", Make(kStyleToolbarNG, true, false, false, 0, false), 1,
       IconMode::Normal, 0, false},
      {"ToolbarHotInColour", Make(kStyleToolbar, true, true, false, 0, false), 1, IconMode::Normal,
       0, false},
      {"ToggleChecked", Make(kStyleStandard, true, false, false, 1, false), 9, IconMode::Normal, 1,
       false},
      {"ToggleCheckedFocused", Make(kStyleStandard, true, false, false, 1, true), 9,
       IconMode::Normal, 5, false},
      {"TogglePressedHot", toggle, 9, IconMode::Normal, 3, false},
      {"Disabled", Make(kStyleStandard, false, false, false, 0, false), 3, IconMode::Disabled, 2,
       false},
      {"IndeterminateShadow", Make(kStyleStandard, true, false, false, 2, false), 8,
       IconMode::Shadowed, 7, false},
      {"OfficeAtRestLightened", Make(kStyleOfficeXP, true, false, false, 0, false), 1,
       IconMode::Saturate, 0, false},
      {"OfficeHotRaised", Make(kStyleOfficeXP, true, true, false, 0, false), 7, IconMode::Levitate,
       6, true},
      {"OfficeHotChecked", Make(kStyleOfficeXP, true, true, false, 1, false), 2, IconMode::Normal,
       1, false},
      {"OfficePressed", Make(kStyleOfficeXP, true, true, true, 0, false), 4, IconMode::Normal, 3,
       true},
  };
  // A copy again, as the row's frame count has to be put into the flags before the rule is asked.
  for (Case c : cases) {
    c.f.frames = c.frames;
    const IconDraw d = IconRule(c.f);
    // Cast to int so that a failure prints the number of the mode.
    EXPECT_EQ(static_cast<int>(d.mode), static_cast<int>(c.mode)) << c.name;
    EXPECT_EQ(d.frame, c.frame) << c.name;
    EXPECT_EQ(d.raised, c.raised) << c.name;
  }
}

// The bool array tells which of the five colour slots were given, and the rule picks one by state.
// An empty slot is passed over, and -1 means that no slot applies and the caller's own colour
// stays. With just the hot slot filled, a button at rest gets -1, not the hot colour. When all
// five are filled, pressed beats hot, and the default look counts as focused.
TEST(ButtonRules, TextColourSlotsTakeTurnsByPrecedence) {
  const bool none[5] = {false, false, false, false, false};
  const bool hotOnly[5] = {false, true, false, false, false};
  const bool all[5] = {true, true, true, true, true};
  const Flags rest = Make(kStyleStandard, true, false, false, 0, false);
  const Flags hot = Make(kStyleStandard, true, true, false, 0, false);
  const Flags pressedHot = Make(kStyleStandard, true, true, true, 0, false);
  const Flags defaultLook = Make(kStyleStandard, true, false, false, 0, false, true);
  EXPECT_EQ(TextColorSlot(rest, none), -1);
  EXPECT_EQ(TextColorSlot(rest, hotOnly), -1);
  EXPECT_EQ(TextColorSlot(hot, hotOnly), kSlotHot);
  EXPECT_EQ(TextColorSlot(pressedHot, all), kSlotPressed);
  EXPECT_EQ(TextColorSlot(hot, all), kSlotHot);
  EXPECT_EQ(TextColorSlot(defaultLook, all), kSlotFocused);
  EXPECT_EQ(TextColorSlot(rest, all), kSlotNormal);
}

// Unknown text is not an error: a style falls back to Toolbar and a type to Normal. Names and
// short codes are both accepted, but StyleName gives back the long name, so "OPT" read and written
// again becomes "Option".
TEST(ButtonRules, TablesTakeNamesAndCodesInAnyCase) {
  EXPECT_EQ(StyleFromText(L"Option"), kStyleOption);
  EXPECT_EQ(StyleFromText(L"OPT"), kStyleOption);
  EXPECT_EQ(StyleFromText(L"opt"), kStyleOption);
  EXPECT_EQ(StyleFromText(L"xtbng"), kStyleXPToolbarNG);
  EXPECT_EQ(StyleFromText(L"nothing"), kStyleToolbar);
  EXPECT_EQ(StyleName(kStyleOption), L"Option");
  EXPECT_EQ(TypeFromText(L"tg"), kTypeToggle);
  EXPECT_EQ(TypeFromText(L"TriState"), kTypeTriState);
  EXPECT_EQ(TypeFromText(L"?"), kTypeNormal);
  // Indexed by the style number. Styles 0, 1 and 4 can take the focus; a change to the numbering
  // of the styles has to be followed here.
  const bool focusable[10] = {true, true, false, false, true, false, false, false, false, false};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(IsFocusableStyle(i), focusable[i]) << i;
  // A normal button keeps its state, a toggle goes from 1 back to 0, and a tri-state button goes
  // from 1 to 2 and from 2 to 0.
  EXPECT_EQ(NextState(0, kTypeNormal), 0);
  EXPECT_EQ(NextState(1, kTypeToggle), 0);
  EXPECT_EQ(NextState(1, kTypeTriState), 2);
  EXPECT_EQ(NextState(2, kTypeTriState), 0);
}

// --- The control on a form ---

// The host window records what the Button hands it.
struct HostRecord {
  UINT message;
  WPARAM wParam;
  // Sampled while the message is being handled, because the Button changes the Shift state just
  // for the time of the hand-over; reading it later would give the restored state.
  bool bShiftDown;
};
// Window procedures are plain functions without a fixture pointer, so what they see goes into
// globals. SetUp clears them, or records of an earlier test would be counted again.
std::vector<HostRecord> g_hostRecords;
LRESULT CALLBACK HostProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  // The high bit of GetKeyState says that the key is down. The message is still passed on to the
  // default procedure, so recording changes nothing for the sender.
  if (m == WM_CHAR) g_hostRecords.push_back({m, wp, (::GetKeyState(VK_SHIFT) & 0x8000) != 0});
  return ::DefWindowProcW(h, m, wp, lp);
}

// A stand-in for a window that uses Escape itself (a cell being edited).
LRESULT CALLBACK EscapeUserProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  // A non-zero answer claims Escape for this window, and the hook then leaves the key alone.
  // Windows that do not know the message return 0 through DefWindowProc, which means that Escape
  // is free.
  if (m == ZEL_WM_QUERYESCAPE) return 1;
  return ::DefWindowProcW(h, m, wp, lp);
}
// Its editor child passes the question to its parent.
LRESULT CALLBACK EscapeEditorProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  // Sent and not posted, as the asker needs the answer as a return value. It makes the case where
  // the focus sits in a child while the parent is the one that uses Escape.
  if (m == ZEL_WM_QUERYESCAPE) return ::SendMessageW(::GetParent(h), m, wp, lp);
  return ::DefWindowProcW(h, m, wp, lp);
}

// A StatusBar stand-in: records the texts and ends it is sent.
struct StatusRecord {
  UINT message;
  std::wstring text;
  HWND hButton;
};
std::vector<StatusRecord> g_statusRecords;
LRESULT CALLBACK StatusProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  // The two messages carry the Button differently: a text has its string in wParam and the window
  // in lParam, an end has the window in wParam. The string is copied here, during the send, so the
  // record does not depend on how long the sender keeps its buffer.
  if (m == ZEL_WM_STATUSTEXT)
    g_statusRecords.push_back({m, reinterpret_cast<LPCWSTR>(wp), reinterpret_cast<HWND>(lp)});
  if (m == ZEL_WM_STATUSTEXTEND) g_statusRecords.push_back({m, L"", reinterpret_cast<HWND>(wp)});
  return ::DefWindowProcW(h, m, wp, lp);
}

// One distinct colour per frame, in frame order, so that a single pixel of the drawing tells which
// frame was used: RGB(0, 250, 250) is index 4, the focused frame.
const std::vector<COLORREF> kNineColours = {RGB(250, 0, 0),   RGB(0, 250, 0),    RGB(0, 0, 250),
                                            RGB(250, 250, 0), RGB(0, 250, 250),  RGB(250, 0, 250),
                                            RGB(120, 60, 10), RGB(10, 120, 200), RGB(200, 120, 60)};

// Builds the window chain that the control looks for: a form of the class "RTI_PrCl", a host child
// in it and the Button inside the host. The enabled state is read from the host, while roles and
// status bars are looked up by the form, so a test that leaves out one level tests something else.
class ButtonOnForm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterClassOnce(L"RTI_PrCl");
    // The host class gets the recording procedure, so a WM_CHAR that the Button passes to its host
    // ends in g_hostRecords.
    RegisterClassOnce(L"RTIOLECONTROL", &HostProc);
    RegisterClassOnce(L"ZelEscapeUser", &EscapeUserProc);
    RegisterClassOnce(L"ZelEscapeEditor", &EscapeEditorProc);
    RegisterClassOnce(L"ZelStatusStandIn", &StatusProc);
    CZELTheme::Initialize();
  }
  static void TearDownTestSuite() { CZELTheme::Terminate(); }

  // The form is visible and made active because the tests set and read the real focus and the
  // mouse capture, which belong to the thread's active windows.
  void SetUp() override {
    m_hForm = ::CreateWindowExW(0, L"RTI_PrCl", L"Form", WS_POPUP | WS_VISIBLE, 50, 50, 500, 400,
                                nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hForm, nullptr);
    ::SetActiveWindow(m_hForm);
    ::SetForegroundWindow(m_hForm);
    g_hostRecords.clear();
    g_statusRecords.clear();
  }

  // The order matters. A control's window goes first and its reference after that, while its host
  // still exists; the sinks, the other children and the form follow. A test may have destroyed a
  // window itself, which is why the handle is checked.
  void TearDown() override {
    for (CZELButtonCtrl* p : m_controls) {
      if (p->GetSafeHwnd() != nullptr) p->DestroyWindow();
      p->ExternalRelease();
    }
    // Released after the controls, so events fired while a window is being destroyed still find
    // their sink.
    for (auto* s : m_sinks) s->Release();
    // The list can hold nested windows, such as the editor inside its parent. Destroying the
    // parent takes the child along, so IsWindow is asked before each call.
    for (HWND h : m_hosts)
      if (::IsWindow(h)) ::DestroyWindow(h);
    ::DestroyWindow(m_hForm);
    // The override is static and would leak into the next test. It is set back to what the running
    // system really is; 6.0 is Vista.
    CZELTheme::OverrideVistaOrGreater(CZELTheme::IsWindowsVersionAtLeast(6, 0));
  }

  // A Button in its own host window at rc (form client coordinates).
  CZELButtonCtrl* Add(const RECT& rc, LPCWSTR lpszStyle = L"Standard") {
    HWND hHost = ::CreateWindowExW(0, L"RTIOLECONTROL", L"", WS_CHILD | WS_VISIBLE, rc.left, rc.top,
                                   rc.right - rc.left, rc.bottom - rc.top, m_hForm, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr);
    // Stored before the Button is made, so the host is cleaned up even when the Button fails and
    // null is returned.
    m_hosts.push_back(hHost);
    CZELButtonCtrl* p = zel::testing::MakeButton(hHost, lpszStyle);
    if (p == nullptr) return nullptr;
    // The control and its sink are added together, after the null check. That keeps both lists in
    // step, and Sink(0) and Events(0) belong to the first Button added.
    m_controls.push_back(p);
    m_sinks.push_back(zel::testing::AdviseRecordingSink(p, DIID__DZELButtonEvents));
    return p;
  }

  HWND Child(LPCWSTR lpszClass, DWORD dwStyle, const RECT& rc, HWND hParent = nullptr) {
    // The parent is the form unless another one is given, and the position is relative to that
    // parent. The window goes into m_hosts and is destroyed by TearDown.
    HWND h = ::CreateWindowExW(0, lpszClass, L"", WS_CHILD | WS_VISIBLE | dwStyle, rc.left, rc.top,
                               rc.right - rc.left, rc.bottom - rc.top, hParent ? hParent : m_hForm,
                               nullptr, ::GetModuleHandleW(nullptr), nullptr);
    m_hosts.push_back(h);
    return h;
  }

  zel::testing::RecordingSink& Sink(size_t i) { return *m_sinks[i]; }
  // The ids in the order of firing, built anew on each call as a separate vector.
  std::vector<DISPID> Events(size_t i) {
    std::vector<DISPID> ids;
    for (const auto& e : m_sinks[i]->calls) ids.push_back(e.dispid);
    return ids;
  }
  // A missing argument, one that is not a string and a null string all give an empty text, so a
  // wrong event shows as a failed comparison and not as a crash.
  static std::wstring ArgText(const zel::testing::RecordedInvoke& e, size_t i) {
    return i < e.args.size() && e.args[i].vt() == VT_BSTR && V_BSTR(&e.args[i].get())
               ? V_BSTR(&e.args[i].get())
               : L"";
  }

  // The control drawn into a DIB of its size.
  std::unique_ptr<zel::testing::DibTarget> Draw(CZELButtonCtrl* p,
                                                COLORREF clrUnder = RGB(255, 255, 255)) {
    // Calls the drawing code directly, without an update region or WM_PAINT, so the result does
    // not depend on what covers the window on the screen. The bitmap has the size of the client
    // area, so pixel coordinates are control coordinates.
    CRect rc;
    p->GetClientRect(&rc);
    auto dib = std::make_unique<zel::testing::DibTarget>(rc.Width(), rc.Height());
    // A COLORREF keeps red in its lowest byte, the bitmap keeps blue there, so the channels are
    // put together anew under an opaque alpha. RGB(250, 0, 0) is 0x000000FA as a COLORREF and is
    // filled in as 0xFFFA0000. Tests for parts that stay unpainted compare with this background.
    dib->Fill(0xFF000000 | (GetRValue(clrUnder) << 16) | (GetGValue(clrUnder) << 8) |
              GetBValue(clrUnder));
    p->DrawControl(CDC::FromHandle(dib->dc()), rc, rc);
    return dib;
  }

  std::wstring WriteStrip(const std::wstring& name, int w, int h,
                          const std::vector<COLORREF>& colours) {
    // The strip has one frame of w by h per colour, side by side: two colours of 8 x 8 make an
    // image of 16 x 8.
    m_dir.Write(name, StripBmp(w, h, colours));
    return m_dir / name;
  }

  // The message is sent straight to the control's procedure, so the real mouse position plays no
  // part, and the press has been handled when the call returns.
  static void Press(CZELButtonCtrl* p, POINT pt, UINT msg = WM_LBUTTONDOWN) {
    ::SendMessageW(p->GetSafeHwnd(), msg, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  }
  // Points outside the control can have negative coordinates. An x of -30 travels as the word
  // 0xFFE2 and is -30 again when read as a signed value; read as unsigned it would be far to the
  // right.
  static void Move(CZELButtonCtrl* p, POINT pt) {
    ::SendMessageW(p->GetSafeHwnd(), WM_MOUSEMOVE, MK_LBUTTON,
                   MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
  }
  static void Release(CZELButtonCtrl* p, POINT pt) {
    ::SendMessageW(p->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
  }

  // Key data as the keyboard hook gets it.
  static LPARAM KeyData(bool bUp) { return bUp ? 0xC0000001 : 0x00000001; }
  // Calls the hook procedure itself instead of producing real input. A result of 1 means that the
  // key is kept from the focus window; otherwise it goes on to that window.
  static bool HookSwallows(UINT nKey, bool bUp = false) {
    return CZELButtonCtrl::KeyboardHookProc(HC_ACTION, nKey, KeyData(bUp)) == 1;
  }
  static void SendSetFocusHook(HWND hWnd) {
    // The structure's fields run lParam, wParam, message, window, the reverse of the usual order.
    // The hook sees a WM_SETFOCUS for hWnd, although the focus does not really move.
    CWPSTRUCT cwp = {0, 0, WM_SETFOCUS, hWnd};
    CZELButtonCtrl::FocusHookProc(HC_ACTION, 0, reinterpret_cast<LPARAM>(&cwp));
  }
  static bool LooksDefault(HWND h) {
    // The lowest four bits of a button's style hold its kind, so they are compared as one value
    // and not tested as separate flags.
    return (::GetWindowLongW(h, GWL_STYLE) & 0xF) == BS_DEFPUSHBUTTON;
  }

  zel::testing::TempDir m_dir;
  HWND m_hForm = nullptr;
  // Holds the windows made by Child as well as the Buttons' hosts.
  std::vector<HWND> m_hosts;
  std::vector<CZELButtonCtrl*> m_controls;
  std::vector<zel::testing::RecordingSink*> m_sinks;
};

// The ids 1 and 10001 are two different events, and so are their names: gaining the focus fires
// kGotFocus first and has a kOnGotFocus of its own.
constexpr DISPID kGotFocus = 1, kLostFocus = 2, kOnClick = 3, kOnContextMenu = 4;
constexpr DISPID kOnGotFocus = 10001, kOnMouseEnter = 10003, kOnMouseExit = 10004;

// --- Drawing ---

TEST_F(ButtonOnForm, SetBackgroundSlotFillsTheWholeControlPerState) {
  CZELTheme::OverrideVistaOrGreater(FALSE);  // no cross-fade between the cases
  struct Case {
    const char* name;
    bool hot, pressed, focused, enabled;
    long state;
    COLORREF expected;
  };
  // In slot order: normal, hot, pressed, disabled, focused. There is no slot for checked, which is
  // why the Checked row expects the colour of the pressed one.
  const COLORREF colours[5] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(200, 200, 0),
                               RGB(0, 200, 200)};
  // The Disabled row is also hot, pressed and focused, and must still show the disabled colour.
  const Case cases[] = {
      {"Normal", false, false, false, true, 0, colours[0]},
      {"Hot", true, false, false, true, 0, colours[1]},
      {"Pressed", true, true, false, true, 0, colours[2]},
      {"Checked", false, false, false, true, 1, colours[2]},
      {"Disabled", true, true, true, false, 0, colours[3]},
      {"Focused", false, false, true, true, 0, colours[4]},
  };
  for (int style : {kStyleStandard, kStyleXP, kStyleOfficeXP, kStyleOption}) {
    CZELButtonCtrl* p = Add({10, 10, 110, 40}, StyleName(style));
    ASSERT_NE(p, nullptr);
    p->SetButtonType(L"TS");
    std::wstring text;
    // Builds the property text with the separator between the slots: RGB(200,0,0), separator,
    // RGB(0,200,0) and so on. No separator goes before the first, or each colour would move up by
    // one slot.
    for (int i = 0; i < 5; ++i) {
      if (i) text += FM();
      wchar_t sz[40];
      swprintf(sz, 40, L"RGB(%d,%d,%d)", GetRValue(colours[i]), GetGValue(colours[i]),
               GetBValue(colours[i]));
      text += sz;
    }
    p->SetBackground(text.c_str());
    for (const Case& c : cases) {
      // The states are written straight into the control, so no event fires and no mouse position
      // can disturb the row. The enabled state is the exception: it is switched on the host
      // window, where the control reads it.
      State(p).m_bHot = c.hot;
      State(p).m_bPressed = c.pressed;
      State(p).m_nState = c.state;
      State(p).m_bHasFocus = c.focused ? 1 : 0;
      ::EnableWindow(::GetParent(p->GetSafeHwnd()), c.enabled);
      auto dib = Draw(p);
      // The whole area of 100 x 30 has to be one colour, so a leftover frame, focus mark or edge
      // fails the row as much as a wrong fill does.
      EXPECT_TRUE(dib->IsUniform(RECT{0, 0, 100, 30}, c.expected))
          << std::string(CStringA(StyleName(style))) << " " << c.name << " " << std::hex
          << dib->Pixel(50, 15);
    }
    ::EnableWindow(::GetParent(p->GetSafeHwnd()), TRUE);
  }
  // Back to None: the built-in face returns (a Standard button's frame).
  CZELButtonCtrl* p = m_controls[0];
  // The last row left the control focused. Without this reset, the built-in face would be drawn in
  // that state and not at rest.
  State(p).m_bHot = State(p).m_bPressed = false;
  State(p).m_nState = 0;
  State(p).m_bHasFocus = 0;
  p->SetBackground(L"None");
  auto dib = Draw(p);
  EXPECT_FALSE(dib->IsUniform(RECT{0, 0, 100, 30}, colours[0]));
  EXPECT_EQ(dib->Pixel(50, 15), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(ButtonOnForm, BuiltInLooksPaintTheirEdgesAndFaces) {
  CZELTheme::OverrideVistaOrGreater(FALSE);
  const COLORREF kUnder = RGB(255, 255, 255);
  // A raised edge has the highlight at the top left and the shadow at the bottom right; a sunken
  // one has them exchanged. Comparing the two opposite corners is enough to tell them apart.
  const COLORREF hi = ::GetSysColor(COLOR_BTNHIGHLIGHT), lo = ::GetSysColor(COLOR_BTNSHADOW);
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  struct Case {
    const char* name;
    LPCWSTR style;
    bool hot, pressed;
    long state;
    COLORREF topLeft, bottomRight, inside;
  };
  // Where a row expects kUnder, the look must leave that pixel unpainted. The toolbar and Office
  // XP styles do so at rest, while Flat shows its raised edge even then.
  const Case cases[] = {
      {"ToolbarAtRest", L"TB", false, false, 0, kUnder, kUnder, kUnder},
      {"ToolbarHotRaised", L"TB", true, false, 0, hi, lo, face},
      {"ToolbarPressedSunken", L"TBNG", true, true, 0, lo, hi, face},
      {"FlatAtRestRaised", L"FLAT", false, false, 0, hi, lo, face},
      {"FlatPressedSunken", L"FLAT", true, true, 0, lo, hi, face},
      {"OfficeAtRest", L"OXP", false, false, 0, kUnder, kUnder, kUnder},
      {"OfficeHot", L"OXP", true, false, 0, GetXtremeColor(32), GetXtremeColor(32),
       GetXtremeColor(31)},
      {"OfficePressed", L"OXP", true, true, 0, GetXtremeColor(32), GetXtremeColor(32),
       GetXtremeColor(33)},
      {"OfficeChecked", L"OXP", false, false, 1, GetXtremeColor(37), GetXtremeColor(37),
       GetXtremeColor(36)},
  };
  // If this Office colour were white like the background, a row could pass without anything having
  // been painted.
  ASSERT_NE(GetXtremeColor(31), kUnder) << "the Office colours would not show";
  for (const Case& c : cases) {
    CZELButtonCtrl* p = Add({10, 10, 70, 40}, c.style);
    ASSERT_NE(p, nullptr);
    p->SetButtonType(L"TG");
    State(p).m_bHot = c.hot;
    State(p).m_bPressed = c.pressed;
    State(p).m_nState = c.state;
    auto dib = Draw(p, kUnder);
    // The control is 60 x 30, so (0, 0) and (59, 29) are its outermost corners and (30, 15) lies
    // in the middle of the face.
    EXPECT_EQ(dib->Pixel(0, 0), c.topLeft) << c.name << " " << std::hex << dib->Pixel(0, 0);
    EXPECT_EQ(dib->Pixel(59, 29), c.bottomRight) << c.name << " " << std::hex << dib->Pixel(59, 29);
    EXPECT_EQ(dib->Pixel(30, 15), c.inside) << c.name << " " << std::hex << dib->Pixel(30, 15);
    // The window goes before the next row puts its Button at the same place. The object stays in
    // m_controls, and TearDown then finds no window and just releases it.
    p->DestroyWindow();
  }
  // A Standard button with the default look: a frame in the text colour.
  CZELButtonCtrl* p = Add({10, 10, 70, 40}, L"STD");
  ASSERT_NE(p, nullptr);
  p->SetDefault(true);
  EXPECT_EQ(Draw(p, kUnder)->Pixel(0, 0), ::GetSysColor(COLOR_BTNTEXT));
  // BackVisible off paints nothing of the built-in look.
  State(p).m_bHot = true;
  p->SetStyle(L"TB");
  p->SetBackVisible(0);
  // The Button is hot, so with its back visible this style would paint a raised edge and a face.
  // An area that is still white throughout shows that the built-in look was left out.
  EXPECT_TRUE(Draw(p, kUnder)->IsUniform(RECT{0, 0, 60, 30}, kUnder));
}

// The first and last columns of a colour inside the area, -1 when absent.
std::pair<int, int> Columns(const zel::testing::DibTarget& dib, COLORREF clr, int tolerance = 0) {
  // Looks at the area one column at a time, from the left. Both ends start at -1 and change
  // together at the first hit, so an absent colour gives {-1, -1}. The tolerance is meant for
  // text, whose pixels may be blended with the background.
  int first = -1, last = -1;
  for (int x = 0; x < dib.width(); ++x)
    if (dib.CountColor(RECT{x, 0, x + 1, dib.height()}, clr, tolerance) > 0) {
      if (first < 0) first = x;
      last = x;
    }
  return {first, last};
}
std::pair<int, int> Rows(const zel::testing::DibTarget& dib, COLORREF clr) {
  // The same scan from top to bottom, for an exact colour: a 12 pixel icon that starts in row 14
  // gives {14, 25}.
  int first = -1, last = -1;
  for (int y = 0; y < dib.height(); ++y)
    if (dib.CountColor(RECT{0, y, dib.width(), y + 1}, clr) > 0) {
      if (first < 0) first = y;
      last = y;
    }
  return {first, last};
}

TEST_F(ButtonOnForm, IconAndCaptionAreCentredAsOnePairThreePixelsApart) {
  CZELButtonCtrl* p = Add({10, 10, 210, 50}, L"Standard Toolbar NG");
  ASSERT_NE(p, nullptr);
  const COLORREF kIcon = RGB(0, 0, 250);
  p->SetTransparentColor(L"None");
  p->SetIcon(WriteStrip(L"icon.bmp", 12, 12, {kIcon}).c_str());
  p->SetCaption(L"WWW");
  auto dib = Draw(p);
  const auto icon = Columns(*dib, kIcon);
  const auto text = Columns(*dib, RGB(0, 0, 0), 60);
  // First and last column are both inside the icon, so 12 pixels of width show as a difference of
  // 11.
  ASSERT_EQ(icon.second - icon.first, 11) << "the icon is not drawn in full";
  ASSERT_GE(text.first, 0) << "no caption drawn";
  // The caption's box starts 3 pixels after the icon (its first glyph may
  // start a pixel later).
  EXPECT_GE(text.first, icon.second + 1 + 3);
  EXPECT_LE(text.first, icon.second + 1 + 4);
  // The content area is the control shrunk by 2; the pair is centred in it.
  CDC* pDC = CDC::FromHandle(dib->dc());
  CFont font;
  LOGFONT lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  // The measuring font has to be the one the control draws with: the system's icon title face at a
  // height of -11. If the control's default font changes, this height must change too, or the
  // expected width is wrong.
  lf.lfHeight = -11;
  font.CreateFontIndirect(&lf);
  CFont* pOld = pDC->SelectObject(&font);
  CRect rcText(0, 0, 196, 36);
  pDC->DrawText(L"WWW", &rcText, DT_CALCRECT | DT_SINGLELINE);
  pDC->SelectObject(pOld);
  // The icon, the gap and the measured text make the pair. If the text were 33 wide, the pair
  // would be 48, and the icon would start at 2 + (196 - 48) / 2 = 76. The 196 is the control's
  // width of 200 less 2 on both sides.
  const int pairWidth = 12 + 3 + rcText.Width();
  EXPECT_EQ(icon.first, 2 + (196 - pairWidth) / 2);
  // The shorter of the two is centred on the taller, the pair in the area.
  const int tall = (std::max)(12, rcText.Height());
  const auto iconRows = Rows(*dib, kIcon);
  // Two centrings add up: the taller part in the height of 36, then the icon against the taller
  // part. For a text 14 high this is 2 + 11 + 1 = 14.
  EXPECT_EQ(iconRows.first, 2 + (36 - tall) / 2 + (tall - 12) / 2);
}

// Beside an icon, the caption is cut at the content's right edge less the
// icon's right edge, so that once moved past the icon it still ends inside
// the content area, not over the button's frame.
TEST_F(ButtonOnForm, ACaptionBesideTheIconEndsInsideTheContent) {
  CZELButtonCtrl* p = Add({10, 10, 110, 34}, L"Standard");
  ASSERT_NE(p, nullptr);
  p->SetTransparentColor(L"None");
  p->SetIcon(WriteStrip(L"icon.bmp", 12, 12, {RGB(0, 0, 250)}).c_str());
  // The colour is written with braces and spaces here, a form that the property accepts as well as
  // the one with parentheses.
  p->SetForecolor(L"RGB{255, 0, 0}");
  // The content area is 4..96 and the icon 4..16: the text may take 4..80
  // and is then moved 15 right. A caption 79 or 80 wide overflows that cut.
  zel::testing::DibTarget measure(100, 24);
  CFont font;
  LOGFONT lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  lf.lfHeight = -11;
  font.CreateFontIndirect(&lf);
  HGDIOBJ hOld = ::SelectObject(measure.dc(), font.GetSafeHandle());
  // Font metrics differ between systems, so a caption of the critical width is searched for and
  // not written down. Up to 19 wide letters are followed by up to 39 narrow ones for the fine
  // steps. The inner break leaves one loop; the outer one ends because the caption is no longer
  // empty.
  CString caption;
  for (int w = 0; w < 20 && caption.IsEmpty(); ++w)
    for (int l = 0; l < 40; ++l) {
      const CString s = CString(L'W', w) + CString(L'l', l);
      SIZE size = {};
      ::GetTextExtentPoint32W(measure.dc(), s, s.GetLength(), &size);
      if (size.cx == 79 || size.cx == 80) {
        caption = s;
        break;
      }
    }
  ::SelectObject(measure.dc(), hOld);
  ASSERT_FALSE(caption.IsEmpty()) << "no caption of the width wanted";
  p->SetCaption(caption);
  auto dib = Draw(p);
  const auto text = Columns(*dib, RGB(255, 0, 0), 80);
  ASSERT_GE(text.first, 0) << "no caption drawn";
  // The text is cut at 80 and then moved by 15, so its last column must lie before 95. Cut at the
  // content's edge of 96 instead, a caption 79 wide would start at 19 and run to 98, over the
  // frame.
  EXPECT_LT(text.second, 95);
}

TEST_F(ButtonOnForm, StripFramesFollowStylesTypesAndFlags) {
  struct Case {
    const char* name;
    LPCWSTR style;
    LPCWSTR type;
    bool hot, pressed, focused, enabled;
    long state;
    int frame;
  };
  // Custom Drawn and the icon styles read the same strip. The type matters when the mouse is down:
  // a Normal button shows frame 1, a toggle shows frame 3, and for OfficePressedHot that holds
  // even though its state is 0.
  const Case cases[] = {
      {"StandardNormal", L"STD", L"N", false, false, false, true, 0, 0},
      {"ToggleChecked", L"STD", L"TG", false, false, false, true, 1, 1},
      {"ToggleCheckedFocused", L"STD", L"TG", false, false, true, true, 1, 5},
      {"TogglePressedHot", L"STD", L"TG", true, true, false, true, 1, 3},
      {"NormalPressedHot", L"FLAT", L"N", true, true, false, true, 0, 1},
      {"Hot", L"XP", L"N", true, false, false, true, 0, 6},
      {"Focused", L"STD", L"N", false, false, true, true, 0, 4},
      {"ToolbarNGRest", L"TBNG", L"N", false, false, false, true, 0, 0},
      {"CustomDrawnIndeterminate", L"CD", L"TS", false, false, false, true, 2, 7},
      {"CustomDrawnIndeterminateFocused", L"CD", L"TS", false, false, true, true, 2, 8},
      {"CustomDrawnChecked", L"CD", L"TS", false, false, false, true, 1, 1},
      {"CustomDrawnHot", L"CD", L"N", true, false, false, true, 0, 6},
      {"OfficeChecked", L"OXP", L"TG", false, false, false, true, 1, 1},
      {"OfficePressedHot", L"OXP", L"TG", true, true, false, true, 0, 3},
  };
  const std::wstring strip = WriteStrip(L"nine.bmp", 10, 10, kNineColours);
  for (const Case& c : cases) {
    CZELButtonCtrl* p = Add({10, 10, 60, 40}, c.style);
    ASSERT_NE(p, nullptr);
    p->SetTransparentColor(L"None");
    // The icon text is the path, the separator and the number of frames. Without the 9, the
    // strip's width alone would not say where one frame ends.
    p->SetIcon((strip + FM() + L"9").c_str());
    p->SetButtonType(c.type);
    // With the back hidden, the sampled pixel can come from the icon or from the white background,
    // but not from a face of the built-in look.
    p->SetBackVisible(0);
    State(p).m_bHot = c.hot;
    State(p).m_bPressed = c.pressed;
    State(p).m_nState = c.state;
    State(p).m_bHasFocus = c.focused ? 1 : 0;
    auto dib = Draw(p);
    // Custom Drawn fills the whole control with the frame; the others centre it.
    const POINT pt = wcscmp(c.style, L"CD") == 0 ? POINT{5, 5} : POINT{25, 15};
    EXPECT_EQ(dib->Pixel(pt.x, pt.y), kNineColours[c.frame])
        << c.name << " got " << std::hex << dib->Pixel(pt.x, pt.y);
    p->DestroyWindow();
  }
}

TEST_F(ButtonOnForm, BeforeVistaThePressedContentMovesOnePixel) {
  CZELButtonCtrl* p = Add({10, 10, 60, 40}, L"TBNG");
  ASSERT_NE(p, nullptr);
  const COLORREF kIcon = RGB(0, 0, 250);
  p->SetTransparentColor(L"None");
  p->SetIcon(WriteStrip(L"icon.bmp", 10, 10, {kIcon}).c_str());
  p->SetBackVisible(0);
  State(p).m_bHot = State(p).m_bPressed = true;
  // The same pressed state is drawn under both settings. The difference has to be one column
  // exactly, and once the press is gone, the older look must be back at the Vista column. That
  // ties the move to the press and not to the older look as such.
  CZELTheme::OverrideVistaOrGreater(TRUE);
  const int vista = Columns(*Draw(p), kIcon).first;
  CZELTheme::OverrideVistaOrGreater(FALSE);
  const int older = Columns(*Draw(p), kIcon).first;
  EXPECT_EQ(older, vista + 1);
  State(p).m_bPressed = false;
  EXPECT_EQ(Columns(*Draw(p), kIcon).first, vista);
}

// A theme whose button face is one colour per state, with a 200 ms fade.
COLORREF FaceOfState(int nState) { return nState == 1 ? RGB(250, 0, 0) : RGB(0, 0, 250); }
// The second parameter, which is not named, is left unused: the face depends on the state alone.
// State 1 is red and other states are blue, which makes a blend of the two easy to measure.
void PaintFace(HDC hdc, int, int nState, const RECT& rc) {
  HBRUSH b = ::CreateSolidBrush(FaceOfState(nState));
  ::FillRect(hdc, &rc, b);
  ::DeleteObject(b);
}
// Time stands still until the test changes this value, so the progress of the fade is exact
// however slowly the test runs.
DWORD g_clock = 0;
DWORD FakeClock() { return g_clock; }

TEST_F(ButtonOnForm, ThemedXPButtonCrossFadesBetweenStates) {
  zel::testing::RecordingTheme::Options options;
  options.transitionMs = 200;
  options.paint = &PaintFace;
  options.bStartRealAfter = true;
  zel::testing::RecordingTheme theme(std::move(options));
  CZELTheme::OverrideVistaOrGreater(TRUE);
  // The clock is static and shared by the animation buffers, so the test puts the normal one back
  // at its end.
  CZELAnimationBuffer::SetClock(&FakeClock);
  g_clock = 1000;

  CZELButtonCtrl* p = Add({10, 10, 60, 40}, L"XP");
  ASSERT_NE(p, nullptr);
  // A fade needs a state to come from. This first drawing leaves 1 as the previous state; without
  // it, the hot face would have nothing to fade from.
  Draw(p);  // the rest state, drawn
  ASSERT_EQ(State(p).m_animState.m_nPrevState, 1);
  State(p).m_bHot = true;
  // The state was written directly, without a mouse message, so the control has to be told to work
  // out its visual state again.
  p->UpdateVisualState();
  EXPECT_EQ(State(p).m_animState.m_nState, 2);
  // This drawing starts the fade. No time has passed yet, so the old face is still shown in full,
  // although the control's state is already 2.
  auto start = Draw(p);
  EXPECT_TRUE(State(p).m_stateAnimation.IsRunning());
  EXPECT_EQ(start->Pixel(25, 15), FaceOfState(1));

  g_clock = 1100;
  // The timer procedure is called by hand in place of a real timer message. At 1100, 100 of the
  // 200 ms are over, so red has fallen from 250 to 125 and blue has risen to 125; the check allows
  // 8 either way for rounding.
  CZELAnimationBuffer::TimerProc(p->GetSafeHwnd(), WM_TIMER, State(p).m_stateAnimation.GetTimerId(),
                                 0);
  auto half = Draw(p);
  const COLORREF mid = half->Pixel(25, 15);
  EXPECT_NEAR(GetRValue(mid), 125, 8);
  EXPECT_NEAR(GetBValue(mid), 125, 8);

  // 300 ms after the start is past the end of the fade. The last drawing must show the new face
  // unmixed and the animation must have stopped, not run beyond its full share.
  g_clock = 1300;
  CZELAnimationBuffer::TimerProc(p->GetSafeHwnd(), WM_TIMER, State(p).m_stateAnimation.GetTimerId(),
                                 0);
  auto end = Draw(p);
  EXPECT_EQ(end->Pixel(25, 15), FaceOfState(2));
  EXPECT_FALSE(State(p).m_stateAnimation.IsRunning());

  CZELAnimationBuffer::SetClock(nullptr);
}

TEST_F(ButtonOnForm, CaptionIsBlackUnlessASlotIsSetAndEmbossedWhenDisabled) {
  CZELButtonCtrl* p = Add({10, 10, 110, 40}, L"TBNG");
  ASSERT_NE(p, nullptr);
  p->SetCaption(L"WWWW");
  auto rest = Draw(p);
  EXPECT_GT(rest->CountColor(RECT{0, 0, 100, 30}, RGB(0, 0, 0)), 10);
  // The leading separator leaves the normal slot empty and puts the green into the hot one. At
  // rest no green may appear, since a filled hot slot is not a substitute for the normal one.
  p->SetForecolor((FM() + L"RGB(0,160,0)").c_str());
  EXPECT_EQ(Draw(p)->CountColor(RECT{0, 0, 100, 30}, RGB(0, 160, 0)), 0);
  State(p).m_bHot = true;
  EXPECT_GT(Draw(p)->CountColor(RECT{0, 0, 100, 30}, RGB(0, 160, 0)), 10);
  State(p).m_bHot = false;
  ::EnableWindow(::GetParent(p->GetSafeHwnd()), FALSE);
  // Drawn on black, because the light copy of the embossed text would be lost on white. The shadow
  // copy covers much of the light one, so a single highlight pixel is enough.
  auto disabled = Draw(p, RGB(0, 0, 0));
  EXPECT_GT(disabled->CountColor(RECT{0, 0, 100, 30}, ::GetSysColor(COLOR_BTNSHADOW)), 10);
  EXPECT_GT(disabled->CountColor(RECT{0, 0, 100, 30}, ::GetSysColor(COLOR_BTNHIGHLIGHT)), 0);
}

TEST_F(ButtonOnForm, IconEffectsAskTheButtonForItsConditions) {
  CZELButtonCtrl* p = Add({10, 10, 60, 40}, L"TBNG");
  ASSERT_NE(p, nullptr);
  const COLORREF kRed = RGB(250, 0, 0);
  p->SetTransparentColor(L"None");
  p->SetIcon(WriteStrip(L"red.bmp", 10, 10, {kRed}).c_str());
  p->SetButtonType(L"TS");
  const std::wstring vm(1, g_chVM);
  // The effect's name and its condition are joined by the second separator, g_chVM. The condition
  // is put to the Button at drawing time, so the same icon changes with the state and without
  // being set again.
  p->SetIconEffects((L"Grayscale" + vm + L"Checked AND NOT Hot").c_str());
  EXPECT_EQ(Take(p->GetIconEffects()), L"Grayscale" + vm + L"Checked AND NOT Hot");
  // An empty text keeps the effects.
  p->SetIconEffects(L"");
  EXPECT_EQ(Take(p->GetIconEffects()), L"Grayscale" + vm + L"Checked AND NOT Hot");
  p->SetBackVisible(0);
  // The state is still 0, so Checked is false and the icon keeps its colour. With state 1 it turns
  // grey, and with hot added NOT Hot fails and the red returns.
  EXPECT_EQ(Draw(p)->Pixel(25, 15), kRed);
  State(p).m_nState = 1;
  const COLORREF grey = Draw(p)->Pixel(25, 15);
  // Grey is recognised by three equal channels, whatever brightness the conversion gives.
  EXPECT_TRUE(GetRValue(grey) == GetGValue(grey) && GetGValue(grey) == GetBValue(grey))
      << std::hex << grey;
  State(p).m_bHot = true;
  EXPECT_EQ(Draw(p)->Pixel(25, 15), kRed);

  // The six names by their ids; any other id is false.
  State(p).m_bHot = State(p).m_bPressed = false;
  State(p).m_bHasFocus = 0;
  const auto truth = [p](int id) { return p->GetConditionValue(id, 0).GetFlag(); };
  EXPECT_TRUE(truth(2));   // Enabled
  EXPECT_TRUE(truth(4));   // Checked: State 1
  EXPECT_FALSE(truth(5));  // Tristate
  // State 2 counts as Tristate and no longer as Checked, so the two conditions exclude each other.
  // Hot, pressed and focused are set as well, which makes the remaining names true.
  State(p).m_nState = 2;
  State(p).m_bPressed = State(p).m_bHot = true;
  State(p).m_bHasFocus = 1;
  for (int id : {0, 1, 3, 5}) EXPECT_TRUE(truth(id)) << id;
  EXPECT_FALSE(truth(4));
  EXPECT_FALSE(truth(6));
  EXPECT_FALSE(truth(-1));
}

// --- Mouse and clicks ---

TEST_F(ButtonOnForm, DraggingOutAndReleasingFiresNothingDraggingBackClicks) {
  // A toolbar style does not take the focus on a click, so no focus events mix with the click in
  // the record.
  CZELButtonCtrl* p = Add({10, 10, 110, 40}, L"TB");
  ASSERT_NE(p, nullptr);
  p->SetButtonType(L"TG");
  Press(p, {5, 5});
  EXPECT_EQ(::GetCapture(), p->GetSafeHwnd());
  Move(p, {20, 10});
  EXPECT_TRUE(State(p).m_bPressed);
  // Leaving the control with the button down ends the pressed look but keeps the capture, so the
  // control still gets the release outside. That release must free the capture and fire nothing.
  Move(p, {-30, 10});
  EXPECT_FALSE(State(p).m_bPressed);
  Release(p, {-30, 10});
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_TRUE(Sink(0).calls.empty());
  EXPECT_EQ(p->GetState(), 0);

  Press(p, {5, 5});
  Move(p, {300, 5});
  Move(p, {40, 12});
  Release(p, {40, 12});
  // Out and back in again is one click, fired at the release. It carries the point of the release
  // in control coordinates, "40,12", and not that of the press; the second argument names the
  // mouse button.
  ASSERT_EQ(Events(0), std::vector<DISPID>{kOnClick});
  EXPECT_EQ(ArgText(Sink(0).calls[0], 0), L"40,12");
  EXPECT_EQ(ArgText(Sink(0).calls[0], 1), L"Left");
  EXPECT_EQ(p->GetState(), 1);
}

TEST_F(ButtonOnForm, AToggleReadsItsNewStateInsideOnClick) {
  CZELButtonCtrl* p = Add({10, 10, 110, 40}, L"STD");
  ASSERT_NE(p, nullptr);
  p->SetButtonType(L"Toggle");
  std::vector<long> seen;
  // The state is read during the event, as a form's script would do. If the control changed its
  // state after firing, the list would be 0, 1 and not 1, 0. The filter by id is needed because
  // this style also fires focus events.
  Sink(0).onInvoke = [&](DISPID id, DISPPARAMS*) {
    if (id == kOnClick) seen.push_back(p->GetState());
    return S_OK;
  };
  for (int i = 0; i < 2; ++i) {
    Press(p, {5, 5});
    Move(p, {6, 6});
    Release(p, {6, 6});
  }
  EXPECT_EQ(seen, (std::vector<long>{1, 0}));
  // Middle and right clicks while hot click without cycling.
  State(p).m_bHot = true;
  Press(p, {6, 6}, WM_RBUTTONDOWN);
  // The right button fires on the press itself, but the state stays at 0: just the left button
  // cycles it.
  EXPECT_EQ(seen, (std::vector<long>{1, 0, 0}));
  EXPECT_EQ(ArgText(Sink(0).calls.back(), 1), L"Right");
}

// Chooses the first item of the menu that opens next, from a timer.
void CALLBACK ChooseFirstItem(HWND hWnd, UINT, UINT_PTR nId, DWORD) {
  ::KillTimer(hWnd, nId);
  // The class "#32768" is that of the system's menu windows. If none is found, the keys go to the
  // Button's window. They are posted, as this callback runs inside the menu's own message loop,
  // which has to go on to read them.
  HWND hMenu = ::FindWindowW(L"#32768", nullptr);
  HWND hTarget = hMenu ? hMenu : hWnd;
  ::PostMessageW(hTarget, WM_KEYDOWN, VK_DOWN, 0x00500001);
  ::PostMessageW(hTarget, WM_KEYDOWN, VK_RETURN, 0x001C0001);
}

TEST_F(ButtonOnForm, DropDownMenuFiresOnContextMenuInsteadOfOnClick) {
  CZELButtonCtrl* p = Add({10, 10, 110, 40}, L"STD");
  ASSERT_NE(p, nullptr);
  // The entry between the two separators is empty and must survive the way through the property
  // unchanged.
  p->SetContextMenu((L"Open" + FM() + FM() + L"Close").c_str());
  EXPECT_EQ(Take(p->GetContextMenu()), L"Open" + FM() + FM() + L"Close");
  ::SetTimer(p->GetSafeHwnd(), 77, 50, &ChooseFirstItem);
  State(p).m_bHot = true;
  // With a menu set, the call does not return until the menu is closed. The timer must therefore
  // be started before it, or nothing would choose an item. The chosen item's text arrives as the
  // event's first argument.
  p->FireClick(L"Left", FALSE, FALSE, 1, 1);
  ASSERT_EQ(Events(0), std::vector<DISPID>{kOnContextMenu});
  EXPECT_EQ(ArgText(Sink(0).calls[0], 0), L"Open");
  EXPECT_FALSE(State(p).m_bPressed);
}

// Enter for the default Button while another Button's menu is open.
CZELButtonCtrl* g_pEnterTarget = nullptr;
// Tells a key that came while the menu was open from a menu that closed by itself. In the second
// case the empty event lists would prove nothing.
bool g_bPressedDuringMenu = false;
void CALLBACK PressEnterOnDefault(HWND hWnd, UINT, UINT_PTR nId, DWORD) {
  ::KillTimer(hWnd, nId);
  g_bPressedDuringMenu = true;
  // Calls the default Button directly, as a key sent by the system would go to the menu's loop and
  // not to this path.
  g_pEnterTarget->OnDefaultKeyDown(VK_RETURN, FALSE, FALSE, FALSE, FALSE, 1);
}

TEST_F(ButtonOnForm, EnterOnTheDefaultButtonClosesAnOpenMenu) {
  CZELButtonCtrl* pDefault = Add({10, 10, 110, 40}, L"TB");
  CZELButtonCtrl* pMenu = Add({10, 50, 110, 80}, L"TB");
  ASSERT_NE(pMenu, nullptr);
  pDefault->SetDefault(true);
  pMenu->SetContextMenu(L"Only");
  g_pEnterTarget = pDefault;
  ::SetTimer(pMenu->GetSafeHwnd(), 78, 50, &PressEnterOnDefault);
  g_bPressedDuringMenu = false;
  // Blocks while the menu is open; the timer fires inside it. Enter then closes the menu and is
  // used up by that: the default Button does not click, and the other Button gets no chosen item.
  pMenu->FireClick(L"Left", FALSE, FALSE, 1, 1);
  EXPECT_TRUE(g_bPressedDuringMenu) << "the menu closed before the key";
  EXPECT_TRUE(Sink(0).calls.empty()) << "the default Button clicked while a menu was open";
  EXPECT_TRUE(Sink(1).calls.empty()) << "the closed menu chose an item";
  // With no menu open the same key clicks it.
  pDefault->OnDefaultKeyDown(VK_RETURN, FALSE, TRUE, FALSE, FALSE, 1);
  ASSERT_EQ(Events(0), std::vector<DISPID>{kOnClick});
  EXPECT_EQ(ArgText(Sink(0).calls[0], 1), L"Enter");
}

// This is the way through the window's own messages, not through the hook. Nothing is fired or
// toggled for the test to wait for; the press is just dropped.
TEST_F(ButtonOnForm, EscapeInTheButtonsOwnWindowLetsGoOfThePress) {
  CZELButtonCtrl* p = Add({10, 10, 110, 40}, L"STD");
  ASSERT_NE(p, nullptr);
  State(p).m_bPressed = true;
  ::SendMessageW(p->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
  EXPECT_FALSE(State(p).m_bPressed);
}

// --- Keys through the hook ---

TEST_F(ButtonOnForm, EscapeClicksTheCancelButtonUnlessTheFocusUsesIt) {
  CZELButtonCtrl* pCancel = Add({10, 10, 110, 40}, L"STD");
  ASSERT_NE(pCancel, nullptr);
  pCancel->SetCancel(1);
  HWND hEdit = Child(L"Edit", 0, {10, 100, 110, 120});
  HWND hUser = Child(L"ZelEscapeUser", 0, {10, 130, 110, 170});
  HWND hEditor = Child(L"ZelEscapeEditor", 0, {0, 0, 50, 20}, hUser);

  // The first window claims Escape itself, the second has its parent asked. In both cases the hook
  // must pass the key on and the cancel Button must stay silent.
  for (HWND h : {hUser, hEditor}) {
    ::SetFocus(h);
    ASSERT_EQ(::GetFocus(), h);
    EXPECT_FALSE(HookSwallows(VK_ESCAPE));
    EXPECT_TRUE(Sink(0).calls.empty());
  }
  ::SetFocus(hEdit);
  EXPECT_TRUE(HookSwallows(VK_ESCAPE));
  // Three events in this order: the click comes first and the focus moves to the Button
  // afterwards. The key is reported as "Enter" although it was Escape, and the position of a click
  // by key is "0,0".
  ASSERT_EQ(Events(0).size(), 1u + 2u);  // the click, then the focus events
  EXPECT_EQ(Events(0)[0], kOnClick);
  EXPECT_EQ(ArgText(Sink(0).calls[0], 1), L"Enter");
  EXPECT_EQ(ArgText(Sink(0).calls[0], 0), L"0,0");
  EXPECT_EQ(::GetFocus(), pCancel->GetSafeHwnd());

  // Repeated keys are no clicks.
  Sink(0).calls.clear();
  ::SetFocus(hEdit);
  Sink(0).calls.clear();
  // Bit 30 says that the key was already down. The repeat is still swallowed, so it does not reach
  // the focus window, but holding Escape does not click again.
  EXPECT_EQ(CZELButtonCtrl::KeyboardHookProc(HC_ACTION, VK_ESCAPE, 0x40000001), 1);
  EXPECT_TRUE(Sink(0).calls.empty() || Events(0)[0] != kOnClick);
}

TEST_F(ButtonOnForm, EnterClicksTheDefaultButtonButLeavesNativePushButtonsAlone) {
  CZELButtonCtrl* pDefault = Add({10, 10, 110, 40}, L"TB");
  ASSERT_NE(pDefault, nullptr);
  pDefault->SetDefault(true);
  HWND hEdit = Child(L"Edit", 0, {10, 100, 110, 120});
  HWND hNative = Child(L"Button", BS_PUSHBUTTON, {10, 130, 110, 160});

  ::SetFocus(hNative);
  Sink(0).calls.clear();
  // A native push button with the focus handles Enter itself. If the hook took the key here, the
  // default Button would click in place of the one the user is on.
  EXPECT_FALSE(HookSwallows(VK_RETURN));
  EXPECT_TRUE(Sink(0).calls.empty());

  ::SetFocus(hEdit);
  Sink(0).calls.clear();
  EXPECT_TRUE(HookSwallows(VK_RETURN));
  ASSERT_FALSE(Sink(0).calls.empty());
  EXPECT_EQ(Events(0)[0], kOnClick);
  EXPECT_EQ(ArgText(Sink(0).calls[0], 1), L"Enter");
}

TEST_F(ButtonOnForm, EnterOnAFocusedButtonPressesOnDownAndClicksOnUp) {
  CZELButtonCtrl* p = Add({10, 10, 110, 40}, L"XP");
  ASSERT_NE(p, nullptr);
  // Taking the focus fires events of its own, so the record is cleared before the keys are tested.
  p->ActivateAndFocus();
  ASSERT_EQ(::GetFocus(), p->GetSafeHwnd());
  Sink(0).calls.clear();
  // A focused Button treats Enter like the mouse: down presses, up clicks. Both halves are
  // swallowed, or the focus window would see a release without its press.
  EXPECT_TRUE(HookSwallows(VK_RETURN));
  EXPECT_TRUE(State(p).m_bPressed);
  EXPECT_TRUE(Sink(0).calls.empty());
  EXPECT_TRUE(HookSwallows(VK_RETURN, true));
  EXPECT_FALSE(State(p).m_bPressed);
  EXPECT_EQ(Events(0), std::vector<DISPID>{kOnClick});
  // Other keys pass.
  EXPECT_FALSE(HookSwallows('A'));
  EXPECT_FALSE(HookSwallows('A', true));
}

// --- Focus and the default look ---

TEST_F(ButtonOnForm, DefaultLookMovesWithTheFocus) {
  HWND hNative = Child(L"Button", BS_DEFPUSHBUTTON, {200, 10, 280, 40});
  HWND hEdit = Child(L"Edit", 0, {10, 100, 110, 120});
  CZELButtonCtrl* pDefault = Add({10, 10, 110, 40}, L"XP");
  CZELButtonCtrl* pOther = Add({10, 50, 110, 80}, L"STD");
  ASSERT_NE(pOther, nullptr);
  ::SetFocus(hEdit);
  pDefault->SetDefault(true);
  EXPECT_TRUE(State(pDefault).HasDefaultLook());
  EXPECT_FALSE(LooksDefault(hNative));

  // A native push button gaining the focus takes the look from the default Button.
  ::SetWindowLongW(hNative, GWL_STYLE,
                   (::GetWindowLongW(hNative, GWL_STYLE) & ~0xF) | BS_PUSHBUTTON);
  // The hook is called with the window as if it were gaining the focus, so the rule is tested
  // without the native button's own focus handling.
  SendSetFocusHook(hNative);
  EXPECT_FALSE(State(pDefault).HasDefaultLook());
  // Any other window gives it back.
  SendSetFocusHook(hEdit);
  EXPECT_TRUE(State(pDefault).HasDefaultLook());

  // A focused focusable Button takes the look and gives it back on leaving.
  pOther->ActivateAndFocus();
  // Two Buttons must not look like the default at once. While this one has the focus, the form's
  // default Button keeps its role but loses the look, and gets it back when the focus goes to the
  // edit field.
  EXPECT_TRUE(State(pOther).HasDefaultLook());
  EXPECT_FALSE(State(pDefault).HasDefaultLook());
  EXPECT_EQ(Events(1)[0], kGotFocus);
  EXPECT_NE(std::find(Events(1).begin(), Events(1).end(), kOnGotFocus), Events(1).end());
  ::SetFocus(hEdit);
  EXPECT_FALSE(State(pOther).HasDefaultLook());
  EXPECT_TRUE(State(pDefault).HasDefaultLook());
  EXPECT_NE(std::find(Events(1).begin(), Events(1).end(), kLostFocus), Events(1).end());
}

// No Button on this form is the default, so the look comes from a native button. It has to be
// remembered and returned, or the form would be left without a visible default after the focus has
// moved on.
TEST_F(ButtonOnForm, AFocusedButtonBorrowsTheNativeDefaultLookAndReturnsIt) {
  HWND hNative = Child(L"Button", BS_DEFPUSHBUTTON, {200, 10, 280, 40});
  HWND hEdit = Child(L"Edit", 0, {10, 100, 110, 120});
  CZELButtonCtrl* p = Add({10, 10, 110, 40}, L"STD");
  ASSERT_NE(p, nullptr);
  p->ActivateAndFocus();
  EXPECT_FALSE(LooksDefault(hNative));
  EXPECT_TRUE(State(p).HasDefaultLook());
  ::SetFocus(hEdit);
  EXPECT_TRUE(LooksDefault(hNative));
  EXPECT_FALSE(State(p).HasDefaultLook());
}

// --- Roles, hooks and the window's life ---

TEST_F(ButtonOnForm, DestroyedButtonsLeaveTheMapsAndTheHooksCountDown) {
  // The counts are compared with their value at the start, so the test does not rely on being the
  // first in the process to create a Button. The two indexes are two hooks, and both go up by one
  // for a Button made.
  const int nBefore = CZELButtonCtrl::GetHookCount(0);
  CZELButtonCtrl* a = Add({10, 10, 110, 40}, L"STD");
  CZELButtonCtrl* b = Add({10, 50, 110, 80}, L"STD");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(CZELButtonCtrl::GetHookCount(0), nBefore + 2);
  EXPECT_EQ(CZELButtonCtrl::GetHookCount(1), nBefore + 2);
  EXPECT_NE(CZELButtonCtrl::GetHookHandle(0), nullptr);
  a->SetDefault(true);
  a->SetCancel(1);
  b->SetCancel(1);  // replaces a as the form's cancel Button
  EXPECT_EQ(a->GetCancel(), 0);
  EXPECT_EQ(CZELButtonCtrl::GetFormDefault(m_hForm), a);
  EXPECT_EQ(CZELButtonCtrl::GetFormCancel(m_hForm), b);
  EXPECT_EQ(CZELButtonCtrl::FromButtonWindow(a->GetSafeHwnd()), a);
  // Kept before the window is destroyed, since afterwards the control no longer knows it, and the
  // lookup by the old handle is the point of the check.
  const HWND hA = a->GetSafeHwnd();
  a->DestroyWindow();
  b->DestroyWindow();
  EXPECT_EQ(CZELButtonCtrl::GetFormDefault(m_hForm), nullptr);
  EXPECT_EQ(CZELButtonCtrl::GetFormCancel(m_hForm), nullptr);
  EXPECT_EQ(CZELButtonCtrl::FromButtonWindow(hA), nullptr);
  EXPECT_EQ(CZELButtonCtrl::GetHookCount(0), nBefore);
  // The hook is taken down with the last Button. If others were alive before the test, it has to
  // stay in place.
  if (nBefore == 0) {
    EXPECT_EQ(CZELButtonCtrl::GetHookHandle(0), nullptr);
  }
  // Escape and Enter find nothing to call.
  HWND hEdit = Child(L"Edit", 0, {10, 100, 110, 120});
  ::SetFocus(hEdit);
  EXPECT_EQ(CZELButtonCtrl::KeyboardHookProc(HC_ACTION, VK_ESCAPE, KeyData(false)), 0);
  // The roles wait for a window made again.
  EXPECT_EQ(a->GetDefault(), 1);
  EXPECT_EQ(b->GetCancel(), 1);
}

TEST_F(ButtonOnForm, NonFocusableStyleEndsTheRolesAndPassesTheFocusOn) {
  CZELButtonCtrl* p = Add({10, 10, 110, 40}, L"STD");
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(State(p).m_bPassFocusOn);
  p->SetDefault(true);
  p->SetCancel(1);
  // The change of style itself clears both roles and turns on the passing of the focus. It is an
  // effect of that moment and not a lasting ban, as setting the role again shows.
  p->SetStyle(L"TB");
  EXPECT_TRUE(State(p).m_bPassFocusOn);
  EXPECT_EQ(p->GetDefault(), 0);
  EXPECT_EQ(p->GetCancel(), 0);
  // Set afterwards, they hold whatever the style.
  p->SetDefault(true);
  EXPECT_EQ(p->GetDefault(), 1);
}

TEST_F(ButtonOnForm, ToolTipSetBeforeTheWindowReachesToolTwoThousand) {
  // Made by hand and not through Add, because the text has to be set while there is no window and
  // no tooltip control yet. The control keeps it and hands it over once its window exists.
  auto* p = new CZELButtonCtrl;
  p->SetToolTip(L"Saves the record");
  EXPECT_EQ(Take(p->GetToolTip()), L"Saves the record");
  HWND hHost = Child(L"RTIOLECONTROL", 0, {10, 10, 110, 40});
  ASSERT_TRUE(p->CreateControlWindow(hHost, CRect(0, 0, 100, 30)));
  // Added to both lists by hand, so that TearDown destroys the window and releases the reference
  // that came with new.
  m_controls.push_back(p);
  m_sinks.push_back(zel::testing::AdviseRecordingSink(p, DIID__DZELButtonEvents));
  ::SetWindowPos(p->GetSafeHwnd(), nullptr, 0, 0, 100, 30, SWP_NOZORDER | SWP_NOMOVE);
  ASSERT_NE(State(p).m_toolTip.GetSafeHwnd(), nullptr);
  CString text;
  // The text is asked of the tooltip control under the tool's id, so this shows what was really
  // registered and not the control's own copy.
  State(p).m_toolTip.GetText(text, p, kToolId);
  EXPECT_EQ(text, CString(L"Saves the record"));
  p->SetToolTip(L"Another");
  State(p).m_toolTip.GetText(text, p, kToolId);
  EXPECT_EQ(text, CString(L"Another"));
}

TEST_F(ButtonOnForm, CaptionAmpersandRegistersAltAndTheLetter) {
  CZELButtonCtrl* p = Add({10, 10, 110, 40}, L"STD");
  ASSERT_NE(p, nullptr);
  // Searches the shared list by owner and gives null when this Button has no entry. It is called
  // anew after each change of the caption, as a pointer from before may belong to a removed entry.
  const auto entry = [p]() -> _ACCEL_INFO* {
    for (_ACCEL_INFO* e : g_listAccelerators)
      if (e->pOwner == p) return e;
    return nullptr;
  };
  p->SetCaption(L"&save");
  ASSERT_NE(entry(), nullptr);
  // The letter after the ampersand is stored in upper case, as virtual key codes of letters are:
  // "&save" gives 'S'.
  EXPECT_EQ(entry()->nKey, static_cast<UINT>('S'));
  EXPECT_EQ(entry()->bAlt, 1);
  EXPECT_EQ(entry()->bShift, 0);
  EXPECT_EQ(entry()->nCommand, kAcceleratorCommand);
  // A doubled ampersand stands for the character itself, one at the end has no letter after it,
  // and the last caption has none. All three must also remove the entry left by "&save", or Alt+S
  // would go on clicking.
  for (LPCWSTR caption : {L"&&save", L"save&", L"plain"}) {
    p->SetCaption(caption);
    EXPECT_EQ(entry(), nullptr) << testing::PrintToString(std::wstring(caption));
  }
  p->SetCaption(L"Sa&ve");
  ASSERT_NE(entry(), nullptr);
  EXPECT_EQ(entry()->nKey, static_cast<UINT>('V'));

  // Only a focusable style on the focus window's form answers it.
  HWND hEdit = Child(L"Edit", 0, {10, 100, 110, 120});
  ::SetFocus(hEdit);
  Sink(0).calls.clear();
  EXPECT_TRUE(p->OnAccelerator(kAcceleratorCommand));
  ASSERT_EQ(Events(0), std::vector<DISPID>{kOnClick});
  EXPECT_EQ(ArgText(Sink(0).calls[0], 1), L"Accelerator");
  p->SetStyle(L"TB");
  // The toolbar style cannot take the focus, so the same command is refused, and a false result
  // tells the caller that it was not handled.
  EXPECT_FALSE(p->OnAccelerator(kAcceleratorCommand));
}

TEST_F(ButtonOnForm, EnabledChangeUnchecksAndEndsTheStatusText) {
  HWND hBar = Child(L"ZelStatusStandIn", 0, {300, 300, 400, 320});
  CStatusBarFileMap bar;
  bar.Register(m_hForm, hBar);
  CZELButtonCtrl* p = Add({10, 10, 110, 40}, L"STD");
  ASSERT_NE(p, nullptr);
  p->SetButtonType(L"TG");
  p->SetStateProperty(1);
  State(p).m_bHot = true;
  // Disabling has several effects beyond the look: the check is taken off, the hot state ends, and
  // the status bar is told that the Button's text is over, as a mouse exit may not follow.
  p->SetEnabled(FALSE);
  EXPECT_EQ(p->GetState(), 0);
  EXPECT_FALSE(State(p).m_bHot);
  // The window stays enabled: the host's state counts.
  EXPECT_TRUE(::IsWindowEnabled(p->GetSafeHwnd()));
  // The end of a status text is posted, so it arrives when messages are pumped and not during the
  // call.
  zel::testing::PumpFor(20);
  ASSERT_EQ(g_statusRecords.size(), 1u);
  EXPECT_EQ(g_statusRecords[0].message, ZEL_WM_STATUSTEXTEND);
  EXPECT_EQ(g_statusRecords[0].hButton, p->GetSafeHwnd());
}

TEST_F(ButtonOnForm, ArrowKeysBecomeTabsToTheHost) {
  CZELButtonCtrl* p = Add({10, 10, 110, 40}, L"STD");
  ASSERT_NE(p, nullptr);
  // The keys arrive as releases, with bits 31 and 30 set. The tabs reach the host before each send
  // returns, which is why the count is checked without pumping.
  for (UINT key : {VK_RIGHT, VK_DOWN, VK_LEFT, VK_UP})
    ::SendMessageW(p->GetSafeHwnd(), WM_KEYUP, key, 0xC0000001);
  ASSERT_EQ(g_hostRecords.size(), 4u);
  // Right and down go forward, left and up go back. The direction is told by Shift alone, which
  // the host sees as down while it handles the character.
  const bool back[4] = {false, false, true, true};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(g_hostRecords[i].wParam, static_cast<WPARAM>(VK_TAB));
    EXPECT_EQ(g_hostRecords[i].bShiftDown, back[i]) << i;
  }
  EXPECT_FALSE(::GetKeyState(VK_SHIFT) & 0x8000) << "the keyboard state was not restored";
  ::SendMessageW(p->GetSafeHwnd(), WM_CHAR, VK_TAB, 0x000F0001);
  // A tab typed in the Button goes to the host as well. Pumping lets it arrive whether it was sent
  // or posted; it is the fifth record after the four arrows.
  zel::testing::PumpFor(20);
  EXPECT_EQ(g_hostRecords.size(), 5u);
}

// --- Status texts ---

TEST_F(ButtonOnForm, StatusTextsReachTheFormsStatusBarAlsoAfterAnotherButtonWent) {
  // Added first, so it owns sink 0 and the Button under test owns sink 1. It is the one that is
  // destroyed later.
  CZELButtonCtrl* pQuiet = Add({10, 50, 110, 80}, L"STD");
  CZELButtonCtrl* p = Add({10, 10, 110, 40}, L"STD");
  ASSERT_NE(p, nullptr);
  p->SetStatusBarText(L"Saves the record");
  // Without a status bar nothing is sent.
  p->OnMouseEnter();
  p->OnMouseExit();
  zel::testing::PumpFor(20);
  EXPECT_TRUE(g_statusRecords.empty());

  HWND hOld = Child(L"ZelStatusStandIn", 0, {300, 300, 400, 320});
  HWND hBar = Child(L"ZelStatusStandIn", 0, {300, 330, 400, 350});
  CStatusBarFileMap oldBar, bar;
  oldBar.Register(m_hForm, hOld);
  bar.Register(m_hForm, hBar);  // the later registration wins
  // The form's entry belongs to the status bar. A Button that goes away must not take it along, or
  // the remaining Buttons would lose their texts.
  pQuiet->DestroyWindow();
  pQuiet->ExternalRelease();
  // This control has been released already, and TearDown would release it again if it stayed
  // listed. Its sink remains in m_sinks, so index 1 still means the other Button.
  m_controls.erase(m_controls.begin());

  p->OnMouseEnter();
  // Checked without pumping: the text is sent and has arrived when the call returns, unlike the
  // end, which is posted.
  ASSERT_EQ(g_statusRecords.size(), 1u);
  EXPECT_EQ(g_statusRecords[0].message, ZEL_WM_STATUSTEXT);
  EXPECT_EQ(g_statusRecords[0].text, L"Saves the record");
  EXPECT_EQ(g_statusRecords[0].hButton, p->GetSafeHwnd());
  p->OnMouseExit();
  EXPECT_EQ(g_statusRecords.size(), 1u) << "the end is posted, not sent";
  zel::testing::PumpFor(20);
  ASSERT_EQ(g_statusRecords.size(), 2u);
  EXPECT_EQ(g_statusRecords[1].message, ZEL_WM_STATUSTEXTEND);
  // A Button without a text sends nothing on entry and still ends on exit.
  p->SetStatusBarText(L"");
  p->OnMouseEnter();
  p->OnMouseExit();
  zel::testing::PumpFor(20);
  // One more record and not two: the empty text sent nothing on entry, the exit still sent its
  // end.
  ASSERT_EQ(g_statusRecords.size(), 3u);
  EXPECT_EQ(g_statusRecords[2].message, ZEL_WM_STATUSTEXTEND);
  // Three entries and exits, counting the pair made before a status bar existed. The events do not
  // depend on the bar or on a text.
  EXPECT_EQ(Events(1), (std::vector<DISPID>{kOnMouseEnter, kOnMouseExit, kOnMouseEnter,
                                            kOnMouseExit, kOnMouseEnter, kOnMouseExit}));
}

TEST(StatusBarRegistry, OnlyTheRegisteredBarRemovesItsEntry) {
  // The handles are invented and serve as plain keys, so no window is needed. The scopes below
  // decide when a registration ends.
  const HWND hForm = reinterpret_cast<HWND>(0x1000), hOther = reinterpret_cast<HWND>(0x2000);
  const HWND hBar1 = reinterpret_cast<HWND>(0x11), hBar2 = reinterpret_cast<HWND>(0x12);
  const int nBefore = CStatusBarFileMap::GetCount();
  {
    CStatusBarFileMap first;
    first.Register(hForm, hBar1);
    {
      CStatusBarFileMap second;
      second.Register(hForm, hBar2);
      EXPECT_EQ(CStatusBarFileMap::Lookup(hForm), hBar2);
      {
        // Uses the map the way a Button does: it names a form and looks the bar up without
        // registering one, so its end leaves the entry as it was.
        CStatusBarFileMap button;
        button.SetForm(hForm);
        EXPECT_EQ(button.GetStatusBar(), hBar2);
      }
      EXPECT_EQ(CStatusBarFileMap::Lookup(hForm), hBar2) << "a Button removed the entry";
    }
    // The second bar's end removes the entry altogether. The first is not brought back, since its
    // own entry was replaced and not put aside.
    EXPECT_EQ(CStatusBarFileMap::Lookup(hForm), nullptr);
    // The older bar no longer names the entry; it registers again to show texts.
    first.Register(hForm, hBar1);
    EXPECT_EQ(CStatusBarFileMap::Lookup(hForm), hBar1);
    first.Register(hOther, hBar1);  // moving to another form leaves the first
    EXPECT_EQ(CStatusBarFileMap::Lookup(hForm), nullptr);
    EXPECT_EQ(CStatusBarFileMap::Lookup(hOther), hBar1);
  }
  EXPECT_EQ(CStatusBarFileMap::Lookup(hOther), nullptr);
  // The total is back at its first value, so neither the replaced entry nor the one for the other
  // form was left behind.
  EXPECT_EQ(CStatusBarFileMap::GetCount(), nBefore);
}

// --- Bad input ---

TEST_F(ButtonOnForm, LoadRawImageReadsOnlyAGivenReadableBlock) {
  CZELButtonCtrl* p = Add({10, 10, 110, 40}, L"STD");
  ASSERT_NE(p, nullptr);
  p->SetTransparentColor(L"None");
  const std::wstring path = WriteStrip(L"keep.bmp", 10, 10, {RGB(1, 2, 3)});
  p->SetIcon(path.c_str());
  const std::wstring before = Take(p->GetIconPath());
  // Each call is refused for its own reason: no address, no length, a negative length, and an
  // address in the lowest pages, which cannot be read. A refusal returns 0 and must leave the path
  // and the image that were loaded before.
  EXPECT_EQ(p->LoadRawImage(0, 100), 0);
  EXPECT_EQ(p->LoadRawImage(0x1000, 0), 0);
  EXPECT_EQ(p->LoadRawImage(0x1000, -5), 0);
  EXPECT_EQ(p->LoadRawImage(0x10, 100), 0) << "an unreadable address";
  EXPECT_EQ(Take(p->GetIconPath()), before);
  EXPECT_EQ(State(p).m_icon.GetFrameWidth(), 10);

  // A block the host hands over: the address fits the host's 32-bit long.
  const std::string bmp = StripBmp(8, 8, {RGB(9, 9, 9), RGB(8, 8, 8)});
  void* block = nullptr;
  // On a 64-bit system a normal allocation may lie above what a 32-bit long can hold. The loop
  // tries fixed addresses 16 MB apart, below 0x70000000, so the value also stays positive when it
  // is cast to long.
  for (UINT_PTR at = 0x10000000; at < 0x70000000 && block == nullptr; at += 0x01000000)
    block = ::VirtualAlloc(reinterpret_cast<void*>(at), bmp.size(), MEM_RESERVE | MEM_COMMIT,
                           PAGE_READWRITE);
  ASSERT_NE(block, nullptr) << "no low block for a 32-bit address";
  memcpy(block, bmp.data(), bmp.size());
  const long address = static_cast<long>(reinterpret_cast<UINT_PTR>(block));
  EXPECT_EQ(p->LoadRawImage(address, static_cast<long>(bmp.size())), 1);
  // The raw block says nothing about frames, so the count is set afterwards: a strip 16 wide
  // divided by 2 gives frames of 8. The earlier icon was 10 wide, so 8 also shows that the image
  // was replaced.
  p->SetIconFrameCount(2);
  EXPECT_EQ(State(p).m_icon.GetFrameWidth(), 8) << "the block's 16 x 8 strip";
  ::VirtualFree(block, 0, MEM_RELEASE);
}

}  // namespace
