// The date picker's Office 2007 look over a theme image set of its own
// (Office 2007, Office 2010 and Windows 7), so that two pickers can show
// two themes at once.
#pragma once

#include "server/shared/ZELResourceTheme.h"
#include "xtp/datepicker/XTPDatePickerThemeOffice2007.h"

class CZELDatePickerResourceTheme : public CZELResourceTheme<CXTPDatePickerThemeOffice2007> {
 public:
  explicit CZELDatePickerResourceTheme(CXTPResourceImages* pResourceImages)
      : CZELResourceTheme<CXTPDatePickerThemeOffice2007>(pResourceImages) {
    m_nPaintTheme = 4;
  }

  // The key's colour in the set's "DatePicker" section, else the default.
  virtual COLORREF GetThemeColor(LPCTSTR pcszKey, COLORREF clrDefault) {
    return ReadIniColor(m_pResourceImages, pcszKey, clrDefault);
  }
  void DrawButton(CDC* pDC, CRect rcButton, const CString& strButton, BOOL bIsDown,
                  BOOL bIsHighLight) override {
    if (!DrawThemeButton(m_pResourceImages, pDC, rcButton, strButton, bIsDown, bIsHighLight))
      CXTPDatePickerPaintManager::DrawButton(pDC, rcButton, strButton, bIsDown, bIsHighLight);
  }

 protected:
  COLORREF ReadThemeColor(LPCTSTR pcszKey, COLORREF clrDefault) override {
    return GetThemeColor(pcszKey, clrDefault);
  }
};
