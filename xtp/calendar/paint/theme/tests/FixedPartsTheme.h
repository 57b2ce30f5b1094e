// A small theme for the month and week view tests: parts of fixed sizes
// (a week-day names row, day headers and event rows) so that the base
// parts' layout arithmetic can be checked by number, flat fills for the
// pictures, and a record of what was laid out, drawn and clicked.
#pragma once

#include <windows.h>

#include <vector>

#include "xtp/calendar/paint/theme/XTPCalendarThemeMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewDay.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImageList.h"
#include "zel/testing/TestImages.h"

namespace theme_testing {

constexpr COLORREF kWeekDayRowFill = RGB(200, 210, 240);
constexpr COLORREF kDayFill = RGB(250, 250, 230);
constexpr COLORREF kDayHeaderFill = RGB(180, 200, 180);
constexpr COLORREF kSingleDayFill = RGB(120, 160, 230);
constexpr COLORREF kMultiDayFill = RGB(230, 150, 90);

// Lays a box out in row nPlace of the view's event row height across rc.
inline void PlaceInRow(CCmdTarget* pObject, const CRect& rc, int nPlace) {
  auto* pViewEvent = dynamic_cast<CXTPCalendarViewEvent*>(pObject);
  CXTPCalendarView* pView = pViewEvent ? pViewEvent->GetView() : nullptr;
  if (!pView) return;
  const int h = pView->GetRowHeight();
  pViewEvent->m_rcEvent = CRect(rc.left, rc.top + nPlace * h, rc.right, rc.top + (nPlace + 1) * h);
}

template <class TBase>
class CFixedEvent : public TBase {
 public:
  explicit CFixedEvent(int nHeight) : m_nHeight(nHeight) {}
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
class CFixedHeader : public TBase {
 public:
  explicit CFixedHeader(int nHeight) : m_nHeight(nHeight) {}
  int CalcHeight(CDC*, int nWidth) override {
    m_widths.push_back(nWidth);
    return m_nHeight;
  }
  int m_nHeight;
  std::vector<int> m_widths;
};

// Writes its height into the grid and draws the names row flat.
class CFixedWeekDayHeader : public CFixedHeader<CXTPCalendarTheme::CTOMonthViewWeekDayHeader> {
 public:
  explicit CFixedWeekDayHeader(int nHeight) : CFixedHeader(nHeight) {}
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

class CFixedMonthDayHeader : public CFixedHeader<CXTPCalendarTheme::CTOMonthViewDayHeader> {
 public:
  using CFixedHeader::CFixedHeader;
};

using CFixedMonthSingleDay = CFixedEvent<CXTPCalendarTheme::CTOMonthViewEvent_SingleDay>;
using CFixedMonthMultiDay = CFixedEvent<CXTPCalendarTheme::CTOMonthViewEvent_MultiDay>;

// What a day part was asked, in order: the days drawn, presses and moves.
struct DayLog {
  std::vector<CCmdTarget*> drawn;
  std::vector<CCmdTarget*> pressed;
  std::vector<CCmdTarget*> moved;
};

// Fills the day, its header and its visible boxes flat.
inline void DrawDayFlat(CXTPCalendarViewDay* pDay, CDC* pDC) {
  pDC->FillSolidRect(&pDay->m_rcDay, kDayFill);
  pDC->FillSolidRect(&pDay->m_rcHeader, kDayHeaderFill);
  CXTPCalendarViewGroup* pGroup = pDay->GetViewGroupsCount() ? pDay->GetViewGroup_(0) : nullptr;
  for (int i = 0; pGroup && i < pGroup->GetViewEventsCount(); ++i) {
    CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(i);
    if (!pViewEvent || !pViewEvent->IsVisible()) continue;
    pDC->FillSolidRect(&pViewEvent->m_rcEvent,
                       pViewEvent->IsMultiDay() ? kMultiDayFill : kSingleDayFill);
  }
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
  CXTPCalendarTheme::CTOMonthViewEvent_MultiDay* GetMultiDayEventPart() override { return MultiDay(); }
  CXTPCalendarTheme::CTOMonthViewEvent_SingleDay* GetSingleDayEventPart() override { return SingleDay(); }
  CFixedMonthDayHeader* Header() const { return dynamic_cast<CFixedMonthDayHeader*>(GetChildAt(0)); }
  CFixedMonthMultiDay* MultiDay() const { return dynamic_cast<CFixedMonthMultiDay*>(GetChildAt(1)); }
  CFixedMonthSingleDay* SingleDay() const {
    return dynamic_cast<CFixedMonthSingleDay*>(GetChildAt(2));
  }

  void Draw(CCmdTarget* pObject, CDC* pDC) override {
    m_log.drawn.push_back(pObject);
    if (auto* pDay = dynamic_cast<CXTPCalendarViewDay*>(pObject)) DrawDayFlat(pDay, pDC);
  }
  BOOL OnLButtonDown(CCmdTarget* pObject, UINT, CPoint point) override {
    m_log.pressed.push_back(pObject);
    auto* pDay = dynamic_cast<CXTPCalendarViewDay*>(pObject);
    return pDay && HitTestExpandButton(pDay, &point) != 0;
  }
  void OnMouseMove(CCmdTarget* pObject, UINT, CPoint) override { m_log.moved.push_back(pObject); }

  BOOL m_bWithParts;
  DayLog m_log;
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
  CXTPCalendarTheme::CTOMonthViewWeekDayHeader* GetWeekDayHeaderPart() override { return WeekDayHeader(); }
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

// What the month view part of a CFixedPartsTheme has.
enum class MonthParts { kNone, kBare, kNoSubParts, kAll };

// Child 0 the month view part: none, the base part itself (every getter
// null), the fixed part without sub-parts, or with all of them.
class CFixedPartsTheme : public CXTPCalendarTheme {
 public:
  explicit CFixedPartsTheme(MonthParts eMonth = MonthParts::kAll) : m_eMonth(eMonth) {
    SetInstanceName(L"Theme");
    RebuildPartTree();
    Refresh();
  }
  CXTPCalendarThemePart* CreateChild0() override {
    switch (m_eMonth) {
      case MonthParts::kNone: return nullptr;
      case MonthParts::kBare: return new CXTPCalendarTheme::CTOMonthView();
      case MonthParts::kNoSubParts: return new CFixedMonthView(FALSE, TRUE, FALSE);
      case MonthParts::kAll: return new CFixedMonthView(TRUE, TRUE, TRUE);
    }
    return nullptr;
  }
  CTOMonthView* GetMonthViewPart() override {
    return dynamic_cast<CTOMonthView*>(GetChildAt(0));
  }
  CFixedMonthView* MonthView() const { return dynamic_cast<CFixedMonthView*>(GetChildAt(0)); }
  CFixedMonthViewDay* MonthDay() const { return MonthView() ? MonthView()->Day() : nullptr; }
  int GetThemeMonthViewDayEventsMargin() override { return m_nEventsMargin; }

  // Four 10 x 10 states of the expand arrow stacked, each opaque but for
  // its transparent top-left pixel.
  void BindExpandArrow() {
    zel::testing::Dib32 dib(10, 40);
    dib.Fill([](int x, int y) {
      return y % 10 == 0 && x == 0 ? zel::testing::Bgra{0, 0, 0, 0}
                                   : zel::testing::Bgra{0, 0, 200, 255};
    });
    auto* pImage = new CXTPResourceImage(GetResourceImageList());
    pImage->SetBitmap(dib.Release(), TRUE);
    GetResourceImageList()->SetBitmap(pImage, static_cast<UINT>(kExpandArrowBitmapID));
    pImage->InternalRelease();
  }

  MonthParts m_eMonth;
  int m_nEventsMargin = 0;
};

}  // namespace theme_testing
