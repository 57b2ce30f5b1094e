#include <algorithm>

#include "controls/tab/ZELTabCtrl.h"
#include "controls/tab/ZELTabForm.h"
#include "core/graphics/ZELTheme.h"

namespace {
// Visual-style parts and states.
constexpr int kTabPane = 9;           // TABP_PANE
constexpr int kScrollArrowPart = 1;   // SBP_ARROWBTN
constexpr int kBorderColorHint = 3822;  // TMT_BORDERCOLORHINT
constexpr int kArrowDisabledClassic = 0x100;
constexpr int kArrowPushedClassic = 0x200;
constexpr int kArrowHotClassic = 0x1000;
// Cut tabs end this far left of the scroll arrows.
constexpr int kArrowGap = 5;

BOOL IsUsable(const CColorFill& fill) { return !fill.IsEmpty(); }
BOOL HasUsableBorder(const CColorFill& fill) { return IsUsable(fill) && fill.HasBorder(); }

// The fill a tab paints: normal, else selected, disabled or hot when set.
const CColorFill& ChooseFill(const CTab* pTab, UINT nFlags) {
  const CColorFill* pFill = &pTab->m_fill[0];
  if ((nFlags & kTabSelected) && IsUsable(pTab->m_fill[2])) pFill = &pTab->m_fill[2];
  if ((nFlags & kTabDisabled) && IsUsable(pTab->m_fill[3])) pFill = &pTab->m_fill[3];
  if ((nFlags & kTabHot) && IsUsable(pTab->m_fill[1])) pFill = &pTab->m_fill[1];
  return *pFill;
}

void Line(CDC* pDC, int x1, int y1, int x2, int y2) {
  pDC->MoveTo(x1, y1);
  pDC->LineTo(x2, y2);
}

// The phase of step k of the torn edge: 1, 0, -1, 0, 1, ... or, for a
// selected tab without border, 0, 1, 0, -1, ...
int TornPhase(int k, BOOL bSelectedPlain) {
  static const int kSeq[] = {1, 0, -1, 0};
  return kSeq[(k + (bSelectedPlain ? 3 : 0)) % 4];
}

// A caption whose mnemonic is shown as a plain letter: its first "&" goes
// unless a second one follows.
CString StripFirstMnemonic(const CString& strCaption) {
  CString s = strCaption;
  const int n = s.Find(L'&');
  if (n >= 0 && (n + 1 >= s.GetLength() || s[n + 1] != L'&')) s.Delete(n, 1);
  return s;
}

CRect CenterIn(const CRect& rcOuter, int cx, int cy) {
  const int left = rcOuter.left + (rcOuter.Width() - cx) / 2;
  const int top = rcOuter.top + (rcOuter.Height() - cy) / 2;
  return CRect(left, top, left + cx, top + cy);
}
}  // namespace

// --- Page ---

int CZELTabCtrl::GetPageRect(CWnd* pWnd, CRect* pRect) {
  // The control's own visibility: a form printed while hidden still shows
  // the page.
  if (GetSafeHwnd() == nullptr || !(GetStyle() & WS_VISIBLE) || pRect == nullptr) return 0;
  HWND hTo = pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr ? pWnd->GetSafeHwnd() : GetSafeHwnd();
  CRect rcForm(0, 0, 0, 0);
  if (m_hWndForm != nullptr) {
    ::GetClientRect(m_hWndForm, &rcForm);
    ::MapWindowPoints(m_hWndForm, hTo, reinterpret_cast<POINT*>(&rcForm), 2);
  }
  if (m_bFillParentBackground) {
    *pRect = rcForm;
    return 1;
  }
  CRect rc;
  GetClientRect(&rc);
  ::MapWindowPoints(GetSafeHwnd(), hTo, reinterpret_cast<POINT*>(&rc), 2);
  const int nTop = rc.top;
  rc.top = nTop + m_tabs.m_nTotalHeight + 2;
  rc.bottom = m_nHeight < 0 ? rcForm.bottom + m_nHeight : nTop + m_nHeight;
  *pRect = rc;
  return 1;
}

void CZELTabCtrl::DrawPageBackground(CDC* pDC, CRect rect) {
  if (IsThemedLook()) {
    CZELTheme theme(this, L"TAB");
    theme.DrawBackground(pDC, kTabPane, 0, rect, nullptr);
    return;
  }
  CTab* pSel = m_tabs.GetSelectedTab(nullptr);
  if (pSel != nullptr && IsUsable(pSel->m_fill[4])) {
    CColorFill& fill = pSel->m_fill[4];
    if (!fill.HasBorder()) {
      pDC->DrawFrameControl(&rect, DFC_BUTTON, DFCS_BUTTONPUSH);
      rect.DeflateRect(2, 2);
      pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
      rect.DeflateRect(1, 1);
      fill.FillBackground(pDC, rect);
    } else {
      fill.Draw(pDC, rect);
    }
  } else if (pSel != nullptr && HasUsableBorder(pSel->m_fill[0])) {
    pDC->FillSolidRect(&rect, pSel->m_fill[0].GetLastColor());
    pSel->m_fill[0].DrawBorder(pDC, TRUE, TRUE, TRUE, TRUE, rect);
  } else if (IsUsable(m_fillPane)) {
    m_fillPane.Draw(pDC, rect);
  } else {
    pDC->DrawFrameControl(&rect, DFC_BUTTON, DFCS_BUTTONPUSH);
  }
}

// --- The strip ---

void CZELTabCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  CRect rcPage;
  if (GetPageRect(this, &rcPage)) DrawPageBackground(pDC, rcPage);
  CRect rcArrows;
  GetScrollButtonsRect(&rcArrows);
  const int nCutAt = rcArrows.left - kArrowGap;
  const BOOL bEnabled = IsControlEnabled();
  const int nRows = m_tabs.GetRowCount();
  if (nRows == 0) return;

  auto stateFlags = [&](CTab* pTab) -> UINT {
    if (!pTab->m_bEnabled || !bEnabled) return kTabDisabled;
    return pTab == m_pHotTab ? static_cast<UINT>(kTabHot) : 0u;
  };

  int y = m_tabs.m_nTotalHeight;
  for (int k = 0; k < nRows; ++k) {
    const int r = (m_tabs.m_nFrontRow + k) % nRows;
    CTabRow* pRow = m_tabs.GetRow(r);
    y -= pRow->m_nHeight;
    for (int i = 0; i < pRow->GetCount(); ++i) {
      CTab* pTab = pRow->GetAt(i);
      if (pTab->m_nIndex == m_tabs.m_nSelected) continue;
      CRect rc = pTab->m_rect;
      if (m_tabs.m_bSingleLine)
        rc.OffsetRect(-m_nScrollX, -m_nScrollY);
      else
        rc.OffsetRect(0, y);
      if (rc.left <= rcBounds.left) continue;
      if (m_bScrolling && rc.left >= nCutAt) break;
      UINT nFlags = stateFlags(pTab);
      if (i == 0) nFlags |= kTabFirst;
      if (r == m_tabs.m_nSelectedRow) nFlags |= kTabInSelectedRow;
      if (m_bScrolling && rc.right > nCutAt) {
        CRect rcCut = rc;
        rcCut.right = nCutAt;
        DrawTabBackground(pDC, nFlags | kTabCut, pTab, rcCut);
        const int nSaved = pDC->SaveDC();
        pDC->IntersectClipRect(rc.left + 4, rc.top + 4, nCutAt - 4, rc.bottom - 2);
        DrawTabContent(pDC, nFlags | kTabCut, pTab,
                       CRect(rc.left + 4, rc.top + 4, rc.right - 4, rc.bottom - 4));
        pDC->RestoreDC(nSaved);
        break;
      }
      DrawTabBackground(pDC, nFlags, pTab, rc);
      DrawTabContent(pDC, nFlags, pTab, CRect(rc.left + 4, rc.top + 4, rc.right - 4, rc.bottom - 4));
    }
  }

  // The selected tab last, over its neighbours.
  CTab* pSel = m_tabs.GetSelectedTab(nullptr);
  CTabRow* pSelRow = m_tabs.GetRow(m_tabs.m_nSelectedRow);
  if (pSel != nullptr && pSelRow != nullptr && pSel->m_nRow == m_tabs.m_nSelectedRow) {
    CRect rc = pSel->m_rect;
    if (m_tabs.m_bSingleLine)
      rc.OffsetRect(-m_nScrollX, -m_nScrollY);
    else
      rc.OffsetRect(0, m_tabs.m_nTotalHeight - pSelRow->m_nHeight);
    if (rc.left >= rcBounds.left && !(m_bScrolling && rc.left >= nCutAt)) {
      UINT nFlags = kTabSelected | kTabInSelectedRow | stateFlags(pSel);
      if (pSel->m_nRowPos == 0) nFlags |= kTabFirst;
      const BOOL bLast = pSel->m_nRowPos == pSelRow->GetCount() - 1;
      const BOOL bWideRow = !m_tabs.m_bSingleLine ||
                            m_tabs.GetRow(0)->m_rect.Width() >= m_tabs.m_nWidth - 5;
      if (bLast && bWideRow) nFlags |= kTabLast;
      if (m_bScrolling && rc.right > nCutAt) {
        CRect rcCut = rc;
        rcCut.right = nCutAt;
        DrawTabBackground(pDC, nFlags | kTabCut, pSel, rcCut);
        const int nSaved = pDC->SaveDC();
        pDC->IntersectClipRect(rc.left + 4, rc.top + 4, nCutAt - 6, rc.bottom - 6);
        DrawTabContent(pDC, nFlags | kTabCut, pSel,
                       CRect(rc.left + 4, rc.top + 4, rc.right - 6, rc.bottom - 6));
        pDC->RestoreDC(nSaved);
      } else {
        DrawTabBackground(pDC, nFlags, pSel, rc);
        DrawTabContent(pDC, nFlags, pSel, CRect(rc.left + 4, rc.top + 4, rc.right - 6, rc.bottom - 6));
      }
    }
  }
  DrawScrollButtons(pDC, rcArrows);
}

void CZELTabCtrl::DrawCutEdge(CDC* pDC, const CRect& rect, BOOL bSelectedPlain, COLORREF clrTorn) {
  const int y0 = bSelectedPlain ? rect.top : rect.top + 1;
  const int nLimit = bSelectedPlain ? rect.bottom - 1 : rect.bottom;
  for (int y = y0 + 1, k = 0; y < nLimit + 3; y += 3, ++k) {
    const int x = rect.right - 1 + TornPhase(k, bSelectedPlain);
    for (int dy = -2; dy <= 0; ++dy)
      if (y + dy < nLimit) pDC->SetPixel(x, y + dy, clrTorn);
  }
}

void CZELTabCtrl::DrawTabBackground(CDC* pDC, UINT nFlags, CTab* pTab, CRect rect) {
  if (pTab == nullptr) return;
  const int nSaved = pDC->SaveDC();
  const BOOL bSelected = (nFlags & kTabSelected) != 0;
  const BOOL bFirst = (nFlags & kTabFirst) != 0;
  const BOOL bLast = (nFlags & kTabLast) != 0;
  const BOOL bCut = (nFlags & kTabCut) != 0;
  const CColorFill& fill = ChooseFill(pTab, nFlags);
  const BOOL bBorder = HasUsableBorder(fill);
  const BOOL bSelectedPlain = bSelected && !bBorder;

  if (bCut) {
    // The right edge torn: the clip one pixel wider, less one-pixel notches
    // in its last column.
    const int y0 = bSelectedPlain ? rect.top : rect.top + 1;
    const int nLimit = bSelectedPlain ? rect.bottom - 1 : rect.bottom;
    CRgn rgn;
    rgn.CreateRectRgn(rect.left, rect.top, rect.right + 1, rect.bottom);
    for (int y = y0, k = 0; y < nLimit; y += 3, ++k) {
      if (TornPhase(k, bSelectedPlain) != -1) continue;
      CRgn notch;
      notch.CreateRectRgn(rect.right, y - 1, rect.right + 1, std::min(y + 2, nLimit));
      rgn.CombineRgn(&rgn, &notch, RGN_DIFF);
    }
    pDC->SelectClipRgn(&rgn, RGN_AND);
  }

  COLORREF clrTorn = ::GetSysColor(COLOR_BTNSHADOW);
  if (IsThemedLook()) {
    CZELTheme theme(this, L"TAB");
    int nPart = bFirst && bLast ? 4 : bFirst ? 2 : bLast ? 3 : 1;
    if (nFlags & kTabInSelectedRow) nPart += 4;
    const int nState = bSelected                    ? 3
                       : (nFlags & kTabDisabled)    ? 4
                       : (nFlags & kTabHot)         ? 2
                                                    : 1;
    CRect rcPart = rect;
    rcPart.right += (bLast && m_tabs.m_bSingleLine) ? 3 : 1;
    if (bCut) {
      pDC->IntersectClipRect(&rect);
      rcPart.right = rect.right + 10;
    }
    theme.DrawBackground(pDC, nPart, nState, rcPart, nullptr);
    const COLORREF clrHint = theme.GetColor(nPart, nState, kBorderColorHint);
    if (clrHint != 0xFFFFFFFF) clrTorn = clrHint;
  } else if (!bBorder) {
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    pDC->FillSolidRect(CRect(l + 2, t + 2, r, b), ::GetSysColor(COLOR_3DFACE));
    bool bFramed = true;
    if (IsUsable(fill)) {
      CRect rcFill(l + 2, t + 2, r - 1, b + 1);
      if (bSelected && IsUsable(pTab->m_fill[4])) {
        // Joins the page: no frame, lit on top and left, shaded on the right.
        const_cast<CColorFill&>(fill).Draw(pDC, rcFill);
        const int a = bFirst ? 0 : 1, c = bLast ? 0 : 1;
        CPen penLight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        CPen penShadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
        CPen* pOld = pDC->SelectObject(&penLight);
        Line(pDC, l + 2, t + 2, r - 1, t + 2);
        Line(pDC, l + 2, t + 2, l + 2, b + 1 - a);
        pDC->SelectObject(&penShadow);
        Line(pDC, r - 2, t + 2, r - 2, b + 1 - c);
        pDC->SelectObject(pOld);
        bFramed = false;
      } else if (bSelected) {
        rcFill.bottom = b - 3;
      }
      if (bFramed) {
        pDC->Draw3dRect(&rcFill, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        rcFill.DeflateRect(1, 1);
        const_cast<CColorFill&>(fill).Draw(pDC, rcFill);
      }
    }
    const int d = bSelected ? (bFirst ? 1 : 2) : 1;
    const int e = bSelected ? (bLast ? 0 : 1) : 0;
    CPen penHighlight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen pen3dLight(PS_SOLID, 1, ::GetSysColor(COLOR_3DLIGHT));
    CPen penShadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen penDark(PS_SOLID, 1, ::GetSysColor(COLOR_3DDKSHADOW));
    CPen* pOld = pDC->SelectObject(&penHighlight);
    pDC->MoveTo(l, b - d);
    pDC->LineTo(l, t + 2);
    pDC->LineTo(l + 2, t);
    pDC->LineTo(r - 1, t);
    pDC->SelectObject(&pen3dLight);
    pDC->MoveTo(l + 1, b - d);
    pDC->LineTo(l + 1, t + 2);
    pDC->LineTo(l + 2, t + 1);
    pDC->LineTo(r - 1, t + 1);
    if (!bCut) {
      pDC->SelectObject(&penShadow);
      Line(pDC, r - 1, t + 2, r - 1, b - e);
      pDC->SelectObject(&penDark);
      pDC->MoveTo(r - 1, t + 1);
      pDC->LineTo(r, t + 2);
      pDC->LineTo(r, b - e);
    }
    pDC->SelectObject(pOld);
  } else {
    CColorFill& f = const_cast<CColorFill&>(fill);
    f.FillBackground(pDC, rect);
    CRect rcBorder = rect;
    rcBorder.bottom -= bSelected ? 2 : 1;
    if (bLast) rcBorder.right += 1;
    f.DrawBorder(pDC, TRUE, TRUE, !bCut, FALSE, rcBorder);
    CRect rcFull = rect;
    if (bLast) rcFull.right += 1;
    if (bFirst) f.DrawBorder(pDC, TRUE, FALSE, FALSE, FALSE, rcFull);
    if (bLast) f.DrawBorder(pDC, FALSE, FALSE, TRUE, FALSE, rcFull);
    const CColorString clrRight = f.GetRightBorderColor();
    if (!clrRight.IsNone()) clrTorn = clrRight.GetColor();
  }
  if (bCut) DrawCutEdge(pDC, rect, bSelectedPlain, clrTorn);
  pDC->RestoreDC(nSaved);
}

// --- Content ---

void CZELTabCtrl::DrawCaption(CDC* pDC, const CString& strCaption, CRect rect, COLORREF clr,
                              UINT nFormat, BOOL bEmbossed) {
  if (bEmbossed) {
    CRect rcLight = rect;
    rcLight.OffsetRect(1, 1);
    pDC->SetTextColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
    pDC->DrawText(strCaption, &rcLight, nFormat);
    clr = ::GetSysColor(COLOR_BTNSHADOW);
  }
  pDC->SetTextColor(clr);
  pDC->DrawText(strCaption, &rect, nFormat);
}

void CZELTabCtrl::DrawTabContent(CDC* pDC, UINT nFlags, CTab* pTab, CRect rect) {
  if (pTab == nullptr) return;
  const BOOL bSelected = (nFlags & kTabSelected) != 0;
  const BOOL bDisabled = (nFlags & kTabDisabled) != 0;
  const CString strCaption = IsTopMost() ? StripFirstMnemonic(pTab->m_strCaption) : pTab->m_strCaption;

  COLORREF clrText = pTab->m_clrText[0].IsNone() ? ::GetSysColor(COLOR_BTNTEXT)
                                                 : pTab->m_clrText[0].GetColor();
  BOOL bCustomDisabled = FALSE;
  if (bSelected && !pTab->m_clrText[2].IsNone()) clrText = pTab->m_clrText[2].GetColor();
  if (bDisabled && !pTab->m_clrText[3].IsNone()) {
    clrText = pTab->m_clrText[3].GetColor();
    bCustomDisabled = TRUE;
  }
  if ((nFlags & kTabHot) && !pTab->m_clrText[1].IsNone()) clrText = pTab->m_clrText[1].GetColor();
  const BOOL bEmbossed = bDisabled && !bCustomDisabled;

  if (IsUsable(pTab->m_fill[0]) && !pTab->m_fill[0].HasBorder()) rect.top += 2;

  if (m_tabs.m_bCloseButtons) {
    CRect rcBox(rect.right - 16, rect.top, rect.right, rect.top + 16);
    rcBox.OffsetRect(0, (rect.Height() - 16) / 2);
    int nState = 0;
    if (bDisabled)
      nState = 3;
    else if (pTab == m_pHotClose && !m_bCloseDown)
      nState = 1;
    else if (pTab == m_pPressedClose && m_bCloseDown)
      nState = 2;
    m_fillClose[nState].Draw(pDC, rcBox);
    m_imgClose.DrawTextcolor(0, pDC, m_clrClose[nState].GetColor(), &rcBox);
    rect.right -= 19;
  }

  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF clrOld = pDC->GetTextColor();
  CFont* pOldFont = pDC->SelectObject(bSelected ? &m_fontSelected : &m_font);
  const int dy = bSelected ? -1 : 0;
  if (!pTab->HasImage()) {
    CRect rcText(0, 0, 0, 0);
    pDC->DrawText(strCaption, &rcText, DT_CALCRECT | DT_SINGLELINE);
    // Wider than the room: the ellipsis shortens it inside the content.
    const int cx = std::min(rcText.Width(), std::max(0, rect.Width()));
    rcText = CenterIn(rect, cx, rcText.Height());
    rcText.OffsetRect(1, dy);
    DrawCaption(pDC, strCaption, rcText, clrText, DT_END_ELLIPSIS | DT_NOCLIP | DT_SINGLELINE,
                bEmbossed);
  } else {
    CZELImage& image = pTab->m_image;
    const int cxImage = image.GetFrameWidth(), cyImage = image.GetHeight();
    if (strCaption.IsEmpty()) {
      const CRect rcImage = CenterIn(rect, cxImage, cyImage);
      if (bDisabled)
        image.DrawDisabled(0, pDC, 0, ::GetSysColor(COLOR_BTNSHADOW), &rcImage);
      else
        image.Draw(0, pDC, &rcImage);
    } else {
      CRect rcText(0, 0, 0, 0);
      pDC->DrawText(strCaption, &rcText, DT_CALCRECT | DT_SINGLELINE);
      const int cy = std::max(cyImage, rcText.Height());
      const CRect rcAll = CenterIn(rect, cxImage + 3 + rcText.Width(), cy);
      CRect rcImage(rcAll.left, rcAll.top, rcAll.left + cxImage, rcAll.top + cyImage);
      CRect rcCaption(rcImage.right + 3, rcAll.top, rcImage.right + 3 + rcText.Width(),
                      rcAll.top + rcText.Height());
      if (cyImage < rcText.Height())
        rcImage.OffsetRect(0, (rcText.Height() - cyImage) / 2);
      else
        rcCaption.OffsetRect(0, (cyImage - rcText.Height()) / 2);
      rcImage.OffsetRect(1, dy);
      rcCaption.OffsetRect(1, dy);
      if (bEmbossed) {
        image.DrawDisabled(0, pDC, 0, ::GetSysColor(COLOR_BTNSHADOW), &rcImage);
      } else {
        switch (pTab->m_effects.GetEffect(&GetConditionEngine(), this, pTab->m_nIndex)) {
          case 1:
            image.DrawSaturate(0, pDC, &rcImage);
            break;
          case 2:
            image.DrawGrayscale(0, pDC, &rcImage);
            break;
          case 3:
            rcImage.OffsetRect(-1, -1);
            image.DrawLevitate(0, pDC, ::GetSysColor(COLOR_GRAYTEXT), &rcImage, 2, 2);
            break;
          case 4:
            image.DrawWatermark(0, pDC, &rcImage);
            break;
          case 5:
            image.DrawTextcolor(0, pDC, clrText, &rcImage);
            break;
          default:
            image.Draw(0, pDC, &rcImage);
            break;
        }
      }
      DrawCaption(pDC, strCaption, rcCaption, clrText, DT_NOCLIP | DT_SINGLELINE, bEmbossed);
    }
  }
  pDC->SelectObject(pOldFont);
  pDC->SetTextColor(clrOld);
  pDC->SetBkMode(nOldMode);

  if (m_bShowFocus && m_bHasFocus && bSelected)
    pDC->DrawFocusRect(CRect(rect.left - 3, rect.top - 1, rect.right + 4, rect.bottom + 3));
}

// --- Scroll arrows ---

void CZELTabCtrl::UpdateScrollButtons() {
  if (!m_bScrolling) return;
  const BOOL bThemed = IsThemedLook();
  auto value = [bThemed](const CZELButtonState& state, BOOL bDisabled, int nBase) {
    if (bDisabled) return bThemed ? nBase + 3 : kArrowDisabledClassic;
    if (state.m_nState & kArrowPressedInside) return bThemed ? nBase + 2 : kArrowPushedClassic;
    if (state.m_nState & (kArrowHot | kArrowCaptured)) return bThemed ? nBase + 1 : kArrowHotClassic;
    return bThemed ? nBase : 0;
  };
  const int nLeft = value(m_stateLeft, m_nScrollPos == 0, 9);
  const int nRight = value(m_stateRight, m_nScrollPos >= m_nScrollMax, 13);
  // A value that differs from the target becomes it, also one back at the
  // painted value before anything was drawn: compared with the painted
  // value, the target kept a state the arrow had left (hot after the
  // pointer went).
  bool bChanged = false;
  if (nLeft != m_animLeft.m_nState) {
    m_animLeft.m_nState = nLeft;
    bChanged = true;
  }
  if (nRight != m_animRight.m_nState) {
    m_animRight.m_nState = nRight;
    bChanged = true;
  }
  if (bChanged) {
    m_animScroll.FreezeCurrentFrame();
    if (GetSafeHwnd() != nullptr) {
      CRect rc;
      GetScrollButtonsRect(&rc);
      InvalidateControl(&rc, TRUE);
    }
  }
}

void CZELTabCtrl::DrawScrollButtons(CDC* pDC, CRect rect) {
  if (!m_bScrolling) return;
  const CRect rcLeft(rect.left, rect.top, rect.left + rect.Width() / 2, rect.bottom);
  const CRect rcRight(rcLeft.right, rect.top, rect.right, rect.bottom);
  if (m_animScroll.Draw(pDC)) return;
  DWORD dwDuration = 0;
  if (IsThemedLook()) {
    CZELTheme theme(this, L"SCROLLBAR");
    dwDuration = std::max(
        theme.GetTransitionDuration(kScrollArrowPart, m_animLeft.m_nPrevState - 8,
                                    m_animLeft.m_nState - 8),
        theme.GetTransitionDuration(kScrollArrowPart, m_animRight.m_nPrevState - 12,
                                    m_animRight.m_nState - 12));
  }
  if (dwDuration == 0 || !m_animScroll.Setup(this, pDC, dwDuration, rect)) {
    DrawScrollButton(pDC, TRUE, FALSE, rcLeft);
    DrawScrollButton(pDC, FALSE, FALSE, rcRight);
  } else {
    const int cx = rect.Width(), cy = rect.Height();
    CDC dcFrom;
    if (m_animScroll.BeginFromFrame(dcFrom)) {
      dcFrom.BitBlt(rect.left, rect.top, cx, cy, pDC, rect.left, rect.top, SRCCOPY);
      DrawScrollButton(&dcFrom, TRUE, TRUE, rcLeft);
      DrawScrollButton(&dcFrom, FALSE, TRUE, rcRight);
      m_animScroll.EndFromFrame(dcFrom);
    }
    CDC dcTo;
    if (m_animScroll.BeginToFrame(dcTo)) {
      dcTo.BitBlt(rect.left, rect.top, cx, cy, pDC, rect.left, rect.top, SRCCOPY);
      DrawScrollButton(&dcTo, TRUE, FALSE, rcLeft);
      DrawScrollButton(&dcTo, FALSE, FALSE, rcRight);
      m_animScroll.EndToFrame(dcTo);
    }
    m_animScroll.Start();
  }
  m_animLeft.m_nPrevState = m_animLeft.m_nState;
  m_animRight.m_nPrevState = m_animRight.m_nState;
}

void CZELTabCtrl::DrawScrollButton(CDC* pDC, BOOL bLeft, BOOL bPrevious, CRect rect) {
  const CZELAnimationState& anim = bLeft ? m_animLeft : m_animRight;
  const int nState = bPrevious ? anim.m_nPrevState : anim.m_nState;
  if (!IsThemedLook()) {
    pDC->DrawFrameControl(&rect, DFC_SCROLL,
                          static_cast<UINT>(nState) | (bLeft ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT));
    return;
  }
  CZELTheme theme(this, L"SCROLLBAR");
  theme.DrawBackground(pDC, kScrollArrowPart, nState, rect, nullptr);
}
