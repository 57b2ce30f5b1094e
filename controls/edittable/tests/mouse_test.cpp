// The mouse on an EditTable made in the test process on a shown form:
// clicks with their moves and events, presses dragged out and back, check
// boxes, double clicks, the OnMouseMove locations, the wheel, sizing a
// column with its confined cursor, the edit windows' right-button report
// and the mouse properties.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "server/combo/ComboPopup.h"
#include "controls/edittable/tests/MouseFixture.h"

namespace {

using namespace edittable_test;

using Mouse = MouseTest;

TEST_F(Mouse, LeftClickMovesFirstThenFiresOnClickAndRightClickFiresOnRelease) {
  const CPoint pt = Centre(2, 3);
  // The pointer is moved onto the spot before the press, here and throughout these tests. The
  // sizing test shows why: the border it drags is already found hot by the move, before a button
  // goes down.
  Send(WM_MOUSEMOVE, pt);
  Send(WM_LBUTTONDOWN, pt, MK_LBUTTON);
  // Each recorded string starts with the event's number. The changing event (4) gives the old cell
  // and then the new one, 1;1|2;3, while the changed event (3) gives them the other way round,
  // 2;3|1;1. The click comes last, when the cell is already current.
  EXPECT_EQ(Take({kPosChanging, kPosChanged, kOnClick}),
            (std::vector<std::wstring>{L"4:1;1|2;3|Left Mouse|0", L"3:2;3|1;1|Left Mouse|0",
                                       L"13:2;3|" + Pt(pt) + L"|Left|0|0"}));
  Send(WM_LBUTTONUP, pt);
  // Take must have removed the three calls above, or they would turn up again here; the empty list
  // then shows that the left release adds no second click.
  EXPECT_TRUE(Take({kPosChanging, kPosChanged, kOnClick}).empty());
  EXPECT_EQ(Access(m_p).SelPos(), Grid(2, 3));

  // The right button moves nothing and reports on its release, with the
  // keys of the message.
  const CPoint other = Centre(1, 2);
  Send(WM_MOUSEMOVE, other);
  Send(WM_RBUTTONDOWN, other, MK_RBUTTON | MK_SHIFT);
  EXPECT_TRUE(Take({kPosChanging, kPosChanged, kOnClick}).empty());
  // Press and release carry different keys on purpose. The press had Shift alone, so the 1|1
  // expected below can come only from the release.
  Send(WM_RBUTTONUP, other, MK_SHIFT | MK_CONTROL);
  EXPECT_EQ(Take({kPosChanging, kPosChanged, kOnClick}),
            (std::vector<std::wstring>{L"13:1;2|" + Pt(other) + L"|Right|1|1"}));
  EXPECT_EQ(Access(m_p).SelPos(), Grid(2, 3));
  // Released over another cell than pressed: nothing.
  Send(WM_MOUSEMOVE, other);
  Send(WM_MBUTTONDOWN, other, MK_MBUTTON);
  Send(WM_MBUTTONUP, Centre(3, 4));
  EXPECT_TRUE(Take({kOnClick}).empty());
  // A press that ends over another cell must still give up the mouse capture, or later input would
  // keep going to this window.
  EXPECT_EQ(::GetCapture(), nullptr);
}

// While the button is held, ButtonPressed follows the pointer in and out of the cell. Whether the
// click event fires is settled by where the release happens, not by where the pointer has been.
TEST_F(Mouse, PushButtonDraggedOutFiresNothingAndDraggedBackFires) {
  ASSERT_TRUE(Put(L"CellType", L"2;2", L"Push Button").ok());
  ASSERT_TRUE(Put(L"CellButtonEnabled", L"2;2", L"1").ok());
  const CPoint in = Centre(2, 2), out = Centre(3, 3);
  Send(WM_MOUSEMOVE, in);
  Send(WM_LBUTTONDOWN, in, MK_LBUTTON);
  EXPECT_EQ(Access(m_p).PressState(), 8);
  EXPECT_TRUE(Access(m_p).ButtonPressed());
  Send(WM_MOUSEMOVE, out, MK_LBUTTON);
  EXPECT_FALSE(Access(m_p).ButtonPressed());
  Send(WM_LBUTTONUP, out);
  EXPECT_EQ(Access(m_p).PressState(), 0);
  EXPECT_TRUE(Take({kOnButtonClick}).empty());

  Send(WM_MOUSEMOVE, in);
  Send(WM_LBUTTONDOWN, in, MK_LBUTTON);
  Send(WM_MOUSEMOVE, out, MK_LBUTTON);
  Send(WM_MOUSEMOVE, in, MK_LBUTTON);
  // Coming back inside with the button still held presses it again, so the release at line level
  // below counts as a full click on 2;2.
  EXPECT_TRUE(Access(m_p).ButtonPressed());
  Send(WM_LBUTTONUP, in);
  EXPECT_EQ(Take({kOnButtonClick}), (std::vector<std::wstring>{L"24:2;2|" + Pt(in) + L"|Left|0|0"}));
  EXPECT_FALSE(Access(m_p).ButtonPressed());
  // A disabled button is no button: the click only moves there.
  ASSERT_TRUE(Put(L"CellButtonEnabled", L"2;2", L"0").ok());
  Click(in);
  EXPECT_EQ(Access(m_p).PressState(), 0);
  EXPECT_TRUE(Take({kOnButtonClick}).empty());
}

TEST_F(Mouse, OptionButtonAndHyperlinkPressesFireOnTheirRelease) {
  ASSERT_TRUE(Put(L"CellType", L"2;2", L"Option").ok());
  Click(Centre(2, 2));  // current, with the focus
  ASSERT_TRUE(Access(m_p).HasFocus());
  // The click that made the cell current recorded its own position and click events; they are
  // dropped so that the exact list further down holds the button presses alone.
  m_sink->calls.clear();
  // Four pixels in from the cell's right edge lies on the drop-down button.
  const CPoint option(CellRect(2, 2).right - 4, Centre(2, 2).y);
  for (UINT nDown : {WM_LBUTTONDOWN, WM_RBUTTONDOWN}) {
    Send(WM_MOUSEMOVE, option);
    Send(nDown, option);
    EXPECT_EQ(Access(m_p).PressState(), 3);
    // In the Windows message numbers each button's up message follows its down message directly,
    // so nDown + 1 is the matching release for the left and the right button alike.
    Send(nDown + 1, option);
    EXPECT_EQ(Access(m_p).PressState(), 0);
  }
  // Click and position events are asked for as well, so the exact list also proves that a press on
  // the option button is not reported as a click on the cell.
  EXPECT_EQ(Take({kOnOptionClick, kOnClick, kPosChanged}),
            (std::vector<std::wstring>{L"18:2;2|" + Pt(option) + L"|Left|0|0",
                                       L"18:2;2|" + Pt(option) + L"|Right|0|0"}));
  // Released off the button: nothing.
  Send(WM_MOUSEMOVE, option);
  Send(WM_LBUTTONDOWN, option);
  Send(WM_LBUTTONUP, Centre(2, 2) - CPoint(20, 0));
  EXPECT_TRUE(Take({kOnOptionClick}).empty());

  ASSERT_TRUE(Put(L"CellText", L"3;3", L"link").ok());
  ASSERT_TRUE(Put(L"CellType", L"3;3", L"Hyperlink").ok());
  const CCellPosition link = Grid(3, 3);
  // GetHyperlinkRect takes grid coordinates, which is why the cell 3;3 goes through Grid first.
  const CRect rcLink = m_p->GetHyperlinkRect(link.m_nCol, link.m_nRow);
  ASSERT_FALSE(rcLink.IsRectEmpty());
  EXPECT_TRUE(CellRect(3, 3).PtInRect(rcLink.TopLeft()));
  Click(rcLink.CenterPoint());
  // The hyperlink event takes the place of the ordinary click: asking for both kinds returns just
  // the one.
  EXPECT_EQ(Take({kOnHyperClick, kOnClick}),
            (std::vector<std::wstring>{L"19:3;3|" + Pt(rcLink.CenterPoint()) + L"|Left|0|0"}));
  EXPECT_EQ(Access(m_p).SelPos(), Grid(2, 2)) << "a hyperlink press moves nothing";
  // The cursor shows what a press would do; leaving the control ends the
  // hot parts and tells the host.
  struct Cursor {
    CPoint pt;
    int n;
  } cursors[] = {{rcLink.CenterPoint(), 4},
                 {CPoint(m_p->GetCellRectangle(1, 0).right - 1, 3), 0}};
  for (const Cursor& c : cursors) {
    // Messages sent by the test are not real mouse input, so Windows sends no WM_SETCURSOR after
    // them. The move finds the hot part, and the message sent by hand then makes the control
    // choose its cursor.
    Send(WM_MOUSEMOVE, c.pt);
    ::SendMessageW(m_p->GetSafeHwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(m_p->GetSafeHwnd()),
                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), Access(m_p).Cursor(c.n)) << c.n;
  }
  // The hyperlink is made hot again so that leaving the control has a hot part to end.
  Send(WM_MOUSEMOVE, rcLink.CenterPoint());
  m_sink->calls.clear();
  m_p->OnMouseExit();
  EXPECT_EQ(Take({10004}), (std::vector<std::wstring>{L"10004:"}));
  ::SendMessageW(m_p->GetSafeHwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(m_p->GetSafeHwnd()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  // The pointer was last reported over the link, so a cursor other than the link's shows that the
  // exit cleared the hot state.
  EXPECT_NE(::GetCursor(), Access(m_p).Cursor(4));
}

TEST_F(Mouse, ComboButtonOpensItsListWithAnEditAndClosesIt) {
  ASSERT_TRUE(Put(L"CellType", L"2;2", L"Combo").ok());
  Click(Centre(2, 2));
  ASSERT_TRUE(Access(m_p).HasFocus());
  m_sink->calls.clear();
  const CPoint button(CellRect(2, 2).right - 4, Centre(2, 2).y);
  Send(WM_MOUSEMOVE, button);
  Send(WM_LBUTTONDOWN, button);
  EXPECT_EQ(Access(m_p).PressState(), 10);
  // Opening the list starts an edit, announced with ComboDropDown as its reason; no click is
  // reported beside it.
  EXPECT_EQ(Take({kBeforeEdit, kOnClick}), (std::vector<std::wstring>{L"32:2;2|ComboDropDown"}));
  CComboPopup* pList = Access(m_p).ComboPopup();
  ASSERT_NE(pList, nullptr);
  Send(WM_LBUTTONUP, button);
  EXPECT_EQ(Access(m_p).PressState(), 0);
  EXPECT_EQ(Access(m_p).ComboPopup(), pList) << "released on the button: the list stays";
  // Pressed again while the list shows: it closes and nothing else happens.
  ASSERT_TRUE(pList->IsPopupVisible());
  Send(WM_MOUSEMOVE, button);
  Send(WM_LBUTTONDOWN, button);
  // pList is still used after the closing press, so that press has to hide the popup without
  // destroying it. The release off the button further down is different: it leaves no popup at
  // all.
  EXPECT_FALSE(pList->IsPopupVisible());
  EXPECT_TRUE(Take({kBeforeEdit}).empty());
  Send(WM_LBUTTONUP, button);
  // Released off the button, the list is closed.
  Send(WM_MOUSEMOVE, button);
  Send(WM_LBUTTONDOWN, button);
  Send(WM_LBUTTONUP, Centre(2, 2) - CPoint(20, 0));
  EXPECT_EQ(Access(m_p).PressState(), 0);
  EXPECT_EQ(Access(m_p).ComboPopup(), nullptr);
  // Ends the edit that opening the list began, before the fixture takes the control down.
  m_p->AbortCellEdit();
}

TEST_F(Mouse, CheckBoxClicksToggleAndMixedBecomesChecked) {
  ASSERT_TRUE(Put(L"CellType", L"1;1", L"Check Box").ok());
  struct Case {
    const wchar_t* before;
    const wchar_t* after;
  } cases[] = {{L"0", L"1"}, {L"1", L"0"}, {L"2", L"1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    ASSERT_TRUE(Put(L"CellCheck", L"1;1", c.before).ok());
    // The box is where the last paint put it.
    ::RedrawWindow(m_p->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    CRect box;
    // Hot rectangles are looked up by the cell object, not by its position, so the coordinates are
    // first turned into a cell.
    ASSERT_TRUE(Access(m_p).HotRects().Lookup(m_p->GetCell(Grid(1, 1).m_nCol, Grid(1, 1).m_nRow),
                                              box));
    m_sink->calls.clear();
    Click(box.CenterPoint());
    // The event carries the state before and after the click. Mixed, 2, goes to 1 and not to 0, so
    // a third click state is never reached by clicking.
    EXPECT_EQ(Take({kOnCheckChanged}),
              (std::vector<std::wstring>{L"20:1;1|" + std::wstring(c.before) + L"|" + c.after}));
    EXPECT_EQ(Get(L"CellCheck", L"1;1"), c.after);
  }
  // Released outside the box: unchanged.
  const CRect cell = CellRect(1, 1);
  CRect box;
  Access(m_p).HotRects().Lookup(m_p->GetCell(Grid(1, 1).m_nCol, Grid(1, 1).m_nRow), box);
  Send(WM_MOUSEMOVE, box.CenterPoint());
  Send(WM_LBUTTONDOWN, box.CenterPoint(), MK_LBUTTON);
  // This point is still in the cell but at its lower right corner, outside the box. The press
  // began inside the box, so the release point alone decides that nothing toggles.
  Send(WM_LBUTTONUP, CPoint(cell.right - 2, cell.bottom - 2));
  EXPECT_TRUE(Take({kOnCheckChanged}).empty());
  // The last case above took the cell from 2 to 1, and that value has to survive.
  EXPECT_EQ(Get(L"CellCheck", L"1;1"), L"1");
}

TEST_F(Mouse, DoubleClickOnTheCurrentCellEditsOnlyWithDblClickToEdit) {
  for (long nOn : {1L, 0L}) {
    SCOPED_TRACE(nOn);
    ASSERT_TRUE(PutP(L"DblClickToEdit", std::to_wstring(nOn)).ok());
    EXPECT_EQ(GetP(L"DblClickToEdit"), std::to_wstring(nOn));
    const CPoint pt = Centre(2, 2);
    // The first click makes the cell current, since it is a double click on the current cell that
    // is tested; its events are then cleared.
    Click(pt);
    m_sink->calls.clear();
    Send(WM_LBUTTONDBLCLK, pt, MK_LBUTTON);
    std::vector<std::wstring> expected = {L"14:2;2|" + Pt(pt) + L"|Left|0|0"};
    // The double-click event fires with the property on or off. The edit, and its announcement
    // after that event, depend on the property.
    if (nOn) expected.push_back(L"32:2;2|Double Click");
    EXPECT_EQ(Take({kOnDblClick, kBeforeEdit}), expected);
    EXPECT_EQ(Mgr().IsEditVisible() != FALSE, nOn != 0);
    Send(WM_LBUTTONUP, pt);
    // Closes the edit so that the second pass, with the property off, does not find one left open
    // by the first.
    m_p->AbortCellEdit();
  }
}

TEST_F(Mouse, OnMouseMoveOnlyWhenNotSuppressedWithItsLocation) {
  EXPECT_EQ(GetP(L"SuppressMouseMoveEvent"), L"1");
  const CPoint cell = Centre(2, 2);
  Send(WM_MOUSEMOVE, cell);
  EXPECT_TRUE(Take({kOnMouseMove}).empty());
  // Cleared first, so the check after the next statement shows that this property does mark the
  // control modified.
  SetModifiedFlagClear();
  ASSERT_TRUE(PutP(L"SuppressMouseMoveEvent", L"0").ok());
  EXPECT_TRUE(IsModified());
  // Twenty pixels past the last vertical line there are no cells, which the event reports as
  // Workspace with an empty cell field.
  const CPoint beyond(Access(m_p).VertLines().GetLast().m_nPosition + 20, cell.y);
  const CPoint onLine(CellRect(2, 2).right, cell.y);
  CRect client;
  ::GetClientRect(m_p->GetSafeHwnd(), &client);
  const CPoint outside(client.right + 5, cell.y);
  // The expected text holds the cell, the point, the button, Shift, Control and the location. The
  // third case holds two buttons, left and middle, and reports Left; the last lies 5 pixels past
  // the client area and names no cell.
  struct Case {
    CPoint pt;
    WPARAM keys;
    std::wstring expected;
  } cases[] = {
      {beyond, 0, L"17:|" + Pt(beyond) + L"|None|0|0|Workspace"},
      {cell, MK_RBUTTON, L"17:2;2|" + Pt(cell) + L"|Right|0|0|Cell"},
      {onLine, MK_LBUTTON | MK_MBUTTON, L"17:2;2|" + Pt(onLine) + L"|Left|0|0|RightGrid"},
      {outside, 0, L"17:|" + Pt(outside) + L"|None|0|0|Border"},
  };
  for (const Case& c : cases) {
    Send(WM_MOUSEMOVE, c.pt, c.keys);
    EXPECT_EQ(Take({kOnMouseMove}), (std::vector<std::wstring>{c.expected}));
  }
}

TEST_F(Mouse, OneWheelMessageScrollsOneStepWhateverItsDelta) {
  Dimension(3, 100);
  m_p->RecalcScrollMetrics(TRUE);
  ASSERT_TRUE(Access(m_p).VScrollNeeded());
  // The step has a column part and a row part, 1 and 2, so one step down moves two rows.
  ASSERT_TRUE(PutP(L"ScrollStep", L"1" + FM() + L"2").ok());
  const int nFirst = Access(m_p).ScrollPos().m_nRow;
  // WM_MOUSEWHEEL carries screen coordinates, unlike the other mouse messages sent here.
  CPoint screen = Centre(1, 1);
  ::ClientToScreen(m_p->GetSafeHwnd(), &screen);
  const auto wheel = [&](short delta) {
    ::SendMessageW(m_p->GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta),
                   MAKELPARAM(screen.x, screen.y));
  };
  // Three notches in one message still make one step: the top row goes from nFirst to nFirst + 2,
  // not nFirst + 6, and one scroll event is reported.
  wheel(-3 * WHEEL_DELTA);
  EXPECT_EQ(Access(m_p).ScrollPos().m_nRow, nFirst + 2);
  EXPECT_EQ(Take({kVScroll}).size(), 1u);
  wheel(-WHEEL_DELTA / 2);  // less than a notch: nothing
  EXPECT_EQ(Access(m_p).ScrollPos().m_nRow, nFirst + 2);
  // Five notches back undo the single step, which also shows that the half notch before left no
  // movement behind.
  wheel(WHEEL_DELTA * 5);
  EXPECT_EQ(Access(m_p).ScrollPos().m_nRow, nFirst);
}

TEST_F(Mouse, SizingAColumnIsConfinedAtMinCellSizeAndAlwaysReleased) {
  ASSERT_TRUE(PutP(L"MinCellSize", L"10").ok());
  const CCellPosition col = Grid(1, 1);
  const int nWidth = m_p->GetColumnWidth(col.m_nCol, FALSE);
  const CRect header = m_p->GetCellRectangle(col.m_nCol, 0);
  const CPoint border(header.right - 1, header.CenterPoint().y);
  Send(WM_MOUSEMOVE, border);
  ASSERT_TRUE(Access(m_p).ColBorderHot());
  Send(WM_LBUTTONDOWN, border, MK_LBUTTON);
  ASSERT_EQ(Access(m_p).PressState(), 1);
  EXPECT_EQ(::GetCapture(), m_p->GetSafeHwnd());
  RECT clip;
  ::GetClipCursor(&clip);
  // The left limit of the drag is the column's left edge plus the minimum of 10, turned into
  // screen coordinates because the clip rectangle uses them.
  CPoint left(header.left + 10, 0);
  ::ClientToScreen(m_p->GetSafeHwnd(), &left);
  // The limit is compared only when the control says that it did confine the cursor.
  if (Access(m_p).CursorClipped()) {
    EXPECT_EQ(clip.left, left.x);
  }
  Send(WM_MOUSEMOVE, CPoint(border.x + 25, border.y), MK_LBUTTON);
  Send(WM_LBUTTONUP, CPoint(border.x + 25, border.y));
  // The pointer was taken 25 pixels to the right of the border, and the column grows by exactly
  // that.
  EXPECT_EQ(m_p->GetColumnWidth(col.m_nCol, FALSE), nWidth + 25);
  EXPECT_EQ(Access(m_p).PressState(), 0);
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_FALSE(Access(m_p).CursorClipped());
  ::GetClipCursor(&clip);
  EXPECT_GT(clip.right - clip.left, header.Width() + 100) << "the cursor stays confined";

  // A release left of the confinement (a message, not the mouse) leaves the
  // minimum.
  const CPoint border2(m_p->GetCellRectangle(col.m_nCol, 0).right - 1, border.y);
  Send(WM_MOUSEMOVE, border2);
  Send(WM_LBUTTONDOWN, border2, MK_LBUTTON);
  // Released at the column's own left edge, the width would come to about nothing; the minimum of
  // 10 is kept instead.
  Send(WM_LBUTTONUP, CPoint(header.left, border.y));
  EXPECT_EQ(m_p->GetColumnWidth(col.m_nCol, FALSE), 10);

  // The capture lost during the drag ends it without a change.
  const CPoint border3(m_p->GetCellRectangle(col.m_nCol, 0).right - 1, border.y);
  Send(WM_MOUSEMOVE, border3);
  Send(WM_LBUTTONDOWN, border3, MK_LBUTTON);
  ASSERT_EQ(Access(m_p).PressState(), 1);
  ::ReleaseCapture();
  // Losing the capture ends the press at once, without waiting for a release. The release sent
  // afterwards, 40 pixels to the right, therefore finds no drag to finish and the width stays 10.
  EXPECT_EQ(Access(m_p).PressState(), 0);
  EXPECT_FALSE(Access(m_p).CursorClipped());
  Send(WM_LBUTTONUP, CPoint(border3.x + 40, border.y));
  EXPECT_EQ(m_p->GetColumnWidth(col.m_nCol, FALSE), 10);
  // Nothing was taken earlier in this test, so the empty list covers all three drags.
  EXPECT_TRUE(Take({kPosChanging, kOnClick}).empty()) << "sizing moves nothing";
}

TEST_F(Mouse, HeaderBandClickSelectsTheColumnThenFiresOnHeaderClick) {
  Access(m_p).ColHeaderRowFlags() |= kHeaderHighlight;
  const CCellPosition col = Grid(3, 1);
  const CPoint pt = m_p->GetCellRectangle(col.m_nCol, 0).CenterPoint();
  Send(WM_MOUSEMOVE, pt);
  Send(WM_LBUTTONDOWN, pt, MK_LBUTTON | MK_SHIFT);
  // The event reports header coordinates, not grid ones, so the expected text is built from the
  // converted position.
  const CCellPosition h = m_p->GridToHeaderPosition(col.m_nCol, 0);
  // Both events are there before the button is released. The position change names the key in its
  // reason, Shift Left Mouse, while the header click gives it as the flag 1.
  EXPECT_EQ(Take({kPosChanged, kOnHeaderClick}),
            (std::vector<std::wstring>{L"3:3;1|1;1|Shift Left Mouse|0",
                                       L"29:" + std::to_wstring(h.m_nCol) + L";" +
                                           std::to_wstring(h.m_nRow) + L"|" + Pt(pt) +
                                           L"|Left|1|0"}));
  Send(WM_LBUTTONUP, pt);
}

TEST_F(Mouse, EditWindowsRightButtonReportsOnClickForTheCurrentCell) {
  // Makes 3;2 current. The points sent below, such as 5,6, do not choose the cell: both reports
  // name 3;2.
  Click(Centre(3, 2));
  m_sink->calls.clear();
  // The forwarded message has no room for key flags, with the mouse message in one parameter and
  // the point in the other. The keys therefore come from the keyboard state set here.
  SetKeys(true, false);
  ::SendMessageW(m_p->GetSafeHwnd(), WM_USER + 13, WM_RBUTTONDOWN, MAKELPARAM(5, 6));
  SetKeys(false, true);
  ::SendMessageW(m_p->GetSafeHwnd(), WM_USER + 13, WM_MOUSEMOVE, MAKELPARAM(7, 8));
  // The second report was sent with a move, which is no button press: it is still passed on as a
  // click, with an empty button name.
  EXPECT_EQ(Take({kOnClick}),
            (std::vector<std::wstring>{L"13:3;2|5,6|Right|1|0", L"13:3;2|7,8||0|1"}));
}

TEST_F(Mouse, EditContextMenuSetsAllSixEditWindows) {
  EXPECT_EQ(GetP(L"EditContextMenu"), L"1");
  SetModifiedFlagClear();
  ASSERT_TRUE(PutP(L"EditContextMenu", L"0").ok());
  for (int i = 0; i < CEditMgr::kWindowCount; ++i) EXPECT_FALSE(Mgr().GetWindow(i).m_bContextMenu);
  EXPECT_EQ(GetP(L"EditContextMenu"), L"0");
  // Any value but zero counts as on and reads back as 1.
  ASSERT_TRUE(PutP(L"EditContextMenu", L"7").ok());
  EXPECT_EQ(GetP(L"EditContextMenu"), L"1");
  ASSERT_TRUE(PutP(L"DblClickToEdit", L"0").ok());
  // The flag was cleared before the first property was set, so this one check covers both
  // properties.
  EXPECT_FALSE(IsModified()) << "neither marks the control modified";
}

TEST_F(Mouse, ClicksOnADisabledControlDoNothing) {
  // The EditTable counts as disabled with its form.
  ::EnableWindow(m_hForm, FALSE);
  Click(Centre(2, 2));
  EXPECT_TRUE(Take({kPosChanging, kOnClick}).empty());
  // The answer depends on whether the form is already the active window: if so the click is merely
  // kept from activating, otherwise it is also swallowed.
  EXPECT_EQ(::SendMessageW(m_p->GetSafeHwnd(), WM_MOUSEACTIVATE,
                           reinterpret_cast<WPARAM>(m_hForm), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            ::GetActiveWindow() == m_hForm ? MA_NOACTIVATE : MA_NOACTIVATEANDEAT);
  ::EnableWindow(m_hForm, TRUE);
}

}  // namespace
