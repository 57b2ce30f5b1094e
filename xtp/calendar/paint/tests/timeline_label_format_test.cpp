// The timeline scale's label pictures over long date pictures, date orders
// and units, and the labels they give.
#include <gtest/gtest.h>

#include "xtp/calendar/paint/XTPCalendarTimeLineLabelFormat.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

struct LabelFormatCase {
  int nUnit;
  int nOrder;
  LPCWSTR pcszLongDate;
  LPCWSTR pcszFormat;
};

TEST(TimeLineLabelFormat, PiecesFollowTheDateOrderAndTheLongPicture) {
  const LabelFormatCase cases[] = {
      // The day-name picture holds "dd".
      {16, 0, L"dddd, MMMM d, yyyy", L"MMMM dd yyyy"},
      {16, 1, L"dddd d MMMM yyyy", L"dd MMMM yyyy"},
      {16, 2, L"yyyy'年'M'月'd'日'", L"yyyy M d"},
      {16, 7, L"d. MMM yy", L"yy MMM d"},
      {16, 0, L"MM/dd/yy", L"MM dd yy"},
      {64, 0, L"dddd, MMMM d, yyyy", L"MMMM yyyy"},
      {64, 1, L"d MMM yyyy", L"MMM yyyy"},
      {64, 2, L"yyyy MMMM d", L"yyyy MMMM"},
      // Without a year: no year piece and no blank for it.
      {16, 0, L"MMMM d", L"MMMM d"},
      {16, 1, L"d MMMM", L"d MMMM"},
      {16, 2, L"MMMM d", L"MMMM d"},
      {64, 0, L"MMMM d", L"MMMM"},
      {64, 2, L"d MMM", L"MMM"},
      // Other units keep the picture.
      {32, 0, L"dddd, MMMM d, yyyy", L"dddd, MMMM d, yyyy"},
      {0, 1, L"d MMMM", L"d MMMM"},
  };
  for (const LabelFormatCase& k : cases)
    EXPECT_EQ(XTPCalendarTimeLineLabelFormat(k.nUnit, k.nOrder, k.pcszLongDate),
              CString(k.pcszFormat))
        << k.nUnit << " " << k.nOrder << " " << CStringA(k.pcszLongDate).GetString();
}

TEST(TimeLineLabelFormat, APictureWithoutAYearGivesLabelsWithoutOne) {
  const COleDateTime dt(2026, 3, 13, 0, 0, 0);
  const CString strFormat = XTPCalendarTimeLineLabelFormat(16, 0, L"dddd, MMMM d");
  EXPECT_EQ(CXTPCalendarUtils::FormatDate(dt, strFormat), CString(L"March 13"));
}

}  // namespace
