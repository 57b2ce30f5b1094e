// The Splitter made in the test process on a top-level form window: the drag
// limits, a drag sent as messages with its events, Escape, capture loss and
// destruction during a drag, properties by name, persistence and drawing.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "controls/splitter/ZELSplitterCtrl.h"
#include "core/graphics/ZELDraw.h"
#include "mfc/ole/PropExchange.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/RecordingSink.h"

// The control's protected state, as the tests set and read it.
struct CZELSplitterCtrlTestAccess {
  // Binds references to the control's own members, so a write through this object changes the
  // control at once and passes by the property setters with their clamping. The object is valid
  // only as long as the control lives.
  explicit CZELSplitterCtrlTestAccess(CZELSplitterCtrl* p)
      : m_bShowGripper(p->m_bShowGripper),
        m_bVertical(p->m_bVertical),
        m_nLeftMargin(p->m_nLeftMargin),
        m_nTopMargin(p->m_nTopMargin),
        m_nRightMargin(p->m_nRightMargin),
        m_nBottomMargin(p->m_nBottomMargin),
        m_nPriorityLevel(p->m_nPriorityLevel),
        m_background(p->m_background),
        m_trackFill(p->m_trackFill),
        m_nBorderType(p->m_nBorderType),
        m_bPassFocusOn(p->m_bPassFocusOn) {}
  BYTE& m_bShowGripper;
  BYTE& m_bVertical;
  long& m_nLeftMargin;
  long& m_nTopMargin;
  long& m_nRightMargin;
  long& m_nBottomMargin;
  long& m_nPriorityLevel;
  CColorFill& m_background;
  CColorFill& m_trackFill;
  int& m_nBorderType;
  BYTE& m_bPassFocusOn;

  // The typed Fire member takes what the member list declares, nothing else.
  template <class Ctrl, class... Args>
  static constexpr bool kFiresMoveWith =
      requires(Ctrl& c, Args... args) { c.FireOnSplitterMove(args...); };
};

// The control's type is a template parameter of the check, so a call that does not fit yields
// false and not a compile error.
template <class... Args>
constexpr bool kSplitterFiresMoveWith =
    CZELSplitterCtrlTestAccess::kFiresMoveWith<CZELSplitterCtrl, Args...>;
// Four integers are accepted, int as well as long because it converts implicitly. Text in the
// first place, three arguments or five must be refused at compile time.
static_assert(kSplitterFiresMoveWith<long, long, long, long>);
static_assert(kSplitterFiresMoveWith<int, int, int, int>);
static_assert(!kSplitterFiresMoveWith<LPCWSTR, long, long, long>);
static_assert(!kSplitterFiresMoveWith<long, long, long>);
static_assert(!kSplitterFiresMoveWith<long, long, long, long, long>);

namespace {

// Returned by value, but the copy holds references, so State(p).m_nLeftMargin = 9 writes into the
// control itself.
CZELSplitterCtrlTestAccess State(CZELSplitterCtrl* p) { return CZELSplitterCtrlTestAccess(p); }

constexpr IID kEvents = DIID__DZELSplitterEvents;

// --- The drag limits alone ---

struct ClipCase {
  const char* name;
  BOOL bVertical;
  long nPriority;
  // Four distances from the form's edges, not a rectangle: {50, 7, 20, 9} means 50 at the left, 7
  // at the top, 20 at the right and 9 at the bottom.
  RECT rcMargins;
  // Each entry gives the neighbour's rectangle, whether it is vertical, and its priority.
  std::vector<zel::SplitterNeighbour> neighbours;
  // Limits for the cursor, not for the bar, so they are offset by where the bar was pressed.
  RECT expected;
};

// Form client (0,0)-(400,300); the bar (100,20)-(106,220) vertical or
// (20,100)-(220,106) horizontal; pressed 3 pixels into it.
class SplitterClip : public ::testing::TestWithParam<ClipCase> {};

// Calls the limit computation as a plain function with made-up rectangles; no window is needed and
// the real cursor stays free.
TEST_P(SplitterClip, LimitsTheCursor) {
  const ClipCase& c = GetParam();
  const RECT rcForm = {0, 0, 400, 300};
  const RECT w = c.bVertical ? RECT{100, 20, 106, 220} : RECT{20, 100, 220, 106};
  // The press is 3 pixels into the bar, which puts the cursor limits 3 past the lowest and 2 short
  // of the highest bar edge allowed.
  const POINT a = c.bVertical ? POINT{103, 50} : POINT{50, 103};
  const RECT r =
      zel::ComputeSplitterClip(w, rcForm, a, c.bVertical, c.nPriority, c.rcMargins,
                               c.neighbours.data(), static_cast<int>(c.neighbours.size()));
  // The sides are compared one by one so that a failure names the side that is off.
  EXPECT_EQ(r.left, c.expected.left);
  EXPECT_EQ(r.top, c.expected.top);
  EXPECT_EQ(r.right, c.expected.right);
  EXPECT_EQ(r.bottom, c.expected.bottom);
}

const RECT kNoMargins = {0, 0, 0, 0};

// Along the drag axis the lower limit is the edge plus 3 and the upper limit the edge minus 2, as
// right and bottom are exclusive: on a form 400 wide, 398 allows cursor 397 and a bar at 394 to
// 400. Across the axis the clip keeps the bar's own span, 20 to 220, whatever the margins there.
// Margins count from the limiting neighbour if there is one: 46 + 10 + 3 gives 59 in
// MarginsAfterNeighbours.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitterClip,
    ::testing::Values(
        // Alone: the bar's window may touch either client edge.
        ClipCase{"VerticalAlone", TRUE, 0, kNoMargins, {}, {3, 20, 398, 220}},
        ClipCase{"HorizontalAlone", FALSE, 0, kNoMargins, {}, {20, 3, 220, 298}},
        ClipCase{"LeftMargin50", TRUE, 0, {50, 0, 0, 0}, {}, {53, 20, 398, 220}},
        ClipCase{"BothMargins", TRUE, 0, {50, 7, 20, 9}, {}, {53, 20, 378, 220}},
        ClipCase{"TopBottomMargins", FALSE, 0, {5, 10, 5, 12}, {}, {20, 13, 220, 286}},
        // Equal priority neighbours on both sides stop the bar at their edges.
        ClipCase{"EqualNeighbours",
                 TRUE,
                 0,
                 kNoMargins,
                 {{{40, 0, 46, 300}, TRUE, 0}, {{250, 50, 256, 150}, TRUE, 0}},
                 {49, 20, 248, 220}},
        // The nearest neighbour of a side wins whatever the list order.
        ClipCase{"NearestWins",
                 TRUE,
                 0,
                 kNoMargins,
                 {{{10, 0, 16, 300}, TRUE, 0}, {{60, 0, 66, 300}, TRUE, 0}},
                 {69, 20, 398, 220}},
        ClipCase{"HigherNeighbourLimits",
                 TRUE,
                 2,
                 kNoMargins,
                 {{{250, 0, 256, 300}, TRUE, 3}},
                 {3, 20, 248, 220}},
        ClipCase{"LowerNeighbourDoesNot",
                 TRUE,
                 2,
                 kNoMargins,
                 {{{250, 0, 256, 300}, TRUE, 1}},
                 {3, 20, 398, 220}},
        ClipCase{"OtherOrientationDoesNot",
                 TRUE,
                 0,
                 kNoMargins,
                 {{{150, 0, 156, 300}, FALSE, 5}},
                 {3, 20, 398, 220}},
        ClipCase{"SpanNotMet",
                 TRUE,
                 0,
                 kNoMargins,
                 {{{250, 230, 256, 290}, TRUE, 0}},
                 {3, 20, 398, 220}},
        ClipCase{"HorizontalNeighbours",
                 FALSE,
                 0,
                 kNoMargins,
                 {{{0, 40, 400, 46}, FALSE, 0}, {{100, 200, 150, 206}, FALSE, 0}},
                 {20, 49, 220, 198}},
        ClipCase{"MarginsAfterNeighbours",
                 TRUE,
                 0,
                 {10, 0, 10, 0},
                 {{{40, 0, 46, 300}, TRUE, 0}},
                 {59, 20, 388, 220}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The control on a form ---

constexpr int kFormX = 100, kFormY = 100, kFormW = 400, kFormH = 300;

LRESULT CALLBACK FormProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  return ::DefWindowProcW(h, m, wp, lp);
}

HWND MakeForm() {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = &FormProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  // The class is registered again for each test. After the first time that fails because the class
  // exists, so its result is not looked at and the window is made from the class already there.
  wc.lpszClassName = L"ZelSplitterTestForm";
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  ::RegisterClassW(&wc);
  // A popup without border has a client area equal to its window, so form point (x, y) is screen
  // point (100 + x, 100 + y). The expected screen values below depend on this.
  return ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, kFormX, kFormY, kFormW,
                           kFormH, nullptr, nullptr, wc.hInstance, nullptr);
}

RECT ScreenClipNow() {
  RECT rc;
  ::GetClipCursor(&rc);
  return rc;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Counts the entries in the shared accelerator list that this control owns for Escape: one is
// expected during a drag, none before or after.
int EscapeEntriesOf(CZELOleBase* p) {
  int n = 0;
  for (_ACCEL_INFO* e : g_listAccelerators)
    if (e->pOwner == p && e->nKey == VK_ESCAPE) ++n;
  return n;
}

// Runs each test twice: with the parameter true the drawing library is initialised and a drag
// shows a track window; with false it is uninitialised and no such window appears.
class SplitterOnForm : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The drawing state is shared by the whole process and must be chosen before a control is
    // created.
    if (GetParam())
      CZELDraw::Initialize();
    else
      CZELDraw::Uninitialize();
    m_hForm = MakeForm();
    ASSERT_NE(m_hForm, nullptr);
    ::ClipCursor(nullptr);
    // Read after the clip has been lifted, so it is the free rectangle that ExpectIdle compares
    // with.
    m_rcFree = ScreenClipNow();
  }
  void TearDown() override {
    for (CZELSplitterCtrl* p : m_controls) {
      // Some tests destroy the window themselves; the control object still exists then and only
      // its reference is left to give up.
      if (p->GetSafeHwnd() != nullptr) p->DestroyWindow();
      p->ExternalRelease();
    }
    for (auto* s : m_sinks) s->Release();
    if (m_hForm) ::DestroyWindow(m_hForm);
    ::ClipCursor(nullptr);
    // Undoes the Uninitialize of the false runs, so that later tests find the library ready.
    CZELDraw::Initialize();
  }

  // A splitter at rc (form client coordinates), its events recorded.
  CZELSplitterCtrl* Add(const RECT& rc, bool bVertical = true, long nPriority = 0) {
    auto* p = new CZELSplitterCtrl;
    // Orientation and priority are set before the window exists, so they are already in place when
    // creation adds the splitter to the shared list.
    State(p).m_bVertical = bVertical ? 1 : 0;
    State(p).m_nPriorityLevel = nPriority;
    if (!p->CreateControlWindow(m_hForm, CRect(rc))) {
      // The failed control is released here and never enters m_controls, so TearDown does not
      // release it a second time.
      p->ExternalRelease();
      return nullptr;
    }
    ::ShowWindow(p->GetSafeHwnd(), SW_SHOWNA);
    m_controls.push_back(p);
    // Control and sink are pushed together and share an index; EventsOf(0) belongs to the first
    // splitter added.
    m_sinks.push_back(zel::testing::AdviseRecordingSink(p, kEvents));
    return p;
  }

  using RecordedInvokeList = std::vector<zel::testing::RecordedInvoke>;
  const RecordedInvokeList& EventsOf(size_t i) const { return m_sinks[i]->calls; }

  // The message is sent, not posted, so the handler has finished when this returns and the state
  // can be checked at once. The point is in the splitter's client coordinates.
  static void Press(CZELSplitterCtrl* p, POINT pt) {
    ::SendMessageW(p->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  }
  static void Move(CZELSplitterCtrl* p, POINT pt) {
    ::SendMessageW(p->GetSafeHwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  }
  static void Release(CZELSplitterCtrl* p, POINT pt) {
    ::SendMessageW(p->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
  }

  // Nothing of a drag is left: no capture, no clip, no feedback window, no
  // Escape entry.
  void ExpectIdle(CZELSplitterCtrl* p) {
    // Only for tests in which no other window has taken the capture. It also works after
    // DestroyWindow, since p is merely compared with the owners in the list.
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_TRUE(SameRect(ScreenClipNow(), m_rcFree));
    EXPECT_EQ(::FindWindowW(nullptr, L"Splitter Track Window"), nullptr);
    EXPECT_EQ(EscapeEntriesOf(p), 0);
  }

  HWND m_hForm = nullptr;
  RECT m_rcFree = {};
  std::vector<CZELSplitterCtrl*> m_controls;
  std::vector<zel::testing::RecordingSink*> m_sinks;
};

TEST_P(SplitterOnForm, CreationDropsTheBorderAndJoinsTheList) {
  CZELSplitterCtrl* p = Add({100, 20, 106, 220});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetControlId(), 17);
  EXPECT_EQ(State(p).m_nBorderType, 0);
  EXPECT_EQ(::GetWindowLongW(p->GetSafeHwnd(), GWL_STYLE) & WS_BORDER, 0);
  EXPECT_TRUE(State(p).m_bPassFocusOn);
  // A splitter is in the list from the creation of its window to its destruction. The object
  // itself lives on until TearDown, so p is still a valid pointer for the second lookup.
  EXPECT_NE(zel::GetSplitterList().Find(p), nullptr);
  p->DestroyWindow();
  EXPECT_EQ(zel::GetSplitterList().Find(p), nullptr);
}

TEST_P(SplitterOnForm, DragReportsTheNewRectangle) {
  CZELSplitterCtrl* p = Add({100, 20, 106, 220});
  ASSERT_NE(p, nullptr);
  Press(p, {3, 30});
  EXPECT_EQ(::GetCapture(), p->GetSafeHwnd());
  EXPECT_TRUE(p->IsTracking());
  EXPECT_EQ(EscapeEntriesOf(p), 1);
  const RECT clip = ScreenClipNow();
  // The same limits as the VerticalAlone case, moved by the form's origin: 3 and 398 become 103
  // and 498 on the screen.
  EXPECT_TRUE(SameRect(clip, RECT{kFormX + 3, kFormY + 20, kFormX + 398, kFormY + 220}))
      << clip.left << "," << clip.top << "," << clip.right << "," << clip.bottom;
  HWND hTrack = ::FindWindowW(nullptr, L"Splitter Track Window");
  // The track window exists only in the layered runs; in the others the lookup by title must find
  // nothing.
  EXPECT_EQ(hTrack != nullptr, GetParam());

  Move(p, {33, 90});  // only x counts for a vertical bar
  const RECT t = p->GetTrackRect();
  // The cursor went from x 3 to 33, so the bar moves by 30, from 100 to 130 in the form and to 230
  // on the screen.
  EXPECT_TRUE(SameRect(t, RECT{kFormX + 130, kFormY + 20, kFormX + 136, kFormY + 220}));
  if (hTrack != nullptr) {
    RECT rcTrack;
    ::GetWindowRect(hTrack, &rcTrack);
    EXPECT_TRUE(SameRect(rcTrack, t));
    EXPECT_EQ(::GetWindowLongW(hTrack, GWL_EXSTYLE) & WS_EX_LAYERED, WS_EX_LAYERED);
  }
  // Moving alone reports nothing; the single event comes with the release.
  EXPECT_TRUE(EventsOf(0).empty());
  Release(p, {33, 90});
  ExpectIdle(p);
  ASSERT_EQ(EventsOf(0).size(), 1u);
  const auto& e = EventsOf(0)[0];
  EXPECT_EQ(e.dispid, 1);
  ASSERT_EQ(e.args.size(), 4u);
  // The arguments are left, top, width and height in form coordinates, while GetTrackRect above is
  // in screen coordinates.
  EXPECT_EQ(e.args[0].get().lVal, 130);
  EXPECT_EQ(e.args[1].get().lVal, 20);
  EXPECT_EQ(e.args[2].get().lVal, 6);
  EXPECT_EQ(e.args[3].get().lVal, 200);
  // The splitter itself did not move: the host does that.
  RECT w;
  ::GetWindowRect(p->GetSafeHwnd(), &w);
  EXPECT_EQ(w.left, kFormX + 100);
}

TEST_P(SplitterOnForm, ClickWithoutMoveReportsTheShrunkRectangle) {
  CZELSplitterCtrl* p = Add({20, 100, 220, 110}, false);
  ASSERT_NE(p, nullptr);
  // The margin of the background is taken off the reported rectangle. With 2 on each side, the bar
  // at (20,100) of 200 x 10 is reported as (22,102) of 196 x 6.
  State(p).m_background.ParseText(L"Horizontal(Gradient(Red, Red), Margin(2))");
  Press(p, {5, 5});
  Release(p, {5, 5});
  ASSERT_EQ(EventsOf(0).size(), 1u);
  const auto& e = EventsOf(0)[0];
  // The expected values use the margin the fill really parsed, so they hold with and without the
  // drawing library.
  const RECT m = State(p).m_background.GetMargin();
  EXPECT_EQ(e.args[0].get().lVal, 20 + m.left);
  EXPECT_EQ(e.args[1].get().lVal, 100 + m.top);
  EXPECT_EQ(e.args[2].get().lVal, 200 - m.left - m.right);
  EXPECT_EQ(e.args[3].get().lVal, 10 - m.top - m.bottom);
  // With a margin of zero the checks above would pass without showing that anything was shrunk.
  EXPECT_GT(m.top + m.left, 0) << "the fill text gave no margin";
}

TEST_P(SplitterOnForm, UpAndMoveWithoutCaptureAreIgnored) {
  CZELSplitterCtrl* p = Add({100, 20, 106, 220});
  ASSERT_NE(p, nullptr);
  // The message claims a pressed button, but without a press on the splitter there is no drag to
  // move or to end.
  Move(p, {40, 40});
  Release(p, {40, 40});
  EXPECT_TRUE(EventsOf(0).empty());
  // Another window holds the capture: pressing does nothing.
  ::SetCapture(m_hForm);
  Press(p, {3, 30});
  EXPECT_FALSE(p->IsTracking());
  EXPECT_EQ(EscapeEntriesOf(p), 0);
  ::ReleaseCapture();
}

TEST_P(SplitterOnForm, EscapeCancelsWithoutEvent) {
  CZELSplitterCtrl* p = Add({100, 20, 106, 220});
  ASSERT_NE(p, nullptr);
  Press(p, {3, 30});
  // Moves the bar first, so there is a changed rectangle that a wrongly fired event would report.
  Move(p, {40, 30});
  // What the shared keyboard hook does for the Escape entry.
  EXPECT_FALSE(p->OnAccelerator(1));
  // The drag may end only after the call has returned, through the message queue, so messages are
  // pumped until it does.
  zel::testing::PumpUntil([&] { return !p->IsTracking(); }, 2000);
  ExpectIdle(p);
  EXPECT_TRUE(EventsOf(0).empty());
  // A later cancel does nothing.
  ::SendMessageW(p->GetSafeHwnd(), ZEL_WM_SPLITTERCANCELTRACK, 0, 0);
  EXPECT_TRUE(EventsOf(0).empty());
}

TEST_P(SplitterOnForm, CaptureLossEndsTheDrag) {
  CZELSplitterCtrl* p = Add({100, 20, 106, 220});
  ASSERT_NE(p, nullptr);
  Press(p, {3, 30});
  ASSERT_TRUE(p->IsTracking());
  ::SetCapture(m_hForm);
  // Windows tells the old owner of the loss while SetCapture is still running, so no messages need
  // pumping. ExpectIdle does not fit here because the form now holds the capture.
  EXPECT_FALSE(p->IsTracking());
  EXPECT_TRUE(SameRect(ScreenClipNow(), m_rcFree));
  EXPECT_EQ(EscapeEntriesOf(p), 0);
  EXPECT_EQ(::FindWindowW(nullptr, L"Splitter Track Window"), nullptr);
  ::ReleaseCapture();
  EXPECT_TRUE(EventsOf(0).empty());
}

TEST_P(SplitterOnForm, DestroyDuringDragReleasesEverything) {
  CZELSplitterCtrl* p = Add({100, 20, 106, 220});
  ASSERT_NE(p, nullptr);
  Press(p, {3, 30});
  ASSERT_TRUE(p->IsTracking());
  p->DestroyWindow();
  // Destroying the window must give back the capture, the cursor clip, the track window and the
  // Escape entry, since no button release will follow.
  ExpectIdle(p);
  EXPECT_EQ(zel::GetSplitterList().Find(p), nullptr);
}

TEST_P(SplitterOnForm, NeighboursLimitByPriority) {
  struct Case {
    long nDragged, nOther;
    bool bOtherVertical;
    LONG expectedRight;
  };
  // The dragged bar at x 100..106, the other at 250..256, both spanning
  // y 20..220; pressed 3 pixels into the dragged one.
  const Case cases[] = {
      {0, 0, true, kFormX + 248},  // stopped at the other's edge
      {1, 0, true, kFormX + 398},  // higher priority: not limited
      {0, 1, true, kFormX + 248},
      {0, 5, false, kFormX + 398},  // other orientation
  };
  for (const Case& c : cases) {
    // Each case makes its own pair of bars, as Add sets orientation and priority only at creation.
    CZELSplitterCtrl* p = Add({100, 20, 106, 220}, true, c.nDragged);
    CZELSplitterCtrl* q = c.bOtherVertical ? Add({250, 20, 256, 220}, true, c.nOther)
                                           : Add({250, 20, 256, 220}, false, c.nOther);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(q, nullptr);
    Press(p, {3, 30});
    const RECT clip = ScreenClipNow();
    EXPECT_EQ(clip.right, c.expectedRight) << c.nDragged << " vs " << c.nOther;
    // No bar stands to the left, so that limit stays at the form's edge plus 3 in each case.
    EXPECT_EQ(clip.left, kFormX + 3);
    Release(p, {3, 30});
    // Both leave the splitter list here; otherwise they would act as neighbours in the next case.
    // Their references are released in TearDown.
    p->DestroyWindow();
    q->DestroyWindow();
  }
}

INSTANTIATE_TEST_SUITE_P(Feedback, SplitterOnForm, ::testing::Values(true, false),
                         [](const auto& info) {
                           // The names describe the feedback of a drag and appear in the test
                           // names in place of true and false.
                           return std::string(info.param ? "Layered" : "Inverted");
                         });

// --- Properties by name ---

class SplitterAlone : public ::testing::Test {
 protected:
  // The control never gets a window here: properties, persistence and drawing are tested on the
  // bare object.
  void SetUp() override { m_p = new CZELSplitterCtrl; }
  void TearDown() override { m_p->ExternalRelease(); }

  HRESULT Put(const wchar_t* name, VARIANT v) {
    // FALSE asks for the interface without an added reference, so there is nothing to release
    // here.
    return zel::testing::DispatchDriver(m_p->GetIDispatch(FALSE))
        .SetProperty(name, zel::testing::VariantArg(v))
        .hr;
  }
  HRESULT PutLong(const wchar_t* name, long n) {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = n;
    return Put(name, v);
  }
  HRESULT PutText(const wchar_t* name, const wchar_t* s) {
    VARIANT v;
    v.vt = VT_BSTR;
    // The string belongs to this function, and VariantClear frees it once the property has been
    // put.
    v.bstrVal = ::SysAllocString(s);
    HRESULT hr = Put(name, v);
    ::VariantClear(&v);
    return hr;
  }
  zel::testing::OwnedVariant Get(const wchar_t* name) {
    return zel::testing::DispatchDriver(m_p->GetIDispatch(FALSE)).GetProperty(name).value;
  }
  long GetLong(const wchar_t* name) {
    auto v = Get(name);
    // A value of another type gives -9999, which no test expects, so a wrong type fails the
    // comparison instead of being read as a number.
    return v.get().vt == VT_I4 ? v.get().lVal : -9999;
  }
  std::wstring GetText(const wchar_t* name) {
    auto v = Get(name);
    // Not to be confused with the text None of an empty fill: this marks a value that is no string
    // or a null one.
    return v.get().vt == VT_BSTR && v.get().bstrVal ? v.get().bstrVal : L"<none>";
  }

  CZELSplitterCtrl* m_p = nullptr;
};

TEST_F(SplitterAlone, Defaults) {
  EXPECT_EQ(GetText(L"Orientation"), L"Vertical");
  EXPECT_EQ(GetText(L"Background"), L"None");
  EXPECT_EQ(GetText(L"TrackFill"), L"None");
  EXPECT_EQ(GetLong(L"ShowGripper"), 0);
  EXPECT_EQ(GetLong(L"PriorityLevel"), 0);
  for (const wchar_t* name : {L"LeftMargin", L"TopMargin", L"RightMargin", L"BottomMargin"})
    EXPECT_EQ(GetLong(name), 0) << name;
}

TEST_F(SplitterAlone, MarginsClampNegativeToZero) {
  for (const wchar_t* name : {L"LeftMargin", L"TopMargin", L"RightMargin", L"BottomMargin"}) {
    // A positive value goes in first, so the 0 after -3 can only come from the clamp and not from
    // the default.
    ASSERT_EQ(PutLong(name, 25), S_OK) << name;
    EXPECT_EQ(GetLong(name), 25) << name;
    ASSERT_EQ(PutLong(name, -3), S_OK);
    EXPECT_EQ(GetLong(name), 0) << name;
  }
  ASSERT_EQ(PutLong(L"PriorityLevel", -4), S_OK);
  EXPECT_EQ(GetLong(L"PriorityLevel"), -4);
  // The flag is stored as 0 or 1, so 7 reads back as 1.
  ASSERT_EQ(PutLong(L"ShowGripper", 7), S_OK);
  EXPECT_EQ(GetLong(L"ShowGripper"), 1);
  EXPECT_TRUE(m_p->IsModified());
}

TEST_F(SplitterAlone, OrientationByFirstLetter) {
  struct Case {
    const wchar_t* text;
    const wchar_t* expected;
  };
  // Only the first character counts, in either case: hx is horizontal, while a leading space or
  // another letter gives vertical. Empty text is vertical too.
  const Case cases[] = {{L"horizontal", L"Horizontal"},
                        {L"H", L"Horizontal"},
                        {L"hx", L"Horizontal"},
                        {L"", L"Vertical"},
                        {L"Vertical", L"Vertical"},
                        {L" horizontal", L"Vertical"},
                        {L"xH", L"Vertical"}};
  for (const Case& c : cases) {
    ASSERT_EQ(PutText(L"Orientation", L"Horizontal"), S_OK);
    ASSERT_EQ(PutText(L"Orientation", L"Vertical"), S_OK);
    // The control is first put into the opposite orientation, so the expected result must come
    // from the text under test and not from what was there before.
    if (c.expected[0] == L'V') {
      ASSERT_EQ(PutText(L"Orientation", L"H"), S_OK);
    }
    ASSERT_EQ(PutText(L"Orientation", c.text), S_OK);
    EXPECT_EQ(GetText(L"Orientation"), c.expected) << c.text;
  }
}

TEST_F(SplitterAlone, FillsKeepTheirText) {
  ASSERT_EQ(PutText(L"Background", L"Red"), S_OK);
  EXPECT_EQ(GetText(L"Background"), L"Red");
  ASSERT_EQ(PutText(L"TrackFill", L"Blue"), S_OK);
  EXPECT_EQ(GetText(L"TrackFill"), L"Blue");
  // None is the text of a fill that paints nothing, so putting it takes the earlier colour away.
  ASSERT_EQ(PutText(L"Background", L"None"), S_OK);
  EXPECT_EQ(GetText(L"Background"), L"None");
}

// --- Persistence ---

IStream* SaveToStream(CZELSplitterCtrl* p) {
  IStream* pStm = nullptr;
  ::CreateStreamOnHGlobal(nullptr, TRUE, &pStm);
  {
    // FALSE means storing. The inner block ends the exchange before the stream is rewound and
    // handed out; the caller must release the stream.
    CStreamPropExchange px(pStm, FALSE);
    p->DoPropExchange(&px);
  }
  LARGE_INTEGER zero = {};
  pStm->Seek(zero, STREAM_SEEK_SET, nullptr);
  return pStm;
}

TEST_F(SplitterAlone, StreamRoundTrip) {
  // The numbers differ from each other and from the defaults, so two margins swapped between
  // saving and loading would show.
  State(m_p).m_bShowGripper = 1;
  State(m_p).m_bVertical = 0;
  State(m_p).m_nLeftMargin = 1;
  State(m_p).m_nTopMargin = 2;
  State(m_p).m_nRightMargin = 3;
  State(m_p).m_nBottomMargin = 4;
  State(m_p).m_nPriorityLevel = -6;
  m_p->SetBackground(L"Red");
  m_p->SetTrackFill(L"Green");
  IStream* pStm = SaveToStream(m_p);
  auto* q = new CZELSplitterCtrl;
  {
    CStreamPropExchange px(pStm, TRUE);
    q->DoPropExchange(&px);
    EXPECT_EQ(px.GetResult(), S_OK);
  }
  EXPECT_EQ(State(q).m_bShowGripper, 1);
  EXPECT_EQ(State(q).m_bVertical, 0);
  EXPECT_EQ(State(q).m_nLeftMargin, 1);
  EXPECT_EQ(State(q).m_nTopMargin, 2);
  EXPECT_EQ(State(q).m_nRightMargin, 3);
  EXPECT_EQ(State(q).m_nBottomMargin, 4);
  EXPECT_EQ(State(q).m_nPriorityLevel, -6);
  EXPECT_EQ(CString(State(q).m_background.GetText()), CString(L"Red"));
  EXPECT_EQ(CString(State(q).m_trackFill.GetText()), CString(L"Green"));
  // Loading is not a change by the user, so the loaded control must not ask to be saved.
  EXPECT_FALSE(q->IsModified());
  q->ExternalRelease();
  pStm->Release();
}

// A reset reads VerMajor 0: the control keeps what it has.
TEST_F(SplitterAlone, ResetKeepsCurrentValues) {
  State(m_p).m_bShowGripper = 1;
  State(m_p).m_bVertical = 0;
  State(m_p).m_nLeftMargin = 9;
  State(m_p).m_nPriorityLevel = 3;
  m_p->SetBackground(L"Red");
  // None of the values above is a default, so a reset that restored defaults would be noticed.
  CResetPropExchange px;
  m_p->DoPropExchange(&px);
  EXPECT_EQ(State(m_p).m_bShowGripper, 1);
  EXPECT_EQ(State(m_p).m_bVertical, 0);
  EXPECT_EQ(State(m_p).m_nLeftMargin, 9);
  EXPECT_EQ(State(m_p).m_nPriorityLevel, 3);
  EXPECT_EQ(CString(State(m_p).m_background.GetText()), CString(L"Red"));
}

// A stream whose VerMajor is 0 leaves the constructor's values.
TEST_F(SplitterAlone, OldVersionKeepsCurrentValues) {
  IStream* pStm = nullptr;
  ::CreateStreamOnHGlobal(nullptr, TRUE, &pStm);
  {
    CStreamPropExchange px(pStm, FALSE);
    // The stream is written by hand, version first. The 44 differs from the constructor's 0, so a
    // margin of 0 afterwards shows that it was not taken over.
    long nMajor = 0, nMinor = 0, nLeft = 44;
    PX_Long(&px, L"VerMajor", nMajor);
    PX_Long(&px, L"VerMinor", nMinor);
    PX_Long(&px, L"LeftMargin", nLeft);
  }
  LARGE_INTEGER zero = {};
  pStm->Seek(zero, STREAM_SEEK_SET, nullptr);
  {
    CStreamPropExchange px(pStm, TRUE);
    m_p->DoPropExchange(&px);
  }
  EXPECT_EQ(State(m_p).m_nLeftMargin, 0);
  pStm->Release();
}

// --- Drawing ---

TEST_F(SplitterAlone, GripLinesOfAVerticalBar) {
  zel::testing::DibTarget dib(6, 200);
  // Opaque green, a colour the grip does not use here, so untouched pixels can be told apart.
  dib.Fill(0xFF00FF00);
  State(m_p).m_bShowGripper = 1;
  CDC* pDC = CDC::FromHandle(dib.dc());
  m_p->DrawControl(pDC, CRect(0, 0, 6, 200), CRect(0, 0, 6, 200));
  // n = (6 - 1) / 3 = 1 line, a 2 x 16 frame at (2, 92).
  const COLORREF hi = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF sh = ::GetSysColor(COLOR_BTNSHADOW);
  // The frame covers x 2 to 3 and y 92 to 107, as (200 - 16) / 2 is 92. Its left stroke is
  // highlight and its right and bottom strokes are shadow; the green checks lie one pixel outside
  // on each side.
  EXPECT_EQ(dib.Pixel(2, 92), hi);
  EXPECT_EQ(dib.Pixel(2, 100), hi);
  EXPECT_EQ(dib.Pixel(3, 100), sh);
  EXPECT_EQ(dib.Pixel(2, 107), sh);
  EXPECT_EQ(dib.Pixel(1, 100), RGB(0, 255, 0));
  EXPECT_EQ(dib.Pixel(4, 100), RGB(0, 255, 0));
  EXPECT_EQ(dib.Pixel(2, 91), RGB(0, 255, 0));
  EXPECT_EQ(dib.Pixel(2, 108), RGB(0, 255, 0));
}

TEST_F(SplitterAlone, GripLinesOfAHorizontalBar) {
  zel::testing::DibTarget dib(100, 10);
  dib.Fill(0xFF00FF00);
  State(m_p).m_bShowGripper = 1;
  State(m_p).m_bVertical = 0;
  CDC* pDC = CDC::FromHandle(dib.dc());
  m_p->DrawControl(pDC, CRect(0, 0, 100, 10), CRect(0, 0, 100, 10));
  // n = 3 lines at y = 1 + (10 - 9) / 2 = 1, 4, 7; x = (100 - 16) / 2 = 42.
  const COLORREF hi = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  // The lines are 2 pixels high and 3 apart, which leaves one free row between them, such as y 3.
  // In x they cover 42 to 57, so 41 and 58 stay green.
  for (int y : {1, 4, 7}) {
    EXPECT_EQ(dib.Pixel(42, y), hi) << y;
    EXPECT_EQ(dib.Pixel(41, y), RGB(0, 255, 0)) << y;
    EXPECT_EQ(dib.Pixel(58, y), RGB(0, 255, 0)) << y;
  }
  EXPECT_EQ(dib.Pixel(50, 3), RGB(0, 255, 0));
  // Without the flag nothing is drawn.
  dib.Fill(0xFF00FF00);
  State(m_p).m_bShowGripper = 0;
  m_p->DrawControl(pDC, CRect(0, 0, 100, 10), CRect(0, 0, 100, 10));
  EXPECT_TRUE(dib.IsUniform(RECT{0, 0, 100, 10}, RGB(0, 255, 0)));
}

TEST_F(SplitterAlone, BackgroundFillsTheBar) {
  zel::testing::DibTarget dib(20, 20);
  dib.Fill(0xFF00FF00);
  m_p->SetBackground(L"Red");
  CDC* pDC = CDC::FromHandle(dib.dc());
  m_p->DrawControl(pDC, CRect(0, 0, 20, 20), CRect(0, 0, 20, 20));
  // A plain colour has no margin, so the fill must reach each pixel up to the edges.
  EXPECT_TRUE(dib.IsUniform(RECT{0, 0, 20, 20}, RGB(255, 0, 0)));
}

TEST_F(SplitterAlone, GripLinesLieInsideTheBackgroundMargin) {
  // This fixture does not choose a drawing state, so the test sets the one it needs and does not
  // rely on the tests before it.
  CZELDraw::Initialize();
  zel::testing::DibTarget dib(12, 40);
  dib.Fill(0xFF00FF00);
  State(m_p).m_bShowGripper = 1;
  m_p->SetBackground(L"Horizontal(Gradient(Red, Red), Margin(3))");
  // The pixel positions below hold only for a margin of 3, so the test stops here if the text was
  // parsed otherwise.
  ASSERT_EQ(State(m_p).m_background.GetMargin().left, 3);
  CDC* pDC = CDC::FromHandle(dib.dc());
  // The inner area is 6 x 34, so n = (6 - 1) / 3 = 1, x = 3 + 1 + (6 - 3) / 2 = 5 and y = 3 + (34
  // - 16) / 2 = 12.
  m_p->DrawControl(pDC, CRect(0, 0, 12, 40), CRect(0, 0, 12, 40));
  // Inside (3,3)-(9,37): one line, strokes at x 5 and 6 from y 12, the
  // closing stroke at y 27.
  const COLORREF red = RGB(255, 0, 0);
  // The margin is left unpainted by the fill, so the green of the bitmap still shows there.
  EXPECT_EQ(dib.Pixel(1, 1), RGB(0, 255, 0));
  EXPECT_EQ(dib.Pixel(3, 3), red);
  EXPECT_EQ(dib.Pixel(4, 12), red);
  EXPECT_EQ(dib.Pixel(7, 12), red);
  EXPECT_EQ(dib.Pixel(5, 11), red);
  // Over a background the strokes blend with the fill, so they are only required to differ from
  // red and not to match a system colour as on the bare bar.
  EXPECT_NE(dib.Pixel(5, 12), red);
  EXPECT_NE(dib.Pixel(6, 20), red);
  EXPECT_NE(dib.Pixel(5, 27), red);
  EXPECT_EQ(dib.Pixel(5, 28), red);
  // White over red brightens, black darkens.
  EXPECT_GT(GetGValue(dib.Pixel(5, 20)), 60);
  EXPECT_LT(GetRValue(dib.Pixel(6, 20)), 200);
}

}  // namespace
