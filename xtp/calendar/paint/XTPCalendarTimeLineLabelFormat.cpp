/*
 * Builds a short date picture by searching the long one for its day, month and year letter runs
 * and joining the pieces found in the wanted order; separators and other text are dropped. For
 * unit 16 and order 1, "d. MMMM yyyy" becomes "d MMMM yyyy".
 */
#include "xtp/calendar/paint/XTPCalendarTimeLineLabelFormat.h"

#include <initializer_list>

namespace {

// The pieces joined by single blanks, empty ones left out with theirs.
CString TimeLineJoinPieces(std::initializer_list<const CString*> pieces) {
  CString strResult;
  for (const CString* pPiece : pieces) {
    if (pPiece->IsEmpty()) continue;
    if (!strResult.IsEmpty()) strResult += L" ";
    strResult += *pPiece;
  }
  return strResult;
}

}  // namespace

CString XTPCalendarTimeLineLabelFormat(int nUnit, int nDateOrder, const CString& strLongDate) {
  if (nUnit != 16 && nUnit != 64) return strLongDate;
  const auto has = [&](LPCWSTR pcsz) { return strLongDate.Find(pcsz) >= 0; };
  const CString strDay = has(L"dd") ? L"dd" : L"d";
  // The longest run has to be tried first, because Find also reports MM inside MMMM.
  const CString strMonth = has(L"MMMM") ? L"MMMM" : has(L"MMM") ? L"MMM" : has(L"MM") ? L"MM" : L"M";
  const CString strYear = has(L"yyyy") ? L"yyyy" : has(L"yy") ? L"yy" : L"";
  if (nUnit == 64)
    return nDateOrder == 2 ? TimeLineJoinPieces({&strYear, &strMonth})
                           : TimeLineJoinPieces({&strMonth, &strYear});
  switch (nDateOrder) {
    case 0:
      return TimeLineJoinPieces({&strMonth, &strDay, &strYear});
    case 1:
      return TimeLineJoinPieces({&strDay, &strMonth, &strYear});
    default:
      return TimeLineJoinPieces({&strYear, &strMonth, &strDay});
  }
}
