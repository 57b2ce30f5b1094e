// Output conversions of the typed values with a pattern language: Bool and
// the six calendar types. Number and Text lay themselves out in their own
// files. Every language shares the reading below: quotes protect literal
// text, a run of one token letter stands for a part of the value, anything
// else is copied.
#include "core/values/ZELDataBool.h"
#include "core/values/ZELDataDate.h"
#include "core/values/ZELDataDateTime.h"
#include "core/values/ZELDataInternal.h"
#include "core/values/ZELDataTime.h"

namespace {

// Entry 0 is month 1. The three-letter short form is cut from the start of the full name, so each
// name must have at least three characters.
constexpr LPCWSTR kMonthNames[12] = {L"January", L"February", L"March",     L"April",
                                     L"May",     L"June",     L"July",      L"August",
                                     L"September", L"October", L"November", L"December"};
// Starts at Sunday to match DayOfWeek, which counts Sunday as 1; the callers subtract 1.
constexpr LPCWSTR kDayNames[7] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                  L"Thursday", L"Friday", L"Saturday"};

// Folds the letters a to z and leaves other characters alone, independent of the locale.
wchar_t Upper(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 32) : c; }

bool SameLetterAnyCase(wchar_t first, wchar_t c) { return Upper(first) == Upper(c); }

// Copies a quoted literal starting at the opening quote *p and returns the
// position after it. The character after the opening quote is copied
// whatever it is (the same quote closes at once, so '' is one quote); inside,
// a doubled quote is one quote; a quote followed by anything else closes.
const wchar_t* CopyQuoted(const wchar_t* p, CString& out) {
  // For 'it''s' the output is it's: the doubled quote inside gives one quote and the last one
  // closes. A literal that is never closed runs to the end of the text, and a lone quote at the
  // very end adds nothing.
  const wchar_t quote = *p++;
  if (!*p) return p;
  if (*p == quote) {
    out += quote;
    return p + 1;
  }
  out += *p++;
  while (*p) {
    if (*p == quote) {
      if (p[1] == quote) {
        out += quote;
        p += 2;
        continue;
      }
      return p + 1;
    }
    out += *p++;
  }
  return p;
}

bool IsQuote(wchar_t c) { return c == L'\'' || c == L'"'; }

// Lays out a conversion. isToken(c): c starts a run; sameRun(first, c): c
// continues the run of first; emit(first, length, out) writes the part.
template <typename IsToken, typename SameRun, typename Emit>
CString Layout(LPCWSTR conversion, IsToken&& isToken, SameRun&& sameRun, Emit&& emit) {
  // Walks the text once. Quotes are tested before tokens, so token letters inside a literal are
  // never emitted as parts. For "YYYY-MM" it emits a run of Y with length 4, copies the hyphen and
  // emits a run of M with length 2.
  CString out;
  const wchar_t* p = conversion;
  while (*p) {
    const wchar_t c = *p;
    if (IsQuote(c)) {
      p = CopyQuoted(p, out);
    } else if (isToken(c)) {
      int length = 1;
      while (p[length] && sameRun(c, p[length])) ++length;
      emit(c, length, out);
      p += length;
    } else {
      out += c;
      ++p;
    }
  }
  return out;
}

// Whether A or a stands outside quotes (the 12-hour clock).
bool HasMarker(LPCWSTR conversion) {
  // Uses Layout for its handling of quotes and throws the text away; the flag is the one result.
  // This has to be a pass of its own, because the marker may stand after the hour, as in "H:MM A",
  // and the hour must be known before it is written.
  bool found = false;
  Layout(
      conversion, [](wchar_t c) { return c == L'A' || c == L'a'; },
      [](wchar_t, wchar_t) { return false; }, [&](wchar_t, int, CString&) { found = true; });
  return found;
}

// The pattern must take exactly one int, since the value is passed on as a variable argument.
void Put(CString& out, LPCWSTR pattern, int value) { out.AppendFormat(pattern, value); }
// I64 is the Microsoft length prefix for __int64; a plain %d would read the wrong size.
void Put64(CString& out, __int64 value) { out.AppendFormat(L"%I64d", value); }

// Tenths and hundredths rounded half up (they may reach 10 and 100), then
// milliseconds: the runs 0, 00 and 000 of every time language.
void PutFraction(CString& out, int length, int ms) {
  // With 47 ms the run 00 gives 4 + 1 = 5, written "05". With 950 ms the run 0 gives 9 + 1 = 10,
  // written "10"; the excess is not carried into the seconds. Runs longer than three print the
  // three-digit form as well.
  if (length == 1) {
    Put(out, L"%d", ms / 100 + (ms % 100 >= 50 ? 1 : 0));
  } else if (length == 2) {
    Put(out, L"%02d", ms / 10 + (ms % 10 >= 5 ? 1 : 0));
  } else {
    Put(out, L"%03d", ms);
  }
}

struct DateParts {
  int year, month, day;
};
// For a time of day, hour may already be turned to the 12-hour clock; for a span it is a number of
// hours.
struct TimeParts {
  int hour, minute, second, ms;
};

// Y, M and D of the Date language (the letter folded to upper case).
void EmitDate(wchar_t letter, int length, const DateParts& d, CString& out) {
  switch (letter) {
    case L'Y':
      // One or two letters give the last two digits, so 2024 prints as 24; longer runs give at
      // least four digits.
      if (length <= 2) {
        Put(out, L"%02d", d.year % 100);
      } else {
        Put(out, L"%04d", d.year);
      }
      break;
    case L'M': {
      // A month outside 1 to 12 falls back to entry 0, so the index stays inside the name table.
      const int m = d.month >= 1 && d.month <= 12 ? d.month - 1 : 0;
      switch (length) {
        case 1: Put(out, L"%d", d.month); break;
        case 2: Put(out, L"%02d", d.month); break;
        case 3: out.Append(kMonthNames[m], 3); break;
        case 4: out += kMonthNames[m]; break;
        case 5: out += kMonthNames[m][0]; break;
        default: Put(out, L"%d", d.month); break;
      }
      break;
    }
    case L'D': {
      // Gives 0 for Sunday to 6 for Saturday, the order of kDayNames.
      const int w = CZELData::DayOfWeek(d.year, d.month, d.day) - 1;
      switch (length) {
        case 1: Put(out, L"%d", d.day); break;
        case 2: Put(out, L"%02d", d.day); break;
        case 3: out.Append(kDayNames[w], 3); break;
        case 4: out += kDayNames[w]; break;
        default: Put(out, L"%d", d.day); break;
      }
      break;
    }
  }
}

// H, M (minute), S, 0 and A of the Time language; hour already on the
// clock the conversion asks for. first is the run's letter as written.
void EmitTime(wchar_t first, int length, const TimeParts& t, bool pm, CString& out) {
  // The caller passes pm separately because it cannot be told from an hour already on the 12-hour
  // clock: 1 and 13 both arrive as 1.
  switch (Upper(first)) {
    case L'H': Put(out, length == 1 ? L"%d" : L"%02d", t.hour); break;
    case L'M': Put(out, length == 1 ? L"%d" : L"%02d", t.minute); break;
    case L'S': Put(out, length == 1 ? L"%d" : L"%02d", t.second); break;
    case L'0': PutFraction(out, length, t.ms); break;
    case L'A': {
      // The first letter sets the case for the whole run, so "Am" is written in capitals like
      // "AM".
      const bool upper = first == L'A';
      LPCWSTR text;
      if (length == 1) {
        text = pm ? (upper ? L"P" : L"p") : (upper ? L"A" : L"a");
      } else if (length == 2) {
        text = pm ? (upper ? L"PM" : L"pm") : (upper ? L"AM" : L"am");
      } else {
        text = pm ? (upper ? L"P.M." : L"p.m.") : (upper ? L"A.M." : L"a.m.");
      }
      out += text;
      break;
    }
  }
}

TimeParts ToClock(int ms, bool twelveHour) {
  TimeParts t;
  CZELData::MsToTime(ms, t.hour, t.minute, t.second, t.ms);
  if (twelveHour) {
    // On the 12-hour clock, hour 0 becomes 12, hours 1 to 12 stay and 13 becomes 1.
    if (t.hour == 0) {
      t.hour = 12;
    } else if (t.hour > 12) {
      t.hour -= 12;
    }
  }
  return t;
}

bool IsTimeLetter(wchar_t c) {
  const wchar_t u = Upper(c);
  return u == L'H' || u == L'M' || u == L'S' || u == L'A' || c == L'0';
}

}  // namespace

// Copies text outside brackets as it stands and writes one half of each choice: "[Yes|No]" gives
// Yes for true and No for false. The scan goes through both halves in either case and adds
// characters from the chosen one, so the position ends up the same whatever the value.
CString CZELDataBool::Format(LPCWSTR conversion) const {
  if (IsNull() || !conversion) return CString();
  if (!*conversion) return GetISO();
  const bool value = m_bValue != 0;
  CString out;
  const wchar_t* p = conversion;
  while (*p) {
    if (IsQuote(*p)) {
      p = CopyQuoted(p, out);
      continue;
    }
    if (*p != L'[') {
      out += *p++;
      continue;
    }
    if (p[1] == L'[') {  // "[[" before anything else: one literal '['
      out += L'[';
      p += 2;
      continue;
    }
    // A choice. The character right after '[' is content of the first part,
    // whatever it is; quotes are ordinary characters here.
    ++p;
    // An opening bracket at the very end adds nothing.
    if (!*p) break;
    // Taking this character before the loop means it is not tested as a separator. In "[|No]" the
    // bar is therefore text, no second part begins, and true gives "|No]" while false gives
    // nothing.
    if (value) out += *p;
    ++p;
    bool firstPart = true;
    while (*p) {
      const wchar_t c = *p;
      if (firstPart) {
        if (c == L'|') {
          // A doubled bar is one literal bar of the first part, and a single one starts the
          // second. A closing bracket has no special meaning until then.
          if (p[1] == L'|') {
            if (value) out += L'|';
            p += 2;
            continue;
          }
          firstPart = false;
          ++p;
          continue;
        }
        if (value) out += c;
      } else {
        if (c == L']') {
          // A doubled closing bracket is one literal bracket of the second part, and a single one
          // ends the choice. A bar is an ordinary character here.
          if (p[1] == L']') {
            if (!value) out += L']';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        if (!value) out += c;
      }
      ++p;
    }
  }
  return out;
}

CString CZELDataDate::Format(LPCWSTR conversion) const {
  // A null value or a null conversion gives empty text, while an empty conversion asks for the ISO
  // form. The other calendar types follow the same two steps.
  if (IsNull() || !conversion) return CString();
  if (!*conversion) return GetISO();
  DateParts d;
  DaysToDate(m_nDays, d.year, d.month, d.day);
  // For 5 March 2024, "D MMM YYYY" gives "5 Mar 2024". Words holding Y, M or D in either case need
  // quotes, or those letters are replaced.
  return Layout(
      conversion,
      [](wchar_t c) {
        const wchar_t u = Upper(c);
        return u == L'Y' || u == L'M' || u == L'D';
      },
      SameLetterAnyCase,
      [&](wchar_t first, int length, CString& out) { EmitDate(Upper(first), length, d, out); });
}

CString CZELDataTime::Format(LPCWSTR conversion) const {
  if (IsNull() || !conversion) return CString();
  if (!*conversion) return GetISO();
  int hour, minute, second, ms;
  MsToTime(m_nMs, hour, minute, second, ms);
  // Taken from the 24-hour value, before ToClock can fold it. For 13:05, "H:MM AA" gives "1:05
  // PM".
  const bool pm = hour >= 12;
  const TimeParts t = ToClock(m_nMs, HasMarker(conversion));
  return Layout(conversion, IsTimeLetter, SameLetterAnyCase,
                [&](wchar_t first, int length, CString& out) {
                  EmitTime(first, length, t, pm, out);
                });
}

CString CZELDataDateTime::Format(LPCWSTR conversion) const {
  if (IsNull() || !conversion) return CString();
  if (!*conversion) return GetISO();
  DateParts d;
  TimeParts raw;
  GetParts(d.year, d.month, d.day, raw.hour, raw.minute, raw.second, raw.ms);
  const bool pm = raw.hour >= 12;
  // Puts the time of day back into one number for ToClock: 13:05 gives 785 minutes and so 47100000
  // ms.
  const int msOfDay = ((raw.hour * 60 + raw.minute) * 60 + raw.second) * 1000 + raw.ms;
  const TimeParts t = ToClock(msOfDay, HasMarker(conversion));
  return Layout(
      conversion,
      [](wchar_t c) {
        const wchar_t u = Upper(c);
        return u == L'Y' || u == L'D' || u == L'M' || IsTimeLetter(c);
      },
      // M is the month and m the minute: those two runs keep their case.
      [](wchar_t first, wchar_t c) {
        // Without this case test "Mm" would be one run; here it is a month followed by a minute.
        if (first == L'M' || first == L'm') return c == first;
        return SameLetterAnyCase(first, c);
      },
      [&](wchar_t first, int length, CString& out) {
        const wchar_t u = Upper(first);
        // The split must use the unfolded letter for M, since folding would turn minutes into
        // months. EmitDate gets the folded letter because its cases are capitals.
        if (first == L'M' || u == L'Y' || u == L'D') {
          EmitDate(u, length, d, out);
        } else {
          EmitTime(first, length, t, pm, out);
        }
      });
}

CString CZELDataDateSpan::Format(LPCWSTR conversion) const {
  if (IsNull() || !conversion) return CString();
  if (!*conversion) return GetISO();
  int years, months, days;
  SplitDays(m_nDays, years, months, days);
  // Short runs print the parts from SplitDays; long runs print the whole span in one unit, for
  // which the undivided count is kept.
  const int all = m_nDays;
  return Layout(
      conversion,
      [](wchar_t c) {
        const wchar_t u = Upper(c);
        return u == L'Y' || u == L'M' || u == L'D';
      },
      SameLetterAnyCase,
      [&](wchar_t first, int length, CString& out) {
        // Indexed by run length minus 1, so the run length sets the least number of digits. Longer
        // runs must be limited before the lookup, as Y does by stopping at entry 3.
        static constexpr LPCWSTR kWidth[4] = {L"%d", L"%02d", L"%03d", L"%04d"};
        switch (Upper(first)) {
          case L'Y': Put(out, kWidth[length < 4 ? length - 1 : 3], years); break;
          case L'M':
            if (length <= 2) {
              Put(out, kWidth[length - 1], months);
            } else {
              // Three or more letters give all the months in the span, with the fraction dropped,
              // instead of the months left beside the years.
              Put(out, L"%d", static_cast<int>(trunc(all / kDaysPerMonth)));
            }
            break;
          case L'D':
            if (length <= 3) {
              Put(out, kWidth[length - 1], days);
            } else {
              // Four or more letters print the undivided day count.
              Put(out, L"%d", all);
            }
            break;
        }
      });
}

CString CZELDataTimeSpan::Format(LPCWSTR conversion) const {
  if (IsNull() || !conversion) return CString();
  if (!*conversion) return GetISO();
  TimeParts t;
  SplitTimeSpan(m_nMs, t.hour, t.minute, t.second, t.ms);
  return Layout(
      conversion,
      [](wchar_t c) {
        const wchar_t u = Upper(c);
        return u == L'H' || u == L'M' || u == L'S' || c == L'0';
      },
      SameLetterAnyCase,
      [&](wchar_t first, int length, CString& out) {
        switch (Upper(first)) {
          case L'H': Put(out, length == 1 ? L"%d" : L"%02d", t.hour); break;
          case L'M':
            if (length <= 2) {
              Put(out, length == 1 ? L"%d" : L"%02d", t.minute);
            } else {
              // From three letters on, the count comes from the span as a whole and no longer from
              // the split parts; the seconds work the same way.
              Put(out, L"%d", GetMinutes());
            }
            break;
          case L'S':
            if (length <= 2) {
              Put(out, length == 1 ? L"%d" : L"%02d", t.second);
            } else {
              Put(out, L"%d", GetSeconds());
            }
            break;
          case L'0':
            if (length <= 3) {
              PutFraction(out, length, t.ms);
            } else {
              // Four or more zeros print the whole span in milliseconds, so this run is not a
              // finer fraction.
              Put(out, L"%d", m_nMs);
            }
            break;
        }
      });
}

CString CZELDataDateTimeSpan::Format(LPCWSTR conversion) const {
  if (IsNull() || !conversion) return CString();
  if (!*conversion) return GetISO();
  // Two bases are kept for long runs: total covers the whole duration, daySpan just the part below
  // one day. A span of 26 hours has a total of 93600000 ms and a daySpan of 7200000 ms.
  const __int64 total = m_nMs;
  const CZELDataTimeSpan daySpan = GetTimeSpan();
  int years, months, days;
  SplitDays(GetDateSpan().m_nDays, years, months, days);
  TimeParts t;
  SplitTimeSpan(daySpan.m_nMs, t.hour, t.minute, t.second, t.ms);
  return Layout(
      conversion,
      [](wchar_t c) {
        const wchar_t u = Upper(c);
        return u == L'Y' || u == L'D' || u == L'H' || u == L'S' || c == L'M' || c == L'm' ||
               c == L'0';
      },
      [](wchar_t first, wchar_t c) {
        if (first == L'M' || first == L'm') return c == first;
        return SameLetterAnyCase(first, c);
      },
      [&](wchar_t first, int length, CString& out) {
        static constexpr LPCWSTR kWidth[4] = {L"%d", L"%02d", L"%03d", L"%04d"};
        // The small m keeps its case to stay apart from the month, while the other letters are
        // folded so that either case reaches the same branch.
        switch (first == L'm' ? L'm' : Upper(first)) {
          case L'Y': Put(out, kWidth[length < 4 ? length - 1 : 3], years); break;
          case L'M':
            if (length <= 2) {
              Put(out, kWidth[length - 1], months);
            } else {
              Put64(out, total / kMsPerMonth);
            }
            break;
          case L'D':
            if (length <= 3) {
              Put(out, kWidth[length - 1], days);
            } else {
              Put64(out, total / kMsPerDay);
            }
            break;
          case L'H':
            if (length <= 2) {
              Put(out, kWidth[length - 1], t.hour);
            } else {
              // For 26 hours HH prints "02", the hours beside the day, and HHH prints "26".
              Put64(out, total / 3600000);
            }
            break;
          case L'm':
            if (length <= 2) {
              Put(out, kWidth[length - 1], t.minute);
            } else if (length == 3) {
              // Exactly three letters count minutes within the part below one day; four or more
              // count the whole duration, 1560 for 26 hours.
              Put(out, L"%d", daySpan.GetMinutes());
            } else {
              Put64(out, total / 60000);
            }
            break;
          case L'S':
            if (length <= 2) {
              Put(out, kWidth[length - 1], t.second);
            } else if (length == 3) {
              // Follows the same steps as the minutes: three letters stay below one day, and four
              // or more give 93600 for 26 hours.
              Put(out, L"%d", daySpan.GetSeconds());
            } else {
              Put64(out, total / 1000);
            }
            break;
          case L'0':
            if (length <= 3) {
              PutFraction(out, length, t.ms);
            } else if (length == 4) {
              // Four zeros give the milliseconds below one day, 7200000 for 26 hours, and five or
              // more give all 93600000. The latter needs 64 bits, since long durations do not fit
              // an int.
              Put(out, L"%d", daySpan.m_nMs);
            } else {
              Put64(out, total);
            }
            break;
        }
      });
}
