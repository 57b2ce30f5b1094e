// The Panel as the host platform hosts it: ZelControls.dll registered with
// regsvr32, the control created by ProgID on a run form, driven by name
// through IDispatch with its events recorded, taking over native windows
// and whole second forms of the test process.
#include <gtest/gtest.h>
#include <windows.h>

#include <ole2.h>

#include <string>
#include <thread>
#include <vector>

#include "controls/panel/ZELPanelCtrl.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/AttachedControl.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

using zel::host::HostedControl;
using zel::host::HostForm;
using zel::testing::VariantArg;

// Creates a fresh Panel on a run form for each hosted test and drives it by member name, then
// checks the outcome from outside: window parents, rectangles, styles, recorded events and printed
// pixels. The windows handed to the Panel come from a second form or from further forms a test
// makes, so that giving them back can be checked against a parent other than the Panel. Events
// pile up in the control until they are cleared, and geometry is read after pending messages have
// been dispatched.
constexpr wchar_t kProgId[] = L"ZEL.Panel.1";
constexpr DISPID kOnHScroll = 1;
constexpr DISPID kOnParentClosing = 2;
constexpr DISPID kOnVScroll = 3;
// Character 254 separates the entries of a list and 253 the fields inside one entry.
const std::wstring kFM(1, static_cast<wchar_t>(254));
const std::wstring kVM(1, static_cast<wchar_t>(253));

long Handle(HWND hWnd) { return static_cast<long>(reinterpret_cast<INT_PTR>(hWnd)); }

// A window's rectangle in its parent's client coordinates.
RECT RectInParent(HWND hWnd) {
  // The rectangle is mapped as two points, its corners. Without a parent the mapping goes from
  // screen to screen, so a top-level window keeps its screen coordinates.
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  ::MapWindowPoints(nullptr, ::GetParent(hWnd), reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Show(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

SIZE ClientSize(HWND hWnd) {
  // A client rectangle starts at (0, 0), so its right and bottom are the width and height.
  RECT rc;
  ::GetClientRect(hWnd, &rc);
  return SIZE{rc.right, rc.bottom};
}

// Holds the Panel under test and the form its children come from. The helpers reach the control
// through m_control, so none that does may run once a test has removed the control and set the
// pointer to null.
class PanelHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    // A failed ASSERT in the base set-up leaves just that function; without this check the set-up
    // would go on with a fixture that is not ready.
    if (HasFatalFailure()) return;
    m_control = AddControl(kProgId, RECT{10, 10, 310, 210});
    ASSERT_NE(m_control, nullptr);
    ASSERT_NE(m_control->window(), nullptr);
    // Recording starts here, so whatever a test sets up is recorded as well; tests that count
    // scroll events clear the list after their preparations.
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    ASSERT_TRUE(m_source.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{300, 240},
                                L"Source form"));
  }

  HWND Panel() const { return m_control->window(); }
  // A native window of the source form.
  HWND Native(const wchar_t* cls, const RECT& rc, DWORD style = 0, DWORD exStyle = 0) {
    HWND h = m_source.AddNativeControl(cls, L"text", style, exStyle, rc);
    // ASSERT cannot be used in a function that returns a value, so a failure is noted here and the
    // null handle goes on to the caller.
    EXPECT_NE(h, nullptr);
    return h;
  }
  // Success means the member could be called, not that the Panel accepted the windows named in the
  // arguments; tests check parents or rectangles for that. A failed ASSERT ends this helper, and
  // the test itself runs on.
  void Call(const wchar_t* name, std::initializer_list<VariantArg> args) {
    ASSERT_TRUE(m_control->Call(name, args).ok()) << ::testing::PrintToString(name);
  }
  // Builds handle, left, top, width and height, with the colour as a sixth field that is left out
  // altogether when empty. Negative numbers count from the far edge: left -100 and width -10 in a
  // client area 300 wide put the control from 200 to 290.
  static std::wstring Entry(HWND h, int l, int t, int w, int ht, const std::wstring& colour = L"") {
    std::wstring s = std::to_wstring(Handle(h)) + kVM + std::to_wstring(l) + kVM + std::to_wstring(t) + kVM +
                     std::to_wstring(w) + kVM + std::to_wstring(ht);
    return colour.empty() ? s : s + kVM + colour;
  }
  void Resize(int cx, int cy) {
    ::MoveWindow(m_control->host(), 10, 10, cx, cy, TRUE);
    // The Panel may lay its children out from messages still waiting, so these are dispatched
    // before a test reads a rectangle.
    zel::testing::DispatchPending();
  }
  // The Panel's own scroll events as (dispid, position).
  std::vector<std::pair<DISPID, long>> ScrollEvents() {
    // Reading empties the whole record, events of other kinds included, so a second call reports
    // just what came since the first.
    std::vector<std::pair<DISPID, long>> out;
    for (const auto& e : m_control->events()) {
      if (e.dispid != kOnHScroll && e.dispid != kOnVScroll) continue;
      // The position is converted because V_I4 reads a long whatever type the argument arrived as.
      // A VT_I4 value owns nothing, so it needs no clearing.
      VARIANT v;
      ::VariantInit(&v);
      ::VariantChangeType(&v, const_cast<VARIANT*>(&e.args[0].get()), 0, VT_I4);
      out.emplace_back(e.dispid, V_I4(&v));
    }
    m_control->ClearEvents();
    return out;
  }
  size_t Count(DISPID id) const {
    // Unlike ScrollEvents this leaves the record alone, so counts add up: a second closing in the
    // same test is found as 2.
    size_t n = 0;
    for (const auto& e : m_control->events()) n += e.dispid == id;
    return n;
  }

  // As a member it outlives the test body, so the windows it lent still have a parent to go back
  // to when a test removes the Panel.
  HostForm m_source;
};

TEST_F(PanelHosted, IsCreatedByProgIdAndNamesItsRowOfTheControlTable) {
  zel::testing::ExpectControlIdentity(m_control->unknown(), CLSID_ZELPanel, L"ZEL Panel Control");
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  EXPECT_EQ(::SendMessageW(Panel(), 0x470, 0, 0), 20);
}

// The colour of the brush a WM_CTLCOLOR* answer of the Panel holds.
COLORREF BrushColour(LRESULT brush) {
  LOGBRUSH lb = {};
  // GetObject returns 0 for a null or foreign handle. CLR_INVALID differs from every RGB value, so
  // a missing brush cannot pass for the black one expected of the background "None".
  if (!::GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof(lb), &lb)) return CLR_INVALID;
  return lb.lbColor;
}

// Sends the Panel the colour messages its children would send while painting, with a bitmap's
// device context in place of the child's. That lets the test read the brush, the text colour and
// the painted pixels.
TEST_F(PanelHosted, StaticAndButtonChildrenGetTheBackgroundsFirstColour) {
  HWND hLabel = Native(L"Static", RECT{10, 10, 110, 30});
  HWND hButton = Native(L"Button", RECT{10, 40, 110, 64});
  HWND hEdit = Native(L"Edit", RECT{10, 70, 110, 94});
  Call(L"AddCtrls", {VariantArg(Entry(hLabel, 0, 0, 100, 20, L"Blue") + kFM + Entry(hButton, 0, 30, 100, 24) + kFM +
                                Entry(hEdit, 0, 60, 100, 24))});
  // The bitmap is wider than the 100 pixel button, which leaves room to see where the fill ends.
  zel::testing::DibTarget dib(120, 40);
  struct Case {
    const wchar_t* background;
    COLORREF colour;
  };
  // The null case must come first: it tests the background the Panel starts with, and a background
  // set by a later case stays set.
  const Case cases[] = {{nullptr, ::GetSysColor(COLOR_3DFACE)},
                        {L"Vertical(Gradient(Red, Blue))", RGB(255, 0, 0)},
                        {L"None", RGB(0, 0, 0)}};
  for (const Case& c : cases) {
    if (c.background) Set(L"Background", c.background);
    SCOPED_TRACE(c.background ? std::string(c.background, c.background + wcslen(c.background)) : "default");
    const LRESULT label = ::SendMessageW(Panel(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dib.dc()),
                                         reinterpret_cast<LPARAM>(hLabel));
    EXPECT_EQ(BrushColour(label), c.colour);
    // Blue comes from the sixth field of the label's entry, so it holds whatever the background
    // is.
    EXPECT_EQ(::GetTextColor(dib.dc()), RGB(0, 0, 255));
    EXPECT_EQ(::GetBkMode(dib.dc()), TRANSPARENT);
    // A "Button" child's client area is painted with it, a pixel wider.
    dib.Fill(0xFFFF00FF);
    // The bitmap was filled with magenta just before. The button is 100 wide and its fill 101, so
    // x = 50 shows the background colour and x = 105 still shows magenta.
    const LRESULT button = ::SendMessageW(Panel(), WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dib.dc()),
                                          reinterpret_cast<LPARAM>(hButton));
    EXPECT_EQ(BrushColour(button), c.colour);
    EXPECT_EQ(dib.Pixel(50, 10), c.colour);
    EXPECT_EQ(dib.Pixel(105, 10), RGB(255, 0, 255));
    // Other kinds keep the default answer.
    const LRESULT edit = ::SendMessageW(Panel(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dib.dc()),
                                        reinterpret_cast<LPARAM>(hEdit));
    EXPECT_NE(edit, label);
  }
}

// Compares the dispatch map linked into the test with the type library, so it needs no window and
// no fixture. Each event is given as its dispatch id, name and argument count. A member added on
// one side must be added on the other.
TEST(PanelTypeLib, MemberListMatchesTheLibrarysTypeLibrary) {
  zel::testing::ExpectClassMatchesTypeLibrary(
      CZELPanelCtrl::GetThisDispatchMap(), DIID__DZELPanel, DIID__DZELPanelEvents,
      {{1, L"OnHScroll", 1}, {2, L"OnParentClosing", 0}, {3, L"OnVScroll", 1}}, CZELPanelCtrl::guid,
      L"ZELPanel", L"ZEL Panel Control");
}

TEST_F(PanelHosted, ControlsPlacedFromTheFarEdgesFollowEveryResize) {
  HWND hEdit = Native(L"Edit", RECT{10, 10, 110, 34});
  // Left and right are both tied to the far edge, so the edit stays 90 wide at each size; top and
  // height are plain numbers and must not move.
  Call(L"AddCtrls", {VariantArg(Entry(hEdit, -100, 20, -10, 24))});
  ASSERT_EQ(::GetParent(hEdit), Panel());
  // The sizes grow, shrink and come back to the first, so a placement worked out from the last
  // position instead of the entry would show as drift.
  const SIZE sizes[] = {{300, 200}, {420, 260}, {180, 120}, {300, 200}};
  for (const SIZE& s : sizes) {
    Resize(s.cx, s.cy);
    const SIZE client = ClientSize(Panel());
    const RECT rc = RectInParent(hEdit);
    EXPECT_EQ(rc.left, client.cx - 100) << s.cx;
    EXPECT_EQ(rc.right, client.cx - 10) << s.cx;
    EXPECT_EQ(rc.top, 20);
    EXPECT_EQ(rc.bottom - rc.top, 24);
  }
  // A virtual width places it against that width, not the client's.
  Set(L"Width", 1000L);
  Resize(300, 200);
  // Against the virtual width the edges are 1000 - 100 = 900 and 1000 - 10 = 990, outside a view
  // about 300 wide.
  EXPECT_EQ(RectInParent(hEdit).left, 900);
  EXPECT_EQ(RectInParent(hEdit).right, 990);
}

TEST_F(PanelHosted, TakesOnlyWindowsItMayHoldAndEachOnce) {
  HWND hEdit = Native(L"Edit", RECT{10, 10, 110, 34});
  // The same handle twice in one list: the first entry wins, giving 5 + 50 = 55 and 5 + 20 = 25 as
  // the far edges.
  const std::wstring twice = Entry(hEdit, 5, 5, 50, 20) + kFM + Entry(hEdit, 60, 60, 50, 20);
  Call(L"AddCtrls", {VariantArg(twice)});
  EXPECT_EQ(::GetParent(hEdit), Panel());
  EXPECT_TRUE(SameRect(RectInParent(hEdit), RECT{5, 5, 55, 25})) << Show(RectInParent(hEdit));
  // Once more later: still the first placement.
  Call(L"AddCtrls", {VariantArg(Entry(hEdit, 70, 70, 10, 10))});
  EXPECT_TRUE(SameRect(RectInParent(hEdit), RECT{5, 5, 55, 25})) << Show(RectInParent(hEdit));

  // Its container, its form and a window of another thread stay where
  // they are; a handle that is no window is skipped.
  HWND hOther = nullptr;
  HANDLE hReady = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE hQuit = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // A window belongs to the thread that created it and goes when that thread ends, so the thread
  // waits until the checks are done. It pumps no messages while waiting, so a message sent to its
  // window from here would block until the wait ends.
  std::thread other([&] {
    hOther = ::CreateWindowExW(0, L"Static", L"other", WS_OVERLAPPED, 0, 0, 50, 20, nullptr, nullptr, nullptr,
                               nullptr);
    ::SetEvent(hReady);
    ::WaitForSingleObject(hQuit, 10000);
    ::DestroyWindow(hOther);
  });
  ::WaitForSingleObject(hReady, 10000);
  // The first two contain the Panel and the third is the Panel itself, so taking them in would
  // make a window its own ancestor.
  const HWND refused[] = {m_control->host(), m_form.hwnd(), Panel(), hOther, reinterpret_cast<HWND>(0x7FFF0)};
  for (HWND h : refused) {
    // The parent is compared with what it was, not with null, because the host window and the
    // Panel have one. For the handle that is no window GetParent answers null both times.
    const HWND hParent = ::GetParent(h);
    Call(L"AddCtrls", {VariantArg(Entry(h, 0, 0, 10, 10))});
    EXPECT_EQ(::GetParent(h), hParent) << Handle(h);
    Call(L"SetForm", {VariantArg(Handle(h)), VariantArg(0L), VariantArg(0L)});
    EXPECT_EQ(::GetParent(h), hParent) << Handle(h);
  }
  EXPECT_EQ(Text(L"ActiveForm"), L"");
  ::SetEvent(hQuit);
  // The quit event has to be set before the join, or the join would last until the thread's wait
  // times out. The handles are closed afterwards because the thread still uses them.
  other.join();
  ::CloseHandle(hReady);
  ::CloseHandle(hQuit);
}

TEST_F(PanelHosted, GivesControlsBackAtTheirExactRectangles) {
  // With a border and a client edge the outer rectangle is larger than the client area, so a
  // mix-up of the two on the way back would change its size.
  HWND hBordered = Native(L"Edit", RECT{12, 30, 132, 56}, WS_BORDER, WS_EX_CLIENTEDGE);
  HWND hPlain = Native(L"Button", RECT{40, 90, 140, 118});
  const RECT before[] = {RectInParent(hBordered), RectInParent(hPlain)};
  // The button's far edges follow the Panel, so the resize below changes its size while it is
  // held. Its later return must therefore use the rectangle it had on the source form, not its
  // current one.
  Call(L"AddCtrls", {VariantArg(Entry(hBordered, 0, 0, 60, 20) + kFM + Entry(hPlain, 0, 30, -5, -5))});
  Resize(260, 150);
  // Only the bordered one goes back; a handle it does not hold is ignored.
  Call(L"RemoveCtrls", {VariantArg(std::to_wstring(Handle(hBordered)) + kFM + std::to_wstring(Handle(m_form.hwnd())))});
  EXPECT_EQ(::GetParent(hBordered), m_source.hwnd());
  EXPECT_TRUE(SameRect(RectInParent(hBordered), before[0])) << Show(RectInParent(hBordered));
  EXPECT_EQ(::GetParent(hPlain), Panel());
  EXPECT_EQ(::GetParent(m_form.hwnd()), nullptr);
  // The rest goes back when the Panel goes.
  m_form.RemoveControl(m_control);
  // The control is gone, so from here on the test looks at the source form and the button's own
  // handle.
  m_control = nullptr;
  EXPECT_EQ(::GetParent(hPlain), m_source.hwnd());
  EXPECT_TRUE(SameRect(RectInParent(hPlain), before[1])) << Show(RectInParent(hPlain));
}

TEST_F(PanelHosted, CommandsOfHeldControlsReachTheForm) {
  HWND hButton = Native(L"Button", RECT{10, 10, 110, 38});
  Call(L"AddCtrls", {VariantArg(Entry(hButton, 0, 0, 100, 28))});
  // Earlier notifications are dropped so that the last command can be put down to this click. The
  // button sends it to its parent, now the Panel, which has to pass it on for the form to see it.
  m_form.ClearCommands();
  ::SendMessageW(hButton, BM_CLICK, 0, 0);
  zel::testing::DispatchPending();
  ASSERT_FALSE(m_form.commands().empty());
  EXPECT_EQ(m_form.commands().back().from, hButton);
  EXPECT_EQ(m_form.commands().back().code, BN_CLICKED);
}

TEST_F(PanelHosted, PrintsItsBackgroundScrollingWithTheContent) {
  // Two one-colour halves meet in a hard edge, so points five pixels from the top and bottom lie
  // well inside one colour.
  Set(L"Background", L"Vertical(Gradient(Red, Red, 50%), Gradient(Blue, Blue, 50%))");
  auto dib = m_control->Capture(WM_PRINT);
  ASSERT_NE(dib, nullptr);
  const SIZE client = ClientSize(Panel());
  EXPECT_EQ(dib->Pixel(client.cx / 2, 5), RGB(255, 0, 0));
  EXPECT_EQ(dib->Pixel(client.cx / 2, client.cy - 5), RGB(0, 0, 255));
  // Over a taller content the fill spans the content and scrolls with it.
  Set(L"Height", 2 * client.cy);
  // With a view 200 high the content is 400: red to 200, blue below. At Top 200 the pixel at y = 5
  // shows content row 205, blue; at Top 0 the pixel at y = 195 is still red.
  Set(L"Top", client.cy);
  dib = m_control->Capture(WM_PRINT);
  EXPECT_EQ(dib->Pixel(10, 5), RGB(0, 0, 255));
  Set(L"Top", 0L);
  dib = m_control->Capture(WM_PRINT);
  EXPECT_EQ(dib->Pixel(10, client.cy - 5), RGB(255, 0, 0));
}

// What reaches the form window, recorded above its procedure.
std::vector<UINT>* g_pFormMessages = nullptr;
WNDPROC g_pfnFormProc = nullptr;
// A window procedure gets no user data, so the list and the former procedure are reached through
// globals. Messages below WM_USER are not recorded, which keeps the form's ordinary traffic out,
// but they are still passed on.
LRESULT CALLBACK RecordFormMessage(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (g_pFormMessages && m >= WM_USER) g_pFormMessages->push_back(m);
  return ::CallWindowProcW(g_pfnFormProc, h, m, wp, lp);
}

TEST_F(PanelHosted, PrivateMessagesReachTheFormButNotTheLibrarysOwn) {
  std::vector<UINT> seen;
  // The list is in place before the procedure is exchanged. It is a local of this test, so the
  // pointer has to be cleared before the test ends.
  g_pFormMessages = &seen;
  g_pfnFormProc = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
      m_form.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordFormMessage)));
  // These are all at or above WM_USER (0x400), so the recorder would list them if the Panel passed
  // them on.
  const UINT own[] = {0x92A, 0x7B78, 0x467, 0x400};
  for (UINT m : own) ::SendMessageW(Panel(), m, 0, 0);
  ::SendMessageW(Panel(), WM_USER + 500, 1, 2);
  ::SendMessageW(Panel(), 0x8001, 3, 4);
  zel::testing::DispatchPending();
  ::SetWindowLongPtrW(m_form.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_pfnFormProc));
  g_pFormMessages = nullptr;
  // The whole sequence is compared, so a message passed on twice or in another order fails too.
  const std::vector<UINT> expected = {WM_USER + 500, 0x8001};
  EXPECT_EQ(seen, expected);
}

TEST_F(PanelHosted, SavesItsKeysInOrderAndASetWithoutVersionLoadsNothing) {
  Set(L"Border", L"Flat");
  Set(L"Width", 640L);
  zel::testing::RecordingPropertyBag bag;
  ASSERT_EQ(zel::testing::SaveToPropertyBag(m_control->unknown(), &bag), S_OK);
  std::vector<std::wstring> names;
  // The list of writes keeps their order, which the values looked up by name do not show.
  for (const auto& w : bag.m_writes) names.push_back(w.name);
  const std::vector<std::wstring> expected = {L"VerMajor", L"VerMinor", L"Border", L"Background",
                                              L"Left",     L"Top",      L"Width",  L"Height"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(V_I4(&bag.m_values[L"VerMajor"]), 1);
  EXPECT_EQ(V_I4(&bag.m_values[L"VerMinor"]), 0);

  HostedControl* other = AddControl(kProgId, RECT{320, 10, 620, 210});
  ASSERT_NE(other, nullptr);
  // Border and Width are still in the bag. Without the major version the load succeeds but leaves
  // the other control at its defaults, "None" and 0.
  bag.m_values.erase(L"VerMajor");
  ASSERT_EQ(zel::testing::LoadFromPropertyBag(other->unknown(), &bag), S_OK);
  EXPECT_EQ(Text(L"Border", other), L"None");
  EXPECT_EQ(Long(L"Width", other), 0);
}

// --- Forms ---

TEST_F(PanelHosted, SetFormShowsAFormWithoutItsFrameAndRemoveFormRestoresIt) {
  HostForm second;
  ASSERT_TRUE(second.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{200, 150}, L"Second"));
  HWND hForm = second.hwnd();
  const LONG style = ::GetWindowLongW(hForm, GWL_STYLE);
  const LONG exStyle = ::GetWindowLongW(hForm, GWL_EXSTYLE);
  // The form must have a frame to begin with, or its absence later would prove nothing.
  ASSERT_TRUE(style & WS_CAPTION);
  ASSERT_TRUE(style & WS_THICKFRAME);
  // With both flags 0 the form is fitted to neither direction: it keeps its 200 by 150 client
  // size, which becomes the Panel's virtual size.
  Call(L"SetForm", {VariantArg(Handle(hForm)), VariantArg(0L), VariantArg(0L)});
  EXPECT_EQ(::GetParent(hForm), Panel());
  const LONG now = ::GetWindowLongW(hForm, GWL_STYLE);
  EXPECT_EQ(now & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_POPUP), 0);
  // Comparing with the full mask requires the three bits together; a plain truth test would pass
  // with one of them.
  EXPECT_EQ(now & (WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE), WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE);
  EXPECT_TRUE(::GetWindowLongW(hForm, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
  EXPECT_EQ(::GetWindowLongW(hForm, GWL_EXSTYLE) & WS_EX_WINDOWEDGE, 0);
  EXPECT_TRUE(SameRect(RectInParent(hForm), RECT{0, 0, 200, 150})) << Show(RectInParent(hForm));
  EXPECT_EQ(Text(L"ActiveForm"), L"");
  EXPECT_EQ(Long(L"Width"), 200);
  EXPECT_EQ(Long(L"Height"), 150);

  Call(L"RemoveForm", {VariantArg(0L)});
  EXPECT_TRUE(::IsWindow(hForm));
  EXPECT_EQ(::GetParent(hForm), nullptr);
  // Visibility is left out of the comparison on both sides, so what must match is the frame and
  // the remaining style bits.
  EXPECT_EQ(::GetWindowLongW(hForm, GWL_STYLE) & ~WS_VISIBLE, style & ~WS_VISIBLE);
  EXPECT_EQ(::GetWindowLongW(hForm, GWL_EXSTYLE), exStyle);
  EXPECT_EQ(Long(L"Width"), 0);
}

TEST_F(PanelHosted, AsIsKeepsTheFrameAndDestroyingRemovalEndsTheForm) {
  HostForm second;
  ASSERT_TRUE(second.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{120, 90}, L"As is"));
  HWND hForm = second.hwnd();
  Call(L"SetFormAsIs", {VariantArg(Handle(hForm)), VariantArg(0L), VariantArg(0L)});
  EXPECT_EQ(::GetParent(hForm), Panel());
  // The form becomes a child here as well; what differs from SetForm is that its caption stays.
  EXPECT_TRUE(::GetWindowLongW(hForm, GWL_STYLE) & WS_CAPTION);
  EXPECT_TRUE(::GetWindowLongW(hForm, GWL_STYLE) & WS_CHILD);
  Call(L"RemoveForm", {VariantArg(1L)});
  EXPECT_FALSE(::IsWindow(hForm));
}

TEST_F(PanelHosted, AFormFittedToTheWidthShowsOnlyAVerticalBarAndFollowsTheWidth) {
  HostForm tall;
  ASSERT_TRUE(tall.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{100, 600}, L"Tall"));
  // The first flag fits the form to the Panel's width, so Width stays 0 and no horizontal bar is
  // needed. The height is not fitted, and 600 exceeds the view, which calls for the vertical bar.
  Call(L"SetForm", {VariantArg(Handle(tall.hwnd())), VariantArg(1L), VariantArg(0L)});
  const LONG style = ::GetWindowLongW(Panel(), GWL_STYLE);
  EXPECT_TRUE(style & WS_VSCROLL);
  EXPECT_FALSE(style & WS_HSCROLL);
  EXPECT_EQ(Long(L"Width"), 0);
  EXPECT_EQ(Long(L"Height"), 600);
  for (int cx : {360, 240}) {
    Resize(cx, 200);
    // The client width already leaves out the vertical bar, so a form fitted to the whole window
    // width would run under the bar and fail here.
    EXPECT_EQ(RectInParent(tall.hwnd()).right, ClientSize(Panel()).cx) << cx;
    EXPECT_FALSE(::GetWindowLongW(Panel(), GWL_STYLE) & WS_HSCROLL);
  }
}

TEST_F(PanelHosted, NamedFormsShowOneAtATimeByNameWithoutRegardToCase) {
  HostForm first, second;
  ASSERT_TRUE(first.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{100, 80}, L"First"));
  ASSERT_TRUE(second.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{140, 90}, L"Second"));
  ::ShowWindow(first.hwnd(), SW_SHOW);
  // A form's client area may exceed what was asked (the frame's least size).
  const long w1 = ClientSize(first.hwnd()).cx, w2 = ClientSize(second.hwnd()).cx;
  // The steps tell the forms apart by width, so equal widths would make those checks empty.
  ASSERT_NE(w1, w2);
  Call(L"AddNamedForm", {VariantArg(Handle(first.hwnd())), VariantArg(L"Orders"), VariantArg(0L), VariantArg(0L)});
  Call(L"AddNamedForm", {VariantArg(Handle(second.hwnd())), VariantArg(L"Items"), VariantArg(0L), VariantArg(0L)});
  // Added forms stay hidden until shown.
  EXPECT_FALSE(::IsWindowVisible(first.hwnd()));
  struct Step {
    const wchar_t* set;
    const wchar_t* active;
    bool firstShown, secondShown;
    long width;
  };
  // ActiveForm reads back in the spelling last set, not the one the form was added under: "orders"
  // finds "Orders" and reads "orders". An unknown name keeps the former text, form and width.
  const Step steps[] = {
      {L"orders", L"orders", true, false, w1},
      {L"ITEMS", L"ITEMS", false, true, w2},
      {L"Customers", L"ITEMS", false, true, w2},  // unknown: nothing changes
      {L"Orders", L"Orders", true, false, w1},
  };
  ::ShowWindow(m_form.hwnd(), SW_SHOW);
  for (const Step& s : steps) {
    Set(L"ActiveForm", s.set);
    EXPECT_EQ(Text(L"ActiveForm"), s.active) << ::testing::PrintToString(std::wstring(s.set));
    // IsWindowVisible also asks the parents, which is why the host form is shown before the loop.
    EXPECT_EQ(::IsWindowVisible(first.hwnd()) != FALSE, s.firstShown);
    EXPECT_EQ(::IsWindowVisible(second.hwnd()) != FALSE, s.secondShown);
    EXPECT_EQ(Long(L"Width"), s.width);
  }
  // A form added under a name in use replaces the one there, which goes
  // back as it was.
  HostForm third;
  ASSERT_TRUE(third.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{150, 90}, L"Third"));
  // "orders" matches "Orders", so the first form is put out of the Panel alive and with its
  // caption back.
  Call(L"AddNamedForm", {VariantArg(Handle(third.hwnd())), VariantArg(L"orders"), VariantArg(0L), VariantArg(0L)});
  EXPECT_EQ(::GetParent(first.hwnd()), nullptr);
  EXPECT_TRUE(::GetWindowLongW(first.hwnd(), GWL_STYLE) & WS_CAPTION);
  Set(L"ActiveForm", L"Orders");
  EXPECT_TRUE(::IsWindowVisible(third.hwnd()));
  // Removing one without destroying gives it back; the other stays.
  Call(L"RemoveNamedForm", {VariantArg(L"ITEMS"), VariantArg(0L)});
  EXPECT_EQ(::GetParent(second.hwnd()), nullptr);
  EXPECT_TRUE(::GetWindowLongW(second.hwnd(), GWL_STYLE) & WS_CAPTION);
  EXPECT_EQ(::GetParent(third.hwnd()), Panel());
  Call(L"RemoveAllNamedForms", {VariantArg(1L)});
  // Just the third form was still held. The first and second had been given back, so destroying
  // the named forms must not reach them.
  EXPECT_FALSE(::IsWindow(third.hwnd()));
  EXPECT_TRUE(::IsWindow(first.hwnd()));
  EXPECT_TRUE(::IsWindow(second.hwnd()));
  // A named form's own handle given to SetForm went with the named forms.
  HostForm fourth;
  ASSERT_TRUE(fourth.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{150, 90}, L"Fourth"));
  Call(L"AddNamedForm", {VariantArg(Handle(fourth.hwnd())), VariantArg(L"x"), VariantArg(0L), VariantArg(0L)});
  Call(L"SetForm", {VariantArg(Handle(fourth.hwnd())), VariantArg(0L), VariantArg(0L)});
  EXPECT_FALSE(::IsWindow(fourth.hwnd()));
  // SetForm ended the named forms, the one in its own argument among them, so there was no window
  // left to take a width from.
  EXPECT_EQ(Long(L"Width"), 0);
}

TEST_F(PanelHosted, AFormAddedAgainUnderItsNameGoesBackWithItsOwnFrame) {
  HostForm form;
  ASSERT_TRUE(form.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{120, 80}, L"Again"));
  HWND hForm = form.hwnd();
  const LONG style = ::GetWindowLongW(hForm, GWL_STYLE);
  const LONG exStyle = ::GetWindowLongW(hForm, GWL_EXSTYLE);
  ASSERT_TRUE(style & WS_CAPTION);
  // On the second round the same window comes in with its frame already stripped. If that state
  // were saved as the original, the form would go back without its caption.
  for (const wchar_t* name : {L"Orders", L"ORDERS"})
    Call(L"AddNamedForm", {VariantArg(Handle(hForm)), VariantArg(name), VariantArg(0L), VariantArg(0L)});
  EXPECT_EQ(::GetWindowLongW(hForm, GWL_STYLE) & WS_CAPTION, 0);
  Call(L"RemoveNamedForm", {VariantArg(L"orders"), VariantArg(0L)});
  EXPECT_EQ(::GetParent(hForm), nullptr);
  EXPECT_EQ(::GetWindowLongW(hForm, GWL_STYLE) & ~WS_VISIBLE, style & ~WS_VISIBLE);
  EXPECT_EQ(::GetWindowLongW(hForm, GWL_EXSTYLE), exStyle);
}

TEST_F(PanelHosted, TheFocusOnThePanelGoesOnToTheActiveForm) {
  HostForm named;
  ASSERT_TRUE(named.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{120, 80}, L"Named"));
  Call(L"AddNamedForm", {VariantArg(Handle(named.hwnd())), VariantArg(L"A"), VariantArg(0L), VariantArg(0L)});
  ::ShowWindow(m_form.hwnd(), SW_SHOW);
  ::SetForegroundWindow(m_form.hwnd());
  // No active form yet: the Panel keeps the focus.
  ::SetFocus(Panel());
  EXPECT_EQ(::GetFocus(), Panel());
  ::SetFocus(m_form.hwnd());
  // The focus was moved to the host form first: setting it on a window that already has it sends
  // no focus message, and the Panel would have nothing to react to.
  Set(L"ActiveForm", L"a");
  ::SetFocus(Panel());
  EXPECT_EQ(::GetFocus(), named.hwnd());
}

TEST_F(PanelHosted, CancelInOnParentClosingKeepsTheFormAndItsNamedForms) {
  HostForm named;
  ASSERT_TRUE(named.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{100, 80}, L"Named"));
  Call(L"AddNamedForm", {VariantArg(Handle(named.hwnd())), VariantArg(L"A"), VariantArg(1L), VariantArg(1L)});
  // The handler captures this by reference, so one handler can refuse the first closing and allow
  // the second.
  bool bCancel = true;
  HostedControl* c = m_control;
  c->SetEventHandler([&](DISPID id, DISPPARAMS*) {
    // Cancel is set while the event is still running, so the Panel has to read it after the
    // handler returns.
    if (id == kOnParentClosing && bCancel) c->SetProperty(L"Cancel", 1L);
    return S_OK;
  });
  ::SendMessageW(m_form.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(Count(kOnParentClosing), 1u);
  EXPECT_TRUE(::IsWindow(m_form.hwnd()));
  EXPECT_TRUE(::IsWindow(named.hwnd()));
  EXPECT_EQ(::GetParent(named.hwnd()), Panel());
  EXPECT_EQ(Long(L"Cancel"), 1);

  // Without Cancel the named forms go before the host closes.
  bCancel = false;
  // Sent straight to the Panel, so the closing is asked for without ending the host form. Cancel
  // was left at 1 by the refusal; it reads 0 afterwards because the Panel clears it for the new
  // request.
  EXPECT_EQ(::SendMessageW(Panel(), 0x7B78, 0, 0), 0);
  EXPECT_EQ(Count(kOnParentClosing), 2u);
  EXPECT_FALSE(::IsWindow(named.hwnd()));
  EXPECT_EQ(Long(L"Cancel"), 0);
}

// --- Scrolling ---

TEST_F(PanelHosted, LineArrowsMoveByFivePixelsAndEndScrollReportsAgain) {
  Set(L"Height", 500L);
  ASSERT_TRUE(::GetWindowLongW(Panel(), GWL_STYLE) & WS_VSCROLL);
  m_control->ClearEvents();
  // The last position is one past the plain difference: for a client height of 200 it is 500 - 200
  // + 1 = 301.
  const int nLimit = 500 - ClientSize(Panel()).cy + 1;
  const long page = ClientSize(Panel()).cy;
  struct Step {
    WPARAM code;
    long expected;
  };
  // Each step starts from the position the last one left, so their order matters. With a page of
  // 200 and a limit of 301, the page steps go to 200, then 301 instead of 400, then back to 101.
  // Steps that cannot move, such as a line up at 0, still report the position.
  const Step steps[] = {
      {SB_LINEDOWN, 5}, {SB_LINEDOWN, 10}, {SB_ENDSCROLL, 10}, {SB_LINEUP, 5},
      {SB_LINEUP, 0},   {SB_LINEUP, 0},    {SB_BOTTOM, nLimit}, {SB_LINEDOWN, nLimit},
      {SB_TOP, 0},      {SB_PAGEDOWN, page}, {SB_PAGEDOWN, 2 * page < nLimit ? 2 * page : nLimit},
      {SB_PAGEUP, 2 * page < nLimit ? page : nLimit - page}, {SB_TOP, 0}, {SB_PAGEUP, 0},
  };
  for (const Step& s : steps) {
    ::SendMessageW(Panel(), WM_VSCROLL, s.code, 0);
    const auto events = ScrollEvents();
    ASSERT_EQ(events.size(), 1u) << s.code;
    EXPECT_EQ(events[0].first, kOnVScroll);
    EXPECT_EQ(events[0].second, s.expected) << s.code;
    EXPECT_EQ(Long(L"Top"), s.expected);
  }
}

TEST_F(PanelHosted, NegativeSizesAreIgnored) {
  Set(L"Width", 700L);
  Set(L"Height", 650L);
  Set(L"Width", -1L);
  Set(L"Height", -20L);
  // A negative size leaves the former value in place; it is not treated as 0, which would drop the
  // bar.
  EXPECT_EQ(Long(L"Width"), 700);
  EXPECT_EQ(Long(L"Height"), 650);
  EXPECT_TRUE(::GetWindowLongW(Panel(), GWL_STYLE) & WS_HSCROLL);
}

TEST_F(PanelHosted, ContentThatFitsAgainDropsTheBarAndScrollsBack) {
  HWND hEdit = Native(L"Edit", RECT{0, 0, 80, 24});
  Call(L"AddCtrls", {VariantArg(Entry(hEdit, 10, 150, 80, 24))});
  Set(L"Height", 600L);
  Set(L"Top", 120L);
  // The edit sits at content row 150 and Top is 120, so it shows at 30.
  EXPECT_EQ(RectInParent(hEdit).top, 30);
  Set(L"Height", 100L);
  // A content of 100 fits the view, so the position falls back to 0 and the edit returns to row
  // 150, although that is below the new content height.
  EXPECT_EQ(Long(L"Top"), 0);
  EXPECT_FALSE(::GetWindowLongW(Panel(), GWL_STYLE) & WS_VSCROLL);
  EXPECT_EQ(RectInParent(hEdit).top, 150);
}

TEST_F(PanelHosted, FocusOnAControlBelowTheViewScrollsItIntoView) {
  HWND hTop = Native(L"Edit", RECT{0, 0, 80, 24}, WS_TABSTOP);
  HWND hLow = Native(L"Edit", RECT{0, 30, 80, 54}, WS_TABSTOP);
  Set(L"Height", 800L);
  Call(L"AddCtrls", {VariantArg(Entry(hTop, 10, 10, 80, 24) + kFM + Entry(hLow, 10, 600, 80, 24))});
  ::ShowWindow(m_form.hwnd(), SW_SHOW);
  ::SetForegroundWindow(m_form.hwnd());
  ::SetFocus(hTop);
  m_control->ClearEvents();
  const int cy = ClientSize(Panel()).cy;
  ::SetFocus(hLow);
  auto events = ScrollEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, kOnVScroll);
  // The Panel scrolls just far enough to bring the bottom edge into view: content row 624 meets
  // the bottom of the view, so a view 200 high stops at Top 424.
  EXPECT_EQ(events[0].second, 600 + 24 - cy);
  RECT rc = RectInParent(hLow);
  EXPECT_EQ(rc.bottom, cy);
  // Back to the top one: it lies above the view.
  ::SetFocus(hTop);
  events = ScrollEvents();
  ASSERT_EQ(events.size(), 1u);
  // Going up, the control's top meets the top of the view, so the position is 10 and not 0.
  EXPECT_EQ(events[0].second, 10);
  EXPECT_EQ(RectInParent(hTop).top, 0);
}

TEST_F(PanelHosted, FocusBeyondTheRightEdgeScrollsAcross) {
  HWND hLeft = Native(L"Edit", RECT{0, 0, 80, 24});
  HWND hRight = Native(L"Edit", RECT{0, 30, 80, 54});
  HWND hMiddle = Native(L"Edit", RECT{0, 60, 80, 84});
  Set(L"Width", 900L);
  // With a view 300 wide, focus on the right control scrolls to 780 - 300 = 480. The middle one,
  // from 690 to 740, then lies at 210 to 260, wholly in view.
  Call(L"AddCtrls", {VariantArg(Entry(hLeft, 10, 10, 80, 24) + kFM + Entry(hRight, 700, 10, 80, 24) + kFM +
                                Entry(hMiddle, 690, 40, 50, 24))});
  ::ShowWindow(m_form.hwnd(), SW_SHOW);
  ::SetForegroundWindow(m_form.hwnd());
  ::SetFocus(hLeft);
  m_control->ClearEvents();
  const int cx = ClientSize(Panel()).cx;
  ::SetFocus(hRight);
  const auto events = ScrollEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, kOnHScroll);
  EXPECT_EQ(events[0].second, 780 - cx);
  EXPECT_EQ(RectInParent(hRight).right, cx);
  // One already in view: no scrolling, no event.
  ::SetFocus(hMiddle);
  EXPECT_TRUE(ScrollEvents().empty());
  EXPECT_EQ(RectInParent(hRight).right, cx);
}

TEST_F(PanelHosted, AControlTallerThanTheViewIsScrolledToItsTop) {
  HWND hTop = Native(L"Edit", RECT{0, 0, 80, 24});
  HWND hTall = Native(L"Edit", RECT{0, 30, 80, 54}, ES_MULTILINE);
  Set(L"Height", 1200L);
  const int cy = ClientSize(Panel()).cy;
  // Fifty pixels taller than the view: lining up the bottoms would scroll to 350 and hide the
  // control's first 50 rows, so the expected position is its top, 300.
  Call(L"AddCtrls", {VariantArg(Entry(hTop, 10, 10, 80, 24) + kFM + Entry(hTall, 10, 300, 80, cy + 50))});
  ::ShowWindow(m_form.hwnd(), SW_SHOW);
  ::SetForegroundWindow(m_form.hwnd());
  ::SetFocus(hTop);
  m_control->ClearEvents();
  // Its bottom lies below the view, but it does not fit: by the tops.
  ::SetFocus(hTall);
  const auto events = ScrollEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, kOnVScroll);
  EXPECT_EQ(events[0].second, 300);
  EXPECT_EQ(RectInParent(hTall).top, 0);
}

// A window whose control or form left the Panel is no longer followed:
// its focus moves the Panel no more.
TEST_F(PanelHosted, WindowsThatLeftThePanelNoLongerScrollIt) {
  HWND hControl = Native(L"Edit", RECT{0, 0, 80, 24});
  HostForm named;
  ASSERT_TRUE(named.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{120, 80}, L"Named"));
  // The focus later goes to a control inside the form, so the windows within a form must be let go
  // along with the form itself.
  HWND hInner = named.AddNativeControl(L"Edit", L"inner", WS_TABSTOP, 0, RECT{10, 10, 90, 34});
  ASSERT_NE(hInner, nullptr);
  Set(L"Height", 800L);
  Call(L"AddCtrls", {VariantArg(Entry(hControl, 10, 600, 80, 24))});
  Call(L"RemoveCtrls", {VariantArg(std::to_wstring(Handle(hControl)))});
  ASSERT_EQ(::GetParent(hControl), m_source.hwnd());
  Call(L"AddNamedForm", {VariantArg(Handle(named.hwnd())), VariantArg(L"N"), VariantArg(0L), VariantArg(0L)});
  Call(L"RemoveNamedForm", {VariantArg(L"N"), VariantArg(0L)});
  ASSERT_EQ(::GetParent(named.hwnd()), nullptr);
  // Set again because removing a form can reset the virtual size, as the RemoveForm test shows for
  // Width. Without a bar the Panel could not scroll and the check would prove nothing.
  Set(L"Height", 800L);
  ASSERT_TRUE(::GetWindowLongW(Panel(), GWL_STYLE) & WS_VSCROLL);
  // Both forms below the Panel on the screen, where a window of the Panel
  // would be scrolled up into view.
  RECT rcPanel;
  ::GetWindowRect(Panel(), &rcPanel);
  for (HWND hForm : {m_source.hwnd(), named.hwnd()}) {
    ::SetWindowPos(hForm, nullptr, rcPanel.left, rcPanel.bottom + 100, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
  }
  m_control->ClearEvents();
  for (HWND hWnd : {hControl, hInner}) {
    ::SetForegroundWindow(::GetAncestor(hWnd, GA_ROOT));
    ::SetFocus(hWnd);
    // The focus must really have arrived; otherwise the missing scroll event would say nothing
    // about the Panel.
    EXPECT_EQ(::GetFocus(), hWnd);
    EXPECT_TRUE(ScrollEvents().empty()) << Handle(hWnd);
    EXPECT_EQ(Long(L"Top"), 0);
  }
}

// --- Persistence ---

TEST_F(PanelHosted, ASavedStreamRestoresBorderBackgroundPositionsAndSize) {
  Set(L"Border", L"Flat");
  Set(L"Background", L"Vertical(Gradient(Red, Blue))");
  // The sizes go before the positions: while the content fits the view there is nothing to scroll
  // and a position would not hold.
  Set(L"Width", 900L);
  Set(L"Height", 700L);
  Set(L"Left", 40L);
  Set(L"Top", 25L);
  IPersistStreamInit* pSave = Query<IPersistStreamInit>(m_control, IID_IPersistStreamInit);
  ASSERT_NE(pSave, nullptr);
  IStream* pStream = nullptr;
  ASSERT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &pStream), S_OK);
  ASSERT_EQ(pSave->Save(pStream, TRUE), S_OK);
  pSave->Release();

  HostedControl* other = AddControl(kProgId, RECT{320, 10, 620, 210});
  ASSERT_NE(other, nullptr);
  IPersistStreamInit* pLoad = Query<IPersistStreamInit>(other, IID_IPersistStreamInit);
  ASSERT_NE(pLoad, nullptr);
  const LARGE_INTEGER zero = {};
  // Saving leaves the stream at its end, so it is wound back before each load.
  pStream->Seek(zero, STREAM_SEEK_SET, nullptr);
  EXPECT_EQ(pLoad->Load(pStream), S_OK);
  pLoad->Release();
  EXPECT_EQ(Text(L"Border", other), L"Flat");
  EXPECT_EQ(Text(L"Background", other), L"Vertical(Gradient(Red, Blue))");
  EXPECT_EQ(Long(L"Width", other), 900);
  EXPECT_EQ(Long(L"Height", other), 700);
  EXPECT_EQ(Long(L"Left", other), 40);
  EXPECT_EQ(Long(L"Top", other), 25);

  // Loaded before its window exists, as a host that makes controls itself
  // does: the positions apply once the window has its size.
  CLSID clsid;
  ASSERT_EQ(::CLSIDFromProgID(kProgId, &clsid), S_OK);
  IUnknown* pEarly = nullptr;
  ASSERT_EQ(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&pEarly)),
            S_OK);
  IPersistStreamInit* pEarlyLoad = nullptr;
  ASSERT_EQ(pEarly->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&pEarlyLoad)), S_OK);
  pStream->Seek(zero, STREAM_SEEK_SET, nullptr);
  // There is no client size yet to limit the positions against, so the Panel has to keep the
  // loaded 40 and 25 until it is attached below; limiting them now would lose them.
  EXPECT_EQ(pEarlyLoad->Load(pStream), S_OK);
  pEarlyLoad->Release();
  pStream->Release();
  {
    // The block ends the attachment before the reference held in pEarly is released.
    zel::testing::AttachedControl attached;
    ASSERT_EQ(attached.Attach(pEarly, m_form.hwnd(), RECT{10, 220, 310, 420}), S_OK);
    zel::testing::DispatchPending();
    IDispatch* pDisp = nullptr;
    ASSERT_EQ(pEarly->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pDisp)), S_OK);
    zel::testing::DispatchDriver d(pDisp);
    EXPECT_EQ(d.GetProperty(L"Left").Long(), 40);
    EXPECT_EQ(d.GetProperty(L"Top").Long(), 25);
    EXPECT_EQ(d.GetProperty(L"Width").Long(), 900);
    pDisp->Release();
  }
  pEarly->Release();
}

// The texts the host sets are parsed by the Panel; none may crash or hang
// it, and every window taken in goes back.
TEST_F(PanelHosted, MutatedTextsAreSafe) {
  HWND hEdit = Native(L"Edit", RECT{10, 10, 110, 34});
  HWND hButton = Native(L"Button", RECT{10, 40, 110, 64});
  const RECT before = RectInParent(hEdit);
  HostForm named;
  ASSERT_TRUE(named.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{100, 80}, L"Named"));
  Call(L"AddNamedForm", {VariantArg(Handle(named.hwnd())), VariantArg(L"N"), VariantArg(0L), VariantArg(0L)});
  zel::testing::FuzzOptions options;
  options.count = 400;
  // The seeds are a list of entries, a list of handles, a background and a form name. Each mutated
  // text goes to all four receivers, so every parser also meets text meant for another.
  zel::testing::FuzzText(
      {Entry(hEdit, -100, 5, -10, 24, L"Red") + kFM + Entry(hButton, 5, -40, 80, -2),
       std::to_wstring(Handle(hEdit)) + kFM + std::to_wstring(Handle(hButton)), L"Vertical(Gradient(Red, Blue))",
       L"n"},
      [&](const std::wstring& text) -> std::string {
        const wchar_t* t = text.c_str();
        if (!m_control->Call(L"AddCtrls", {VariantArg(t)}).ok()) return "AddCtrls";
        if (!m_control->Call(L"RemoveCtrls", {VariantArg(t)}).ok()) return "RemoveCtrls";
        if (!m_control->SetProperty(L"Background", t).ok()) return "Background";
        if (!m_control->SetProperty(L"ActiveForm", t).ok()) return "ActiveForm";
        // Whatever the text did, the edit must belong to its old form or to the Panel; a third
        // parent or none means it was lost on the way.
        if (::GetParent(hEdit) != m_source.hwnd() && ::GetParent(hEdit) != Panel()) return "the edit was lost";
        // An empty string reports success; the other returns name the step that failed.
        return std::string();
      },
      options);
  // The last text may have left the controls in or out. A handle the Panel does not hold is
  // ignored, so this call brings both cases to the same end.
  Call(L"RemoveCtrls", {VariantArg(std::to_wstring(Handle(hEdit)) + kFM + std::to_wstring(Handle(hButton)))});
  EXPECT_EQ(::GetParent(hEdit), m_source.hwnd());
  EXPECT_TRUE(SameRect(RectInParent(hEdit), before));
  // Nothing in the loop removes named forms; the mutated names merely choose which one is active.
  EXPECT_EQ(::GetParent(named.hwnd()), Panel());
}

}  // namespace
