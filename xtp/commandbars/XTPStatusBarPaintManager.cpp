/*
 * Paints a status bar piece by piece: background, pane contents, switches, borders, separators and
 * size grip. Background, borders and grip come from the visual style when IsThemed allows it and
 * are otherwise drawn in system or paint manager colours. Pane contents need m_pStatusBar for the
 * hot pane, the icons, the markup context and the bar's font; without it a pane is drawn with its
 * plain text alone. Button faces and switch backgrounds are passed on to the owning paint manager.
 */
#include "xtp/commandbars/XTPStatusBarPaintManager.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPStatusBar.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"

namespace {

constexpr int kSwitchWidth = 18;
constexpr int kIconGap = 2;
constexpr int kThemedGripperWidth = 18;

// The status style's parts.
constexpr int kStatusBackground = 0;
constexpr int kStatusPane = 1;
constexpr int kStatusGripperPane = 2;
constexpr int kStatusGripper = 3;

}  // namespace

BOOL CXTPStatusBarPaintManager::IsThemed() const {
  CXTPWinThemeWrapper* pTheme = m_pPaintManager->m_themeStatusBar;
  return m_pPaintManager->m_bThemedStatusBar && pTheme && pTheme->IsThemeDataOpen() &&
         pTheme->IsAppThemed();
}

BOOL CXTPStatusBarPaintManager::DrawThemePart(CDC* pDC, int nPart, const CRect& rc) const {
  // Uses the theme without testing it, so call this only after IsThemed has returned TRUE.
  return SUCCEEDED(m_pPaintManager->m_themeStatusBar->DrawThemeBackground(pDC->GetSafeHdc(),
                                                                          nPart, 0, rc, nullptr));
}

BOOL CXTPStatusBarPaintManager::IsHot(const CXTPStatusBarPane* pPane) const {
  return m_pStatusBar && pPane && m_pStatusBar->m_pHotPane == pPane;
}

void CXTPStatusBarPaintManager::FillStatusBar(CDC* pDC, CXTPStatusBar* pBar) {
  CRect rc;
  pBar->GetClientRect(&rc);
  if (IsThemed()) {
    DrawThemePart(pDC, kStatusBackground, rc);
    return;
  }
  pDC->FillSolidRect(rc, GetXtremeColor(COLOR_3DFACE));
}

void CXTPStatusBarPaintManager::DrawStatusBarPaneEntry(CDC* pDC, CRect rcItem,
                                                       CXTPStatusBarPane* pPane) {
  if (!pPane) return;
  if (pPane->m_clrBackground != COLORREF(-1)) {
    CRect rcFill = rcItem;
    // Leaves the outermost pixel to the border.
    if (pPane->HasBorders()) rcFill.DeflateRect(1, 1);
    pDC->FillSolidRect(rcFill, pPane->m_clrBackground);
  }
  // Comes after the background colour and before icon and text, so it covers the one and lies
  // under the other.
  if (pPane->m_bButton) DrawStatusBarButtonFace(pDC, rcItem, pPane);

  // The pane's font wins over the bar's, and with neither the DC keeps its own. It must be
  // selected before the markup context and the text measuring below, as both use the DC's current
  // font.
  CFont* pFont = pPane->m_pFont ? pPane->m_pFont
                 : m_pStatusBar && m_pStatusBar->m_pFont ? m_pStatusBar->m_pFont
                                                         : nullptr;
  CFont* pOldFont = pFont ? pDC->SelectObject(pFont) : nullptr;
  CRect rc(rcItem.left + pPane->m_rcPadding.left, rcItem.top + pPane->m_rcPadding.top,
           rcItem.right - pPane->m_rcPadding.right, rcItem.bottom - pPane->m_rcPadding.bottom);

  const BOOL bEnabled = pPane->IsEnabled();
  COLORREF clrText = bEnabled ? (pPane->m_clrText != COLORREF(-1) ? pPane->m_clrText
                                                                   : GetTextColor(pPane))
                              : (pPane->m_clrTextGray != COLORREF(-1)
                                     ? pPane->m_clrTextGray
                                     : m_pPaintManager->m_clrStatusGrayText);
  CXTPMarkupContext* pMarkup = m_pStatusBar ? m_pStatusBar->m_pMarkupContext : nullptr;
  if (pMarkup)
    XTPMarkupSetContextFont(pMarkup, static_cast<HFONT>(pDC->GetCurrentFont()->GetSafeHandle()),
                            clrText);
  pDC->SetTextColor(clrText);
  pDC->SetBkMode(TRANSPARENT);

  const CString strText = m_pStatusBar ? m_pStatusBar->GetPaneText(pPane) : pPane->m_strText;
  // Without a markup context the element is ignored and the pane's text is drawn instead.
  CXTPMarkupUIElement* pElement = pMarkup ? pPane->m_pMarkupUIElement : nullptr;
  CXTPImageManagerIcon* pIcon = nullptr;
  if (pPane->m_nIconId > 0 && m_pStatusBar)
    pIcon = m_pStatusBar->GetImageManager()->GetImage(pPane->m_nIconId, 16);

  int x = rc.left;
  if (pPane->m_nAlignment == 1 || pPane->m_nAlignment == 2) {
    // In a rectangle from 0 to 100, a text of 40 with an icon of 16 and the gap of 2 gives cx =
    // 58. Right-aligned content then starts at 42, centred content at 21.
    int cx = pElement ? XTPMarkupMeasure(pElement, INT_MAX, INT_MAX).cx
                      : pDC->GetTextExtent(strText).cx;
    // The icon counts with or without text (an icon alone was pushed past
    // the right edge and not drawn); the gap only before text.
    if (pIcon) cx += pIcon->GetWidth() + (strText.IsEmpty() ? 0 : kIconGap);
    // Content that does not fit starts at the left edge, so its beginning stays visible.
    if (cx < rc.Width())
      x = pPane->m_nAlignment == 2 ? rc.right - cx : (rc.left + rc.right - cx) / 2;
  }
  // An icon that would cross the right edge is left out whole, and the text moves into its place.
  if (pIcon && x + pIcon->GetWidth() <= rc.right) {
    const CPoint pt(x, (rc.top + rc.bottom - pIcon->GetHeight()) / 2);
    pIcon->Draw(pDC, pt, bEnabled ? pIcon->GetIcon() : pIcon->GetDisabledIcon(),
                CSize(pIcon->GetWidth(), pIcon->GetHeight()));
    x += pIcon->GetWidth() + kIconGap;
  }
  CRect rcText(x, rc.top, rc.right, rc.bottom);
  if (pElement) {
    // Measured again with the real room, since the measuring for the alignment used no limits, or
    // did not happen for a left-aligned pane.
    XTPMarkupMeasure(pElement, rcText.Width(), rcText.Height());
    XTPMarkupRender(pElement, pDC->GetSafeHdc(), rcText);
  } else {
    pDC->DrawText(strText, rcText, DT_NOPREFIX | DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER);
  }
  // The font belongs to the pane or the bar, so it must not stay selected in the caller's DC.
  if (pOldFont) pDC->SelectObject(pOldFont);
}

void CXTPStatusBarPaintManager::DrawStatusBarButtonFace(CDC* pDC, CRect rcItem,
                                                        CXTPStatusBarPane* pPane) {
  const BOOL bHot = IsHot(pPane);
  // A button at rest gets no face and looks like a plain pane.
  if (!bHot && !pPane->m_bPressed && !pPane->IsChecked()) return;
  m_pPaintManager->DrawStateBackground(pDC, rcItem, bHot, pPane->m_bPressed, TRUE,
                                       pPane->IsChecked(), FALSE, 1, 1);
}

void CXTPStatusBarPaintManager::DrawSwitchIcon(CDC* pDC, CRect rc, int nIconId, BOOL bDisabled,
                                               BOOL bChecked) {
  if (nIconId <= 0 || !m_pStatusBar) return;
  CXTPImageManagerIcon* pIcon = m_pStatusBar->GetImageManager()->GetImage(nIconId, 16);
  if (!pIcon) return;
  const CSize sz(pIcon->GetWidth(), pIcon->GetHeight());
  const CPoint pt((rc.left + rc.right - sz.cx) / 2, (rc.top + rc.bottom - sz.cy) / 2);
  // Disabled wins over checked when both apply.
  pIcon->Draw(pDC, pt,
              bDisabled  ? pIcon->GetDisabledIcon()
              : bChecked ? pIcon->GetCheckedIcon()
                         : pIcon->GetIcon(),
              sz);
}

int CXTPStatusBarPaintManager::MeasureSwitches(CXTPStatusBarPane* pPane, int nWidth) {
  for (int i = 0; i < pPane->m_arrSwitches.GetSize(); ++i) pPane->m_arrSwitches[i].nWidth = nWidth;
  return nWidth * static_cast<int>(pPane->m_arrSwitches.GetSize());
}

int CXTPStatusBarPaintManager::DrawStatusBarSwitchPane(CDC* pDC, CRect rcItem,
                                                       CXTPStatusBarPane* pPane) {
  if (!pPane) return 0;
  // The measuring call also stores the width in each switch. It has to come before the first
  // drawing: widths start at 0, which would leave each switch an empty rectangle. Three switches
  // give 54.
  if (!pDC) return MeasureSwitches(pPane, kSwitchWidth);
  int x = rcItem.left;
  for (int i = 0; i < pPane->m_arrSwitches.GetSize(); ++i) {
    CXTPStatusBarPane::CSwitch& sw = pPane->m_arrSwitches[i];
    // The switches stand side by side, each starting where the last one ended.
    sw.rcSwitch.SetRect(x, rcItem.top, x + sw.nWidth, rcItem.bottom);
    x += sw.nWidth;
    m_pPaintManager->DrawStateBackground(pDC, sw.rcSwitch, sw.bHot, sw.bPressed, sw.bEnabled,
                                         sw.bChecked, FALSE, 1, 0);
    // A disabled pane greys the icons of all its switches, while the backgrounds above follow each
    // switch's own flag.
    DrawSwitchIcon(pDC, sw.rcSwitch, sw.nIconId, !sw.bEnabled || !pPane->IsEnabled(),
                   sw.bChecked);
  }
  return x - rcItem.left;
}

void CXTPStatusBarPaintManager::DrawStatusBarPaneBorder(CDC* pDC, CRect rcItem,
                                                        CXTPStatusBarPane* pPane,
                                                        BOOL bGripperPane) {
  // The style's part is drawn before the pane's border style is looked at, so XTP_SBPS_NOBORDERS
  // counts only in the classic look.
  if (IsThemed()) {
    DrawThemePart(pDC, bGripperPane ? kStatusGripperPane : kStatusPane, rcItem);
    return;
  }
  if (pPane && !pPane->HasBorders()) return;
  pDC->Draw3dRect(rcItem, GetXtremeColor(COLOR_3DSHADOW), GetXtremeColor(COLOR_3DHIGHLIGHT));
}

void CXTPStatusBarPaintManager::DrawStatusBarPaneSeparator(CDC* pDC, CRect rcItem,
                                                           CXTPStatusBarPane* /*pPane*/) {
  // Lies just outside the pane: for a left edge of 100 it takes the dark column 98 and the light
  // column 99.
  pDC->Draw3dRect(CRect(rcItem.left - 2, rcItem.top, rcItem.left, rcItem.bottom),
                  GetXtremeColor(COLOR_3DSHADOW), GetXtremeColor(COLOR_3DHIGHLIGHT));
}

void CXTPStatusBarPaintManager::DrawStatusBarGripper(CDC* pDC, CRect rcClient) {
  if (IsThemed()) {
    DrawThemePart(pDC, kStatusGripper,
                  CRect(rcClient.right - kThemedGripperWidth, rcClient.top, rcClient.right,
                        rcClient.bottom));
    return;
  }
  // The classic size grip: pairs of dark diagonals 4 pixels apart, each
  // followed by a light one, in the bottom-right 12 pixels.
  CPen penDark(PS_SOLID, 1, m_pPaintManager->m_clrStatusDark);
  CPen penLight(PS_SOLID, 1, m_pPaintManager->m_clrStatusLight);
  CPen* pOldPen = pDC->SelectObject(&penDark);
  // The dark lines are at 1, 2, 5, 6, 9 and 10 and the light ones at 3, 7 and 11; 4 and 8 keep the
  // background.
  for (int i = 0; i < 3; ++i) {
    pDC->SelectObject(&penDark);
    DrawGripDiagonal(pDC, rcClient, 4 * i + 1);
    DrawGripDiagonal(pDC, rcClient, 4 * i + 2);
    pDC->SelectObject(&penLight);
    DrawGripDiagonal(pDC, rcClient, 4 * i + 3);
  }
  // Both pens are local and must be out of the DC before they are destroyed.
  pDC->SelectObject(pOldPen);
}

void CXTPStatusBarPaintManager::DrawGripDiagonal(CDC* pDC, const CRect& rcClient, int k) {
  const int r = rcClient.right - 1, b = rcClient.bottom - 1;
  pDC->MoveTo(r - k, b);
  // LineTo leaves out its end point, hence one pixel further. For a corner at 100, 100 and k = 3
  // the line starts at 96, 99 and the last pixel drawn is 99, 96.
  pDC->LineTo(r + 1, b - k - 1);
}

COLORREF CXTPStatusBarPaintManager::GetTextColor(CXTPStatusBarPane* pPane) {
  // Only a hot or pressed button takes the state colour; one that is merely checked keeps the
  // normal status text colour. Disabled panes do not get here from DrawStatusBarPaneEntry, which
  // picks the grey itself.
  if (pPane && pPane->m_bButton && (IsHot(pPane) || pPane->m_bPressed))
    return m_pPaintManager->GetStateTextColor(IsHot(pPane), pPane->m_bPressed, TRUE, FALSE,
                                              FALSE, 1, 1);
  return m_pPaintManager->m_clrStatusText;
}
