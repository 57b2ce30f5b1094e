// The dialog bar: its caption line and close button, the client sizes it
// keeps docked and floating, border resizing with its minimum, the child
// window it moves and whose clicks it leaves alone.
#include <gtest/gtest.h>

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDialogBar.h"
#include "xtp/commandbars/tests/DockingTestBed.h"
#include "xtp/common/XTPResourceManager.h"
#include "zel/testing/DibTarget.h"

namespace {

// Reaches the dock context's border step.
class CTestDockContext : public CXTPDockContext {
 public:
  using CXTPDockContext::CXTPDockContext;
  void Stretch(int nHitTest, CPoint ptGrab, CPoint pt) {
    m_nHitTest = nHitTest;
    m_ptLast = ptGrab;
    m_pBar->GetWindowRect(&m_rectDragFloat);
    StretchDialogBar(pt);
  }
};

class DialogBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    XTPSetResourceModule(::GetModuleHandleW(nullptr));
    bar = new CXTPDialogBar;
    ASSERT_EQ(bed.pCommandBars->Add(bar, L"Tools", xtpBarLeft), bar);
    bar->SetCaption(L"Properties");
    bed.pCommandBars->RecalcFrameLayout();
    nCaption = bar->GetBorders().top - bar->m_rcBorders.top;
  }
  void TearDown() override { XTPSetResourceModule(nullptr); }

  CRect WindowRect() const {
    CRect rc;
    bar->GetWindowRect(&rc);
    return rc;
  }
  CXTPDialogBar::CControlCaptionPopup* Caption() const {
    return dynamic_cast<CXTPDialogBar::CControlCaptionPopup*>(
        bar->GetControls()->FindControl(XTP_ID_DIALOGBAR_CAPTION));
  }

  CDockingTestBed bed{CRect(100, 100, 700, 600)};
  CXTPDialogBar* bar = nullptr;  // held by the manager
  int nCaption = 0;
};

TEST_F(DialogBarTest, IsMadeByNameAndStartsWithItsDefaults) {
  CObject* pObject = CRuntimeClass::CreateObject("CXTPDialogBar");
  auto* pBar = dynamic_cast<CXTPDialogBar*>(pObject);
  ASSERT_NE(pBar, nullptr);
  EXPECT_TRUE(pBar->IsDialogBar());
  EXPECT_FALSE(pBar->IsCustomizable());
  EXPECT_EQ(pBar->m_szDockingClient, CSize(200, 200));
  EXPECT_EQ(pBar->m_szFloatingClient, CSize(200, 200));
  EXPECT_EQ(pBar->m_szMinTrackRect, CSize(50, 50));
  EXPECT_EQ(pBar->m_rcBorders, CRect(3, 3, 3, 3));
  ASSERT_NE(pBar->GetCaptionPopupBar(), nullptr);
  pBar->InternalRelease();
}

TEST_F(DialogBarTest, TheCaptionLineHoldsTheTitleAndTheCloseButton) {
  ASSERT_GT(nCaption, 0);
  const CSize sz = bar->CalcDockingLayout(32000, LM_VERTDOCK | LM_COMMIT);
  EXPECT_EQ(sz, CSize(206, 206 + nCaption));
  EXPECT_EQ(bar->m_nCaptionHeight, 3 + nCaption);
  CXTPControl* pHide = bar->GetControls()->FindControl(XTP_ID_TOOLBAR_HIDE);
  ASSERT_NE(pHide, nullptr);
  ASSERT_NE(Caption(), nullptr);
  EXPECT_TRUE(pHide->GetTemporary());
  EXPECT_TRUE(Caption()->GetTemporary());
  bar->CalcDockingLayout(32000, LM_VERTDOCK | LM_COMMIT);
  const int nTop = 3 + nCaption / 2 - 8;
  EXPECT_EQ(pHide->GetRect(), CRect(203 - 16, nTop, 203, nTop + 16));
  EXPECT_EQ(Caption()->GetRect().right, 203 - 16);
  EXPECT_EQ(Caption()->GetRect().Height(), 16);
  EXPECT_EQ(Caption()->GetCaption(), L"Properties");
  bar->SetCaption(nullptr);
  bar->CalcDockingLayout(32000, LM_VERTDOCK);
  EXPECT_EQ(Caption()->GetCaption(), L"Tools") << "the window text";

  // Not closeable: the button stays, hidden.
  bar->m_bCloseable = FALSE;
  bar->CalcDockingLayout(32000, LM_VERTDOCK);
  ASSERT_EQ(bar->GetControls()->FindControl(XTP_ID_TOOLBAR_HIDE), pHide);
  EXPECT_EQ(pHide->GetHideFlags(), DWORD(xtpHideGeneric));
  EXPECT_EQ(Caption()->GetRect().right, 203);
  bar->m_bCloseable = TRUE;

  // Without the caption line.
  bar->m_bCaptionVisible = FALSE;
  EXPECT_EQ(bar->CalcDockingLayout(32000, LM_VERTDOCK), CSize(206, 206));
  EXPECT_EQ(bar->m_nCaptionHeight, 0);
  EXPECT_EQ(bar->CalcDockingLayout(300, LM_VERTDOCK | LM_STRETCH), CSize(206, 300));
  EXPECT_EQ(bar->GetBorders(), CRect(3, 3, 3, 3));
  bar->m_bCaptionVisible = TRUE;
}

TEST_F(DialogBarTest, TheCloseButtonHidesTheBar) {
  bar->CalcDockingLayout(32000, LM_VERTDOCK);
  ASSERT_TRUE(bar->IsVisible());
  bar->GetControls()->FindControl(XTP_ID_TOOLBAR_HIDE)->OnExecute();
  EXPECT_FALSE(bar->IsVisible());
  bar->SetVisible(TRUE);
}

TEST_F(DialogBarTest, AnEmptyCaptionPopupIsPlainTextAndOpensNothing) {
  const COLORREF clrText = ::GetSysColor(COLOR_BTNTEXT);
  for (BOOL bCommands : {FALSE, TRUE}) {
    if (bCommands) bar->GetCaptionPopupBar()->GetControls()->Add(xtpControlButton, 100);
    bar->CalcDockingLayout(32000, LM_VERTDOCK);
    CXTPDialogBar::CControlCaptionPopup* pCaption = Caption();
    ASSERT_NE(pCaption, nullptr);
    EXPECT_EQ(pCaption->m_bHasDropDown, bCommands);
    zel::testing::DibTarget target(300, 40);
    target.Fill(0xFFFFFFFF);
    pCaption->SetRect(CRect(0, 0, 200, 16));
    pCaption->Draw(CDC::FromHandle(target.dc()));
    // The triangle's tip row, 9 pixels from the right edge.
    const COLORREF clrTip = target.Pixel(200 - 9, 8 + 1);
    if (bCommands) {
      EXPECT_NE(clrTip, RGB(255, 255, 255));
    } else {
      EXPECT_EQ(clrTip, RGB(255, 255, 255));
      BOOL bText = FALSE;
      for (int x = 2; x < 100 && !bText; ++x)
        for (int y = 0; y < 16 && !bText; ++y) bText = target.Pixel(x, y) == clrText;
      EXPECT_TRUE(bText) << "the title in the button-text colour";
      EXPECT_TRUE(pCaption->OnSetPopup(TRUE));
      EXPECT_FALSE(bar->GetCaptionPopupBar()->GetSafeHwnd()) << "nothing opened";
    }
  }
}

TEST_F(DialogBarTest, ADockedResizeChangesOnlyTheDockedWidth) {
  CRect rc = WindowRect();
  ASSERT_EQ(bar->GetPosition(), xtpBarLeft);
  // The right border answers the hit test; the bottom one too.
  EXPECT_EQ(bar->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rc.right - 1, rc.CenterPoint().y)),
            HTRIGHT);
  EXPECT_EQ(bar->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rc.CenterPoint().x, rc.bottom - 1)),
            HTBOTTOM);
  bar->m_dwFlags |= xtpFlagStretched;
  EXPECT_NE(bar->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rc.CenterPoint().x, rc.bottom - 1)),
            HTBOTTOM)
      << "a stretched bar on the left has no bottom border";
  bar->m_dwFlags &= ~DWORD(xtpFlagStretched);

  bar->ResizeTo(HTRIGHT, CRect(rc.left, rc.top, rc.left + 256, rc.bottom));
  EXPECT_EQ(bar->m_szDockingClient, CSize(250, 200));
  EXPECT_EQ(bar->m_szFloatingClient, CSize(200, 200));
  bed.pCommandBars->RecalcFrameLayout();
  EXPECT_EQ(WindowRect().Width(), 256);

  // The dock context's border step moves the right edge by the pointer's
  // move, wherever in the border it was grabbed.
  CTestDockContext context(bar);
  rc = WindowRect();
  context.Stretch(HTRIGHT, CPoint(rc.right - 2, rc.top + 40), CPoint(rc.right + 18, rc.top + 40));
  EXPECT_EQ(bar->m_szDockingClient, CSize(270, 200));
}

TEST_F(DialogBarTest, AFloatingBarKeepsItsMinimumSize) {
  ASSERT_TRUE(bar->CreateToolBarWindow(&bed.site, TRUE));
  ASSERT_TRUE(bed.pCommandBars->FloatCommandBar(bar));
  ASSERT_TRUE(bar->IsFloating());
  CRect rc = WindowRect();
  EXPECT_EQ(bar->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rc.left, rc.top)), HTTOPLEFT);
  EXPECT_EQ(bar->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rc.right - 1, rc.bottom - 1)),
            HTBOTTOMRIGHT);
  struct Case {
    CSize sz;
    bool bTaken;
  } cases[] = {{CSize(49, 120), false}, {CSize(120, 49), false}, {CSize(50, 50), true},
               {CSize(160, 140), true}};
  for (const Case& c : cases) {
    const CSize szBefore = bar->m_szFloatingClient;
    bar->ResizeTo(HTBOTTOMRIGHT, CRect(rc.TopLeft(), c.sz));
    if (!c.bTaken) {
      EXPECT_EQ(bar->m_szFloatingClient, szBefore) << c.sz.cx << "x" << c.sz.cy;
      continue;
    }
    EXPECT_EQ(bar->m_szFloatingClient, CSize(c.sz.cx - 6, c.sz.cy - 6 - nCaption));
    const CRect rcNow = WindowRect();
    EXPECT_EQ(rcNow.TopLeft(), rc.TopLeft());
    EXPECT_EQ(rcNow.Size(), c.sz) << rcNow.Width() << "x" << rcNow.Height();
  }
  EXPECT_EQ(bar->m_szDockingClient, CSize(200, 200));
}

TEST_F(DialogBarTest, TheChildFillsTheClientAndKeepsItsClicks) {
  HWND hChild = ::CreateWindowExW(0, L"STATIC", L"child", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                  bar->GetSafeHwnd(), nullptr, nullptr, nullptr);
  ASSERT_TRUE(hChild);
  bar->SetChild(hChild);
  bar->MoveChild(CRect(0, 0, 206, 228));
  CRect rcChild;
  ::GetWindowRect(hChild, &rcChild);
  bar->ScreenToClient(&rcChild);
  EXPECT_EQ(rcChild, CRect(3, 3 + nCaption, 203, 225));

  bar->CalcDockingLayout(32000, LM_VERTDOCK | LM_COMMIT);
  CRect rc = WindowRect();
  EXPECT_EQ(bar->HitTestTracking(CPoint(rc.left + 20, rc.top + 5)), 1);
  EXPECT_EQ(bar->HitTestTracking(CPoint(rc.left + 20, rc.top + 3 + nCaption + 10)), -2);
  ::DestroyWindow(hChild);
}

TEST_F(DialogBarTest, TheFocusInsideMakesTheBarActive) {
  HWND hEdit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 3, 30, 100, 20,
                                 bar->GetSafeHwnd(), nullptr, nullptr, nullptr);
  bed.site.SetForegroundWindow();
  ::SetFocus(hEdit);
  if (::GetFocus() != hEdit) {
    ::DestroyWindow(hEdit);
    GTEST_SKIP() << "the focus cannot be set here";
  }
  bar->OnIdleUpdateCmdUI(TRUE, 0);
  EXPECT_TRUE(bar->IsActive());
  ::SetFocus(bed.site.GetSafeHwnd());
  bar->OnIdleUpdateCmdUI(TRUE, 0);
  EXPECT_FALSE(bar->IsActive());
  ::DestroyWindow(hEdit);
}

}  // namespace
