// The caption text on glass by Windows version and visual styles, through
// a fake visual-styles binding; and the glass caption test.
#include <gtest/gtest.h>

#include "mfc/win/Dc.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonPlainPaintManager.h"
#include "xtp/ribbon/XTPRibbonTabTheme.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/ribbon/tests/RibbonTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/TestImages.h"

namespace {

// Holds both directions of the fake: bThemed, bBuffer and hBuffer decide what the fakes answer,
// while the other fields keep the arguments of the latest themed text call and the number of such
// calls.
struct FakeThemeState {
  BOOL bThemed = TRUE;
  BOOL bBuffer = TRUE;
  int nTextCalls = 0;
  int nPart = 0;
  int nState = 0;
  DWORD dwFlags = 0;
  DWORD dwOptions = 0;
  int nGlow = 0;
  HDC hBuffer = nullptr;
};
// Global because the binding takes plain function pointers, which leave no room for a context
// argument. The fixture resets it for each case.
FakeThemeState g_fake;

// The handle only has to be non-null. It is passed to other fakes, which ignore it, so the made-up
// value is never used as a real theme.
HTHEME WINAPI FakeOpen(HWND, LPCWSTR) { return reinterpret_cast<HTHEME>(0x1234); }
HRESULT WINAPI FakeClose(HTHEME) { return S_OK; }
BOOL WINAPI FakeIsAppThemed() { return g_fake.bThemed; }
// Draws nothing and records what it was asked to draw. Missing options are stored as zeros, so a
// null pointer shows up as a failed comparison and not as a crash.
HRESULT WINAPI FakeDrawText(HTHEME, HDC, int nPart, int nState, LPCWSTR, int, DWORD dwFlags, RECT*,
                            const DTTOPTS* pOptions) {
  ++g_fake.nTextCalls;
  g_fake.nPart = nPart;
  g_fake.nState = nState;
  g_fake.dwFlags = dwFlags;
  g_fake.dwOptions = pOptions ? pOptions->dwFlags : 0;
  g_fake.nGlow = pOptions ? pOptions->iGlowSize : 0;
  return S_OK;
}
// A refused buffer shows only in the null DC; the returned handle is non-null in both cases. The
// painter therefore has to look at the DC before it draws.
HPAINTBUFFER WINAPI FakeBegin(HDC, const RECT*, BP_BUFFERFORMAT, BP_PAINTPARAMS*, HDC* phdc) {
  *phdc = g_fake.bBuffer ? g_fake.hBuffer : nullptr;
  return reinterpret_cast<HPAINTBUFFER>(0x99);
}
HRESULT WINAPI FakeEnd(HPAINTBUFFER, BOOL) { return S_OK; }

// Runs a painter against a chosen Windows version and the fake visual styles. The bed is a member,
// so its ribbon is built before the constructor body installs the fakes, and the destructor body
// removes them before the bed is torn down. Both overrides are global, so only one fixture should
// live at a time.
class CaptionTextFixture {
 public:
  CaptionTextFixture(DWORD dwMajor, DWORD dwMinor, BOOL bMaximized) {
    OSVERSIONINFOW os = {};
    os.dwOSVersionInfoSize = sizeof(os);
    os.dwMajorVersion = dwMajor;
    os.dwMinorVersion = dwMinor;
    os.dwPlatformId = VER_PLATFORM_WIN32_NT;
    XTPSetOsVersionRecordForTesting(&os);
    XTP_UXTHEME_FUNCTIONS& fns = m_fns;  // the binding keeps the pointer
    fns.pfnOpenThemeData = FakeOpen;
    fns.pfnCloseThemeData = FakeClose;
    fns.pfnIsAppThemed = FakeIsAppThemed;
    fns.pfnDrawThemeTextEx = FakeDrawText;
    fns.pfnBeginBufferedPaint = FakeBegin;
    fns.pfnEndBufferedPaint = FakeEnd;
    CXTPWinThemeWrapper::OverrideBinding(&fns);
    // The reset has to come before hBuffer is set below, as it would otherwise wipe the handle.
    g_fake = FakeThemeState();
    m_dcBuffer.CreateCompatibleDC(nullptr);
    g_fake.hBuffer = m_dcBuffer.GetSafeHdc();
    m_dc.CreateCompatibleDC(nullptr);
    // A new memory DC holds a one-pixel monochrome bitmap, so a 32-bit surface large enough for
    // the text rectangle is selected into it.
    m_bitmap.CreateBitmap(200, 40, 1, 32, nullptr);
    m_dc.SelectObject(&m_bitmap);
    // The window is really maximised, as the painter is given the site window itself.
    if (bMaximized) bed.site.ShowWindow(SW_MAXIMIZE);
    m_pPainter = bed.pRibbon->GetRibbonPaintManager();
  }
  ~CaptionTextFixture() {
    CXTPWinThemeWrapper::OverrideBinding(nullptr);
    XTPSetOsVersionRecordForTesting(nullptr);
  }
  void Draw(BOOL bActive = TRUE) {
    // A marker colour. If it is still there after the call, the painter did not draw plain text
    // with a colour of its own on this DC.
    m_dc.SetTextColor(0x123456);
    m_pPainter->DrawCaptionTextOnGlass(&m_dc, L"Title", &bed.site, bActive, CRect(10, 5, 190, 35));
  }

  XTP_UXTHEME_FUNCTIONS m_fns;
  RibbonTestBed bed;
  CDC m_dc;
  CDC m_dcBuffer;
  CBitmap m_bitmap;
  CXTPRibbonPaintManager* m_pPainter = nullptr;
};

}  // namespace

TEST(RibbonCaptionText, ByVersionStylesAndWindowState) {
  struct Case {
    DWORD dwMajor, dwMinor;
    BOOL bMaximized, bThemed;
    int nTextCalls;
    COLORREF clrPlain;  // the DC's text colour after a plain DrawText
    int nPart;
  };
  const Case cases[] = {
      // Vista maximised: white, no styles asked.
      {6, 0, TRUE, TRUE, 0, 0xFFFFFF, 0},
      // Not themed: plain black.
      {6, 0, FALSE, FALSE, 0, 0x000000, 0},
      {6, 1, TRUE, FALSE, 0, 0x000000, 0},
      // Themed: black with a glow of 8, the maximised part on a maximised
      // window.
      {6, 0, FALSE, TRUE, 1, 0x123456, 1},
      {6, 1, TRUE, TRUE, 1, 0x123456, 5},
      {10, 0, FALSE, TRUE, 1, 0x123456, 1},
  };
  for (const Case& c : cases) {
    // Packs the case into one number for the failure message: version 6.1 maximised reads 611, and
    // version 10.0 not maximised reads 1000.
    SCOPED_TRACE(c.dwMajor * 100 + c.dwMinor * 10 + c.bMaximized);
    CaptionTextFixture f(c.dwMajor, c.dwMinor, c.bMaximized);
    ASSERT_EQ(f.bed.site.IsZoomed() ? TRUE : FALSE, c.bMaximized);
    // Set after the fixture is built, because its constructor puts the fake state back to the
    // defaults.
    g_fake.bThemed = c.bThemed;
    f.Draw();
    EXPECT_EQ(g_fake.nTextCalls, c.nTextCalls);
    EXPECT_EQ(f.m_dc.GetTextColor(), c.clrPlain);
    // Without a themed call the recorded arguments are still at their defaults, so there is
    // nothing more to compare.
    if (c.nTextCalls == 0) continue;
    EXPECT_EQ(g_fake.nPart, c.nPart);
    EXPECT_EQ(g_fake.nState, 1);
    EXPECT_EQ(g_fake.dwFlags, 0x8824u);
    EXPECT_EQ(g_fake.dwOptions, 0x2800u);
    EXPECT_EQ(g_fake.nGlow, 8);
    // The black is set on the buffer's DC, where the themed text goes. The target DC keeps the
    // marker colour, as checked above.
    EXPECT_EQ(::GetTextColor(g_fake.hBuffer), 0u);
  }
}

TEST(RibbonCaptionText, InactiveStateAndNoBufferDrawsNothing) {
  CaptionTextFixture f(6, 1, FALSE);
  f.Draw(FALSE);
  // An inactive window changes the state from 1 to 2.
  EXPECT_EQ(g_fake.nState, 2);
  // Starts from fresh counters, so the call made for the inactive window above does not count in
  // the check below.
  g_fake = FakeThemeState();
  g_fake.bBuffer = FALSE;
  f.Draw();
  EXPECT_EQ(g_fake.nTextCalls, 0);
}

TEST(RibbonCaptionText, OnlyAComposedRibbonHasAGlassCaption) {
  RibbonTestBed bed;
  bed.AddTab(L"Home");
  // The caption rectangle is set by the layout, so a layout has to be committed before it is read.
  bed.pRibbon->CalcDockingLayout(600, LM_COMMIT | LM_HORZDOCK);
  CRect rc = bed.pRibbon->m_rcCaption;
  // No frame hook, no composition.
  EXPECT_FALSE(CXTPRibbonPaintManager::IsRectInDwmCaption(bed.pRibbon, &rc));
  EXPECT_FALSE(CXTPRibbonPaintManager::IsRectInDwmCaption(nullptr, &rc));
}

TEST(RibbonCaptionText, AControlIsOnGlassInTheComposedCaptionOrOnAComposedBar) {
  struct Case {
    const char* name;
    BOOL bDwm;
    BOOL bCaptionComposited;  // the bar itself paints with composition
    BOOL bInCaption;
    BOOL bExpected;
  };
  // Composition of the frame is needed in every positive case. With it, a control counts as on
  // glass if it lies in the caption, or anywhere once the bar itself is composited, as the third
  // row shows.
  const Case cases[] = {
      {"in the caption, composed", TRUE, FALSE, TRUE, TRUE},
      {"below the caption, composed", TRUE, FALSE, FALSE, FALSE},
      {"below the caption, the bar composed", TRUE, TRUE, FALSE, TRUE},
      {"in the caption, no composition", FALSE, FALSE, TRUE, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RibbonTestBed bed;
    bed.AddTab(L"Home");
    bed.pRibbon->m_barPosition = xtpBarTop;
    bed.pRibbon->EnableFrameTheme(TRUE);
    CXTPCommandBarsFrameHook* pHook = bed.pCommandBars->GetFrameHook();
    ASSERT_NE(pHook, nullptr);
    bed.pRibbon->CalcDockingLayout(600, LM_COMMIT | LM_HORZDOCK);
    // The flags are written straight into the hook, so the result does not depend on whether the
    // desktop running the test is composed. This comes after the layout, which therefore sees the
    // frame as it was.
    pHook->m_bDwmEnabled = c.bDwm;
    pHook->m_bCaptionComposited = c.bCaptionComposited;
    CXTPControl* pControl = bed.pRibbon->GetControls()->Add(xtpControlButton, 700);
    const CRect rcCaption = bed.pRibbon->m_rcCaption;
    // The control is placed by hand, 6 below the caption's top or 30 below its bottom, so it lies
    // clearly on one side of the edge.
    pControl->SetRect(c.bInCaption ? CRect(100, rcCaption.top + 6, 120, rcCaption.top + 16)
                                   : CRect(100, rcCaption.bottom + 30, 120, rcCaption.bottom + 40));
    EXPECT_EQ(pControl->HasDwmCompositedRect(), c.bExpected);
    pHook->m_bDwmEnabled = FALSE;
  }
  // A control on no bar is never on glass.
  CXTPControlButton free;
  EXPECT_FALSE(free.HasDwmCompositedRect());
}

// The tab captions go on glass where they lie in the composed caption,
// which a flat frame extends over the tab row; measuring never does.
TEST(RibbonCaptionText, TabCaptionsOnGlassFollowTheComposedCaptionAndTheFlatFrame) {
  // With the fakes in place, text drawn on glass ends in the fake text call, so the number of
  // those calls tells glass drawing from ordinary drawing.
  CaptionTextFixture f(6, 1, FALSE);
  f.bed.AddTab(L"Home");
  f.bed.pRibbon->m_barPosition = xtpBarTop;
  f.bed.pRibbon->EnableFrameTheme(TRUE);
  CXTPCommandBarsFrameHook* pHook = f.bed.pCommandBars->GetFrameHook();
  ASSERT_NE(pHook, nullptr);
  f.bed.pRibbon->CalcDockingLayout(600, LM_COMMIT | LM_HORZDOCK);
  CXTPRibbonControlTab* pStrip = f.bed.pRibbon->GetControlTab();
  ASSERT_NE(pStrip, nullptr);
  auto* pTheme = dynamic_cast<CXTPRibbonTabTheme*>(pStrip->GetPaintManager()->GetAppearanceSet());
  ASSERT_NE(pTheme, nullptr);
  CXTPRibbonPaintManager* pRibbon = f.bed.pRibbon->GetRibbonPaintManager();
  const CRect rcCaption = f.bed.pRibbon->m_rcCaption;
  const CRect rcInTabRow(100, rcCaption.bottom + 2, 140, rcCaption.bottom + 12);
  const CRect rcInCaption(100, rcCaption.top + 2, 140, rcCaption.top + 12);
  // Guards the setup: if the tab row were too low to hold the rectangle, the flat frame case would
  // test a place outside the row.
  ASSERT_LT(rcInTabRow.bottom, rcCaption.bottom + f.bed.pRibbon->GetTabsHeight());
  const struct {
    const char* name;
    BOOL bDwm, bFlatFrame;
    CRect rc;
    UINT nFormat;
    int nGlassCalls;
  } cases[] = {
      {"caption, composed", TRUE, FALSE, rcInCaption, DT_SINGLELINE, 1},
      {"tab row, composed", TRUE, FALSE, rcInTabRow, DT_SINGLELINE, 0},
      {"tab row, composed flat frame", TRUE, TRUE, rcInTabRow, DT_SINGLELINE, 1},
      {"tab row, flat frame, no composition", FALSE, TRUE, rcInTabRow, DT_SINGLELINE, 0},
      {"measuring in the caption", TRUE, TRUE, rcInCaption, DT_SINGLELINE | DT_CALCRECT, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pHook->m_bDwmEnabled = c.bDwm;
    pRibbon->m_bFlatFrame = c.bFlatFrame;
    // Only the counter is cleared. Resetting the whole state would also lose the buffer DC, and no
    // glass text could then be drawn.
    g_fake.nTextCalls = 0;
    // A copy, since DrawText takes the rectangle by pointer and may change it, above all when
    // measuring.
    CRect rc = c.rc;
    pTheme->DrawText(&f.m_dc, pStrip, CString(L"Home"), &rc, c.nFormat);
    EXPECT_EQ(g_fake.nTextCalls, c.nGlassCalls);
  }
  pHook->m_bDwmEnabled = FALSE;
  pRibbon->m_bFlatFrame = FALSE;
}

// The frame icon is stretched to the rectangle on every frame; on a composed
// frame whether the icon carries alpha is remembered per icon handle.
TEST(RibbonFrameIcon, DrawnAtTheRectangleSizeAndAlphaRememberedOnGlass) {
  // The bytes run blue, green, red, alpha, so this is the opaque red that the pixel checks expect
  // as RGB(255, 0, 0).
  const auto red = [](int, int) { return zel::testing::Bgra{0, 0, 255, 255}; };
  HICON hMasked = zel::testing::MakeIcon(16, 16, red);
  HICON hAlpha = zel::testing::MakeIcon(16, 16, red, true);
  RibbonTestBed bed;
  bed.AddTab(L"Home");
  bed.pRibbon->m_barPosition = xtpBarTop;
  bed.pRibbon->EnableFrameTheme(TRUE);
  CXTPCommandBarsFrameHook* pHook = bed.pCommandBars->GetFrameHook();
  ASSERT_NE(pHook, nullptr);
  CXTPRibbonPaintManager* pPainter = bed.pRibbon->GetRibbonPaintManager();
  const struct {
    const char* name;
    BOOL bDwm;
    HICON hIcon;
    HICON hRemembered;
    BOOL bAlpha;
  } cases[] = {
      {"plain frame", FALSE, hMasked, nullptr, FALSE},
      {"composed, no alpha", TRUE, hMasked, hMasked, FALSE},
      {"composed, alpha", TRUE, hAlpha, hAlpha, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pHook->m_bDwmEnabled = c.bDwm;
    pPainter->m_hLastFrameIcon = nullptr;
    // Preset to the opposite of the expected answer, so that a painter that never looks at the
    // icon fails. The handle is cleared for the same reason, as a remembered icon need not be
    // examined again.
    pPainter->m_bLastFrameIconAlpha = !c.bAlpha;
    zel::testing::DibTarget dib(40, 40);
    dib.Fill(0xFFFFFFFF);
    pPainter->DrawFrameIcon(CDC::FromHandle(dib.dc()), bed.pRibbon, c.hIcon, CRect(4, 2, 36, 34));
    // The rectangle runs from (4, 2) to (36, 34), which is 32 by 32. Drawn at its own 16 by 16 the
    // icon would end at (19, 17), so red at (34, 32) proves the stretching.
    EXPECT_EQ(dib.Pixel(34, 32), RGB(255, 0, 0)) << "stretched to 32 x 32";
    EXPECT_EQ(dib.Pixel(5, 3), RGB(255, 0, 0));
    // This point and the next lie just outside the rectangle, which has to keep its white
    // background.
    EXPECT_EQ(dib.Pixel(37, 35), RGB(255, 255, 255));
    EXPECT_EQ(dib.Pixel(3, 1), RGB(255, 255, 255));
    // On the plain frame nothing is expected of the remembered values, so they are left unchecked.
    if (c.hRemembered) {
      EXPECT_EQ(pPainter->m_hLastFrameIcon, c.hRemembered);
      EXPECT_EQ(pPainter->m_bLastFrameIconAlpha, c.bAlpha);
    }
  }
  pHook->m_bDwmEnabled = FALSE;
  ::DestroyIcon(hMasked);
  ::DestroyIcon(hAlpha);
}
