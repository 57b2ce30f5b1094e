// CZELDataTime and CZELDataTimeSpan: a time of day and a duration below one
// day, both in milliseconds. The host's internal form of a time is its
// second count from midnight.
#pragma once

#include "core/values/ZELData.h"

class CZELDataTimeSpan;

class CZELDataTime : public CZELData {
  DECLARE_SERIAL(CZELDataTime)

 public:
  CZELDataTime();  // null, midnight
  CZELDataTime(const CZELDataTime& other);
  // Not null with that time when the hour is 0 to 23 and the minute 0 to 59;
  // otherwise null.
  CZELDataTime(int hour, int minute);
  CZELDataTime& operator=(const CZELDataTime& other);

  // Null when either is null; held within 0 to 86399999 (no wrap).
  CZELDataTime operator+(const CZELDataTimeSpan& span) const;
  CZELDataTime operator-(const CZELDataTimeSpan& span) const;
  // The absolute difference; null when either is null.
  CZELDataTimeSpan operator-(const CZELDataTime& other) const;

  void Serialize(CArchive& ar) override;
  int GetType() const override { return typeTime; }
  int Compare(const CZELData* other) const override;
  CString GetInternal() const override;  // seconds since midnight
  void SetInternal(LPCWSTR text) override;
  CString GetISO() const override;  // HH:MM:SS.mmm
  void SetISO(LPCWSTR text) override;
  CString Format(LPCWSTR conversion) const override;
  void Write(CZELBuffer& buffer) const override;
  void Read(CZELReader& reader) override;

 protected:
  friend class CZELDataDateTime;
  void SetMs(int ms);  // not null

  int m_nMs;
};

class CZELDataTimeSpan : public CZELData {
  DECLARE_SERIAL(CZELDataTimeSpan)

 public:
  CZELDataTimeSpan();  // null, 0
  CZELDataTimeSpan(const CZELDataTimeSpan& other);
  // Held within 0 to 86399999, not null.
  explicit CZELDataTimeSpan(int ms);
  CZELDataTimeSpan& operator=(const CZELDataTimeSpan& other);

  // minutes x 60000, held within 0 to 86399999, not null.
  static CZELDataTimeSpan FromMinutes(int minutes);

  int GetMinutes() const;  // whole minutes; 0 when null
  int GetSeconds() const;  // whole seconds; 0 when null

  // Null when either is null; held within 0 to 86399999.
  CZELDataTimeSpan operator-(const CZELDataTimeSpan& other) const;

  void Serialize(CArchive& ar) override;
  int GetType() const override { return typeTimeSpan; }
  int Compare(const CZELData* other) const override;
  CString GetInternal() const override;  // the milliseconds
  void SetInternal(LPCWSTR text) override;
  CString GetISO() const override;  // HH:MM:SS.mmm
  void SetISO(LPCWSTR text) override;
  CString Format(LPCWSTR conversion) const override;
  void Write(CZELBuffer& buffer) const override;
  void Read(CZELReader& reader) override;

 protected:
  friend class CZELDataTime;
  friend class CZELDataDateTimeSpan;

  int m_nMs;
};
