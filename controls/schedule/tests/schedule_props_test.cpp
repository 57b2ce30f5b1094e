// The Schedule's properties in the test process: before the control's
// window exists nothing but its own values answers, and the date picker
// pane carries the shown date.
#include "controls/schedule/tests/ScheduleCtrlTesting.h"
#include "core/helpers/ZELDelimiters.h"
#include "xtp/datepicker/XTPDatePickerDaysCollection.h"

namespace {

using namespace zel::schedule_testing;

std::wstring Str(BSTR b) {
  std::wstring s = b ? b : L"";
  ::SysFreeString(b);
  return s;
}

// Without a window there is no view: view values read 0 or empty, writes
// are lost, Server reads empty; the control's own values work.
TEST_F(ScheduleCtrlTest, BeforeTheWindowOnlyTheControlsOwnValuesAnswer) {
  auto* p = new CZELScheduleCtrl;
  EXPECT_EQ(Str(p->GetView()), L"");
  EXPECT_EQ(p->GetInterval(), 0);
  p->SetInterval(15);
  p->SetView(L"MultiDayHorz");
  p->SetConflictColor(L"Green");
  p->SetEntityList(
      L"Entity\xFD"
      L"1\xFD"
      L"E1");
  EXPECT_EQ(Str(p->GetServer()), L"");
  EXPECT_EQ(Str(p->GetTimeRange()), L"");
  EXPECT_EQ(Str(p->GetConflictColor()), L"");
  EXPECT_EQ(Str(p->GetScheduleFonts()), L"");
  EXPECT_EQ(Str(p->GetEntityList()), L"");
  EXPECT_EQ(p->MapClientToTime(10, 1), 0.0);
  EXPECT_EQ(p->GetServerValid(), 0);
  p->SetShowTree(0);
  p->SetCancel(5);
  EXPECT_EQ(p->GetShowTree(), 0);
  EXPECT_EQ(p->GetCancel(), 1);
  p->ExternalRelease();

  CZELScheduleCtrl* q = Make();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(Str(q->GetView()), L"SingleDay");
  EXPECT_EQ(q->GetInterval(), 30);
  EXPECT_EQ(Str(q->GetConflictColor()), std::wstring(Access(q).view()->m_clrConflict.GetText()));
}

// Date goes to the pane's selection; an empty selection reads the zero
// date's number.
TEST_F(ScheduleCtrlTest, DateIsThePanesSelection) {
  CZELScheduleCtrl* p = Make();
  ASSERT_NE(p, nullptr);
  Access a(p);
  struct Case {
    long day;
    int year, month, date;
  };
  const Case cases[] = {{0, 1967, 12, 31}, {1, 1968, 1, 1}, {21916, 2028, 1, 1}};
  for (const Case& c : cases) {
    p->SetDate(c.day);
    COleDateTime first, last;
    ASSERT_TRUE(a.picker().GetSelRange(first, last)) << c.day;
    EXPECT_EQ(first.GetYear(), c.year) << c.day;
    EXPECT_EQ(first.GetMonth(), c.month) << c.day;
    EXPECT_EQ(first.GetDay(), c.date) << c.day;
    EXPECT_EQ(last, first);
    EXPECT_EQ(a.view()->GetDate().GetInternalDays(), c.day);
    EXPECT_EQ(p->GetDate(), c.day);
  }
  a.picker().GetSelectedDays()->Clear();
  EXPECT_EQ(p->GetDate(), -24837);
}

// ScheduleOnLeft mirrors a divider on the far half once; the divider of a
// 600-pixel control at 161 goes to 439.
TEST_F(ScheduleCtrlTest, ScheduleOnLeftMirrorsTheDivider) {
  CZELScheduleCtrl* p = Make(CRect(0, 0, 600, 300));
  ASSERT_NE(p, nullptr);
  Access a(p);
  ASSERT_EQ(a.panes().m_nDividerVert, 161);
  p->SetScheduleOnLeft(1);
  EXPECT_EQ(a.panes().m_nDividerVert, 439);
  p->SetScheduleOnLeft(1);
  EXPECT_EQ(a.panes().m_nDividerVert, 439);
  p->SetScheduleOnLeft(0);
  EXPECT_EQ(a.panes().m_nDividerVert, 161);
}

}  // namespace

namespace {

// Redraw off holds the view's layout and the panes' drawing; on again,
// the view lays out what changed meanwhile and every pane draws again.
TEST_F(ScheduleOneCtrlTest, RedrawOffHoldsTheLayoutUntilItIsOn) {
  // The tree control keeps its own redraw flag and its style.
  const HWND panes[] = {m_p->GetSafeHwnd(), m_a->picker().GetSafeHwnd(), m_a->view()->GetSafeHwnd()};
  auto drawing = [&](HWND h) { return (::GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0; };
  ASSERT_EQ(m_p->GetRedraw(), 1);
  ASSERT_FALSE(m_a->view()->GetStyle() & WS_VSCROLL);  // nothing to lay out yet
  m_p->SetRedraw(0);
  EXPECT_EQ(m_p->GetRedraw(), 0);
  // WM_SETREDRAW FALSE: the window keeps its place but is not drawn.
  for (size_t i = 0; i < 2; ++i) EXPECT_FALSE(drawing(panes[i])) << i;
  const std::wstring vm(1, g_chVM), fm(1, g_chFM);
  m_p->SetEntityList((L"Entity" + vm + L"1" + vm + L"E1" + vm + L"One" + fm + L"Entity" + vm + L"1" +
                      vm + L"E2" + vm + L"Two")
                         .c_str());
  EXPECT_FALSE(m_a->view()->GetStyle() & WS_VSCROLL) << "laid out while Redraw was off";
  m_p->SetRedraw(1);
  EXPECT_EQ(m_p->GetRedraw(), 1);
  for (HWND h : panes) EXPECT_TRUE(drawing(h));
  EXPECT_TRUE(m_a->view()->GetStyle() & WS_VSCROLL);
}

}  // namespace
