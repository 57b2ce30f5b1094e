// The themed frame on a real top-level window: the non-client size, hit
// testing, caption buttons and their press, painting and activation, the
// region, desktop composition (through a fake binding), the re-order
// callback and the idle recalculation, with a frame painter of fixed
// measures.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/common/XTPHookManager.h"
#include "xtp/common/XTPNotifyConnection.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPFramePaintManager.h"
#include "xtp/commandbars/XTPMenuBar.h"
#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/XTPWinEventHook.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"

namespace {

constexpr int kBorder = 4;
constexpr int kCaption = 20;     // below the top border
// The buttons are 16 high in a caption of 20, which leaves four rows of plain caption below them.
// The ribbon's caption of 30 differs from the window's own, so a wrong choice of caption shows up
// in the numbers.
const CSize kButton(18, 16);
constexpr int kRibbonCaption = 30;
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// Fixed measures; counts what the hook asks it to draw.
class CFixedFramePainter : public CXTPFramePaintManager {
 public:
  explicit CFixedFramePainter(CXTPPaintManager* pPaintManager)
      : CXTPFramePaintManager(pPaintManager) {
    m_nFrameCaptionHeight = kCaption;
  }
  CRect CalcFrameBorder(CXTPCommandBarsFrameHook*) override {
    return CRect(kBorder, kBorder, kBorder, kBorder);
  }
  CSize GetCaptionButtonSize(UINT) override { return kButton; }
  // The region is one column narrower on each side than the window, so a test can tell the
  // painter's region from the plain rectangle of a maximised window. The handle passes to the
  // caller.
  HRGN CalcFrameRegion(CXTPCommandBarsFrameHook*, int cx, int cy) override {
    ++nRegions;
    return ::CreateRectRgn(1, 0, cx - 1, cy);  // one column in from each side
  }
  void DrawFrame(CDC*, CXTPCommandBarsFrameHook* pHook) override {
    ++nFrames;
    bLastActive = pHook->IsFrameActive();
  }
  struct ButtonCall {
    int nId;
    BOOL bSelected, bPressed, bActive;
    // BOOL is an int in which any non-zero value is true, so the flags are compared by truth and
    // not by number.
    bool operator==(const ButtonCall& o) const {
      return nId == o.nId && !bSelected == !o.bSelected && !bPressed == !o.bPressed &&
             !bActive == !o.bActive;
    }
  };
  void DrawCaptionButton(CDC*, CRect, int nId, BOOL bSelected, BOOL bPressed, BOOL bActive) override {
    buttonCalls.push_back({nId, bSelected, bPressed, bActive});
  }
  std::vector<ButtonCall> buttonCalls;
  void OnCaptionButtonsArranged(CXTPCommandBarsFrameHook*) override { ++nArranged; }
  // Left empty so that a metrics refresh cannot replace the fixed caption height set in the
  // constructor.
  void RefreshMetrics() override {}

  int nFrames = 0;
  int nRegions = 0;
  int nArranged = 0;
  BOOL bLastActive = FALSE;
};

CXTPFramePaintManager* CreateFixedPainter(CXTPPaintManager* pOwner) {
  return new CFixedFramePainter(pOwner);
}
void DeleteFixedPainter(CXTPFramePaintManager* p) { delete p; }
const XTP_FRAME_PAINTER_OPS kFixedPainterOps = {CreateFixedPainter, nullptr, DeleteFixedPainter};

class CCountingPaintManager : public CXTPTestPaintManager {
 public:
  void RefreshMetrics() override {
    ++nRefreshes;
    CXTPTestPaintManager::RefreshMetrics();
  }
  int nRefreshes = 0;
};

// A bar that plays the ribbon bar, a menu bar that draws a caption of its
// own.
class CRibbonLikeBar : public CXTPMenuBar {
 public:
  // The constructor puts the bar at the top, which is one of the conditions for drawing the
  // caption; the tests take the caption away through bShown, the position or m_bVisible.
  CRibbonLikeBar() {
    m_nBarID = 1;
    m_barType = xtpBarTypeMenuBar;
    m_barPosition = xtpBarTop;
  }
  BOOL IsRibbonBar() const override { return TRUE; }
  BOOL IsRibbonShown() const override { return bShown; }
  int GetCaptionHeight() const override { return kRibbonCaption; }
  BOOL bShown = TRUE;
};

// The site: an overlapped window that records the system commands, sizes
// and idle updates it gets, and keeps them from the default handling.
class CFrameSite : public CWnd {
 public:
  BOOL Create(DWORD dwStyle, DWORD dwExStyle = 0) {
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                            static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    return CreateEx(dwExStyle, lpszClass, L"Frame", dwStyle, CRect(50, 40, 50 + kWidth, 40 + kHeight),
                    nullptr, 0);
  }
  std::vector<WPARAM> sysCommands;
  std::vector<LPARAM> systemMenus;
  LRESULT lHitTest = 0;  // the window's own hit-test answer when set
  int nSizes = 0;
  int nIdleUpdates = 0;
  std::vector<DWORD> ncCalcStyles;  // the style at each WM_NCCALCSIZE it sees
  int nStyleChanges = 0;
  struct NcActivate {
    WPARAM wParam;
    LPARAM lParam;
    BOOL bThickFrame;
  };
  std::vector<NcActivate> ncActivates;

 protected:
  // The site stands behind the frame hook, so it records what the hook lets through, in the form
  // the hook gave it: a message the hook keeps for itself leaves no trace here.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SYSCOMMAND) {
      sysCommands.push_back(wParam);
      // Default handling of SC_CLOSE would destroy the window in the middle of a test.
      return 0;
    }
    if (message == 0x0313 /* the system menu at a point */) {
      systemMenus.push_back(lParam);
      return 0;
    }
    if (message == WM_NCHITTEST && lHitTest) return lHitTest;
    if (message == WM_SIZE && wParam == 0) ++nSizes;
    if (message == XTP_WM_IDLEUPDATECMDUI) ++nIdleUpdates;
    // The style is read while the message is being handled, which is the one moment a temporary
    // style can be seen.
    if (message == WM_NCCALCSIZE)
      ncCalcStyles.push_back(static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE)));
    if (message == WM_STYLECHANGED) ++nStyleChanges;
    if (message == WM_NCACTIVATE)
      ncActivates.push_back(
          {wParam, lParam, (::GetWindowLongW(m_hWnd, GWL_STYLE) & WS_THICKFRAME) != 0});
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// The fake desktop composition.
struct FakeDwm {
  // All members are static because the binding holds plain function pointers, which carry no
  // object. The state therefore outlasts a test, and SetUp sets the switch and the counters back.
  static BOOL bEnabled;
  static int nExtends;
  static int nLastTop;
  static int nDefCalls;
  static LRESULT lDefAnswer;
  static HRESULT WINAPI IsEnabled(BOOL* p) {
    *p = bEnabled;
    return S_OK;
  }
  // TRUE tells the caller that composition has answered the message and that *pl holds the result.
  static BOOL WINAPI DefProc(HWND, UINT, WPARAM, LPARAM, LRESULT* pl) {
    ++nDefCalls;
    *pl = lDefAnswer;
    return TRUE;
  }
  static HRESULT WINAPI Extend(HWND, const MARGINS* p) {
    ++nExtends;
    nLastTop = p->cyTopHeight;
    return S_OK;
  }
};
BOOL FakeDwm::bEnabled = FALSE;
int FakeDwm::nExtends = 0;
int FakeDwm::nLastTop = -1;
int FakeDwm::nDefCalls = 0;
LRESULT FakeDwm::lDefAnswer = HTNOWHERE;

UINT g_nTaskbarState = 0;
UINT TaskbarStateForTest() { return g_nTaskbarState; }

class FrameHookTest : public ::testing::Test {
 protected:
  // Fakes and painter have to be registered before Attach, because switching the frame theme on
  // already asks for composition, makes the painter and measures the frame.
  void SetUp() override {
    XTPRegisterFramePainterOps(&kFixedPainterOps);
    FakeDwm::bEnabled = FALSE;
    FakeDwm::nExtends = 0;
    FakeDwm::nLastTop = -1;
    FakeDwm::nDefCalls = 0;
    m_dwm.pfnDwmIsCompositionEnabled = FakeDwm::IsEnabled;
    m_dwm.pfnDwmDefWindowProc = FakeDwm::DefProc;
    m_dwm.pfnDwmExtendFrameIntoClientArea = FakeDwm::Extend;
    CXTPDwmApi::OverrideBinding(&m_dwm);
    CXTPCommandBarsFrameHook::SetTaskbarStateSource(TaskbarStateForTest);
    g_nTaskbarState = 0;
  }
  void TearDown() override {
    // Cleared, as tests that run a case per loop tear down more than once.
    if (commandBars) commandBars->InternalRelease();
    commandBars = nullptr;
    // The command bars go first, while the window they are attached to still exists. The overrides
    // below are lifted last, since hook code may call them until the window is gone.
    if (site.GetSafeHwnd()) site.DestroyWindow();
    CXTPDwmApi::OverrideBinding(nullptr);
    CXTPCommandBarsFrameHook::SetTaskbarStateSource(nullptr);
    CXTPCommandBarsFrameHook::m_bAllowDwm = TRUE;
    XTPRegisterFramePainterOps(nullptr);
  }

  // A shown site with command bars (and a ribbon-like bar when asked) and
  // the themed frame on.
  void Attach(DWORD dwStyle = WS_OVERLAPPEDWINDOW, DWORD dwExStyle = 0, BOOL bRibbon = FALSE) {
    ASSERT_TRUE(site.Create(dwStyle, dwExStyle));
    ::ShowWindow(site.GetSafeHwnd(), SW_SHOWNA);
    commandBars = new CXTPCommandBars;
    commandBars->SetSite(&site);
    paint = new CCountingPaintManager;
    // Paint manager and ribbon are in place before EnableFrameTheme, so the hook gets its painter
    // from this manager and the first measuring already knows the ribbon.
    commandBars->m_pPaintManager = paint;
    if (bRibbon) {
      ribbon = new CRibbonLikeBar;
      ribbon->SetCommandBars(commandBars);
      commandBars->m_arrBars.Add(ribbon);
    }
    commandBars->EnableFrameTheme(TRUE);
    hook = commandBars->GetFrameHook();
    ASSERT_NE(hook, nullptr);
    painter = static_cast<CFixedFramePainter*>(paint->GetFramePaintManager());
    ASSERT_NE(painter, nullptr);
    PumpTestMessages();
  }

  HWND hwnd() const { return site.GetSafeHwnd(); }
  CRect WindowRect() const {
    CRect rc;
    ::GetWindowRect(hwnd(), &rc);
    return rc;
  }
  // The client rectangle in window coordinates.
  CRect ClientInWindow() const {
    // The client rectangle starts at (0, 0), is mapped to the screen and then moved by the
    // window's corner. With the window's own caption it comes out as (4, 24, 396, 296).
    CRect rc;
    ::GetClientRect(hwnd(), &rc);
    ::MapWindowPoints(hwnd(), nullptr, reinterpret_cast<POINT*>(&rc), 2);
    rc.OffsetRect(-WindowRect().TopLeft());
    return rc;
  }
  // What WM_NCCALCSIZE makes of the window rectangle (0, 0, w, h).
  CRect NcCalc() const {
    // With wParam FALSE the message takes one rectangle, the window's on input and the client's on
    // output. Starting at (0, 0) keeps the answer in window coordinates; nothing is moved or
    // resized by asking.
    RECT rc = {0, 0, kWidth, kHeight};
    ::SendMessageW(hwnd(), WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rc));
    return rc;
  }
  LRESULT HitTest(int x, int y) const {
    const CRect rc = WindowRect();
    return ::SendMessageW(hwnd(), WM_NCHITTEST, 0, MAKELPARAM(rc.left + x, rc.top + y));
  }
  CXTPControl* Button(int nId) const { return hook->GetCaptionButtons()->FindControl(nId); }
  void SetStyle(DWORD dwAdd, DWORD dwRemove = 0) {
    // Removing wins over adding for a bit named in both. Just the bits change: a window given
    // WS_MAXIMIZE this way keeps its 400 by 300 size, so the tests can check maximised rules with
    // the same numbers.
    const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongW(hwnd(), GWL_STYLE));
    ::SetWindowLongW(hwnd(), GWL_STYLE, static_cast<LONG>((dwStyle | dwAdd) & ~dwRemove));
  }

  XTP_DWM_FUNCTIONS m_dwm;
  CFrameSite site;
  CXTPCommandBars* commandBars = nullptr;
  CCountingPaintManager* paint = nullptr;  // held by the command bars
  CRibbonLikeBar* ribbon = nullptr;         // held by the command bars
  CXTPCommandBarsFrameHook* hook = nullptr;
  CFixedFramePainter* painter = nullptr;
};

TEST_F(FrameHookTest, NonClientSizeFollowsCaptionOwnerAndComposition) {
  // Own caption: 4 + 20 = 24 rows go at the top and 4 at the other sides. A ribbon caption lies in
  // the client area, so just the border of 4 goes. Maximised with an auto-hide taskbar, the bottom
  // gives up one more row, 295 for 296. On glass with the window's own caption the system
  // measures.
  const struct {
    const char* name;
    BOOL bRibbon;
    BOOL bDwm;
    BOOL bMaximized;
    UINT nTaskbar;
    CRect expected;  // empty: the system's own answer
  } cases[] = {
      {"own caption", FALSE, FALSE, FALSE, 0,
       CRect(kBorder, kBorder + kCaption, kWidth - kBorder, kHeight - kBorder)},
      {"ribbon caption", TRUE, FALSE, FALSE, 0,
       CRect(kBorder, kBorder, kWidth - kBorder, kHeight - kBorder)},
      {"maximised, taskbar shown", FALSE, FALSE, TRUE, 0,
       CRect(kBorder, kBorder + kCaption, kWidth - kBorder, kHeight - kBorder)},
      {"maximised, auto-hide taskbar", FALSE, FALSE, TRUE, ABS_AUTOHIDE,
       CRect(kBorder, kBorder + kCaption, kWidth - kBorder, kHeight - kBorder - 1)},
      {"own caption on glass", FALSE, TRUE, FALSE, 0, CRect()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDwm::bEnabled = c.bDwm;
    g_nTaskbarState = c.nTaskbar;
    Attach(WS_OVERLAPPEDWINDOW, 0, c.bRibbon);
    EXPECT_EQ(hook->IsDwmEnabled(), c.bDwm);
    if (c.bMaximized) SetStyle(WS_MAXIMIZE);
    CRect expected = c.expected;
    if (expected.IsRectEmpty()) {
      RECT rc = {0, 0, kWidth, kHeight};
      ::DefWindowProcW(hwnd(), WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rc));
      expected = rc;
    }
    EXPECT_EQ(NcCalc(), expected);
    // SetStyle does not make the window recompute its frame, so the real client area is compared
    // just where the style was left alone.
    if (!c.bMaximized) {
      EXPECT_EQ(ClientInWindow(), expected) << "the frame change was applied";
    }
    // Each case gets a window of its own. The SetUp after it leaves the fixture ready for the next
    // round and for the TearDown that the test framework still runs at the end.
    TearDown();
    SetUp();
  }
}

TEST_F(FrameHookTest, ARibbonCaptionOnGlassKeepsTheTopAsReceivedAndExtendsTheFrame) {
  FakeDwm::bEnabled = TRUE;
  Attach(WS_OVERLAPPEDWINDOW, 0, TRUE);
  ASSERT_TRUE(hook->IsDwmEnabled());
  RECT rcSystem = {0, 0, kWidth, kHeight};
  ::DefWindowProcW(hwnd(), WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rcSystem));
  const CRect rc = NcCalc();
  // The top stays at 0, so the ribbon's caption is client area up to the window's edge, while left
  // and bottom are the system's. The glass is extended 4 + 30 = 34 rows down over it.
  EXPECT_EQ(rc.top, 0);
  EXPECT_EQ(rc.left, rcSystem.left);
  EXPECT_EQ(rc.bottom, rcSystem.bottom);
  EXPECT_GT(FakeDwm::nExtends, 0);
  EXPECT_EQ(FakeDwm::nLastTop, kBorder + kRibbonCaption);
  EXPECT_TRUE(hook->IsCaptionComposited());
  EXPECT_EQ(::GetWindowRgn(hwnd(), ::CreateRectRgn(0, 0, 0, 0)), ERROR) << "no region on glass";
}

TEST_F(FrameHookTest, ResizingTheTopDockBarExtendsAGlassCaptionAgain) {
  for (BOOL bDwm : {TRUE, FALSE}) {
    SCOPED_TRACE(bDwm ? "on glass" : "without composition");
    FakeDwm::bEnabled = bDwm;
    Attach(WS_OVERLAPPEDWINDOW, 0, TRUE);
    commandBars->CreateDockBars();
    CXTPDockBar* pTop = commandBars->GetDockBar(xtpBarTop);
    CXTPDockBar* pLeft = commandBars->GetDockBar(xtpBarLeft);
    ASSERT_NE(pTop, nullptr);
    ASSERT_NE(pLeft, nullptr);
    ASSERT_EQ(hook->IsCaptionComposited(), bDwm);
    // Attaching has extended the frame already, so the count starts anew; one resize of the top
    // dock bar then gives exactly one more call on glass.
    FakeDwm::nExtends = 0;
    pTop->SetWindowPos(nullptr, 0, 0, kWidth - 20, 60, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(FakeDwm::nExtends, bDwm ? 1 : 0);
    // Only the top dock bar holds the caption.
    pLeft->SetWindowPos(nullptr, 0, 60, 30, 100, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(FakeDwm::nExtends, bDwm ? 1 : 0);
    TearDown();
    SetUp();
  }
}

TEST_F(FrameHookTest, AThemedStatusBarNarrowsTheBottomBorder) {
  Attach();
  painter->m_bFrameStatusBar = TRUE;
  paint->m_bThemedStatusBar = TRUE;
  EXPECT_EQ(NcCalc().bottom, kHeight - kBorder) << "no status bar yet";
  // A plain static child with this id is enough to be taken for the status bar, and its 22 rows
  // are the height reported.
  HWND hStatus = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 22, hwnd(),
                                   reinterpret_cast<HMENU>(0xE801), nullptr, nullptr);
  int nHeight = 0;
  EXPECT_TRUE(hook->HasThemedStatusBar(&nHeight));
  EXPECT_EQ(nHeight, 22);
  EXPECT_EQ(NcCalc().bottom, kHeight - 1) << "max(4 - 3, 1)";
  paint->m_bThemedStatusBar = FALSE;
  EXPECT_FALSE(hook->HasThemedStatusBar());
  ::DestroyWindow(hStatus);
}

TEST_F(FrameHookTest, HitTestTableOfOwnCaption) {
  Attach();
  hook->UpdateFrameCaptionButtons();
  // The buttons stand right to left from the inner border: the centres are x = 387, 369 and 351 at
  // y = 12. The point below the close button is at y = 22, still above the caption's end at 24,
  // and so is caption.
  const int xClose = kWidth - kBorder - kButton.cx / 2;
  const int xMax = xClose - kButton.cx;
  const int xMin = xMax - kButton.cx;
  const int yButton = kBorder + kButton.cy / 2;
  const struct {
    const char* name;
    int x, y;
    LRESULT code;
  } cases[] = {
      {"close", xClose, yButton, HTCLOSE},
      {"maximise", xMax, yButton, HTMAXBUTTON},
      {"minimise", xMin, yButton, HTMINBUTTON},
      {"caption middle", kWidth / 2, kBorder + 10, HTCAPTION},
      {"below the buttons", xClose, kBorder + kButton.cy + 2, HTCAPTION},
      {"icon", 10, kBorder + 10, HTSYSMENU},
      {"client", kWidth / 2, kHeight / 2, HTCLIENT},
  };
  for (const auto& c : cases) EXPECT_EQ(HitTest(c.x, c.y), c.code) << c.name;

  // A greyed close item: the close button no longer answers, and the
  // system's own close code is not let through either.
  ::EnableMenuItem(::GetSystemMenu(hwnd(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  hook->UpdateFrameCaptionButtons();
  // The button takes its state from the system menu when the buttons are updated, so the greyed
  // item disables it and the point turns into caption.
  EXPECT_FALSE(Button(SC_CLOSE)->GetEnabled());
  EXPECT_EQ(HitTest(xClose, yButton), HTCAPTION);
}

TEST_F(FrameHookTest, UnderARibbonCaptionTheLastRowOfAClientEdgeSizesTheWindow) {
  Attach(WS_OVERLAPPEDWINDOW, WS_EX_CLIENTEDGE, TRUE);
  // The window's own answer stands for the client edge. The hook turns it into HTBOTTOM in the
  // last row alone, y = 299 of 300, and just while the window has WS_THICKFRAME.
  site.lHitTest = HTBORDER;
  EXPECT_EQ(HitTest(kWidth / 2, kHeight - 1), HTBOTTOM);
  EXPECT_EQ(HitTest(kWidth / 2, kHeight - 2), HTBORDER) << "only the last row";
  SetStyle(0, WS_THICKFRAME);
  EXPECT_EQ(HitTest(kWidth / 2, kHeight - 1), HTBORDER) << "not resizable";
}

TEST_F(FrameHookTest, HitTestWithTheRibbonCaptionOnGlassAsksTheCompositionFirst) {
  FakeDwm::bEnabled = TRUE;
  Attach(WS_OVERLAPPEDWINDOW, 0, TRUE);
  FakeDwm::lDefAnswer = HTCLOSE;
  EXPECT_EQ(HitTest(kWidth / 2, kBorder + 5), HTCLOSE);
  // The first point is at y = 9, inside the caption that ends at 34, so composition answers and
  // its code is passed on unchanged. The second, at y = 39, is below it and leaves the count at 1.
  EXPECT_EQ(FakeDwm::nDefCalls, 1);
  HitTest(kWidth / 2, kBorder + kRibbonCaption + 5);
  EXPECT_EQ(FakeDwm::nDefCalls, 1) << "below the caption composition is not asked";
}

TEST_F(FrameHookTest, OwnCaptionOnGlassLeavesHitTestingToTheWindow) {
  FakeDwm::bEnabled = TRUE;
  Attach();
  hook->UpdateFrameCaptionButtons();
  const int x = kWidth - kBorder - kButton.cx / 2, y = kBorder + kButton.cy / 2;
  const CRect rc = WindowRect();
  // With composition the system draws the window's own caption, so the answer has to be the
  // system's for the same screen point; neither the hook's buttons nor the composition function
  // take part.
  EXPECT_EQ(HitTest(x, y),
            ::DefWindowProcW(hwnd(), WM_NCHITTEST, 0, MAKELPARAM(rc.left + x, rc.top + y)));
  EXPECT_EQ(FakeDwm::nDefCalls, 0);
}

TEST_F(FrameHookTest, CaptionButtonsFollowTheStyle) {
  // Restore replaces the button of the state the window is in: maximise when maximised, minimise
  // when minimised. Its icon id is the hit-test code of the button it replaces. A tool window
  // keeps close alone, and without a system menu no button is left.
  const struct {
    const char* name;
    DWORD dwStyle;
    DWORD dwExStyle;
    std::vector<int> visible;  // right to left
    int nRestoreCode;
  } cases[] = {
      {"overlapped", WS_OVERLAPPEDWINDOW, 0, {SC_CLOSE, SC_MAXIMIZE, SC_MINIMIZE}, HTMAXBUTTON},
      {"maximised", WS_OVERLAPPEDWINDOW | WS_MAXIMIZE, 0, {SC_CLOSE, SC_RESTORE, SC_MINIMIZE},
       HTMAXBUTTON},
      {"minimised", WS_OVERLAPPEDWINDOW | WS_MINIMIZE, 0, {SC_CLOSE, SC_RESTORE, SC_MAXIMIZE},
       HTMINBUTTON},
      {"tool window", WS_OVERLAPPEDWINDOW, WS_EX_TOOLWINDOW, {SC_CLOSE}, HTMAXBUTTON},
      {"no system menu", WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX, 0, {},
       HTMAXBUTTON},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The state bits are left out at creation and set afterwards, so the window is really 400 wide
    // and the expected rectangles hold.
    Attach(c.dwStyle & ~(WS_MAXIMIZE | WS_MINIMIZE), c.dwExStyle);
    SetStyle(c.dwStyle & (WS_MAXIMIZE | WS_MINIMIZE));
    hook->UpdateFrameCaptionButtons();
    std::vector<int> visible;
    int xRight = kWidth - kBorder;
    for (int i = 0; i < hook->GetCaptionButtons()->GetCount(); ++i) {
      CXTPControl* p = hook->GetCaptionButtons()->GetAt(i);
      // Hidden buttons take no room. The visible ones touch: close spans x = 378 to 396, the next
      // 360 to 378.
      if (!p->IsVisible()) continue;
      visible.push_back(p->GetID());
      EXPECT_EQ(p->GetRect(), CRect(xRight - kButton.cx, kBorder, xRight, kBorder + kButton.cy));
      xRight -= kButton.cx;
    }
    EXPECT_EQ(visible, c.visible);
    EXPECT_EQ(Button(SC_RESTORE)->GetIconId(), c.nRestoreCode);
    EXPECT_GT(painter->nArranged, 0);
    TearDown();
    SetUp();
  }
}

TEST_F(FrameHookTest, APressSendsItsCommandOnlyWhenReleasedOverTheButton) {
  Attach();
  hook->UpdateFrameCaptionButtons();
  const CRect rcClose = Button(SC_CLOSE)->GetRect();
  const CRect rcClient = ClientInWindow();
  // Client coordinates of window points.
  auto clientPoint = [&](int x, int y) { return MAKELPARAM(x - rcClient.left, y - rcClient.top); };
  const LPARAM lOff = clientPoint(kWidth / 2, kHeight / 2);
  const LPARAM lOn = clientPoint(rcClose.CenterPoint().x, rcClose.CenterPoint().y);
  const CRect rc = WindowRect();
  const LPARAM lScreen = MAKELPARAM(rc.left + rcClose.CenterPoint().x, rc.top + rcClose.CenterPoint().y);
  const struct {
    const char* name;
    std::vector<LPARAM> moves;
    size_t nCommands;
  } cases[] = {
      {"released over it", {}, 1},
      {"dragged off", {lOff}, 0},
      {"dragged off and back", {lOff, lOn}, 1},
  };
  for (const auto& c : cases) {
    site.sysCommands.clear();
    // Moves and release are posted before the press is sent. The press is handled in a loop that
    // takes the mouse messages from the queue until the release, so SendMessage returns with the
    // outcome settled; posted afterwards, they would come too late.
    for (LPARAM l : c.moves) ::PostMessageW(hwnd(), WM_MOUSEMOVE, 0, l);
    ::PostMessageW(hwnd(), WM_LBUTTONUP, 0, c.moves.empty() ? lOn : c.moves.back());
    ::SendMessageW(hwnd(), WM_NCLBUTTONDOWN, HTCLOSE, lScreen);
    ASSERT_EQ(site.sysCommands.size(), c.nCommands) << c.name;
    if (c.nCommands) {
      EXPECT_EQ(site.sysCommands[0], static_cast<WPARAM>(SC_CLOSE)) << c.name;
    }
    EXPECT_FALSE(hook->IsPressed());
    EXPECT_EQ(hook->GetHotButton(), nullptr);
    EXPECT_NE(::GetCapture(), hwnd());
  }

  // A disabled button is no button: the press goes to the window.
  ::EnableMenuItem(::GetSystemMenu(hwnd(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  hook->UpdateFrameCaptionButtons();
  site.sysCommands.clear();
  EXPECT_EQ(hook->HitTestCaptionButton(rcClose.CenterPoint()), nullptr);
}

TEST_F(FrameHookTest, CaptionButtonsAreDrawnInOrderWithTheirStatesAndNarrowTheCaption) {
  Attach();
  ::EnableMenuItem(::GetSystemMenu(hwnd(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  hook->UpdateFrameCaptionButtons();
  const CRect rc = WindowRect();
  const CRect rcMin = Button(SC_MINIMIZE)->GetRect();
  ::SendMessageW(hwnd(), WM_NCMOUSEMOVE, HTMINBUTTON,
                 MAKELPARAM(rc.left + rcMin.CenterPoint().x, rc.top + rcMin.CenterPoint().y));
  using Call = CFixedFramePainter::ButtonCall;
  // The hovered minimise button stays selected in both states of the window. The greyed close
  // button is drawn inactive even in an active one, and the order is that of the buttons from
  // right to left.
  const struct {
    const char* name;
    BOOL bActive;
    std::vector<Call> calls;
  } cases[] = {
      {"active", TRUE,
       {{SC_CLOSE, FALSE, FALSE, FALSE}, {SC_MAXIMIZE, FALSE, FALSE, TRUE},
        {SC_MINIMIZE, TRUE, FALSE, TRUE}}},
      {"inactive", FALSE,
       {{SC_CLOSE, FALSE, FALSE, FALSE}, {SC_MAXIMIZE, FALSE, FALSE, FALSE},
        {SC_MINIMIZE, TRUE, FALSE, FALSE}}},
  };
  for (const auto& c : cases) {
    ::SendMessageW(hwnd(), WM_NCACTIVATE, c.bActive, 0);
    painter->buttonCalls.clear();
    CRect rcCaption(7, kBorder, kWidth - kBorder, kBorder + kCaption);
    HDC hDC = ::CreateCompatibleDC(nullptr);
    painter->DrawCaptionButtons(CDC::FromHandle(hDC), hook, rcCaption);
    ::DeleteDC(hDC);
    EXPECT_TRUE(painter->buttonCalls == c.calls) << c.name;
    // The right edge moves from 396 to the left side of the last button, 396 - 3 * 18 = 342, which
    // leaves the rest for the title.
    EXPECT_EQ(rcCaption.right, rcMin.left) << c.name;
  }
}

TEST_F(FrameHookTest, HoverMakesAButtonHotUntilTheMouseLeaves) {
  Attach();
  hook->UpdateFrameCaptionButtons();
  const CRect rcMax = Button(SC_MAXIMIZE)->GetRect();
  const CRect rc = WindowRect();
  const int nFrames = painter->nFrames;
  ::SendMessageW(hwnd(), WM_NCMOUSEMOVE, HTMAXBUTTON,
                 MAKELPARAM(rc.left + rcMax.CenterPoint().x, rc.top + rcMax.CenterPoint().y));
  EXPECT_EQ(hook->GetHotButton(), Button(SC_MAXIMIZE));
  EXPECT_TRUE(Button(SC_MAXIMIZE)->GetSelected());
  EXPECT_FALSE(Button(SC_MAXIMIZE)->GetPressed());
  EXPECT_EQ(painter->nFrames, nFrames + 1);
  // The hover timer clears it once the cursor is elsewhere.
  ::SetCursorPos(rc.left + kWidth / 2, rc.top + kHeight / 2);
  ::SendMessageW(hwnd(), WM_TIMER, XTP_TID_CAPTION_HOVER, 0);
  // The tick is sent directly and needs no waiting. The cursor is really moved first, as the
  // handler goes by where the cursor is and not by the last message.
  EXPECT_EQ(hook->GetHotButton(), nullptr);
}

TEST_F(FrameHookTest, PaintingActivationAndTheSkippedPaintAfterAResize) {
  Attach();
  int n = painter->nFrames;
  ::SendMessageW(hwnd(), WM_NCPAINT, 1, 0);
  EXPECT_EQ(painter->nFrames, n + 1);

  // A size change on the way: the next non-client paint is skipped (the
  // WM_SIZE handling redraws).
  WINDOWPOS pos = {hwnd(), nullptr, 0, 0, kWidth + 20, kHeight, SWP_NOMOVE | SWP_NOZORDER};
  ::SendMessageW(hwnd(), WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  // Just the announcement of a new size is sent, without the resize. It lets one paint pass
  // undrawn; the second WM_NCPAINT draws again, so the skip does not last.
  n = painter->nFrames;
  ::SendMessageW(hwnd(), WM_NCPAINT, 1, 0);
  EXPECT_EQ(painter->nFrames, n);
  ::SendMessageW(hwnd(), WM_NCPAINT, 1, 0);
  EXPECT_EQ(painter->nFrames, n + 1);
  // A real resize: the region follows the new size.
  ::SetWindowPos(hwnd(), nullptr, 0, 0, kWidth + 20, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(hook->GetRegionSize(), CSize(kWidth + 20, kHeight));

  // The window's own handling sees the new state with lParam 0, but a
  // disabled window gets the message as it came; never a sizing frame.
  const LPARAM kUpdate = 0x1234;
  // WF_STAYACTIVE turns a deactivation into TRUE for both the frame and the window. A disabled
  // window is drawn inactive although wParam is TRUE, and its message goes on with wParam and
  // lParam unchanged.
  const struct {
    const char* name;
    WPARAM wParam;
    BOOL bDisable;
    BOOL bStayActive;
    BOOL bActive;
    WPARAM wSeen;
    LPARAM lSeen;
  } cases[] = {
      {"deactivated", FALSE, FALSE, FALSE, FALSE, FALSE, 0},
      {"activated", TRUE, FALSE, FALSE, TRUE, TRUE, 0},
      {"stays active", FALSE, FALSE, TRUE, TRUE, TRUE, 0},
      {"disabled", TRUE, TRUE, FALSE, FALSE, TRUE, kUpdate},
  };
  for (const auto& c : cases) {
    site.m_nFlags = c.bStayActive ? (site.m_nFlags | WF_STAYACTIVE) : (site.m_nFlags & ~WF_STAYACTIVE);
    ::EnableWindow(hwnd(), !c.bDisable);
    site.ncActivates.clear();
    ::SendMessageW(hwnd(), WM_NCACTIVATE, c.wParam, kUpdate);
    EXPECT_EQ(hook->IsFrameActive(), c.bActive) << c.name;
    EXPECT_EQ(painter->bLastActive, c.bActive) << c.name;
    // WS_THICKFRAME is off while the window handles the message, as recorded by the site, and back
    // once the send returns.
    EXPECT_TRUE(::GetWindowLongW(hwnd(), GWL_STYLE) & WS_THICKFRAME) << "restored: " << c.name;
    ASSERT_EQ(site.ncActivates.size(), 1u) << c.name;
    EXPECT_EQ(site.ncActivates[0].wParam, c.wSeen) << c.name;
    EXPECT_EQ(site.ncActivates[0].lParam, c.lSeen) << c.name;
    EXPECT_FALSE(site.ncActivates[0].bThickFrame) << c.name;
  }
  ::EnableWindow(hwnd(), TRUE);

  // A maximised MDI child's frame is not painted.
  ::SetWindowLongW(hwnd(), GWL_EXSTYLE, WS_EX_MDICHILD);
  // Style bits are enough here: the frame looks at the extended MDI child style and WS_MAXIMIZE,
  // not at a real MDI parent.
  SetStyle(WS_MAXIMIZE);
  n = painter->nFrames;
  ::SendMessageW(hwnd(), WM_NCPAINT, 1, 0);
  EXPECT_EQ(painter->nFrames, n);
}

TEST_F(FrameHookTest, RegionIsThePaintersForANormalWindowAndARectangleWhenMaximised) {
  Attach();
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  // GetWindowRgn copies the window's region into hRgn and answers ERROR when the window has none.
  ASSERT_NE(::GetWindowRgn(hwnd(), hRgn), ERROR);
  CRect rcBox;
  ::GetRgnBox(hRgn, &rcBox);
  EXPECT_EQ(rcBox, CRect(1, 0, kWidth - 1, kHeight));

  SetStyle(WS_MAXIMIZE);
  // Changing the bits does not rebuild the region, so it is asked for by hand. The box then is the
  // whole (0, 0, 400, 300) instead of the painter's (1, 0, 399, 300).
  hook->UpdateFrameRegion();
  ASSERT_NE(::GetWindowRgn(hwnd(), hRgn), ERROR);
  ::GetRgnBox(hRgn, &rcBox);
  EXPECT_EQ(rcBox, CRect(0, 0, kWidth, kHeight));

  ::SetWindowLongW(hwnd(), GWL_EXSTYLE, WS_EX_MDICHILD);
  hook->UpdateFrameRegion();
  EXPECT_EQ(::GetWindowRgn(hwnd(), hRgn), ERROR) << "a maximised MDI child has none";
  ::DeleteObject(hRgn);
}

TEST_F(FrameHookTest, CompositionChangesHandTheFrameOverAndBack) {
  Attach();
  ASSERT_FALSE(hook->IsDwmEnabled());
  FakeDwm::bEnabled = TRUE;
  ::SendMessageW(hwnd(), 0x031E /* WM_DWMCOMPOSITIONCHANGED */, 0, 0);
  EXPECT_TRUE(hook->IsDwmEnabled());
  EXPECT_EQ(::GetWindowRgn(hwnd(), ::CreateRectRgn(0, 0, 0, 0)), ERROR);
  const int n = painter->nFrames;
  ::SendMessageW(hwnd(), WM_NCPAINT, 1, 0);
  EXPECT_EQ(painter->nFrames, n) << "the system paints on glass";

  FakeDwm::bEnabled = FALSE;
  ::SendMessageW(hwnd(), 0x031E, 0, 0);
  EXPECT_FALSE(hook->IsDwmEnabled());
  EXPECT_NE(::GetWindowRgn(hwnd(), ::CreateRectRgn(0, 0, 0, 0)), ERROR) << "themed again";

  // Without the process-wide permission composition is never used.
  CXTPCommandBarsFrameHook::m_bAllowDwm = FALSE;
  FakeDwm::bEnabled = TRUE;
  ::SendMessageW(hwnd(), 0x031E, 0, 0);
  EXPECT_FALSE(hook->IsDwmEnabled());
}

TEST_F(FrameHookTest, AnswersItsQueriesAndKeepsTheMinimumTrackSize) {
  Attach();
  // The hook answers this message with its own address, which is how a hook can be found from a
  // bare window handle.
  EXPECT_EQ(::SendMessageW(hwnd(), CXTPCommandBarsFrameHook::GetFrameHookMessage(), 0, 0),
            reinterpret_cast<LRESULT>(hook));
  EXPECT_EQ(CXTPCommandBarsFrameHook::FindFrameHook(hwnd()), hook);
  EXPECT_EQ(::SendMessageW(hwnd(), ::RegisterWindowMessageW(L"WM_SKINFRAMEWORK_QUERYSTATE"), 0, 0), 1);
  MINMAXINFO info = {};
  ::SendMessageW(hwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  // The smallest height is both borders and the caption, 4 + 20 + 4 = 28. The width is three times
  // that plus two system metrics, which differ between machines, so it is computed and not written
  // as a number.
  const int h = kBorder + kCaption + kBorder;
  const int w = 3 * h + 2 * ::GetSystemMetrics(SM_CXEDGE) + ::GetSystemMetrics(SM_CYSIZE);
  EXPECT_EQ(info.ptMinTrackSize.x, w);
  EXPECT_EQ(info.ptMinTrackSize.y, h);
  // A larger minimum the window already has is kept.
  MINMAXINFO large = {};
  large.ptMinTrackSize = {w + 50, h + 50};
  ::SendMessageW(hwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&large));
  EXPECT_EQ(large.ptMinTrackSize.x, w + 50);
  EXPECT_EQ(large.ptMinTrackSize.y, h + 50);
}

TEST_F(FrameHookTest, RightClickOnTheCaptionOpensTheSystemMenuAndPrintingDrawsTheFrame) {
  Attach();
  const LPARAM lPoint = MAKELPARAM(300, 60);
  ::SendMessageW(hwnd(), WM_NCRBUTTONUP, HTCAPTION, lPoint);
  ::SendMessageW(hwnd(), WM_NCRBUTTONUP, HTLEFT, lPoint);
  ASSERT_EQ(site.systemMenus.size(), 1u);
  EXPECT_EQ(site.systemMenus[0], lPoint);

  HDC hScreen = ::GetDC(nullptr);
  HDC hDC = ::CreateCompatibleDC(hScreen);
  HBITMAP hbm = ::CreateCompatibleBitmap(hScreen, kWidth, kHeight);
  HGDIOBJ hOld = ::SelectObject(hDC, hbm);
  int n = painter->nFrames;
  ::SendMessageW(hwnd(), WM_PRINT, reinterpret_cast<WPARAM>(hDC), PRF_CLIENT);
  EXPECT_EQ(painter->nFrames, n);
  ::SendMessageW(hwnd(), WM_PRINT, reinterpret_cast<WPARAM>(hDC), PRF_NONCLIENT | PRF_CLIENT);
  EXPECT_EQ(painter->nFrames, n + 1);
  ::SelectObject(hDC, hOld);
  ::DeleteObject(hbm);
  ::DeleteDC(hDC);
  ::ReleaseDC(nullptr, hScreen);
}

// Answers "WM_GETFRAMEHOOK" with a value of its choosing.
class CFrameHookImpostor : public CXTPHookManagerHookAble {
 public:
  // 1 says that the message is answered with lResult, 0 lets it go on to the window.
  int OnHookMessage(HWND, UINT nMessage, WPARAM&, LPARAM&, LRESULT& lResult) override {
    if (nMessage != CXTPCommandBarsFrameHook::GetFrameHookMessage()) return 0;
    lResult = lAnswer;
    return 1;
  }
  LRESULT lAnswer = 0;
};

TEST_F(FrameHookTest, AStaleOrForeignFrameHookAnswerCountsAsNoHook) {
  Attach();
  CFrameSite other;
  ASSERT_TRUE(other.Create(WS_OVERLAPPEDWINDOW));
  CFrameHookImpostor impostor;
  XTPHookManager()->SetHook(other.GetSafeHwnd(), &impostor);

  // The address is taken as a number while the object lives and is used after its deletion, so
  // FindFrameHook has to check an answer against the hooks that exist before it follows the
  // pointer.
  auto* pGone = new CXTPCommandBarsFrameHook;
  const LRESULT lGone = reinterpret_cast<LRESULT>(pGone);
  delete pGone;
  const struct {
    const char* name;
    LRESULT lAnswer;
  } cases[] = {
      {"a deleted hook", lGone},
      {"another window's live hook", reinterpret_cast<LRESULT>(hook)},
      {"any number", 0x12345678},
  };
  for (const auto& c : cases) {
    impostor.lAnswer = c.lAnswer;
    EXPECT_EQ(CXTPCommandBarsFrameHook::FindFrameHook(other.GetSafeHwnd()), nullptr) << c.name;
    CXTPCommandBarsFrameHook::OnWinEventReorder(nullptr, EVENT_OBJECT_REORDER, other.GetSafeHwnd(),
                                                OBJID_WINDOW, CHILDID_SELF, 0, 0);
    // KillTimer answers FALSE when there is no such timer and so serves as a probe. Neither window
    // may have one: not the window of the event, nor the one whose hook was named in the answer.
    EXPECT_FALSE(::KillTimer(hwnd(), XTP_TID_FRAME_REFRESH)) << c.name;
    EXPECT_FALSE(::KillTimer(other.GetSafeHwnd(), XTP_TID_FRAME_REFRESH)) << c.name;
  }
  XTPHookManager()->RemoveHook(other.GetSafeHwnd(), &impostor);
  other.DestroyWindow();
}

TEST_F(FrameHookTest, TheReorderCallbackStartsTheRefreshTimerOnlyForItsCase) {
  Attach();
  EXPECT_GE(XTPWinEventHook()->GetRefCount(), 1);
  // The timer starts when all conditions meet: the re-order event, the window object, no
  // composition and some border or scroll bar bit in the style. Each further case breaks one of
  // them.
  const struct {
    const char* name;
    DWORD dwEvent;
    LONG idObject;
    BOOL bDwm;
    BOOL bStripBorder;
    BOOL bTimer;
  } cases[] = {
      {"re-order of the window", EVENT_OBJECT_REORDER, OBJID_WINDOW, FALSE, FALSE, TRUE},
      {"another event", EVENT_OBJECT_SHOW, OBJID_WINDOW, FALSE, FALSE, FALSE},
      {"another object", EVENT_OBJECT_REORDER, OBJID_CLIENT, FALSE, FALSE, FALSE},
      {"on glass", EVENT_OBJECT_REORDER, OBJID_WINDOW, TRUE, FALSE, FALSE},
      {"no border bits", EVENT_OBJECT_REORDER, OBJID_WINDOW, FALSE, TRUE, FALSE},
  };
  const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongW(hwnd(), GWL_STYLE));
  for (const auto& c : cases) {
    hook->m_bDwmEnabled = c.bDwm;
    if (c.bStripBorder)
      ::SetWindowLongW(hwnd(), GWL_STYLE,
                       static_cast<LONG>(dwStyle & ~(WS_BORDER | WS_DLGFRAME | WS_VSCROLL | WS_HSCROLL)));
    CXTPCommandBarsFrameHook::OnWinEventReorder(nullptr, c.dwEvent, hwnd(), c.idObject,
                                                CHILDID_SELF, 0, 0);
    // KillTimer reports whether the callback started the timer and removes it too, so the next
    // case begins without one.
    EXPECT_EQ(::KillTimer(hwnd(), XTP_TID_FRAME_REFRESH), c.bTimer) << c.name;
    ::SetWindowLongW(hwnd(), GWL_STYLE, static_cast<LONG>(dwStyle));
    hook->m_bDwmEnabled = FALSE;
  }
  // The timer's tick refreshes and stops itself.
  ::SetTimer(hwnd(), XTP_TID_FRAME_REFRESH, 100, nullptr);
  ::SendMessageW(hwnd(), WM_TIMER, XTP_TID_FRAME_REFRESH, 0);
  EXPECT_FALSE(::KillTimer(hwnd(), XTP_TID_FRAME_REFRESH));
}

TEST_F(FrameHookTest, TheStyleRefreshHidesTheScrollAndDialogFrameBitsOnlyWhileItMeasures) {
  // WS_DLGFRAME is one half of WS_CAPTION, so an overlapped window has a bit to hide even without
  // scroll bars.
  const DWORD kStripped = WS_DLGFRAME | WS_VSCROLL | WS_HSCROLL;
  const struct {
    const char* name;
    DWORD dwStyle;
    BOOL bDwm;
    BOOL bMeasures;
  } cases[] = {
      {"caption and scroll bar", WS_OVERLAPPEDWINDOW | WS_VSCROLL, FALSE, TRUE},
      {"none of the bits", WS_POPUP | WS_THICKFRAME | WS_SYSMENU, FALSE, FALSE},
      {"on glass", WS_OVERLAPPEDWINDOW | WS_VSCROLL, TRUE, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDwm::bEnabled = c.bDwm;
    Attach(c.dwStyle);
    const DWORD dwBefore = static_cast<DWORD>(::GetWindowLongW(hwnd(), GWL_STYLE));
    site.ncCalcStyles.clear();
    site.nStyleChanges = 0;
    const int nFrames = painter->nFrames;
    ::SendMessageW(hwnd(), WM_TIMER, XTP_TID_FRAME_REFRESH, 0);
    ASSERT_EQ(site.ncCalcStyles.size(), c.bMeasures ? 1u : 0u);
    if (c.bMeasures) {
      EXPECT_EQ(site.ncCalcStyles[0], dwBefore & ~kStripped) << "measured without the bits";
      EXPECT_EQ(painter->nFrames, nFrames + 1) << "and redrawn";
    }
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongW(hwnd(), GWL_STYLE)), dwBefore) << "restored";
    // SetWindowLong normally tells the window with WM_STYLECHANGED, so 0 means that the hook kept
    // those messages back.
    EXPECT_EQ(site.nStyleChanges, 0) << "the window never saw the passing style";
    TearDown();
    SetUp();
  }
}

TEST_F(FrameHookTest, MinimisingAMaximisedWindowDropsItsMaximisedStyle) {
  Attach();
  const struct {
    WPARAM nType;
    BOOL bMaximised;
  } cases[] = {{SIZE_MINIMIZED, FALSE}, {SIZE_RESTORED, TRUE}, {SIZE_MAXIMIZED, TRUE}};
  for (const auto& c : cases) {
    SetStyle(WS_MAXIMIZE);
    ::SendMessageW(hwnd(), WM_SIZE, c.nType, MAKELPARAM(kWidth, kHeight));
    EXPECT_EQ((::GetWindowLongW(hwnd(), GWL_STYLE) & WS_MAXIMIZE) != 0, c.bMaximised) << c.nType;
  }
}

TEST_F(FrameHookTest, TheIdleUpdateRecalculatesTheFrameOnlyWhenAskedAndGoesOn) {
  Attach();
  site.nSizes = 0;
  ::PostMessageW(hwnd(), XTP_WM_IDLEUPDATECMDUI, 0, 0);
  PumpTestMessages();
  EXPECT_EQ(site.nSizes, 0);
  EXPECT_EQ(site.nIdleUpdates, 1);

  // The request just sets a flag. The next idle message clears it and lays the frame out once,
  // which the site sees as one WM_SIZE of type 0.
  hook->DelayRecalcFrameLayout();
  EXPECT_TRUE(hook->IsRecalcFramePending());
  ::PostMessageW(hwnd(), XTP_WM_IDLEUPDATECMDUI, 0, 0);
  PumpTestMessages();
  EXPECT_FALSE(hook->IsRecalcFramePending());
  EXPECT_EQ(site.nSizes, 1) << "RecalcFrameLayout re-laid the site out";
  EXPECT_EQ(site.nIdleUpdates, 2) << "the window still got the message";
}

TEST_F(FrameHookTest, TheRibbonDrawsTheCaptionOnlyWhileShownAtTheTop) {
  Attach(WS_OVERLAPPEDWINDOW, 0, TRUE);
  EXPECT_EQ(hook->GetRibbonBar(), ribbon);
  // The ribbon owns the caption while it is shown, visible and at the top. The height follows the
  // owner: 4 + 30 = 34 with the ribbon, 4 + 20 = 24 without.
  EXPECT_FALSE(hook->DrawsOwnCaption());
  EXPECT_EQ(hook->GetCaptionHeight(), kBorder + kRibbonCaption);
  ribbon->bShown = FALSE;
  EXPECT_TRUE(hook->DrawsOwnCaption());
  EXPECT_EQ(hook->GetCaptionHeight(), kBorder + kCaption);
  ribbon->bShown = TRUE;
  ribbon->m_barPosition = xtpBarBottom;
  EXPECT_TRUE(hook->DrawsOwnCaption());
  ribbon->m_barPosition = xtpBarTop;
  ribbon->m_bVisible = FALSE;
  EXPECT_TRUE(hook->DrawsOwnCaption());
}

TEST_F(FrameHookTest, ANewTitleRedrawsTheOwnCaptionOrRelaysTheRibbonOut) {
  for (BOOL bRibbon : {FALSE, TRUE}) {
    Attach(WS_OVERLAPPEDWINDOW, 0, bRibbon);
    // Both captions show the title and are drawn again. The ribbon's is part of a bar in the
    // client area, which takes a layout pass, seen as one WM_SIZE; the window's own needs just the
    // repaint.
    const int nFrames = painter->nFrames;
    site.nSizes = 0;
    EXPECT_TRUE(::SetWindowTextW(hwnd(), L"Renamed"));
    wchar_t szText[16] = {};
    ::GetWindowTextW(hwnd(), szText, 16);
    EXPECT_STREQ(szText, L"Renamed") << "the window still took the text";
    EXPECT_GT(painter->nFrames, nFrames);
    EXPECT_EQ(site.nSizes, bRibbon ? 1 : 0) << "only the ribbon's caption is laid out again";
    TearDown();
    SetUp();
  }
}

TEST_F(FrameHookTest, ThemeImageChangesRefreshThePaintManagerAndRedraw) {
  Attach();
  const int nRefreshes = paint->nRefreshes, nFrames = painter->nFrames;
  XTPResourceImages()->GetConnection()->SendEvent(XTP_NC_RESOURCEIMAGES_CHANGED, 0, 0);
  EXPECT_EQ(paint->nRefreshes, nRefreshes + 1);
  EXPECT_EQ(painter->nFrames, nFrames + 1);
}

TEST_F(FrameHookTest, DetachingUnhooksAndRestoresTheWindow) {
  Attach();
  // The event hook is shared and counted, so what is checked is that this frame gives up its one
  // reference, not that the hook ends.
  const int nRef = XTPWinEventHook()->GetRefCount();
  commandBars->EnableFrameTheme(FALSE);
  EXPECT_EQ(XTPHookManager()->Lookup(hwnd()), nullptr);
  EXPECT_EQ(XTPWinEventHook()->GetRefCount(), nRef - 1);
  EXPECT_EQ(::GetWindowRgn(hwnd(), ::CreateRectRgn(0, 0, 0, 0)), ERROR);
  EXPECT_EQ(::SendMessageW(hwnd(), CXTPCommandBarsFrameHook::GetFrameHookMessage(), 0, 0), 0);
  RECT rcSystem = {0, 0, kWidth, kHeight};
  ::DefWindowProcW(hwnd(), WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rcSystem));
  EXPECT_EQ(ClientInWindow(), CRect(rcSystem)) << "the system frame is back";
}

}  // namespace
