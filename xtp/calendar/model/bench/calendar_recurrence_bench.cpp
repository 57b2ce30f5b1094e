// Cost of expanding recurring series.
// Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_calendar_model_calendar_recurrence_bench.exe).
// Each figure is a ratio to a baseline measured in the same run:
//   - GetOccurrenceDates of a daily, a weekly (three days), a monthly and a
//     yearly pattern over ranges of about 3650 dates, against a loop that
//     builds the same COleDateTime values from year, month and day into
//     the same kind of array (target: at most 4);
//   - the same ranges 50 years after the pattern start, with and without
//     an occurrence limit, against the range at the start (target: 1.5);
//   - GetOccurrences per occurrence against CloneEvent of the master
//     (target: 3);
//   - UpdateMasterPeriod of a daily series without end, in microseconds.
#include <windows.h>

#include <stdio.h>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;
using zel::testing::g_sink;

constexpr int kRuns = 7;

struct Rule {
  const char* name;
  XTP_CALENDAR_RECURRENCE_OPTIONS options;
  int nYears;  // range length giving about 3650 dates
};

const Rule kRules[] = {
    {"daily", {1, 0, 1, 0}, 10},
    {"weekly", {2, 1, 2 | 8 | 32, 0}, 23},
    {"monthly", {3, 1, 15, 0}, 304},
    {"yearly", {5, 6, 15, 0}, 3650},
};

CXTPCalendarRecurrencePatternPtr MakePattern(const Rule& rule, const COleDateTime& dtStart,
                                             int nLimit) {
  CXTPCalendarRecurrencePatternPtr p(new CXTPCalendarRecurrencePattern(nullptr));
  p->SetRecurrenceOptions(rule.options);
  p->SetPatternStartDate(dtStart);
  if (nLimit) p->SetEndAfterOccurrences(nLimit);
  return p;
}

// The range of a rule from a year: about 3650 dates, cut to year 9999.
void Range(const Rule& rule, int nFromYear, COleDateTime& rdtFrom, COleDateTime& rdtTo) {
  rdtFrom = COleDateTime(nFromYear, 1, 1, 0, 0, 0);
  const int nToYear = nFromYear + rule.nYears - 1 > 9999 ? 9999 : nFromYear + rule.nYears - 1;
  rdtTo = COleDateTime(nToYear, 12, 31, 0, 0, 0);
}

double Expand(CXTPCalendarRecurrencePattern* p, const COleDateTime& dtFrom,
              const COleDateTime& dtTo, INT_PTR* pnDates) {
  return BestSeconds(kRuns, [&] {
    CXTPCalendarDatesArray arDates;
    p->GetOccurrenceDates(arDates, dtFrom, dtTo);
    *pnDates = arDates.GetSize();
    g_sink = static_cast<size_t>(arDates.GetSize());
  });
}

// The same dates built from their fields.
double Baseline(const CXTPCalendarDatesArray& arSame) {
  CArray<int, int> arFields;
  for (INT_PTR i = 0; i < arSame.GetSize(); ++i) {
    arFields.Add(arSame[i].GetYear());
    arFields.Add(arSame[i].GetMonth());
    arFields.Add(arSame[i].GetDay());
  }
  return BestSeconds(kRuns, [&] {
    CXTPCalendarDatesArray arDates;
    for (INT_PTR i = 0; i + 2 < arFields.GetSize(); i += 3)
      arDates.Add(COleDateTime(arFields[i], arFields[i + 1], arFields[i + 2], 0, 0, 0));
    g_sink = static_cast<size_t>(arDates.GetSize());
  });
}

}  // namespace

int wmain() {
  const int kStartYear = 1950;
  printf("%-8s %7s %10s %10s %10s\n", "rule", "dates", "vs fields", "+50y", "+50y lim");
  for (const Rule& rule : kRules) {
    const COleDateTime dtStart(kStartYear, 1, 1, 0, 0, 0);
    CXTPCalendarRecurrencePatternPtr p = MakePattern(rule, dtStart, 0);
    COleDateTime dtFrom, dtTo;
    Range(rule, kStartYear, dtFrom, dtTo);
    INT_PTR nDates = 0;
    const double dAtStart = Expand(p, dtFrom, dtTo, &nDates);
    CXTPCalendarDatesArray arSame;
    p->GetOccurrenceDates(arSame, dtFrom, dtTo);
    const double dBaseline = Baseline(arSame);

    // 50 years on (the yearly range already spans the calendar: it moves
    // its start only).
    COleDateTime dtLaterFrom, dtLaterTo;
    Range(rule, kStartYear + 50, dtLaterFrom, dtLaterTo);
    INT_PTR nLater = 0, nLimited = 0;
    const double dLater = Expand(p, dtLaterFrom, dtLaterTo, &nLater);
    CXTPCalendarRecurrencePatternPtr pLimited = MakePattern(rule, dtStart, 2000000000);
    const double dLimited = Expand(pLimited, dtLaterFrom, dtLaterTo, &nLimited);
    printf("%-8s %7d %10.2f %10.2f %10.2f\n", rule.name, static_cast<int>(nDates),
           dAtStart / dBaseline, dLater / dAtStart * nDates / (nLater ? nLater : 1),
           dLimited / dAtStart * nDates / (nLimited ? nLimited : 1));
  }

  // Occurrence events against clones of the master.
  CXTPCalendarData* pData = new CXTPCalendarData();
  {
    CXTPCalendarEventPtr ptrMaster = pData->CreateNewEvent(1);
    ptrMaster->SetSubject(L"Standup");
    CXTPCalendarRecurrencePatternPtr ptrPattern = pData->CreateNewRecurrencePattern(2);
    ptrPattern->SetRecurrenceOptions(kRules[0].options);
    ptrPattern->SetPatternStartDate(COleDateTime(2024, 1, 1, 0, 0, 0));
    ptrPattern->SetStartTime(COleDateTime(1899, 12, 30, 9, 0, 0));
    ptrPattern->SetDurationMinutes(30);
    ptrMaster->SetRecurrencePattern(ptrPattern);
    CXTPCalendarRecurrencePatternPtr ptrOwn = ptrMaster->GetRecurrencePattern();
    const COleDateTime dtFrom(2024, 1, 1, 0, 0, 0), dtTo(2024, 12, 31, 0, 0, 0);
    int nOccurrences = 0;
    const double dOccurrences = BestSeconds(kRuns, [&] {
      CXTPCalendarEventsPtr ptrEvents(new CXTPCalendarEvents());
      ptrOwn->GetOccurrences(ptrEvents, dtFrom, dtTo, ptrMaster);
      nOccurrences = ptrEvents->GetCount();
    });
    const double dClones = BestSeconds(kRuns, [&] {
      CXTPCalendarEventsPtr ptrEvents(new CXTPCalendarEvents());
      for (int i = 0; i < nOccurrences; ++i) ptrEvents->Add(ptrMaster->CloneEvent());
      g_sink = static_cast<size_t>(ptrEvents->GetCount());
    });
    printf("GetOccurrences per occurrence vs CloneEvent: %.2f (%d occurrences)\n",
           dOccurrences / dClones, nOccurrences);

    const double dPeriod = BestSeconds(kRuns, [&] { ptrMaster->UpdateMasterPeriod(); });
    printf("UpdateMasterPeriod, daily without end: %.2f us\n", dPeriod * 1e6);
  }
  pData->InternalRelease();
  return 0;
}
