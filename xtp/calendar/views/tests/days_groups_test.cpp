// View days and groups: captions, resources of a day, hit testing down the
// handler tree, and the expand button of a day whose events do not fit.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <vector>

#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/tests/BaseLayoutGroup.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {

// 16 March 2026 is a Monday, so day index 1 in the views below is Tuesday.
const COleDateTime kMonday(2026, 3, 16, 0, 0, 0);

// Answers one notification code with a function.
class Answer : public CXTPNotifySinkBase {
 public:
  // The callback is in place before the sink subscribes, so a notification can't find it empty.
  // The callbacks capture the test's locals by reference, so an Answer has to be declared after
  // what its callback uses.
  Answer(CXTPNotifyConnection* pConnection, DWORD dwCode,
         std::function<void(WPARAM, LPARAM)> fn)
      : m_fn(std::move(fn)) {
    Advise(pConnection, dwCode);
  }
  // Unsubscribes here, while m_fn still exists; members are destroyed only after this body has
  // run.
  ~Answer() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    ++m_nCalls;
    m_fn(wParam, lParam);
  }
  std::function<void(WPARAM, LPARAM)> m_fn;
  int m_nCalls = 0;
};

// The caller holds a reference to the returned list and releases it once the list has been handed
// on. The resources get a name and no data provider, so they serve for captions and for groups
// that should find no events.
CXTPCalendarResources* NamedResources(CXTPCalendarControl* pControl,
                                      std::initializer_list<const wchar_t*> names) {
  auto* pResources = new CXTPCalendarResources();
  for (const wchar_t* pszName : names) {
    auto* pResource = new CXTPCalendarResource(pControl);
    pResource->SetName(pszName);
    pResources->Add(pResource);
  }
  return pResources;
}

// A day laid out as the view base lays out the days of the week and month
// views: a 20-pixel header, the groups below it and the expand button.
class BaseLayoutDay : public BaseLayoutGroupsDay {
 public:
  using BaseLayoutGroupsDay::BaseLayoutGroupsDay;
  // The order matters: the groups need the header's bottom edge, and the expand button is updated
  // last, when the groups have been laid out. A day of (0, 0, 200, 300) gets the header (0, 0,
  // 200, 20) and leaves (0, 20, 200, 300) to its groups.
  void AdjustLayout(CDC* pDC, const CRect& rcDay) override {
    CXTPCalendarViewDay::AdjustLayout(pDC, rcDay);
    m_rcHeader = CRect(rcDay.left, rcDay.top, rcDay.right, rcDay.top + 20);
    const CRect rcGroups(rcDay.left, m_rcHeader.bottom, rcDay.right, rcDay.bottom);
    // Each group gets the same rectangle; the width isn't divided among them.
    for (int i = 0; i < GetViewGroupsCount(); ++i)
      if (CXTPCalendarViewGroup* pGroup = GetViewGroup_(i)) pGroup->AdjustLayout(pDC, rcGroups);
    UpdateExpandButton();
  }
};

// A view of nDays such days from Monday, populated and laid out side by
// side in 400 x 300.
class LaidOutView {
 public:
  // ClearDays comes first so that the view holds just the days added here. Populate has to precede
  // the layout, which places the boxes that populating made. A listener meant to see the
  // population must be registered before this object is constructed.
  explicit LaidOutView(CXTPCalendarControl* pControl, int nDays = 2) {
    m_pView = new CXTPCalendarDayView(pControl);
    m_pView->ClearDays();
    for (int i = 0; i < nDays; ++i)
      m_pView->AddViewDay(new BaseLayoutDay(m_pView, kMonday + COleDateTimeSpan(i, 0, 0, 0)));
    m_pView->Populate();
    // Two days are 200 wide each, so Monday covers x from 0 to 199 and Tuesday from 200 to 399.
    const int w = 400 / nDays;
    for (int i = 0; i < nDays; ++i)
      m_pView->GetViewDay(i)->AdjustLayout(nullptr, CRect(i * w, 0, (i + 1) * w, 300));
  }
  ~LaidOutView() { m_pView->InternalRelease(); }
  CXTPCalendarDayView* m_pView;
};

TEST(CalendarDaysAndGroups, CaptionsJoinTheResourceNames) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  struct Case {
    std::initializer_list<const wchar_t*> names;
    const wchar_t* caption;
  };
  // The separator is added only when there is text before it. "A", "", "B" grows from "A" to "A, "
  // to "A, , B", while "", "A" is still empty when "A" arrives and so gets no leading comma. An
  // empty list gives an empty caption.
  const Case cases[] = {{{L"A", L"", L"B"}, L"A, , B"}, {{L"", L"A"}, L"A"}, {{}, L""}};
  LaidOutView v(&c, 1);
  CXTPCalendarViewGroup* pGroup = v.m_pView->GetViewDay_(0)->GetViewGroup_(0);
  ASSERT_NE(pGroup, nullptr);
  // One group serves all the cases, so a caption left over from the case before would show up as a
  // failure.
  for (const Case& k : cases) {
    CXTPCalendarResources* pResources = NamedResources(&c, k.names);
    pGroup->SetResources(pResources);
    pResources->InternalRelease();
    EXPECT_STREQ(pGroup->GetCaption().GetString(), k.caption);
  }
  CXTPCalendarResources* pTwo = NamedResources(&c, {L"A", L"B"});
  pGroup->SetResources(pTwo);
  pTwo->InternalRelease();
  // The test has already given up its reference, so the group may be the list's last holder.
  // Releasing the old list before taking the new one would destroy the very list being set.
  pGroup->SetResources(pGroup->GetResources());
  EXPECT_STREQ(pGroup->GetCaption().GetString(), L"A, B") << "its own list given back";
  pGroup->SetResources(nullptr);
  EXPECT_STREQ(pGroup->GetCaption().GetString(), L"");
  // The caption passes through the listener as a CString it can change in place. The resources
  // were set to null just before, so the appended text is all that comes back.
  Answer relabel(c.GetConnection(), XTP_NC_CALENDAR_GETGROUPCAPTION, [&](WPARAM w, LPARAM l) {
    EXPECT_EQ(reinterpret_cast<CXTPCalendarViewGroup*>(w), pGroup);
    *reinterpret_cast<CString*>(l) += L" (shared)";
  });
  EXPECT_STREQ(pGroup->GetCaption().GetString(), L" (shared)");
}

TEST(CalendarDaysAndGroups, ADayMayShowResourcesOfItsOwn) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  StoreEvent(c.GetDataProvider(), kMonday + COleDateTimeSpan(0, 9, 0, 0),
             kMonday + COleDateTimeSpan(0, 10, 0, 0));
  // Registered before the view exists, since populating happens in the view's constructor and the
  // change of resources is announced during it.
  ConnectionRecorder log(c.GetConnection(), {XTP_NC_CALENDAR_RESOURCES_WHERE_CHANGED});
  CXTPCalendarResources* pEmpty = NamedResources(&c, {L"nobody"});
  // The day already has its date when it announces its population, which lets the listener pick
  // out Tuesday alone. Resources set at this point are used by the population that follows.
  Answer own(c.GetConnection(), XTP_NC_CALENDAR_PREPOPULATE_DAY, [&](WPARAM w, LPARAM) {
    auto* pDay = reinterpret_cast<CXTPCalendarViewDay*>(w);
    if (pDay->GetDayDate() == kMonday + COleDateTimeSpan(1.0)) pDay->SetResources(pEmpty);
  });
  LaidOutView v(&c, 2);
  // Released only after the view is built, because the callback above uses the list during
  // construction. From here on Tuesday keeps it alive.
  pEmpty->InternalRelease();
  EXPECT_EQ(own.m_nCalls, 2) << "once per day";
  // A single entry also shows that Monday, which keeps the view's resources, announced nothing.
  EXPECT_EQ(log.WParams(), (std::vector<WPARAM>{2})) << "the day's own change";
  CXTPCalendarViewDay* pTuesday = v.m_pView->GetViewDay_(1);
  EXPECT_EQ(pTuesday->GetResources()->GetCount(), 1);
  EXPECT_EQ(v.m_pView->GetViewDay_(0)->GetViewEventsCount(), 1);
  EXPECT_EQ(pTuesday->GetViewEventsCount(), 0) << "a resource without provider shows nothing";

  // Two groups: the day itself gives no boxes.
  pTuesday->AddViewGroup(pTuesday->CreateGroup());
  EXPECT_EQ(pTuesday->GetViewEventsCount(), 0);
  // With no boxes of its own to give, the day answers an index with null, so callers have to check
  // the result.
  EXPECT_EQ(pTuesday->GetViewEvent(0), nullptr);
  pTuesday->SetResources(pTuesday->GetResources());
  EXPECT_EQ(pTuesday->GetResources()->GetCount(), 1) << "its own list given back";
}

TEST(CalendarDaysAndGroups, HitTestingFillsTheRecordDownTheTree) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  StoreEvent(c.GetDataProvider(), kMonday + COleDateTimeSpan(0, 9, 0, 0),
             kMonday + COleDateTimeSpan(0, 10, 0, 0));
  LaidOutView v(&c, 2);
  CXTPCalendarView* pView = v.m_pView;
  CXTPCalendarViewDay* pMonday = pView->GetViewDay_(0);
  CXTPCalendarViewGroup* pGroup = pMonday->GetViewGroup_(0);
  // The day can be asked for the box directly because it has a single group; with two it would
  // give null.
  CXTPCalendarViewEvent* pBox = pMonday->GetViewEvent(0);
  ASSERT_NE(pBox, nullptr);
  struct Case {
    CPoint pt;
    UINT uHitCode;
    int nDay, nGroup, nEvent;
    CXTPCalendarViewGroup* pGroup;
    CXTPCalendarViewEvent* pEvent;
  };
  // The points fall in Monday's header (y 10 is above 20), on the event's box at the top of
  // Monday's group, in the empty part of that group, and in Tuesday's group (x 250 is past 200).
  // Levels that were not reached keep index -1 and a null pointer.
  const Case cases[] = {
      {CPoint(10, 10), 0x002, 0, -1, -1, nullptr, nullptr},
      {CPoint(50, 30), 0x020, 0, 0, 0, pGroup, pBox},
      {CPoint(50, 200), 0x001, 0, 0, -1, pGroup, nullptr},
      {CPoint(250, 200), 0x001, 1, 0, -1, pView->GetViewDay_(1)->GetViewGroup_(0), nullptr},
  };
  for (const Case& k : cases) {
    XTP_CALENDAR_HITTESTINFO hit;
    ASSERT_TRUE(pView->HitTest(k.pt, &hit)) << k.pt.x << "," << k.pt.y;
    EXPECT_EQ(hit.uHitCode, k.uHitCode) << k.pt.x << "," << k.pt.y;
    EXPECT_EQ(hit.nDay, k.nDay);
    EXPECT_EQ(hit.pViewDay, pView->GetViewDay_(k.nDay));
    EXPECT_EQ(hit.nGroup, k.nGroup);
    EXPECT_EQ(hit.pViewGroup, k.pGroup);
    EXPECT_EQ(hit.nEvent, k.nEvent);
    EXPECT_EQ(hit.pViewEvent, k.pEvent);
    // The date is the day's own, even on the box of the 09:00 event.
    EXPECT_EQ(hit.dt, pView->GetViewDayDate(k.nDay));
  }
  // x 500 lies beyond the 400 pixels of the two days. A null record is refused with FALSE, even at
  // a point that hits.
  XTP_CALENDAR_HITTESTINFO outside;
  EXPECT_FALSE(pView->HitTest(CPoint(500, 10), &outside));
  EXPECT_FALSE(pView->HitTest(CPoint(10, 10), nullptr));

  // The result of HitTest is dropped, so this suits only points known to lie inside a day; a miss
  // would return an untouched record.
  auto hitAt = [&](CPoint pt) {
    XTP_CALENDAR_HITTESTINFO hit;
    pView->HitTest(pt, &hit);
    return hit;
  };
  // Records are equal by the part they name, not by coordinates: both points are in the empty area
  // of Monday's group.
  EXPECT_TRUE(pView->IsHitInfoEqual(hitAt(CPoint(50, 200)), hitAt(CPoint(60, 250))))
      << "within one cell";
  EXPECT_FALSE(pView->IsHitInfoEqual(hitAt(CPoint(50, 200)), hitAt(CPoint(250, 200))))
      << "the next day";
  EXPECT_FALSE(pView->IsHitInfoEqual(hitAt(CPoint(50, 30)), hitAt(CPoint(50, 200))))
      << "off the box";
  XTP_CALENDAR_HITTESTINFO nullDate;
  EXPECT_FALSE(pView->IsHitInfoEqual(nullDate, nullDate)) << "no date is never the same place";
}

TEST(CalendarDaysAndGroups, AnExpandButtonWhenEventsDoNotFit) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  // The twenty events overlap one another and are more than the 280 pixels below Monday's header
  // can show; Tuesday's single event fits.
  for (int i = 0; i < 20; ++i)
    StoreEvent(c.GetDataProvider(), kMonday + COleDateTimeSpan(0, 1, i, 0),
               kMonday + COleDateTimeSpan(0, 2, i, 0));
  StoreEvent(c.GetDataProvider(), kMonday + COleDateTimeSpan(1, 9, 0, 0),
             kMonday + COleDateTimeSpan(1, 10, 0, 0));
  LaidOutView v(&c, 2);
  CXTPCalendarViewDay* pMonday = v.m_pView->GetViewDay_(0);
  CXTPCalendarViewDay* pTuesday = v.m_pView->GetViewDay_(1);
  EXPECT_TRUE(pMonday->HasHiddenEvents());
  EXPECT_FALSE(pTuesday->HasHiddenEvents());
  // The size is asked of the paint manager, so the expected rectangle follows the theme. The
  // button sits in the day's bottom right corner.
  const CSize szSign = c.GetPaintManager()->GetExpandSignSize();
  EXPECT_EQ(pMonday->GetExpandButtonRect(), CRect(200 - szSign.cx, 300 - szSign.cy, 200, 300));
  EXPECT_TRUE(pMonday->IsExpandButtonVisible());
  EXPECT_FALSE(pTuesday->IsExpandButtonVisible());
  EXPECT_EQ(pMonday->GetThemeLayout().m_rcExpandSign, pMonday->GetExpandButtonRect());
  EXPECT_EQ(pMonday->GetThemeLayout().m_rcDayHeader, CRect(0, 0, 200, 20));

  XTP_CALENDAR_HITTESTINFO hit;
  // The point is 5 pixels from the right edge and 3 from the bottom. It lies in the group's
  // rectangle too, so the button has to win over the group beneath it.
  ASSERT_TRUE(v.m_pView->HitTest(CPoint(195, 297), &hit));
  EXPECT_EQ(hit.uHitCode, 0x004u);

  // Stays empty if the listener isn't called, which would make the last comparison fail.
  std::vector<UINT> seen;
  // The second parameter points to the answer, which starts at 0; what the listener writes there
  // is what NotifyExpandButton returns.
  Answer handled(c.GetConnection(), XTP_NC_CALENDAR_USERACTION, [&](WPARAM w, LPARAM l) {
    auto* pParams = reinterpret_cast<XTP_CALENDAR_USERACTION_PARAMS*>(w);
    seen = {pParams->m_eAction, static_cast<UINT>(pParams->m_nButtonKind)};
    EXPECT_EQ(pParams->m_pViewDay, pMonday);
    EXPECT_EQ(*reinterpret_cast<int*>(l), 0) << "preset";
    *reinterpret_cast<int*>(l) = 1;
  });
  EXPECT_EQ(pMonday->NotifyExpandButton(1), 1);
  EXPECT_EQ(seen, (std::vector<UINT>{0x80000000u, 1u}));
}

}  // namespace
