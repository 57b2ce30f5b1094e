/*
 * Checks the first day of a day view in a 600 x 400 calendar: the date it takes, its groups, its
 * header text and where the header stands. Most tests populate that day for a fixed date in May
 * 2026 and read the result back from the day; the layout test arranges the whole view instead.
 * Sinks on the calendar's connection count what is announced and can change the header text, and a
 * recording painter shows what gets drawn. The locale is fixed because the captions contain
 * English names of days and months.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {

// A COleDateTime counts in days, so this is one second in its unit.
constexpr double kSecond = 1.0 / 86400.0;

// Answers one notification code through a callback.
class Answer : public CXTPNotifySinkBase {
 public:
  // Only the first parameter is passed on. The subscription lasts as long as the object, which has
  // to go before the locals its callback refers to.
  Answer(CXTPNotifyConnection* pConnection, DWORD dwCode, std::function<void(WPARAM)> fn)
      : m_fn(std::move(fn)) {
    Advise(pConnection, dwCode);
  }
  ~Answer() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM wParam, LPARAM, DWORD) override {
    ++m_nCalls;
    m_fn(wParam);
  }
  std::function<void(WPARAM)> m_fn;
  int m_nCalls = 0;
};

// Records what the day header part is given.
class HeaderPainter : public CountingPainter {
 public:
  // Announces a header part, so that drawing the day is expected to come to the override below.
  BOOL HasDayViewHeaderPart() const override { return TRUE; }
  void DrawDayViewHeader(CDC*, CXTPCalendarViewDay*, const CRect& rc,
                         const CString& strCaption) override {
    // Captions are collected, so drawing the header twice would show as two entries; the rectangle
    // is just the latest.
    m_captions.push_back(std::wstring(strCaption));
    m_rcHeader = rc;
  }
  std::vector<std::wstring> m_captions;
  CRect m_rcHeader;
};

class DayViewDay : public ::testing::Test {
 protected:
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarDayView* view() { return c().GetDayView(); }
  // Looked up at each call instead of being kept, so it follows whatever day the view holds first.
  CXTPCalendarDayViewDay* day() { return view()->GetViewDay(0); }
  // Declared before the calendar, so the locale is in force when the window is created and is
  // restored only after the window has gone.
  LocaleScope locale{1033};
  CalendarFixture f{CSize(600, 400)};
};

TEST_F(DayViewDay, PopulatingTakesTheDateToTheHalfSecond) {
  // The time of day is dropped after rounding to the second: 23:59:59.7 on 4 May becomes midnight
  // and so gives 5 May, where cutting off would give 4 May. 10:30 simply gives its own day.
  struct Case {
    COleDateTime dt;
    COleDateTime dtDay;
  } cases[] = {
      {COleDateTime(2026, 5, 4, 10, 30, 0), COleDateTime(2026, 5, 4, 0, 0, 0)},
      {COleDateTime(COleDateTime(2026, 5, 4, 23, 59, 59).m_dt + 0.7 * kSecond),
       COleDateTime(2026, 5, 5, 0, 0, 0)},
  };
  ConnectionRecorder log(c().GetConnection(), {10665});
  for (const Case& k : cases) {
    day()->Populate(k.dt);
    EXPECT_EQ(day()->GetDayDate(), k.dtDay);
    EXPECT_EQ(day()->GetDayDate().GetStatus(), COleDateTime::valid);
  }
  EXPECT_EQ(log.Count(10665), 2) << "announced before each population";
  // The day object is the same before and after populating, so its pointer can identify the
  // sender.
  EXPECT_EQ(log.WParams()[0], reinterpret_cast<WPARAM>(day()));
}

// All three resources share one provider and only the middle one names a schedule. There must
// still be a group for each, in the order of the list.
TEST_F(DayViewDay, OneGroupPerResourceAlsoWithoutSchedules) {
  auto* pResources = new CXTPCalendarResources();
  for (int i = 0; i < 3; ++i) {
    auto* pResource = new CXTPCalendarResource(&c());
    pResource->SetDataProvider(c().GetDataProvider(), FALSE);
    if (i == 1) pResource->GetScheduleIDs()->Add(7);
    pResources->Add(pResource);
  }
  view()->SetResources(pResources);
  pResources->InternalRelease();
  // The groups are built by populating, so the new resources need this call before they can be
  // counted.
  day()->Populate(COleDateTime(2026, 5, 4, 0, 0, 0));
  ASSERT_EQ(day()->GetViewGroupsCount(), 3);
  for (int i = 0; i < 3; ++i) {
    CXTPCalendarViewGroup* pGroup = day()->GetViewGroup(i);
    ASSERT_EQ(pGroup->GetResources()->GetCount(), 1);
    // Compares pointers: the groups refer to the view's own resource objects, not to copies.
    EXPECT_EQ(pGroup->GetResources()->GetAt(0), view()->GetResources()->GetAt(i));
  }
  EXPECT_TRUE(view()->IsGroupHeaderVisible());
}

TEST_F(DayViewDay, TheCaptionFollowsThePicture) {
  day()->Populate(COleDateTime(2026, 5, 4, 0, 0, 0));
  // 4 May 2026 is a Monday. A single d leaves out the leading zero and dd keeps it; a picture with
  // percent signs is taken as format codes. The day isn't populated again between the cases, so
  // the caption has to follow the view's format when it is asked for.
  struct Case {
    const wchar_t* pcszPicture;
    const wchar_t* pcszCaption;
  } cases[] = {
      {L"d MMMM", L"4 May"},
      {L"dddd, MMMM dd", L"Monday, May 04"},
      {L"%d.%m.%Y", L"04.05.2026"},
  };
  for (const Case& k : cases) {
    view()->SetDayHeaderFormat(k.pcszPicture);
    EXPECT_EQ(day()->GetCaption(), k.pcszCaption) << k.pcszPicture;
  }
}

TEST_F(DayViewDay, AListenerMayReplaceTheHeaderWhenAsked) {
  day()->Populate(COleDateTime(2026, 5, 4, 0, 0, 0));
  view()->SetDayHeaderFormat(L"d MMMM");
  // The request carries a pointer to the text, so the listener replaces it in place. It names the
  // day and no event, since the header belongs to the whole day.
  Answer answer(c().GetConnection(), XTP_NC_CALENDAR_GETITEMTEXT, [&](WPARAM w) {
    auto* pRequest = reinterpret_cast<XTP_CALENDAR_ITEMTEXT_REQUEST*>(w);
    EXPECT_EQ(pRequest->nItem, xtpCalendarItemText_DayViewDayHeader);
    EXPECT_EQ(pRequest->pViewDay, day());
    EXPECT_EQ(pRequest->pViewEvent, nullptr);
    *pRequest->pstrText = L"Replaced";
  });
  const CString strPlain = day()->GetCaption();
  EXPECT_EQ(answer.m_nCalls, 0) << "not asked without the day-header bit";
  EXPECT_NE(strPlain, L"Replaced");
  c().GetPaintManager()->m_dwAskItemTextFlags = xtpCalendarItemText_DayViewDayHeader;
  EXPECT_EQ(day()->GetCaption(), L"Replaced");
  EXPECT_EQ(answer.m_nCalls, 1);

  // The header part draws the replacement in the day's header.
  auto* pPainter = new HeaderPainter();
  // The flags belong to the paint manager, so a new one has to be given the bit again or the
  // listener would not be asked.
  pPainter->m_dwAskItemTextFlags = xtpCalendarItemText_DayViewDayHeader;
  c().SetPaintManager(pPainter);
  CClientDC dc(&c());
  // Set by hand, since no layout is run in this test; the painter must receive exactly this
  // rectangle.
  day()->m_rcHeader = CRect(50, 0, 250, 20);
  day()->Draw(&dc);
  EXPECT_EQ(pPainter->m_captions, (std::vector<std::wstring>{L"Replaced"}));
  EXPECT_EQ(pPainter->m_rcHeader, CRect(50, 0, 250, 20));
}

TEST_F(DayViewDay, TheHeaderStandsInTheBandAndTheHitRecordNamesTheDay) {
  CClientDC dc(&c());
  // The band and the rectangles compared below come from this layout, so it has to run first.
  view()->AdjustLayout(&dc, CRect(0, 0, 600, 400));
  const CRect rcBand = view()->GetDayHeaderRectangle();
  // The header takes its left and right from the day and its top and bottom from the view's band.
  EXPECT_EQ(day()->m_rcHeader, CRect(day()->m_rcDay.left, rcBand.top, day()->m_rcDay.right,
                                     rcBand.bottom));
  EXPECT_EQ(day()->GetViewGroup(0)->m_rcGroup.top, rcBand.bottom);
  EXPECT_FALSE(day()->IsExpandButtonVisible()) << "the day view's days keep it empty";

  XTP_CALENDAR_HITTESTINFO hit;
  // Filled with values that don't fit, to tell the fields that are written from those left alone:
  // the code is cleared to 0, the index stays 5.
  hit.uHitCode = 0x4000;
  hit.nDay = 5;
  day()->FillHitTestInfo(&hit);
  EXPECT_EQ(hit.dt, day()->GetDayDate());
  EXPECT_EQ(hit.pViewDay, day());
  EXPECT_EQ(hit.uHitCode, 0u);
  EXPECT_EQ(hit.nDay, 5) << "left as it was";
  // A null record is accepted; the check is that the call returns.
  day()->FillHitTestInfo(nullptr);
}

}  // namespace
