// The day view's paint pass: time bars with their hour cells, the entity
// columns with headers, interval lines, time blocks and the current-time
// line, the frozen-column and scroll edges, the drag previews and guides,
// and the conflict bands. Everything is painted on every pass; clipping
// keeps later elements off earlier ones.
#include <algorithm>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleApptDraw.h"
#include "controls/schedule/views/ZELScheduleDay.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"
#include "core/graphics/ColorUtils.h"
#include "core/graphics/ZELDraw.h"
#include "core/helpers/ZELMap.h"

using zel::schedule_day::MinuteOfDay;

namespace {

int SecondOfDay(const CZELDataTime& time) { return (time - CZELDataTime(0, 0)).GetSeconds(); }

void HLine(CDC* pDC, int x1, int x2, int y) {
  pDC->MoveTo(x1, y);
  pDC->LineTo(x2, y);
}

// The region must already exist, as CombineRgn needs a valid target. Empty rectangles, such as a
// span of zero rows, add nothing.
void AddRect(CRgn& rgn, const CRect& rc) {
  if (rc.IsRectEmpty()) return;
  CRgn band;
  band.CreateRectRgnIndirect(&rc);
  rgn.CombineRgn(&rgn, &band, RGN_OR);
}

}  // namespace

// Stretches the 4 by 4 pixels at the origin of dcBlend over rc. The caller must have selected a
// bitmap there and filled it with the colour. nAlpha alone sets the strength, since the last field
// of the blend function turns per-pixel alpha off.
void CZELScheduleDay::BlendRect(CDC* pDC, CDC& dcBlend, const CRect& rc, BYTE nAlpha) {
  const BLENDFUNCTION blend = {AC_SRC_OVER, 0, nAlpha, 0};
  ::AlphaBlend(pDC->GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(), dcBlend.GetSafeHdc(), 0,
               0, 4, 4, blend);
}

// Time bars come first, then frozen and scrolled columns, edges, drag previews, guides and
// conflict bands. Finished bars and frozen columns are taken out of the clip region, which lets
// scrolled columns pass beneath them. The pass also stores each checked column's position for
// GetEntityRect and EntityFromPoint, so it changes state as well as painting.
void CZELScheduleDay::Draw(CDC* pDC, CRect rcClient, CRect) {
  if (!pDC) return;
  const int nSaved = pDC->SaveDC();
  if (m_bLeftTimeBar) DrawTimeBar(pDC, FALSE, rcClient);
  if (m_bRightTimeBar) DrawTimeBar(pDC, TRUE, rcClient);

  // Columns: frozen ones first, unscrolled and kept from later painting.
  const int nHorzPos = GetSafeHwnd() ? GetScrollPos(SB_HORZ) : 0;
  CRect rcColumn(rcClient);
  rcColumn.left += LeftBarWidth();
  int nFrozenWidth = LeftBarWidth();
  CRect rcClip;
  // Read once, before the frozen columns narrow the clip; if the clip box can't be had, the whole
  // client counts as visible.
  if (pDC->GetClipBox(&rcClip) == ERROR) rcClip = rcClient;
  BOOL bShifted = FALSE;
  for (INT_PTR i = 0; i < m_entities.GetSize(); ++i) {
    // Tested before unchecked entities are skipped, because m_nFrozenEntity indexes the full
    // array. With a 50-pixel bar, one frozen 200-pixel column and a scroll of 120, the next column
    // starts at 250 - 120 = 130 and its first 120 pixels stay hidden under the frozen one.
    if (!bShifted && i > m_nFrozenEntity) {
      rcColumn.left -= nHorzPos;
      bShifted = TRUE;
    }
    CZELScheduleEntity* pEntity = m_entities[i];
    if (!pEntity || !pEntity->m_bChecked) continue;
    rcColumn.right = rcColumn.left + pEntity->m_nSize;
    // A column outside what the DC shows is not painted: its cost follows
    // what is seen, not the number of entities.
    if (rcColumn.right > rcClip.left && rcColumn.left < rcClip.right)
      DrawEntityColumn(pDC, pEntity, rcColumn);
    // Stored for columns that were not painted too, or hit tests would use positions from before
    // the scroll.
    pEntity->m_nPosition = rcColumn.left;
    if (!bShifted) {
      pDC->ExcludeClipRect(&rcColumn);
      nFrozenWidth += pEntity->m_nSize;
    }
    rcColumn.left += pEntity->m_nSize;
  }
  if (nFrozenWidth > 0) DrawScrollEdge(pDC, nFrozenWidth, TRUE, rcClient);
  if (m_bRightTimeBar) DrawScrollEdge(pDC, rcClient.right - m_nTimeBarWidth - 1, FALSE, rcClient);

  // The area right of the last column. With 50-pixel bars, 600 pixels of columns, no scroll and an
  // 800-pixel client it runs from 650 to 750; when the columns reach the right bar there is
  // nothing to fill.
  CRect rcRest(rcClient.left + LeftBarWidth() + m_nTotalEntityWidth - nHorzPos, rcClient.top,
               rcClient.right - RightBarWidth(), rcClient.bottom);
  if (rcRest.left < rcRest.right) pDC->FillSolidRect(&rcRest, ::GetSysColor(COLOR_APPWORKSPACE));

  // Drops the exclusions collected so far, as guides, previews and bands must be able to cross the
  // bars and frozen columns. The new clip then protects the header row.
  pDC->SelectClipRgn(nullptr);
  pDC->IntersectClipRect(rcClient.left, rcClient.top + m_nHeaderHeight, rcClient.right,
                         rcClient.bottom);

  // With a drag window the preview is not painted here; DrawEntityColumn leaves a ghost at the
  // original place instead.
  if (m_nMouseMode == MouseMoveAppt && !m_pDragWnd && m_pDragAppt)
    DrawAppt(pDC, nullptr, m_pDragAppt, APPTDRAW_PREVIEW, m_rcDrag);

  if (m_nGuides && m_pDragAppt) {
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_HIGHLIGHT));
    CPen* pOldPen = pDC->SelectObject(&pen);
    const CZELScheduleAppt& a = *m_pDragAppt;
    const int nTop = rcClient.top + m_nHeaderHeight;
    // The order matches the bits of m_nGuides: start, end, start plus lead, end minus trail. A
    // value of 5 draws the first and third.
    const CZELDataDateTime instants[4] = {a.m_dtStart, a.m_dtEnd, a.m_dtStart + a.m_spanLead,
                                          a.m_dtEnd - a.m_spanTrail};
    for (int bit = 0; bit < 4; ++bit)
      if (m_nGuides & (1 << bit))
        HLine(pDC, rcClient.left, rcClient.right, MinuteRow(MinuteOfDay(instants[bit]), nTop));
    pDC->SelectObject(pOldPen);
  }

  if (m_nMouseMode == MouseNewApptDrag && m_pNewAppt)
    DrawAppt(pDC, nullptr, m_pNewAppt, APPTDRAW_PREVIEW, m_rcDrag);

  // Pairs are compared across all entities here, unlike FillColumnConflicts, which stays within
  // one column. The overlaps are first joined in one region, so rows shared by several pairs are
  // filled in a single pass.
  if (m_bConflictAll && !m_clrConflict.IsNone()) {
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 0, 0);
    CRect rcWorkspace;
    GetWorkspaceRect(&rcWorkspace);
    CArray<CZELScheduleAppt*, CZELScheduleAppt*> arrAll;
    if (!m_bConflictByClass) {
      for (INT_PTR i = 0; i < m_entities.GetSize(); ++i)
        if (m_entities[i]) arrAll.Append(m_entities[i]->m_arrVisibleAppts);
      AddConflicts(arrAll, &rgn, rcWorkspace);
    } else {
      // Groups the appointments by m_strClass, so two that overlap count as a conflict only if
      // their class strings match.
      CZELPtrMap<CArray<CZELScheduleAppt*, CZELScheduleAppt*>*> classes;
      classes.InitHashTable(17);
      for (INT_PTR i = 0; i < m_entities.GetSize(); ++i) {
        if (!m_entities[i]) continue;
        const auto& visible = m_entities[i]->m_arrVisibleAppts;
        for (INT_PTR j = 0; j < visible.GetSize(); ++j) {
          CZELScheduleAppt* pAppt = visible[j];
          if (!pAppt) continue;
          CArray<CZELScheduleAppt*, CZELScheduleAppt*>* pArray =
              classes.GetValue(pAppt->m_strClass);
          if (!pArray) {
            pArray = new CArray<CZELScheduleAppt*, CZELScheduleAppt*>;
            classes.SetValue(pAppt->m_strClass, pArray);
          }
          pArray->Add(pAppt);
        }
      }
      POSITION pos = classes.GetStartPosition();
      while (pos) {
        CArray<CZELScheduleAppt*, CZELScheduleAppt*>* pArray = classes.GetNextValue(pos);
        if (pArray) AddConflicts(*pArray, &rgn, rcWorkspace);
      }
    }
    zel::schedule_appt::ClipToLogicalRegion(pDC, rgn);
    FillConflictArea(pDC, rcClient);
  }
  pDC->RestoreDC(nSaved);
}

// --- Time bars ---

void CZELScheduleDay::DrawTimeBar(CDC* pDC, BOOL bRight, CRect rcClient) {
  CRect rcBar(rcClient);
  if (bRight)
    rcBar.left = rcBar.right - m_nTimeBarWidth;
  else
    rcBar.right = rcBar.left + m_nTimeBarWidth;
  const COLORREF clrFace = ::GetSysColor(COLOR_3DFACE);
  pDC->FillSolidRect(&rcBar, clrFace);
  CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
  CPen* pOldPen = pDC->SelectObject(&pen);

  CRect rcHeader(rcBar.left, rcBar.top, rcBar.right, rcBar.top + m_nHeaderHeight);
  pDC->FillSolidRect(&rcHeader, clrFace);
  HLine(pDC, rcHeader.left, rcHeader.right, rcHeader.bottom - 1);
  // The first hour cell may begin above the body when the view is scrolled to part of an hour;
  // without this it would paint over the header.
  pDC->ExcludeClipRect(&rcHeader);

  if (m_nInterval > 0) {
    // Rows per hour: 30-minute intervals of 20 rows make 40.
    const int h = (60 / m_nInterval) * m_nIntervalSize;
    const int nBodyTop = rcBar.top + m_nHeaderHeight;
    const int nFirstHour = m_nTopMinute / 60;
    // Places the hour holding the top minute, counted in whole intervals. With 8:30 at the top the
    // 8:00 cell starts 20 rows above the body.
    const int nFirstTop = nBodyTop - ((m_nTopMinute % 60) / m_nInterval) * m_nIntervalSize;
    const int nLastHour = m_nEndMinute / 60;
    auto cells = [&](int nThrough, BOOL bSelected) {
      int t = nFirstTop;
      for (int nHour = nFirstHour; nHour <= nThrough; ++nHour, t += h) {
        // True for the first cell whose top is inside the body, the one that shows am or pm. With
        // 8:30 at the top and 40 rows per hour that is 9:00, as the 8:00 cell starts above the
        // body.
        const BOOL bFirst = nBodyTop <= t && t < nBodyTop + h;
        const BOOL bLast = !bSelected && nHour == nLastHour;
        DrawTimeBarHour(pDC, nHour, bFirst, bSelected, bLast,
                        CRect(rcBar.left, t, rcBar.right, t + h));
      }
    };
    cells(nLastHour, FALSE);

    CZELScheduleAppt* pSel = m_pSelectedAppt;
    // The highlight needs the selected appointment to fall on this date and its entity to be in
    // this view. It is left out while the appointment is dragged over no column.
    if (pSel && pSel->OccursOn(m_date) && HasEntity(pSel->GetEntity()) &&
        !(m_nMouseMode == MouseMoveAppt && !m_pHoverEntity)) {
      const int nSaved = pDC->SaveDC();
      CRect rcSel;
      // Only top and bottom are used. That matters because the column positions are updated later
      // in the pass, while the rows don't depend on them.
      GetApptRect(&rcSel, pSel, nullptr, FALSE);
      pDC->IntersectClipRect(rcBar.left, rcSel.top, rcBar.right, rcSel.bottom);
      // Paints the same cells again in highlight colours as far as hour 23; the clip cuts them
      // down to the appointment's rows.
      cells(23, TRUE);
      pDC->RestoreDC(nSaved);
    }
  }
  DrawCurrentTimeLine(pDC, rcBar.left, rcBar.right);
  pDC->SelectObject(pOldPen);
  pDC->ExcludeClipRect(&rcHeader);
  pDC->ExcludeClipRect(&rcBar);
}

// Draws the hour number and, in a smaller column beside it, am, pm or 00. The closing cell, bLast,
// is written in the shadow colour and has no line beneath it.
void CZELScheduleDay::DrawTimeBarHour(CDC* pDC, int nHour, BOOL bFirst, BOOL bSelected, BOOL bLast,
                                      CRect rcCell) {
  const COLORREF clrBack = ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_3DFACE);
  COLORREF clrText = ::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
  if (bLast) clrText = ::GetSysColor(COLOR_BTNSHADOW);
  if (bSelected) pDC->FillSolidRect(&rcCell, clrBack);
  rcCell.DeflateRect(3, 0);
  if (!bLast) {
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen* pOldPen = pDC->SelectObject(&pen);
    HLine(pDC, rcCell.left, rcCell.right, rcCell.bottom - 1);
    pDC->SelectObject(pOldPen);
  }

  // A range that ends at midnight yields hour 24, which wraps to 0 and reads 12 am. Hour 13
  // becomes 1 with 00, while 12 becomes 12 with pm.
  const int h24 = ((nHour % 24) + 24) % 24;
  const int nNumber = h24 == 0 || h24 == 12 ? 12 : h24 % 12;
  const CString strSuffix = nNumber == 12 || bFirst ? (h24 < 12 ? L"am" : L"pm") : L"00";
  pDC->SetBkMode(OPAQUE);
  pDC->SetBkColor(clrBack);
  pDC->SetTextColor(clrText);

  CFont* pOldFont = pDC->SelectObject(&m_fontTimeBarMinute);
  // Measured on one fixed text, so the numbers line up on the same right edge whichever suffix a
  // cell shows.
  const int nSuffixWidth = pDC->GetTextExtent(L"pm", 2).cx;
  CRect rcSuffix(rcCell.right - nSuffixWidth, rcCell.top, rcCell.right, rcCell.bottom);
  pDC->DrawText(strSuffix, &rcSuffix, DT_SINGLELINE | DT_TOP | DT_NOPREFIX);
  pDC->SelectObject(&m_fontTimeBarHour);
  CString strNumber;
  strNumber.Format(L"%d", nNumber);
  CRect rcNumber(rcCell);
  rcNumber.right -= nSuffixWidth + 3;
  pDC->DrawText(strNumber, &rcNumber, DT_SINGLELINE | DT_RIGHT | DT_TOP | DT_NOPREFIX);
  pDC->SelectObject(pOldFont);
}

// --- Columns ---

void CZELScheduleDay::DrawEntityColumn(CDC* pDC, CZELScheduleEntity* pEntity, CRect rcColumn) {
  if (!pEntity || !pEntity->m_bChecked) return;
  const int nSaved = pDC->SaveDC();
  CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
  pDC->SelectObject(&pen);
  // The dividing line takes the column's first pixel, so everything after it starts one further
  // right. A column at the client's left edge with no time bar beside it needs no line.
  if (m_bLeftTimeBar || rcColumn.left > 0) {
    pDC->MoveTo(rcColumn.left, rcColumn.top);
    pDC->LineTo(rcColumn.left, rcColumn.bottom);
    rcColumn.left += 1;
  }

  const CRect rcHeader(rcColumn.left, rcColumn.top, rcColumn.right,
                       rcColumn.top + m_nHeaderHeight - 1);
  COLORREF clrBack = ::GetSysColor(COLOR_3DFACE);
  COLORREF clrText = pEntity->m_clrText.GetColor();
  if (m_pSelectedAppt && m_pSelectedAppt->OccursOn(m_date)) {
    // During a move the column under the pointer is lit, otherwise the one that owns the selected
    // appointment.
    CZELScheduleEntity* pLit =
        m_nMouseMode == MouseMoveAppt ? m_pHoverEntity : m_pSelectedAppt->GetEntity();
    if (pLit == pEntity) {
      clrBack = ::GetSysColor(COLOR_HIGHLIGHT);
      // An entity with its own fill hides the highlight colour, so its own text colour is kept to
      // match that fill.
      if (pEntity->m_fillBack.IsNone()) clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
  }
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(clrText);
  pDC->SelectObject(&m_fontEntityTitle);
  if (pEntity->m_fillBack.IsNone()) {
    pDC->FillSolidRect(&rcHeader, clrBack);
    HLine(pDC, rcColumn.left, rcColumn.right, rcHeader.bottom);
  } else {
    pEntity->m_fillBack.Draw(pDC, rcHeader);
  }

  // Name over description, the pair centred in the header.
  const UINT nText = DT_NOPREFIX | DT_END_ELLIPSIS | DT_CENTER;
  const CString& strName = pEntity->m_strText;
  const CString& strDesc = pEntity->m_strText2;
  if (strDesc.IsEmpty()) {
    CRect rc(rcHeader);
    pDC->DrawText(strName, &rc, nText | DT_SINGLELINE | DT_VCENTER);
  } else {
    int nNameHeight = 0;
    if (!strName.IsEmpty()) {
      CRect rc(rcHeader);
      // DT_CALCRECT draws nothing but changes the rectangle to the measured size, hence the local
      // copy.
      pDC->DrawText(strName, &rc, nText | DT_SINGLELINE | DT_CALCRECT);
      nNameHeight = rc.Height();
    }
    pDC->SelectObject(&m_fontEntitySubtitle);
    CRect rcDesc(rcHeader);
    pDC->DrawText(strDesc, &rcDesc, nText | DT_WORDBREAK | DT_CALCRECT);
    const int nDescHeight = rcDesc.Height();
    // Centres both texts as one group: in a 60-row header, a name of 16 rows and a description of
    // 24 start 10 rows down. An empty name counts as 0 rows, and the rectangles below stop at the
    // header's bottom.
    const int nTop = rcHeader.top + (rcHeader.Height() - nNameHeight - nDescHeight) / 2;
    if (!strName.IsEmpty()) {
      pDC->SelectObject(&m_fontEntityTitle);
      CRect rc(rcHeader.left, nTop, rcHeader.right,
               std::min<int>(rcHeader.bottom, nTop + nNameHeight));
      pDC->DrawText(strName, &rc, nText | DT_SINGLELINE);
      pDC->SelectObject(&m_fontEntitySubtitle);
    }
    CRect rc(rcHeader.left, nTop + nNameHeight, rcHeader.right,
             std::min<int>(rcHeader.bottom, nTop + nNameHeight + nDescHeight));
    pDC->DrawText(strDesc, &rc, nText | DT_WORDBREAK);
  }

  const CRect rcBody(rcColumn.left, rcColumn.top + m_nHeaderHeight, rcColumn.right,
                     rcColumn.bottom);
  pDC->FillSolidRect(&rcBody, m_clrWorkspace.GetColor());
  {
    const COLORREF clrGrid = m_clrGridLines.GetColor();
    CPen penSolid(PS_SOLID, 1, clrGrid);
    CPen penDot(PS_DOT, 1, clrGrid);
    for (int k = 1;; ++k) {
      // The same -1 as in GetApptRect, so appointment edges meet these lines. From 8:00 in
      // 30-minute steps, k = 1 is 8:30 and dotted, k = 2 is 9:00 and solid.
      const int y = rcBody.top - 1 + k * m_nIntervalSize;
      const int nMinute = m_nTopMinute + k * m_nInterval;
      // The loop has no other end. With an interval size of zero or less y would not move down, so
      // those cases have to stop it too.
      if (y > rcColumn.bottom || nMinute > m_nEndMinute || m_nIntervalSize <= 0 || m_nInterval <= 0)
        break;
      pDC->SelectObject(nMinute % 60 == 0 ? &penSolid : &penDot);
      HLine(pDC, rcColumn.left + 3, rcColumn.right - 3, y);
    }
    // Takes the grid pens out of the DC before they are destroyed at the end of this block.
    pDC->SelectObject(&pen);
  }
  // Blocks and appointments that begin above the top minute reach up into the header rows and
  // would cover the title.
  pDC->ExcludeClipRect(&rcHeader);

  for (INT_PTR i = 0; i < pEntity->m_arrTimeBlocks.GetSize(); ++i)
    DrawTimeBlock(pDC, pEntity->m_arrTimeBlocks[i], rcBody);
  for (INT_PTR i = 0; i < pEntity->m_arrVisibleNewTimeBlocks.GetSize(); ++i)
    DrawNewTimeBlock(pDC, pEntity->m_arrVisibleNewTimeBlocks[i], rcBody);
  DrawCurrentTimeLine(pDC, rcColumn.left, rcColumn.right);

  for (INT_PTR i = 0; i < pEntity->m_arrVisibleAppts.GetSize(); ++i) {
    CZELScheduleAppt* pAppt = pEntity->m_arrVisibleAppts[i];
    // The dragged appointment is painted after this loop to lie above the others; m_pDroppedAppt
    // is not painted in this column at all.
    if (pAppt == m_pDragAppt || pAppt == m_pDroppedAppt) continue;
    DrawEntityAppt(pDC, pEntity, pAppt, FALSE, rcHeader, rcBody);
  }
  if (m_pDragAppt && m_pDragAppt->GetEntity() == pEntity) {
    if (!m_pDragWnd)
      DrawEntityAppt(pDC, pEntity, m_pDragAppt, FALSE, rcHeader, rcBody);
    else
      DrawDragGhost(pDC, pEntity, rcHeader, rcBody);
  }
  if (!m_bConflictAll && !m_clrConflict.IsNone()) FillColumnConflicts(pDC, pEntity, rcBody);
  pDC->RestoreDC(nSaved);
}

void CZELScheduleDay::DrawDragGhost(CDC* pDC, CZELScheduleEntity* pEntity, CRect rcHeader,
                                    CRect rcBody) {
  // Works on a local copy holding the original times, so the dragged appointment keeps its current
  // ones. If the original times are not on this date no ghost appears.
  CZELScheduleAppt ghost(*m_pDragAppt);
  ghost.m_dtStart = m_dtOrigStart;
  ghost.m_dtEnd = m_dtOrigEnd;
  if (ghost.OccursOn(m_date)) DrawEntityAppt(pDC, pEntity, &ghost, TRUE, rcHeader, rcBody);
}

// Shades the whole stretch covered by an appointment and those overlapping it: 9:00 to 10:00 with
// 9:30 to 11:00 gives a band from 9:00 to 11:00. AddConflicts would shade just 9:30 to 10:00.
void CZELScheduleDay::FillColumnConflicts(CDC* pDC, CZELScheduleEntity* pEntity, CRect rcBody) {
  const auto& appts = pEntity->m_arrVisibleAppts;
  const INT_PTR n = appts.GetSize();
  CRgn rgn;
  rgn.CreateRectRgn(0, 0, 0, 0);
  BOOL bAny = FALSE;
  for (INT_PTR i = 0; i + 1 < n; ++i) {
    CZELScheduleAppt* a = appts[i];
    if (!a || IsMoving(a)) continue;
    const CZELDataDateTime aStart = a->GetConflictStart(), aEnd = a->GetConflictEnd();
    CZELDataDateTime lo = aStart, hi = aEnd;
    BOOL bOverlapped = FALSE;
    for (INT_PTR j = i + 1; j < n; ++j) {
      CZELScheduleAppt* b = appts[j];
      if (!b) break;
      if (IsMoving(b)) continue;
      // Stopping at the first appointment that does not overlap depends on m_arrVisibleAppts being
      // ordered by conflict start. The test uses the first appointment's own span, not the band as
      // widened so far.
      if (!b->GetConflictOverlap(nullptr, nullptr, aStart, aEnd)) break;
      bOverlapped = TRUE;
      const CZELDataDateTime bStart = b->GetConflictStart(), bEnd = b->GetConflictEnd();
      if (bStart < lo) lo = bStart;
      if (bEnd > hi) hi = bEnd;
    }
    if (!bOverlapped) continue;
    int nStart, nEnd;
    ClampMinutes(lo, hi, &nStart, &nEnd);
    const int nTop = MinuteRow(nStart, rcBody.top);
    AddRect(rgn, CRect(rcBody.left, nTop, rcBody.right, nTop + SpanRows(nEnd - nStart)));
    bAny = TRUE;
  }
  if (!bAny) return;
  // The clip stays narrowed after this method returns, so it has to be the last painting step
  // before the caller restores the DC.
  zel::schedule_appt::ClipToLogicalRegion(pDC, rgn);
  FillConflictArea(pDC, rcBody);
}

// --- Time blocks ---

namespace {

// Interval lines over a block, in the fill's darkest colour less 8.
void DrawBlockLines(CDC* pDC, const CZELScheduleDay& view, const CColorFill& fill,
                    const CRect& rcBody, const CRect& rcBlock) {
  const COLORREF clr = DarkenColor(fill.GetDarkestColor(), 8);
  CPen penSolid(PS_SOLID, 1, clr);
  CPen penDot(PS_DOT, 1, clr);
  CPen* pOldPen = pDC->SelectObject(&penSolid);
  // Without positive values y would not advance past the block and the loop would not end.
  if (view.m_nIntervalSize > 0 && view.m_nInterval > 0) {
    for (int k = 1;; ++k) {
      const int y = rcBody.top - 1 + k * view.m_nIntervalSize;
      const int nMinute = view.m_nTopMinute + k * view.m_nInterval;
      if (y > rcBody.bottom || nMinute > view.m_nEndMinute || y > rcBlock.bottom) break;
      if (y < rcBlock.top) continue;
      pDC->SelectObject(nMinute % 60 == 0 ? &penSolid : &penDot);
      HLine(pDC, rcBody.left + 3, rcBody.right - 3, y);
    }
  }
  pDC->SelectObject(pOldPen);
}

void DrawBlock(CDC* pDC, const CZELScheduleDay& view, CColorFill& fill, const CColorString& clrText,
               const CString& strText, const CRect& rcBody, const CRect& rcBlock) {
  const int nSaved = pDC->SaveDC();
  fill.FillBackground(pDC, rcBlock);
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(clrText.GetColor());
  if (!strText.IsEmpty()) {
    CRect rcText(rcBlock);
    rcText.DeflateRect(8, 8);
    CRect rcUsed = CZELDraw::DrawText(pDC, strText, &rcText,
                                      DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_END_ELLIPSIS);
    // The text area plus a margin of 4 is cut from the clip, so the interval lines go around the
    // words. The RestoreDC below lifts the cut again.
    rcUsed.InflateRect(4, 4);
    pDC->ExcludeClipRect(&rcUsed);
  }
  DrawBlockLines(pDC, view, fill, rcBody, rcBlock);
  pDC->RestoreDC(nSaved);
}

}  // namespace

// These blocks hold a date and times of day, so they are compared in seconds of the day. In a
// range from 8:00 to 18:00, a block from 7:00 to 9:15 becomes minutes 480 to 555. One from 19:00
// to 20:00 becomes 1140 to 1080 and is dropped by the start and end test.
void CZELScheduleDay::DrawTimeBlock(CDC* pDC, CZELScheduleTimeBlock* pBlock, CRect rcBody) {
  if (!pBlock || pBlock->m_date.IsNull() || pBlock->m_date.Compare(&m_date) != 0) return;
  const int nRangeStart = SecondOfDay(m_dtRangeStart.GetTime());
  const int nRangeEnd = SecondOfDay(m_dtRangeEnd.GetTime());
  const int nBlockStart = SecondOfDay(pBlock->m_tmStart), nBlockEnd = SecondOfDay(pBlock->m_tmEnd);
  const int nStart = nBlockStart > nRangeStart ? nBlockStart / 60 : m_nStartMinute;
  const int nEnd = nBlockEnd < nRangeEnd ? nBlockEnd / 60 : m_nEndMinute;
  if (nStart >= nEnd) return;
  const int nTop = MinuteRow(nStart, rcBody.top);
  // The extra row covers the interval line on which the block ends.
  const CRect rc(rcBody.left, nTop, rcBody.right, nTop + SpanRows(nEnd - nStart) + 1);
  DrawBlock(pDC, *this, pBlock->m_fillBack, pBlock->m_clrText, pBlock->m_strText, rcBody, rc);
}

// The date-time counterpart of DrawTimeBlock; ClampMinutes holds the span to the range, and a span
// left with no length is not painted.
void CZELScheduleDay::DrawNewTimeBlock(CDC* pDC, CZELScheduleNewTimeBlock* pBlock, CRect rcBody) {
  if (!pBlock) return;
  int nStart, nEnd;
  ClampMinutes(pBlock->m_dtStart, pBlock->m_dtEnd, &nStart, &nEnd);
  if (nStart >= nEnd) return;
  const int nTop = MinuteRow(nStart, rcBody.top);
  const CRect rc(rcBody.left, nTop, rcBody.right, nTop + SpanRows(nEnd - nStart) + 1);
  DrawBlock(pDC, *this, pBlock->m_fillBack, pBlock->m_clrText, pBlock->m_strText, rcBody, rc);
}

// --- The current time and the scroll edges ---

void CZELScheduleDay::DrawCurrentTimeLine(CDC* pDC, int nLeft, int nRight) {
  if (m_clrCurrentTime.IsNone()) return;
  const CZELDataDateTime now = s_pfnNow();
  const CZELDataDate today = now.GetDate();
  if (today.Compare(&m_date) != 0 || now < m_dtRangeStart || now > m_dtRangeEnd) return;
  const COLORREF clr = m_clrCurrentTime.GetColor();
  const int y = MinuteRow(MinuteOfDay(now), m_nHeaderHeight);
  CPen pen(PS_SOLID, 1, clr);
  CPen* pOldPen = pDC->SelectObject(&pen);
  HLine(pDC, nLeft, nRight, y);
  pDC->SelectObject(pOldPen);

  // The glow above the line fades out row by row. Without the blend bitmap
  // there is no glow: the line alone shows the time.
  if (!m_bmpBlend.m_hObject || m_nCurrentTimeGlow <= 0) return;
  CDC dcBlend;
  if (!dcBlend.CreateCompatibleDC(pDC)) return;
  CBitmap* pOldBitmap = dcBlend.SelectObject(&m_bmpBlend);
  dcBlend.FillSolidRect(0, 0, 4, 4, clr);
  // A glow of 8 gives steps of 12: the rows above the line get 72, 60, 48 and so on down to 0.
  // Above 96 the step would be 0 and the loop would not end, hence the test below.
  const int nStep = 96 / m_nCurrentTimeGlow;
  int nAlpha = 96 - nStep;
  int nRow = y;
  if (nStep > 0) {
    do {
      --nRow;
      nAlpha -= nStep;
      BlendRect(pDC, dcBlend, CRect(nLeft, nRow, nRight, nRow + 1),
                static_cast<BYTE>(std::max(nAlpha, 0)));
    } while (nAlpha > 0);
  }
  // A bitmap can be selected into one DC at a time, so m_bmpBlend must be released before the next
  // caller needs it.
  dcBlend.SelectObject(pOldBitmap);
}

void CZELScheduleDay::DrawScrollEdge(CDC* pDC, int x, BOOL bAfterFrozen, CRect rcClient) {
  CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
  CPen* pOldPen = pDC->SelectObject(&pen);
  pDC->MoveTo(x, rcClient.top);
  pDC->LineTo(x, rcClient.bottom);
  pDC->SelectObject(pOldPen);
  // The fade shows how far the columns beside the edge are scrolled; without
  // the blend bitmap the edge stays a plain line.
  if (!GetSafeHwnd() || !(GetStyle() & WS_HSCROLL) || !m_bmpBlend.m_hObject) return;
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  if (!GetScrollInfo(SB_HORZ, &si)) return;
  const int nLimit = si.nMax - static_cast<int>(si.nPage) + 1;
  // Half the pixels hidden on the edge's own side: those already scrolled past after the frozen
  // columns, those still to come before the right bar.
  const int n = bAfterFrozen ? si.nPos / 2 : (nLimit - si.nPos) / 2;
  // Each unit of n adds a step of 24, up to 168. At position 10, n is 5 and the value 96, so the
  // columns get 72, 48, 24 and 0. Below 4 hidden pixels there is no fade.
  int nAlpha = n < 8 ? 24 * n - 24 : 168;
  if (nAlpha <= 0) return;
  CDC dcBlend;
  if (!dcBlend.CreateCompatibleDC(pDC)) return;
  CBitmap* pOldBitmap = dcBlend.SelectObject(&m_bmpBlend);
  dcBlend.FillSolidRect(0, 0, 4, 4, RGB(0, 0, 0));
  int nColumn = x;
  do {
    // The fade runs away from the edge into the scrolling columns: rightward from the frozen ones,
    // leftward from the right time bar.
    nColumn += bAfterFrozen ? 1 : -1;
    nAlpha -= 24;
    BlendRect(pDC, dcBlend, CRect(nColumn, rcClient.top, nColumn + 1, rcClient.bottom),
              static_cast<BYTE>(std::max(nAlpha, 0)));
  } while (nAlpha > 0);
  dcBlend.SelectObject(pOldBitmap);
}

// --- Conflicts across the workspace ---

void CZELScheduleDay::AddConflicts(CArray<CZELScheduleAppt*, CZELScheduleAppt*>& arrAppts,
                                   CRgn* pRgn, CRect rcWorkspace) {
  if (!pRgn) return;
  const INT_PTR n = arrAppts.GetSize();
  for (INT_PTR i = 0; i < n; ++i) {
    CZELScheduleAppt* a = arrAppts[i];
    if (!a || IsMoving(a)) continue;
    for (INT_PTR j = i + 1; j < n; ++j) {
      CZELScheduleAppt* b = arrAppts[j];
      if (!b || IsMoving(b)) continue;
      CZELDataDateTime start, end;
      if (!a->GetConflictOverlap(&start, &end, b->GetConflictStart(), b->GetConflictEnd()))
        continue;
      int nStart, nEnd;
      ClampMinutes(start, end, &nStart, &nEnd);
      const int nTop = MinuteRow(nStart, rcWorkspace.top);
      AddRect(*pRgn,
              CRect(rcWorkspace.left, nTop, rcWorkspace.right, nTop + SpanRows(nEnd - nStart)));
    }
  }
}
