// A demonstration strip for reviewers: a toolbar row and a menu column laid
// out and drawn with the default theme, written as commandbars-layout.png.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "FormImage.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlCheckBox.h"
#include "xtp/commandbars/XTPControlHyperlink.h"
#include "xtp/commandbars/XTPControlLabel.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/tests/XTPTestCommandBar.h"
#include "xtp/common/XTPImageManager.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::DibTarget;

// This count sizes the colour table and the image list and bounds the loop that fills it. The test
// repeats the number as literal ids 1 to 6, so a change here must be carried there too.
constexpr int kIcons = 6;
const COLORREF kIconColors[kIcons] = {RGB(200, 40, 40),  RGB(40, 140, 40), RGB(40, 80, 200),
                                      RGB(200, 160, 20), RGB(130, 40, 160), RGB(20, 150, 160)};

// Six 16 x 16 icons for the commands 1 to 6: coloured tiles with a frame.
HIMAGELIST MakeIcons() {
  // ILC_MASK is required because the images go in through ImageList_AddMasked.
  HIMAGELIST hList = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, kIcons, 0);
  // The bitmaps are made compatible with the screen DC. A fresh memory DC holds a monochrome
  // bitmap, so one made from it would lose the tile colours.
  HDC hScreen = ::GetDC(nullptr);
  for (int i = 0; i < kIcons; i++) {
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 16, 16);
    HDC hDC = ::CreateCompatibleDC(hScreen);
    HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    RECT rc = {0, 0, 16, 16};
    ::FillRect(hDC, &rc, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    HBRUSH hBrush = ::CreateSolidBrush(kIconColors[i]);
    // The left edge alternates between 2 and 3, so tiles at even i are 12 pixels wide and those at
    // odd i are 11.
    RECT rcTile = {2, 2 + i % 2, 14, 14};
    ::FillRect(hDC, &rcTile, hBrush);
    ::DeleteObject(hBrush);
    ::FrameRect(hDC, &rcTile, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    // White turns transparent here, which leaves only the framed tile. The bitmap must already be
    // out of its DC at this point. The list keeps its own copy, so the bitmap can be deleted
    // afterwards.
    ImageList_AddMasked(hList, hBitmap, RGB(255, 255, 255));
    ::DeleteObject(hBitmap);
  }
  ::ReleaseDC(nullptr, hScreen);
  return hList;
}

// The bar's controls as the bar's own drawing does it, at an offset.
void DrawBar(CDC* pDC, CXTPCommandBar* pBar, CPoint ptOrigin, CSize sz) {
  CXTPPaintManager* pPaint = pBar->GetPaintManager();
  // Controls draw in bar coordinates starting at (0, 0), and the viewport origin moves them to
  // their place in the picture. The old origin is put back at the end because both bars share one
  // DC.
  CPoint ptOld = pDC->SetViewportOrg(ptOrigin);
  CRect rc(CPoint(0, 0), sz);
  pDC->FillSolidRect(rc, pPaint->GetColor(COLOR_3DFACE));
  pDC->Draw3dRect(rc, pPaint->GetColor(COLOR_3DHIGHLIGHT), pPaint->GetColor(COLOR_3DSHADOW));
  pDC->SetBkMode(TRANSPARENT);
  CFont* pOldFont = pDC->SelectObject(pPaint->GetRegularFont());
  // Tracks whether a visible control has been drawn yet. Hidden controls are skipped before it is
  // cleared, so a group that opens the visible run gets no separator in front of it.
  BOOL bFirst = TRUE;
  for (int i = 0; i < pBar->GetControlCount(); i++) {
    CXTPControl* pControl = pBar->GetControl(i);
    if (!pControl->IsVisible()) continue;
    if (pControl->GetBeginGroup() && !bFirst) pPaint->DrawBarSeparator(pDC, pBar, pControl, TRUE);
    bFirst = FALSE;
    // Set again for each control because the colour depends on its state, as with the disabled
    // Print item.
    pDC->SetTextColor(pPaint->GetControlStateTextColor(pControl));
    pControl->Draw(pDC);
  }
  pDC->SelectObject(pOldFont);
  pDC->SetViewportOrg(ptOld);
}

TEST(CommandBarsLayoutScreenshot, ToolbarRowAndMenuColumn) {
  CXTPPaintManager* pPaint = CXTPPaintManager::CreateTheme(xtpThemeOffice2000);
  pPaint->RefreshMetrics();
  CXTPImageManager* pImages = new CXTPImageManager;
  pImages->AddImageList(MakeIcons(), 1, TRUE);

  // The width is the 440 pixel toolbar plus a margin of 10 on either side.
  DibTarget target(460, 250);
  target.Fill(0xFFFFFFFF);
  CDC dc;
  dc.Attach(target.dc());

  // The toolbar: icon buttons, a split button, a check box, a label, a
  // hyperlink, a separator, and a run that does not fit.
  CXTPTestCommandBar toolbar;
  toolbar.m_pPaintManager = pPaint;
  // Storing the raw pointer takes no reference, so each bar's share of the theme and of the images
  // is added by hand.
  pPaint->InternalAddRef();
  toolbar.m_pImageManager = pImages;
  pImages->InternalAddRef();
  toolbar.m_barPosition = xtpBarTop;
  CXTPControls* pControls = toolbar.GetControls();
  for (int nId = 1; nId <= 3; nId++) pControls->Add(xtpControlButton, nId);
  CXTPControl* pSplit = pControls->Add(xtpControlButton, 4);
  pSplit->m_controlType = xtpControlSplitButtonPopup;  // the popup class comes later
  pSplit->SetCaption(L"Paste");
  pSplit->SetStyle(xtpButtonIconAndCaption);
  CXTPControl* pCheck = pControls->AddControl(new CXTPControlCheckBox, 101);
  pCheck->SetCaption(L"Wrap");
  pCheck->m_bChecked = TRUE;
  pCheck->SetBeginGroup(TRUE);
  CXTPControl* pLabel = pControls->Add(xtpControlLabel, 102);
  pLabel->SetCaption(L"Zoom:");
  pLabel->SetStyle(xtpButtonCaption);
  CXTPControl* pLink = pControls->AddControl(new CXTPControlHyperlink, 103);
  pLink->SetCaption(L"Help");
  pLink->SetTooltip(L"https://example.test/help");
  for (int nId = 5; nId <= 6; nId++) {
    CXTPControl* pButton = pControls->Add(xtpControlButton, nId);
    pButton->SetBeginGroup(nId == 5);
  }
  // Ids 1 to 6 are each added twice more, which brings the toolbar to 21 controls.
  for (int i = 0; i < 12; i++) pControls->Add(xtpControlButton, 1 + i % 6);  // the overflow

  const int nLength = 440;
  CRect rcBorders = pPaint->GetBarBorders(&toolbar);
  // The controls get 426 of the 440 pixels, and the last 14 stay free for the expand button.
  // Layout has to come before the count and the drawing, since both read the visibility it leaves
  // in the controls.
  CSize szBar = pControls->CalcToolbarLayout(&dc, nLength - 14, LM_HORZDOCK | LM_COMMIT | 0x80,
                                             rcBorders);
  int nHidden = 0;
  for (int i = 0; i < pControls->GetCount(); i++)
    if (pControls->GetAt(i)->GetHideFlags() & xtpHideWrap) nHidden++;
  EXPECT_GT(nHidden, 0);  // the overflow run
  EXPECT_EQ(szBar.cx, nLength - 14);
  // Widened back to the full length so that the face and the border also cover the expand button's
  // strip.
  szBar.cx = nLength;
  DrawBar(&dc, &toolbar, CPoint(10, 10), szBar);
  // The expand button with its chevrons for the hidden run.
  CXTPControlButton expand;
  expand.SetParent(&toolbar);
  // The type behind the last pointer changes with the flag before it: a CSize with FALSE here, a
  // BOOL with TRUE below.
  pPaint->DrawSpecialButton(&dc, 0, &expand, &toolbar, FALSE, &szBar);
  BOOL bHidden = TRUE;
  // DrawBar has restored the origin, so the toolbar's offset is applied again for this call.
  CPoint ptOld = dc.SetViewportOrg(10, 10);
  pPaint->DrawSpecialButton(&dc, 0, &expand, &toolbar, TRUE, &bHidden);
  dc.SetViewportOrg(ptOld);

  // The menu column.
  CXTPTestCommandBar menu;
  menu.m_pPaintManager = pPaint;
  pPaint->InternalAddRef();
  menu.m_pImageManager = pImages;
  pImages->InternalAddRef();
  menu.m_barType = xtpBarTypePopup;
  menu.m_barPosition = xtpBarPopup;
  CXTPControls* pItems = menu.GetControls();
  // bChecked is an int underneath, so the 2 in row 202 reaches the control unchanged. Ids 1 and 2
  // share the toolbar's icons, while 201 to 204 lie outside the six-icon list.
  const struct {
    int nId;
    const wchar_t* caption;
    BOOL bGroup, bEnabled, bChecked;
  } items[] = {
      {1, L"&New\tCtrl+N", FALSE, TRUE, FALSE}, {2, L"&Open...\tCtrl+O", FALSE, TRUE, FALSE},
      {201, L"&Word wrap", TRUE, TRUE, TRUE},    {202, L"&Large icons", FALSE, TRUE, 2},
      {203, L"&Print\tCtrl+P", TRUE, FALSE, FALSE}, {204, L"&Recent files", FALSE, TRUE, FALSE},
  };
  for (const auto& item : items) {
    CXTPControl* pItem = pItems->Add(xtpControlButton, item.nId);
    pItem->SetCaption(item.caption);
    pItem->m_bBeginGroup = item.bGroup;
    pItem->m_bEnabled = item.bEnabled;
    pItem->m_bChecked = item.bChecked;
  }
  // The indexes follow the table order from zero: 5 is Recent files and 3 is Large icons.
  // Reordering the rows means changing them. The types are set before the layout so that it
  // measures the final kinds.
  pItems->GetAt(5)->m_controlType = xtpControlPopup;  // a sub-menu
  pItems->GetAt(3)->m_controlType = xtpControlRadioButton;
  CRect rcMenuBorders(3, 3, 3, 3);
  CSize szMenu = pItems->CalcMenuLayout(&dc, 0, 0, rcMenuBorders);
  // Six rows of bare text are the lower bound, and borders and padding must add to it.
  EXPECT_GT(szMenu.cy, 6 * pPaint->GetTextHeight());
  // The toolbar starts at y = 10, so this leaves a gap of 20 below it. A bar 26 high ends at 36
  // and the menu starts at 56.
  CPoint ptMenu(10, szBar.cy + 30);
  DrawBar(&dc, &menu, ptMenu, szMenu);
  // The DC belongs to the target. Without the detach, the CDC destructor would delete it.
  dc.Detach();

  // Something was drawn in both places.
  EXPECT_FALSE(target.IsUniform(CRect(10, 10, 10 + szBar.cx, 10 + szBar.cy), target.Pixel(12, 12)));
  // The reference pixel sits just inside the one-pixel edge, where DrawBar has filled the face
  // colour.
  EXPECT_FALSE(target.IsUniform(CRect(ptMenu, szMenu), target.Pixel(ptMenu.x + 1, ptMenu.y + 1)));

  // The layout checks above are EXPECTs, which do not stop the test, so the picture is still
  // written when one of them fails.
  const std::wstring path = zel::testing::ScreenshotPath(L"commandbars-layout");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));

  // These drop the test's own references. The bars are locals destroyed after this, and the
  // references added for them keep both objects alive until then.
  pImages->InternalRelease();
  pPaint->InternalRelease();
}

}  // namespace
