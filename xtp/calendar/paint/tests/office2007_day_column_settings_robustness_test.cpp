// The Office 2007 day column's settings come from outside (a settings file
// a host keeps): any file text loads into the day column and its subtree
// (header, group and the group's parts) without a crash, and a refresh
// gives the standard colours back; damaged value snapshots end their load
// with an archive error and no crash.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewGroup.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::Bytes;
using DayPart = CXTPCalendarThemeOffice2007::CTODayViewDay;

// Holds one reference to a whole theme. The day part is borrowed from the theme's tree, so it is
// valid only as long as the scope lives.
struct DayScope {
  DayScope() {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    pTheme = new CXTPCalendarThemeOffice2007();
    // Gives the parts their standard colours before a test reads or changes any.
    pTheme->RefreshMetrics(TRUE);
    pDay = pTheme->GetDayViewPartX()->GetDayPartX();
  }
  ~DayScope() { pTheme->InternalRelease(); }
  CXTPCalendarThemeOffice2007* pTheme;
  DayPart* pDay;
};

// Sets values on two levels, the day's own and the group's below it, so a save or load that
// skipped the subtree would lose the third one.
void Customize(DayPart* pDay) {
  pDay->m_clrBorderColor.SetCustomValue(RGB(1, 2, 3));
  pDay->m_clrTodayBorderColor.SetCustomValue(RGB(4, 5, 6));
  pDay->GetGroupPartX()->m_clrBorderLeft.SetCustomValue(RGB(7, 8, 9));
}

// Gives the bytes of a well-formed settings file as the seed for the damaged ones. The theme lives
// only inside the callback, as its values are in the file's text by the time it returns.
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

TEST(Office2007DayColumnSettingsRobustness, AnySettingsTextLoadsIntoTheDayColumn) {
  theme_testing::XmlSettings file;
  const std::wstring path = file.Path();
  DayScope scope;
  // Taken before any load, as the measure for both standard border colours after a refresh.
  const COLORREF clrBorder = scope.pTheme->GetColor(3, COLORREF(-1));
  zel::testing::FuzzOptions options;
  options.count = 300;
  zel::testing::FuzzBytes(
      {SavedSettings()},
      [&](const Bytes& input) {
        // Overwrites the same file for every input, which is why its path can be read once before
        // the loop.
        file.Write(input);
        CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Settings");
        // Text that the XML loader rejects is a correct outcome. An empty string reports success
        // to the fuzzer, any other text a failure.
        if (!px.LoadFromFile(path.c_str())) return std::string();
        // The one day part takes all the inputs in turn, so a refresh also has to recover from
        // what earlier ones left behind.
        scope.pDay->DoPropExchange(&px);
        scope.pDay->RefreshMetrics(TRUE);
        // Looks at the standard value and not at GetColor: a custom colour found in the file may
        // rightly stay in effect after the refresh.
        if (scope.pDay->m_clrBorderColor.GetStandardColor() != clrBorder)
          return std::string("a refresh left a loaded standard border colour");
        if (scope.pDay->GetGroupPartX()->m_clrBorderLeft.GetStandardColor() != clrBorder)
          return std::string("a refresh left a loaded standard group border colour");
        return std::string();
      },
      options);
}

TEST(Office2007DayColumnSettingsRobustness, DamagedSnapshotsEndWithAnArchiveError) {
  DayScope scope;
  Customize(scope.pDay);
  const Bytes sample = zel::testing::ArchiveBytes([&](CArchive& ar) { scope.pDay->Serialize(ar); });
  zel::testing::FuzzOptions options;
  options.count = 2000;
  // A second theme, never customized, so the values checked at the end can only have come through
  // a load.
  DayScope loaded;
  zel::testing::FuzzBytes(
      {sample},
      [&](const Bytes& input) {
        const int nCause = zel::testing::ArchiveCause([&] {
          zel::testing::LoadArchive(input, [&](CArchive& ar) { loaded.pDay->Serialize(ar); });
        });
        // -2 stands for an exception of another type. A load that succeeds and one that ends with
        // an archive exception both pass, since damage to a colour's bytes may still leave a
        // readable snapshot.
        if (nCause == -2) return std::string("an exception other than the archive's");
        return std::string();
      },
      options);
  // The whole snapshot gives the values back.
  zel::testing::LoadArchive(sample, [&](CArchive& ar) { loaded.pDay->Serialize(ar); });
  // The same object has been through all the damaged loads, so this also shows that none of them
  // left it unable to take a good one.
  EXPECT_EQ(loaded.pDay->m_clrBorderColor.GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(loaded.pDay->m_clrTodayBorderColor.GetColor(), RGB(4, 5, 6));
  EXPECT_EQ(loaded.pDay->GetGroupPartX()->m_clrBorderLeft.GetColor(), RGB(7, 8, 9));
}

}  // namespace
