#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewGroup.h"

#include <vector>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewAllDayEvents.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewCell.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewEvent.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeHeader.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

using CTODayViewDayGroup = CXTPCalendarTheme::CTODayViewDayGroup;

namespace {

// The group when its day has a view.
CXTPCalendarDayViewGroup* ViewGroupOf(CCmdTarget* pObject) {
  auto* pGroup = dynamic_cast<CXTPCalendarDayViewGroup*>(pObject);
  return pGroup && pGroup->GetDayViewDay() && pGroup->GetDayView() ? pGroup : nullptr;
}

}  // namespace

void CTODayViewDayGroup::AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc) {
  CXTPCalendarDayViewGroup* pGroup = ViewGroupOf(pObject);
  if (!pDC || !pGroup || !GetTheme()) return;
  CXTPCalendarDayView* pView = pGroup->GetDayView();
  XTP_CALENDAR_THEME_GROUPEX_LAYOUT& X = pGroup->m_LayoutX;
  const CRect rcBand = pView->GetAllDayEventsRectangle();
  X.m_bShowHeader = pView->IsGroupHeaderVisible();
  if (X.m_bShowHeader) pGroup->m_rcGroupHeader.bottom = rcBand.top;
  const int nTop = pGroup->m_rcGroupHeader.bottom;
  X.m_rcAllDayEvents = CRect(rc.left, nTop, rc.right, rcBand.bottom + nTop - rcBand.top);
  X.m_rcEvents = CRect(rc.left, X.m_rcAllDayEvents.bottom, rc.right, rc.bottom);

  CPtrArray arEvents;
  AssignAllDayRows(pGroup, arEvents);
  const int nFirst = pView->GetTopAllDayRow();
  for (INT_PTR i = 0; i < arEvents.GetSize(); ++i) {
    auto* pViewEvent = static_cast<CXTPCalendarDayViewEvent*>(arEvents.GetAt(i));
    pViewEvent->AdjustLayout2(pDC, X.m_rcAllDayEvents, pViewEvent->GetAllDayRow() - nFirst);
  }
  AdjustSingleDayEvents(pGroup, pDC);
}

void CTODayViewDayGroup::AssignAllDayRows(CXTPCalendarDayViewGroup* pGroup, CPtrArray& arEvents) {
  CXTPCalendarTheme* pTheme = GetTheme();
  std::vector<CXTPCalendarDayViewEvent*> list;
  for (int i = 0; i < pGroup->GetViewEventsCount(); ++i) {
    CXTPCalendarDayViewEvent* pViewEvent = pGroup->GetViewEvent(i);
    if (!pViewEvent) continue;
    pViewEvent->SetAllDayRow(-1);
    CXTPCalendarEvent* pEvent = pViewEvent->GetEvent();
    if (!pEvent || !pViewEvent->IsMultiDayEvent()) continue;
    const UINT uID = pEvent->GetEventID();
    UINT uRow = 0;
    if (!pTheme->m_mapLayout.Lookup(uID, uRow)) {
      // The lowest row no listed event holds.
      const int nCount = static_cast<int>(list.size());
      std::vector<char> taken(static_cast<size_t>(nCount), 0);
      for (CXTPCalendarDayViewEvent* p : list)
        if (p->GetAllDayRow() >= 0 && p->GetAllDayRow() < nCount) taken[p->GetAllDayRow()] = 1;
      int k = 0;
      while (k < nCount && taken[k]) ++k;
      pViewEvent->SetAllDayRow(k);
      list.push_back(pViewEvent);
      pTheme->m_mapLayout.SetAt(uID, static_cast<UINT>(k));
      continue;
    }
    // An event seen in an earlier day takes its row back from the one
    // holding it here, which moves to a new row at the end.
    BOOL bPlaced = FALSE;
    const size_t nArrived = list.size();
    for (size_t p = 0; p < nArrived && !bPlaced; ++p) {
      if (list[p]->GetAllDayRow() != static_cast<int>(uRow)) continue;
      CXTPCalendarDayViewEvent* pDisplaced = list[p];
      pViewEvent->SetAllDayRow(static_cast<int>(p));
      list[p] = pViewEvent;
      pDisplaced->SetAllDayRow(static_cast<int>(list.size()));
      list.push_back(pDisplaced);
      bPlaced = TRUE;
    }
    if (!bPlaced) {
      pViewEvent->SetAllDayRow(static_cast<int>(uRow));
      list.push_back(pViewEvent);
    }
  }
  for (CXTPCalendarDayViewEvent* p : list) arEvents.Add(p);
}

void CTODayViewDayGroup::AdjustSingleDayEvents(CXTPCalendarDayViewGroup* pGroup, CDC* pDC) {
  if (pGroup && pDC) pGroup->AdjustSingleDayEvents(pDC);
}

void CTODayViewDayGroup::Draw(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarDayViewGroup* pGroup = ViewGroupOf(pObject);
  if (!pDC || !pGroup || pGroup->GetRowCount() <= 0) return;
  CXTPCalendarDayView* pView = pGroup->GetDayView();
  const XTP_CALENDAR_THEME_GROUPEX_LAYOUT& X = pGroup->GetLayoutX();

  if (CTODayViewDayGroupCell* pCellPart = GetCellPart()) {
    CXTPPropsStateContext context(pCellPart, CTODayViewDayGroupCell::kDrawCell);
    struct CellsOfGroup {
      CTODayViewDayGroupCell* pPart;
      ~CellsOfGroup() { pPart->EndGroupCells(); }
    } cellsOfGroup{pCellPart};
    pCellPart->BeginGroupCells(pGroup);
    const BOOL bEventSelected = pView->HasSelectedViewEvent();
    const int nGroupIndex = pGroup->GetGroupIndex();
    const int nTop = pView->GetTopRow();
    for (int r = nTop; r < nTop + pView->GetVisibleRowCount(); ++r) {
      const COleDateTime dtStart = pGroup->GetCellDateTime(r);
      BOOL bAllDaySelection = FALSE;
      XTP_DAY_CELL_DRAW_INFO info;
      info.nIndex = r;
      info.dtBeginTime = dtStart.m_dt;
      info.bSelected = !bEventSelected &&
                       pView->IsInSelection(dtStart, nGroupIndex, &bAllDaySelection) &&
                       !bAllDaySelection;
      info.bWorkCell = pGroup->IsWorkDateTime(dtStart);
      info.pViewGroup = pGroup;
      pCellPart->DrawCell(pDC, pGroup->GetCellRect(r), info, &context);
    }
    context.Clear();
  }

  if (pGroup->GetGroupIndex() > 0) {
    const CRect& rc = pGroup->m_rcGroup;
    pDC->FillSolidRect(CRect(rc.left, rc.top, rc.left + 1, rc.bottom), m_clrBorderLeft.GetColor());
  }

  if (CTODayViewEvent_SingleDay* pEventPart = GetSingleDayEventPart()) {
    CXTPPropsStateContext context(pEventPart, kDrawSingleDayEvent);
    // The timed boxes in sight found once, among those the layout noted
    // within reach of the cells: a day's many hidden ones are not tested.
    // A box whose event the application hid takes no place: nothing is
    // drawn or hit there.
    for (int i = 0; i < pGroup->GetViewEventsCount(); ++i) {
      CXTPCalendarDayViewEvent* p = pGroup->GetViewEvent(i);
      CXTPCalendarEvent* pEvent = p ? p->GetEvent() : nullptr;
      if (pEvent && !pEvent->IsVisible() && !p->IsMultiDayEvent()) p->m_rcEvent.SetRectEmpty();
    }
    std::vector<CXTPCalendarDayViewEvent*> arShown;
    for (CXTPCalendarDayViewEvent* p : pGroup->GetDrawableBoxes())
      if (p && p->GetEvent() && p->GetEvent()->IsVisible() && p->IsVisible()) arShown.push_back(p);
    // Every shadow lies below every box.
    for (CXTPCalendarDayViewEvent* p : arShown) pEventPart->DrawShadow(pDC, p);
    // Selected boxes on top of the others.
    for (BOOL bSelected : {FALSE, TRUE}) {
      for (CXTPCalendarDayViewEvent* p : arShown) {
        if ((p->IsSelected() ? TRUE : FALSE) != bSelected) continue;
        context.SendBeforeDrawThemeObject(reinterpret_cast<LPARAM>(p));
        pEventPart->Draw(p, pDC);
        context.RestoreState();
      }
    }
  }

  if (CTODayViewDayGroupAllDayEvents* pAllDayPart = GetAllDayEventsPart())
    pAllDayPart->Draw(pGroup, pDC);

  if (CTODayViewEvent_MultiDay* pBarPart = GetMultiDayEventPart()) {
    CXTPPropsStateContext context(pBarPart, kDrawAllDayEvent);
    for (CXTPCalendarDayViewEvent* p : pGroup->GetBars()) {
      if (!p) continue;
      context.SendBeforeDrawThemeObject(reinterpret_cast<LPARAM>(p));
      pBarPart->Draw(p, pDC);
      context.RestoreState();
    }
  }

  if (X.m_bShowHeader)
    if (CTOHeader* pHeader = GetHeaderPart()) pHeader->Draw(pGroup, pDC);
}

void CTODayViewDayGroup::DrawAllDayScrollArrows(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarDayViewGroup* pGroup = ViewGroupOf(pObject);
  CXTPCalendarTheme* pTheme = GetTheme();
  if (!pDC || !pGroup || !pTheme || !pGroup->IsAllDayScrollNeeded()) return;
  CXTPPropsStateContext context(GetAllDayEventsPart(), kDrawAllDayEvent);
  const int nFirst = pGroup->GetAllDayFirstVisible();
  const int nLast = pGroup->GetAllDayLastVisible();
  const CRect R = pGroup->GetAllDayEventsRect();
  if (pGroup->m_bShowAllDayScrollUp && nFirst > 0)
    pTheme->DrawExpandArrow(pDC, CRect(R.right - 23, R.top, R.right - 3, R.top + 13), TRUE, TRUE);
  if (pGroup->m_bShowAllDayScrollDown && nLast < pGroup->GetAllDayEventsCount())
    pTheme->DrawExpandArrow(pDC, CRect(R.right - 23, R.bottom - 13, R.right - 3, R.bottom - 4),
                            FALSE, TRUE);
}

DWORD CTODayViewDayGroup::HitTestExpandButton(CXTPCalendarDayViewGroup* pGroup,
                                              const CPoint* pPoint) {
  CXTPCalendarTheme* pTheme = GetTheme();
  CXTPCalendarControl* pControl = pTheme ? pTheme->GetCalendarControl() : nullptr;
  if (!pGroup || !pControl) return 0;
  CPoint pt;
  if (pPoint) {
    pt = *pPoint;
  } else {
    if (!::GetCursorPos(&pt)) return 0;
    ::ScreenToClient(pControl->GetSafeHwnd(), &pt);
  }
  // With events hidden both above and below, a miss of the upper button
  // still tries the lower one: both are drawn, and the lower one could
  // never be clicked otherwise.
  const XTP_CALENDAR_THEME_GROUPEX_LAYOUT& X = pGroup->GetLayoutX();
  if (X.m_bExpandUp && pTheme->HitTestExpandArrow(pt, GetExpandButtonRect(X, kExpandUp), TRUE))
    return kExpandUp;
  if (X.m_bExpandDown && pTheme->HitTestExpandArrow(pt, GetExpandButtonRect(X, kExpandDown), FALSE))
    return kExpandDown;
  return 0;
}

void CTODayViewDayGroup::Serialize(CArchive& ar) {
  m_clrBorderLeft.Serialize(ar);
  CXTPCalendarThemePart::Serialize(ar);
}

void CTODayViewDayGroup::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPPropExchangeSection px(pPX->GetSection(L"DayViewDayGroup"));
  if (!px) return;
  if (px->IsStoring()) px->EmptySection();
  CXTPCalendarViewPart::PX_Color(px, L"BorderLeftColor", m_clrBorderLeft);
  CXTPCalendarThemePart::DoPropExchange(px);
}
