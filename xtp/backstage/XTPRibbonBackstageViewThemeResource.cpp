/*
 * Paints the page from the theme's named pictures and its INI text colour. FillBackground has to
 * come first: it lays down the white, the top border and the menu column, and sets the transparent
 * mode that the captions depend on. DrawControl then settles the caption colour and passes the
 * item to DrawCommand or DrawTab, which differ in picture, font, indent and icon scaling. A
 * picture the theme lacks is skipped while the rest is still drawn. The text colour stays changed
 * in the DC after an item, but the font is put back.
 */
#include "xtp/backstage/XTPRibbonBackstageViewThemeResource.h"

#include "mfc/win/Dc.h"
#include "xtp/backstage/XTPRibbonBackstageView.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPDpiHelper.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"

namespace {

const CRect kItemMargins(2, 2, 2, 2);
constexpr UINT kCaptionFormat = DT_VCENTER | DT_SINGLELINE | DT_HIDEPREFIX;

COLORREF MenuTextColor() {
  // The black default equals 0, the value DrawControl treats as no colour of the theme's own.
  return XTPResourceImages()->GetIniColor(L"Ribbon", L"BackstageMenuTextColor", RGB(0, 0, 0));
}

// State n of k of the named picture over the rectangle; nothing when the
// theme has no such picture.
void DrawPicture(CDC* pDC, LPCTSTR lpszName, const CRect& rcDest, int nState, int nCount,
                 const CRect& rcMargins) {
  CXTPResourceImage* pImage = XTPResourceImages()->GetImage(lpszName);
  if (!pImage) return;
  pImage->DrawImage(pDC, rcDest, pImage->GetSource(nState, nCount), rcMargins);
}

CXTPImageManagerIcon* ItemIcon(CXTPRibbonBackstageView* pView, CXTPControl* pControl) {
  CXTPImageManager* pImageManager = pView->GetImageManager();
  // Without an image manager there is no icon, and the callers then leave the caption at its
  // unshifted start.
  return pImageManager ? pImageManager->GetImage(static_cast<UINT>(pControl->GetIconId()), 16)
                       : nullptr;
}

// The icon at the text's left, centred on the text rectangle, in the
// given size; the text then starts after it and the gap.
void DrawItemIcon(CDC* pDC, CXTPImageManagerIcon* pIcon, CRect& rcText, CSize szIcon, BOOL bEnabled,
                  int nIconGap) {
  // For a text rectangle from 9 to 31 and an icon 16 high, the top is (9 + 31 - 16) / 2 = 12.
  const CPoint pt(rcText.left, (rcText.top + rcText.bottom - szIcon.cy) / 2);
  pIcon->Draw(pDC, pt, pIcon->GetStateIcon(bEnabled ? xtpImageNormal : xtpImageDisabled), szIcon);
  // rcText is the caller's own rectangle, so a 16-pixel icon with a gap of 7 moves the caption 23
  // pixels right.
  rcText.left += szIcon.cx + nIconGap;
}

}  // namespace

void CXTPRibbonBackstageViewThemeResource::FillBackground(CDC* pDC,
                                                          CXTPRibbonBackstageView* pView) {
  CRect rc;
  pView->GetClientRect(&rc);
  pDC->FillSolidRect(rc, RGB(255, 255, 255));
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(MenuTextColor());
  DrawPicture(pDC, L"BackstageTopBorder", CRect(0, 0, rc.Width(), 2), 0, 1, CRect(0, 0, 0, 0));
  // The column starts at row 2, below the two rows of the top border.
  DrawPicture(pDC, L"BackstageMenuBackground", CRect(0, 2, pView->GetMenuWidth(), rc.bottom), 0, 1,
              CRect(0, 0, 0, 0));
}

void CXTPRibbonBackstageViewThemeResource::DrawControl(CDC* pDC, CXTPRibbonBackstageView* pView,
                                                       CXTPControl* pControl) {
  if (!pControl || !pControl->IsVisible(0)) return;
  const BOOL bEnabled = pControl->GetEnabled();
  const BOOL bActive = pControl == pView->GetActiveControl();
  const BOOL bHot = pControl == pView->GetHighlightedControl();
  const BOOL bFocused = pControl == pView->GetFocusedControl();

  // Black (or no key) keeps the colour the view set.
  if (const COLORREF clrText = MenuTextColor(); clrText != 0) pDC->SetTextColor(clrText);
  // The later assignments win: active replaces the theme colour with white, and disabled replaces
  // both with grey.
  if (bActive) pDC->SetTextColor(RGB(255, 255, 255));
  if (!bEnabled) pDC->SetTextColor(GetXtremeColor(XPCOLOR_GRAYTEXT));

  if (CXTPRibbonBackstageView::IsCommand(pControl))
    DrawCommand(pDC, pView, pControl, bEnabled, bHot || bFocused);
  else
    DrawTab(pDC, pView, pControl, bEnabled, bActive, bHot || bFocused);
}

void CXTPRibbonBackstageViewThemeResource::DrawCommand(CDC* pDC, CXTPRibbonBackstageView* pView,
                                                       CXTPControl* pControl, BOOL bEnabled,
                                                       BOOL bHighlighted) {
  const CRect rc = pControl->GetRect();
  // An idle command gets no picture, so the menu column shows through. Of the three states only 0
  // and 2 are chosen here.
  if (bHighlighted)
    DrawPicture(pDC, L"BackstageMenuCommand", rc, bEnabled ? 0 : 2, 3, kItemMargins);

  CFont* pOld = pDC->SelectObject(pView->GetCommandFont());
  CRect rcText(rc.left + m_nTextIndent, rc.top + 2, rc.right - 2, rc.bottom - 2);
  if (CXTPImageManagerIcon* pIcon = ItemIcon(pView, pControl)) {
    // Command icons grow with the screen only above 120 DPI.
    const CSize szIcon(XTPDpiHelper()->ScaleX(pIcon->GetWidth(), 120),
                       XTPDpiHelper()->ScaleY(pIcon->GetHeight(), 120));
    // The scaled size also moves the caption: a 16-pixel icon takes 16 at 96 and 120 DPI but 24 at
    // 144.
    DrawItemIcon(pDC, pIcon, rcText, szIcon, bEnabled, m_nIconGap);
  }
  pDC->DrawText(pControl->GetCaption(), rcText, kCaptionFormat);
  pDC->SelectObject(pOld);
}

void CXTPRibbonBackstageViewThemeResource::DrawTab(CDC* pDC, CXTPRibbonBackstageView* pView,
                                                   CXTPControl* pControl, BOOL bEnabled,
                                                   BOOL bActive, BOOL bHighlighted) {
  const CRect rc = pControl->GetRect();
  // Disabled is tested before active, so a disabled active tab takes state 3, not 1. A tab that is
  // merely hot or focused takes 0.
  if (bHighlighted || bActive)
    DrawPicture(pDC, L"BackstageMenuPage", rc, !bEnabled ? 3 : (bActive ? 1 : 0), 4, kItemMargins);

  if (bActive) {
    if (CXTPResourceImage* pGlyph = XTPResourceImages()->GetImage(L"BackstageMenuPageGlyph")) {
      const CRect rcSrc = pGlyph->GetSource(0, 1);
      // The glyph keeps its own size, flush right and centred: 30 high on a tab from 40 to 77, it
      // starts at row 43.
      const int nTop = (rc.top + rc.bottom - rcSrc.Height()) / 2;
      pGlyph->DrawImage(pDC, CRect(rc.right - rcSrc.Width(), nTop, rc.right, nTop + rcSrc.Height()),
                        rcSrc, CRect(0, 0, 0, 0));
    }
  }

  CFont* pOld = pDC->SelectObject(pView->GetTabFont());
  // The extra inset lets tabs line up with commands that sit further right: 0 + 15 + 6 for a tab
  // at 0 equals 6 + 15 for a command at 6.
  CRect rcText(rc.left + m_nTextIndent + m_nCommandInset, rc.top + 2, rc.right - 2, rc.bottom - 2);
  if (CXTPImageManagerIcon* pIcon = ItemIcon(pView, pControl))
    DrawItemIcon(pDC, pIcon, rcText, CSize(pIcon->GetWidth(), pIcon->GetHeight()), bEnabled,
                 m_nIconGap);
  pDC->DrawText(pControl->GetCaption(), rcText, kCaptionFormat);
  pDC->SelectObject(pOld);
}
