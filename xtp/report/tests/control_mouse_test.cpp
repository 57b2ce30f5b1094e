// The report's mouse: what presses and releases of both buttons do to the
// focus and the selection under the default behaviour, the owner's
// refusals, double clicks, hot tracking, the drag threshold, the wheel, the
// context menu, the expand glyph and the row resize edge.
#include <gtest/gtest.h>

#include <string>

#include "ReportTesting.h"
#include "xtp/report/XTPReportBehavior.h"

namespace {

// The tests drive a report with window messages, or with direct calls on a row or the control,
// then read back the focus, the selection, the control's fields and the notifications the parent
// recorded. Each test builds its own fixture, so nothing passes from one to the next. Within a
// test the parent's records pile up until they are cleared, so counts and indexes depend on the
// order of the steps. This list narrows the record to the three codes whose relative order the
// first test compares.
const std::initializer_list<int> kFocusAndSelection = {XTP_REPORT_NOTIFY_FOCUS_CHANGING,
                                                       XTP_REPORT_NOTIFY_SELECTION_CHANGED,
                                                       static_cast<int>(NM_RCLICK)};

TEST(ReportMouse, TheDefaultSchemeDecidesFocusAndSelection) {
  // Before each case the focus is on b, and b and c are selected.
  struct Case {
    const char* name;
    UINT down;
    int nRow;
    // With release false the case ends after the press, which separates what the press does from
    // what the release does. On the selected row 2 the press alone leaves b|c and sends nothing;
    // press and release together leave c alone and send "-76 -52".
    bool ctrl, shift, release;
    const char* focused;
    const wchar_t* selected;
    const char* codes;  // -76 focus changing, -52 changed, -5 right click
  };
  // Rows count from zero, a to e, so row 3 is d. The shift click on row 4 starts at the focused
  // row 1 and takes rows 1 to 4, b|c|d|e. The order of the codes is part of the check: a right
  // click that selects a row reports the selection before the click (-52 -5), while the one that
  // removes a row with ctrl reports the click first (-5 -52).
  const Case cases[] = {
      {"left press, unselected", WM_LBUTTONDOWN, 3, false, false, false, "d", L"d", "-76 -52"},
      {"left press, selected: kept", WM_LBUTTONDOWN, 2, false, false, false, "b", L"b|c", ""},
      {"left click, selected: alone", WM_LBUTTONDOWN, 2, false, false, true, "c", L"c", "-76 -52"},
      {"ctrl click, unselected: added", WM_LBUTTONDOWN, 3, true, false, true, "d", L"b|c|d", "-76 -52"},
      {"ctrl press, selected: kept", WM_LBUTTONDOWN, 2, true, false, false, "b", L"b|c", ""},
      {"ctrl click, selected: removed", WM_LBUTTONDOWN, 2, true, false, true, "b", L"b", "-52"},
      {"shift click: block from the focus", WM_LBUTTONDOWN, 4, false, true, true, "e", L"b|c|d|e", "-76 -52"},
      {"right click, unselected", WM_RBUTTONDOWN, 3, false, false, true, "d", L"d", "-76 -52 -5"},
      {"right click, selected: kept", WM_RBUTTONDOWN, 2, false, false, true, "b", L"b|c", "-5"},
      {"ctrl right click, selected: removed", WM_RBUTTONDOWN, 2, true, false, true, "b", L"b", "-5 -52"},
      {"shift right click: alone", WM_RBUTTONDOWN, 4, false, true, true, "e", L"e", "-76 -52 -5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case, since a click changes the focus, the selection and the recorded
    // codes that the next case would start from.
    InputFixture f;
    f.Start(1, {1, 2});
    const CPoint pt = f.RowPoint(c.nRow);
    f.Mouse(c.down, pt, c.ctrl, c.shift);
    if (c.release) f.Mouse(c.down == WM_LBUTTONDOWN ? WM_LBUTTONUP : WM_RBUTTONUP, pt, c.ctrl, c.shift);
    // Focused() gives a wide string and the table holds narrow ones, so the name is widened
    // character by character. That works for plain ASCII names like these.
    EXPECT_EQ(std::wstring(c.focused, c.focused + strlen(c.focused)), f.Focused());
    EXPECT_EQ(c.selected, f.Selected());
    EXPECT_EQ(c.codes, f.parent.Codes(kFocusAndSelection));
  }
}

TEST(ReportMouse, TheRecordsOfAClickNameTheRowAndCell) {
  InputFixture f;
  f.Start(0, {0});
  const CPoint pt = f.RowPoint(2) + CPoint(0, 0);
  // The point joins the x of the amount column with the y of row 2, so the record has to find both
  // the column and the row. The amount is the second item of the record, index 1.
  f.Mouse(WM_LBUTTONDOWN, CPoint(f.pAmount->m_rcColumn.CenterPoint().x, pt.y));
  auto downs = f.parent.ItemsOf(XTP_REPORT_NOTIFY_ROW_LBUTTONDOWN);
  ASSERT_EQ(1u, downs.size());
  EXPECT_EQ(f.Rows()->GetAt(2), downs[0].pRow);
  EXPECT_EQ(f.pAmount, downs[0].pColumn);
  EXPECT_EQ(f.Rows()->GetAt(2)->GetRecord()->GetItem(1), downs[0].pItem);
  EXPECT_EQ(pt.y, downs[0].pt.y);
  EXPECT_EQ(-1, downs[0].nHyperlink);
  f.Mouse(WM_LBUTTONUP, CPoint(f.pAmount->m_rcColumn.CenterPoint().x, pt.y));
  EXPECT_EQ(1, f.parent.Count(XTP_REPORT_NOTIFY_ROW_LBUTTONUP));
}

TEST(ReportMouse, ARefusedFocusStaysAndTheClickStillSelects) {
  InputFixture f;
  f.Start(1, {1});
  // The refusal covers the focus alone. The selection is decided separately, so d becomes the
  // selected row while b keeps the focus.
  f.parent.refuseFocus = TRUE;
  f.Click(3);
  EXPECT_EQ(L"b", f.Focused());
  EXPECT_EQ(L"d", f.Selected());
}

TEST(ReportMouse, AVetoedSelectionChangeKeepsTheSelection) {
  InputFixture f;
  f.Start(1, {1, 2});
  // The mirror of a refused focus: the focus change is announced before the selection change, and
  // a veto of the second does not take back the first. The focus ends on d with b|c still
  // selected.
  f.parent.veto = 1;
  f.Click(3);
  EXPECT_EQ(L"d", f.Focused());
  EXPECT_EQ(L"b|c", f.Selected());
}

TEST(ReportMouse, AfterResetTheLeftPressNeitherFocusesNorSelects) {
  InputFixture f;
  f.Start(1, {1});
  // Reset is given the left press branch alone. The release has a branch of its own, which is why
  // the button up further down still moves the focus to d.
  f.report.GetBehavior()->Reset(f.report.GetBehavior()->Row->MouseDown->Left);
  const CPoint pt = f.RowPoint(3);
  f.Mouse(WM_LBUTTONDOWN, pt);
  EXPECT_EQ(L"b", f.Focused());
  EXPECT_EQ(L"b", f.Selected());
  EXPECT_FALSE(f.report.m_bPrepareDrag);  // no drag begins either
  f.Mouse(WM_LBUTTONUP, pt);  // the release keeps its own flags
  EXPECT_EQ(L"d", f.Focused());
}

TEST(ReportMouse, ATemporaryFocusGoesBackToTheRowThatHadItOrToNone) {
  struct Case {
    const char* name;
    int nFocus;  // -1: no row focused before the press
    const wchar_t* focused;
  };
  // "(null)" is what Focused() returns when no row has the focus.
  const Case cases[] = {{"b focused before", 1, L"b"}, {"none focused before", -1, L"(null)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputFixture f;
    // Start is given a real row in both cases; for "none" the focus is then taken away again, so
    // the press finds no row to go back to.
    f.Start(c.nFocus < 0 ? 0 : c.nFocus, {});
    if (c.nFocus < 0) f.report.SetFocusedRow(nullptr);
    CXTPReportBehaviorRowModifier* pPlain = f.report.GetBehavior()->Row->MouseDown->Left->None;
    // The lasting focus is switched off so that the temporary one is what the press applies. Both
    // flags sit on the modifier for a press without keys, which is the kind of press sent below.
    pPlain->bFocusRow = FALSE;
    pPlain->bFocusRowTemporarily = TRUE;
    // No release follows, so the checks show that the focus is already back when the press message
    // returns.
    f.Mouse(WM_LBUTTONDOWN, f.RowPoint(3));
    EXPECT_EQ(c.focused, f.Focused());
    EXPECT_EQ(L"d", f.Selected()) << "the press still selects the row";
  }
}

TEST(ReportMouse, AReleaseWithoutAPressIsIgnoredUnlessTheHeaderTracks) {
  InputFixture f;
  f.Start(1, {1});
  // The last button message is set by hand to a release, so the control sees no press that this
  // button up could belong to.
  f.report.m_nLastButtonMessage = WM_LBUTTONUP;
  f.Mouse(WM_LBUTTONUP, f.RowPoint(3));
  EXPECT_EQ(L"b", f.Focused());
  EXPECT_EQ(0, f.parent.Count(XTP_REPORT_NOTIFY_ROW_LBUTTONUP));
  // The mode is set directly instead of pressing on a header. The same release that was ignored
  // above now goes through and focuses d.
  f.report.m_mouseMode = xtpReportMousePrepareDragColumn;
  f.Mouse(WM_LBUTTONUP, f.RowPoint(3));
  EXPECT_EQ(L"d", f.Focused());
  EXPECT_EQ(0, f.report.m_mouseMode);  // the header let its mode go
}

TEST(ReportMouse, AClickBelowTheRowsClearsOnlyWhenAskedAndWithoutKeys) {
  struct Case {
    BOOL bClear;
    bool ctrl;
    // Clearing needs both conditions: the option on and no key held. With the option on, ctrl
    // still keeps b|c.
    const wchar_t* selected;
  } cases[] = {{FALSE, false, L"b|c"}, {TRUE, true, L"b|c"}, {TRUE, false, L""}};
  for (const Case& c : cases) {
    InputFixture f;
    f.Start(1, {1, 2});
    f.report.m_bSelectionClearOnEmptyClick = c.bClear;
    // Row 4 is the last of the five, so a point 20 pixels under its bottom belongs to no row.
    const CPoint pt(20, f.Rows()->GetAt(4)->GetRect().bottom + 20);
    f.Mouse(WM_LBUTTONDOWN, pt, c.ctrl);
    f.Mouse(WM_LBUTTONUP, pt, c.ctrl);
    EXPECT_EQ(c.selected, f.Selected());
  }
}

TEST(ReportMouse, DoubleClicksOnARowAndBelowTheRows) {
  InputFixture f;
  const CPoint ptRow = f.RowPoint(1);
  // A real timer with an interval of 100 seconds, far longer than the test runs. The zero read
  // afterwards therefore comes from the double click and not from the timer running out.
  f.report.m_uiDelayEditTimer = ::SetTimer(f.report.GetSafeHwnd(), 20, 100000, nullptr);
  f.report.m_iLastRqstEditRow = 1;
  f.Mouse(WM_LBUTTONDBLCLK, ptRow);
  EXPECT_EQ(0u, f.report.m_uiDelayEditTimer);
  EXPECT_EQ(-1, f.report.m_iLastRqstEditRow);
  // The item tells of its double click; below the rows the control tells
  // of it with the client point.
  const CPoint ptBelow(30, f.Rows()->GetAt(4)->GetRect().bottom + 10);
  f.Mouse(WM_LBUTTONDBLCLK, ptBelow);
  auto dbl = f.parent.ItemsOf(static_cast<int>(NM_DBLCLK));
  ASSERT_EQ(2u, dbl.size());
  EXPECT_EQ(f.Rows()->GetAt(1), dbl[0].pRow);
  EXPECT_EQ(nullptr, dbl[1].pRow);
  EXPECT_EQ(ptBelow.y, dbl[1].pt.y);
  EXPECT_EQ(static_cast<UINT>(WM_LBUTTONDBLCLK), f.report.m_nLastButtonMessage);
}

TEST(ReportMouse, MovesReportTheRowAndADragStartsPastThreePixels) {
  InputFixture f;
  const CPoint pt = f.RowPoint(2);
  f.Mouse(WM_MOUSEMOVE, pt);
  auto moves = f.parent.ItemsOf(XTP_REPORT_NOTIFY_MOUSEMOVE);
  ASSERT_EQ(1u, moves.size());
  EXPECT_EQ(f.Rows()->GetAt(2), moves[0].pRow);
  // The hot row follows the moves; the leave message, sent directly here, clears it.
  EXPECT_EQ(f.Rows()->GetAt(2), f.report.m_pHotRow);
  ::SendMessageW(f.report.GetSafeHwnd(), WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(nullptr, f.report.m_pHotRow);

  struct Case {
    CPoint move;
    // A drag needs more than 3 pixels on one axis, in either direction. (3, 0) and (0, -3) stay
    // below that, (4, 0) passes on x, and (-2, 4) passes on y although its x does not.
    int nBeginDrags;
  } cases[] = {{{3, 0}, 0}, {{0, -3}, 0}, {{4, 0}, 1}, {{-2, 4}, 1}};
  for (const Case& c : cases) {
    // The cases share one fixture, so the records are emptied to make the count below that of this
    // case alone.
    f.parent.codes.clear();
    f.parent.items.clear();
    f.Mouse(WM_LBUTTONDOWN, pt);
    ::SendMessageW(f.report.GetSafeHwnd(), WM_MOUSEMOVE, MK_LBUTTON,
                   MAKELPARAM(pt.x + c.move.x, pt.y + c.move.y));
    EXPECT_EQ(c.nBeginDrags, f.parent.Count(XTP_REPORT_NOTIFY_BEGIN_DRAG));
    if (c.nBeginDrags) {
      EXPECT_EQ(pt.x, f.parent.ItemsOf(XTP_REPORT_NOTIFY_BEGIN_DRAG)[0].pt.x);  // from the press
      EXPECT_FALSE(f.report.m_bPrepareDrag);
    }
    f.Mouse(WM_LBUTTONUP, pt);
    EXPECT_FALSE(f.report.m_bPrepareDrag);  // the release cancels it
  }
}

TEST(ReportMouse, TheWheelScrollsOnlyWhileTheBarShows) {
  InputFixture f;
  // Two rows for each wheel notch, so one WHEEL_DELTA down takes the top row from 0 to 2 once the
  // bar shows, and one up brings it back to 0.
  f.report.m_nWheelLines = 2;
  ::SendMessageW(f.report.GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  EXPECT_EQ(0, f.Body()->GetTopRowIndex());  // every row shows
  // Thirty rows on top of the first five overflow the body. The bar appears after the rows are
  // populated and laid out, hence the order of the next calls.
  for (int i = 0; i < 30; i++) f.Add(L"more", 1, L"x");
  f.report.Populate();
  f.Layout();
  ASSERT_TRUE(f.report.m_bVScrollBarVisible);
  ::SendMessageW(f.report.GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  EXPECT_EQ(2, f.Body()->GetTopRowIndex());
  ::SendMessageW(f.report.GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  EXPECT_EQ(0, f.Body()->GetTopRowIndex());
  // WHEEL_PAGESCROLL makes a notch move by a page, so the expected top row is the page's row count
  // and not a fixed number.
  f.report.m_nWheelLines = WHEEL_PAGESCROLL;
  ::SendMessageW(f.report.GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  EXPECT_EQ(f.report.GetPageRowCount(0, TRUE), f.Body()->GetTopRowIndex());
}

TEST(ReportMouse, TheKeyboardsContextMenuAsksForTheFocusedRowOrTheBody) {
  InputFixture f;
  // Windows marks a context menu request from the keyboard with the position (-1, -1), so the
  // control has to supply a point itself: the lower left corner of the focused row, or the top
  // left of the body when no row has the focus.
  f.Start(2, {2});
  ::SendMessageW(f.report.GetSafeHwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(f.report.GetSafeHwnd()),
                 MAKELPARAM(-1, -1));
  auto clicks = f.parent.ItemsOf(static_cast<int>(NM_RCLICK));
  ASSERT_EQ(1u, clicks.size());
  EXPECT_EQ(f.Rows()->GetAt(2), clicks[0].pRow);
  CPoint ptCorner(f.Rows()->GetAt(2)->GetRect().left, f.Rows()->GetAt(2)->GetRect().bottom);
  // The record carries screen coordinates here, so the client corner is converted before
  // comparing.
  f.report.ClientToScreen(&ptCorner);
  EXPECT_EQ(ptCorner.y, clicks[0].pt.y);

  f.report.SetFocusedRow(nullptr);
  ::SendMessageW(f.report.GetSafeHwnd(), WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1));
  // The first request is still in the list, so the new one is at index 1.
  clicks = f.parent.ItemsOf(static_cast<int>(NM_RCLICK));
  ASSERT_EQ(2u, clicks.size());
  EXPECT_EQ(nullptr, clicks[1].pRow);
  CPoint ptBody = f.Body()->m_rcSection.TopLeft();
  f.report.ClientToScreen(&ptBody);
  EXPECT_EQ(ptBody.x, clicks[1].pt.x);
  EXPECT_EQ(ptBody.y, clicks[1].pt.y);
}

// A tree: p with two children, then q.
struct TreeFixture : InputFixture {
  TreeFixture() : InputFixture(false) {
    CXTPReportRecord* p = Add(L"p", 1, L"x");
    // p is expanded before the populate, so its children are among the rows from the start:
    // p|p1|p2|q.
    p->SetExpanded(TRUE);
    p->GetChilds()->Add(Make(L"p1", 1, L"x"));
    p->GetChilds()->Add(Make(L"p2", 1, L"x"));
    Add(L"q", 1, L"x");
    report.GetColumns()->SetTreeColumn(pName);
    report.Populate();
    Layout();
  }
  // Lays the report out again before reading the glyph's rectangle, because a toggle changes the
  // rows. Take the point anew after each toggle.
  CPoint Glyph(int nRow) {
    Layout();
    return Rows()->GetAt(nRow)->m_rcCollapse.CenterPoint();
  }
};

TEST(ReportMouse, TheGlyphTogglesUnlessLockedOrPressedElsewhere) {
  TreeFixture f;
  ASSERT_EQ(L"p|p1|p2|q", f.Shown());
  CPoint glyph = f.Glyph(0);
  ASSERT_FALSE(f.Rows()->GetAt(0)->m_rcCollapse.IsRectEmpty());
  f.Mouse(WM_LBUTTONDOWN, glyph);
  f.Mouse(WM_LBUTTONUP, glyph);
  EXPECT_EQ(L"p|q", f.Shown());
  EXPECT_EQ(1, f.parent.Count(XTP_REPORT_NOTIFY_ROW_EXPAND));
  // Pressed beside the glyph and released on it: no toggle.
  glyph = f.Glyph(0);
  // The toggle needs the press and the release both on the glyph. This press is 60 pixels to the
  // side, so the release on the glyph leaves p closed.
  f.Mouse(WM_LBUTTONDOWN, f.RowPoint(0) + CPoint(60, 0));
  f.Mouse(WM_LBUTTONUP, glyph);
  EXPECT_EQ(L"p|q", f.Shown());
  f.Rows()->GetAt(0)->LockExpand(TRUE);
  f.Mouse(WM_LBUTTONDOWN, glyph);
  f.Mouse(WM_LBUTTONUP, glyph);
  EXPECT_EQ(L"p|q", f.Shown());
}

TEST(ReportMouse, AGroupRowsGlyphCollapsesItAndADoubleClickBesideItToo) {
  InputFixture f;
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
  f.report.Populate();
  f.Layout();
  ASSERT_TRUE(f.Rows()->GetAt(0)->IsGroupRow());
  // The count while open is kept to recognise the group opening again. Collapsing leaves 1 row,
  // which shows that all the records fall into one group.
  const int nShown = f.Rows()->GetCount();
  const CPoint glyph = f.Rows()->GetAt(0)->m_rcCollapse.CenterPoint();
  ASSERT_FALSE(f.Rows()->GetAt(0)->m_rcCollapse.IsRectEmpty());
  f.Mouse(WM_LBUTTONDOWN, glyph);
  f.Mouse(WM_LBUTTONUP, glyph);
  EXPECT_EQ(1, f.Rows()->GetCount());
  const CPoint beside = f.RowPoint(0) + CPoint(80, 0);
  // The double click toggles, so on the collapsed group it opens it and the old count returns. The
  // owner is still told of the double click, with the group row.
  f.Mouse(WM_LBUTTONDBLCLK, beside);
  EXPECT_EQ(nShown, f.Rows()->GetCount());
  EXPECT_EQ(f.Rows()->GetAt(0), f.parent.ItemsOf(static_cast<int>(NM_DBLCLK)).back().pRow);
}

TEST(ReportMouse, TheRowResizeEdgeLiesFromOneBelowToThreeAboveTheBottom) {
  InputFixture f;
  f.report.m_bFreeHeightMode = TRUE;
  f.report.Populate();
  f.Layout();
  const CRect rc = f.Rows()->GetAt(1)->GetRect();
  ASSERT_EQ(20, rc.Height());  // the default record row height
  // With a bottom at 60, for example, y from 57 (dy 3) to 61 (dy -1) is on the edge, while 56 and
  // 62 are not.
  struct Case {
    int dy;  // bottom - y
    int mode;
  } cases[] = {{4, 0}, {3, 4}, {0, 4}, {-1, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dy);
    // A hit leaves its mode in the control, so it is cleared or the next case would read the old
    // result.
    f.report.m_mouseMode = 0;
    // Below the bottom the point belongs to the next row: ask the row itself.
    f.Rows()->GetAt(1)->OnMouseMove(0, CPoint(rc.CenterPoint().x, rc.bottom - c.dy));
    EXPECT_EQ(c.mode, f.report.m_mouseMode);
  }
  f.report.m_mouseMode = 0;
  f.Rows()->GetAt(1)->OnMouseMove(0, CPoint(rc.CenterPoint().x, rc.bottom + 2));
  EXPECT_EQ(0, f.report.m_mouseMode);
  f.report.m_mouseMode = 0;
}

}  // namespace

namespace {

TEST(ReportMouse, HitTestNamesTheElementUnderThePoint) {
  InputFixture f;
  // The call returns false when it is given no structure to fill.
  EXPECT_FALSE(f.report.HitTest(CPoint(5, 5), nullptr));
  // The footer record, its visibility and the grouping are set before the populate and the layout,
  // which give them the rectangles tested below.
  f.report.GetSectionFooter()->AddRecord(ReportFixture::Make(L"foot", 1, L""));
  f.report.GetSectionFooter()->SetVisible(TRUE);
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
  f.report.ShowGroupBy(TRUE);
  f.report.Populate();
  f.Layout();
  XTP_REPORT_HITTESTINFO info;
  // A mark left in a reserved field; it reads 0 afterwards, so the hit test clears what an earlier
  // use left in the structure.
  info.nReserved1 = 7;
  ASSERT_TRUE(f.report.HitTest(CPoint(f.pAmount->m_rcColumn.CenterPoint().x, f.HeaderY()), &info));
  EXPECT_EQ(xtpReportHitTestHeader, info.htCode);
  EXPECT_EQ(f.pAmount, info.pColumn);
  EXPECT_EQ(0, info.nReserved1);
  ASSERT_FALSE(f.pRegion->m_rcGroupBy.IsRectEmpty());
  f.report.HitTest(f.pRegion->m_rcGroupBy.CenterPoint(), &info);
  EXPECT_EQ(xtpReportHitTestGroupBox, info.htCode);
  EXPECT_EQ(f.pRegion, info.pColumn);
  // Grouping puts a group row at index 0, so row 2 is a record row and has a record and items to
  // compare.
  CXTPReportRow* pRow = f.Rows()->GetAt(2);
  f.report.HitTest(CPoint(f.pName->m_rcColumn.CenterPoint().x, pRow->GetRect().CenterPoint().y), &info);
  EXPECT_EQ(xtpReportHitTestBodyRows, info.htCode);
  EXPECT_EQ(pRow, info.pRow);
  EXPECT_EQ(f.pName, info.pColumn);
  EXPECT_EQ(pRow->GetRecord()->GetItem(0), info.pItem);
  CXTPReportRow* pFoot = f.report.GetSectionFooter()->GetRows()->GetAt(0);
  f.report.HitTest(pFoot->GetRect().CenterPoint(), &info);
  EXPECT_EQ(xtpReportHitTestFooterRows, info.htCode);
  EXPECT_EQ(pFoot, info.pRow);
  EXPECT_EQ(pFoot, f.report.HitTestRow(pFoot->GetRect().CenterPoint()));
}

TEST(ReportMouse, TheEditTimersForgetThePendingCell) {
  InputFixture f;
  // The pending cell is set by hand, to see which calls forget it.
  f.report.m_iLastRqstEditRow = 2;
  f.report.m_iLastRqstEditCol = 0;
  f.report.StartEditTimer();
  EXPECT_NE(0u, f.report.m_uRqstEditTimer);
  EXPECT_EQ(2, f.report.m_iLastRqstEditRow);  // a first start keeps it
  f.report.StartEditTimer();                  // a restart forgets it
  EXPECT_EQ(-1, f.report.m_iLastRqstEditRow);
  // The row is set again, and the timer message is then sent directly with its id, so the test
  // does not wait for the interval.
  f.report.m_iLastRqstEditRow = 3;
  ::SendMessageW(f.report.GetSafeHwnd(), WM_TIMER, 10, 0);
  EXPECT_EQ(-1, f.report.m_iLastRqstEditRow);
  EXPECT_EQ(0u, f.report.m_uRqstEditTimer);
  f.report.KillEditTimer();  // nothing running: nothing changes
  f.report.StartDragScrollTimer();
  // The id is kept to compare after the second start, and to show that there was a timer for the
  // loss of focus to end.
  const UINT_PTR nTimer = f.report.m_uAutoScrollTimerID;
  EXPECT_NE(0u, nTimer);
  f.report.StartDragScrollTimer();  // only when not running
  EXPECT_EQ(nTimer, f.report.m_uAutoScrollTimerID);
  ::SendMessageW(f.report.GetSafeHwnd(), WM_KILLFOCUS, 0, 0);
  EXPECT_EQ(0u, f.report.m_uAutoScrollTimerID);
}

}  // namespace

namespace {

TEST(ReportMouse, InVirtualModeTheGlyphAsksTheOwnerInsteadOfToggling) {
  InputFixture f(false);
  f.report.GetColumns()->SetTreeColumn(f.pName);
  // One record serves as the pattern for 50 virtual rows.
  f.report.GetRecords()->SetVirtualMode(ReportFixture::Make(L"v", 1, L""), 50);
  f.report.Populate();
  f.Layout();
  CXTPReportRow* pRow = f.Rows()->GetAt(3);
  const CRect rcRow = pRow->GetRect();
  // The glyph's place at the tree column's left edge.
  const CRect rcGlyph(rcRow.left + 2, rcRow.top + 2, rcRow.left + 12, rcRow.bottom - 2);
  pRow->SetCollapseRect(rcGlyph);
  // OnClick is called directly, without a press message, so the press point it checks against the
  // glyph has to be set first.
  f.report.m_mouseDownState.ptMouse = rcGlyph.CenterPoint();
  pRow->OnClick(rcGlyph.CenterPoint());
  auto expands = f.parent.ItemsOf(XTP_REPORT_NOTIFY_ROW_EXPAND);
  ASSERT_EQ(1u, expands.size());
  EXPECT_EQ(f.pName, expands[0].pColumn);
  // The count is unchanged: the owner is told of the request, and the control expands or collapses
  // nothing itself.
  EXPECT_EQ(50, f.Rows()->GetCount());
  // Pressed elsewhere: nothing is asked.
  f.report.m_mouseDownState.ptMouse = CPoint(rcRow.right - 5, rcRow.top + 2);
  pRow->OnClick(rcGlyph.CenterPoint());
  // Still the one record from the first click, as the list is not emptied in between.
  EXPECT_EQ(1u, f.parent.ItemsOf(XTP_REPORT_NOTIFY_ROW_EXPAND).size());
}

}  // namespace

namespace {

TEST(ReportMouse, UnderTheResourceThemeAGroupRowsGlyphIsHot) {
  InputFixture f;
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
  f.report.Populate();
  f.Layout();
  CXTPReportRow* pGroup = f.Rows()->GetAt(0);
  ASSERT_TRUE(pGroup->IsGroupRow());
  const CPoint glyph = pGroup->m_rcCollapse.CenterPoint();
  f.Mouse(WM_MOUSEMOVE, glyph);
  EXPECT_EQ(nullptr, f.report.m_pHotExpandButtonRow);  // other themes draw no hot glyph
  // The same move is repeated after the change, so the theme is the one difference between the two
  // results.
  f.report.GetPaintManager()->m_nReportTheme = 4;
  f.Mouse(WM_MOUSEMOVE, glyph);
  EXPECT_EQ(pGroup, f.report.m_pHotExpandButtonRow);
  f.Mouse(WM_MOUSEMOVE, f.RowPoint(2));
  EXPECT_EQ(nullptr, f.report.m_pHotExpandButtonRow);
  // While the header tracks, the rows are not asked.
  f.report.m_mouseMode = xtpReportMousePrepareDragColumn;
  // Emptied so that the single record checked below is that of the next move.
  f.parent.items.clear();
  ::SendMessageW(f.report.GetSafeHwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(glyph.x, glyph.y));
  EXPECT_EQ(nullptr, f.report.m_pHotExpandButtonRow);
  ASSERT_EQ(1u, f.parent.ItemsOf(XTP_REPORT_NOTIFY_MOUSEMOVE).size());
  EXPECT_EQ(nullptr, f.parent.ItemsOf(XTP_REPORT_NOTIFY_MOUSEMOVE)[0].pRow);
  f.report.m_mouseMode = 0;
}

}  // namespace

namespace {

TEST(ReportMouse, ARowTheOwnerRemovesWhileAskedCannotTakeTheFocus) {
  InputFixture f;
  f.Start(0, {0});
  // The record is taken before the hook is set, as the row at index 3 is another one after the
  // removal.
  CXTPReportRecord* pGoing = f.Rows()->GetAt(3)->GetRecord();
  bool bRemoved = false;
  f.parent.hook = [&](int nCode) {
    // The flag limits the removal to one run, even if the same notification comes again.
    if (nCode != XTP_REPORT_NOTIFY_FOCUS_CHANGING || bRemoved) return;
    bRemoved = true;
    f.report.RemoveRecord(pGoing);
  };
  CXTPReportRow* pRow = f.Rows()->GetAt(3);
  // The owner is asked during this call and removes the row's record, so the row must be checked
  // again after the answer. The call fails and the focus stays on a.
  EXPECT_FALSE(f.report.SetFocusedRow(pRow));
  // The hook holds references to locals that end before the fixture does, so it is taken off
  // before the test finishes.
  f.parent.hook = nullptr;
  EXPECT_TRUE(bRemoved);
  EXPECT_EQ(L"a|b|c|e", f.Shown());
  EXPECT_EQ(L"a", f.Focused());
}

}  // namespace
