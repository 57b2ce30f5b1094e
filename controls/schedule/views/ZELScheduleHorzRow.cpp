// What the two views' row painters share: the row's separator, header
// cell and texts, the work space with its interval grid, the painting of
// time blocks, the placing of an appointment in its lanes (or its ghost)
// and the order in which a row's appointments are painted.
#include <algorithm>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleHorz.h"
#include "core/graphics/ColorUtils.h"
#include "core/graphics/ZELDraw.h"

namespace {

constexpr UINT kSingleHeader =
    DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr UINT kTitleAbove = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr UINT kSecondText = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS;

// The entity text in font 3, the second text in font 4 under it, the two
// centred as a block (a negative slack moves them up).
void DrawHeaderTexts(CDC* pDC, CFont& fontTitle, CFont& fontSecond, const CString& strTitle,
                     const CString& strSecond, const CRect& rcCell) {
  pDC->SetBkMode(TRANSPARENT);
  if (strSecond.IsEmpty()) {
    pDC->SelectObject(&fontTitle);
    CRect rc(rcCell);
    pDC->DrawText(strTitle, &rc, kSingleHeader);
    return;
  }
  int nTitle = 0;
  CRect rcTitle(rcCell);
  if (!strTitle.IsEmpty()) {
    pDC->SelectObject(&fontTitle);
    pDC->DrawText(strTitle, &rcTitle, kTitleAbove | DT_CALCRECT);
    rcTitle.right = rcCell.right;
    nTitle = rcTitle.Height();
  }
  pDC->SelectObject(&fontSecond);
  CRect rcSecond(rcCell);
  pDC->DrawText(strSecond, &rcSecond, kSecondText | DT_CALCRECT);
  rcSecond.right = rcCell.right;
  const int nSlack = rcCell.Height() - nTitle - rcSecond.Height();
  if (!strTitle.IsEmpty()) {
    rcTitle.OffsetRect(0, nSlack / 2);
    pDC->SelectObject(&fontTitle);
    pDC->DrawText(strTitle, &rcTitle, kTitleAbove);
    pDC->SelectObject(&fontSecond);
  }
  rcSecond.OffsetRect(0, nSlack / 2 + nTitle);
  pDC->DrawText(strSecond, &rcSecond, kSecondText);
}

}  // namespace

CRect CZELScheduleHorz::DrawRowFrame(CDC* pDC, CZELScheduleEntity* pEntity, CRect* pRow,
                                     int nSeparatorLeft) {
  CRect& row = *pRow;
  if (m_bLeftTimeBar || row.top > 0) {
    pDC->MoveTo(row.right, row.top);
    pDC->LineTo(nSeparatorLeft, row.top);
  }
  row.top += 1;

  // The header is lit for the row the selected appointment belongs to (or,
  // while it is moved, the row under the mouse) when the view shows it.
  COLORREF clrBack = ::GetSysColor(COLOR_BTNFACE);
  COLORREF clrText = pEntity->m_clrText.GetColor();
  if (m_pSelAppt) {
    CZELScheduleItem* pLit = m_nDragState == DragApptMove ? m_pHitEntity : m_pSelAppt->m_pParent;
    if (pLit == pEntity && ShowsAppt(m_pSelAppt)) {
      clrBack = ::GetSysColor(COLOR_HIGHLIGHT);
      if (pEntity->m_fillBack.IsNone()) clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
  }
  const CRect rcHeader(row.left, row.top, row.left + m_nEntityColumnWidth - 1, row.bottom);
  pDC->SetTextColor(clrText);
  pDC->FillSolidRect(&rcHeader, clrBack);
  pDC->SelectObject(&m_fontEntityTitle);
  if (pEntity->m_fillBack.IsNone()) {
    pDC->MoveTo(rcHeader.right, rcHeader.bottom);
    pDC->LineTo(rcHeader.right, rcHeader.top - 1);
  } else {
    // The fill covers the divider column too.
    pEntity->m_fillBack.Draw(
        pDC, CRect(rcHeader.left, rcHeader.top, rcHeader.right + 1, rcHeader.bottom));
  }
  DrawHeaderTexts(pDC, m_fontEntityTitle, m_fontEntitySubtitle, pEntity->m_strText,
                  pEntity->m_strText2, rcHeader);

  row.left += m_nEntityColumnWidth;
  pDC->FillSolidRect(&row, m_clrBack.GetColor());
  DrawGrid(pDC, row, row.left - 1, row.right, m_clrFace.GetColor(), ::GetSysColor(COLOR_BTNSHADOW));
  return rcHeader;
}

void CZELScheduleHorz::DrawGrid(CDC* pDC, const CRect& rcWork, int xFrom, int xTo, COLORREF clrLine,
                                COLORREF clrBoundary) {
  if (m_nInterval <= 0 || m_nIntervalSize <= 0) return;
  CPen penSolid(PS_SOLID, 1, clrLine);
  CPen penDot(PS_DOT, 1, clrLine);
  CPen penBoundary(PS_SOLID, 1, clrBoundary);
  CPen* pOldPen = pDC->GetCurrentPen();
  const bool bWraps = GridWraps();
  int t = FirstGridMinute();
  for (int x = rcWork.left - 1 + m_nIntervalSize; x <= rcWork.right; x += m_nIntervalSize) {
    if (!bWraps && t > m_nEndMinute) break;
    const bool bBoundary = bWraps && t >= m_nEndMinute;
    if (x >= xFrom && x <= xTo) {
      if (bBoundary) {
        pDC->SelectObject(&penBoundary);
        pDC->MoveTo(x, rcWork.top);
        pDC->LineTo(x, rcWork.bottom);
      } else {
        pDC->SelectObject(t % 60 == 0 ? &penSolid : &penDot);
        pDC->MoveTo(x, rcWork.top + 3);
        pDC->LineTo(x, rcWork.bottom - 3);
      }
    } else if (x > xTo) {
      break;
    }
    if (bBoundary) t = m_nStartMinute;
    t += m_nInterval;
  }
  pDC->SelectObject(pOldPen);
}

void CZELScheduleHorz::PaintBlock(CDC* pDC, const CRect& rcWork, const CRect& rc, CColorFill& fill,
                                  const CColorString& clrText, const CString& strText) {
  const int nSaved = pDC->SaveDC();
  const COLORREF clrGrid = DarkenColor(fill.GetDarkestColor(), 8);
  const COLORREF clrBoundary = DarkenColor(clrGrid, 8);
  fill.FillBackground(pDC, rc);
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(clrText.GetColor());
  if (!strText.IsEmpty()) {
    CRect rcText(rc);
    rcText.DeflateRect(8, 8);
    CRect rcUsed = CZELDraw::DrawText(pDC, strText, &rcText,
                                      DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_END_ELLIPSIS);
    if (!rcUsed.IsRectEmpty()) {
      rcUsed.InflateRect(4, 4);
      pDC->ExcludeClipRect(&rcUsed);
    }
  }
  DrawGrid(pDC, rcWork, rc.left, rc.right, clrGrid, clrBoundary);
  pDC->RestoreDC(nSaved);
}

UINT CZELScheduleHorz::RowApptFlags(CZELScheduleAppt* pAppt, BOOL bGhost) const {
  UINT nFlags = 0;
  if (pAppt->m_bLocked || bGhost) nFlags |= APPTDRAW_LOCKED;
  if (pAppt == m_pSelAppt || bGhost) nFlags |= APPTDRAW_SELECTED;
  if (pAppt == m_pHitAppt || pAppt == m_pDragAppt || bGhost) nFlags |= APPTDRAW_HOT;
  return nFlags;
}

void CZELScheduleHorz::PaintRowAppt(CDC* pDC, CZELScheduleAppt* pAppt, UINT nFlags, BOOL bGhost,
                                    const CRect& rcHeader, const CRect& rcWork, int nLeft,
                                    int nRight) {
  // Lanes are strips from the top; the lowest pixels of a row that does
  // not divide evenly belong to none.
  CRect rc(nLeft, rcWork.top, nRight, rcWork.bottom);
  const int n = pAppt->m_nLaneCount;
  if (n > 1) {
    const int h = rcWork.Height() / n;
    rc.top = rcWork.top + pAppt->m_nLane * h;
    rc.bottom = rc.top + pAppt->m_nLaneSpan * h;
  }
  rc.top += 2;
  rc.bottom -= 2;
  pDC->ExcludeClipRect(&rcHeader);
  // Most of a long range lies outside what is repainted.
  if (!pDC->RectVisible(&rc)) return;
  if (!bGhost) {
    PaintAppt(pDC, &rcWork, pAppt, nFlags, rc);
    return;
  }
  if (rc.IsRectEmpty()) return;
  CDC dcGhost;
  if (!dcGhost.CreateCompatibleDC(pDC)) return;
  dcGhost.SetWindowOrg(rc.left, rc.top);
  CBitmap bitmap;
  if (!bitmap.CreateCompatibleBitmap(pDC, rc.Width(), rc.Height())) return;
  CBitmap* pOld = dcGhost.SelectObject(&bitmap);
  dcGhost.BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), pDC, rc.left, rc.top, SRCCOPY);
  PaintAppt(&dcGhost, &rcWork, pAppt, nFlags, rc);
  CZELDraw::AlphaBlend(pDC, &dcGhost, rc, rc);
  dcGhost.SelectObject(pOld);
}

void CZELScheduleHorz::DrawRowAppts(CDC* pDC, CZELScheduleEntity* pEntity, const CRect& rcHeader,
                                    const CRect& rcWork) {
  for (INT_PTR i = 0; i < pEntity->m_arrVisibleAppts.GetSize(); ++i) {
    CZELScheduleAppt* pAppt = pEntity->m_arrVisibleAppts[i];
    if (!pAppt || pAppt == m_pDragAppt || pAppt == m_pDroppedAppt) continue;
    DrawEntityAppt(pDC, pEntity, pAppt, FALSE, rcHeader, rcWork);
  }
  DrawDraggedInRow(pDC, pEntity, rcHeader, rcWork);
}

void CZELScheduleHorz::DrawDraggedInRow(CDC* pDC, CZELScheduleEntity* pEntity,
                                        const CRect& rcHeader, const CRect& rcWork) {
  if (!m_pDragAppt || m_pDragAppt->GetEntity() != pEntity) return;
  if (!m_pApptWnd) {
    DrawEntityAppt(pDC, pEntity, m_pDragAppt, FALSE, rcHeader, rcWork);
    return;
  }
  // The drag window shows the appointment under the mouse; the row keeps a
  // faint image of where it came from.
  CZELScheduleAppt ghost(*m_pDragAppt);
  ghost.m_dtStart = m_dtSavedStart;
  ghost.m_dtEnd = m_dtSavedEnd;
  if (ghost.OccursOn(m_date)) DrawEntityAppt(pDC, pEntity, &ghost, TRUE, rcHeader, rcWork);
}

BOOL CZELScheduleHorz::SelectionOnBar(const CZELDataDate& date) {
  CZELScheduleAppt* pSel = m_pSelAppt;
  return pSel && pSel->OccursOn(date) && HasEntity(pSel->GetEntity()) &&
         !(m_nDragState == DragApptMove && !m_pHitEntity);
}
