// COleDateTime and COleDateTimeSpan: OLE automation dates with a status.
//
// A date is a double counting days since 30 December 1899 00:00; the integer
// part is the day and the fraction the time of day. Before 1899 the fraction
// is still a positive time of day: -1.25 is 29 December 1899 06:00. Ordering,
// differences and arithmetic therefore work on a linear time (-1.25 counts as
// -0.75) and convert back. Valid dates run from 1 January 100 to 31 December
// 9999; breaking a date into fields rounds to the nearest second.
//
// Text: Format(flags, lcid) and ParseDateTime go through the OLE conversions
// (VarBstrFromDate, VarDateFromStr); Format(picture) through the C run time's
// wcsftime. An invalid date formats as "Invalid DateTime", a null one as "".
//
// A span is a double counting days, with the same three states; spans beyond
// +-3615897 days are invalid. Arithmetic on a null operand gives null, else on
// an invalid one invalid.
#pragma once

#include <windows.h>
#include <oleauto.h>
#include <time.h>

#include "mfc/core/String.h"

// winbase.h's Win16 alias for GetTickCount would swallow
// COleDateTime::GetCurrentTime.
#ifdef GetCurrentTime
#undef GetCurrentTime
#endif

class CArchive;
struct tagDBTIMESTAMP;  // DBTIMESTAMP of <oledb.h>

// What the field getters answer for a date that is not valid.
#define AFX_OLE_DATETIME_ERROR (-1)
#define AFX_OLE_DATETIME_HALFSECOND (1.0 / (2.0 * (60.0 * 60.0 * 24.0)))

class COleDateTimeSpan {
 public:
  enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };

  COleDateTimeSpan() noexcept : m_span(0), m_status(valid) {}
  COleDateTimeSpan(double dblSpanSrc) noexcept;
  COleDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept;

  COleDateTimeSpan& operator=(double dblSpanSrc) noexcept;

  DateTimeSpanStatus GetStatus() const noexcept { return m_status; }
  void SetStatus(DateTimeSpanStatus status) noexcept { m_status = status; }
  // Valid unless the result is out of range.
  void SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept;

  // Whole units of the span rounded to the nearest second, cut toward zero.
  double GetTotalDays() const noexcept;
  double GetTotalHours() const noexcept;
  double GetTotalMinutes() const noexcept;
  double GetTotalSeconds() const noexcept;
  // The parts of the rounded span; all carry the span's sign.
  LONG GetDays() const noexcept;
  LONG GetHours() const noexcept;    // -23 to 23
  LONG GetMinutes() const noexcept;  // -59 to 59
  LONG GetSeconds() const noexcept;  // -59 to 59

  operator double() const noexcept { return m_span; }

  // Exact comparisons of the day counts; false when either is not valid
  // (two null spans are equal).
  bool operator==(const COleDateTimeSpan& span) const noexcept;
  bool operator!=(const COleDateTimeSpan& span) const noexcept { return !(*this == span); }
  bool operator<(const COleDateTimeSpan& span) const noexcept;
  bool operator>(const COleDateTimeSpan& span) const noexcept;
  bool operator<=(const COleDateTimeSpan& span) const noexcept;
  bool operator>=(const COleDateTimeSpan& span) const noexcept;

  COleDateTimeSpan operator+(const COleDateTimeSpan& span) const noexcept;
  COleDateTimeSpan operator-(const COleDateTimeSpan& span) const noexcept;
  COleDateTimeSpan& operator+=(const COleDateTimeSpan& span) noexcept;
  COleDateTimeSpan& operator-=(const COleDateTimeSpan& span) noexcept;
  COleDateTimeSpan operator-() const noexcept;

  // %D days, %H hours, %M minutes, %S seconds (two digits), %% a percent
  // sign; other text is copied. "Invalid DateTimeSpan" when invalid, "" when
  // null.
  CString Format(LPCTSTR pFormat) const;
  CString Format(UINT nFormatID) const;  // picture from the string table

  double m_span;
  DateTimeSpanStatus m_status;

 private:
  void CheckRange() noexcept;
};

class COleDateTime {
 public:
  enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

  // The local time, to the second.
  static COleDateTime GetCurrentTime();

  COleDateTime() noexcept : m_dt(0), m_status(valid) {}
  // Valid whatever the value; the field getters answer out-of-range values
  // with AFX_OLE_DATETIME_ERROR.
  COleDateTime(DATE dtSrc) noexcept : m_dt(dtSrc), m_status(valid) {}
  // VariantChangeType to VT_DATE; invalid (0) when that fails.
  COleDateTime(const VARIANT& varSrc);
  // The local time of a C time (seconds since 1970 UTC); invalid before 1970.
  COleDateTime(__time32_t timeSrc);
  COleDateTime(__time64_t timeSrc);
  // Milliseconds and the day of the week are ignored.
  COleDateTime(const SYSTEMTIME& systimeSrc);
  // A UTC file time, converted to local time; milliseconds dropped.
  COleDateTime(const FILETIME& filetimeSrc);
  // Invalid (0) unless year 100-9999, month 1-12, day within the month, hour
  // 0-23, minute and second 0-59.
  COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
  // MS-DOS date and time words (DosDateTimeToVariantTime).
  COleDateTime(WORD wDosDate, WORD wDosTime);

  COleDateTime& operator=(DATE dtSrc) noexcept;
  COleDateTime& operator=(const VARIANT& varSrc);
  COleDateTime& operator=(__time32_t timeSrc);
  COleDateTime& operator=(__time64_t timeSrc);
  COleDateTime& operator=(const SYSTEMTIME& systimeSrc);
  COleDateTime& operator=(const FILETIME& filetimeSrc);
  COleDateTime& operator=(const UDATE& udate);

  operator DATE() const noexcept { return m_dt; }

  DateTimeStatus GetStatus() const noexcept { return m_status; }
  void SetStatus(DateTimeStatus status) noexcept { m_status = status; }

  // Fields rounded to the nearest second. False (fields untouched) when the
  // date is not valid or out of range. Milliseconds are 0.
  bool GetAsSystemTime(SYSTEMTIME& sysTime) const;
  bool GetAsUDATE(UDATE& udate) const;  // with the day of the year
  bool GetAsDBTIMESTAMP(tagDBTIMESTAMP& timeStamp) const;  // fraction 0

  int GetYear() const;
  int GetMonth() const;      // 1-12
  int GetDay() const;        // 1-31
  int GetHour() const;       // 0-23
  int GetMinute() const;     // 0-59
  int GetSecond() const;     // 0-59
  int GetDayOfWeek() const;  // 1 = Sunday to 7 = Saturday
  int GetDayOfYear() const;  // 1 = 1 January

  // 0 when set; otherwise the status becomes invalid (the value 0) and the
  // result is invalid (1). SetDate sets midnight; SetTime the time of day
  // on 30 December 1899 (day 0).
  int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
  int SetDate(int nYear, int nMonth, int nDay);
  int SetTime(int nHour, int nMin, int nSec);

  // Calendar order. Equal: both valid and the same moment, or both null.
  // The ordering operators are false when either is not valid.
  bool operator==(const COleDateTime& date) const noexcept;
  bool operator!=(const COleDateTime& date) const noexcept { return !(*this == date); }
  bool operator<(const COleDateTime& date) const noexcept;
  bool operator>(const COleDateTime& date) const noexcept;
  bool operator<=(const COleDateTime& date) const noexcept;
  bool operator>=(const COleDateTime& date) const noexcept;

  // Results outside the valid range are invalid.
  COleDateTime operator+(const COleDateTimeSpan& dateSpan) const noexcept;
  COleDateTime operator-(const COleDateTimeSpan& dateSpan) const noexcept;
  COleDateTime& operator+=(const COleDateTimeSpan& dateSpan) noexcept;
  COleDateTime& operator-=(const COleDateTimeSpan& dateSpan) noexcept;
  COleDateTimeSpan operator-(const COleDateTime& date) const noexcept;

  // VarDateFromStr. On failure the date becomes invalid (0) and the result
  // false; a null text fails. Out of memory raises CMemoryException*.
  bool ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT);

  // VarBstrFromDate with the flags (VAR_DATEVALUEONLY, VAR_TIMEVALUEONLY, ...)
  // and locale; a failure raises COleException* (CMemoryException* when out
  // of memory).
  CString Format(DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT) const;
  // wcsftime codes of the C run time ("%Y-%m-%d %H:%M:%S", "%#d", "%j", ...).
  // Wine's gives an empty text for pictures with %y, %c or %x before 1900.
  CString Format(LPCTSTR pFormat) const;
  CString Format(UINT nFormatID) const;  // picture from the string table

  DATE m_dt;
  DateTimeStatus m_status;

 private:
  void SetFromTime64(__time64_t timeSrc);
  void SetFromSystemTime(const SYSTEMTIME& st);
};

// Archive form of both classes: the status as a 4-byte LONG, then the value
// as an 8-byte double.
CArchive& operator<<(CArchive& ar, const COleDateTime& dateSrc);
CArchive& operator>>(CArchive& ar, COleDateTime& dateSrc);
CArchive& operator<<(CArchive& ar, const COleDateTimeSpan& dateSpanSrc);
CArchive& operator>>(CArchive& ar, COleDateTimeSpan& dateSpanSrc);
