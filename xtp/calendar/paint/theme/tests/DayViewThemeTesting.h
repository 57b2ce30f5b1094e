// A day-view theme for the tests of the base day view parts: every part
// below the view part has a fixed size and a flat fill, records what the
// layout asks of it, and may be left out of the tree, so that the base
// parts' arithmetic and drawing order show in the window's day view.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewAllDayEvents.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewCell.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewDay.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewEvent.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewGroup.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewTimeScale.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeHeader.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewTimeScale.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace theme_testing {

// The parts a test theme may leave out, one bit each.
enum DayViewPartBits : unsigned {
  // A bit counts only when the parts above it are present too: the day creates the group and the
  // group creates the last five parts, so without kPartDay the bits from kPartDayHeader on have no
  // effect.
  kPartTimeScale = 0x1,
  kPartDay = 0x2,
  kPartDayHeader = 0x4,
  kPartGroup = 0x8,
  kPartGroupHeader = 0x10,
  kPartAllDay = 0x20,
  kPartCell = 0x40,
  kPartMultiDay = 0x80,
  kPartSingleDay = 0x100,
  // The nine bits above together: 0x100 + 0xFF = 0x1FF. A new part needs its bit added here, or
  // the default theme leaves it out.
  kAllDayViewParts = 0x1FF,
};

// The flat fills the parts draw with.
constexpr COLORREF kDayHeaderFill = RGB(250, 200, 0);
// The five fills differ from each other, so one pixel tells which kind of part painted it.
constexpr COLORREF kGroupHeaderFill = RGB(240, 120, 0);
constexpr COLORREF kScaleFill = RGB(200, 200, 200);
constexpr COLORREF kBarFill = RGB(0, 160, 0);
constexpr COLORREF kBoxFill = RGB(0, 90, 200);

// What the parts were asked and drew, in order.
struct DayViewRecord {
  std::vector<int> headerWidths;  // widths given to the day header's CalcHeight
  std::vector<int> groupHeaderWidths;
  std::vector<int> scaleRowHeights;  // row heights given to the scales' CalcWidth
  std::vector<std::wstring> drawn;   // subjects of the boxes and bars drawn
};

// One record shared by all parts. The headers keep pointers to its width vectors; those stay valid
// when a test resets the record, because assignment replaces the contents and not the vectors
// themselves.
inline DayViewRecord& Record() {
  static DayViewRecord s_record;
  return s_record;
}

// A header nHeight tall that fills its day's or group's header rectangle.
class CFixedHeader : public CXTPCalendarTheme::CTOHeader {
 public:
  // pWidths is not owned and must outlive the header; the parts below pass vectors of the static
  // record.
  CFixedHeader(int nHeight, std::vector<int>* pWidths, COLORREF clrFill)
      : m_nHeight(nHeight), m_pWidths(pWidths), m_clrFill(clrFill) {}
  // Appends on each call, so the list shows how often the layout asked as well as with which
  // widths. The width does not change the answer.
  int CalcHeight(CDC* /*pDC*/, int nWidth) override {
    m_pWidths->push_back(nWidth);
    return m_nHeight;
  }
  using CXTPCalendarTheme::CTOHeader::Draw;
  // The object decides the rectangle: a day gives its header, a group its group header, and for
  // anything else the rectangle stays empty. The using line above keeps the base's other Draw
  // overloads visible, which this override would hide.
  void Draw(CCmdTarget* pObject, CDC* pDC) override {
    CRect rc;
    if (auto* pDay = dynamic_cast<CXTPCalendarViewDay*>(pObject)) rc = pDay->m_rcHeader;
    if (auto* pGroup = dynamic_cast<CXTPCalendarViewGroup*>(pObject)) rc = pGroup->m_rcGroupHeader;
    pDC->FillSolidRect(rc, m_clrFill);
  }
  int m_nHeight;
  std::vector<int>* m_pWidths;
  COLORREF m_clrFill;
};

// Rows at least m_nRowHeight tall (the second scale's its own), scales
// m_nWidth wide, filled flat.
class CFixedTimeScale : public CXTPCalendarTheme::CTODayViewTimeScale {
 public:
  // A null scale, or one without a view, counts as not the second and gets m_nRowHeight. With
  // m_nScale2RowHeight set to 25 the second scale answers 25 and the others still 10.
  int CalcHeight(CDC* /*pDC*/, CXTPCalendarDayViewTimeScale* pTS) override {
    const BOOL bSecond = pTS && pTS->GetView() && pTS->GetView()->GetTimeScale(2) == pTS;
    return bSecond ? m_nScale2RowHeight : m_nRowHeight;
  }
  // The recorded value is the row height the caller passes in, which may differ from what
  // CalcHeight answered.
  int CalcWidth(CDC* /*pDC*/, CXTPCalendarDayViewTimeScale* /*pTS*/, int nRowHeight) override {
    Record().scaleRowHeights.push_back(nRowHeight);
    return m_nWidth;
  }
  using CXTPCalendarTheme::CTODayViewTimeScale::Draw;
  void Draw(CCmdTarget* pObject, CDC* pDC) override {
    if (auto* pTS = dynamic_cast<CXTPCalendarDayViewTimeScale*>(pObject))
      pDC->FillSolidRect(pTS->GetRect(), kScaleFill);
  }
  // Public and read at each call, so a test can change a size on the installed part and lay out
  // again.
  int m_nRowHeight = 10;
  int m_nScale2RowHeight = 10;
  int m_nWidth = 40;
};

// Bars nHeight tall, one per all-day row from the top of the band.
class CFixedMultiDay : public CXTPCalendarTheme::CTODayViewEvent_MultiDay {
 public:
  // Also the row step in AdjustLayout, so the height reported and the bars' spacing cannot drift
  // apart.
  int CalcMinEventHeight(CDC* /*pDC*/) override { return m_nHeight; }
  void AdjustLayout(CCmdTarget* pObject, CDC* /*pDC*/, const CRect& rc, int nPlace) override {
    auto* pViewEvent = dynamic_cast<CXTPCalendarDayViewEvent*>(pObject);
    if (!pViewEvent) return;
    // With rc.left 100, rc.top 50, rc.right 200 and nPlace 1 the bar is (102, 62, 198, 73): 11
    // pixels filled, then one free row before place 2 starts at 74. rc.bottom is not used, so a
    // high place can lie below the band.
    pViewEvent->m_rcEvent = CRect(rc.left + 2, rc.top + nPlace * m_nHeight, rc.right - 2,
                                  rc.top + (nPlace + 1) * m_nHeight - 1);
  }
  void Draw(CCmdTarget* pObject, CDC* pDC) override {
    auto* pViewEvent = dynamic_cast<CXTPCalendarViewEvent*>(pObject);
    if (!pViewEvent) return;
    // The subject is recorded before the fill, so the list gives the drawing order even where a
    // bar is covered later or lies outside the bitmap.
    Record().drawn.push_back(std::wstring(pViewEvent->GetEvent()->GetSubject()));
    pDC->FillSolidRect(pViewEvent->m_rcEvent, kBarFill);
  }
  int m_nHeight = 12;
};

// Boxes at least nHeight tall, a strip at the right of the cells their
// times cover; drawing records the subject.
class CFixedSingleDay : public CXTPCalendarTheme::CTODayViewEvent_SingleDay {
 public:
  int CalcMinEventHeight(CDC* /*pDC*/) override { return m_nHeight; }
  // The place is ignored, so boxes of events at the same time lie on top of each other. The height
  // comes from the rows alone; m_nHeight only answers CalcMinEventHeight.
  void AdjustLayout(CCmdTarget* pObject, CDC* /*pDC*/, const CRect& rc, int /*nPlace*/) override {
    auto* pViewEvent = dynamic_cast<CXTPCalendarDayViewEvent*>(pObject);
    CXTPCalendarDayViewGroup* pGroup = pViewEvent ? pViewEvent->GetTypedViewGroup() : nullptr;
    if (!pGroup) return;
    CXTPCalendarEvent* pEvent = pViewEvent->GetEvent();
    const int nFirst = pGroup->GetDateTimeRow(pEvent->GetStartTime(), FALSE);
    const int nLast = pGroup->GetDateTimeRow(pEvent->GetEndTime(), TRUE);
    // With rc.right 200 the strip runs from 180 to 198. It goes from the top of the start time's
    // row to the bottom of the end time's row, leaving the cells to its left uncovered for colour
    // checks when they are wider than 20.
    pViewEvent->m_rcEvent = CRect(rc.right - 20, pGroup->GetCellRect(nFirst).top, rc.right - 2,
                                  pGroup->GetCellRect(nLast).bottom);
  }
  void Draw(CCmdTarget* pObject, CDC* pDC) override {
    auto* pViewEvent = dynamic_cast<CXTPCalendarViewEvent*>(pObject);
    if (!pViewEvent) return;
    Record().drawn.push_back(std::wstring(pViewEvent->GetEvent()->GetSubject()));
    pDC->FillSolidRect(pViewEvent->m_rcEvent, kBoxFill);
  }
  int m_nHeight = 15;
};

// The cell colours: work cells white, non-work grey; the selected colour,
// the hour and the in-hour lines distinct in each set.
class CTestCell : public CXTPCalendarTheme::CTODayViewDayGroupCell {
 public:
  // The final call names CXTPCalendarThemePart directly, so an override in a class between the two
  // is passed over and cannot replace these colours. The work and non-work sets share no colour,
  // so a pixel shows the set as well as the role.
  void RefreshMetrics(BOOL bRefreshChildren) override {
    m_clrsetWorkCell.clrBackground.SetStandardValue(RGB(255, 255, 255));
    m_clrsetWorkCell.clrBorderBottomHour.SetStandardValue(RGB(0, 0, 128));
    m_clrsetWorkCell.clrBorderBottomInHour.SetStandardValue(RGB(128, 128, 255));
    m_clrsetWorkCell.clrSelected.SetStandardValue(RGB(0, 200, 255));
    m_clrsetNonWorkCell.clrBackground.SetStandardValue(RGB(220, 220, 220));
    m_clrsetNonWorkCell.clrBorderBottomHour.SetStandardValue(RGB(64, 0, 0));
    m_clrsetNonWorkCell.clrBorderBottomInHour.SetStandardValue(RGB(255, 128, 128));
    m_clrsetNonWorkCell.clrSelected.SetStandardValue(RGB(255, 0, 255));
    CXTPCalendarThemePart::RefreshMetrics(bRefreshChildren);
  }
};

class CTestAllDay : public CXTPCalendarTheme::CTODayViewDayGroupAllDayEvents {
 public:
  // Ends in the root part's version for the same reason as the cell's. The three colours differ,
  // so plain band, selected band and border can be told apart.
  void RefreshMetrics(BOOL bRefreshChildren) override {
    m_clrBackground.SetStandardValue(RGB(180, 220, 180));
    m_clrBackgroundSelected.SetStandardValue(RGB(90, 110, 90));
    m_clrBottomBorder.SetStandardValue(RGB(0, 0, 0));
    CXTPCalendarThemePart::RefreshMetrics(bRefreshChildren);
  }
};

// One shared bit is enough: Has(0x5, 0x4) is true, Has(0x5, 0x2) false.
inline bool Has(unsigned uParts, unsigned uBit) { return (uParts & uBit) != 0; }

// Hands the part back with its own type, so that creating and naming it fit in one arm of a
// conditional. pPart must not be null.
template <class T>
T* Named(T* pPart, LPCTSTR pcszName) {
  pPart->SetInstanceName(pcszName);
  return pPart;
}

// Children 0 header, 1 all-day band, 2 cells, 3 bars, 4 boxes.
class CTestGroup : public CXTPCalendarTheme::CTODayViewDayGroup {
 public:
  // The CreateChild functions read the mask when the tree is built; changing m_uParts later has no
  // effect on children already made.
  explicit CTestGroup(unsigned uParts) : m_uParts(uParts) {}
  void RefreshMetrics(BOOL bRefreshChildren) override {
    m_clrBorderLeft.SetStandardValue(RGB(255, 0, 0));
    CXTPCalendarThemePart::RefreshMetrics(bRefreshChildren);
  }
  // The child indexes here must match those the getters below pass to Child, and a null return
  // means the part is left out.
  CXTPCalendarThemePart* CreateChild0() override {
    return Has(m_uParts, kPartGroupHeader)
               ? Named(new CFixedHeader(16, &Record().groupHeaderWidths, kGroupHeaderFill),
                       L"Header")
               : nullptr;
  }
  CXTPCalendarThemePart* CreateChild1() override {
    return Has(m_uParts, kPartAllDay) ? Named(new CTestAllDay(), L"AllDay") : nullptr;
  }
  CXTPCalendarThemePart* CreateChild2() override {
    return Has(m_uParts, kPartCell) ? Named(new CTestCell(), L"Cell") : nullptr;
  }
  CXTPCalendarThemePart* CreateChild3() override {
    return Has(m_uParts, kPartMultiDay) ? Named(new CFixedMultiDay(), L"MultiDay") : nullptr;
  }
  CXTPCalendarThemePart* CreateChild4() override {
    return Has(m_uParts, kPartSingleDay) ? Named(new CFixedSingleDay(), L"SingleDay") : nullptr;
  }
  // Casting to the test's own class gives null when the part was left out or the child is of
  // another type.
  CXTPCalendarTheme::CTOHeader* GetHeaderPart() override { return Child<CFixedHeader>(0); }
  CXTPCalendarTheme::CTODayViewDayGroupAllDayEvents* GetAllDayEventsPart() override {
    return Child<CTestAllDay>(1);
  }
  CXTPCalendarTheme::CTODayViewDayGroupCell* GetCellPart() override { return Child<CTestCell>(2); }
  CXTPCalendarTheme::CTODayViewEvent_MultiDay* GetMultiDayEventPart() override {
    return Child<CFixedMultiDay>(3);
  }
  CXTPCalendarTheme::CTODayViewEvent_SingleDay* GetSingleDayEventPart() override {
    return Child<CFixedSingleDay>(4);
  }
  // 20 x 13 at the top or bottom right of the all-day area.
  CRect GetExpandButtonRect(const XTP_CALENDAR_THEME_GROUPEX_LAYOUT& layout,
                            DWORD dwButton) override {
    // For an all-day area with top 40, right 200 and bottom 90 the up button is (177, 40, 197, 53)
    // and the other (177, 77, 197, 90). Each value but kExpandUp gets the bottom one. In an area
    // less than 26 tall the two overlap.
    const CRect& r = layout.m_rcAllDayEvents;
    return dwButton == kExpandUp ? CRect(r.right - 23, r.top, r.right - 3, r.top + 13)
                                 : CRect(r.right - 23, r.bottom - 13, r.right - 3, r.bottom);
  }
  template <class T>
  T* Child(int nIndex) const {
    // The count is tested first, so a getter called before the children exist gives null instead
    // of reading past the end.
    return nIndex < GetChildCount() ? dynamic_cast<T*>(GetChildAt(nIndex)) : nullptr;
  }
  unsigned m_uParts;
};

// Children 0 header (20 tall), 1 group.
class CTestDay : public CXTPCalendarTheme::CTODayViewDay {
 public:
  // The whole mask is kept, as the group made in CreateChild1 needs its own bits from it.
  explicit CTestDay(unsigned uParts) : m_uParts(uParts) {}
  CXTPCalendarThemePart* CreateChild0() override {
    return Has(m_uParts, kPartDayHeader)
               ? Named(new CFixedHeader(20, &Record().headerWidths, kDayHeaderFill), L"Header")
               : nullptr;
  }
  CXTPCalendarThemePart* CreateChild1() override {
    return Has(m_uParts, kPartGroup) ? Named(new CTestGroup(m_uParts), L"Group") : nullptr;
  }
  // Tests the count before reading the child, as CTestGroup::Child does.
  CXTPCalendarTheme::CTOHeader* GetHeaderPart() override {
    return GetChildCount() > 0 ? dynamic_cast<CFixedHeader*>(GetChildAt(0)) : nullptr;
  }
  CXTPCalendarTheme::CTODayViewDayGroup* GetGroupPart() override {
    return GetChildCount() > 1 ? dynamic_cast<CTestGroup*>(GetChildAt(1)) : nullptr;
  }
  unsigned m_uParts;
};

// Children 0 time scale, 1 day.
class CTestDayView : public CXTPCalendarTheme::CTODayView {
 public:
  // Passes the mask on to the day, which passes it to the group.
  explicit CTestDayView(unsigned uParts) : m_uParts(uParts) {}
  CXTPCalendarThemePart* CreateChild0() override {
    return Has(m_uParts, kPartTimeScale) ? Named(new CFixedTimeScale(), L"TimeScale") : nullptr;
  }
  CXTPCalendarThemePart* CreateChild1() override {
    return Has(m_uParts, kPartDay) ? Named(new CTestDay(m_uParts), L"Day") : nullptr;
  }
  CXTPCalendarTheme::CTODayViewTimeScale* GetTimeScalePart() override {
    return GetChildCount() > 0 ? dynamic_cast<CFixedTimeScale*>(GetChildAt(0)) : nullptr;
  }
  CXTPCalendarTheme::CTODayViewDay* GetDayPart() override {
    return GetChildCount() > 1 ? dynamic_cast<CTestDay*>(GetChildAt(1)) : nullptr;
  }
  unsigned m_uParts;
};

// The day view part at child 0 with the parts asked for below it.
class CDayViewTestTheme : public CXTPCalendarTheme {
 public:
  // Building the tree in the constructor body works because m_uParts is set and this class's
  // CreateChild0 is already in force. A class derived from this one would not have its own
  // CreateChild0 called from here.
  explicit CDayViewTestTheme(unsigned uParts = kAllDayViewParts) : m_uParts(uParts) {
    SetInstanceName(L"Theme");
    RebuildPartTree();
  }
  CXTPCalendarThemePart* CreateChild0() override {
    return Named(new CTestDayView(m_uParts), L"DayView");
  }
  CTODayView* GetDayViewPart() override {
    return GetChildCount() > 0 ? dynamic_cast<CTestDayView*>(GetChildAt(0)) : nullptr;
  }
  CTestDayView* View() { return dynamic_cast<CTestDayView*>(GetDayViewPart()); }
  // Each step tests the one above, so a part left out gives null for itself and all below it:
  // without kPartDay both Day() and Group() are null, while View() and Scale() still work.
  CTestDay* Day() { return View() ? dynamic_cast<CTestDay*>(View()->GetDayPart()) : nullptr; }
  CTestGroup* Group() { return Day() ? dynamic_cast<CTestGroup*>(Day()->GetGroupPart()) : nullptr; }
  CFixedTimeScale* Scale() {
    return View() ? dynamic_cast<CFixedTimeScale*>(View()->GetTimeScalePart()) : nullptr;
  }
  unsigned m_uParts;
};

using calendar_testing::CalendarFixture;
using calendar_testing::CountingCalendar;
using calendar_testing::LocaleScope;

// Monday 16 March 2026, the first day the tests show.
inline const COleDateTime kMonday(2026, 3, 16, 0, 0, 0);

// Counts from kMonday as day 0: Day(1, 9, 30) is Tuesday 17 March at 9:30.
inline COleDateTime Day(int nDay, int nHour = 0, int nMinute = 0) {
  return kMonday + COleDateTimeSpan(nDay, nHour, nMinute, 0);
}

// The bitmap holds red in the higher bits and COLORREF in the lowest, so the channels are taken
// apart and put together again. 0xFFFAC800 becomes RGB(250, 200, 0), the day header's fill; alpha
// is dropped, so the result compares directly with the constants above.
inline COLORREF PixelAt(const zel::testing::DibTarget& dib, CPoint pt) {
  const std::uint32_t argb = dib.Argb(pt.x, pt.y);
  return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

// The window's day view with a test theme installed on demand.
class DayViewThemeTest : public ::testing::Test {
 protected:
  // The record is static and outlives a test, so it is emptied here to keep one test's entries out
  // of the next.
  void SetUp() override { Record() = DayViewRecord(); }
  // Takes the theme off while the window still exists: the fixture's members are destroyed only
  // after TearDown.
  void TearDown() override { c().SetTheme(nullptr); }
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarDayView* view() { return c().GetDayView(); }
  CXTPCalendarOptions* options() { return c().GetCalendarOptions(); }
  // The window takes the theme's reference.
  CDayViewTestTheme* Install(unsigned uParts = kAllDayViewParts) {
    // m_pTheme is a plain pointer without a reference of its own. After a second Install, use only
    // the newly returned theme.
    m_pTheme = new CDayViewTestTheme(uParts);
    c().SetTheme(m_pTheme);
    return m_pTheme;
  }
  // The last day is included, so ShowDays(3) shows Monday to Wednesday and nDays must be at least
  // 1. A failed ASSERT_EQ leaves only this function, and the test itself goes on.
  void ShowDays(int nDays) {
    view()->ShowDays(kMonday, Day(nDays - 1));
    ASSERT_EQ(c().GetActiveView(), view());
  }
  // The window's layout of its active view in (0, 0, cx, cy).
  void Layout(int cx, int cy, BOOL bPrinting = FALSE) {
    // The printing flag belongs to this local DC and must be set before the layout reads it; the
    // next Layout starts with a new DC.
    CClientDC dc(&c());
    dc.m_bPrinting = bPrinting;
    c().AdjustLayout(&dc, CRect(0, 0, cx, cy));
  }
  // Paints straight into the bitmap. Run Layout first, since the parts fill rectangles that the
  // layout has set.
  void Draw(zel::testing::DibTarget& dib) {
    zel::testing::DibDC dc(dib);
    view()->OnDraw(&dc);
  }
  // Day nDay shows nResources groups, all of the window's provider.
  void SetDayGroups(int nDay, int nResources) {
    // The day gets the list first and is populated afterwards, for the date it already shows, so
    // that its groups follow the new resources. Only the reference from new is released here. Day
    // nDay must already be shown.
    auto* pResources = new CXTPCalendarResources();
    for (int i = 0; i < nResources; ++i) {
      auto* pResource = new CXTPCalendarResource(&c());
      pResource->SetDataProvider(c().GetDataProvider(), FALSE);
      pResources->Add(pResource);
    }
    CXTPCalendarViewDay* pDay = view()->GetViewDay_(nDay);
    pDay->SetResources(pResources);
    pResources->InternalRelease();
    pDay->Populate(pDay->GetDayDate());
  }
  // The view shows nResources groups a day.
  void SetViewGroups(int nResources) {
    // Like SetDayGroups but for the view as a whole, and without a Populate call of its own.
    auto* pResources = new CXTPCalendarResources();
    for (int i = 0; i < nResources; ++i) {
      auto* pResource = new CXTPCalendarResource(&c());
      pResource->SetDataProvider(c().GetDataProvider(), FALSE);
      pResources->Add(pResource);
    }
    view()->SetResources(pResources);
    pResources->InternalRelease();
  }
  // Gives the widths in day order as one vector, so that a test compares the full distribution,
  // rounding included, in one step.
  std::vector<int> DayWidths() {
    std::vector<int> widths;
    for (int i = 0; i < view()->GetViewDayCount(); ++i)
      widths.push_back(view()->GetViewDay(i)->m_rcDay.Width());
    return widths;
  }
  // nDay is not checked, so it must be a day the view shows.
  std::vector<int> GroupWidths(int nDay) {
    std::vector<int> widths;
    CXTPCalendarDayViewDay* pDay = view()->GetViewDay(nDay);
    for (int i = 0; i < pDay->GetViewGroupsCount(); ++i)
      widths.push_back(pDay->GetViewGroup(i)->GetGroupRect().Width());
    return widths;
  }
  // Looks only in the day's first group and returns the first event with that subject, or null.
  // Give events distinct subjects, and use group 0 when a day has several.
  CXTPCalendarDayViewEvent* Box(int nDay, LPCWSTR pcszSubject) {
    CXTPCalendarDayViewGroup* pGroup = view()->GetViewDay(nDay)->GetViewGroup(0);
    for (int i = 0; i < pGroup->GetViewEventsCount(); ++i)
      if (pGroup->GetViewEvent(i)->GetEvent()->GetSubject() == pcszSubject)
        return pGroup->GetViewEvent(i);
    return nullptr;
  }

  // Declared before the calendar fixture because members are built in order and destroyed in
  // reverse: the locale is in place before the window is made and until it is gone.
  LocaleScope locale{1033};
  CalendarFixture f{CSize(600, 600)};
  // Null until Install; the window holds the reference, so nothing is deleted through this
  // pointer.
  CDayViewTestTheme* m_pTheme = nullptr;
};

}  // namespace theme_testing
