// The Office 2007 week view day's settings come from outside (a settings
// file a host keeps): any file text loads into the day part and its date
// header without a crash and a refresh gives the standard values back;
// damaged value snapshots end their load with an archive error and no
// crash.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekView.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::Bytes;
using WeekViewDay = CXTPCalendarThemeOffice2007::CTOWeekViewDay;

// Owns one theme for the length of a test. pDay points into the theme's tree of parts, so it is
// valid only as long as the scope, and the destructor gives up the reference that new made.
struct DayScope {
  DayScope() {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    pTheme = new CXTPCalendarThemeOffice2007();
    pDay = pTheme->GetWeekViewPartX()->GetDayPartX();
  }
  ~DayScope() { pTheme->InternalRelease(); }
  CXTPCalendarThemeOffice2007* pTheme;
  WeekViewDay* pDay;
};

// Sets values of several kinds (colour, text, switch and number) in the day and in its header, so
// a save and load has to carry each kind through both levels.
void Customize(WeekViewDay* pDay) {
  pDay->m_clrBackgroundDark.SetCustomValue(RGB(1, 2, 3));
  pDay->m_clrTodayBorderColor.SetCustomValue(RGB(4, 5, 6));
  pDay->GetHeaderPartX()->m_strHeaderFormat.SetCustomValue(L"dd MMM", TRUE);
  pDay->GetHeaderPartX()->m_UseOffice2003HeaderFormat.SetCustomValue(TRUE);
  pDay->GetHeaderPartX()->m_bkSelected.nBitmapID.SetCustomValue(-7);
}

// The sample for the fuzzer is written by the same DoPropExchange that later loads it, from a
// theme of its own that ends with the callback.
Bytes SavedSettings() {
  theme_testing::XmlSettings file;
  file.Store([](CXTPPropExchange* pPX) {
    DayScope scope;
    Customize(scope.pDay);
    scope.pDay->DoPropExchange(pPX);
  });
  const std::string text = file.Text();
  return Bytes(text.begin(), text.end());
}

TEST(Office2007WeekDaySettingsRobustness, AnySettingsTextLoadsIntoTheWeekDay) {
  theme_testing::XmlSettings file;
  const std::wstring path = file.Path();
  // One theme takes all 300 inputs in turn, so whatever an input leaves behind is still there when
  // the next one loads.
  DayScope scope;
  // Taken before the first load, as the value that each refresh must bring back.
  const COLORREF clrDark = scope.pDay->m_clrBackgroundDark.GetStandardColor();
  zel::testing::FuzzOptions options;
  options.count = 300;
  zel::testing::FuzzBytes(
      {SavedSettings()},
      [&](const Bytes& input) {
        file.Write(input);
        CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Settings");
        // Text that the XML parser refuses is a pass; an empty string reports success to the
        // fuzzer.
        if (!px.LoadFromFile(path.c_str())) return std::string();
        scope.pDay->DoPropExchange(&px);
        scope.pDay->RefreshMetrics(TRUE);
        CXTPCalendarThemeOffice2007::CTOWeekViewDayHeader* pHeader = scope.pDay->GetHeaderPartX();
        // The checks read standard values, not effective ones: a custom value from the file may
        // stay after the refresh, while a standard value from the file must be replaced.
        if (scope.pDay->m_clrBackgroundDark.GetStandardColor() != clrDark)
          return std::string("a refresh left a loaded standard background");
        // This has to come before the checks below, which all go through the header.
        if (!pHeader) return std::string("the header is gone");
        if (pHeader->m_UseOffice2003HeaderFormat.GetStandardValue() != FALSE)
          return std::string("a refresh left a loaded standard classic format");
        if (pHeader->m_bkNormal.nBitmapID.GetStandardValue() != -130)
          return std::string("a refresh left a loaded standard picture");
        if (CString(pHeader->m_strHeaderFormat.GetStandardValue()).IsEmpty())
          return std::string("a refresh left no date picture");
        return std::string();
      },
      options);
}

TEST(Office2007WeekDaySettingsRobustness, DamagedSnapshotsEndWithAnArchiveError) {
  DayScope scope;
  Customize(scope.pDay);
  const Bytes sample =
      zel::testing::ArchiveBytes([&](CArchive& ar) { scope.pDay->Serialize(ar); });
  zel::testing::FuzzOptions options;
  options.count = 2000;
  // A second theme that never saw Customize, so the values compared at the end can only have come
  // from a snapshot.
  DayScope loaded;
  zel::testing::FuzzBytes(
      {sample},
      [&](const Bytes& input) {
        const int nCause = zel::testing::ArchiveCause([&] {
          zel::testing::LoadArchive(input, [&](CArchive& ar) { loaded.pDay->Serialize(ar); });
        });
        // Damaged input may load or may end with an archive error; both pass. Only the value -2,
        // some other exception, is reported.
        if (nCause == -2) return std::string("an exception other than the archive's");
        return std::string();
      },
      options);
  // The whole snapshot gives the values back.
  zel::testing::LoadArchive(sample, [&](CArchive& ar) { loaded.pDay->Serialize(ar); });
  // This object has been through the 2000 damaged loads before, so the comparisons also show that
  // it still takes a good snapshot afterwards.
  EXPECT_EQ(loaded.pDay->m_clrBackgroundDark.GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(loaded.pDay->m_clrTodayBorderColor.GetColor(), RGB(4, 5, 6));
  EXPECT_EQ(CString(loaded.pDay->GetHeaderPartX()->m_strHeaderFormat.GetValue()),
            CString(L"dd MMM"));
  EXPECT_TRUE(loaded.pDay->GetHeaderPartX()->m_UseOffice2003HeaderFormat.GetValue());
  EXPECT_EQ(loaded.pDay->GetHeaderPartX()->m_bkSelected.nBitmapID.GetValue(), -7);
}

}  // namespace
