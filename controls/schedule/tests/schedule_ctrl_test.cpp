// The Schedule control's window: what its creation makes, where the panes
// and the dividers lie, the divider drag, the mirrored layout, and the
// profile read at creation and written at destruction.
#include "ScheduleCtrlTesting.h"

#include "controls/schedule/views/ZELScheduleDay.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

using zel::schedule_testing::Access;
using zel::schedule_testing::ScheduleCtrlTest;

class ScheduleWindow : public ScheduleCtrlTest {};

TEST_F(ScheduleWindow, CreationMakesThePanesTheViewAndNoBorder) {
  CZELScheduleCtrl* p = Make();
  ASSERT_NE(p, nullptr);
  Access a(p);
  const HWND hWnd = p->GetSafeHwnd();
  EXPECT_EQ(::GetDlgItem(hWnd, ZEL_SCHEDULE_DATEPICKER_ID), a.picker().GetSafeHwnd());
  EXPECT_EQ(::GetDlgItem(hWnd, ZEL_SCHEDULE_TREE_ID), a.tree().GetSafeHwnd());
  ASSERT_NE(a.view(), nullptr);
  EXPECT_EQ(::GetDlgItem(hWnd, ZEL_SCHEDULE_VIEW_ID), a.view()->GetSafeHwnd());
  EXPECT_NE(dynamic_cast<CZELScheduleDay*>(a.view()), nullptr);
  wchar_t name[32] = {};
  ::GetWindowTextW(a.view()->GetSafeHwnd(), name, 32);
  EXPECT_STREQ(name, L"Schedule");
  EXPECT_EQ(a.view()->m_pDatePicker, &a.picker());
  EXPECT_EQ(a.view()->m_pTree, &a.tree());
  EXPECT_EQ(::GetWindowLongW(hWnd, GWL_STYLE) & WS_BORDER, 0);
  EXPECT_EQ(::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(p->GetBorderType(), 0);
  const DWORD dwTree = static_cast<DWORD>(::GetWindowLongW(a.tree().GetSafeHwnd(), GWL_STYLE));
  for (DWORD s : {DWORD(TVS_HASBUTTONS), DWORD(TVS_HASLINES), DWORD(TVS_LINESATROOT),
                  DWORD(TVS_SHOWSELALWAYS), DWORD(WS_VISIBLE)})
    EXPECT_EQ(dwTree & s, s) << std::hex << s;
  EXPECT_EQ(dwTree & TVS_DISABLEDRAGDROP, 0u);
  // The state images: three 16 x 15 cells from bitmap 104, the tree's own.
  EXPECT_EQ(a.stateImages().GetImageCount(), 3);
  EXPECT_EQ(reinterpret_cast<HIMAGELIST>(
                ::SendMessageW(a.tree().GetSafeHwnd(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0)),
            a.stateImages().GetSafeHandle());
  EXPECT_TRUE(a.tree().HasCheckBoxImage());
  EXPECT_EQ(a.tree().GetOwner(), p);
  EXPECT_EQ(a.itemHashSize(), CZELScheduleCtrl::kItemHashSize);
  EXPECT_EQ(a.apptHashSize(), CZELScheduleCtrl::kApptHashSize);
}

// The view reads the control's own context-menu flag (it leaves the
// cursor alone while the menu is tracked), also a view that replaced
// another.
TEST_F(ScheduleWindow, TheViewReadsTheControlsContextMenuFlag) {
  CZELScheduleCtrl* p = Make();
  ASSERT_NE(p, nullptr);
  Access a(p);
  for (const wchar_t* view : {L"", L"SingleDayHorz", L"MultiDayHorz", L"SingleDay"}) {
    SCOPED_TRACE(view);
    if (*view) p->SetView(view);
    ASSERT_NE(a.view(), nullptr);
    ASSERT_EQ(a.view()->m_pContextMenuOpen, &a.contextMenuOpen());
    a.contextMenuOpen() = 1;
    EXPECT_EQ(*a.view()->m_pContextMenuOpen, 1);
    a.contextMenuOpen() = 0;
  }
}

// Weeks start on Sunday, the Today button shows and the None button not,
// the picker draws no border of its own and exactly today is selected.
TEST_F(ScheduleWindow, TheDatePickerStartsOnSundayWithTodaySelected) {
  CZELScheduleCtrl* p = Make();
  ASSERT_NE(p, nullptr);
  Access a(p);
  auto& picker = a.picker();
  EXPECT_EQ(picker.GetFirstDayOfWeek(), 1);
  EXPECT_TRUE(picker.IsTodayButtonVisible());
  EXPECT_FALSE(picker.IsNoneButtonVisible());
  EXPECT_EQ(picker.GetBorderStyle(), 0);
  EXPECT_FALSE(picker.IsMultiSelectionMode());
  COleDateTime dtFirst, dtLast;
  ASSERT_TRUE(picker.GetSelRange(dtFirst, dtLast));
  const COleDateTime today = CXTPCalendarUtils::GetCurrentTime();
  EXPECT_EQ(CZELDataDate(dtFirst).GetDays(), CZELDataDate(today).GetDays());
  EXPECT_EQ(CZELDataDate(dtLast).GetDays(), CZELDataDate(today).GetDays());
  // The themed border around a client edge.
  EXPECT_NE(::GetWindowLongW(picker.GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
}

TEST_F(ScheduleWindow, AFreshProfileGivesBothDividersAt161) {
  CZELScheduleCtrl* p = Make();
  ASSERT_NE(p, nullptr);
  Access a(p);
  EXPECT_EQ(a.panes().m_nDividerVert, 161);
  EXPECT_EQ(a.panes().m_nDividerHorz, 161);
  EXPECT_EQ(ChildRect(p, a.picker()), CRect(0, 0, 158, 158));
  EXPECT_EQ(ChildRect(p, a.tree()), CRect(0, 164, 158, kHeight));
  EXPECT_EQ(ChildRect(p, *a.view()), CRect(164, 0, kWidth, kHeight));
}

// Dragged dividers are written when the control goes, with the autosize
// flag and the size of every entity whose id a key can hold, and the next
// control starts from them.
TEST_F(ScheduleWindow, TheProfileKeepsDividersAutosizeAndEntitySizes) {
  CZELScheduleCtrl* p = Make();
  ASSERT_NE(p, nullptr);
  {
    Access a(p);
    CZELScheduleEntity* e1 = a.AddEntity(L"E1");
    CZELScheduleEntity* e2 = a.AddEntity(L"a=b");
    CZELScheduleEntity* e3 = a.AddEntity(L"E3");
    e1->m_nSize = 40;
    e2->m_nSize = 50;
    e3->m_nSize = 0;  // never changed: written all the same
    // Hand-set widths: with Autosize on, each resize of the view below
    // spreads the columns anew.
    a.view()->m_nAutosize = 0;
    const HWND h = p->GetSafeHwnd();
    ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(160, 300));
    ::SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(230, 300));
    ::SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(230, 300));
    ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 162));
    ::SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 250));
    ::SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(50, 250));
  }
  Destroy(p);
  EXPECT_EQ(ProfileInt(L"OLE Schedule", L"DividerVert"), 231);
  EXPECT_EQ(ProfileInt(L"OLE Schedule", L"DividerHorz"), 249);
  EXPECT_EQ(ProfileInt(L"Widths", L"Autosize"), 0);
  EXPECT_EQ(ProfileInt(L"Widths", L"E1"), 40);
  EXPECT_EQ(ProfileInt(L"Widths", L"E3"), 0);
  // The id that would cut the key is not written, not even as "a".
  EXPECT_EQ(ProfileInt(L"Widths", L"a"), -12345);
  wchar_t keys[512] = {};
  ::GetPrivateProfileStringW(L"Widths", nullptr, L"", keys, 512, m_ini.c_str());
  std::wstring names;
  for (const wchar_t* k = keys; *k; k += wcslen(k) + 1) names += std::wstring(k) + L";";
  EXPECT_EQ(names, L"Autosize;E1;E3;");

  CZELScheduleCtrl* q = Make();
  ASSERT_NE(q, nullptr);
  Access b(q);
  EXPECT_EQ(b.panes().m_nDividerVert, 231);
  EXPECT_EQ(b.panes().m_nDividerHorz, 249);
  EXPECT_EQ(b.view()->m_nAutosize, 0);
  EXPECT_EQ(ChildRect(q, *b.view()).left, 234);
}

// Profile values are outside input: far outside the client they still
// leave every pane its room, also for a window that gets its size later.
TEST_F(ScheduleWindow, DividersFromTheProfileStayInsideTheClient) {
  const struct {
    const wchar_t* vert;
    const wchar_t* horz;
    CRect rc;
  } cases[] = {
      {L"5000", L"5000", CRect(0, 0, kWidth, kHeight)},
      {L"-300", L"-7", CRect(0, 0, kWidth, kHeight)},
      {L"5000", L"5000", CRect(0, 0, 0, 0)},
  };
  for (const auto& k : cases) {
    WriteProfile(L"OLE Schedule", L"DividerVert", k.vert);
    WriteProfile(L"OLE Schedule", L"DividerHorz", k.horz);
    CZELScheduleCtrl* p = Make(k.rc);
    ASSERT_NE(p, nullptr);
    if (k.rc.IsRectEmpty()) p->MoveWindow(0, 0, kWidth, kHeight);
    Access a(p);
    const CRect picker = ChildRect(p, a.picker());
    const CRect tree = ChildRect(p, a.tree());
    const CRect view = ChildRect(p, *a.view());
    const int nMin = CZELSchedulePanes::kDragMargin - CZELSchedulePanes::kDividerHalf;
    EXPECT_GE(picker.Width(), nMin) << k.vert;
    EXPECT_GE(picker.Height(), nMin) << k.horz;
    EXPECT_GE(tree.Height(), nMin) << k.horz;
    EXPECT_GE(view.Width(), nMin) << k.vert;
    EXPECT_LE(view.right, kWidth) << k.vert;
    EXPECT_LE(tree.bottom, kHeight) << k.horz;
    Destroy(p);
  }
}

TEST_F(ScheduleWindow, HiddenPanesGiveTheirRoomAway) {
  CZELScheduleCtrl* p = Make();
  ASSERT_NE(p, nullptr);
  Access a(p);
  p->SetShowCalendar(0);
  EXPECT_FALSE(a.picker().IsWindowVisible());
  // The tree fills the pane column; the horizontal band lies under it.
  EXPECT_EQ(ChildRect(p, a.tree()), CRect(0, 0, 158, kHeight));
  p->SetShowTree(0);
  EXPECT_FALSE(a.tree().IsWindowVisible());
  EXPECT_EQ(ChildRect(p, *a.view()), CRect(0, 0, kWidth, kHeight));
  // No divider reacts to the mouse.
  ::SendMessageW(p->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(161, 300));
  EXPECT_EQ(a.dragMode(), zelDragNone);
  ::SendMessageW(p->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(161, 300));
  EXPECT_EQ(p->GetShowCalendar(), 0);
  p->SetShowCalendar(1);
  p->SetShowTree(1);
  EXPECT_EQ(ChildRect(p, a.picker()), CRect(0, 0, 158, 158));
  EXPECT_EQ(ChildRect(p, *a.view()), CRect(164, 0, kWidth, kHeight));
}

// Every mouse move of a drag moves the panes; the cursor is kept 100
// pixels inside the window along the drag.
TEST_F(ScheduleWindow, ADividerDragMovesThePanesLive) {
  CZELScheduleCtrl* p = Make(CRect(10, 10, 10 + kWidth, 10 + kHeight));
  ASSERT_NE(p, nullptr);
  Access a(p);
  const HWND h = p->GetSafeHwnd();
  ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(163, 200));
  EXPECT_EQ(a.dragMode(), zelDragVert);
  // The moves over the panes come to the control too.
  EXPECT_EQ(::GetCapture(), h);
  CRect rcWindow, rcClip;
  ::GetWindowRect(h, &rcWindow);
  ::GetClipCursor(&rcClip);
  EXPECT_EQ(rcClip, CRect(rcWindow.left + 100, rcWindow.top + 2, rcWindow.right - 100,
                          rcWindow.bottom - 2));
  for (int x : {200, 300, 250}) {
    ::SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 200));
    // The grab point stays 2 pixels right of the divider's centre.
    EXPECT_EQ(ChildRect(p, *a.view()).left, x - 2 + 3) << x;
    EXPECT_EQ(ChildRect(p, a.tree()).right, x - 2 - 3) << x;
    EXPECT_EQ(ChildRect(p, a.picker()).right, x - 2 - 3) << x;
  }
  ::SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(250, 200));
  EXPECT_EQ(a.dragMode(), zelDragNone);
  EXPECT_EQ(::GetCapture(), nullptr);
  ::GetClipCursor(&rcClip);
  EXPECT_GT(rcClip.Width(), rcWindow.Width());  // released
  ::SendMessageW(h, WM_MOUSEMOVE, 0, MAKELPARAM(400, 200));
  EXPECT_EQ(a.panes().m_nDividerVert, 248);

  ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 160));
  EXPECT_EQ(a.dragMode(), zelDragHorz);
  ::GetClipCursor(&rcClip);
  EXPECT_EQ(rcClip, CRect(rcWindow.left + 2, rcWindow.top + 100, rcWindow.left + 248 - 1,
                          rcWindow.bottom - 100));
  ::SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 260));
  EXPECT_EQ(ChildRect(p, a.picker()).bottom, 261 - 3);
  EXPECT_EQ(ChildRect(p, a.tree()).top, 261 + 3);
  ::SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(20, 260));
}

// A drag whose capture is taken away ends there and frees the cursor.
TEST_F(ScheduleWindow, ADragEndsWhenItLosesTheCapture) {
  CZELScheduleCtrl* p = Make();
  ASSERT_NE(p, nullptr);
  Access a(p);
  const HWND h = p->GetSafeHwnd();
  CRect rcWindow, rcClip;
  ::GetWindowRect(h, &rcWindow);
  ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(161, 200));
  ASSERT_EQ(a.dragMode(), zelDragVert);
  ::SetCapture(a.tree().GetSafeHwnd());
  EXPECT_EQ(a.dragMode(), zelDragNone);
  ::GetClipCursor(&rcClip);
  EXPECT_GT(rcClip.Width(), rcWindow.Width());
  ::ReleaseCapture();
  ::SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 200));
  EXPECT_EQ(a.panes().m_nDividerVert, 161);
}

// ScheduleOnLeft mirrors the layout and the divider on the far half.
TEST_F(ScheduleWindow, ScheduleOnLeftMirrorsTheLayout) {
  CZELScheduleCtrl* p = Make();
  ASSERT_NE(p, nullptr);
  Access a(p);
  p->SetScheduleOnLeft(1);
  EXPECT_EQ(p->GetScheduleOnLeft(), 1);
  EXPECT_EQ(a.panes().m_nDividerVert, kWidth - 161);
  EXPECT_EQ(ChildRect(p, *a.view()), CRect(0, 0, kWidth - 164, kHeight));
  EXPECT_EQ(ChildRect(p, a.picker()), CRect(kWidth - 158, 0, kWidth, 158));
  EXPECT_EQ(ChildRect(p, a.tree()), CRect(kWidth - 158, 164, kWidth, kHeight));
  p->SetScheduleOnLeft(1);  // already so: nothing moves
  EXPECT_EQ(a.panes().m_nDividerVert, kWidth - 161);
  // The horizontal divider's confinement follows the pane column.
  CRect rcWindow, rcClip;
  ::GetWindowRect(p->GetSafeHwnd(), &rcWindow);
  ::SendMessageW(p->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kWidth - 50, 161));
  ::GetClipCursor(&rcClip);
  EXPECT_EQ(rcClip.left, rcWindow.left + kWidth - 161 - 1);
  EXPECT_EQ(rcClip.right, rcWindow.right - 2);
  ::SendMessageW(p->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(kWidth - 50, 161));
  p->SetScheduleOnLeft(0);
  EXPECT_EQ(a.panes().m_nDividerVert, 161);
  EXPECT_EQ(ChildRect(p, *a.view()), CRect(164, 0, kWidth, kHeight));
}

// The control draws the grip dots of both dividers and nothing else.
TEST_F(ScheduleWindow, TheControlDrawsTheGripDots) {
  CZELScheduleCtrl* p = Make();
  ASSERT_NE(p, nullptr);
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bmp;
  HDC hScreen = ::GetDC(nullptr);
  ASSERT_TRUE(bmp.Attach(::CreateCompatibleBitmap(hScreen, kWidth, kHeight)));
  ::ReleaseDC(nullptr, hScreen);
  CBitmap* pOld = dc.SelectObject(&bmp);
  dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(1, 2, 3));
  p->DrawControl(&dc, CRect(0, 0, kWidth, kHeight), CRect(0, 0, kWidth, kHeight));
  const COLORREF dark = ::GetSysColor(COLOR_BTNSHADOW);
  const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  // Vertical divider 158..164: x = 160, first dot at y = 210 - 12 - 1.
  EXPECT_EQ(dc.GetPixel(160, kHeight / 2 - 12), dark);
  EXPECT_EQ(dc.GetPixel(162, kHeight / 2 - 12 + 2), light);
  EXPECT_EQ(dc.GetPixel(160, kHeight / 2 - 12 + 24), dark);
  EXPECT_EQ(dc.GetPixel(160, kHeight / 2 - 12 + 28), RGB(1, 2, 3));
  // Horizontal divider over the pane column 0..158: y = 160.
  EXPECT_EQ(dc.GetPixel(79 - 12, 160), dark);
  EXPECT_EQ(dc.GetPixel(300, 300), RGB(1, 2, 3));
  dc.SelectObject(pOld);
}

// Two controls on one form keep their own panes and dividers.
TEST_F(ScheduleWindow, ASecondControlOnTheFormKeepsItsOwnLayout) {
  CZELScheduleCtrl* p = Make(CRect(0, 0, 380, kHeight));
  CZELScheduleCtrl* q = Make(CRect(380, 0, kWidth, kHeight));
  ASSERT_NE(p, nullptr);
  ASSERT_NE(q, nullptr);
  Access a(p), b(q);
  q->SetScheduleOnLeft(1);
  EXPECT_EQ(a.panes().m_bScheduleOnLeft, FALSE);
  EXPECT_EQ(ChildRect(p, *a.view()).left, 164);
  EXPECT_EQ(ChildRect(q, *b.view()), CRect(0, 0, 380 - 164, kHeight));
  EXPECT_NE(a.tree().GetSafeHwnd(), b.tree().GetSafeHwnd());
  p->SetCancel(1);
  EXPECT_EQ(q->GetCancel(), 0);
  EXPECT_EQ(*a.view()->m_pCancel, 1);
}

}  // namespace
