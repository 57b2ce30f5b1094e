// The locale's long date picture is outside input: any picture gives a
// label picture of known pieces, and labels that format without failing;
// each picture those pieces can make gives a label. The label pictures are
// formatted from a copy that ends right before a no-access page, so that a
// read past their end faults at once.
#include <gtest/gtest.h>

#include "xtp/calendar/paint/XTPCalendarTimeLineLabelFormat.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "zel/testing/Fuzz.h"

namespace {

BOOL IsPiece(const CString& str) {
  for (LPCWSTR p : {L"dd", L"d", L"MMMM", L"MMM", L"MM", L"M", L"yyyy", L"yy"})
    if (str == p) return TRUE;
  return FALSE;
}

TEST(TimeLineLabelFormatRobustness, AnyLongDatePictureGivesKnownPiecesAndLabels) {
  zel::testing::FuzzOptions options;
  options.count = 20000;
  options.grammar.delimiters = L" ,.-/'";
  options.grammar.brackets = L"''";
  options.grammar.words = {L"dddd", L"dd", L"d", L"MMMM", L"MMM", L"MM", L"M", L"yyyy", L"yy",
                           L"Y",    L"gg", L"'de'"};
  const COleDateTime dt(2026, 3, 13, 0, 0, 0);
  zel::testing::GuardedBuffer guarded;
  zel::testing::FuzzText(
      {L"dddd, MMMM d, yyyy", L"d. MMMM yyyy", L"yyyy'\u5e74'M'\u6708'd'\u65e5'", L"MMMM d", L""},
      [&](const std::wstring& input) -> std::string {
        const CString strPicture(std::wstring(input.c_str()).c_str());
        for (int nUnit : {16, 64}) {
          for (int nOrder : {0, 1, 2, 5}) {
            const CString strFormat = XTPCalendarTimeLineLabelFormat(nUnit, nOrder, strPicture);
            // Pieces joined by single blanks, two or three of them.
            int nPieces = 0;
            int nStart = 0;
            while (nStart <= strFormat.GetLength()) {
              int nBlank = strFormat.Find(L' ', nStart);
              if (nBlank < 0) nBlank = strFormat.GetLength();
              if (!IsPiece(strFormat.Mid(nStart, nBlank - nStart))) return "an unknown piece";
              ++nPieces;
              nStart = nBlank + 1;
            }
            if (nPieces < (nUnit == 16 ? 2 : 1) || nPieces > (nUnit == 16 ? 3 : 2))
              return "a wrong number of pieces";
            const wchar_t* pcszFormat = guarded.PlaceText(strFormat.GetString());
            if (CXTPCalendarUtils::FormatDate(dt, pcszFormat).IsEmpty()) return "an empty label";
          }
        }
        return "";
      },
      options);
}

TEST(TimeLineLabelFormatRobustness, EveryPictureOfThePiecesGivesALabel) {
  const COleDateTime dt(2026, 3, 13, 0, 0, 0);
  zel::testing::GuardedBuffer guarded;
  for (LPCWSTR pcszDay : {L"dd", L"d"})
    for (LPCWSTR pcszMonth : {L"MMMM", L"MMM", L"MM", L"M"})
      for (LPCWSTR pcszYear : {L"yyyy", L"yy", L""})
        for (int nOrder : {0, 1, 2}) {
          CString strPicture = CString(pcszDay) + L" " + pcszMonth;
          if (*pcszYear) strPicture += CString(L" ") + pcszYear;
          const CString strFormat = XTPCalendarTimeLineLabelFormat(16, nOrder, strPicture);
          const wchar_t* pcszFormat = guarded.PlaceText(strFormat.GetString());
          EXPECT_FALSE(CXTPCalendarUtils::FormatDate(dt, pcszFormat).IsEmpty())
              << CStringA(strFormat).GetString();
        }
}

}  // namespace
