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
  // The metrics' own font: a copy of the default font when none was set.
  CFont* GetFont();

  // The painter's default font, taken without a copy: a day whose owners
  // leave the font alone is drawn in it, and no font is made per day.
  void SetDefaultFont(CFont* pFont) { m_pDefaultFont = pFont; }
  // The font the day is drawn in: its own when set (or asked for), else the default.
  CFont* GetDrawFont() { return m_fntText.GetSafeHandle() ? &m_fntText : m_pDefaultFont; }

  COLORREF clrForeground = 0;
  COLORREF clrBackground = 0;

 protected:
  CFont m_fntText;
  CFont* m_pDefaultFont = nullptr;  // not owned
};

// A date's year x 12 + month (-13 for a date without them) and its day of
// the month, taken apart once and kept until the date changes: a day is
// asked for them on every drawing, and taking a date apart is costly.
class CXTPDatePickerDateParts {
 public:
  int MonthIndex(const COleDateTime& dt) {
    Update(dt);
    return m_nMonthIndex;
  }
  int Day(const COleDateTime& dt) {
    Update(dt);
    return m_nDay;
  }

 private:
  void Update(const COleDateTime& dt) {
    const DATE date = static_cast<DATE>(dt);
    if (m_bTaken && date == m_date && dt.GetStatus() == m_status) return;
    SYSTEMTIME st = {};
    if (dt.GetStatus() == COleDateTime::valid && dt.GetAsSystemTime(st)) {
      m_nMonthIndex = st.wYear * 12 + st.wMonth;
      m_nDay = st.wDay;
    } else {
      m_nMonthIndex = -13;  // as year -1 and month -1 give
      m_nDay = dt.GetDay();
    }
    m_date = date;
    m_status = dt.GetStatus();
    m_bTaken = true;
  }
  bool m_bTaken = false;
  DATE m_date = 0;
  COleDateTime::DateTimeStatus m_status = COleDateTime::valid;
  int m_nMonthIndex = -13;
  int m_nDay = 0;
};

class CXTPDatePickerItemDay : public CCmdTarget {
 public:
  CXTPDatePickerItemDay(CXTPDatePickerControl* pControl, CXTPDatePickerItemMonth* pMonth,
                        COleDateTime dtDay);

  virtual void Draw(CDC* pDC);

  BOOL IsToday(const COleDateTime& dt) const;
  const COleDateTime& GetDate() const { return m_dtDay; }
  // The date's year x 12 + month and day of the month (CXTPDatePickerDateParts).
  int GetMonthIndex() const { return m_parts.MonthIndex(m_dtDay); }
  int GetDayOfMonth() const { return m_parts.Day(m_dtDay); }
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
  mutable CXTPDatePickerDateParts m_parts;
};
