// CSliderCtrl: the common controls' trackbar ("msctls_trackbar32"). Its
// WM_HSCROLL / WM_VSCROLL and control colour reach the reflected entries of
// a derived class (ON_WM_HSCROLL_REFLECT, ON_WM_CTLCOLOR_REFLECT).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "mfc/win/Wnd.h"

class CSliderCtrl : public CWnd {
  DECLARE_DYNAMIC(CSliderCtrl)
 public:
  CSliderCtrl() = default;
  ~CSliderCtrl() override;

  // The class is registered on the first Create; TBS_* options in dwStyle.
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  int GetRangeMin() const;
  int GetRangeMax() const;
  void GetRange(int& nMin, int& nMax) const;
  void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
  void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
  void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);

  // The control keeps the position inside the range.
  int GetPos() const;
  void SetPos(int nPos);

  // The selection range (TBS_ENABLESELRANGE).
  void GetSelection(int& nMin, int& nMax) const;
  void SetSelection(int nMin, int nMax);
  void ClearSel(BOOL bRedraw = FALSE);

  // Needs TBS_AUTOTICKS.
  void SetTicFreq(int nFreq);
  int GetNumTics() const;

  // Page: PageUp/PageDown and clicks beside the thumb; line: the arrow keys.
  int GetPageSize() const;
  int SetPageSize(int nSize);  // answers the previous size
  int GetLineSize() const;
  int SetLineSize(int nSize);
};
