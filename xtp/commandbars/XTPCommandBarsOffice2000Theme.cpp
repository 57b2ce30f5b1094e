/*
 * Paints command bars, their controls and their icons in the classic look of one-pixel raised and
 * sunken edges, on top of CXTPPaintManager. Most parts come down to DrawRaised, DrawSunken and
 * solid fills, with colours fetched through GetColor while painting. Methods with a bDraw argument
 * serve layout as well: with FALSE they are asked for a size only, and the space they report must
 * match what they later paint. Text height, icon options and the menu text colour are state shared
 * with the base class, which also draws the floating caption and the special buttons.
 */
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"

#include <algorithm>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/common/XTPImageManagerIcon.h"

IMPLEMENT_DYNAMIC(CXTPCommandBarsOffice2000Theme, CXTPPaintManager)

namespace {

// Must equal what CXTPCommandBar::GetType returns for a popup: the bar parts compare it with that,
// the state methods with their barType argument.
constexpr int kBarTypePopup = 2;
constexpr int kBarPositionPopup = 5;

}  // namespace

CXTPCommandBarsOffice2000Theme::CXTPCommandBarsOffice2000Theme() {
  // An index of a system colour and not a colour: GetColor resolves it at each use.
  m_nMenuTextColor = COLOR_BTNTEXT;
  m_bEnableFadedIcons = FALSE;
  m_bEnableIconsShadow = FALSE;
}

void CXTPCommandBarsOffice2000Theme::RefreshMetrics() {
  // The base runs first, so the two caption colours set below have the last word.
  CXTPPaintManager::RefreshMetrics();
  m_clrFloatingGripper.SetStandardValue(GetColor(COLOR_ACTIVECAPTION));
  m_clrFloatingGripperText.SetStandardValue(GetColor(COLOR_CAPTIONTEXT));
}

// Light on the left and top, shadow on the right and bottom. Only the frame is painted; the inside
// keeps its background.
void CXTPCommandBarsOffice2000Theme::DrawRaised(CDC* pDC, const CRect& rc) {
  pDC->Draw3dRect(rc, GetColor(COLOR_BTNHIGHLIGHT), GetColor(COLOR_BTNSHADOW));
}

void CXTPCommandBarsOffice2000Theme::DrawSunken(CDC* pDC, const CRect& rc) {
  pDC->Draw3dRect(rc, GetColor(COLOR_BTNSHADOW), GetColor(COLOR_BTNHIGHLIGHT));
}

COLORREF CXTPCommandBarsOffice2000Theme::GetStateTextColor(BOOL bSelected, BOOL, BOOL bEnabled,
                                                           BOOL bChecked, BOOL, int barType,
                                                           int barPosition) {
  if (!bEnabled) return GetColor(COLOR_GRAYTEXT);
  // Highlight text goes with the highlight fill, which DrawStateBackground gives only to unchecked
  // popup items. A checked item that is selected keeps the menu colour, or its text would be light
  // on a light ground.
  if (barType == kBarTypePopup)
    return GetColor(bSelected && !bChecked ? COLOR_HIGHLIGHTTEXT : m_nMenuTextColor);
  return GetColor(barPosition == kBarPositionPopup ? m_nMenuTextColor : COLOR_BTNTEXT);
}

void CXTPCommandBarsOffice2000Theme::FillCheckedPattern(CDC* pDC, CRect rc) {
  static const WORD kPattern[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
  HBITMAP hBitmap = ::CreateBitmap(8, 8, 1, 1, kPattern);
  HBRUSH hBrush = hBitmap ? ::CreatePatternBrush(hBitmap) : nullptr;
  if (hBrush) {
    HDC hDC = pDC->GetSafeHdc();
    // A one-bit pattern brush has no colours of its own: PatBlt takes them from the DC's text and
    // background colours. Both are set for the call and put back, and the brush is selected out
    // before it is deleted.
    COLORREF clrOldBk = ::SetBkColor(hDC, GetColor(COLOR_BTNFACE));
    COLORREF clrOldText = ::SetTextColor(hDC, GetColor(COLOR_BTNHIGHLIGHT));
    HGDIOBJ hOldBrush = ::SelectObject(hDC, hBrush);
    ::PatBlt(hDC, rc.left, rc.top, rc.Width(), rc.Height(), PATCOPY);
    ::SelectObject(hDC, hOldBrush);
    ::SetTextColor(hDC, clrOldText);
    ::SetBkColor(hDC, clrOldBk);
    ::DeleteObject(hBrush);
  }
  // Outside the brush block, so the bitmap is also released when no brush could be made.
  if (hBitmap) ::DeleteObject(hBitmap);
}

// The first matching case wins. Popup items get a highlight bar or nothing while unchecked;
// checked ones without the native look go on to the button rules below.
void CXTPCommandBarsOffice2000Theme::DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected,
                                                         BOOL bPressed, BOOL bEnabled,
                                                         BOOL bChecked, BOOL bPopuped, int barType,
                                                         int barPosition) {
  if (m_bNativeMenuLook && barPosition == kBarPositionPopup && barType == kBarTypePopup &&
      bChecked) {
    FillCheckedPattern(pDC, rc);
    DrawSunken(pDC, rc);
    return;
  }
  if (barType == kBarTypePopup && !bChecked) {
    if (bSelected || bPressed) pDC->FillSolidRect(rc, GetColor(COLOR_HIGHLIGHT));
    return;
  }
  // Keyboard selection comes as 2 or 3.
  const BOOL bKeyboardSelected = bSelected == 2 || bSelected == 3;
  const BOOL bKeyboardPressed = bPressed == 2 || bPressed == 3;
  if (!bEnabled) {
    // A disabled control shows no hover. Only a check or the keyboard selection leaves an edge, so
    // the keyboard user still sees where the selection stands.
    if (bChecked || bKeyboardSelected) DrawSunken(pDC, rc);
    return;
  }
  if (bChecked) {
    // The pattern marks a checked button at rest. Under the mouse or pressed, only the sunken edge
    // remains.
    if (!bSelected && !bPressed) FillCheckedPattern(pDC, rc);
    DrawSunken(pDC, rc);
    return;
  }
  // Mouse states need both flags to look pushed: selected 1 with pressed 1 is sunken, while either
  // alone is raised. A pressed value of 2 or 3 comes from the keyboard and is sunken without a
  // selection.
  if (bPopuped || bKeyboardPressed || (bSelected && bPressed)) {
    DrawSunken(pDC, rc);
  } else if (bSelected || bPressed) {
    DrawRaised(pDC, rc);
  }
}

CSize CXTPCommandBarsOffice2000Theme::DrawBarGripper(CDC* pDC, CXTPCommandBar*, BOOL bDraw) {
  // A text height of 16 gives 20 and is lifted to 22; a height of 20 gives 24.
  const int nHeight = std::max(22, m_nTextHeight + 4);
  if (bDraw && pDC) DrawRaised(pDC, CRect(3, 3, 6, nHeight));
  return CSize(6, nHeight);
}

CSize CXTPCommandBarsOffice2000Theme::DrawTearOffHandle(CDC* pDC, CRect rc, BOOL bSelected,
                                                        BOOL bDraw) {
  if (bDraw && pDC) {
    CRect rcStrip(rc.left, rc.top, rc.right, rc.bottom - 1);
    pDC->FillSolidRect(rcStrip, GetColor(bSelected ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  }
  // Asks for 8 pixels of height and makes no demand on the width. The strip leaves the bottom
  // pixel row free.
  return CSize(0, 8);
}

void CXTPCommandBarsOffice2000Theme::DrawResizeHandle(CDC* pDC, CRect rc, int nKind) {
  const COLORREF clrLight = GetColor(COLOR_WINDOW);
  const COLORREF clrDots = GetColor(XPCOLOR_TOOLBAR_GRIPPER);
  if (nKind == 2) {
    const int nCentre = rc.CenterPoint().x;
    // Four dots around the centre: for 50 they start at 42, 46, 50 and 54. The light square lies
    // one pixel right and down and is painted first, so the dark one covers the overlap.
    for (int x = nCentre - 8; x <= nCentre + 4; x += 4) {
      pDC->FillSolidRect(x + 1, rc.top + 4, 2, 2, clrLight);
      pDC->FillSolidRect(x, rc.top + 3, 2, 2, clrDots);
    }
    return;
  }
  // Three dots in a triangle at the bottom right corner, 4 pixels apart.
  const POINT kCorners[3] = {{rc.right - 3, rc.bottom - 3},
                             {rc.right - 7, rc.bottom - 3},
                             {rc.right - 3, rc.bottom - 7}};
  for (const POINT& pt : kCorners) {
    pDC->FillSolidRect(pt.x, pt.y, 2, 2, clrLight);
    pDC->FillSolidRect(pt.x - 1, pt.y - 1, 2, 2, clrDots);
  }
}

void CXTPCommandBarsOffice2000Theme::DrawControlImage(CDC* pDC, CPoint pt, CSize sz,
                                                      CXTPImageManagerIcon* pIcon, BOOL bSelected,
                                                      BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                                                      BOOL bPopuped, BOOL) {
  if (!pDC || !pIcon) return;
  const CPoint ptMoved(pt.x + 1, pt.y + 1);
  // Silhouettes exist for masked icons, also those kept in a strip slot
  // without an icon handle; alpha pictures take the disabled image.
  auto hasSilhouette = [](const CXTPImageManagerImageHandle& image) {
    return !image.IsEmpty() && !image.IsAlpha();
  };
  auto drawDisabledImage = [&]() {
    // The disabled picture is made at the first need and then kept by the icon, hence the check
    // for an existing one.
    if (m_bGenerateDisabledIcons && !pIcon->HasDisabledIcon())
      pIcon->CreateDisabledIcon(m_grcCaption.clrLight_, m_grcCaption.clrDark_);
    pIcon->Draw(pDC, pt, pIcon->GetDisabledIcon(), sz);
  };
  if (bEnabled) {
    // The third check state shows a flat shadow-coloured silhouette, or the disabled picture for
    // an image that cannot give one.
    if (bChecked == 2 && !bPressed) {
      if (hasSilhouette(pIcon->GetCheckedIcon()))
        pIcon->DrawMono(pDC, pt, pIcon->GetCheckedIcon(), sz, GetColor(COLOR_BTNSHADOW));
      else
        drawDisabledImage();
    } else if (bPopuped && !bChecked) {
      pIcon->Draw(pDC, pt, pIcon->GetIcon(), sz);
    } else if (bChecked) {
      pIcon->Draw(pDC, pt, pIcon->GetCheckedIcon(), sz);
    } else if (!bSelected && !bPressed) {
      pIcon->Draw(pDC, pt, m_bEnableFadedIcons ? pIcon->GetFadedIcon() : pIcon->GetIcon(), sz);
    } else if ((!bSelected && (bPressed == 2 || bPressed == 3)) || (bSelected && bPressed)) {
      pIcon->Draw(pDC, ptMoved, pIcon->GetPressedIcon(), sz);
    } else if (m_bEnableIconsShadow && !pIcon->GetShadowIcon().IsEmpty()) {
      // Shadow first, hot image over it. For a point of 10, 10 the shadow lies at 11, 11 and the
      // image at 9, 9.
      pIcon->Draw(pDC, ptMoved, pIcon->GetShadowIcon(), sz);
      pIcon->Draw(pDC, CPoint(pt.x - 1, pt.y - 1), pIcon->GetHotIcon(), sz);
    } else {
      pIcon->Draw(pDC, pt, pIcon->GetHotIcon(), sz);
    }
    return;
  }
  if (!m_bUseDisabledIcons && hasSilhouette(pIcon->GetIcon())) {
    // The engraved look: a light silhouette one pixel right and down, then the shadow-coloured one
    // over it. The other order would cover the dark shape.
    pIcon->DrawMono(pDC, ptMoved, pIcon->GetIcon(), sz, GetColor(COLOR_BTNHIGHLIGHT));
    pIcon->DrawMono(pDC, pt, pIcon->GetIcon(), sz, GetColor(COLOR_BTNSHADOW));
    return;
  }
  drawDisabledImage();
}

int CXTPCommandBarsOffice2000Theme::GetMdiTabColorStyle() { return 0; }

CSize CXTPCommandBarsOffice2000Theme::GetPopupGutterCellSize(CXTPCommandBar* pBar) {
  const CSize szIcon = pBar ? pBar->GetControlIconSize() : CSize(16, 16);
  // Icon plus 2 pixels on each side, but never less than the text height: a 16 pixel icon gives 20
  // with text of 13 and 24 with text of 24.
  return CSize(std::max(static_cast<int>(szIcon.cx) + 4, m_nTextHeight),
               std::max(static_cast<int>(szIcon.cy) + 4, m_nTextHeight));
}

// --- Bar parts ---------------------------------------------------------------------

void CXTPCommandBarsOffice2000Theme::FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) {
  if (!pDC || !pBar) return;
  CRect rc = BarClientRect(pBar);
  pDC->FillSolidRect(rc, GetColor(COLOR_BTNFACE));
  const int nPosition = pBar->GetPosition();
  // Bars in windows of their own get a double edge, the dark outer line and the raised one a pixel
  // further in. Docked bars get the raised edge alone, and flat ones none.
  if (nPosition == xtpBarFloating || nPosition == xtpBarPopup) {
    pDC->Draw3dRect(rc, GetColor(COLOR_BTNFACE), GetColor(COLOR_3DDKSHADOW));
    rc.DeflateRect(1, 1);
    DrawRaised(pDC, rc);
  } else if (!IsBarFlat(pBar)) {
    DrawRaised(pDC, rc);
  }
}

// Despite the name it also serves docked bars, whose caption is the gripper. It lies across the
// top on the left and right sides and takes 8 pixels of height; at the top and bottom it stands
// upright and takes 6 of width. The zero in the size makes no demand.
CSize CXTPCommandBarsOffice2000Theme::DrawFloatingCaption(CDC* pDC, CXTPCommandBar* pBar,
                                                          BOOL bDraw) {
  if (!pBar) return CSize(0, 0);
  if (pBar->IsDialogBar()) return DrawBarGripper(pDC, pBar, bDraw);
  const CRect rcClient = BarClientRect(pBar);
  switch (pBar->GetPosition()) {
    case xtpBarFloating:
      return CXTPPaintManager::DrawFloatingCaption(pDC, pBar, bDraw);
    case xtpBarLeft:
    case xtpBarRight:
      if (bDraw && pDC) DrawRaised(pDC, CRect(3, 3, rcClient.right - 3, 6));
      return CSize(0, 8);
    case xtpBarTop:
    case xtpBarBottom:
      if (bDraw && pDC) DrawRaised(pDC, CRect(3, 3, 6, rcClient.bottom - 3));
      return CSize(6, 0);
    default:
      return CSize(0, 0);
  }
}

CSize CXTPCommandBarsOffice2000Theme::DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar,
                                                       CXTPControl* pControl, BOOL bDraw) {
  const BOOL bPopup = pBar && pBar->GetType() == kBarTypePopup;
  // The gap that layout leaves for the separator. The lines below are 2 pixels thick and lie
  // inside it: in a popup, a control with its top at 20 has the gap from 12 and the line from 15
  // to 17.
  if (!bDraw) return bPopup ? CSize(8, 8) : CSize(6, 6);
  if (!pDC || !pControl) return CSize(0, 0);
  const CRect rc = pControl->GetRect();
  const CRect rr = pControl->m_rcRow;
  const BOOL bWrap = pControl->m_bWrap;
  const int nPosition = pBar ? pBar->GetPosition() : xtpBarTop;
  CRect rcLine;
  // bWrap turns the line by a quarter. On a horizontal bar it then runs above the whole row
  // instead of standing left of the control.
  if (bPopup)
    rcLine = bWrap ? CRect(rc.left - 5, rr.top + 3, rc.left - 3, rr.bottom - 3)
                   : CRect(rc.left + 11, rc.top - 5, rc.right - 11, rc.top - 3);
  else if (nPosition != xtpBarLeft && nPosition != xtpBarRight)
    rcLine = bWrap ? CRect(rr.left + 4, rr.top - 4, rr.right, rr.top - 2)
                   : CRect(rc.left - 4, rr.top, rc.left - 2, rr.bottom);
  else
    rcLine = bWrap ? CRect(rr.right + 2, rr.top + 4, rr.right + 4, rr.bottom)
                   : CRect(rr.left, rc.top - 4, rr.right, rc.top - 2);
  // At a thickness of 2 the sunken frame has no inside: it becomes one shadow line next to one
  // light line.
  DrawSunken(pDC, rcLine);
  return CSize(0, 0);
}

CRect CXTPCommandBarsOffice2000Theme::GetBarBorders(CXTPCommandBar* pBar) {
  // Four border widths, not a position. They leave room for the edges that FillBarBackground
  // paints.
  return pBar && pBar->GetType() == kBarTypePopup ? CRect(3, 3, 3, 3) : CRect(2, 2, 2, 2);
}

void CXTPCommandBarsOffice2000Theme::AdjustExcludeRect(CRect& rc, CXTPControl* pControl,
                                                       BOOL bVertical) {
  if (!pControl || !pControl->GetParent() || pControl->GetType() == xtpControlComboBox) return;
  // In a popup the rectangle loses a pixel at the left and the right. On a bar it grows by one at
  // both ends along the bar's direction. Combo boxes and controls without a parent keep theirs.
  if (pControl->GetParent()->GetType() == kBarTypePopup)
    rc.DeflateRect(1, 0);
  else if (bVertical)
    rc.InflateRect(0, 1);
  else
    rc.InflateRect(1, 0);
}

CSize CXTPCommandBarsOffice2000Theme::DrawSpecialButton(CDC* pDC, int nKind, CXTPControl* pControl,
                                                        CXTPCommandBar* pBar, BOOL bDraw,
                                                        void* pParam) {
  // The floating bar's close (2) and customize (3) buttons stand on the
  // face while hot, not on the caption colour.
  if (bDraw && pDC && pControl && (nKind == 2 || nKind == 3) &&
      (pControl->GetPressed() || pControl->GetSelected() ||
       (nKind == 3 && IsControlPopuped(pControl))))
    pDC->FillSolidRect(pControl->GetRect(), GetColor(COLOR_BTNFACE));
  // The base draws the button over the face fill, so the fill has to come first. The size is the
  // base's in either case.
  return CXTPPaintManager::DrawSpecialButton(pDC, nKind, pControl, pBar, bDraw, pParam);
}
