#include <gtest/gtest.h>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewDay.h"
#include "xtp/calendar/views/XTPCalendarMonthViewEvent.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPGdiObjectDC.h"

using namespace calendar_testing;

namespace {

COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

// The window's month view from 23 February 2026 with the given events.
class MonthViewCells : public ::testing::Test {
 protected:
  void SetUp() override {
    options()->bMonthView_CompressWeekendDays = FALSE;
    c().SetActiveView(view());
  }
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarOptions* options() { return c().GetCalendarOptions(); }
  CXTPCalendarMonthView* view() { return c().GetMonthView(); }
  void PopulateAndLayout(int cx = 700, int cy = 500) {
    view()->Populate();
    CClientDC dc(&c());
    view()->AdjustLayout(&dc, CRect(0, 0, cx, cy), TRUE);
  }
  // The cell of a date of the view.
  CXTPCalendarMonthViewDay* Cell(const COleDateTime& dt) {
    const int nIndex = static_cast<int>((dt - view()->GetViewDayDate(0)).GetTotalDays() + 0.5);
    return view()->GetViewDay(nIndex);
  }
  CXTPCalendarMonthViewEvent* Box(const COleDateTime& dt, int nIndex = 0) {
    CXTPCalendarMonthViewDay* pDay = Cell(dt);
    if (!pDay || pDay->GetViewGroupsCount() == 0) return nullptr;
    CXTPCalendarMonthViewGroup* pGroup = pDay->GetViewGroup(0);
    return nIndex < pGroup->GetViewEventsCount() ? pGroup->GetViewEvent(nIndex) : nullptr;
  }
  LocaleScope m_locale{1033};
  CalendarFixture f{CSize(700, 500)};
};

TEST_F(MonthViewCells, HeaderAndEventsAreaOfACell) {
  PopulateAndLayout();
  view()->SetRowHeight(18);
  CXTPCalendarMonthViewDay* pDay = Cell(March(4));
  CClientDC dc(&c());
  struct Case {
    CRect rcCell, rcHeader, rcEvents;
  } cases[] = {
      {CRect(200, 100, 300, 180), CRect(201, 101, 300, 119), CRect(200, 118, 300, 178)},
      // Lower than the row: the header takes all but one pixel, no events.
      {CRect(200, 100, 300, 110), CRect(201, 101, 300, 110), CRect(200, 109, 300, 109)},
  };
  for (const Case& k : cases) {
    pDay->AdjustLayout(&dc, k.rcCell);
    EXPECT_EQ(pDay->m_rcHeader, k.rcHeader);
    EXPECT_EQ(pDay->GetEventsRect(), k.rcEvents);
    EXPECT_EQ(pDay->GetExpandButtonRect(), CRect(300, k.rcCell.bottom, 300, k.rcCell.bottom));
  }
  XTP_CALENDAR_HITTESTINFO hit;
  pDay->FillHitTestInfo(&hit);
  EXPECT_EQ(hit.dt, March(4));
  EXPECT_EQ(hit.nParam1, 1);
  EXPECT_EQ(hit.nParam2, 2);
  EXPECT_EQ(hit.nDay, 9);
  EXPECT_EQ(hit.pViewDay, pDay);
}

TEST_F(MonthViewCells, SingleDayRowsTheirTextAndVisibility) {
  StoreEvent(c().GetDataProvider(), March(4, 9), March(4, 10), L"Lunch");
  CXTPCalendarEventPtr ptrLocated =
      StoreEvent(c().GetDataProvider(), March(4, 11), March(4, 12), L"Lunch");
  ptrLocated->SetLocation(L"Cafe");
  c().GetDataProvider()->ChangeEvent(ptrLocated.GetInterfacePtr());
  PopulateAndLayout();
  view()->SetRowHeight(18);
  CXTPCalendarMonthViewEvent* pFirst = Box(March(4), 0);
  CXTPCalendarMonthViewEvent* pSecond = Box(March(4), 1);
  ASSERT_NE(pFirst, nullptr);
  ASSERT_NE(pSecond, nullptr);
  EXPECT_STREQ(pFirst->GetText().GetString(), L"Lunch");
  EXPECT_STREQ(pSecond->GetText().GetString(), L"Lunch (Cafe)");
  CClientDC dc(&c());
  Cell(March(4))->AdjustLayout(&dc, CRect(0, 22, 100, 122));  // events area {0, 40, 100, 120}
  ASSERT_EQ(Cell(March(4))->GetEventsRect(), CRect(0, 40, 100, 120));
  struct Case {
    int nPlace;
    CRect rcEvent;
    BOOL bVisible;
  } cases[] = {{0, CRect(6, 41, 93, 57), TRUE},
               {2, CRect(6, 77, 93, 93), TRUE},
               {4, CRect(6, 113, 93, 129), FALSE}};
  for (const Case& k : cases) {
    pFirst->AdjustLayout(&dc, CRect(0, 40, 100, 120), k.nPlace);
    EXPECT_EQ(pFirst->GetEventRect(), k.rcEvent) << k.nPlace;
    EXPECT_EQ(pFirst->GetEventRowRect(), CRect(0, k.rcEvent.top, 100, k.rcEvent.bottom));
    EXPECT_EQ(pFirst->GetMultiDayFlags(), 0x1u);
    EXPECT_EQ(pFirst->IsVisible(), k.bVisible) << k.nPlace;
  }
}

TEST_F(MonthViewCells, TimeRectanglesByModeAndTheHitZones) {
  StoreEvent(c().GetDataProvider(), March(4, 9), March(4, 10), L"Meeting");
  options()->bMonthView_ShowTimeAsClocks = FALSE;
  options()->nAdditionalOptions = 495;  // start times, end times with the switch
  int t = 0;
  {
    CClientDC dc(&c());
    CXTPFontDC font(&dc, c().GetPaintManager()->GetMonthViewEventFont());
    t = dc.GetTextExtent(view()->GetMaxTimeText()).cx + 2;
  }
  for (BOOL bShowEnd : {FALSE, TRUE}) {
    options()->bMonthView_ShowEndDate = bShowEnd;
    PopulateAndLayout(7 * 200, 500);
    CXTPCalendarMonthViewEvent* pBox = Box(March(4));
    ASSERT_NE(pBox, nullptr);
    ASSERT_EQ(view()->GetEventTimeMode(), bShowEnd ? 3 : 2);
    CClientDC dc(&c());
    pBox->AdjustLayout(&dc, CRect(0, 40, 200, 120), 0);
    const CRect rcEvent = pBox->GetEventRect();
    EXPECT_EQ(pBox->GetFirstClockRect().left, rcEvent.left);
    EXPECT_EQ(pBox->GetFirstClockRect().right, rcEvent.left + t);
    if (bShowEnd) {
      EXPECT_EQ(pBox->GetLastClockRect().left, rcEvent.left + t + 1);
      EXPECT_EQ(pBox->GetLastClockRect().right, rcEvent.left + 2 * t + 1);
      EXPECT_EQ(pBox->GetTextRect().left, rcEvent.left + 2 * t + 2 + 5);
    } else {
      EXPECT_EQ(pBox->GetTextRect().left, rcEvent.left + t + 1 + 5);
    }
    // A narrow box keeps every start inside it.
    pBox->AdjustLayout(&dc, CRect(0, 40, 33, 120), 0);
    EXPECT_LE(pBox->GetFirstClockRect().right, pBox->GetEventRect().right);
    EXPECT_LE(pBox->GetLastClockRect().right, pBox->GetEventRect().right);
    EXPECT_EQ(pBox->GetTextRect().left, pBox->GetEventRect().right);
  }
  // Hit zones of the laid-out single-day box: no edges, the time area, the body.
  PopulateAndLayout(7 * 200, 500);
  CXTPCalendarMonthViewEvent* pBox = Box(March(4));
  const CRect E = pBox->GetEventRect();
  const int w = view()->GetEventTimeWidth();
  ASSERT_GT(w, 4);
  struct Case {
    int x;
    UINT uCode;
  } cases[] = {{E.left, 0x10}, {E.left + w - 5, 0x10}, {E.left + w - 4, 0x20}, {E.right - 1, 0x20}};
  for (const Case& k : cases) {
    XTP_CALENDAR_HITTESTINFO hit;
    ASSERT_TRUE(pBox->HitTestEx(CPoint(k.x, E.top + 2), &hit)) << k.x;
    EXPECT_EQ(hit.uHitCode, k.uCode) << k.x;
    EXPECT_EQ(hit.pViewEvent, pBox);
    EXPECT_EQ(hit.dt, March(4));
  }
  XTP_CALENDAR_HITTESTINFO untouched;
  untouched.uHitCode = 0x77;
  EXPECT_FALSE(pBox->HitTestEx(CPoint(E.left, E.bottom + 30), &untouched));
  EXPECT_EQ(untouched.uHitCode, 0x77u);
}

TEST_F(MonthViewCells, AMultiDayBarSplitsPerRowAndAtACompressedWeekend) {
  // Thursday 5 March to Tuesday 10 March.
  StoreEvent(c().GetDataProvider(), March(5, 9), March(10, 17), L"Trip");
  for (BOOL bCompress : {FALSE, TRUE}) {
    options()->bMonthView_CompressWeekendDays = bCompress;
    PopulateAndLayout();
    struct Piece {
      int nDay;
      UINT uRole;  // 0x10 master, 0x20 slave
      int nMasterDay;
    } pieces[] = {{5, 0x10, 5}, {6, 0x20, 5},
                  {7, 0x20, 5}, {8, bCompress ? 0x10u : 0x20u, bCompress ? 8 : 5},
                  {9, 0x10, 9}, {10, 0x20, 9}};
    for (const Piece& p : pieces) {
      CXTPCalendarMonthViewEvent* pBox = Box(March(p.nDay));
      ASSERT_NE(pBox, nullptr) << p.nDay;
      EXPECT_EQ(pBox->GetMultiDayFlags() & 0x30, p.uRole) << p.nDay << " " << bCompress;
      EXPECT_EQ(pBox->GetEventPlace(), Box(March(p.nMasterDay))->GetEventPlace());
    }
    // The start piece resizes at its left edge, the end piece at its right.
    XTP_CALENDAR_HITTESTINFO hit;
    const CRect rcStart = Box(March(5))->GetEventRect();
    ASSERT_TRUE(Box(March(5))->HitTestEx(CPoint(rcStart.left + 2, rcStart.top + 2), &hit));
    EXPECT_EQ(hit.uHitCode, 0x600u);
    const CRect rcEnd = Box(March(10))->GetEventRect();
    ASSERT_TRUE(Box(March(10))->HitTestEx(CPoint(rcEnd.right - 2, rcEnd.top + 2), &hit));
    EXPECT_EQ(hit.uHitCode, 0xa00u);
    ASSERT_TRUE(Box(March(10))->HitTestEx(CPoint(rcEnd.left + 2, rcEnd.top + 2), &hit));
    EXPECT_EQ(hit.uHitCode, 0x20u);
    // A slave draws nothing of its own: its master's bar covers it.
    EXPECT_GE(Box(March(5))->GetEventRect().right,
              Box(March(bCompress ? 7 : 8))->GetEventRect().left);
  }
}

TEST_F(MonthViewCells, TheMoreEventsGlyphAsksTheProgramThenSwitchesToTheDay) {
  for (int i = 0; i < 12; ++i) StoreEvent(c().GetDataProvider(), March(4, 8), March(4, 9), L"busy");
  PopulateAndLayout();
  CXTPCalendarMonthViewDay* pDay = Cell(March(4));
  {
    CClientDC dc(&c());
    pDay->Draw(&dc);  // places the glyph
  }
  const CRect rcGlyph = pDay->GetExpandButtonRect();
  ASSERT_EQ(rcGlyph.Size(), c().GetPaintManager()->GetExpandSignSize());
  ASSERT_FALSE(rcGlyph.IsRectEmpty());

  struct Answer : ConnectionRecorder {
    using ConnectionRecorder::ConnectionRecorder;
    void OnNotify(DWORD dwCode, WPARAM wParam, LPARAM lParam, DWORD dwFlags) override {
      ConnectionRecorder::OnNotify(dwCode, wParam, lParam, dwFlags);
      if (lParam) *reinterpret_cast<int*>(lParam) = m_nAnswer;
    }
    int m_nAnswer = 0;
  } log(c().GetConnection(), {XTP_NC_CALENDAR_USERACTION});
  MSG msg;
  while (::PeekMessageW(&msg, c().GetSafeHwnd(), xtp_wm_SwitchView, xtp_wm_SwitchView, PM_REMOVE)) {
  }

  log.m_nAnswer = 1;
  EXPECT_TRUE(pDay->OnLButtonDown(0, rcGlyph.CenterPoint()));
  EXPECT_EQ(log.Count(XTP_NC_CALENDAR_USERACTION), 1);
  EXPECT_FALSE(
      ::PeekMessageW(&msg, c().GetSafeHwnd(), xtp_wm_SwitchView, xtp_wm_SwitchView, PM_NOREMOVE));

  log.m_nAnswer = 0;
  EXPECT_TRUE(pDay->OnLButtonDown(0, rcGlyph.CenterPoint()));
  EXPECT_EQ(log.Count(XTP_NC_CALENDAR_USERACTION), 2);
  ASSERT_TRUE(
      ::PeekMessageW(&msg, c().GetSafeHwnd(), xtp_wm_SwitchView, xtp_wm_SwitchView, PM_NOREMOVE));
  // Handled, the message shows that day in the day view.
  while (::PeekMessageW(&msg, c().GetSafeHwnd(), 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
  EXPECT_EQ(c().GetActiveView(), static_cast<CXTPCalendarView*>(c().GetDayView()));
  EXPECT_EQ(c().GetDayView()->GetViewDayDate(0), March(4));
}

TEST_F(MonthViewCells, HeaderTextsAreOfferedToTheProgramWhenItAsks) {
  struct Texts : ConnectionRecorder {
    using ConnectionRecorder::ConnectionRecorder;
    void OnNotify(DWORD dwCode, WPARAM wParam, LPARAM lParam, DWORD dwFlags) override {
      ConnectionRecorder::OnNotify(dwCode, wParam, lParam, dwFlags);
      auto* pRequest = reinterpret_cast<XTP_CALENDAR_ITEMTEXT_REQUEST*>(wParam);
      m_requests.push_back(
          {pRequest->nItem, *pRequest->pstrText, pRequest->pViewDay, pRequest->nWeekDay});
      pRequest->pstrText->Format(L"#%d", pRequest->nWeekDay);
    }
    struct Request {
      int nItem;
      CString strText;
      CXTPCalendarViewDay* pDay;
      int nWeekDay;
    };
    std::vector<Request> m_requests;
  } texts(c().GetConnection(), {XTP_NC_CALENDAR_GETITEMTEXT});
  PopulateAndLayout();
  CXTPCalendarMonthViewDay* pDay = Cell(March(4));
  CString strHeader = L"Wednesday";
  for (DWORD dwMask : {0x0u, 0x30u}) {
    c().GetPaintManager()->m_dwAskItemTextFlags = dwMask;
    texts.m_requests.clear();
    view()->UpdateWeekDayHeaderText(strHeader, 4);
    CClientDC dc(&c());
    pDay->Draw(&dc);
    if (dwMask == 0) {
      EXPECT_TRUE(texts.m_requests.empty());
      EXPECT_STREQ(strHeader.GetString(), L"Wednesday");
      continue;
    }
    ASSERT_EQ(texts.m_requests.size(), 2u);
    EXPECT_EQ(texts.m_requests[0].nItem, 0x20);
    EXPECT_EQ(texts.m_requests[0].nWeekDay, 4);
    EXPECT_EQ(texts.m_requests[0].pDay, nullptr);
    EXPECT_STREQ(strHeader.GetString(), L"#4");
    EXPECT_EQ(texts.m_requests[1].nItem, 0x10);
    EXPECT_STREQ(texts.m_requests[1].strText.GetString(), L"4");
    EXPECT_EQ(texts.m_requests[1].pDay, pDay);
  }
}

TEST_F(MonthViewCells, TheOverflowFlagTellsWhetherTheShownTextFits) {
  StoreEvent(c().GetDataProvider(), March(4, 9), March(4, 10), L"Go");
  StoreEvent(c().GetDataProvider(), March(11, 9), March(11, 10),
             L"A subject far too long for one narrow month cell");
  // Thursday 5 to Tuesday 10 March: a master and its slaves per row.
  StoreEvent(c().GetDataProvider(), March(5, 9), March(10, 17), L"Go");
  StoreEvent(c().GetDataProvider(), March(18, 9), March(20, 17),
             L"A bar subject far too long even for three narrow cells");
  struct Case {
    int nDay;
    int nCellWidth;
    BOOL bOverflow;
  } cases[] = {
      {4, 100, FALSE}, {11, 100, TRUE}, {11, 2000, FALSE},  // single-day boxes
      {5, 100, FALSE}, {18, 100, TRUE}, {18, 2000, FALSE},  // masters of a bar
      {19, 100, FALSE}, {20, 100, FALSE},                   // slaves never overflow
  };
  for (const Case& k : cases) {
    PopulateAndLayout(7 * k.nCellWidth, 500);
    CXTPCalendarMonthViewEvent* pBox = Box(March(k.nDay));
    ASSERT_NE(pBox, nullptr) << k.nDay;
    EXPECT_EQ(pBox->IsTextOverflow(), k.bOverflow) << k.nDay << " " << k.nCellWidth;
  }
}

TEST_F(MonthViewCells, BoxTextsAreMeasuredInTheirOwnFontWhateverTheDCHolds) {
  StoreEvent(c().GetDataProvider(), March(4, 9), March(4, 10), L"Go");
  StoreEvent(c().GetDataProvider(), March(11, 9), March(11, 10),
             L"A subject far too long for one narrow month cell");
  // Measured in the font the DC holds, "Go" would overflow a 100-pixel
  // cell in the huge font and the long subject fit it in the tiny one.
  struct Case {
    int nDCFontHeight;
    int nDay;
    BOOL bOverflow;
  } cases[] = {{-90, 4, FALSE}, {-90, 11, TRUE}, {-1, 4, FALSE}, {-1, 11, TRUE}};
  for (const Case& k : cases) {
    LOGFONT lf = {};
    lf.lfHeight = k.nDCFontHeight;
    wcscpy(lf.lfFaceName, L"Tahoma");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    view()->Populate();
    CClientDC dc(&c());
    CFont* pOld = dc.SelectObject(&font);
    view()->AdjustLayout(&dc, CRect(0, 0, 700, 500), TRUE);
    // The layout leaves the caller's font selected.
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT), font.GetSafeHandle());
    dc.SelectObject(pOld);
    CXTPCalendarMonthViewEvent* pBox = Box(March(k.nDay));
    ASSERT_NE(pBox, nullptr) << k.nDay;
    EXPECT_EQ(pBox->IsTextOverflow(), k.bOverflow) << k.nDay << " " << k.nDCFontHeight;
  }
}

}  // namespace
