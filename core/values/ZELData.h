// CZELData: the library's typed value. A value of one of ten types that may
// be null; it converts to and from the host's internal text form and an ISO
// text form, lays itself out by a host-style output conversion (Format),
// orders itself against another value of its type and stores itself in a
// framework archive (Serialize) or a binary buffer (Write/Read).
//
// The calendar arithmetic shared by the date and time types is kept here as
// static functions, so that CZELDataDate::DateToDays, CZELDataTime::MsToTime
// and the other qualified forms all name the same functions.
#pragma once

#include <windows.h>

#include "mfc/core/Object.h"
#include "mfc/core/String.h"

class CArchive;
class CZELBuffer;
class CZELReader;

class CZELData : public CObject {
  DECLARE_DYNAMIC(CZELData)

 public:
  // Type ids, as stored in archives and binary data.
  enum Type {
    typeDate = 0,
    typeNumber = 1,
    typeText = 2,
    typeTime = 3,
    typeDateTime = 4,
    typeBool = 5,
    typeTimeSpan = 6,
    typeDateSpan = 7,
    typeDateTimeSpan = 8,
    typeTextNoCase = 9,
  };
  static constexpr int kTypeCount = 10;

  static constexpr int kMsPerDay = 86400000;
  static constexpr int kMaxTimeMs = kMsPerDay - 1;
  static constexpr int kMaxDays = 0x7FFFFFFF;
  // The host's day 0, 31 December 1967, as a day number and in milliseconds.
  static constexpr int kHostDay0 = 718430;
  static constexpr __int64 kHostMs0 = 62072352000000LL;
  // The largest millisecond count whose day count still fits an int; texts
  // and doubles that go beyond it are held at it.
  static constexpr __int64 kMaxMs = static_cast<__int64>(kMaxDays) * kMsPerDay + kMaxTimeMs;
  static constexpr double kDaysPerYear = 365.2425;
  static constexpr double kDaysPerMonth = 30.436875;
  static constexpr __int64 kMsPerMonth = 2629746000LL;

  ~CZELData() override;

  // Virtual operations, in slot order after GetRuntimeClass and the
  // destructor. The base's Serialize, Write and Read handle the null flag
  // (one byte); every type stores its value after it.
  void Serialize(CArchive& ar) override;
  virtual int GetType() const = 0;
  virtual bool IsNull() const;
  // -1, 0 or 1 (texts: negative, 0 or positive). A null value sorts first;
  // a value of another type compares 0.
  virtual int Compare(const CZELData* other) const = 0;
  virtual CString GetInternal() const = 0;
  virtual void SetInternal(LPCWSTR text) = 0;
  virtual CString GetISO() const = 0;
  virtual void SetISO(LPCWSTR text) = 0;
  // The value laid out by an output conversion; empty for a null value or a
  // null conversion, GetISO() for an empty conversion (Number and Text have
  // their own rules).
  virtual CString Format(LPCWSTR conversion) const = 0;
  // Called after every change of the value or the null flag.
  virtual void OnChanged();
  virtual void Write(CZELBuffer& buffer) const;
  virtual void Read(CZELReader& reader);

  // The id whose name or short code equals the text (any case); every other
  // text gives typeText.
  static int TypeFromName(CString name);
  // The name of the id; ids outside the table give "Text".
  static CString TypeName(int id);
  // A new value of the type in its initial state (a Text for ids outside the
  // table); the caller owns it.
  static CZELData* CreateByType(int id);
  // A copy of the source's type, value and null flag (a Text or TextNoCase
  // copy has the null flag of a new Text); null for a null source. The
  // caller owns it.
  static CZELData* Clone(const CZELData* source);
  // An optional value in an archive: a 32-bit 1, the 32-bit type id and the
  // value, or a 32-bit 0 for none. Loading hands a new value (or null) to
  // the caller, who owns it. Archive exceptions pass through.
  static void SerializePtr(CArchive& ar, CZELData*& value);

  // Calendar functions (proleptic Gregorian calendar, day 0 = 1 January 1).
  // The day number; 0 for an invalid date.
  static int DateToDays(int year, int month, int day);
  static void DaysToDate(int days, int& year, int& month, int& day);
  static int DaysInMonth(int month, int year);
  static bool IsLeapYear(int year);
  // 1 = Sunday to 7 = Saturday.
  static int DayOfWeek(int year, int month, int day);
  // Milliseconds since midnight; 0 for an invalid time.
  static int TimeToMs(int hour, int minute, int second, int ms);
  // The value reduced modulo a day (keeping its sign), then split.
  static void MsToTime(int value, int& hour, int& minute, int& second, int& ms);
  // Milliseconds since 1 January 1; 0 when any part is invalid.
  static __int64 DateTimeToMs(int year, int month, int day, int hour, int minute, int second,
                              int ms);
  static __int64 SpanToMs(int days, int hours, int minutes, int seconds, int ms);
  // Years, months and days of an average calendar (365.2425 and 30.436875).
  static void SplitDays(int days, int& years, int& months, int& daysLeft);
  // The span held within 0 to 86399999, then split.
  static void SplitTimeSpan(int ms, int& hours, int& minutes, int& seconds, int& msLeft);

 protected:
  explicit CZELData(bool null) : m_bNull(null ? 1 : 0) {}
  CZELData(const CZELData& other) : CObject(), m_bNull(other.m_bNull) {}
  CZELData& operator=(const CZELData& other) {
    m_bNull = other.m_bNull;
    return *this;
  }

  void SetNullFlag(bool null) { m_bNull = null ? 1 : 0; }

  BYTE m_bNull;  // nonzero = null
};
