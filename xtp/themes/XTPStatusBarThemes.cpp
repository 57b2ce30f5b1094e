#include "xtp/themes/XTPStatusBarThemes.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPStatusBar.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/themes/XTPCommandBarsOffice2003Theme.h"
#include "xtp/themes/XTPResourceTheme.h"

namespace {

constexpr int kOffice2013SwitchWidth = 38;

// The triangle of the flat looks' grippers: rows of 4, 3, 2 and 1 marks of
// nSize pixels, nStep apart, from the bottom-right corner; f draws one mark
// with its top-left at (x, y).
template <class F>
void ForGripperMarks(const CRect& rcClient, int nStep, int nSize, F&& f) {
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4 - row; ++col)
      f(rcClient.right - nSize - nStep * col, rcClient.bottom - nSize - nStep * row);
}

}  // namespace

// --- Office XP ---

void CXTPStatusBarThemeOfficeXP::DrawStatusBarPaneBorder(CDC* pDC, CRect rcItem,
                                                         CXTPStatusBarPane* pPane,
                                                         BOOL /*bGripperPane*/) {
  if (pPane && !pPane->HasBorders()) return;
  const COLORREF clr = GetXtremeColor(COLOR_3DSHADOW);
  pDC->Draw3dRect(rcItem, clr, clr);
}

void CXTPStatusBarThemeOfficeXP::DrawStatusBarPaneSeparator(CDC* pDC, CRect rcItem,
                                                            CXTPStatusBarPane* /*pPane*/) {
  pDC->FillSolidRect(rcItem.left - 2, rcItem.top, 1, rcItem.Height(),
                     GetXtremeColor(XPCOLOR_SEPARATOR));
}

// --- Office 2003 ---

CXTPStatusBarThemeOffice2003::CXTPStatusBarThemeOffice2003(CXTPCommandBarsOffice2003Theme* pTheme)
    : CXTPStatusBarPaintManager(pTheme), m_pTheme(pTheme) {}

void CXTPStatusBarThemeOffice2003::DrawStatusBarPaneBorder(CDC* pDC, CRect rcItem,
                                                           CXTPStatusBarPane* pPane,
                                                           BOOL bGripperPane) {
  if (IsThemed()) {
    CXTPStatusBarPaintManager::DrawStatusBarPaneBorder(pDC, rcItem, pPane, bGripperPane);
    return;
  }
  if (pPane && !pPane->HasBorders()) return;
  const COLORREF clr = m_pTheme->m_clrLightGray;
  pDC->Draw3dRect(rcItem, clr, clr);
}

void CXTPStatusBarThemeOffice2003::DrawStatusBarGripper(CDC* pDC, CRect rcClient) {
  // Three groups of three dark diagonals, 5 pixels apart, each group ending
  // in a light one: 15 pixels in the bottom-right corner.
  CPen penDark(PS_SOLID, 1, m_pPaintManager->m_clrStatusDark);
  CPen penLight(PS_SOLID, 1, m_pPaintManager->m_clrStatusLight);
  CPen* pOldPen = pDC->SelectObject(&penDark);
  for (int i = 0; i < 3; ++i) {
    pDC->SelectObject(&penDark);
    for (int k = 1; k <= 3; ++k) DrawGripDiagonal(pDC, rcClient, 5 * i + k);
    pDC->SelectObject(&penLight);
    DrawGripDiagonal(pDC, rcClient, 5 * i + 4);
  }
  pDC->SelectObject(pOldPen);
}

// --- Office 2013 ---

void CXTPStatusBarThemeOffice2013::FillStatusBar(CDC* pDC, CXTPStatusBar* pBar) {
  CRect rc;
  pBar->GetClientRect(&rc);
  pDC->FillSolidRect(rc, m_pPaintManager->m_clrStatusBackground);
}

COLORREF CXTPStatusBarThemeOffice2013::SwitchColor(BOOL bPressed, BOOL bHot, BOOL bChecked) const {
  return bPressed ? m_clrSwitchPressed
         : bHot   ? m_clrSwitchHot
         : bChecked ? m_clrSwitchChecked
                    : m_clrSwitch;
}

void CXTPStatusBarThemeOffice2013::DrawStatusBarButtonFace(CDC* pDC, CRect rcItem,
                                                           CXTPStatusBarPane* pPane) {
  pDC->FillSolidRect(rcItem, SwitchColor(pPane->m_bPressed, IsHot(pPane), pPane->IsChecked()));
}

int CXTPStatusBarThemeOffice2013::DrawStatusBarSwitchPane(CDC* pDC, CRect rcItem,
                                                          CXTPStatusBarPane* pPane) {
  if (!pPane) return 0;
  if (!pDC) return MeasureSwitches(pPane, kOffice2013SwitchWidth);
  int x = rcItem.left;
  for (int i = 0; i < pPane->m_arrSwitches.GetSize(); ++i) {
    CXTPStatusBarPane::CSwitch& sw = pPane->m_arrSwitches[i];
    sw.rcSwitch.SetRect(x, rcItem.top, x + sw.nWidth, rcItem.bottom);
    x += sw.nWidth;
    pDC->FillSolidRect(sw.rcSwitch, SwitchColor(sw.bPressed, sw.bHot, sw.bChecked));
    DrawSwitchIcon(pDC, sw.rcSwitch, sw.nIconId, !sw.bEnabled || !pPane->IsEnabled(),
                   sw.bChecked);
  }
  return x - rcItem.left;
}

void CXTPStatusBarThemeOffice2013::DrawStatusBarPaneBorder(CDC*, CRect, CXTPStatusBarPane*, BOOL) {}

void CXTPStatusBarThemeOffice2013::DrawStatusBarPaneSeparator(CDC*, CRect, CXTPStatusBarPane*) {}

void CXTPStatusBarThemeOffice2013::DrawStatusBarGripper(CDC*, CRect) {}

COLORREF CXTPStatusBarThemeOffice2013::GetTextColor(CXTPStatusBarPane*) {
  return RGB(255, 255, 255);
}

// --- Visual Studio 2010 ---

void CXTPStatusBarThemeVisualStudio2010::FillStatusBar(CDC* pDC, CXTPStatusBar* pBar) {
  CRect rc;
  pBar->GetClientRect(&rc);
  pDC->FillSolidRect(rc, RGB(41, 57, 85));
}

void CXTPStatusBarThemeVisualStudio2010::DrawStatusBarGripper(CDC* pDC, CRect rcClient) {
  if (!IsThemed()) {
    CXTPStatusBarPaintManager::DrawStatusBarGripper(pDC, rcClient);
    return;
  }
  // Each dot is four pixels of four shades.
  ForGripperMarks(rcClient, 3, 2, [pDC](int x, int y) {
    pDC->SetPixel(x, y, RGB(248, 249, 250));
    pDC->SetPixel(x + 1, y, RGB(198, 206, 221));
    pDC->SetPixel(x, y + 1, RGB(227, 231, 238));
    pDC->SetPixel(x + 1, y + 1, RGB(170, 183, 205));
  });
}

// --- Visual Studio 2012 ---

void CXTPStatusBarThemeVisualStudio2012::FillStatusBar(CDC* pDC, CXTPStatusBar* pBar) {
  CRect rc;
  pBar->GetClientRect(&rc);
  pDC->FillSolidRect(rc, m_pPaintManager->m_clrStatusBackground);
}

void CXTPStatusBarThemeVisualStudio2012::DrawStatusBarPaneBorder(CDC*, CRect, CXTPStatusBarPane*,
                                                                 BOOL) {}

void CXTPStatusBarThemeVisualStudio2012::DrawStatusBarGripper(CDC* pDC, CRect rcClient) {
  const COLORREF clrLight = m_pPaintManager->m_clrStatusLight;
  const COLORREF clrDark = m_pPaintManager->m_clrStatusDark;
  ForGripperMarks(rcClient, 2, 1, [&](int x, int y) { pDC->SetPixel(x, y, clrLight); });
  ForGripperMarks(rcClient, 2, 1, [&](int x, int y) { pDC->SetPixel(x - 1, y - 1, clrDark); });
}

// --- Resource ---

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);

}  // namespace

CXTPStatusBarThemeResource::CXTPStatusBarThemeResource(CXTPResourceTheme* pTheme)
    : CXTPStatusBarPaintManager(pTheme), m_pTheme(pTheme) {}

void CXTPStatusBarThemeResource::FillStatusBar(CDC* pDC, CXTPStatusBar* pBar) {
  CXTPResourceImages* pImages = m_pTheme->m_pImages;
  CXTPResourceImage* pLight = pImages->IsLoaded() ? pImages->GetImage(L"STATUSBARLIGHT") : nullptr;
  if (!pLight) {
    CXTPStatusBarPaintManager::FillStatusBar(pDC, pBar);
    return;
  }
  CRect rc;
  pBar->GetClientRect(&rc);
  pLight->DrawImage(pDC, rc, pLight->GetSource(0, 1));
  CXTPResourceImage* pDark = pImages->GetImage(L"STATUSBARDARK");
  if (!pDark) return;
  // The dark panes' spans, the last one reaching the bar's right edge.
  int nLastDark = -1;
  for (int i = 0; i < pBar->GetPaneCount(); ++i)
    if (pBar->GetPane(i)->m_bDark && pBar->GetPane(i)->IsVisible()) nLastDark = i;
  for (int i = 0; i <= nLastDark; ++i) {
    const CXTPStatusBarPane* pPane = pBar->GetPane(i);
    if (!pPane->m_bDark || !pPane->IsVisible()) continue;
    const int nRight = i == nLastDark ? rc.right : pPane->m_cxRight;
    pDark->DrawImage(pDC, CRect(pPane->m_cxLeft, rc.top, nRight, rc.bottom),
                     pDark->GetSource(0, 1));
  }
}

void CXTPStatusBarThemeResource::DrawStatusBarPaneBorder(CDC* pDC, CRect rcItem,
                                                         CXTPStatusBarPane* /*pPane*/,
                                                         BOOL bGripperPane) {
  if (bGripperPane) return;
  const int nHeight = rcItem.Height() - 2;
  if (nHeight <= 0) return;
  pDC->FillSolidRect(rcItem.right - 1, rcItem.top, 1, nHeight, m_pPaintManager->m_clrStatusDark);
  pDC->FillSolidRect(rcItem.right, rcItem.top, 1, nHeight, m_pPaintManager->m_clrStatusLight);
}

void CXTPStatusBarThemeResource::DrawStatusBarGripper(CDC* pDC, CRect rcClient) {
  CXTPResourceImages* pImages = m_pTheme->m_pImages;
  CXTPResourceImage* pImage =
      pImages->IsLoaded() ? pImages->GetImage(L"STATUSBARGRIPPER") : nullptr;
  if (!pImage) return;
  const CSize sz = pImage->GetExtent();
  const CRect rc(rcClient.right - sz.cx, rcClient.bottom - 4 - sz.cy, rcClient.right,
                 rcClient.bottom - 4);
  pImage->DrawImageTransparent(pDC, rc, CRect(0, 0, 0, 0), kMagenta, pImage->GetSource(0, 1));
}
