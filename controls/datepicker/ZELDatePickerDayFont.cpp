/*
 * Merges style texts into one day's colour, fill and font, and writes them out in the same field
 * order.
 */
#include "controls/datepicker/ZELDatePickerDayFont.h"

#include "controls/datepicker/ZELDatePickerDayText.h"
#include "core/helpers/ZELDelimiters.h"

CZELDatePickerDayFont::CZELDatePickerDayFont() {
  m_background.SetNone(TRUE);
  m_textColor.Parse(L"None");
}

void CZELDatePickerDayFont::Apply(const CString& strStyle, CFont* pDayFont) {
  const std::vector<CString> fields = zel::datepicker::SplitText(strStyle, g_chFM, false);
  // An empty or absent field keeps the earlier value, so successive texts add up. Fields are not
  // trimmed: a blank counts as a value.
  if (fields.size() > 0 && !fields[0].IsEmpty()) m_textColor.Parse(fields[0]);
  if (fields.size() > 1 && !fields[1].IsEmpty()) m_background.ParseText(fields[1]);
  if (fields.size() > 2 && !fields[2].IsEmpty()) {
    // Only a style without a font starts from pDayFont; later texts modify the font already held.
    if (!HasFont() && pDayFont && pDayFont->GetSafeHandle()) m_font.CopyFrom(*pDayFont);
    m_font.FromString(fields[2], g_chSVM);
  }
}

CString CZELDatePickerDayFont::GetText(CFont* pDayFont) {
  CString str = m_textColor.GetText();
  str += g_chFM;
  str += m_background.GetText();
  str += g_chFM;
  str += CZELFont::GetString(HasFont() ? &m_font : pDayFont, g_chSVM);
  return str;
}
