// The ribbon command-bar look's bars and menus: backgrounds, separators,
// the parts of menu rows, resize handles, the popup region, the keyboard
// tips and the ribbon-style status bar.
#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPStatusBar.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/themes/XTPRibbonTheme.h"

namespace {

// Paints the ribbon look's bars, menu parts, keyboard tips and status bar, mostly by copying rows
// of named theme pictures. Several methods hand over to the base look when their picture is
// missing, while others then draw nothing. On glass they paint black or opaque pixels, because
// plain GDI drawing leaves the alpha at zero. The status bar is split at m_nLastLightPane, which
// sets both where its background changes and which panes get separators. Its switch panes must be
// measured before they are drawn, as measuring stores the widths that drawing uses.
constexpr COLORREF kRtMenuLight = RGB(245, 245, 245);
constexpr COLORREF kRtBarsMagenta = RGB(255, 0, 255);

int RtPaneIndex(CXTPStatusBar* pBar, const CXTPStatusBarPane* pPane) {
  // A null bar ends the loop at once, so it gives -1 just like a pane that is not in the bar.
  for (int i = 0; pBar && i < pBar->GetPaneCount(); ++i)
    if (pBar->GetPane(i) == pPane) return i;
  return -1;
}

}  // namespace

void CXTPRibbonTheme::FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) {
  CRect rc;
  pBar->GetClientRect(&rc);
  if (pBar->IsDwmEnabled()) {
    // Black written by GDI has zero alpha, which the compositor shows as glass.
    pDC->FillSolidRect(rc, RGB(0, 0, 0));
    return;
  }
  const int nPosition = pBar->GetPosition();
  if (nPosition == xtpBarPopup) {
    if (!m_pImages->IsLoaded()) return;
    CXTPResourceImage* pImage = m_pImages->GetImage(L"POPUPBARFRAME");
    if (!pImage) {
      CXTPResourceTheme::FillBarBackground(pDC, pBar);
      return;
    }
    pImage->DrawImage(pDC, rc, pImage->GetSource(0, 1), CRect(4, 4, 4, 4));
    return;
  }
  // Flat, floating and popup-type bars, and positions past xtpBarRight, take the base fill, so the
  // face pictures below serve only bars docked at the four sides.
  if (IsBarFlat(pBar) || nPosition == xtpBarFloating || pBar->GetType() == xtpBarTypePopup ||
      nPosition > xtpBarRight) {
    CXTPResourceTheme::FillBarBackground(pDC, pBar);
    return;
  }
  if (!m_pImages->IsLoaded()) return;
  CXTPResourceImage* pImage = m_pImages->GetImage(
      nPosition == xtpBarTop || nPosition == xtpBarBottom ? L"TOOLBARFACEHORIZONTAL"
                                                          : L"TOOLBARFACEVERTICAL");
  if (!pImage) {
    CXTPResourceTheme::FillBarBackground(pDC, pBar);
    return;
  }
  // The 5 pixel margins keep the picture's edges at their own size while its middle fills the bar.
  pImage->DrawImage(pDC, rc, pImage->GetSource(0, 1), CRect(5, 5, 5, 5));
}

CSize CXTPRibbonTheme::DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar, CXTPControl* pControl,
                                        BOOL bDraw) {
  if (pBar->GetType() == xtpBarTypePopup) {
    if (!bDraw) return CSize(2, 2);
    const CRect rc = pControl->GetRect();
    // A wrapped separator stands between columns, so it is a vertical line reaching one pixel past
    // its row at both ends.
    if (pControl->m_bWrap) {
      const CRect rr = pControl->m_rcRow;
      pDC->FillSolidRect(rc.left - 2, rr.top - 1, 1, rr.bottom - rr.top + 2, m_clrMenuSeparator);
    } else {
      // The line starts after the gutter and text padding, so it does not cross the icon column.
      // With rc.top = 40 the dark line is at y = 38 and the light one at 39.
      const int x = rc.left - 1 + GetPopupGutterWidth(pBar) + m_nPopupBarTextPadding;
      pDC->FillSolidRect(x, rc.top - 2, rc.right - x, 1, m_clrMenuSeparator);
      pDC->FillSolidRect(x, rc.top - 1, rc.right - x, 1, kRtMenuLight);
    }
    return CSize(2, 2);
  }
  // Measured, a separator on glass keeps the usual gap its picture lies in.
  if (bDraw && pBar->GetPosition() == xtpBarTop && pBar->IsDwmEnabled() && !pControl->m_bWrap) {
    if (m_pImages->IsLoaded()) {
      if (CXTPResourceImage* pImage = m_pImages->GetImage(L"SYSTEMICONSEPARATOR")) {
        const CRect rc = pControl->GetRect();
        const CRect rr = pControl->m_rcRow;
        // The picture gets a strip three pixels wide in the gap to the left of the control, from
        // rc.left - 4 to rc.left - 1.
        pImage->DrawImage(pDC,
                          CRect(rc.left - 4, rr.top + m_nSeparatorInset + 1, rc.left - 1,
                                rr.bottom - m_nSeparatorInset + 1),
                          pImage->GetSource(0, 1));
      }
    }
    return CSize(0, 0);
  }
  return CXTPResourceTheme::DrawBarSeparator(pDC, pBar, pControl, bDraw);
}

CSize CXTPRibbonTheme::DrawFloatingCaption(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) {
  // Only a top bar on glass draws its gripper here, and it takes no room: measuring and drawing
  // both return an empty size.
  if (pBar->GetPosition() != xtpBarTop || !pBar->IsDwmEnabled())
    return CXTPResourceTheme::DrawFloatingCaption(pDC, pBar, bDraw);
  if (!bDraw) return CSize(0, 0);
  CRect rc;
  pBar->GetClientRect(&rc);
  // One dot for every 4 pixels. In a client height of 24, y takes 8 and 12; 16 fails because 17 is
  // not below 17.
  for (int y = 8; y + 1 < rc.Height() - 7; y += 4) {
    // FillSolidRect would leave zero alpha, and the dots would be lost in the glass.
    FillOpaqueRect(pDC, CRect(6, y - 3, 8, y - 1), GetColor(XPCOLOR_TOOLBAR_GRIPPER));
    // The highlight lies one pixel right and down and is drawn second, so it covers the pixel
    // where the two squares overlap.
    if (!m_bNoGripperHighlight) FillOpaqueRect(pDC, CRect(7, y - 2, 9, y), GetColor(COLOR_WINDOW));
  }
  return CSize(0, 0);
}

void CXTPRibbonTheme::FillPopupGutter(CDC* pDC, int x, int y, int cx, int cy, int nExpanded) {
  const CXTPPaintManagerColorGradient& grc = nExpanded ? m_grcExpandedGutter : m_grcGutter;
  GradientFill(pDC, CRect(x + 1, y, x + cx, y + cy), grc.clrLight_.GetColor(), grc.clrDark_.GetColor(),
               TRUE);
  // Drawn over the last column of the gradient, so it must follow it. With x = 0 and cx = 24 the
  // shadow is column 23, and the light line is column 24, one pixel outside the given width.
  pDC->FillSolidRect(x + cx - 1, y, 1, cy, m_clrMenuGripperShadow);
  pDC->FillSolidRect(x + cx, y, 1, cy, kRtMenuLight);
}

void CXTPRibbonTheme::FillPopupLabelBackground(CDC* pDC, CRect rc) {
  pDC->FillSolidRect(rc, GetColor(XPCOLOR_LABEL));
  // The rule takes the label's own bottom row, so it has to come after the fill.
  pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, RGB(197, 197, 197));
}

void CXTPRibbonTheme::DrawPopupSplitDivider(CDC* pDC, CXTPControl* pControl) {
  if (!m_pImages->IsLoaded()) return;
  const CRect rc = pControl->GetRect();
  const int S = pControl->GetSelected();
  const BOOL bEnabled = pControl->GetEnabled() != 0;
  const BOOL bPopuped = IsControlPopuped(pControl);
  const int W = m_nSplitButtonPopupWidth;
  // The command part gets its picture only in enabled rows taller than 33 pixels; the drop part
  // below is drawn at any height.
  if (rc.Height() > 33 && bEnabled) {
    // Selected value 4, or 2 and 3 while the submenu is closed, gives row 2; other selections give
    // row 1. With value 2 and the submenu open, the command takes row 1 and the drop part row 2.
    const int nRow = !S ? 0 : S == 4 || ((S == 2 || S == 3) && !bPopuped) ? 2 : 1;
    DrawTransparent(pDC, m_pImages->GetImage(L"MENUSPLITITEM"),
                    CRect(rc.left, rc.top, rc.right - W, rc.bottom), nRow, 3, CRect(2, 2, 2, 2));
  }
  const int nDropRow = !(S && bEnabled) ? 0 : bPopuped ? 2 : 1;
  DrawTransparent(pDC, m_pImages->GetImage(L"MENUSPLITDROPDOWN"),
                  CRect(rc.right - W, rc.top, rc.right, rc.bottom), nDropRow, 3, CRect(2, 2, 2, 2));
}

void CXTPRibbonTheme::DrawPopupSubmenuArrow(CDC* pDC, CXTPControl* pControl) {
  CXTPResourceImage* pImage = GetThemeImage(L"MENUPOPUPGLYPH");
  if (!pImage) return;
  const CRect rc = pControl->GetRect();
  // The picture has two rows, enabled above disabled. The arrow keeps its own size, with its left
  // edge 14 pixels from the row's right edge.
  const CRect rcSrc = pImage->GetSource(pControl->GetEnabled() ? 0 : 1, 2);
  const int y = (rc.top + rc.bottom - rcSrc.Height()) / 2;
  pImage->DrawImageTransparent(pDC, CRect(CPoint(rc.right - 14, y), rcSrc.Size()), CRect(0, 0, 0, 0),
                               kRtBarsMagenta, rcSrc);
}

void CXTPRibbonTheme::DrawCheckGlyph(CDC* pDC, CRect rc, int nState, COLORREF clr) {
  // The mark picture holds four rows: 0 and 1 for checks, 2 and 3 for radio dots, with the first
  // of each pair for a non-zero state. The colour matters only to the base drawing, as the picture
  // has its own.
  if (!DrawMenuMark(pDC, rc, nState ? 0 : 1)) CXTPResourceTheme::DrawCheckGlyph(pDC, rc, nState, clr);
}

void CXTPRibbonTheme::DrawRadioDotGlyph(CDC* pDC, CRect rc, int nState, COLORREF clr) {
  if (!DrawMenuMark(pDC, rc, nState ? 2 : 3)) CXTPResourceTheme::DrawRadioDotGlyph(pDC, rc, nState, clr);
}

BOOL CXTPRibbonTheme::DrawMenuMark(CDC* pDC, CRect rc, int nRow) {
  CXTPResourceImage* pImage = GetThemeImage(L"MENUCHECKEDITEMMARK");
  // FALSE tells the two callers above that nothing was drawn, so they fall back to the base glyph.
  if (!pImage) return FALSE;
  DrawCentred(pDC, pImage, rc, nRow, 4);
  return TRUE;
}

void CXTPRibbonTheme::DrawResizeHandle(CDC* pDC, CRect rc, int nKind) {
  CXTPResourceImage* pFace = GetThemeImage(L"POPUPBARRESIZEGRIPPERFACE");
  if (!pFace) {
    CXTPResourceTheme::DrawResizeHandle(pDC, rc, nKind);
    return;
  }
  DrawTransparent(pDC, pFace, rc, 0, 1, CRect(1, 1, 1, 1));
  CXTPResourceImage* pGrip =
      m_pImages->GetImage(nKind == 2 ? L"POPUPBARRESIZEGRIPPERHEIGHT" : L"POPUPBARRESIZEGRIPPERWIDTH");
  if (!pGrip) return;
  const CSize sz = pGrip->GetExtent();
  // Kind 2 centres the grip on the bottom edge; other kinds put it in the bottom right corner.
  const CPoint pt = nKind == 2 ? CPoint((rc.left + rc.right - sz.cx) / 2, rc.bottom - sz.cy)
                               : CPoint(rc.right - sz.cx, rc.bottom - sz.cy);
  pGrip->DrawImageTransparent(pDC, CRect(pt, sz), CRect(0, 0, 0, 0), kRtBarsMagenta, pGrip->GetSource(0, 1));
}

void CXTPRibbonTheme::SetBarRegion(CXTPCommandBar* pBar) {
  if (!pBar || pBar->GetPosition() != xtpBarPopup || !pBar->GetSafeHwnd()) return;
  CRect rc;
  // Window regions are measured from the window's own corner, so the size of the whole window is
  // needed, not of its client area. SetWindowRgn takes over the region, which must not be deleted
  // here.
  pBar->GetWindowRect(&rc);
  ::SetWindowRgn(pBar->GetSafeHwnd(), CreateCornerlessRegion(rc.Width(), rc.Height()), FALSE);
}

void CXTPRibbonTheme::DrawKeyboardTipWindow(CDC* pDC, CWnd* pTip, BOOL bSetRegion) {
  if (!pTip || !pTip->GetSafeHwnd()) return;
  CRect rc;
  pTip->GetClientRect(&rc);
  // One call does one job: with bSetRegion it shapes the window and returns without painting, so
  // pDC may be null then. Painting needs a second call with the flag off.
  if (bSetRegion) {
    CRect rcWindow;
    pTip->GetWindowRect(&rcWindow);
    ::SetWindowRgn(pTip->GetSafeHwnd(), CreateCornerlessRegion(rcWindow.Width(), rcWindow.Height()),
                   FALSE);
    return;
  }
  if (!m_pImages->IsLoaded() || !pDC) return;
  GradientFill(pDC, rc, m_pImages->GetIniColor(L"Window", L"TooltipLight", COLORREF(-1)),
               m_pImages->GetIniColor(L"Window", L"TooltipDark", COLORREF(-1)), FALSE);
  // Without the frame picture the border is a plain one pixel line in the INI's colour.
  if (CXTPResourceImage* pFrame = m_pImages->GetImage(L"TOOLTIPFRAME")) {
    DrawTransparent(pDC, pFrame, rc, 0, 1, CRect(3, 3, 3, 3));
  } else {
    const COLORREF clr = m_pImages->GetIniColor(L"Window", L"TooltipBorder", COLORREF(-1));
    pDC->Draw3dRect(rc, clr, clr);
  }
  CString strText;
  pTip->GetWindowText(strText);
  CFont* pOld = pDC->SelectObject(&m_fontStatus);
  const int nMode = pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(GetColor(pTip->IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  pDC->DrawText(strText, rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  pDC->SetBkMode(nMode);
  // The old font goes back in because m_fontStatus belongs to the theme and must not stay selected
  // in the caller's DC.
  pDC->SelectObject(pOld);
}

// --- The ribbon-style status bar -------------------------------------------------------

void CXTPRibbonTheme::FillStatusBarBackground(CDC* pDC, CXTPStatusBar* pBar) {
  CXTPResourceImage* pLight = GetThemeImage(L"STATUSBARLIGHT");
  if (!pLight || !pBar) return;
  CRect rc;
  pBar->GetClientRect(&rc);
  // The default end of the light part, used when no shown pane follows it: the client width less
  // two window borders and the width of a scroll bar.
  int D = rc.Width() - 2 * ::GetSystemMetrics(SM_CXBORDER) - ::GetSystemMetrics(SM_CXVSCROLL);
  const int nCount = pBar->GetPaneCount();
  // The first shown pane after the light part ends it; a light part that
  // reaches the last pane keeps the default.
  for (int i = std::max(pBar->m_nLastLightPane + 1, 0); i < nCount; ++i) {
    const CXTPStatusBarPane* pPane = pBar->GetPane(i);
    if (pPane->m_dwHideFlags == 0) {
      // Hidden panes are passed over. With the last light pane 1, pane 2 hidden and pane 3 at 300,
      // D is 297 and the divider starts at 294 when rc.left is 0.
      D = pPane->m_cxLeft - 3;
      break;
    }
  }
  const int xDivider = rc.left - 3 + D;
  pLight->DrawImage(pDC, CRect(rc.left, rc.top, xDivider, rc.bottom), pLight->GetSource(0, 1));
  int xDark = xDivider;
  if (CXTPResourceImage* pDivider = m_pImages->GetImage(L"STATUSBARDEVIDER")) {
    // The dark part starts after the divider, or right at xDivider when there is no divider
    // picture.
    xDark += pDivider->GetWidth();
    pDivider->DrawImage(pDC, CRect(xDivider, rc.top, xDark, rc.bottom), pDivider->GetSource(0, 1));
  }
  if (CXTPResourceImage* pDark = m_pImages->GetImage(L"STATUSBARDARK"))
    pDark->DrawImage(pDC, CRect(xDark, rc.top, rc.right, rc.bottom), pDark->GetSource(0, 1));
}

void CXTPRibbonTheme::DrawStatusBarGripper(CDC* pDC, CRect rcClient) {
  CXTPResourceImage* pImage = GetThemeImage(L"STATUSBARGRIPPER");
  if (!pImage) return;
  const CSize sz = pImage->GetExtent();
  pImage->DrawImageTransparent(
      pDC, CRect(CPoint(rcClient.right - sz.cx, rcClient.bottom - 4 - sz.cy), sz), CRect(0, 0, 0, 0),
      kRtBarsMagenta, pImage->GetSource(0, 1));
}

void CXTPRibbonTheme::DrawStatusBarPaneSeparatorAfter(CDC* pDC, CRect rc, CXTPStatusBarPane* pPane) {
  // The strip is the last two pixels of the pane and starts two pixels above it; the method below
  // uses the two pixels left of the pane.
  DrawStatusBarSeparator(pDC, CRect(rc.right - 2, rc.top - 2, rc.right, rc.bottom), pPane, 1);
}

void CXTPRibbonTheme::DrawStatusBarPaneSeparatorBefore(CDC* pDC, CRect rc, CXTPStatusBarPane* pPane) {
  DrawStatusBarSeparator(pDC, CRect(rc.left - 2, rc.top - 2, rc.left, rc.bottom), pPane, 0);
}

void CXTPRibbonTheme::DrawStatusBarSeparator(CDC* pDC, CRect rc, CXTPStatusBarPane* pPane, int nAfter) {
  CXTPResourceImage* pImage = GetThemeImage(L"STATUSBARSEPARATOR");
  CXTPStatusBar* pBar = pPane ? pPane->m_pStatusBar : nullptr;
  // Only in the light part: before its last pane, or up to it.
  if (!pImage || !pBar || RtPaneIndex(pBar, pPane) + nAfter > pBar->m_nLastLightPane) return;
  pImage->DrawImage(pDC, rc, pImage->GetSource(0, 1), CRect(0, 2, 0, 2));
}

int CXTPRibbonTheme::DrawStatusBarSwitchPane(CDC* pDC, CRect rc, CXTPStatusBarPane* pPane) {
  if (!pPane) return 0;
  const int nCount = static_cast<int>(pPane->m_arrSwitches.GetSize());
  // The measuring pass stores each width in its switch, and the drawing pass places the switches
  // by them. Three switches give 19 + 18 + 19 = 56 and a single one gives 19. Run it again
  // whenever the switches change, or drawing uses old widths.
  if (!pDC) {
    int nTotal = 0;
    for (int i = 0; i < nCount; ++i) {
      const int w = i == 0 || i == nCount - 1 ? 19 : 18;
      pPane->m_arrSwitches[i].nWidth = w;
      nTotal += w;
    }
    return nTotal;
  }
  CXTPStatusBar* pBar = pPane->m_pStatusBar;
  const BOOL bRtl = pBar && pBar->GetSafeHwnd() && (pBar->GetExStyle() & WS_EX_LAYOUTRTL);
  CXTPResourceImage* pImage = GetThemeImage(L"STATUSBARSWITCHES");
  if (pImage) pImage->m_bMirrorRTL = TRUE;
  CXTPImageManager* pIcons = pBar ? pBar->GetImageManager() : nullptr;
  // This bit in the pane's style disables every switch in it, whatever their own flags say.
  const BOOL bPaneEnabled = (pPane->m_nStyle & 0x4000000) == 0;
  int x = rc.left;
  for (int i = 0; i < nCount; ++i) {
    CXTPStatusBarPane::CSwitch& sw = pPane->m_arrSwitches[i];
    const CRect rcSwitch(x, rc.top, x + sw.nWidth, rc.bottom);
    // Each switch keeps the rectangle it was last drawn in, so the value is current only after a
    // draw.
    sw.rcSwitch = rcSwitch;
    x += sw.nWidth;
    const BOOL bEnabled = sw.bEnabled && bPaneEnabled;
    if (pImage) {
      const int nColumn = GetSwitchColumn(i, nCount, bRtl);
      const int cw = pImage->GetWidth() / 4;
      // GetSource picks one of six rows, and the lines below cut that row down to one of four
      // columns. In a picture 76 wide each column is 19, so column 2 spans 38 to 57.
      CRect rcSrc = pImage->GetSource(GetSwitchRow(&sw, bEnabled), 6);
      rcSrc.left = nColumn * cw;
      rcSrc.right = rcSrc.left + cw;
      pImage->DrawImageTransparent(pDC, rcSwitch, CRect(2, 2, 2, 2), kRtBarsMagenta, rcSrc);
    } else if (bEnabled && (sw.bHot || sw.bPressed || sw.bChecked)) {
      DrawStateBackground(pDC, rcSwitch, sw.bHot, sw.bPressed, TRUE, sw.bChecked, FALSE,
                          xtpBarTypeNormal, xtpBarBottom);
    }
    CXTPImageManagerIcon* pIcon = pIcons ? pIcons->GetImage(sw.nIconId, 16) : nullptr;
    // A switch without an icon still has its background and its place in the row, as x has already
    // moved on.
    if (!pIcon) continue;
    const CSize sz(pIcon->GetWidth(), pIcon->GetHeight());
    const CPoint pt((rcSwitch.left + rcSwitch.right - sz.cx) / 2,
                    (rcSwitch.top + rcSwitch.bottom - sz.cy) / 2);
    // Disabled is tested before checked, so a switch that is both shows the disabled icon. The
    // icon is centred at its own size, which may differ from the 16 asked for.
    pIcon->Draw(pDC, pt, !bEnabled ? pIcon->GetDisabledIcon() : sw.bChecked ? pIcon->GetCheckedIcon()
                                                                            : pIcon->GetIcon(), sz);
  }
  return 0;
}
