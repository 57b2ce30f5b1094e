// The Office 2007 month view's day headers in the calendar window: the
// texts and state flags each day is drawn with, the texts a program
// gives, the hot header under the cursor and the redraws when the mouse
// enters or leaves a header or the expand button.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "xtp/calendar/paint/tests/Office2007MonthViewTesting.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"
#include "xtp/common/XTPNotifySink.h"

using calendar_testing::StoreEvent;
using namespace office2007_testing;

namespace {

using O7 = CXTPCalendarThemeOffice2007;

// The day headers' drawing recorded by day (whole OLE day numbers).
class RecordingDayHeader : public O7::CTOMonthViewDayHeader {
 public:
  // One header's arguments as they were passed. The strings are copies, so they can be read after
  // the drawing has ended.
  struct Drawn {
    DWORD dwFlags;
    std::wstring left, center, right;
  };
  using O7::CTOMonthViewDayHeader::Draw;
  // Notes the day and lets the base class work out flags and texts. The base class then calls the
  // other Draw with them, where they are recorded under this day.
  void Draw(CCmdTarget* pObject, CDC* pDC) override {
    m_pDay = dynamic_cast<CXTPCalendarViewDay*>(pObject);
    O7::CTOMonthViewDayHeader::Draw(pObject, pDC);
  }
  // Records instead of painting, so the headers leave no pixels in the picture. The cast to int
  // cuts the time off the date, and a second drawing of the same day replaces the first.
  void Draw(CDC*, const CRect&, DWORD dwFlags, LPCTSTR pcszLeft, LPCTSTR pcszCenter,
            LPCTSTR pcszRight, BOOL) override {
    if (m_pDay)
      m_drawn[static_cast<int>(static_cast<double>(m_pDay->GetDayDate()))] = {
          dwFlags, pcszLeft, pcszCenter, pcszRight};
  }
  // A day that was not drawn gets a new entry with flags 0 and empty texts. This also makes the
  // map larger, so a check of its size has to come before any call of Of.
  const Drawn& Of(const COleDateTime& dt) {
    return m_drawn[static_cast<int>(static_cast<double>(dt))];
  }
  CXTPCalendarViewDay* m_pDay = nullptr;
  std::map<int, Drawn> m_drawn;
};

// Gives the text of one item kind and records the kinds asked.
class ItemTexts : public CXTPNotifySinkBase {
 public:
  ItemTexts(CXTPNotifyConnection* pConnection, DWORD dwItem, LPCWSTR pcszText)
      : m_dwItem(dwItem), m_strText(pcszText) {
    Advise(pConnection, XTP_NC_CALENDAR_GETITEMTEXT);
  }
  // Ends the subscription before the members go, so the connection cannot call a destroyed sink.
  ~ItemTexts() override { UnadviseAll(); }
  // The request comes in wParam, and the answer goes back through its string pointer. Every kind
  // is recorded, but only the chosen one is written; the others keep the text they came with.
  void OnNotify(DWORD, WPARAM wParam, LPARAM, DWORD) override {
    auto* pRequest = reinterpret_cast<XTP_CALENDAR_ITEMTEXT_REQUEST*>(wParam);
    m_asked.push_back(static_cast<DWORD>(pRequest->nItem));
    if (static_cast<DWORD>(pRequest->nItem) == m_dwItem) *pRequest->pstrText = m_strText;
  }
  int Count(DWORD dwItem) const {
    int n = 0;
    for (DWORD d : m_asked) n += d == dwItem;
    return n;
  }
  DWORD m_dwItem;
  CString m_strText;
  std::vector<DWORD> m_asked;
};

class MonthDayHeaders : public Office2007MonthViewWindow {
 protected:
  MonthDayHeaders() {
    m_pHeader = new RecordingDayHeader();
    // The refresh after this gives the new header its metrics, and the last call lays the window
    // out with them.
    DayPart()->SetHeaderPart(m_pHeader);
    m_pTheme->RefreshMetrics(TRUE);
    Refresh();
  }
  void Paint() {
    // Cleared first, so the records belong to this one drawing.
    m_pHeader->m_drawn.clear();
    Draw();
  }
  RecordingDayHeader* m_pHeader = nullptr;
};

TEST_F(MonthDayHeaders, EachDayIsDrawnWithItsTextAndState) {
  view()->SetSelection(MarchDay(12), MarchDay(12), FALSE, 0);
  Paint();
  // Five weeks of seven days.
  ASSERT_EQ(m_pHeader->m_drawn.size(), 35u);
  struct Case {
    int nDay;
    DWORD dwFlags;  // selected 1, today 2, first 0x10, last 0x20
    // True where a date text is expected instead of the bare day number: on March 1 and on day 32,
    // which runs over into April and is that month's first day.
    BOOL bDateText;
  } cases[] = {{1, 0x10, TRUE},  {2, 0, FALSE},     {7, 0x20, FALSE}, {12, 0x1, FALSE},
               {18, 0x2, FALSE}, {29, 0x10, FALSE}, {32, 0, TRUE}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "day " << k.nDay);
    const RecordingDayHeader::Drawn& d = m_pHeader->Of(MarchDay(k.nDay));
    // 0x33 is the sum of the four flags listed above. Other bits, such as the hot state 0x4, are
    // left out of the comparison.
    EXPECT_EQ(d.dwFlags & 0x33, k.dwFlags);
    CString strNumber;
    strNumber.Format(L"%d", MarchDay(k.nDay).GetDay());
    const CString strLeft = d.left.c_str();
    EXPECT_EQ(strLeft, k.bDateText ? view()->FormatDayDate(MarchDay(k.nDay), FALSE) : strNumber);
    EXPECT_TRUE(d.center.empty());
    EXPECT_TRUE(d.right.empty());
  }
}

TEST_F(MonthDayHeaders, AProgramGivesTheTextsItAsksFor) {
  m_pTheme->SetAskItemTextFlags(0x800000 | 0x1000000 | 0x2000000);
  ItemTexts texts(c().GetConnection(), 0x1000000, L"centre");
  Paint();
  // One question per day for each kind. Only the centre kind is answered, so the left text stays
  // the plain day number.
  EXPECT_EQ(texts.Count(0x800000), 35);
  EXPECT_EQ(texts.Count(0x1000000), 35);
  EXPECT_EQ(texts.Count(0x2000000), 35);
  EXPECT_EQ(m_pHeader->Of(MarchDay(9)).center, L"centre");
  EXPECT_EQ(m_pHeader->Of(MarchDay(9)).left, L"9");

  m_pTheme->SetAskItemTextFlags(0);
  texts.m_asked.clear();
  Paint();
  EXPECT_TRUE(texts.m_asked.empty()) << "kinds not asked for send nothing";
  EXPECT_TRUE(m_pHeader->Of(MarchDay(9)).center.empty());
}

TEST_F(MonthDayHeaders, TheHeaderUnderTheCursorIsHotAndLeavingItRedraws) {
  const CRect rcHeader = Cell(MarchDay(9))->GetThemeLayout().m_rcDayHeader;
  MoveTo(rcHeader.CenterPoint());
  Paint();
  EXPECT_EQ(m_pHeader->Of(MarchDay(9)).dwFlags & 0x4, 0x4u);
  EXPECT_EQ(m_pHeader->Of(MarchDay(10)).dwFlags & 0x4, 0u);
  // The layout keeps its own hot state, in which the header's bit is 0x2 and not the 0x4 of the
  // drawing flags.
  EXPECT_EQ(Cell(MarchDay(9))->GetThemeLayout().m_nHotState & 0x2, 0x2);

  const int nRedraws = c().m_nRedraws;
  // OnMouseMove compares the new point with the hot state left by the last drawing, so moving one
  // pixel inside the header changes nothing.
  DayPart()->OnMouseMove(Cell(MarchDay(9)), 0, rcHeader.CenterPoint() + CPoint(1, 0));
  EXPECT_EQ(c().m_nRedraws, nRedraws) << "still in the header";
  DayPart()->OnMouseMove(Cell(MarchDay(9)), 0, BodyRect(MarchDay(9)).CenterPoint());
  EXPECT_GT(c().m_nRedraws, nRedraws) << "out of the header";
}

TEST_F(MonthDayHeaders, AMoveRedrawsOnceWhenTheHeaderOrTheButtonChangesItsHotState) {
  // Twelve meetings, one hour long, starting at 8 to 15 and then again at 8 to 11. They are more
  // than the cell can show, which brings up the expand button asserted below.
  for (int i = 0; i < 12; ++i)
    StoreEvent(data(), MarchDay(10, 8 + i % 8), MarchDay(10, 9 + i % 8), L"meeting");
  // The subject to edit lies in another cell than the one the mouse moves over, so the editing
  // cases show that an edit anywhere in the view holds the redraw back.
  StoreEvent(data(), MarchDay(12, 9), MarchDay(12, 10), L"edited");
  Refresh();
  Draw();
  CXTPCalendarMonthViewDay* pDay = Cell(MarchDay(10));
  const XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& rLayout = pDay->GetThemeLayout();
  ASSERT_FALSE(rLayout.m_rcExpandSign.IsRectEmpty());
  const CPoint ptHeader = rLayout.m_rcDayHeader.CenterPoint();
  const CPoint ptButton = rLayout.m_rcExpandSign.CenterPoint();
  const CPoint ptBody = BodyRect(MarchDay(10)).TopLeft() + CPoint(3, 3);
  struct Case {
    LPCSTR pcszMove;
    CPoint ptFrom, ptTo;
    BOOL bEditing;
    // The exact number of redraws, so a move that changes header and button together must still
    // ask for only one.
    int nRedraws;
  } cases[] = {
      {"within the header", ptHeader, ptHeader + CPoint(1, 0), FALSE, 0},
      {"header to body", ptHeader, ptBody, FALSE, 1},
      {"body to header", ptBody, ptHeader, FALSE, 1},
      {"onto the button", ptBody, ptButton, FALSE, 1},
      {"off the button", ptButton, ptBody, FALSE, 1},
      {"header to button, both change", ptHeader, ptButton, FALSE, 1},
      {"body to header while a subject is edited", ptBody, ptHeader, TRUE, 0},
      {"header to body while a subject is edited", ptHeader, ptBody, TRUE, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pcszMove);
    // Moving and painting first sets the hot state that the later move is compared with.
    MoveTo(k.ptFrom);
    Paint();
    if (k.bEditing) {
      CXTPCalendarViewGroup* pGroup = Cell(MarchDay(12))->GetViewGroup_(0);
      ASSERT_EQ(pGroup->GetViewEventsCount(), 1);
      ASSERT_NE(view()->StartEditSubject(pGroup->GetViewEvent_(0)), nullptr);
      ASSERT_TRUE(view()->IsEditingSubject());
    }
    // Read only after the edit has started, so redraws caused by opening the editor are not
    // counted.
    const int nRedraws = c().m_nRedraws;
    DayPart()->OnMouseMove(pDay, 0, k.ptTo);
    EXPECT_EQ(c().m_nRedraws - nRedraws, k.nRedraws);
    // Closes the editor so that the next case does not begin in the middle of an edit.
    if (k.bEditing) view()->EndEditSubject(2, FALSE);
  }
}

}  // namespace
