#include "controls/ribbon/ZELDateTimeCtrl.h"

#include "core/values/ZELDataDate.h"

namespace {
constexpr wchar_t kDefaultDateFormat[] = L"dd/MM/yy";
constexpr wchar_t kBlankDateFormat[] = L" ";
}  // namespace

CString RibbonDateFormat(CString strFormat) {
  if (strFormat.IsEmpty()) strFormat = kDefaultDateFormat;
  strFormat.Replace(L'D', L'd');
  strFormat.Replace(L'm', L'M');
  strFormat.Replace(L'Y', L'y');
  return strFormat;
}

void CZELDateTimeCtrl::ShowBlank() {
  m_bEmpty = TRUE;
  CDateTimeCtrl::SetFormat(kBlankDateFormat);
}

BOOL CZELDateTimeCtrl::SetFormat(LPCTSTR lpszFormat) {
  ShowBlank();
  m_strFormat = lpszFormat ? lpszFormat : kDefaultDateFormat;
  return TRUE;
}

void CZELDateTimeCtrl::SetValue(LPCTSTR lpszValue) {
  CString strValue(lpszValue ? lpszValue : L"");
  strValue.Trim();
  if (strValue.IsEmpty()) {
    ShowBlank();
    return;
  }
  m_bEmpty = FALSE;
  // 64 bits, so that no number can wrap past the clamp.
  const __int64 nDays =
      static_cast<__int64>(CZELData::DateToDays(1967, 12, 31)) + _wtoi64(strValue);
  const int nDay = static_cast<int>(nDays < 0                    ? 0
                                    : nDays > CZELData::kMaxDays ? CZELData::kMaxDays
                                                                 : nDays);
  CDateTimeCtrl::SetFormat(m_strFormat);
  int nYear = 0, nMonth = 0, nDayOfMonth = 0;
  CZELData::DaysToDate(nDay, nYear, nMonth, nDayOfMonth);
  // A day the picker cannot hold (outside its range or that of
  // COleDateTime) would leave it showing its old date under the new value:
  // blank instead.
  if (!SetTime(COleDateTime(nYear, nMonth, nDayOfMonth, 0, 0, 0))) ShowBlank();
}

CString CZELDateTimeCtrl::GetValue() const {
  if (m_bEmpty) return CString();
  COleDateTime time;
  GetTime(time);
  return CZELDataDate(time).GetInternal();
}

CString CZELDateTimeCtrl::ShowPickedDate() {
  COleDateTime time;
  GetTime(time);
  CDateTimeCtrl::SetFormat(m_strFormat);
  m_bEmpty = FALSE;
  return CZELDataDate(time).GetInternal();
}
