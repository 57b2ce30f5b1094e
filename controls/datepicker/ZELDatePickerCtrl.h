// The DatePicker control: the date picker window on a host form, with day
// styles, a kept selection and theme names.
#pragma once

#include <windows.h>

#include "controls/datepicker/ZELDatePickerControlEx.h"
#include "controls/datepicker/ZELDatePickerDayFont.h"
#include "controls/datepicker/ZELDatePickerIds.h"
#include "core/helpers/OCArray.h"
#include "server/ZELControl.h"
#include "core/values/ZELDataDate.h"

// Wraps a date picker child window held by value and keeps beside it what the host has set: the
// theme name, a sorted selection and a map of day styles. The host reaches it through the dispatch
// members, the child through the notification handlers, FireClick and the two static callbacks.
class CZELDatePickerCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELDatePickerCtrl)
 protected:
#include "mfc/ole/MembersFire.h"
#include "controls/datepicker/ZELDatePickerMembers.h"

 public:
  CZELDatePickerCtrl();
  ~CZELDatePickerCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_DATEPICKER; }
  // Runs for loading as well as saving; pPX->IsLoading() tells which.
  void DoPropExchange(CPropExchange* pPX) override;
  void OnControlGotFocus(CWnd* pOldWnd) override;
  // Last chance to alter the window's styles in cs; returning FALSE stops the creation.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnDraw(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;

  // --- Dispatch members ---
  long GetAutosize();
  void SetAutosize(long nValue);
  BSTR GetDayOfWeekNames();
  void SetDayOfWeekNames(LPCTSTR lpszValue);
  BSTR GetDayStyle(LPCTSTR lpszIndex);
  void SetDayStyle(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  long GetFirstDayOfWeek();
  void SetFirstDayOfWeek(long nValue);
  BSTR GetFirstMonth();
  void SetFirstMonth(LPCTSTR lpszValue);
  BSTR GetFirstWeekOfYear();
  void SetFirstWeekOfYear(LPCTSTR lpszValue);
  long GetFocus();
  // GetFocus, SetFocus, GetFont and SetFont hide the CWnd members of the same names in this class,
  // so a call meant for the window's own focus or font must be qualified.
  void SetFocus(long nValue);
  BSTR GetFont();
  void SetFont(LPCTSTR lpszValue);
  BSTR GetGridSize();
  void SetGridSize(LPCTSTR lpszValue);
  long GetHighlightToday();
  void SetHighlightToday(long nValue);
  long GetMaxSelCount();
  void SetMaxSelCount(long nValue);
  long GetMonthDelta();
  void SetMonthDelta(long nValue);
  BSTR GetMonthNames();
  void SetMonthNames(LPCTSTR lpszValue);
  long GetNoncontinuousSelection();
  void SetNoncontinuousSelection(long nValue);
  long GetNoneButtonVisible();
  void SetNoneButtonVisible(long nValue);
  BSTR GetRange();
  void SetRange(LPCTSTR lpszValue);
  long GetRightToLeft();
  void SetRightToLeft(long nValue);
  BSTR GetSelection();
  void SetSelection(LPCTSTR lpszValue);
  long GetShowNonMonthDays();
  void SetShowNonMonthDays(long nValue);
  long GetShowWeekNumbers();
  void SetShowWeekNumbers(long nValue);
  BSTR GetTheme();
  void SetTheme(LPCTSTR lpszValue);
  long GetTodayButtonVisible();
  void SetTodayButtonVisible(long nValue);
  void EnsureVisible(long nDate);
  void EnsureVisibleSelection();
  void ScrollLeft(long nCount);
  void ScrollRight(long nCount);
  // The style comes first here but second in ApplyDayStyle. Both arguments are texts, so the
  // compiler does not notice a swap.
  void SetDayStyles(LPCTSTR lpszStyle, LPCTSTR lpszDays);

  // The child window's clicks (see CXTPDatePickerControlEx).
  void FireClick(CXTPDatePickerItemMonth* pMonth, LPCWSTR lpszButton, BOOL bDouble, CPoint point);
  // Keys the host form handles.
  void ForwardKey(UINT nChar, BOOL bFromChild);

  // A reference to the member itself: it is valid only as long as this control and must not be
  // deleted.
  CXTPDatePickerControlEx& GetPicker() { return m_wndDatePicker; }
  CZELDatePickerDayFont* FindDayStyle(const COleDateTime& dt) const;

 protected:
  BYTE m_bRightToLeft = 0;
  CString m_strTheme;
  OCSortedArray<CZELDataDate> m_selection;
  // The map holds plain pointers, so removing or replacing an entry does not delete its style
  // object.
  CMap<int, int, CZELDatePickerDayFont*, CZELDatePickerDayFont*> m_mapDayStyles{10};
  // Declared after the selection and the style map, so it is destroyed before them.
  CXTPDatePickerControlEx m_wndDatePicker;

  // Returning -1 makes the window creation fail, 0 lets it go on.
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  // WM_DESTROY reaches a parent before its children are destroyed, so the picker's window can
  // still exist here.
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnMonthChanged(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnSelectionChanged(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  void Changed(bool bInvalidate = true);
  void ApplyDayStyle(const CString& strDays, const CString& strStyle);
  void CollectSelection(OCSortedArray<CZELDataDate>& target);
  void ClearDayStyles();
  CFont* PainterDayFont();

  // Static, so there is no this: the callback can reach control state only through its arguments.
  static void DayMetricsCallback(CXTPDatePickerControl* pControl, const COleDateTime& dtDay,
                                 XTP_DAYITEM_METRICS* pMetrics, void* pParam);
  static BOOL DayBackgroundCallback(CDC* pDC, CRect rcDay, const COleDateTime* pdtDay,
                                    void* pParam);
};
