// CDateTimeCtrl: the common controls' date and time picker
// ("SysDateTimePick32"). The parent learns of a changed date through
// WM_NOTIFY with DTN_DATETIMECHANGE.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "mfc/core/OleDateTime.h"
#include "mfc/win/Wnd.h"

class CDateTimeCtrl : public CWnd {
  DECLARE_DYNAMIC(CDateTimeCtrl)
 public:
  CDateTimeCtrl() = default;
  ~CDateTimeCtrl() override;

  // The class is registered on the first Create; DTS_* options in dwStyle.
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // A display format of the picker's letters ("dd/MM/yy"); null restores
  // the one of the style.
  BOOL SetFormat(LPCTSTR pstrFormat);

  // A valid date sets the picker; a null one clears its check box (only
  // with DTS_SHOWNONE); FALSE for an invalid one or when the picker refuses.
  BOOL SetTime(const COleDateTime& timeNew);
  // Null for none (DTS_SHOWNONE).
  BOOL SetTime(const SYSTEMTIME* pTimeNew = nullptr);
  // TRUE with the picker's date, or a null one when it shows none; FALSE,
  // the date invalid, when the picker answers an error.
  BOOL GetTime(COleDateTime& timeDest) const;
  // GDT_VALID, GDT_NONE or GDT_ERROR.
  DWORD GetTime(LPSYSTEMTIME pTimeDest) const;

  // A null end leaves that side open. GetRange answers GDTR_MIN and GDTR_MAX
  // for the ends that are set; an open end reads as a null date.
  BOOL SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange);
  DWORD GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const;
};
