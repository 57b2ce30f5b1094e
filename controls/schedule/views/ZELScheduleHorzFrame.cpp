// The horizontal views' paint pass in its layer order, the scroll shadows
// beside the frozen rows and the bottom bar, and the current-time marker.
// Finished layers leave the clipping, so later ones cannot paint over them.
#include <algorithm>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleHorz.h"

// The clock is read through this pointer, so pointing it at another function changes the time that
// DrawCurrentTime marks.
CZELDataDateTime (*CZELScheduleHorz::s_pfnNow)() = &CZELDataDateTime::Now;

void CZELScheduleHorz::BlendRect(CDC* pDC, CDC& dcSource, const CRect& rc, int nAlpha) {
  // One alpha applies to the whole rectangle, stretched from a 4 by 4 source. The clamp matters
  // because a fading loop may end below zero, and a cast of -8 to BYTE would give 248, nearly
  // opaque.
  const BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(std::clamp(nAlpha, 0, 255)), 0};
  ::AlphaBlend(pDC->GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(), dcSource.GetSafeHdc(),
               0, 0, 4, 4, blend);
}

void CZELScheduleHorz::Draw(CDC* pDC, CRect rcClient, CRect) {
  if (!pDC) return;
  const int nSaved = pDC->SaveDC();
  const int H = m_nTimeBarHeight;
  if (m_bLeftTimeBar) DrawTimeBar(pDC, FALSE, rcClient);
  if (m_bRightTimeBar) DrawTimeBar(pDC, TRUE, rcClient);

  // Rows: the frozen ones stay in place and leave the clipping; the rest
  // scroll under them.
  const int nScroll = GetSafeHwnd() ? GetScrollPos(SB_VERT) : 0;
  int y = rcClient.top + (m_bLeftTimeBar ? H : 0);
  int nFrozen = m_bLeftTimeBar ? H : 0;
  BOOL bShifted = FALSE;
  for (INT_PTR i = 0; i < m_entities.GetSize(); ++i) {
    // The scroll offset comes off once, at the first index past m_nFrozenEntity, even if that row
    // is hidden. With a bar of 20, one frozen row of 30 and a scroll of 15, the next row starts at
    // 50 - 15 = 35, partly behind the frozen one.
    if (!bShifted && i > m_nFrozenEntity) {
      y -= nScroll;
      bShifted = TRUE;
    }
    CZELScheduleEntity* pEntity = m_entities[i];
    if (!pEntity || !pEntity->m_bChecked) continue;
    const CRect rcRow(rcClient.left, y, rcClient.right, y + pEntity->m_nSize);
    DrawEntity(pDC, pEntity, rcRow);
    // GetEntityRect and EntityFromPoint read this top, so hit tests follow what was last painted
    // or placed.
    pEntity->m_nPosition = y;
    if (!bShifted) {
      pDC->ExcludeClipRect(&rcRow);
      nFrozen += pEntity->m_nSize;
    }
    y += pEntity->m_nSize;
  }
  if (nFrozen > 0) DrawScrollShadow(pDC, nFrozen, TRUE, rcClient);
  if (m_bRightTimeBar) DrawScrollShadow(pDC, rcClient.bottom - H - 1, FALSE, rcClient);

  const CRect rcRest(rcClient.left,
                     rcClient.top + (m_bLeftTimeBar ? H : 0) + m_nRowsHeight - nScroll,
                     rcClient.right, rcClient.bottom - (m_bRightTimeBar ? H : 0));
  if (rcRest.top < rcRest.bottom) pDC->FillSolidRect(&rcRest, ::GetSysColor(COLOR_APPWORKSPACE));

  // The rest goes over the rows area, frozen rows included.
  pDC->SelectClipRgn(nullptr);
  pDC->IntersectClipRect(rcClient.left, rcClient.top + (m_bLeftTimeBar ? H : 0), rcClient.right,
                         rcClient.bottom - (m_bRightTimeBar ? H : 0));

  // With a drag window present the moved appointment is not painted here a second time.
  if (m_pDragAppt && !m_pApptWnd && m_nDragState == DragApptMove)
    PaintAppt(pDC, nullptr, m_pDragAppt, APPTDRAW_INVERT, m_rcDrag);

  if (m_pDragAppt && m_nGuides) {
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_HIGHLIGHT));
    CPen* pOldPen = pDC->SelectObject(&pen);
    const CZELScheduleAppt& a = *m_pDragAppt;
    const CZELDataDateTime at[4] = {a.m_dtStart, a.m_dtEnd, a.m_dtStart + a.GetLeadTime(),
                                    a.m_dtEnd - a.GetTrailTime()};
    // Bit 0 is the start, bit 1 the end, bit 2 the end of the lead time and bit 3 the beginning of
    // the trail time. A value of 5 draws the first and the third.
    for (int bit = 0; bit < 4; ++bit) {
      if (!(m_nGuides & (1 << bit))) continue;
      const int x = InstantToX(at[bit]);
      pDC->MoveTo(x, rcClient.top);
      pDC->LineTo(x, rcClient.bottom);
    }
    pDC->SelectObject(pOldPen);
  }

  if (m_nDragState == DragNewAppt && m_pNewAppt)
    PaintAppt(pDC, nullptr, m_pNewAppt, APPTDRAW_INVERT, m_rcDrag);

  DrawConflictBands(pDC, rcClient);
  // Brings back the caller's clipping as well, which the steps above have cut down and replaced.
  pDC->RestoreDC(nSaved);
}

void CZELScheduleHorz::DrawScrollShadow(CDC* pDC, int y, BOOL bDown, CRect rcClient) {
  if (!pDC) return;
  CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
  CPen* pOldPen = pDC->SelectObject(&pen);
  pDC->MoveTo(rcClient.left, y);
  pDC->LineTo(rcClient.right, y);
  pDC->SelectObject(pOldPen);
  // The shadow tells how far the rows beside the line are scrolled; without
  // the blend bitmap the line stands alone.
  if (!GetSafeHwnd() || !(GetStyle() & WS_VSCROLL) || !m_bmpBlend.m_hObject) return;
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  if (!GetScrollInfo(SB_VERT, &si)) return;
  // The highest position the bar can reach: nMax 499 with a page of 200 gives 300. A page of 0
  // counts as 1.
  const int nLimit = si.nMax - std::max(1, static_cast<int>(si.nPage)) + 1;
  const int d = bDown ? si.nPos : nLimit - si.nPos;
  // The shade deepens with the distance left to scroll on that side. At 10 pixels h is 5 and a
  // starts at 96, so four lines follow with 72, 48, 24 and 0. Below 4 pixels there is no shade,
  // and from 16 on it stays at 168.
  const int h = d / 2;
  int a = h >= 8 ? 168 : 24 * (h - 1);
  if (a <= 0) return;
  CDC dcBlend;
  if (!dcBlend.CreateCompatibleDC(pDC)) return;
  CBitmap* pOldBitmap = dcBlend.SelectObject(&m_bmpBlend);
  // The glow of DrawCurrentTime uses the same bitmap in another colour, so it is filled again
  // before use.
  dcBlend.FillSolidRect(0, 0, 4, 4, RGB(0, 0, 0));
  int nRow = y;
  do {
    nRow += bDown ? 1 : -1;
    a -= 24;
    BlendRect(pDC, dcBlend, CRect(rcClient.left, nRow, rcClient.right, nRow + 1), a);
  } while (a > 0);
  // A bitmap can be selected into one DC at a time, so it must leave this one before the next user
  // selects it.
  dcBlend.SelectObject(pOldBitmap);
}

void CZELScheduleHorz::DrawCurrentTime(CDC* pDC, int nTop, int nBottom) {
  if (!pDC || m_clrCurrentTime.IsNone()) return;
  const CZELDataDateTime now = s_pfnNow();
  const CZELDataDate today = now.GetDate();
  if (today.Compare(&m_date) != 0 || now < m_dtRangeStart || now > m_dtRangeEnd) return;
  const COLORREF clr = m_clrCurrentTime.GetColor();
  const int x = InstantToX(now);
  CPen pen(PS_SOLID, 1, clr);
  CPen* pOldPen = pDC->SelectObject(&pen);
  pDC->MoveTo(x, nTop);
  pDC->LineTo(x, nBottom);
  pDC->SelectObject(pOldPen);

  // The glow toward the past; without the blend bitmap the line alone.
  if (!m_bmpBlend.m_hObject || m_nCurrentTimeGlow <= 0) return;
  // The glow fades in equal steps. A width of 8 gives a step of 12, and the columns left of the
  // line get 72, 60 and so on down to 0. A width above 96 makes the step 0, which would keep the
  // loop from ending, hence the return.
  const int nStep = 96 / m_nCurrentTimeGlow;
  if (nStep <= 0) return;
  CDC dcBlend;
  if (!dcBlend.CreateCompatibleDC(pDC)) return;
  CBitmap* pOldBitmap = dcBlend.SelectObject(&m_bmpBlend);
  dcBlend.FillSolidRect(0, 0, 4, 4, clr);
  int a = 96 - nStep;
  int nColumn = x;
  do {
    --nColumn;
    a -= nStep;
    BlendRect(pDC, dcBlend, CRect(nColumn, nTop, nColumn + 1, nBottom), a);
  } while (a > 0);
  dcBlend.SelectObject(pOldBitmap);
}
