// The control's date picker pane as the views' drags meet it: made the way
// the tests of date navigation and of drops on a day want it, and its
// points in a view's client coordinates.
#pragma once

#include <gtest/gtest.h>

#include "controls/schedule/views/ZELBorder.h"
#include "controls/schedule/views/ZELScheduleDatePickerControlEx.h"
#include "controls/schedule/views/ZELScheduleNotify.h"
#include "xtp/datepicker/XTPDatePickerItemDay.h"
#include "xtp/datepicker/XTPDatePickerItemMonth.h"

namespace zel::view_testing {

using TestPane = CZELBorder<CZELScheduleDatePickerControlEx>;

// The pane 220 x 230 at the top left of the window playing the control,
// one month from first's, with the Today and None buttons where bButtons
// asks; painted once, as its days count as visible only then.
inline BOOL CreatePane(TestPane& pane, HWND hParent, const COleDateTime& first,
                       BOOL bButtons = FALSE) {
  pane.SetAutoSize(FALSE);
  if (!pane.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 220, 230), CWnd::FromHandle(hParent),
                   ZEL_SCHEDULE_DATEPICKER_ID))
    return FALSE;
  if (bButtons) pane.SetButtonsVisible(TRUE, TRUE);
  pane.SetFirstMonth(first);
  pane.SetGridSize(1, 1);
  pane.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  return TRUE;
}

// A point of the pane's client area in the view's client coordinates.
inline CPoint PaneToView(TestPane& pane, CPoint pt, HWND hView) {
  ::MapWindowPoints(pane.GetSafeHwnd(), hView, &pt, 1);
  return pt;
}

// The centre of day nDay of month nMonth in the pane's first month, in the
// view's client coordinates; a failure and (0, 0) where it is not shown.
inline CPoint PaneDayPoint(TestPane& pane, int nMonth, int nDay, HWND hView) {
  CXTPDatePickerItemMonth* month = pane.GetMonthItem(0);
  for (INT_PTR i = 0; i < month->m_arrDays.GetSize(); ++i) {
    CXTPDatePickerItemDay* item = month->m_arrDays[i];
    const COleDateTime& d = item->GetDate();
    if (d.GetMonth() == nMonth && d.GetDay() == nDay)
      return PaneToView(pane, item->GetRect().CenterPoint(), hView);
  }
  ADD_FAILURE() << "no day " << nDay;
  return CPoint();
}

}  // namespace zel::view_testing
