// A small theme for the month and week view tests: parts of fixed sizes
// (a week-day names row, day headers and event rows) so that the base
// parts' layout arithmetic can be checked by number, flat fills for the
// pictures, and a record of what was laid out, drawn and clicked.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "mfc/core/Archive.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeMonthView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeWeekView.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewDay.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/XTPCalendarWeekViewDay.h"

namespace theme_testing {

constexpr COLORREF kWeekDayRowFill = RGB(200, 210, 240);
constexpr COLORREF kCellFill = RGB(250, 250, 230);
constexpr COLORREF kCellHeaderFill = RGB(180, 200, 180);
constexpr COLORREF kRowBoxFill = RGB(120, 160, 230);
constexpr COLORREF kRowBarFill = RGB(230, 150, 90);

// Lays a box out in row nPlace of the view's event row height across rc.
inline void PlaceInRow(CCmdTarget* pObject, const CRect& rc, int nPlace) {
  auto* pViewEvent = dynamic_cast<CXTPCalendarViewEvent*>(pObject);
  CXTPCalendarView* pView = pViewEvent ? pViewEvent->GetView() : nullptr;
  if (!pView) return;
  const int h = pView->GetRowHeight();
  pViewEvent->m_rcEvent = CRect(rc.left, rc.top + nPlace * h, rc.right, rc.top + (nPlace + 1) * h);
}

template <class TBase>
class CFixedRowEvent : public TBase {
 public:
  explicit CFixedRowEvent(int nHeight) : m_nHeight(nHeight) {}
  int CalcMinEventHeight(CDC*) override { return m_nHeight; }
  void AdjustLayout(CCmdTarget* pObject, CDC*, const CRect& rc, int nPlace) override {
    m_laidOut.push_back(pObject);
    m_rcLastMax = rc;
    PlaceInRow(pObject, rc, nPlace);
  }
  int m_nHeight;
  CRect m_rcLastMax;
  std::vector<CCmdTarget*> m_laidOut;
};

// A header CalcHeight answers with a fixed height.
template <class TBase>
class CFixedCellHeader : public TBase {
 public:
  explicit CFixedCellHeader(int nHeight) : m_nHeight(nHeight) {}
  int CalcHeight(CDC*, int nWidth) override {
    m_widths.push_back(nWidth);
    return m_nHeight;
  }
  int m_nHeight;
  std::vector<int> m_widths;
};

// Writes its height into the grid and draws the names row flat.
class CFixedWeekDayHeader : public CFixedCellHeader<CXTPCalendarTheme::CTOMonthViewWeekDayHeader> {
 public:
  explicit CFixedWeekDayHeader(int nHeight) : CFixedCellHeader(nHeight) {}
  void AdjustLayout(CCmdTarget* pObject, CDC*, const CRect& rc) override {
    m_rcLayout = rc;
    if (auto* pView = dynamic_cast<CXTPCalendarMonthView*>(pObject))
      pView->GetGrid()->SetRowHeight(m_nHeight);
  }
  void Draw(CCmdTarget* pObject, CDC* pDC) override {
    auto* pView = dynamic_cast<CXTPCalendarMonthView*>(pObject);
    m_nDraws++;
    if (!pView) return;
    CRect rc = m_rcLayout;
    rc.bottom = rc.top + pView->GetGrid()->GetRowHeight();
    pDC->FillSolidRect(&rc, kWeekDayRowFill);
  }
  CRect m_rcLayout;
  int m_nDraws = 0;
};

class CFixedMonthDayHeader : public CFixedCellHeader<CXTPCalendarTheme::CTOMonthViewDayHeader> {
 public:
  using CFixedCellHeader::CFixedCellHeader;
};

using CFixedMonthSingleDay = CFixedRowEvent<CXTPCalendarTheme::CTOMonthViewEvent_SingleDay>;
using CFixedMonthMultiDay = CFixedRowEvent<CXTPCalendarTheme::CTOMonthViewEvent_MultiDay>;

// What a day part was asked, in order: the days drawn, presses and moves.
struct CellLog {
  std::vector<CCmdTarget*> drawn;
  std::vector<CCmdTarget*> pressed;
  std::vector<CCmdTarget*> moved;
};

// Fills a day's visible boxes flat.
inline void DrawCellBoxes(CXTPCalendarViewDay* pDay, CDC* pDC) {
  CXTPCalendarViewGroup* pGroup = pDay->GetViewGroupsCount() ? pDay->GetViewGroup_(0) : nullptr;
  for (int i = 0; pGroup && i < pGroup->GetViewEventsCount(); ++i) {
    CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(i);
    if (!pViewEvent || !pViewEvent->IsVisible()) continue;
    pDC->FillSolidRect(&pViewEvent->m_rcEvent,
                       pViewEvent->IsMultiDay() ? kRowBarFill : kRowBoxFill);
  }
}

// Fills the day, its header and its visible boxes flat; the theme's down
// arrow in the corner of a day that hides events.
inline void DrawCellFlat(CXTPCalendarViewDay* pDay, CDC* pDC) {
  pDC->FillSolidRect(&pDay->m_rcDay, kCellFill);
  pDC->FillSolidRect(&pDay->m_rcHeader, kCellHeaderFill);
  DrawCellBoxes(pDay, pDC);
}
inline void DrawCellArrow(CXTPCalendarTheme* pTheme, CXTPCalendarViewDay* pDay, CDC* pDC) {
  if (pTheme && pDay->HasHiddenEvents()) pTheme->DrawExpandArrow(pDC, pDay->m_rcDay, FALSE, FALSE);
}

// Sizes: week-day names 24, day headers 20, single-day rows 17 and
// multi-day rows 21 unless the test changes them. Children: 0 header,
// 1 multi-day events, 2 single-day events; any may be left out.
class CFixedMonthViewDay : public CXTPCalendarTheme::CTOMonthViewDay {
 public:
  explicit CFixedMonthViewDay(BOOL bWithParts) : m_bWithParts(bWithParts) {}
  CXTPCalendarThemePart* CreateChild0() override {
    return m_bWithParts ? new CFixedMonthDayHeader(20) : nullptr;
  }
  CXTPCalendarThemePart* CreateChild1() override {
    return m_bWithParts ? new CFixedMonthMultiDay(21) : nullptr;
  }
  CXTPCalendarThemePart* CreateChild2() override {
    return m_bWithParts ? new CFixedMonthSingleDay(17) : nullptr;
  }
  CXTPCalendarTheme::CTOMonthViewDayHeader* GetHeaderPart() override { return Header(); }
  CXTPCalendarTheme::CTOMonthViewEvent_MultiDay* GetMultiDayEventPart() override {
    return MultiDay();
  }
  CXTPCalendarTheme::CTOMonthViewEvent_SingleDay* GetSingleDayEventPart() override {
    return SingleDay();
  }
  CFixedMonthDayHeader* Header() const {
    return dynamic_cast<CFixedMonthDayHeader*>(GetChildAt(0));
  }
  CFixedMonthMultiDay* MultiDay() const {
    return dynamic_cast<CFixedMonthMultiDay*>(GetChildAt(1));
  }
  CFixedMonthSingleDay* SingleDay() const {
    return dynamic_cast<CFixedMonthSingleDay*>(GetChildAt(2));
  }

  void Draw(CCmdTarget* pObject, CDC* pDC) override {
    m_log.drawn.push_back(pObject);
    if (auto* pDay = dynamic_cast<CXTPCalendarViewDay*>(pObject)) {
      DrawCellFlat(pDay, pDC);
      DrawCellArrow(GetTheme(), pDay, pDC);
    }
  }
  BOOL OnLButtonDown(CCmdTarget* pObject, UINT, CPoint point) override {
    m_log.pressed.push_back(pObject);
    auto* pDay = dynamic_cast<CXTPCalendarViewDay*>(pObject);
    return pDay && HitTestExpandButton(pDay, &point) != 0;
  }
  void OnMouseMove(CCmdTarget* pObject, UINT, CPoint) override { m_log.moved.push_back(pObject); }

  BOOL m_bWithParts;
  CellLog m_log;
};

// Children: 0 the week-day names row, 1 the day part (each optional).
class CFixedMonthView : public CXTPCalendarTheme::CTOMonthView {
 public:
  CFixedMonthView(BOOL bWeekDayHeader, BOOL bDay, BOOL bDayParts)
      : m_bWeekDayHeader(bWeekDayHeader), m_bDay(bDay), m_bDayParts(bDayParts) {}
  CXTPCalendarThemePart* CreateChild0() override {
    return m_bWeekDayHeader ? new CFixedWeekDayHeader(24) : nullptr;
  }
  CXTPCalendarThemePart* CreateChild1() override {
    return m_bDay ? new CFixedMonthViewDay(m_bDayParts) : nullptr;
  }
  CXTPCalendarTheme::CTOMonthViewWeekDayHeader* GetWeekDayHeaderPart() override {
    return WeekDayHeader();
  }
  CXTPCalendarTheme::CTOMonthViewDay* GetDayPart() override { return Day(); }
  CFixedWeekDayHeader* WeekDayHeader() const {
    return dynamic_cast<CFixedWeekDayHeader*>(GetChildAt(0));
  }
  CFixedMonthViewDay* Day() const { return dynamic_cast<CFixedMonthViewDay*>(GetChildAt(1)); }
  BOOL OnLButtonDown(CCmdTarget* pObject, UINT, CPoint) override {
    m_pressed.push_back(pObject);
    return m_bTakePresses;
  }
  void OnMouseMove(CCmdTarget* pObject, UINT, CPoint) override { m_moved.push_back(pObject); }

  BOOL m_bWeekDayHeader, m_bDay, m_bDayParts;
  BOOL m_bTakePresses = FALSE;
  std::vector<CCmdTarget*> m_pressed;
  std::vector<CCmdTarget*> m_moved;
};

class CFixedWeekDayHeader2 : public CFixedCellHeader<CXTPCalendarTheme::CTOWeekViewDayHeader> {
 public:
  using CFixedCellHeader::CFixedCellHeader;
  void AdjustLayout(CCmdTarget* pObject, CDC*, const CRect& rc) override {
    m_laidOut.push_back({pObject, rc});
  }
  std::vector<std::pair<CCmdTarget*, CRect>> m_laidOut;
};

using CFixedWeekSingleDay = CFixedRowEvent<CXTPCalendarTheme::CTOWeekViewEvent_SingleDay>;
using CFixedWeekMultiDay = CFixedRowEvent<CXTPCalendarTheme::CTOWeekViewEvent_MultiDay>;

// As the month view's day part, with a fill colour that its dynamic
// colours may change for a day (kept in the part's saved state) and a
// record of the fill each drawn day got.
class CFixedWeekViewDay : public CXTPCalendarTheme::CTOWeekViewDay {
 public:
  explicit CFixedWeekViewDay(BOOL bWithParts) : m_bWithParts(bWithParts) {
    m_clrFill.SetStandardValue(kCellFill);
  }
  CXTPCalendarThemePart* CreateChild0() override {
    return m_bWithParts ? new CFixedWeekDayHeader2(20) : nullptr;
  }
  CXTPCalendarThemePart* CreateChild1() override {
    return m_bWithParts ? new CFixedWeekMultiDay(21) : nullptr;
  }
  CXTPCalendarThemePart* CreateChild2() override {
    return m_bWithParts ? new CFixedWeekSingleDay(17) : nullptr;
  }
  CXTPCalendarTheme::CTOWeekViewDayHeader* GetHeaderPart() override { return Header(); }
  CXTPCalendarTheme::CTOWeekViewEvent_MultiDay* GetMultiDayEventPart() override {
    return MultiDay();
  }
  CXTPCalendarTheme::CTOWeekViewEvent_SingleDay* GetSingleDayEventPart() override {
    return SingleDay();
  }
  CFixedWeekDayHeader2* Header() const {
    return dynamic_cast<CFixedWeekDayHeader2*>(GetChildAt(0));
  }
  CFixedWeekMultiDay* MultiDay() const { return dynamic_cast<CFixedWeekMultiDay*>(GetChildAt(1)); }
  CFixedWeekSingleDay* SingleDay() const {
    return dynamic_cast<CFixedWeekSingleDay*>(GetChildAt(2));
  }

  void Serialize(CArchive& ar) override {
    m_clrFill.Serialize(ar);
    CXTPCalendarThemePart::Serialize(ar);
  }
  // Days at m_nDynDay get m_clrDyn.
  void SetDynColors(CXTPCalendarWeekViewDay* pViewDay) override {
    m_dynamic.push_back(pViewDay);
    if (pViewDay && pViewDay->GetDayIndex() == m_nDynDay) m_clrFill.SetCustomValue(m_clrDyn);
  }
  void Draw(CCmdTarget* pObject, CDC* pDC) override {
    m_log.drawn.push_back(pObject);
    m_fills.push_back(m_clrFill.GetColor());
    if (auto* pDay = dynamic_cast<CXTPCalendarViewDay*>(pObject)) {
      DrawCellFlat(pDay, pDC);
      CRect rcBody = pDay->m_rcDay;
      rcBody.top = pDay->m_rcHeader.bottom;
      rcBody.DeflateRect(2, 2);
      if (!rcBody.IsRectEmpty()) pDC->FillSolidRect(&rcBody, m_clrFill.GetColor());
      DrawCellBoxes(pDay, pDC);
      DrawCellArrow(GetTheme(), pDay, pDC);
    }
  }
  BOOL OnLButtonDown(CCmdTarget* pObject, UINT, CPoint) override {
    m_log.pressed.push_back(pObject);
    return FALSE;
  }
  void OnMouseMove(CCmdTarget* pObject, UINT, CPoint) override { m_log.moved.push_back(pObject); }

  BOOL m_bWithParts;
  CXTPPaintManagerColor m_clrFill;
  int m_nDynDay = -1;
  COLORREF m_clrDyn = RGB(255, 0, 0);
  std::vector<CCmdTarget*> m_dynamic;
  std::vector<COLORREF> m_fills;
  CellLog m_log;
};

class CFixedWeekView : public CXTPCalendarTheme::CTOWeekView {
 public:
  CFixedWeekView(BOOL bDay, BOOL bDayParts) : m_bDay(bDay), m_bDayParts(bDayParts) {}
  CXTPCalendarThemePart* CreateChild0() override {
    return m_bDay ? new CFixedWeekViewDay(m_bDayParts) : nullptr;
  }
  CXTPCalendarTheme::CTOWeekViewDay* GetDayPart() override { return Day(); }
  CFixedWeekViewDay* Day() const { return dynamic_cast<CFixedWeekViewDay*>(GetChildAt(0)); }
  BOOL m_bDay, m_bDayParts;
};

// What a view part of a CFixedPartsTheme has.
enum class ViewParts { kNone, kBare, kNoSubParts, kAll };

// Child 0 the month view part and child 1 the week view part: none, the
// base part itself (every getter null), the fixed part without sub-parts,
// or with all of them.
class CFixedPartsTheme : public CXTPCalendarTheme {
 public:
  explicit CFixedPartsTheme(ViewParts eMonth = ViewParts::kAll, ViewParts eWeek = ViewParts::kAll)
      : m_eMonth(eMonth), m_eWeek(eWeek) {
    SetInstanceName(L"Theme");
    RebuildPartTree();
    Refresh();
  }
  // Child 1 the week view part, with or without its sub-parts.
  CXTPCalendarThemePart* CreateChild1() override {
    switch (m_eWeek) {
      case ViewParts::kNone:
        return nullptr;
      case ViewParts::kBare:
        return new CXTPCalendarTheme::CTOWeekView();
      case ViewParts::kNoSubParts:
        return new CFixedWeekView(TRUE, FALSE);
      case ViewParts::kAll:
        return new CFixedWeekView(TRUE, TRUE);
    }
    return nullptr;
  }
  CTOWeekView* GetWeekViewPart() override { return dynamic_cast<CTOWeekView*>(GetChildAt(1)); }
  CFixedWeekView* WeekView() const { return dynamic_cast<CFixedWeekView*>(GetChildAt(1)); }
  CFixedWeekViewDay* WeekDay() const { return WeekView() ? WeekView()->Day() : nullptr; }
  CXTPCalendarThemePart* CreateChild0() override {
    switch (m_eMonth) {
      case ViewParts::kNone:
        return nullptr;
      case ViewParts::kBare:
        return new CXTPCalendarTheme::CTOMonthView();
      case ViewParts::kNoSubParts:
        return new CFixedMonthView(FALSE, TRUE, FALSE);
      case ViewParts::kAll:
        return new CFixedMonthView(TRUE, TRUE, TRUE);
    }
    return nullptr;
  }
  CTOMonthView* GetMonthViewPart() override { return dynamic_cast<CTOMonthView*>(GetChildAt(0)); }
  CFixedMonthView* MonthView() const { return dynamic_cast<CFixedMonthView*>(GetChildAt(0)); }
  CFixedMonthViewDay* MonthDay() const { return MonthView() ? MonthView()->Day() : nullptr; }

  ViewParts m_eMonth;
  ViewParts m_eWeek;
};

}  // namespace theme_testing
