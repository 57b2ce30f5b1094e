// The header's mouse handling, driven by the control's own mouse messages:
// sorting by click, the drag threshold, dragging into and out of the group
// box and off the header, reordering, the divider's double click, the
// plus-minus button and the right click.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/report/XTPReportHeaderDragWnd.h"
#include "xtp/report/tests/ReportTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"

namespace {

using zel::testing::DibTarget;

// Holds Shift down in the thread's key state while it lives.
class ShiftHeld {
 public:
  ShiftHeld() { zel::testing::SetModifierKeys(true, false); }
  ~ShiftHeld() { zel::testing::SetModifierKeys(false, false); }
  ShiftHeld(const ShiftHeld&) = delete;
  ShiftHeld& operator=(const ShiftHeld&) = delete;
};

struct MouseFixture : HeaderFixture {
  MouseFixture() {
    Add(L"c", 2, L"north");
    Add(L"a", 3, L"south");
    Add(L"b", 1, L"north");
    report.Populate();
    Layout();
  }
  void Send(UINT nMessage, UINT nFlags, CPoint pt) {
    report.SendMessage(nMessage, nFlags, MAKELPARAM(pt.x, pt.y));
  }
  void Click(CPoint pt) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON, pt);
    Send(WM_LBUTTONUP, 0, pt);
    Layout();
  }
  // Presses at `from`, moves past the threshold and on to `to`, releases.
  void Drag(CPoint from, CPoint to, UINT nUpFlags = 0) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON, from);
    Send(WM_MOUSEMOVE, MK_LBUTTON, CPoint(from.x + 5, from.y));
    Send(WM_MOUSEMOVE, MK_LBUTTON, to);
    Send(WM_LBUTTONUP, nUpFlags, to);
    Layout();
  }
  CXTPReportColumnOrder* Sort() const { return report.GetColumns()->GetSortOrder(); }
  CXTPReportColumnOrder* Groups() const { return report.GetColumns()->GetGroupsOrder(); }
  std::vector<CXTPReportColumn*> Order(CXTPReportColumnOrder* pOrder) const {
    std::vector<CXTPReportColumn*> columns;
    for (int i = 0; i < pOrder->GetCount(); i++) columns.push_back(pOrder->GetAt(i));
    return columns;
  }
};

TEST(ReportHeaderMouse, ClicksSortShiftAddsKeysAndASecondClickReverses) {
  MouseFixture f;
  using V = std::vector<CXTPReportColumn*>;
  const int y = f.HeaderY();
  f.Click(CPoint(150, y));  // Amount
  EXPECT_EQ(V{f.pAmount}, f.Order(f.Sort()));
  EXPECT_TRUE(f.pAmount->IsSortedIncreasing());
  EXPECT_EQ(L"b|c|a", f.Shown());
  f.Click(CPoint(150, y));
  EXPECT_FALSE(f.pAmount->IsSortedIncreasing());
  EXPECT_EQ(L"a|c|b", f.Shown());
  f.Click(CPoint(250, y));  // Region, new: only key, its direction kept
  EXPECT_EQ(V{f.pRegion}, f.Order(f.Sort()));
  EXPECT_TRUE(f.pRegion->IsSortedIncreasing());
  {
    ShiftHeld shift;
    f.Click(CPoint(50, y));  // appended
    EXPECT_EQ((V{f.pRegion, f.pName}), f.Order(f.Sort()));
    EXPECT_EQ(L"b|c|a", f.Shown());
    f.Click(CPoint(50, y));  // in the order: only its direction
    EXPECT_EQ((V{f.pRegion, f.pName}), f.Order(f.Sort()));
    EXPECT_FALSE(f.pName->IsSortedIncreasing());
    EXPECT_EQ(L"c|b|a", f.Shown());
  }
  // The owner hears of each sort before and after, and of the click.
  EXPECT_EQ(5, f.parent.Count(XTP_REPORT_NOTIFY_SORT_ORDER_CHANGING));
  EXPECT_EQ(5, f.parent.Count(XTP_REPORT_NOTIFY_SORT_ORDER_CHANGED));
  ASSERT_EQ(5u, f.parent.headerColumns.size());
  EXPECT_EQ(std::make_pair(int(NM_CLICK), f.pAmount), f.parent.headerColumns[0]);
  // Sorting by click off: nothing changes.
  f.Header()->AllowColumnSort(FALSE);
  f.Click(CPoint(150, y));
  EXPECT_EQ((V{f.pRegion, f.pName}), f.Order(f.Sort()));
}

TEST(ReportHeaderMouse, WithShowItemsInGroupsAClickGroups) {
  MouseFixture f;
  f.Header()->ShowItemsInGroups(TRUE);
  f.parent.columnReasons.clear();
  f.Click(CPoint(250, f.HeaderY()));
  EXPECT_EQ(std::vector<CXTPReportColumn*>{f.pRegion}, f.Order(f.Groups()));
  EXPECT_EQ(0, f.Sort()->GetCount());
  EXPECT_EQ(L"Region: north|c|b|Region: south|a", f.Shown());
  EXPECT_EQ((std::vector<std::string>{"-82:3002", "-55:3002"}), f.parent.columnReasons);
  // A column that cannot group sorts.
  f.pAmount->SetGroupable(FALSE);
  f.Click(CPoint(150, f.HeaderY()));
  EXPECT_EQ(std::vector<CXTPReportColumn*>{f.pAmount}, f.Order(f.Sort()));
}

TEST(ReportHeaderMouse, TheSelectionSurvivesASortClick) {
  MouseFixture f;
  f.Selection()->Clear();
  f.Rows()->GetAt(0)->SetSelected(TRUE);  // c
  f.Rows()->GetAt(2)->SetSelected(TRUE);  // b
  ASSERT_EQ(L"c|b", f.Selected());
  f.Click(CPoint(50, f.HeaderY()));  // by Name
  EXPECT_EQ(L"a|b|c", f.Shown());
  EXPECT_EQ(L"b|c", f.Selected());
}

TEST(ReportHeaderMouse, ADragStartsAtFourPixels) {
  MouseFixture f;
  const int y = f.HeaderY();
  const struct {
    int dx, dy, mode;
  } cases[] = {{3, 0, 2}, {2, 1, 2}, {4, 0, 3}, {2, 2, 3}, {0, -4, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    f.Send(WM_LBUTTONDOWN, MK_LBUTTON, CPoint(150, y));
    EXPECT_EQ(2, f.report.m_mouseMode);
    EXPECT_EQ(f.pAmount, f.Header()->GetPressedColumn());
    f.Send(WM_MOUSEMOVE, MK_LBUTTON, CPoint(150 + c.dx, y + c.dy));
    EXPECT_EQ(c.mode, f.report.m_mouseMode);
    EXPECT_EQ(c.mode == 3, f.Header()->GetDragWnd() != nullptr);
    // Escape ends it, and so does losing the capture.
    if (c.dx == 4)
      ::ReleaseCapture();
    else
      f.Send(WM_KEYDOWN, VK_ESCAPE, CPoint(0, 0));
    EXPECT_EQ(0, f.report.m_mouseMode);
    EXPECT_EQ(nullptr, f.Header()->GetDragWnd());
    EXPECT_EQ(nullptr, f.Header()->GetPressedColumn());
  }
  // Nothing sorted: every press was cancelled.
  EXPECT_EQ(0, f.Sort()->GetCount());
}

TEST(ReportHeaderMouse, IntoTheGroupBoxHidesCtrlKeepsBackToTheHeaderUngroups) {
  MouseFixture f;
  f.report.ShowGroupBy(TRUE);
  f.Layout();
  const int y = f.HeaderY();
  const CPoint ptBox(f.report.m_rcGroupByArea.left + 20, f.report.m_rcGroupByArea.top + 10);
  f.parent.columnReasons.clear();
  f.Drag(CPoint(250, y), ptBox);  // Region into the box
  EXPECT_EQ(std::vector<CXTPReportColumn*>{f.pRegion}, f.Order(f.Groups()));
  EXPECT_FALSE(f.pRegion->IsVisible());
  EXPECT_EQ(L"Region: north|c|b|Region: south|a", f.Shown());
  EXPECT_EQ(nullptr, f.Header()->GetDragWnd());
  EXPECT_EQ(nullptr, f.Header()->GetDropWnd());
  EXPECT_EQ((std::vector<std::string>{"-55:401", "-82:1002", "-55:1002"}), f.parent.columnReasons);

  // With Ctrl the dragged column stays in the header.
  f.parent.columnReasons.clear();
  f.Drag(CPoint(50, y), CPoint(f.pRegion->m_rcGroupBy.right + 10, ptBox.y), MK_CONTROL);
  EXPECT_EQ((std::vector<CXTPReportColumn*>{f.pRegion, f.pName}), f.Order(f.Groups()));
  EXPECT_TRUE(f.pName->IsVisible());
  EXPECT_EQ((std::vector<std::string>{"-82:1002", "-55:1002"}), f.parent.columnReasons);

  // Name back to the header with Ctrl: still grouped.
  f.parent.columnReasons.clear();
  f.Drag(f.pName->m_rcGroupBy.CenterPoint(), CPoint(10, y), MK_CONTROL);
  EXPECT_EQ((std::vector<CXTPReportColumn*>{f.pRegion, f.pName}), f.Order(f.Groups()));
  EXPECT_EQ((std::vector<std::string>{"-55:8001"}), f.parent.columnReasons);

  // Region back to the header, before Amount: shown there and ungrouped.
  f.parent.columnReasons.clear();
  f.Drag(f.pRegion->m_rcGroupBy.CenterPoint(), CPoint(f.pAmount->m_rcColumn.left + 5, y));
  EXPECT_EQ((std::vector<CXTPReportColumn*>{f.pName}), f.Order(f.Groups()));
  EXPECT_TRUE(f.pRegion->IsVisible());
  EXPECT_EQ(f.pRegion, f.report.GetColumns()->GetAt(1));
  EXPECT_EQ((std::vector<std::string>{"-55:201", "-82:a002", "-55:a002"}), f.parent.columnReasons);
}

TEST(ReportHeaderMouse, OffTheHeaderHidesAndInsideReorders) {
  MouseFixture f;
  const int y = f.HeaderY();
  f.parent.columnReasons.clear();
  f.Drag(CPoint(150, y), CPoint(150, 150));  // Amount into the rows
  EXPECT_FALSE(f.pAmount->IsVisible());
  EXPECT_EQ((std::vector<std::string>{"-55:401", "-55:1"}), f.parent.columnReasons);
  // Region onto the left half of Name: first.
  f.Drag(CPoint(250, y), CPoint(10, y));
  EXPECT_EQ(f.pRegion, f.report.GetColumns()->GetAt(0));
  EXPECT_EQ(f.pName, f.report.GetColumns()->GetAt(1));
  // Removing not allowed: the column stays.
  f.Header()->AllowColumnRemove(FALSE);
  f.Drag(CPoint(20, y), CPoint(20, 150));
  EXPECT_TRUE(f.pRegion->IsVisible());
}

TEST(ReportHeaderMouse, DividerDoubleClickBestFitsWithinTheRoomLeft) {
  MouseFixture f;
  const int y = f.HeaderY();
  ASSERT_EQ(100, f.pName->GetWidth());
  // Short cells: the caption's needs.
  f.Send(WM_MOUSEMOVE, 0, CPoint(100, y));
  EXPECT_EQ(1, f.report.m_mouseMode);
  f.Send(WM_LBUTTONDBLCLK, MK_LBUTTON, CPoint(100, y));
  const int nFit = f.pName->GetWidth();
  EXPECT_LT(nFit, 100);
  EXPECT_EQ(f.pName->GetBestFitWidth(), nFit);
  EXPECT_EQ(300, f.pName->GetWidth() + f.pAmount->GetWidth() + f.pRegion->GetWidth());

  // A long cell wants more than there is: the columns to the right keep
  // their minimum widths.
  f.Add(L"a name far too long for a column of three hundred pixels, and longer", 1, L"x");
  f.report.Populate();
  f.Layout();
  const int x = f.pName->m_rcColumn.right;
  f.Send(WM_MOUSEMOVE, 0, CPoint(x, y));
  f.Send(WM_LBUTTONDBLCLK, MK_LBUTTON, CPoint(x, y));
  EXPECT_EQ(300 - f.pAmount->GetMinWidth() - f.pRegion->GetMinWidth(), f.pName->GetWidth());

  // Under automatic sizing the last column has no divider.
  f.Layout();
  f.Send(WM_MOUSEMOVE, 0, CPoint(0, 150));
  f.Send(WM_MOUSEMOVE, 0, CPoint(299, y));
  EXPECT_EQ(0, f.report.m_mouseMode);
  const int nLast = f.pRegion->GetWidth();
  f.Send(WM_LBUTTONDBLCLK, MK_LBUTTON, CPoint(299, y));
  EXPECT_EQ(nLast, f.pRegion->GetWidth());
  // With strict best fit nothing is fitted.
  f.report.m_bStrictBestFit = TRUE;
  f.Header()->BestFit(f.pAmount);
  EXPECT_EQ(f.pAmount->GetMinWidth(), f.pAmount->GetWidth());
}

TEST(ReportHeaderMouse, PlusMinusButtonRightClickAndHotColumn) {
  MouseFixture f;
  const int y = f.HeaderY();
  f.pName->SetPlusMinus(TRUE);
  f.pName->SetNextVisualBlock(1);
  f.Click(CPoint(90, y));  // within 15 pixels of the right edge
  EXPECT_TRUE(f.pName->IsExpanded());
  EXPECT_FALSE(f.pAmount->IsVisible());
  EXPECT_EQ(0, f.Sort()->GetCount());
  ASSERT_FALSE(f.parent.headerColumns.empty());
  EXPECT_EQ(std::make_pair(int(XTP_REPORT_NOTIFY_COLUMN_EXPAND), f.pName), f.parent.headerColumns.back());

  f.parent.headerColumns.clear();
  CPoint ptScreen(f.pRegion->m_rcColumn.CenterPoint());
  f.report.ClientToScreen(&ptScreen);
  f.report.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(f.report.GetSafeHwnd()),
                       MAKELPARAM(ptScreen.x, ptScreen.y));
  ASSERT_EQ(1u, f.parent.headerColumns.size());
  EXPECT_EQ(std::make_pair(int(XTP_REPORT_NOTIFY_HEADER_RCLICK), f.pRegion), f.parent.headerColumns[0]);

  f.Send(WM_MOUSEMOVE, 0, f.pRegion->m_rcColumn.CenterPoint());
  EXPECT_EQ(f.pRegion, f.Header()->GetHotColumn());
  f.report.SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(nullptr, f.Header()->GetHotColumn());
  f.Send(WM_MOUSEMOVE, 0, f.pRegion->m_rcColumn.CenterPoint());
  f.report.GetPaintManager()->m_bHotTracking = FALSE;
  f.Send(WM_MOUSEMOVE, 0, f.pRegion->m_rcColumn.CenterPoint());
  EXPECT_EQ(nullptr, f.Header()->GetHotColumn());
}

TEST(ReportHeaderMouse, PressedCellInvertsAndTheDropMarkerPointsAtTheInsertionLine) {
  MouseFixture f;
  CXTPReportPaintManager* pPaint = f.report.GetPaintManager();
  pPaint->m_clrHeaderControl.SetCustomValue(RGB(10, 200, 30));
  f.Layout();
  const int y = f.HeaderY();
  const CRect rcAmount = f.pAmount->m_rcColumn;
  const int nBefore = f.dib.CountColor(rcAmount, RGB(10, 200, 30));
  ASSERT_GT(nBefore, rcAmount.Width() * 5);
  f.Send(WM_LBUTTONDOWN, MK_LBUTTON, CPoint(150, y));
  f.Layout();
  // The pressed cell is drawn inverted while the button is down.
  EXPECT_LT(f.dib.CountColor(rcAmount, RGB(10, 200, 30)), nBefore / 4);
  EXPECT_GT(f.dib.CountColor(rcAmount, RGB(255 - 10, 255 - 200, 255 - 30)), nBefore / 2);

  // Dragged onto the left half of Name: the marker's arrows meet at
  // Name's left edge, in the middle of the header row.
  f.Send(WM_MOUSEMOVE, MK_LBUTTON, CPoint(145, y));
  EXPECT_EQ(3, f.report.m_mouseMode);
  f.Send(WM_MOUSEMOVE, MK_LBUTTON, CPoint(10, y));
  EXPECT_EQ(0, f.Header()->GetDropIndex());
  ASSERT_NE(nullptr, f.Header()->GetDropWnd());
  CRect rcMarker;
  f.Header()->GetDropWnd()->GetWindowRect(&rcMarker);
  CPoint ptLine(f.pName->m_rcColumn.left, y);
  f.report.ClientToScreen(&ptLine);
  EXPECT_EQ(CRect(ptLine.x - 6, ptLine.y - (pPaint->GetHeaderHeight() + 20) / 2, ptLine.x + 6,
                  ptLine.y - (pPaint->GetHeaderHeight() + 20) / 2 + pPaint->GetHeaderHeight() + 20),
            rcMarker);
  // Next to the dragged column itself nothing would change: no marker.
  f.Send(WM_MOUSEMOVE, MK_LBUTTON, CPoint(160, y));
  EXPECT_EQ(nullptr, f.Header()->GetDropWnd());
  // The drag image follows the pointer, centred.
  ASSERT_NE(nullptr, f.Header()->GetDragWnd());
  CRect rcImage;
  f.Header()->GetDragWnd()->GetWindowRect(&rcImage);
  CPoint ptPointer(160, y);
  f.report.ClientToScreen(&ptPointer);
  EXPECT_EQ(rcAmount.Size(), rcImage.Size());
  EXPECT_EQ(ptPointer.x - rcAmount.Width() / 2, rcImage.left);
  f.Send(WM_LBUTTONUP, 0, CPoint(160, y));
  EXPECT_EQ(nullptr, f.Header()->GetDragWnd());
}

TEST(ReportHeaderMouse, TheHeadersCursorStaysWhileItTracks) {
  MouseFixture f;
  const int y = f.HeaderY();
  const LPARAM lSetCursor = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
  const WPARAM wSelf = reinterpret_cast<WPARAM>(f.report.GetSafeHwnd());
  f.Send(WM_MOUSEMOVE, 0, CPoint(100, y));
  ASSERT_EQ(1, f.report.m_mouseMode);
  EXPECT_EQ(TRUE, f.report.SendMessage(WM_SETCURSOR, wSelf, lSetCursor));
  // Dragged off the header: the remove cursor, unless removing is off.
  f.Send(WM_MOUSEMOVE, 0, CPoint(150, y));
  EXPECT_EQ(0, f.report.m_mouseMode);
  f.Send(WM_LBUTTONDOWN, MK_LBUTTON, CPoint(150, y));
  f.Send(WM_MOUSEMOVE, MK_LBUTTON, CPoint(150, y + 5));
  f.Send(WM_MOUSEMOVE, MK_LBUTTON, CPoint(150, 150));
  ASSERT_EQ(xtpReportDragOutside, f.Header()->GetDragState());
  EXPECT_EQ(f.Header()->m_hDontDropCursor, f.Header()->GetMouseModeCursor());
  EXPECT_NE(nullptr, f.Header()->m_hDontDropCursor);
  f.Header()->AllowColumnRemove(FALSE);
  EXPECT_EQ(::LoadCursorW(nullptr, IDC_ARROW), f.Header()->GetMouseModeCursor());
  f.Send(WM_KEYDOWN, VK_ESCAPE, CPoint(0, 0));
  EXPECT_EQ(0, f.report.m_mouseMode);
}

}  // namespace
