// The Office 2007 look of the date picker: colours from the "DatePicker"
// section of the theme image set and its picture push button.
#pragma once

#include "xtp/datepicker/XTPDatePickerPaintManager.h"

class CXTPResourceImages;

class CXTPDatePickerThemeOffice2007 : public CXTPDatePickerPaintManager {
 public:
  void RefreshMetrics() override;
  void DrawButton(CDC* pDC, CRect rcButton, const CString& strButton, BOOL bIsDown,
                  BOOL bIsHighLight) override;

 protected:
  // The key's colour, or the default when the set has no value for it.
  virtual COLORREF ReadThemeColor(LPCTSTR pcszKey, COLORREF clrDefault);
  // The keyed colours and the values derived from them.
  void RefreshThemeColors();
  // The "PUSHBUTTON" picture of the set; FALSE without it.
  BOOL DrawThemeButton(CXTPResourceImages* pImages, CDC* pDC, CRect rcButton,
                       const CString& strButton, BOOL bIsDown, BOOL bIsHighLight);
  static COLORREF ReadIniColor(CXTPResourceImages* pImages, LPCTSTR pcszKey, COLORREF clrDefault);
};
