// The Office 2007 month view's settings come from outside (a settings
// file a host keeps): they round-trip through the month view's sections,
// any file text loads into the month view and its subtree without a
// crash and a refresh gives the standard colours back, and damaged value
// snapshots of the day part end their load with an archive error.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewHeaders.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::Bytes;
using MonthViewPart = CXTPCalendarThemeOffice2007::CTOMonthView;

// Every test builds its theme through this scope. The refresh runs before the month part is handed
// out, so a test customises or loads over standard colours that are already in place. The scope
// holds the theme's reference and gives it up at the end; pView is borrowed from the theme and
// must not outlive it.
struct MonthScope {
  MonthScope() {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    pTheme = new CXTPCalendarThemeOffice2007();
    pTheme->RefreshMetrics(TRUE);
    pView = pTheme->GetMonthViewPartX();
  }
  ~MonthScope() { pTheme->InternalRelease(); }
  CXTPCalendarThemeOffice2007* pTheme;
  MonthViewPart* pView;
};

// The components run from 1 to 15 without a repeat, so two colours loaded into each other's place
// can't pass unnoticed. The set reaches the day, the header nested in it, the week header's own
// value and the base colour it keeps in its header's section.
void Customize(MonthViewPart* pView) {
  pView->GetDayPartX()->m_clrBorderColor.SetCustomValue(RGB(1, 2, 3));
  pView->GetDayPartX()->m_clrBackgroundDark.SetCustomValue(RGB(4, 5, 6));
  pView->GetDayPartX()->GetHeaderPartX()->m_clrBaseColor.SetCustomValue(RGB(7, 8, 9));
  pView->GetWeekHeaderPartX()->m_clrFreeSpaceBk.SetCustomValue(RGB(10, 11, 12));
  pView->GetWeekHeaderPartX()->m_clrBaseColor.SetCustomValue(RGB(13, 14, 15));
}

TEST(Office2007MonthSettings, ValuesRoundTripThroughTheMonthSections) {
  theme_testing::XmlSettings file;
  // The storing theme dies with this lambda, so the values found after the load below can come
  // only from the file.
  file.Store([](CXTPPropExchange* pPX) {
    MonthScope scope;
    Customize(scope.pView);
    scope.pView->DoPropExchange(pPX);
  });
  const std::string text = file.Text();
  // The day's children lie inside its section; the week header's own
  // values beside its header's section.
  const size_t nDay = text.find("<MonthViewDay");
  const size_t nDayEnd = text.find("</MonthViewDay>");
  ASSERT_NE(nDay, std::string::npos);
  ASSERT_NE(nDayEnd, std::string::npos);
  // A missing child fails here too: find then gives npos, the largest size_t, which is never less
  // than the day's end.
  for (const char* pcszChild : {"<Header", "<MultiDayEvent", "<SingleDayEvent"}) {
    const size_t nChild = text.find(pcszChild, nDay);
    EXPECT_LT(nChild, nDayEnd) << pcszChild;
  }
  const size_t nWeek = text.find("<WeekHeader");
  ASSERT_NE(nWeek, std::string::npos);
  // These searches start at the week header because the day's section holds a "<Header" of its own
  // further up. The opening bracket also keeps "<Header" from matching inside
  // "<MonthViewWeekHeader".
  const size_t nOwn = text.find("<MonthViewWeekHeader", nWeek);
  const size_t nOwnEnd = text.find("</MonthViewWeekHeader>", nWeek);
  const size_t nHeader = text.find("<Header", nWeek);
  ASSERT_NE(nOwn, std::string::npos);
  EXPECT_GT(nHeader, nOwnEnd) << "the header's section follows, not inside";

  MonthScope loaded;
  ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) { loaded.pView->DoPropExchange(pPX); }));
  EXPECT_EQ(loaded.pView->GetDayPartX()->m_clrBorderColor.GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(loaded.pView->GetDayPartX()->m_clrBackgroundDark.GetColor(), RGB(4, 5, 6));
  EXPECT_EQ(loaded.pView->GetDayPartX()->GetHeaderPartX()->m_clrBaseColor.GetColor(), RGB(7, 8, 9));
  EXPECT_EQ(loaded.pView->GetWeekHeaderPartX()->m_clrFreeSpaceBk.GetColor(), RGB(10, 11, 12));
  EXPECT_EQ(loaded.pView->GetWeekHeaderPartX()->m_clrBaseColor.GetColor(), RGB(13, 14, 15));
}

// The starting text for the fuzzing: a well-formed file with five custom colours, so that altered
// copies still reach deep into the month view's sections.
Bytes SavedSettings() {
  theme_testing::XmlSettings file;
  file.Store([](CXTPPropExchange* pPX) {
    MonthScope scope;
    Customize(scope.pView);
    scope.pView->DoPropExchange(pPX);
  });
  const std::string text = file.Text();
  return Bytes(text.begin(), text.end());
}

TEST(Office2007MonthSettingsRobustness, AnySettingsTextLoadsIntoTheMonthView) {
  theme_testing::XmlSettings file;
  const std::wstring path = file.Path();
  // One theme takes all the inputs in turn, so whatever a damaged text leaves behind is still
  // there when the next one loads.
  MonthScope scope;
  // Both expected colours are read before the first input, while no loaded value can have touched
  // them.
  const COLORREF clrBorder = scope.pTheme->GetColor(3, COLORREF(-1));
  const COLORREF clrFree = scope.pView->GetWeekHeaderPartX()->m_clrFreeSpaceBk.GetStandardColor();
  zel::testing::FuzzOptions options;
  options.count = 300;
  zel::testing::FuzzBytes(
      {SavedSettings()},
      [&](const Bytes& input) {
        file.Write(input);
        CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Settings");
        // Text the XML reader refuses counts as passed, as the empty result does throughout; a
        // non-empty string is the failure's description.
        if (!px.LoadFromFile(path.c_str())) return std::string();
        scope.pView->DoPropExchange(&px);
        scope.pView->RefreshMetrics(TRUE);
        // The standard colour is compared, not GetColor(), because the text may have set a custom
        // colour and that would hide the standard one.
        if (scope.pView->GetDayPartX()->m_clrBorderColor.GetStandardColor() != clrBorder)
          return std::string("a refresh left a loaded standard border colour");
        if (scope.pView->GetWeekHeaderPartX()->m_clrFreeSpaceBk.GetStandardColor() != clrFree)
          return std::string("a refresh left a loaded standard free space colour");
        return std::string();
      },
      options);
}

TEST(Office2007MonthSettingsRobustness, DamagedDaySnapshotsEndWithAnArchiveError) {
  MonthScope scope;
  Customize(scope.pView);
  CXTPCalendarThemeOffice2007::CTOMonthViewDay* pDay = scope.pView->GetDayPartX();
  const Bytes sample = zel::testing::ArchiveBytes([&](CArchive& ar) { pDay->Serialize(ar); });
  zel::testing::FuzzOptions options;
  options.count = 2000;
  // The damaged snapshots go into a second theme, so the part that gave the sample is never loaded
  // over.
  MonthScope loaded;
  CXTPCalendarThemeOffice2007::CTOMonthViewDay* pLoaded = loaded.pView->GetDayPartX();
  zel::testing::FuzzBytes(
      {sample},
      [&](const Bytes& input) {
        const int nCause = zel::testing::ArchiveCause([&] {
          zel::testing::LoadArchive(input, [&](CArchive& ar) { pLoaded->Serialize(ar); });
        });
        // Both a load that succeeds and one that ends with an archive exception pass; -2 marks an
        // exception of another type.
        if (nCause == -2) return std::string("an exception other than the archive's");
        return std::string();
      },
      options);
  // The whole snapshot gives the values back.
  zel::testing::LoadArchive(sample, [&](CArchive& ar) { pLoaded->Serialize(ar); });
  EXPECT_EQ(pLoaded->m_clrBorderColor.GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(pLoaded->m_clrBackgroundDark.GetColor(), RGB(4, 5, 6));
  EXPECT_EQ(pLoaded->GetHeaderPartX()->m_clrBaseColor.GetColor(), RGB(7, 8, 9));
}

}  // namespace
