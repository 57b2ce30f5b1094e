// The report control object: its defaults, the objects it owns, window
// creation under a parent and the redraw rule of nested updates.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "mfc/Win.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "zel/testing/MessageRecorder.h"

namespace {

// A parent window that counts what its children tell it.
class ParentWnd : public CWnd {
 public:
  // WS_POPUP lets the window exist without an owner. WS_VISIBLE matters too: Windows keeps no
  // update region for a child whose parent is hidden, and the redraw test below reads exactly that
  // region.
  ParentWnd() {
    CreateEx(0, AfxRegisterWndClass(0), L"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
  }
  // Tests declare the parent ahead of their controls, so the controls are destructed first and
  // still find a live parent window.
  ~ParentWnd() override { DestroyWindow(); }
};

// No window is created here, so these values come from the constructor alone.
TEST(ReportControl, DefaultsOfANewControl) {
  CXTPReportControl report;
  const struct {
    const char* name;
    // One signed 64-bit type holds BOOL, int and UINT members alike and keeps -1 apart from
    // 0xFFFFFFFF. Brace initialisation rejects narrowing, which is why the timer id is cast
    // explicitly in its entry.
    long long value, expected;
  } fields[] = {
      {"move pivot", report.m_bMovePivot, FALSE},
      {"filter tab-only", report.m_bFilterTabOnly, FALSE},
      {"force pagination", report.m_bForcePagination, FALSE},
      {"selection excludes group rows", report.m_bSelectionExcludeGroupRows, TRUE},
      {"mouse-down x", report.m_mouseDownState.ptMouse.x, -1},
      {"mouse-down y", report.m_mouseDownState.ptMouse.y, -1},
      {"mouse-down row", report.m_mouseDownState.nRowIndex, -1},
      {"mouse-down selected", report.m_mouseDownState.bRowSelected, FALSE},
      {"last button message", report.m_nLastButtonMessage, 0},
      {"double buffering", report.m_bDoubleBuffering, TRUE},
      {"needs redraw", report.m_bChanged, TRUE},
      {"update lock count", report.m_nLockUpdateCount, 0},
      {"horizontal scroll mode", report.m_scrollModeH, 2},
      {"vertical scroll mode", report.m_scrollModeV, 1},
      {"horizontal offset", report.m_nLeftOffset, 0},
      {"horizontal step", report.m_nHScrollStep, 7},
      {"vertical step", report.m_nVScrollStep, 7},
      {"show group box", report.m_bShowGroupBox, FALSE},
      {"sort record children", report.m_bSortRecordChilds, FALSE},
      {"mouse mode", report.m_mouseMode, 0},
      {"multiple selection", report.m_bMultipleSelection, TRUE},
      {"Ctrl-less multi-select", report.m_bMultiSelectionMode, FALSE},
      {"show tooltips", report.m_bShowTooltips, TRUE},
      {"check-box click", report.m_bCheckBoxClick, TRUE},
      {"skip group rows on focus", report.m_bSkipGroupsFocus, TRUE},
      {"lock expansion", report.m_bLockExpand, FALSE},
      {"expand-all keys off", report.m_bExpandAllKeysOff, FALSE},
      {"focus sub-items", report.m_bFocusSubItems, FALSE},
      {"edit on click", report.m_bEditOnClick, TRUE},
      {"edit on delayed click", report.m_bEditOnDelayClick, FALSE},
      {"edit on double click", report.m_bEditOnDoubleClick, TRUE},
      {"show header", report.m_bHeaderVisible, TRUE},
      {"show footer", report.m_bFooterVisible, FALSE},
      {"select focused row on populate", report.m_bInitialSelectionEnable, TRUE},
      {"show focus frame", report.m_bShowFocusFrame, TRUE},
      {"vertical bar shown", report.m_bVScrollBarVisible, FALSE},
      {"horizontal bar shown", report.m_bHScrollBarVisible, FALSE},
      {"drag-scroll period", report.m_nAutoVScrollTimerResolution, 200},
      {"drag pending", report.m_bPrepareDrag, FALSE},
      {"filter hidden columns", report.m_bFilterHiddenColumns, FALSE},
      {"parent filter mode", report.m_nParentFilterMode, 0},
      {"drag mode", report.m_bDragMode, 1},
      {"drop marker", report.m_nDropPos, -1},
      {"layout busy", report.m_bAdjustLayoutRunning, FALSE},
      {"drag-scroll timer", static_cast<long long>(report.m_uAutoScrollTimerID), 0},
      {"watermark alpha", report.m_WatermarkTransparency, 100},
      {"watermark alignment", report.m_WatermarkAlignment, 0x100},
      {"pending visible row", report.m_nEnsureVisibleRowIdx, -1},
      {"pending visible column", report.m_nEnsureVisibleColumnIdx, -1},
      {"icon cell width", report.m_iIconWidthSpacing, 0},
      {"icon cell height", report.m_iIconHeightSpacing, 0},
      {"icon column", report.m_iIconViewColumn, -1},
      {"strict best fit", report.m_bStrictBestFit, FALSE},
      {"Tab does not edit", report.m_bTabNotEdit, FALSE},
      {"desktop tracker mode", report.m_bDesktopTrackerMode, FALSE},
      {"variable row height", report.m_bFreeHeightMode, FALSE},
      {"default record row height", report.m_nDefaultRowFreeHeight, 20},
      {"created by Create", report.m_bCreated, FALSE},
      {"icon view", report.m_bIconView, FALSE},
      {"icon columns", report.m_iIconPerRow, 0},
      {"delayed-edit period", report.m_uiDelayEditMaxTime, ::GetDoubleClickTime() + 50},
      {"pending edit row", report.m_iLastRqstEditRow, -1},
      {"pending edit column", report.m_iLastRqstEditCol, -1},
      {"clear selection on empty click", report.m_bSelectionClearOnEmptyClick, FALSE},
      {"selection without focus", report.m_bShowSelectionWithoutFocus, FALSE},
  };
  // EXPECT rather than ASSERT, so one run reports every default that differs, each by its name.
  for (const auto& f : fields) EXPECT_EQ(f.expected, f.value) << f.name;
  UINT nLines = 0;
  ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0);
  // The wheel setting belongs to the user's system, so the expected value is asked from Windows
  // instead of being written down as a number.
  EXPECT_EQ(nLines, report.m_nWheelLines);
  ASSERT_NE(nullptr, report.GetColumns());
  // The column collection already points back to its control before any window exists.
  EXPECT_EQ(&report, report.GetColumns()->GetReportControl());
  EXPECT_NE(nullptr, report.GetImageManager());
  EXPECT_NE(nullptr, report.GetToolTipContext());
  EXPECT_NE(nullptr, report.m_pCachedToolTipInfo);
  EXPECT_EQ(nullptr, report.GetFocusedColumn());
  EXPECT_EQ(nullptr, report.GetSafeHwnd());
}

TEST(ReportControl, CreatesItsClassOnceAsAChild) {
  ParentWnd parent;
  ASSERT_NE(nullptr, parent.GetSafeHwnd());
  CXTPReportControl first, second;
  ASSERT_TRUE(first.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 101));
  // The class name XTPReport is in use by now, so this Create has to succeed with a class that is
  // already registered.
  ASSERT_TRUE(second.Create(WS_CHILD, CRect(0, 0, 50, 50), &parent, 102));
  EXPECT_TRUE(first.m_bCreated);
  wchar_t szClass[32] = {};
  ::GetClassNameW(first.GetSafeHwnd(), szClass, 32);
  EXPECT_STREQ(L"XTPReport", szClass);
  WNDCLASSW wc = {};
  // The class may be found under the module's instance or without one. The first lookup that
  // succeeds fills wc, and the checks below read it.
  ASSERT_TRUE(::GetClassInfoW(AfxGetInstanceHandle(), L"XTPReport", &wc) ||
              ::GetClassInfoW(nullptr, L"XTPReport", &wc));
  // Masked, so further class styles do not fail the test. Without CS_DBLCLKS Windows would send no
  // double-click messages to the control.
  EXPECT_EQ(static_cast<UINT>(CS_DBLCLKS), wc.style & CS_DBLCLKS);
  // With a null brush the default window procedure answers WM_ERASEBKGND with 0. The nonzero
  // answer expected below therefore has to come from the control itself.
  EXPECT_EQ(nullptr, wc.hbrBackground);
  // WM_ERASEBKGND is answered as done.
  HDC hdc = ::GetDC(first.GetSafeHwnd());
  EXPECT_NE(0, ::SendMessageW(first.GetSafeHwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0));
  ::ReleaseDC(first.GetSafeHwnd(), hdc);
}

// The lock count goes 0, 2, 1, 0 here. A redraw asked for while it is above zero is remembered in
// m_bChanged and reaches the screen when the count returns to zero.
TEST(ReportControl, OnlyTheOutermostEndUpdateInvalidates) {
  ParentWnd parent;
  CXTPReportControl report;
  ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 101));
  HWND hWnd = report.GetSafeHwnd();
  ::ValidateRect(hWnd, nullptr);
  // Passing FALSE just looks at the update region without erasing the background, so asking does
  // not change the answer of a later call.
  auto Pending = [&] { return ::GetUpdateRect(hWnd, nullptr, FALSE) != FALSE; };
  report.BeginUpdate();
  report.BeginUpdate();
  // The flag is TRUE from construction. Clearing it first proves that RedrawControl sets it even
  // while updates are locked.
  report.m_bChanged = FALSE;
  report.RedrawControl();
  EXPECT_TRUE(report.m_bChanged);
  EXPECT_FALSE(Pending());
  report.EndUpdate();
  // The inner end takes the count from 2 to 1, which is still locked, so nothing may be
  // invalidated yet.
  EXPECT_FALSE(Pending());
  EXPECT_EQ(1, report.GetLockUpdateCount());
  report.EndUpdate();
  EXPECT_TRUE(Pending());
  EXPECT_EQ(0, report.GetLockUpdateCount());
  ::ValidateRect(hWnd, nullptr);
  // An unmatched end leaves the count at zero, so later redraws still show.
  report.EndUpdate();
  // At -1 the next BeginUpdate would reach 0 and lock nothing.
  EXPECT_EQ(0, report.GetLockUpdateCount());
  ::ValidateRect(hWnd, nullptr);
  ::SendMessageW(hWnd, XTP_REPORT_WM_REDRAW, 0, 0);
  // SendMessage returns after the control has handled the message, and the region was validated
  // just before, so a pending region can come from this redraw alone.
  EXPECT_TRUE(Pending());
}

TEST(ReportControl, DestroyedWithColumnsTellsTheParentNothing) {
  ParentWnd parent;
  zel::testing::MessageRecorder recorder;
  recorder.Watch(parent.GetSafeHwnd(), "parent");
  {
    CXTPReportControl report;
    ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 101));
    report.GetColumns()->Add(new CXTPReportColumn(0, L"A", 50));
    report.GetColumns()->Add(new CXTPReportColumn(1, L"B", 50));
    // Focus goes to a column that the Clear below removes, so the control has to drop its pointer
    // instead of keeping a stale one.
    report.SetFocusedColumn(report.GetColumns()->GetAt(1));
    report.GetColumns()->Clear();
    EXPECT_EQ(nullptr, report.GetFocusedColumn());
    // One column stays in place, so that the destruction really has a column to take down.
    report.GetColumns()->Add(new CXTPReportColumn(2, L"C", 50));
    // Column changes are told as they happen; destruction tells nothing.
    recorder.Clear();
    // The window goes first and the control object at the end of the scope. Both happen before the
    // recorded messages are read.
    report.DestroyWindow();
  }
  // Other messages may arrive, such as the WM_PARENTNOTIFY that Windows sends when a child is
  // destroyed. Notifications are what the control must not send.
  for (const auto& m : recorder.messages()) EXPECT_NE(static_cast<UINT>(WM_NOTIFY), m.message);
}

}  // namespace
