#include "core/values/ZELData.h"

#include <math.h>

#include <string.h>

#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBuffer.h"
#include "core/helpers/ZELReader.h"
#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "core/values/ZELDataBool.h"
#include "core/values/ZELDataDate.h"
#include "core/values/ZELDataDateTime.h"
#include "core/values/ZELDataInternal.h"
#include "core/values/ZELDataNumber.h"
#include "core/values/ZELDataText.h"
#include "core/values/ZELDataTime.h"

IMPLEMENT_DYNAMIC(CZELData, CObject)

namespace {

struct TypeRow {
  LPCWSTR name;
  LPCWSTR code;  // null: none
};

// Indexed by type id.
constexpr TypeRow kTypes[CZELData::kTypeCount] = {
    {L"Date", L"D"},       {L"Number", L"N"},     {L"Text", nullptr},
    {L"Time", L"TI"},      {L"DateTime", L"DT"},  {L"Bool", L"B"},
    {L"TimeSpan", L"TS"},  {L"DateSpan", L"DS"},  {L"DateTimeSpan", L"DTS"},
    {L"TextNoCase", L"TNC"},
};

constexpr int kDaysBefore[2][12] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
};

}  // namespace

void zel::data::WriteArchiveString(CZELBuffer& buffer, const CString& text) {
  const UINT length = static_cast<UINT>(text.GetLength());
  if (buffer.IsKindOf(RUNTIME_CLASS(CZELBinaryBuffer))) {
    static_cast<CZELBinaryBuffer&>(buffer).WriteArchiveStringLength(length);
  } else {
    // The same prefix bytes for a buffer of another kind.
    BYTE prefix[15] = {0xFF, 0xFE, 0xFF};
    UINT n = 3;
    auto put = [&](const void* p, UINT size) {
      memcpy(prefix + n, p, size);
      n += size;
    };
    if (length < 0xFF) {
      const BYTE b = static_cast<BYTE>(length);
      put(&b, 1);
    } else {
      const BYTE ff = 0xFF;
      put(&ff, 1);
      if (length < 0xFFFE) {
        const WORD w = static_cast<WORD>(length);
        put(&w, 2);
      } else {
        const WORD wf = 0xFFFF;
        put(&wf, 2);
        put(&length, 4);
      }
    }
    buffer.Write(prefix, n);
  }
  if (length) buffer.Write(text.GetString(), length * 2);
}

CZELData::~CZELData() = default;

void CZELData::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_bNull;
  } else {
    ar >> m_bNull;
  }
}

bool CZELData::IsNull() const { return m_bNull != 0; }

void CZELData::OnChanged() {}

void CZELData::Write(CZELBuffer& buffer) const { buffer.WriteByte(m_bNull ? 1 : 0); }

void CZELData::Read(CZELReader& reader) { m_bNull = reader.ReadByte(0) ? 1 : 0; }

int CZELData::TypeFromName(CString name) {
  for (int id = 0; id < kTypeCount; ++id) {
    if (name.CompareNoCase(kTypes[id].name) == 0) return id;
    if (kTypes[id].code && name.CompareNoCase(kTypes[id].code) == 0) return id;
  }
  return typeText;
}

CString CZELData::TypeName(int id) {
  if (id < 0 || id >= kTypeCount) id = typeText;
  return CString(kTypes[id].name);
}

CZELData* CZELData::CreateByType(int id) {
  switch (id) {
    case typeDate: return new CZELDataDate;
    case typeNumber: return new CZELDataNumber;
    case typeTime: return new CZELDataTime;
    case typeDateTime: return new CZELDataDateTime;
    case typeBool: return new CZELDataBool;
    case typeTimeSpan: return new CZELDataTimeSpan;
    case typeDateSpan: return new CZELDataDateSpan;
    case typeDateTimeSpan: return new CZELDataDateTimeSpan;
    case typeTextNoCase: return new CZELDataTextNoCase;
    default: return new CZELDataText;
  }
}

CZELData* CZELData::Clone(const CZELData* source) {
  if (!source) return nullptr;
  switch (source->GetType()) {
    case typeDate: return new CZELDataDate(*static_cast<const CZELDataDate*>(source));
    case typeNumber: return new CZELDataNumber(*static_cast<const CZELDataNumber*>(source));
    case typeTime: return new CZELDataTime(*static_cast<const CZELDataTime*>(source));
    case typeDateTime:
      return new CZELDataDateTime(*static_cast<const CZELDataDateTime*>(source));
    case typeBool: return new CZELDataBool(*static_cast<const CZELDataBool*>(source));
    case typeTimeSpan:
      return new CZELDataTimeSpan(*static_cast<const CZELDataTimeSpan*>(source));
    case typeDateSpan:
      return new CZELDataDateSpan(*static_cast<const CZELDataDateSpan*>(source));
    case typeDateTimeSpan:
      return new CZELDataDateTimeSpan(*static_cast<const CZELDataDateTimeSpan*>(source));
    default: {
      // Texts: the copy keeps the null flag of a new text.
      CZELData* copy = CreateByType(source->GetType());
      copy->SetISO(source->GetISO());
      return copy;
    }
  }
}

void CZELData::SerializePtr(CArchive& ar, CZELData*& value) {
  if (ar.IsStoring()) {
    if (!value) {
      ar << static_cast<int>(0);
      return;
    }
    ar << static_cast<int>(1) << static_cast<int>(value->GetType());
    value->Serialize(ar);
    return;
  }
  int flag = 0;
  ar >> flag;
  if ((flag & 0xFF) == 0) {
    value = nullptr;
    return;
  }
  int id = 0;
  ar >> id;
  CZELData* loaded = CreateByType(id);
  try {
    loaded->Serialize(ar);
  } catch (...) {
    delete loaded;  // the caller never saw it
    throw;
  }
  value = loaded;
}

// Calendar functions.

bool CZELData::IsLeapYear(int year) {
  if (year < 1) return false;
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CZELData::DaysInMonth(int month, int year) {
  static constexpr int kLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return kLength[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int CZELData::DateToDays(int year, int month, int day) {
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, year)) return 0;
  const __int64 y = year - 1;
  const __int64 days = y * 365 + y / 4 - y / 100 + y / 400 +
                       kDaysBefore[IsLeapYear(year) ? 1 : 0][month - 1] + day - 1;
  // Years beyond about 5.8 million no longer fit a day number.
  return days > kMaxDays ? 0 : static_cast<int>(days);
}

void CZELData::DaysToDate(int days, int& year, int& month, int& day) {
  // Day numbers below 0 have no date; they show 1 January 1.
  int n = days < 0 ? 0 : days;
  year = 1 + 400 * (n / 146097);
  n %= 146097;
  int centuries = n / 36524;
  if (centuries > 3) centuries = 3;  // the last day of a 400-year cycle
  n -= centuries * 36524;
  const int cycles = n / 1461;
  n -= cycles * 1461;
  int years = n / 365;
  if (years > 3) years = 3;  // 31 December of a leap year
  n -= years * 365;
  year += centuries * 100 + cycles * 4 + years;
  const int* before = kDaysBefore[IsLeapYear(year) ? 1 : 0];
  month = 12;
  while (month > 1 && before[month - 1] > n) --month;
  day = n - before[month - 1] + 1;
}

int CZELData::DayOfWeek(int year, int month, int day) {
  const int a = (14 - month) / 12;
  const int y = year - a;
  const int m = month + 12 * a - 2;
  int w = (day + y + y / 4 - y / 100 + y / 400 + 31 * m / 12) % 7;
  if (w < 0) w += 7;  // years before 1 only
  return w + 1;
}

int CZELData::TimeToMs(int hour, int minute, int second, int ms) {
  // Negative parts are as invalid as parts past their range.
  if (hour < 0 || minute < 0 || second < 0 || ms < 0) return 0;
  if (hour > 23 || minute > 59 || second > 59 || ms > 999) return 0;
  return ((hour * 60 + minute) * 60 + second) * 1000 + ms;
}

void CZELData::MsToTime(int value, int& hour, int& minute, int& second, int& ms) {
  value %= kMsPerDay;
  ms = value % 1000;
  value /= 1000;
  second = value % 60;
  value /= 60;
  minute = value % 60;
  hour = value / 60;
}

__int64 CZELData::DateTimeToMs(int year, int month, int day, int hour, int minute, int second,
                               int ms) {
  const int days = DateToDays(year, month, day);
  if (days == 0 && !(year == 1 && month == 1 && day == 1)) return 0;
  if (hour < 0 || minute < 0 || second < 0 || ms < 0) return 0;
  if (hour > 23 || minute > 59 || second > 59 || ms > 999) return 0;
  return static_cast<__int64>(days) * kMsPerDay + TimeToMs(hour, minute, second, ms);
}

__int64 CZELData::SpanToMs(int days, int hours, int minutes, int seconds, int ms) {
  return (((static_cast<__int64>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + ms;
}

void CZELData::SplitDays(int days, int& years, int& months, int& daysLeft) {
  const double d = days < 0 ? 0 : days;
  years = static_cast<int>(trunc(d / kDaysPerYear));
  const double r = d - years * kDaysPerYear;
  months = static_cast<int>(trunc(r / kDaysPerMonth));
  daysLeft = static_cast<int>(trunc(r - months * kDaysPerMonth));
}

void CZELData::SplitTimeSpan(int ms, int& hours, int& minutes, int& seconds, int& msLeft) {
  if (ms < 0) ms = 0;
  if (ms > kMaxTimeMs) ms = kMaxTimeMs;
  MsToTime(ms, hours, minutes, seconds, msLeft);
}
