// The visual-styles bar parts: rebar bands and backgrounds, menu popups and
// gutters, floating frames, grippers, separators, glyphs, the MDI caption
// buttons, the combo box's frame and button and the edit field's spin
// buttons.
#include <algorithm>

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/themes/XTPCommandBarsNativeXPTheme.h"

namespace {

constexpr DWORD kNxTopDockStyle = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr int kNxTmtBorderColor = 3801;

// Parts of the classes.
constexpr int kNxRebarBackground = 0;
constexpr int kNxRebarGripper = 1;
constexpr int kNxRebarGripperVert = 2;
constexpr int kNxRebarBand = 3;
constexpr int kNxToolBarBackground = 0;
constexpr int kNxToolBarSeparator = 5;
constexpr int kNxToolBarSeparatorVert = 6;
constexpr int kNxMenuPopupBorders = 10;
constexpr int kNxBarsMenuBackground = 9;
constexpr int kNxMenuPopupCheck = 11;
constexpr int kNxMenuPopupGutter = 13;
constexpr int kNxMenuPopupSeparator = 15;
constexpr int kNxWindowSmallCaption = 2;
constexpr int kNxWindowFrameLeft = 10;
constexpr int kNxWindowFrameRight = 11;
constexpr int kNxWindowFrameBottom = 12;
constexpr int kNxWindowMdiMinButton = 16;
constexpr int kNxWindowMdiCloseButton = 20;
constexpr int kNxWindowMdiRestoreButton = 22;
constexpr int kNxComboDropDownButton = 1;
constexpr int kNxSpinUp = 1;
constexpr int kNxSpinDown = 2;

}  // namespace

// With a dock bar at screen (0, 50) and the bar's client area at (200, 52), rc starts at (-200,
// -2), so the bar shows the stretch of background that lies under it.
void CXTPCommandBarsNativeXPTheme::DrawRebarBackground(CDC* pDC, CWnd* pWnd, CWnd* pBackground,
                                                       const CRect& rcClip) {
  // Stays the rectangle to paint when either window is missing, so the background then simply
  // fills rcClip.
  CRect rc = rcClip;
  if (pWnd->GetSafeHwnd() && pBackground && pBackground->GetSafeHwnd()) {
    pBackground->GetWindowRect(&rc);
    pWnd->ScreenToClient(&rc);
  }
  if (IsOpen(m_themeRebar))
    m_themeRebar->DrawThemeBackground(pDC->GetSafeHdc(), kNxRebarBackground, 0, rc, rcClip);
}

// The order of the tests matters: cases left to the base come first, then popups, then floating
// bars, and what remains is docked.
void CXTPCommandBarsNativeXPTheme::FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) {
  if (!pDC || !pBar) return;
  const int nPosition = pBar->GetPosition();
  if (!IsThemed() || (nPosition == xtpBarFloating && pBar->IsDialogBar()) ||
      nPosition == xtpBarNone) {
    CXTPCommandBarsOffice2000Theme::FillBarBackground(pDC, pBar);
    return;
  }
  CRect rc = BarClientRect(pBar);
  if (nPosition == xtpBarPopup) {
    // The borders double as the test for themed menus: if they cannot be drawn, the popup falls
    // through to plain system colours.
    if (DrawPart(m_themeMenu, pDC, kNxMenuPopupBorders, 0, rc)) {
      // Keeps the inner background off the borders just drawn: a 100 by 200 popup is filled from
      // (3, 3) to (97, 197).
      rc.DeflateRect(3, 3);
      DrawPart(m_themeMenu, pDC, kNxBarsMenuBackground, 0, rc);
      return;
    }
    pDC->FillSolidRect(rc, GetColor(COLOR_MENU));
    if (m_bFlatMenus) {
      FrameRect(pDC, rc, COLOR_BTNSHADOW);
    } else {
      // Two nested one-pixel edges make the raised look of menus that are not flat. The second
      // pair lies one pixel inside the first.
      pDC->Draw3dRect(rc, GetColor(COLOR_BTNFACE), GetColor(COLOR_3DDKSHADOW));
      rc.DeflateRect(1, 1);
      pDC->Draw3dRect(rc, GetColor(COLOR_BTNHIGHLIGHT), GetColor(COLOR_BTNSHADOW));
    }
    return;
  }
  if (nPosition == xtpBarFloating) {
    if (pBar->GetType() == xtpBarTypePopup) {
      pDC->FillSolidRect(rc, GetColor(COLOR_MENU));
    } else {
      pDC->FillSolidRect(rc, GetColor(COLOR_BTNFACE));
      DrawPart(m_themeToolBar, pDC, kNxToolBarBackground, 0, rc);
    }
    // The frame strips are 3 pixels wide and go on after the fill, which would otherwise cover
    // them. There is no top strip, as the caption is drawn there by DrawFloatingCaption.
    DrawPart(m_themeWindow, pDC, kNxWindowFrameLeft, 1,
             CRect(rc.left, rc.top, rc.left + 3, rc.bottom));
    DrawPart(m_themeWindow, pDC, kNxWindowFrameRight, 1,
             CRect(rc.right - 3, rc.top, rc.right, rc.bottom));
    DrawPart(m_themeWindow, pDC, kNxWindowFrameBottom, 1,
             CRect(rc.left, rc.bottom - 3, rc.right, rc.bottom));
    return;
  }
  // A top bar passes its parent as the background window, so the rebar background runs on from the
  // dock bar. GetParent needs a window handle, hence the test; without one the background spans
  // the bar alone.
  if (nPosition == xtpBarTop)
    DrawRebarBackground(pDC, pBar, pBar->GetSafeHwnd() ? pBar->GetParent() : nullptr, rc);
  else
    pDC->FillSolidRect(rc, GetColor(COLOR_BTNFACE));
  // The band goes over whichever fill came before, and the 3D edge of a bar that is not flat goes
  // over the band.
  DrawPart(m_themeRebar, pDC, kNxRebarBand, 0, rc);
  if (!IsBarFlat(pBar)) pDC->Draw3dRect(rc, m_clrEdgeHighlight, m_clrEdgeShadow);
}

void CXTPCommandBarsNativeXPTheme::FillDockBarBackground(CDC* pDC, CWnd* pDockBar) {
  if (!pDC || !pDockBar) return;
  CRect rc;
  pDockBar->GetClientRect(&rc);
  // A non-zero AND is enough, so either bit of the mask selects the rebar background. Other dock
  // bars get the plain face colour, as the bars on them do in FillBarBackground.
  if (IsThemed() && (pDockBar->GetStyle() & kNxTopDockStyle)) {
    DrawRebarBackground(pDC, pDockBar, pDockBar, rc);
    return;
  }
  pDC->FillSolidRect(rc, GetColor(COLOR_BTNFACE));
}

// Measures and draws in one method: the returned size is the room the caption or gripper takes,
// and it is the same whether or not bDraw is set.
CSize CXTPCommandBarsNativeXPTheme::DrawFloatingCaption(CDC* pDC, CXTPCommandBar* pBar,
                                                        BOOL bDraw) {
  if (!IsThemed() || !pBar)
    return CXTPCommandBarsOffice2000Theme::DrawFloatingCaption(pDC, pBar, bDraw);
  if (pBar->IsDialogBar()) return DrawBarGripper(pDC, pBar, bDraw);
  const CRect rcClient = BarClientRect(pBar);
  // A null DC turns a drawing call into a measuring one.
  const BOOL bPaint = bDraw && pDC;
  switch (pBar->GetPosition()) {
    case xtpBarPopup:
      // The gutter stays inside the 3-pixel popup border on the left, top and bottom. It takes no
      // room of its own, so the size is zero.
      if (bPaint && pBar->GetType() == xtpBarTypePopup && IsMenuThemed())
        DrawPart(m_themeMenu, pDC, kNxMenuPopupGutter, 0,
                 CRect(3, 3, 3 + GetPopupGutterWidth(pBar), rcClient.bottom - 3));
      return CSize(0, 0);
    case xtpBarFloating: {
      CFont* pOld = pDC ? pDC->SelectObject(&m_fontSmCaption) : nullptr;
      // Caption height is that of a text line but at least 15; without a DC to measure with it is
      // 15.
      const int h = pDC ? std::max(static_cast<int>(pDC->GetTextExtent(L" ").cy), 15) : 15;
      const CRect rcCaption(0, 0, rcClient.Width(), h + 3);
      if (bPaint) {
        DrawPart(m_themeWindow, pDC, kNxWindowSmallCaption, 1, rcCaption);
        const int nMode = pDC->SetBkMode(TRANSPARENT);
        const COLORREF clrOld = pDC->SetTextColor(m_clrFloatingGripperText.GetColor());
        // Ends the title short of the right edge: in a bar 200 wide with h at 15 the text stops at
        // 200 - 36 + 3 = 167.
        CRect rcText(5, 3, rcClient.Width() - 2 * (h + 3) + 3, h + 3);
        CString strTitle = pBar->GetTitle();
        pDC->DrawText(strTitle, rcText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        pDC->SetTextColor(clrOld);
        pDC->SetBkMode(nMode);
      }
      // Stands outside the painting block because the caption font is selected for measuring as
      // well.
      if (pDC) pDC->SelectObject(pOld);
      return CSize(rcClient.Width(), h);
    }
    case xtpBarTop:
    case xtpBarBottom:
      // The gripper part covers x from 2 to 8 of the 8 pixels reserved. Side bars do the same from
      // the top.
      if (bPaint) DrawPart(m_themeRebar, pDC, kNxRebarGripper, 1, CRect(2, 0, 8, rcClient.bottom));
      return CSize(8, 0);
    case xtpBarLeft:
    case xtpBarRight:
      if (bPaint)
        DrawPart(m_themeRebar, pDC, kNxRebarGripperVert, 1, CRect(0, 2, rcClient.right, 8));
      return CSize(0, 8);
    default:
      return CSize(0, 0);
  }
}

CSize CXTPCommandBarsNativeXPTheme::DrawBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) {
  if (!IsThemed()) return CXTPCommandBarsOffice2000Theme::DrawBarGripper(pDC, pBar, bDraw);
  // The gripper grows with the font but not below 22: a text height of 16 gives 22, one of 20
  // gives 24.
  const int nHeight = std::max(22, m_nTextHeight + 4);
  if (bDraw && pDC) DrawPart(m_themeRebar, pDC, kNxRebarGripper, 1, CRect(2, 3, 8, nHeight));
  return CSize(8, nHeight);
}

CSize CXTPCommandBarsNativeXPTheme::DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar,
                                                     CXTPControl* pControl, BOOL bDraw) {
  // Measuring calls go to the base as well, so the gap between controls is the Office 2000 one and
  // the offsets below have to fit into it.
  if (!IsThemed() || !bDraw || !pDC || !pBar || !pControl)
    return CXTPCommandBarsOffice2000Theme::DrawBarSeparator(pDC, pBar, pControl, bDraw);
  const CRect rc = pControl->GetRect();
  const CRect rr = pControl->m_rcRow;
  const BOOL bWrap = pControl->m_bWrap;
  const int nPosition = pBar->GetPosition();
  if (pBar->GetType() == xtpBarTypePopup) {
    // Torn-off popups, unthemed menus and wrapped controls have no themed separator here.
    if (nPosition != xtpBarPopup || !IsMenuThemed() || bWrap)
      return CXTPCommandBarsOffice2000Theme::DrawBarSeparator(pDC, pBar, pControl, bDraw);
    // The line begins after the gutter and lies above the control: for a top of 40 it spans y from
    // 32 to 38.
    DrawPart(m_themeMenu, pDC, kNxMenuPopupSeparator, 0,
             CRect(rc.left + GetPopupGutterWidth(pBar), rc.top - 8, rc.right, rc.top - 2));
  } else if (nPosition == xtpBarLeft || nPosition == xtpBarRight) {
    // On a side bar the controls run downwards, so a wrap starts a new column and its separator
    // stands upright beside the column. Without a wrap the line lies across the column, above the
    // control.
    if (bWrap)
      DrawPart(m_themeToolBar, pDC, kNxToolBarSeparator, 0,
               CRect(rr.right, rr.top + 4, rr.right + 5, rr.bottom));
    else
      DrawPart(m_themeToolBar, pDC, kNxToolBarSeparatorVert, 0,
               CRect(rr.left, rc.top - 6, rr.right, rc.top));
  } else {
    // On other bars a wrap puts a lying line above the new row. Otherwise an upright one fills the
    // 6 pixels left of the control: for a left edge of 50, x from 44 to 50.
    if (bWrap)
      DrawPart(m_themeToolBar, pDC, kNxToolBarSeparatorVert, 0,
               CRect(rr.left + 4, rr.top - 5, rr.right, rr.top));
    else
      DrawPart(m_themeToolBar, pDC, kNxToolBarSeparator, 0,
               CRect(rc.left - 6, rr.top, rc.left, rr.bottom));
  }
  return CSize(0, 0);
}

CSize CXTPCommandBarsNativeXPTheme::DrawSpecialButton(CDC* pDC, int nKind, CXTPControl* pControl,
                                                      CXTPCommandBar* pBar, BOOL bDraw,
                                                      void* pParam) {
  // The floating bar's buttons stand on the themed caption without a face.
  if ((nKind == 2 || nKind == 3) && IsOpen(m_themeToolBar))
    return CXTPPaintManager::DrawSpecialButton(pDC, nKind, pControl, pBar, bDraw, pParam);
  // Other kinds, and all kinds while the TOOLBAR class is closed, keep the Office 2000 drawing.
  // The call above names CXTPPaintManager to pass over that level.
  return CXTPCommandBarsOffice2000Theme::DrawSpecialButton(pDC, nKind, pControl, pBar, bDraw,
                                                           pParam);
}

// Draws nothing while the MENU class is closed, which leaves the popup's own fill showing.
// Expanded rows look like the others, as the last argument is not used.
void CXTPCommandBarsNativeXPTheme::FillPopupGutter(CDC* pDC, int x, int y, int cx, int cy, int) {
  DrawPart(m_themeMenu, pDC, kNxMenuPopupGutter, 0, CRect(x, y, x + cx, y + cy));
}

// The themed gutter painted by DrawFloatingCaption and the start of the popup separator both come
// from this width, so a change moves them together.
int CXTPCommandBarsNativeXPTheme::GetPopupGutterWidth(CXTPCommandBar* pBar) {
  return CXTPCommandBarsOffice2000Theme::GetPopupGutterWidth(pBar) + (IsMenuThemed() ? 3 : 0);
}

// --- Glyphs and buttons -----------------------------------------------------------------

void CXTPCommandBarsNativeXPTheme::DrawCheckGlyph(CDC* pDC, CRect rc, int nState, COLORREF clr) {
  // States 1 and 2 of the part are the normal and the disabled check mark. The theme picks the
  // colour; clr matters only to the fallback.
  if (!DrawPart(m_themeMenu, pDC, kNxMenuPopupCheck, nState > 0 ? 1 : 2, rc))
    CXTPCommandBarsOffice2000Theme::DrawCheckGlyph(pDC, rc, nState, clr);
}

void CXTPCommandBarsNativeXPTheme::DrawRadioDotGlyph(CDC* pDC, CRect rc, int nState,
                                                     COLORREF clr) {
  // The same part as the check mark, whose states 3 and 4 are the normal and the disabled bullet.
  if (DrawPart(m_themeMenu, pDC, kNxMenuPopupCheck, nState > 0 ? 3 : 4, rc)) return;
  const CPoint c = rc.CenterPoint();
  CBrush brush(clr);
  CPen pen(PS_SOLID, 1, clr);
  CBrush* pOldBrush = pDC->SelectObject(&brush);
  CPen* pOldPen = pDC->SelectObject(&pen);
  // Without the theme the dot is a circle in a 6-pixel box: a centre of (10, 10) gives 7 to 13
  // both ways.
  pDC->Ellipse(c.x - 3, c.y - 3, c.x + 3, c.y + 3);
  pDC->SelectObject(pOldPen);
  pDC->SelectObject(pOldBrush);
}

void CXTPCommandBarsNativeXPTheme::DrawMdiCaptionButton(CDC* pDC, CXTPControl* pControl) {
  if (IsOpen(m_themeWindow) && pControl) {
    const int nId = pControl->GetID();
    // Any id other than restore or minimize is drawn as the close button.
    const int nPart = nId == XTP_ID_MENUBAR_RESTORE    ? kNxWindowMdiRestoreButton
                      : nId == XTP_ID_MENUBAR_MINIMIZE ? kNxWindowMdiMinButton
                                    : kNxWindowMdiCloseButton;
    // Disabled wins over pressed, and pressed over hot.
    const int nState = !pControl->GetEnabled() ? 4
                       : pControl->GetPressed() ? 3
                       : pControl->GetSelected() ? 2
                                                 : 1;
    if (DrawPart(m_themeWindow, pDC, nPart, nState, pControl->GetRect())) return;
  }
  CXTPCommandBarsOffice2000Theme::DrawMdiCaptionButton(pDC, pControl);
}

void CXTPCommandBarsNativeXPTheme::DrawComboBoxFrame(CDC* pDC, CRect rc, BOOL bEnabled,
                                                     int nSelected) {
  if (!IsOpen(m_themeComboBox)) {
    CXTPCommandBarsOffice2000Theme::DrawComboBoxFrame(pDC, rc, bEnabled, nSelected);
    return;
  }
  // A starting value for the lookup below, whose result is not checked: if that writes nothing,
  // the frame is drawn in the shadow colour.
  COLORREF clr = GetColor(COLOR_BTNSHADOW);
  m_themeComboBox->GetThemeColor(kNxComboDropDownButton, bEnabled ? 1 : 4, kNxTmtBorderColor, &clr);
  pDC->Draw3dRect(rc, clr, clr);
}

void CXTPCommandBarsNativeXPTheme::DrawComboBoxDropButton(CDC* pDC, CRect rc, BOOL bEnabled,
                                                          int nSelected, BOOL bDropped) {
  if (!IsOpen(m_themeComboBox)) {
    CXTPCommandBarsOffice2000Theme::DrawComboBoxDropButton(pDC, rc, bEnabled, nSelected,
                                                           bDropped);
    return;
  }
  // Disabled wins over dropped, and dropped over hot.
  const int nState = !bEnabled ? 4 : bDropped ? 3 : nSelected ? 2 : 1;
  // Leaves one pixel free at the top, right and bottom, where DrawComboBoxFrame draws its line,
  // and reaches 2 pixels to the left of rc.
  DrawPart(m_themeComboBox, pDC, kNxComboDropDownButton, nState,
           CRect(rc.left - 2, rc.top + 1, rc.right - 1, rc.bottom - 1));
}

void CXTPCommandBarsNativeXPTheme::DrawEditSpinButtons(CDC* pDC, CXTPControlEdit* pEdit) {
  // Without the SPIN class the themed halves would not be drawn at all.
  if (!IsThemed() || !IsOpen(m_themeSpin)) {
    CXTPCommandBarsOffice2000Theme::DrawEditSpinButtons(pDC, pEdit);
    return;
  }
  const CRect rcSpin = pEdit->GetSpinButtonsRect();
  // Both halves share this line, and the lower one takes the odd pixel: a height of 21 splits into
  // 10 and 11.
  const int nMiddle = (rcSpin.top + rcSpin.bottom) / 2;
  const BOOL bEnabled = pEdit->GetEnabled() != 0;
  const int nSelected = pEdit->GetSelected(), nPressed = pEdit->GetPressed();
  // A half is drawn pressed only while some part of the field is selected too; a press on the
  // other half leaves it hot or normal.
  auto state = [&](int nHalf) {
    if (!bEnabled) return 4;
    if (nSelected && nPressed == nHalf) return 3;
    return nSelected == nHalf ? 2 : 1;
  };
  DrawPart(m_themeSpin, pDC, kNxSpinUp, state(xtpEditPartSpinUp),
           CRect(rcSpin.left, rcSpin.top, rcSpin.right, nMiddle));
  DrawPart(m_themeSpin, pDC, kNxSpinDown, state(xtpEditPartSpinDown),
           CRect(rcSpin.left, nMiddle, rcSpin.right, rcSpin.bottom));
}
