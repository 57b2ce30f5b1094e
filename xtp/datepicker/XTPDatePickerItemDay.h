// One day cell of a month item, and the drawing metrics of one day.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/core/OleDateTime.h"

class CXTPDatePickerControl;
class CXTPDatePickerItemMonth;

// Colours and font of one day as it is drawn; the window's owners may change them.
class XTP_DAYITEM_METRICS : public CCmdTarget {
 public:
  XTP_DAYITEM_METRICS() = default;
  // Re-creates the font from the given one; null changes nothing.
  void SetFont(CFont* pFont);
  CFont* GetFont() { return &m_fntText; }

  COLORREF clrForeground = 0;
  COLORREF clrBackground = 0;

 protected:
  CFont m_fntText;
};

class CXTPDatePickerItemDay : public CCmdTarget {
 public:
  CXTPDatePickerItemDay(CXTPDatePickerControl* pControl, CXTPDatePickerItemMonth* pMonth,
                        COleDateTime dtDay);

  virtual void Draw(CDC* pDC);

  BOOL IsToday(const COleDateTime& dt) const;
  const COleDateTime& GetDate() const { return m_dtDay; }
  const CRect& GetRect() const { return m_rcDay; }
  void SetRect(const CRect& rc) { m_rcDay = rc; }
  BOOL IsVisible() const { return m_bVisible; }
  CXTPDatePickerItemMonth* GetMonth() const { return m_pMonth; }
  CXTPDatePickerControl* GetDatePickerControl() const { return m_pControl; }

 protected:
  CXTPDatePickerControl* m_pControl;
  CXTPDatePickerItemMonth* m_pMonth;
  COleDateTime m_dtDay;
  CRect m_rcDay;
  BOOL m_bVisible = FALSE;  // the last Draw drew it
};
