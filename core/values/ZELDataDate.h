// CZELDataDate and CZELDataDateSpan: a calendar date held as a day number
// (0 = 1 January 1) and a count of whole days. The host's internal form of a
// date is its day count from 31 December 1967.
#pragma once

#include "mfc/core/OleDateTime.h"
#include "core/values/ZELData.h"

class CZELDataDateSpan;

class CZELDataDate : public CZELData {
  DECLARE_SERIAL(CZELDataDate)

 public:
  CZELDataDate();  // day 0, not null
  CZELDataDate(const CZELDataDate& other);
  // Null unless the date is valid.
  CZELDataDate(int year, int month, int day);
  // Null when the COleDateTime is not valid, else its date.
  explicit CZELDataDate(const COleDateTime& date);
  CZELDataDate& operator=(const CZELDataDate& other);

  // Today's local date.
  static CZELDataDate Today();

  void SetOleDateTime(const COleDateTime& date);
  // Moves to day 1 of the month and makes the value not null.
  void FirstOfMonth();
  using CZELData::DayOfWeek;
  int DayOfWeek() const;   // 1 = Sunday to 7 = Saturday
  int WeekOfYear() const;  // weeks counted from 1 January, from 1

  // Null when either is null; never below day 0 nor above kMaxDays.
  CZELDataDate operator+(const CZELDataDateSpan& span) const;
  CZELDataDate operator-(const CZELDataDateSpan& span) const;
  // No change when either is null.
  CZELDataDate& operator+=(const CZELDataDateSpan& span);
  // The absolute difference; 0 days, not null, when either is null.
  CZELDataDateSpan operator-(const CZELDataDate& other) const;
  // By Compare: a null date is equal to a null one and before any other.
  bool operator==(CZELDataDate other) const { return Compare(&other) == 0; }
  bool operator<(CZELDataDate other) const { return Compare(&other) < 0; }

  void Serialize(CArchive& ar) override;
  int GetType() const override { return typeDate; }
  int Compare(const CZELData* other) const override;
  CString GetInternal() const override;  // days since 31 December 1967
  // The number GetInternal writes (meaningless for a null date).
  int GetInternalDays() const { return m_nDays - kHostDay0; }
  // The day number the value is ordered by (meaningless for a null date).
  int GetDays() const { return m_nDays; }
  void SetInternal(LPCWSTR text) override;
  CString GetISO() const override;  // YYYY-MM-DD
  void SetISO(LPCWSTR text) override;
  CString Format(LPCWSTR conversion) const override;
  void Write(CZELBuffer& buffer) const override;
  void Read(CZELReader& reader) override;

 protected:
  friend class CZELDataDateTime;
  void SetDays(int days);  // not null

  int m_nDays;
};

class CZELDataDateSpan : public CZELData {
  DECLARE_SERIAL(CZELDataDateSpan)

 public:
  CZELDataDateSpan();  // 0 days, not null
  CZELDataDateSpan(const CZELDataDateSpan& other);
  // Held within 0 to kMaxDays, not null.
  explicit CZELDataDateSpan(int days);
  CZELDataDateSpan& operator=(const CZELDataDateSpan& other);

  void Serialize(CArchive& ar) override;
  int GetType() const override { return typeDateSpan; }
  int Compare(const CZELData* other) const override;
  CString GetInternal() const override;  // the days
  void SetInternal(LPCWSTR text) override;
  CString GetISO() const override { return GetInternal(); }
  void SetISO(LPCWSTR text) override { SetInternal(text); }
  CString Format(LPCWSTR conversion) const override;
  void Write(CZELBuffer& buffer) const override;
  void Read(CZELReader& reader) override;

 protected:
  friend class CZELDataDate;
  friend class CZELDataDateTimeSpan;

  int m_nDays;
};
