// The base day view parts around a group: the before-draw notifications
// and the values a handler changes for one object, the all-day band and
// its scroll arrows, the line between groups, the expand buttons' hit
// test, the least row height, and the settings the parts exchange.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "xtp/calendar/paint/theme/tests/DayViewThemeTesting.h"
#include "xtp/common/XTPNotifySink.h"

using namespace calendar_testing;
using namespace theme_testing;
using zel::testing::DibTarget;

namespace {

using Group = CXTPCalendarTheme::CTODayViewDayGroup;

// Each before-draw notification: its kind and object, and a handler.
class BeforeDrawLog : public CXTPNotifySinkBase {
 public:
  // Subscribes to the one before-draw code. Its notifications carry the kind in wParam and the
  // object, or a pointer to its draw data, in lParam.
  explicit BeforeDrawLog(CXTPNotifyConnection* pConnection) {
    Advise(pConnection, XTP_NC_CALENDAR_BEFORE_DRAW_THEMEOBJECT);
  }
  ~BeforeDrawLog() override { UnadviseAll(); }
  // The call is recorded before m_fn runs, so a handler already finds its own call at the end of
  // m_calls. m_fn may stay empty, in which case the log only records.
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    m_calls.emplace_back(static_cast<DWORD>(wParam), lParam);
    if (m_fn) m_fn(static_cast<DWORD>(wParam), lParam);
  }
  int Count(DWORD dwKind) const {
    int n = 0;
    for (const auto& call : m_calls) n += call.first == dwKind;
    return n;
  }
  // Keeps the order in which the notifications arrived, so tests can compare drawing order as well
  // as membership.
  std::vector<LPARAM> Objects(DWORD dwKind) const {
    std::vector<LPARAM> objects;
    for (const auto& call : m_calls)
      if (call.first == dwKind) objects.push_back(call.second);
    return objects;
  }
  std::vector<std::pair<DWORD, LPARAM>> m_calls;
  std::function<void(DWORD, LPARAM)> m_fn;
};

class GroupParts : public DayViewThemeTest {
 protected:
  CXTPCalendarDayViewGroup* Group0(int nDay = 0) {
    return view()->GetViewDay(nDay)->GetViewGroup(0);
  }
};

// Draws the same two-day, two-group view under three masks: none, five kinds at once, then cells
// alone. Each mask set replaces the one before it.
TEST_F(GroupParts, BeforeDrawGoesOutForTheKindsAskedForWithTheirObjects) {
  StoreEvent(c().GetDataProvider(), Day(0, 9), Day(0, 10), L"timed");
  StoreEvent(c().GetDataProvider(), Day(1), Day(2), L"bar", TRUE);
  Install();
  SetViewGroups(2);
  ShowDays(2);
  // With row 0 on top, a cell's row index equals its position in the visible range, which the row
  // checks at the end rely on.
  view()->GetThemeLayout().m_nTopRow = 0;
  Layout(600, 600);
  BeforeDrawLog log(c().GetConnection());
  DibTarget dib(600, 600);

  Draw(dib);
  EXPECT_TRUE(log.m_calls.empty()) << "no kind asked for";

  m_pTheme->SetBeforeDrawFlags(0x10 | 0x20 | 0x40 | 0x80 | 0x100);
  Draw(dib);
  CXTPCalendarDayViewDay* pMonday = view()->GetViewDay(0);
  CXTPCalendarDayViewDay* pTuesday = view()->GetViewDay(1);
  // Days are announced from last to first, while the groups within a day go from first to last, as
  // the next expectation shows.
  EXPECT_EQ(log.Objects(0x10), (std::vector<LPARAM>{reinterpret_cast<LPARAM>(pTuesday),
                                                    reinterpret_cast<LPARAM>(pMonday)}))
      << "the last day first";
  EXPECT_EQ(log.Objects(0x20), (std::vector<LPARAM>{
                                   reinterpret_cast<LPARAM>(pTuesday->GetViewGroup(0)),
                                   reinterpret_cast<LPARAM>(pTuesday->GetViewGroup(1)),
                                   reinterpret_cast<LPARAM>(pMonday->GetViewGroup(0)),
                                   reinterpret_cast<LPARAM>(pMonday->GetViewGroup(1)),
                               }));
  // Two days of two groups make four columns, and each announces its visible rows once.
  EXPECT_EQ(log.Count(0x40), 4 * view()->GetVisibleRowCount()) << "every visible cell";
  // Both groups of a day show its events, so one stored event is announced twice.
  EXPECT_EQ(log.Count(0x80), 2) << "the timed event in each group of Monday";
  EXPECT_EQ(log.Count(0x100), 2) << "the bar in each group of Tuesday";

  // The log keeps growing across draws, so the earlier calls have to go before the next one.
  log.m_calls.clear();
  // The handler below casts lParam to the cell's draw info without looking at the kind. That is
  // only valid while cells are the sole kind asked for.
  m_pTheme->SetBeforeDrawFlags(0x40);
  std::vector<int> rows;
  log.m_fn = [&rows](DWORD, LPARAM lParam) {
    rows.push_back(reinterpret_cast<const XTP_DAY_CELL_DRAW_INFO*>(lParam)->nIndex);
  };
  Draw(dib);
  ASSERT_EQ(static_cast<int>(rows.size()), 4 * view()->GetVisibleRowCount());
  EXPECT_EQ(rows.front(), 0);
  // Cells go out column by column: the first run of entries covers one group from top to bottom.
  // If the four columns took turns row by row, then with 40 visible rows entry 39 would be row 9
  // instead of 39.
  EXPECT_EQ(rows[view()->GetVisibleRowCount() - 1], view()->GetVisibleRowCount() - 1);
}

// A box whose event is hidden is neither drawn nor given a place: its
// rectangle is empty, and only the shown event is announced.
TEST_F(GroupParts, AHiddenEventsBoxHasAnEmptyRectangle) {
  StoreEvent(c().GetDataProvider(), Day(0, 9), Day(0, 10), L"shown");
  CXTPCalendarEventPtr ptrHidden = StoreEvent(c().GetDataProvider(), Day(0, 11), Day(0, 12), L"hidden");
  // The event is hidden after it was stored, so the change is handed to the data provider before
  // the view is laid out.
  ptrHidden->SetVisible(FALSE);
  c().GetDataProvider()->ChangeEvent(ptrHidden.GetInterfacePtr());
  Install();
  ShowDays(1);
  view()->GetThemeLayout().m_nTopRow = 0;
  Layout(600, 600);
  m_pTheme->SetBeforeDrawFlags(0x80);
  BeforeDrawLog log(c().GetConnection());
  DibTarget dib(600, 600);
  Draw(dib);
  CXTPCalendarDayViewGroup* pGroup = Group0();
  // Hiding an event does not remove its box: the group still counts two, and only the rectangle
  // tells them apart.
  ASSERT_EQ(pGroup->GetViewEventsCount(), 2);
  for (int i = 0; i < pGroup->GetViewEventsCount(); ++i) {
    CXTPCalendarDayViewEvent* pBox = pGroup->GetViewEvent(i);
    // Boxes are told apart by subject, so the test does not depend on their order in the group.
    const BOOL bHidden = pBox->GetEvent()->GetSubject() == L"hidden";
    EXPECT_EQ(pBox->GetEventRect().IsRectEmpty(), bHidden) << (bHidden ? "hidden" : "shown");
    if (!bHidden) {
      // Compares the whole list, so a second announcement, for the hidden box or a repeat for the
      // shown one, would fail here.
      EXPECT_EQ(log.Objects(0x80), std::vector<LPARAM>{reinterpret_cast<LPARAM>(pBox)});
    }
  }
}

// A handler's colour holds for the one cell it was told of.
TEST_F(GroupParts, AHandlersColourHoldsForOneCell) {
  Install();
  ShowDays(1);
  // Puts rows 17 to 19, which are probed below, near the top of the visible range.
  view()->GetThemeLayout().m_nTopRow = 16;
  Layout(600, 600);
  // One cell part draws all the cells of the group, so a colour set on it during one notification
  // would reach the following cells unless the drawing code put it back.
  CTestCell* pCell = m_pTheme->Group()->Child<CTestCell>(2);
  m_pTheme->SetBeforeDrawFlags(0x40);
  BeforeDrawLog log(c().GetConnection());
  log.m_fn = [pCell](DWORD, LPARAM lParam) {
    if (reinterpret_cast<const XTP_DAY_CELL_DRAW_INFO*>(lParam)->nIndex == 18)
      pCell->m_clrsetWorkCell.clrBackground.SetCustomValue(RGB(255, 0, 0));
  };
  DibTarget dib(600, 600);
  Draw(dib);
  const auto probe = [&](int nRow) {
    // Samples 100 pixels in and 2 down from the cell's corner, on its background and away from its
    // edges.
    return PixelAt(dib, Group0()->GetCellRect(nRow).TopLeft() + CPoint(100, 2));
  };
  EXPECT_EQ(probe(18), RGB(255, 0, 0));
  // Row 19 is drawn after row 18 and would be red if the handler's colour leaked; row 17 comes
  // before it and serves as the control.
  EXPECT_EQ(probe(19), RGB(255, 255, 255));
  EXPECT_EQ(probe(17), RGB(255, 255, 255));
  EXPECT_FALSE(pCell->m_clrsetWorkCell.clrBackground.IsCustomValue()) << "restored after drawing";
}

// The band's background, selected or not, over its black bottom line,
// and the red line left of every group but the first.
TEST_F(GroupParts, TheAllDayBandAndTheLineBetweenGroups) {
  Install();
  SetViewGroups(2);
  ShowDays(1);
  Layout(600, 600);
  CTestAllDay* pBand = m_pTheme->Group()->Child<CTestAllDay>(1);
  DibTarget dib(600, 600);
  Draw(dib);
  CXTPCalendarDayViewDay* pDay = view()->GetViewDay(0);
  const CRect rc0 = pDay->GetViewGroup(0)->GetAllDayEventsRect();
  const CRect rc1 = pDay->GetViewGroup(1)->GetGroupRect();
  EXPECT_EQ(PixelAt(dib, CPoint(rc0.left + 20, rc0.top + 2)), pBand->m_clrBackground.GetColor());
  // A rectangle's bottom is exclusive, so the last pixel row of the band is at bottom - 1.
  EXPECT_EQ(PixelAt(dib, CPoint(rc0.left + 20, rc0.bottom - 1)), RGB(0, 0, 0));
  EXPECT_EQ(PixelAt(dib, CPoint(rc1.left, rc1.bottom - 5)), RGB(255, 0, 0));
  // The line is one pixel wide: red at the group's left edge and gone one pixel further in.
  EXPECT_NE(PixelAt(dib, CPoint(rc1.left + 1, rc1.bottom - 5)), RGB(255, 0, 0));
  EXPECT_NE(PixelAt(dib, CPoint(pDay->GetViewGroup(0)->GetGroupRect().left, rc1.bottom - 5)),
            RGB(255, 0, 0))
      << "none left of the first group";

  // A group part that answers the band selected.
  class CSelectedGroup : public CTestGroup {
   public:
    using CTestGroup::CTestGroup;
    BOOL IsAllDaySelected(CXTPCalendarViewGroup*) override { return TRUE; }
  };
  EXPECT_FALSE(m_pTheme->Group()->IsAllDaySelected(pDay->GetViewGroup(0))) << "the base's answer";
  auto* pSelected = new CSelectedGroup(kAllDayViewParts);
  // Swaps the day part's group for one that reports a selection. The new group is then tied to the
  // theme and its parent and has its metrics refreshed before it draws.
  m_pTheme->Day()->SetChildAt(1, pSelected);
  pSelected->SetTheme(m_pTheme, m_pTheme->Day());
  pSelected->RefreshMetrics(TRUE);
  Draw(dib);
  EXPECT_EQ(PixelAt(dib, CPoint(rc0.left + 20, rc0.top + 2)),
            pSelected->Child<CTestAllDay>(1)->m_clrBackgroundSelected.GetColor());
}

// Five bars in a band that shows three rows: the arrows show where rows
// are hidden, at the band's top and bottom right.
TEST_F(GroupParts, ScrollArrowsShowWhereAllDayRowsAreHidden) {
  for (int i = 0; i < 5; ++i)
    StoreEvent(c().GetDataProvider(), Day(0), Day(1), std::to_wstring(i).c_str(), TRUE);
  Install();
  BindExpandArrow(*m_pTheme, 8);
  ShowDays(1);
  struct Case {
    int nTopAllDayRow;
    bool bUp, bDown;
  } cases[] = {{0, false, true}, {1, true, true}, {2, true, false}};
  // With bars 0 to 4 and three rows shown, top row 0 shows 0-2 and hides 3 and 4 below; top row 1
  // shows 1-3 and hides one bar on each side; top row 2 shows 2-4 and hides 0 and 1 above.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nTopAllDayRow);
    view()->SetTopAllDayRow(k.nTopAllDayRow);
    Layout(600, 200);
    // The expected arrows hold only for three visible rows, so another count ends the test here.
    ASSERT_EQ(view()->GetVisibleAllDayCount(), 3);
    DibTarget dib(600, 200);
    Draw(dib);
    const CRect R = Group0()->GetAllDayEventsRect();
    const COLORREF clrArrow = RGB(0, 0, 255);
    // Comparing two truth values checks both that a due arrow is there and that one not due is
    // absent.
    EXPECT_EQ(PixelAt(dib, CPoint(R.right - 7, R.top + 4)) == clrArrow, k.bUp);
    EXPECT_EQ(PixelAt(dib, CPoint(R.right - 7, R.bottom - 8)) == clrArrow, k.bDown);
  }
  // Top row 1 leaves bar 4 hidden below, so the lower arrow would be due; clearing the group's
  // flag alone must suppress it.
  Group0()->m_bShowAllDayScrollDown = FALSE;
  view()->SetTopAllDayRow(1);
  DibTarget dib(600, 200);
  Draw(dib);
  const CRect R = Group0()->GetAllDayEventsRect();
  EXPECT_NE(PixelAt(dib, CPoint(R.right - 7, R.bottom - 8)), RGB(0, 0, 255)) << "not allowed";
}

// The test theme's buttons lie 20 x 13 in the band's corners; the 8 x 8
// arrow at their right edge, its top left pixel clear.
TEST_F(GroupParts, ExpandButtonsHitOverTheirArrowsOpaquePixels) {
  Install();
  BindExpandArrow(*m_pTheme, 8);
  ShowDays(1);
  Layout(600, 600);
  CXTPCalendarDayViewGroup* pGroup = Group0();
  const CRect R = pGroup->GetAllDayEventsRect();
  // Four pixels right of and below ptUpCorner, so this point falls well inside the 8 x 8 arrow
  // while the corner itself is clear.
  const CPoint ptUp(R.right - 7, R.top + 4);
  const CPoint ptUpCorner(R.right - 11, R.top);
  const CPoint ptDown(R.right - 7, R.bottom - 4);
  struct Case {
    const char* name;
    BOOL bAbove, bBelow;
    CPoint pt;
    DWORD dwHit;
  } cases[] = {
      {"upper", TRUE, FALSE, ptUp, Group::kExpandUp},
      {"upper's clear corner", TRUE, FALSE, ptUpCorner, 0},
      {"lower", FALSE, TRUE, ptDown, Group::kExpandDown},
      {"lower beside the upper", TRUE, TRUE, ptDown, Group::kExpandDown},
      {"upper while only below", FALSE, TRUE, ptUp, 0},
      {"nothing hidden", FALSE, FALSE, ptUp, 0},
  };
  for (const Case& k : cases) {
    // The hidden-rows flags are set by hand, so no events are needed. A button counts only while
    // its flag is set, which is why ptUp misses when just the lower one is on.
    pGroup->m_LayoutX.m_bExpandUp = k.bAbove;
    pGroup->m_LayoutX.m_bExpandDown = k.bBelow;
    EXPECT_EQ(m_pTheme->Group()->HitTestExpandButton(pGroup, &k.pt), k.dwHit) << k.name;
  }
  EXPECT_EQ(m_pTheme->Group()->HitTestExpandButton(nullptr, &ptUp), 0u);
}

TEST_F(GroupParts, TheLeastRowHeightIsTheTallestOfScalesAndBoxes) {
  Install();
  ShowDays(1);
  CXTPCalendarTheme::CTODayView* pPart = m_pTheme->View();
  CClientDC dc(&c());
  // Without a device context or a view nothing can be measured, and the answer is a fixed 19.
  EXPECT_EQ(pPart->CalcMinRowHeight(nullptr, view()), 19);
  EXPECT_EQ(pPart->CalcMinRowHeight(&dc, nullptr), 19);
  EXPECT_EQ(pPart->CalcMinRowHeight(&dc, view()), 15) << "the boxes' 15 beats the scale's 10";
  m_pTheme->Scale()->m_nRowHeight = 22;
  m_pTheme->Scale()->m_nScale2RowHeight = 30;
  // The larger of the boxes' 15 and the scale's 22; the second scale's 30 must not count until its
  // option is turned on.
  EXPECT_EQ(pPart->CalcMinRowHeight(&dc, view()), 22) << "the second scale hidden";
  options()->bDayView_Scale2Visible = TRUE;
  EXPECT_EQ(pPart->CalcMinRowHeight(&dc, view()), 30);
  EXPECT_FALSE(pPart->IsTimeScaleSupported());

  Install(kAllDayViewParts & ~(kPartSingleDay | kPartTimeScale));
  // With neither part to ask, the maximum stays 0 and does not fall back to the 19 given for null
  // arguments. The view part is fetched again after the new Install.
  EXPECT_EQ(m_pTheme->View()->CalcMinRowHeight(&dc, view()), 0) << "nothing asks for more";
}

// Each part's colours in a section of its own under its instance name.
TEST_F(GroupParts, TheGroupCellAndBandColoursGoThroughTheSettings) {
  Install();
  CTestGroup* pGroup = m_pTheme->Group();
  pGroup->m_clrBorderLeft.SetCustomValue(RGB(1, 2, 3));
  CTestCell* pCell = pGroup->Child<CTestCell>(2);
  pCell->m_clrsetWorkCell.clrSelected.SetCustomValue(RGB(4, 5, 6));
  pCell->m_clrsetNonWorkCell.clrBorderBottomHour.SetCustomValue(RGB(7, 8, 9));
  CTestAllDay* pBand = pGroup->Child<CTestAllDay>(1);
  pBand->m_clrBottomBorder.SetCustomValue(RGB(10, 11, 12));
  XmlSettings file;
  file.Store([&](CXTPPropExchange* pPX) { m_pTheme->DoPropExchange(pPX); });

  const std::string text = file.Text();
  // Some of these keys, such as BackgroundSelectedColor, belong to colours the test never
  // customised; they have to be written all the same.
  for (const char* pcszKey :
       {"DayViewDayGroup", "BorderLeftColor", "DayViewDayGroupCell", "WorkCell", "NonWorkCell",
        "BorderBottomInHourColor", "BorderBottomHourColor", "SelectedColor",
        "DayViewDayGroupAllDayEvents", "BackgroundSelectedColor", "BottomBorderColor"})
    EXPECT_NE(text.find(pcszKey), std::string::npos) << pcszKey;

  // A second theme with standard colours, never installed in the control, so any custom value it
  // shows can only come from the stored settings.
  auto* pOther = new CDayViewTestTheme();
  pOther->Refresh();
  ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) { pOther->DoPropExchange(pPX); }));
  EXPECT_EQ(pOther->Group()->m_clrBorderLeft.GetColor(), RGB(1, 2, 3));
  CTestCell* pOtherCell = pOther->Group()->Child<CTestCell>(2);
  EXPECT_EQ(pOtherCell->m_clrsetWorkCell.clrSelected.GetColor(), RGB(4, 5, 6));
  EXPECT_EQ(pOtherCell->m_clrsetNonWorkCell.clrBorderBottomHour.GetColor(), RGB(7, 8, 9));
  // This colour was never customised and must come back as the standard white, which shows that
  // loading did not spill a neighbour's value into it.
  EXPECT_EQ(pOtherCell->m_clrsetWorkCell.clrBackground.GetColor(), RGB(255, 255, 255));
  EXPECT_EQ(pOther->Group()->Child<CTestAllDay>(1)->m_clrBottomBorder.GetColor(), RGB(10, 11, 12));
  // The theme was created here and not handed to the control, so the test releases it itself.
  pOther->InternalRelease();
}

}  // namespace
