// CZELDataDateTime and CZELDataDateTimeSpan: a moment in milliseconds since
// 1 January 1 00:00:00.000 and a signed duration in milliseconds, both
// 64-bit. The host's internal form of a date-time is its day count from
// 31 December 1967 with the time of day as the fraction.
#pragma once

#include "mfc/core/OleDateTime.h"
#include "core/values/ZELData.h"
#include "core/values/ZELDataDate.h"
#include "core/values/ZELDataTime.h"

class CZELDataDateTimeSpan;

class CZELDataDateTime : public CZELData {
  DECLARE_SERIAL(CZELDataDateTime)

 public:
  CZELDataDateTime();  // null, 0
  CZELDataDateTime(const CZELDataDateTime& other);
  // Day number x 86400000 + milliseconds, not null (the parts' null flags
  // are not consulted).
  CZELDataDateTime(const CZELDataDate& date, const CZELDataTime& time);
  // Its date and time to the second; null when not valid.
  explicit CZELDataDateTime(const COleDateTime& dateTime);
  CZELDataDateTime& operator=(const CZELDataDateTime& other);

  // The current local date and time to the whole second.
  static CZELDataDateTime Now();

  // Sets the value (not null) when every part is valid; otherwise nothing
  // changes and the result is false.
  bool Set(int year, int month, int day, int hour, int minute, int second, int ms);
  void GetParts(int& year, int& month, int& day, int& hour, int& minute, int& second,
                int& ms) const;
  // Sets each part (not null) when this value is not null.
  void Split(CZELDataDate& date, CZELDataTime& time) const;
  // The parts as values; null parts of a null value.
  CZELDataDate GetDate() const;
  CZELDataTime GetTime() const;
  // Replace one part and keep the other; the value is then not null.
  void SetDate(const CZELDataDate& date);
  void SetTime(const CZELDataTime& time);
  // d days since 31 December 1967 (a negative d counts as 0), rounded to the
  // whole second; not null.
  void SetInternalNumber(double d);
  // The value to the second (milliseconds dropped); a null value, or one
  // outside the COleDateTime range, gives an invalid COleDateTime.
  void GetOleDateTime(COleDateTime& dateTime) const;
  COleDateTime GetOleDateTime() const;

  // Null when either is null; not clamped.
  CZELDataDateTime operator+(const CZELDataDateTimeSpan& span) const;
  CZELDataDateTime operator-(const CZELDataDateTimeSpan& span) const;
  // No change when either is null.
  CZELDataDateTime& operator+=(const CZELDataDateTimeSpan& span);
  // The absolute difference; 0, not null, when either is null.
  CZELDataDateTimeSpan operator-(const CZELDataDateTime& other) const;

  void Serialize(CArchive& ar) override;
  int GetType() const override { return typeDateTime; }
  int Compare(const CZELData* other) const override;
  CString GetInternal() const override;  // "%f" days since 31 December 1967
  void SetInternal(LPCWSTR text) override;
  CString GetISO() const override;  // YYYY-MM-DD HH:MM:SS.mmm
  void SetISO(LPCWSTR text) override;
  CString Format(LPCWSTR conversion) const override;
  void Write(CZELBuffer& buffer) const override;
  void Read(CZELReader& reader) override;

 protected:
  // Sets the value from d days since 31 December 1967, not below 1 January 1,
  // rounded to the whole second; not null.
  void SetFromHostDays(double d);

  __int64 m_nMs;
};

class CZELDataDateTimeSpan : public CZELData {
  DECLARE_SERIAL(CZELDataDateTimeSpan)

 public:
  CZELDataDateTimeSpan();  // 0, not null
  CZELDataDateTimeSpan(const CZELDataDateTimeSpan& other);
  // 0 for a null time span; not null.
  CZELDataDateTimeSpan(const CZELDataTimeSpan& span);
  // days x 86400000 + milliseconds, a null part counting 0; not null.
  CZELDataDateTimeSpan(const CZELDataDateSpan& days, const CZELDataTimeSpan& time);
  CZELDataDateTimeSpan& operator=(const CZELDataDateTimeSpan& other);

  // trunc(minutes x 60000), not null.
  static CZELDataDateTimeSpan FromMinutes(double minutes);

  // Whole days, not below 0; the part below one day (0 to 86399999). Null
  // parts of a null span.
  CZELDataDateSpan GetDateSpan() const;
  CZELDataTimeSpan GetTimeSpan() const;

  // The sum and difference; 0, not null, when either is null.
  CZELDataDateTimeSpan operator+(const CZELDataDateTimeSpan& other) const;
  CZELDataDateTimeSpan operator-(const CZELDataDateTimeSpan& other) const;

  void Serialize(CArchive& ar) override;
  int GetType() const override { return typeDateTimeSpan; }
  int Compare(const CZELData* other) const override;
  CString GetInternal() const override;  // "%f" days
  void SetInternal(LPCWSTR text) override;
  CString GetISO() const override;  // "%d %d:%02d:%02d.%03d"
  void SetISO(LPCWSTR text) override;
  CString Format(LPCWSTR conversion) const override;
  void Write(CZELBuffer& buffer) const override;
  void Read(CZELReader& reader) override;

 protected:
  friend class CZELDataDateTime;

  __int64 m_nMs;
};
