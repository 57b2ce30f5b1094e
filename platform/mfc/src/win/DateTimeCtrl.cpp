// CDateTimeCtrl: the date and time picker's messages.
#include "mfc/win/DateTimeCtrl.h"

// Wraps the system date and time picker by sending it one DTM_ message per call. A COleDateTime
// travels as a SYSTEMTIME, while its status maps to and from the control's GDT_ flags, so a picker
// that shows no date comes back as a null value and a success, not as an error.
IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

CDateTimeCtrl::~CDateTimeCtrl() = default;

BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  // The picker's window class must be registered before CWnd::Create can name it.
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_DATE_CLASSES};
  ::InitCommonControlsEx(&icc);
  return CWnd::Create(DATETIMEPICK_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CDateTimeCtrl::SetFormat(LPCTSTR pstrFormat) {
  return SendMessage(DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(pstrFormat)) != 0;
}

BOOL CDateTimeCtrl::SetTime(const COleDateTime& timeNew) {
  SYSTEMTIME st = {};
  switch (timeNew.GetStatus()) {
    case COleDateTime::valid:
      if (!timeNew.GetAsSystemTime(st)) return FALSE;
      return SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st)) != 0;
    case COleDateTime::null:
      // Some pickers read the structure even for none.
      return SendMessage(DTM_SETSYSTEMTIME, GDT_NONE, reinterpret_cast<LPARAM>(&st)) != 0;
    // An invalid value sends nothing, so the control keeps the date it had.
    default:
      return FALSE;
  }
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* pTimeNew) {
  if (pTimeNew)
    return SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(pTimeNew)) != 0;
  SYSTEMTIME st = {};
  return SendMessage(DTM_SETSYSTEMTIME, GDT_NONE, reinterpret_cast<LPARAM>(&st)) != 0;
}

DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME pTimeDest) const {
  return static_cast<DWORD>(SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(pTimeDest)));
}

BOOL CDateTimeCtrl::GetTime(COleDateTime& timeDest) const {
  SYSTEMTIME st = {};
  // GDT_ERROR is -1; as a DWORD it matches neither case and lands in default.
  switch (GetTime(&st)) {
    case GDT_VALID:
      timeDest = COleDateTime(st);
      return TRUE;
    case GDT_NONE:
      // Zero is itself a date (30 December 1899), so the status is what tells none from a real
      // day.
      timeDest.m_dt = 0;
      timeDest.SetStatus(COleDateTime::null);
      return TRUE;
    default:
      timeDest.m_dt = 0;
      timeDest.SetStatus(COleDateTime::invalid);
      return FALSE;
  }
}

BOOL CDateTimeCtrl::SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange) {
  SYSTEMTIME st[2] = {};
  WPARAM flags = 0;
  // An absent or non-valid bound leaves its bit clear: with just a minimum, flags is GDTR_MIN and
  // st[1] stays zero.
  if (pMinRange && pMinRange->GetStatus() == COleDateTime::valid) {
    // Leaving before the message keeps the control's old range whole.
    if (!pMinRange->GetAsSystemTime(st[0])) return FALSE;
    flags |= GDTR_MIN;
  }
  if (pMaxRange && pMaxRange->GetStatus() == COleDateTime::valid) {
    if (!pMaxRange->GetAsSystemTime(st[1])) return FALSE;
    flags |= GDTR_MAX;
  }
  return SendMessage(DTM_SETRANGE, flags, reinterpret_cast<LPARAM>(st)) != 0;
}

DWORD CDateTimeCtrl::GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const {
  SYSTEMTIME st[2] = {};
  const DWORD flags =
      static_cast<DWORD>(SendMessage(DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(st)));
  COleDateTime* ends[2] = {pMinRange, pMaxRange};
  const DWORD bits[2] = {GDTR_MIN, GDTR_MAX};
  for (int i = 0; i < 2; ++i) {
    // Either pointer may be null when the caller wants one end; the returned flags still describe
    // both.
    if (!ends[i]) continue;
    if (flags & bits[i]) {
      *ends[i] = COleDateTime(st[i]);
    } else {
      ends[i]->m_dt = 0;
      ends[i]->SetStatus(COleDateTime::null);
    }
  }
  return flags;
}
