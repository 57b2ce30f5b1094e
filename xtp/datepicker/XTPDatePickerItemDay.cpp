#include "xtp/datepicker/XTPDatePickerItemDay.h"

#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/XTPDatePickerPaintManager.h"

void XTP_DAYITEM_METRICS::SetFont(CFont* pFont) {
  if (!pFont || !pFont->GetSafeHandle()) return;
  LOGFONT lf = {};
  pFont->GetLogFont(&lf);
  m_fntText.DeleteObject();
  m_fntText.CreateFontIndirect(&lf);
}

CFont* XTP_DAYITEM_METRICS::GetFont() {
  if (!m_fntText.GetSafeHandle()) SetFont(m_pDefaultFont);
  return &m_fntText;
}

CXTPDatePickerItemDay::CXTPDatePickerItemDay(CXTPDatePickerControl* pControl,
                                             CXTPDatePickerItemMonth* pMonth, COleDateTime dtDay)
    : m_pControl(pControl), m_pMonth(pMonth), m_dtDay(dtDay) {}

void CXTPDatePickerItemDay::Draw(CDC* pDC) {
  m_bVisible = FALSE;
  if (m_rcDay.IsRectEmpty() || !m_pControl || !m_pControl->GetPaintManager()) return;
  m_bVisible = m_pControl->GetPaintManager()->DrawDay(pDC, this);
}

BOOL CXTPDatePickerItemDay::IsToday(const COleDateTime& dt) const {
  COleDateTime dtToday;
  if (!m_pControl || !m_pControl->GetToday(dtToday)) return FALSE;
  // Two valid dates fall on one day when their whole days agree (the day
  // part of a date value counts toward zero): asked for every drawn day,
  // this spares taking both dates apart.
  auto named = [](const COleDateTime& d) {
    // Valid, and within the years 100 to 9999 that dates can be taken apart in.
    return d.GetStatus() == COleDateTime::valid && static_cast<DATE>(d) >= -657434.0 &&
           static_cast<DATE>(d) < 2958466.0;
  };
  if (named(dt) && named(dtToday))
    return static_cast<long long>(static_cast<DATE>(dt)) ==
           static_cast<long long>(static_cast<DATE>(dtToday));
  return dt.GetYear() == dtToday.GetYear() && dt.GetMonth() == dtToday.GetMonth() &&
         dt.GetDay() == dtToday.GetDay();
}
