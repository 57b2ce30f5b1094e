// The Office 2007 month and week views' parts take their settings from
// outside (a settings file a host keeps): they round-trip through the
// month view's sections; any file text loads into the month view, the
// month view's event parts and the week view's day without a crash, and
// a refresh gives each its standard values back (the event parts' row
// height staying computable); damaged value snapshots of the month day,
// a month event part and the week day end their load with an archive
// error and no crash.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewEvents.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewHeaders.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEventIcons.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::Bytes;
using O7 = CXTPCalendarThemeOffice2007;

// A theme of the theme's own colours and pictures, refreshed first where
// a part's test asks for it.
struct ThemeScope {
  explicit ThemeScope(BOOL bRefresh) {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    pTheme = new O7();
    if (bRefresh) pTheme->RefreshMetrics(TRUE);
  }
  ~ThemeScope() { pTheme->InternalRelease(); }
  O7::CTOMonthView* MonthView() const { return pTheme->GetMonthViewPartX(); }
  O7::CTOMonthViewDay* MonthDay() const { return MonthView()->GetDayPartX(); }
  O7::CTOEvent* MultiDay() const { return MonthDay()->GetMultiDayEventPartX(); }
  O7::CTOEvent* SingleDay() const { return MonthDay()->GetSingleDayEventPartX(); }
  O7::CTOWeekViewDay* WeekDay() const { return pTheme->GetWeekViewPartX()->GetDayPartX(); }
  O7* pTheme;
};

void CustomizeMonthView(const ThemeScope& theme) {
  O7::CTOMonthView* pView = theme.MonthView();
  pView->GetDayPartX()->m_clrBorderColor.SetCustomValue(RGB(1, 2, 3));
  pView->GetDayPartX()->m_clrBackgroundDark.SetCustomValue(RGB(4, 5, 6));
  pView->GetDayPartX()->GetHeaderPartX()->m_clrBaseColor.SetCustomValue(RGB(7, 8, 9));
  pView->GetWeekHeaderPartX()->m_clrFreeSpaceBk.SetCustomValue(RGB(10, 11, 12));
  pView->GetWeekHeaderPartX()->m_clrBaseColor.SetCustomValue(RGB(13, 14, 15));
}

void CustomizeMonthEvents(const ThemeScope& theme) {
  for (O7::CTOEvent* pPart : {theme.MultiDay(), theme.SingleDay()}) {
    pPart->m_fcsetNormal.clrBorder.SetCustomValue(RGB(1, 2, 3));
    pPart->m_fcsetSelected.fcsetStartEnd.m_clrColor.SetCustomValue(RGB(4, 5, 6));
    pPart->GetHeightFormula()->m_Divisor.SetCustomValue(3);
    pPart->GetEventIconsToDraw()->m_ShowPrivate.SetCustomValue(TRUE);
  }
}

void CustomizeWeekDay(const ThemeScope& theme) {
  O7::CTOWeekViewDay* pDay = theme.WeekDay();
  pDay->m_clrBackgroundDark.SetCustomValue(RGB(1, 2, 3));
  pDay->m_clrTodayBorderColor.SetCustomValue(RGB(4, 5, 6));
  pDay->GetHeaderPartX()->m_strHeaderFormat.SetCustomValue(L"dd MMM", TRUE);
  pDay->GetHeaderPartX()->m_UseOffice2003HeaderFormat.SetCustomValue(TRUE);
  pDay->GetHeaderPartX()->m_bkSelected.nBitmapID.SetCustomValue(-7);
}

// One part's settings: how it is customised, exchanged and refreshed, and
// the standard values a refresh must give back (taken from the fresh
// theme, answering an empty text when all are back).
struct SettingsCase {
  const char* pcszPart;
  BOOL bRefreshFirst;
  const char* pcszSaved;  // a section the saved settings hold
  void (*Customize)(const ThemeScope&);
  std::function<void(const ThemeScope&, CXTPPropExchange*)> exchange;
  std::function<void(const ThemeScope&)> refresh;
  std::function<std::function<std::string()>(const ThemeScope&)> standardsOf;
};

const SettingsCase kSettings[] = {
    {"month view", TRUE, "<MonthViewWeekHeader", CustomizeMonthView,
     [](const ThemeScope& t, CXTPPropExchange* pPX) { t.MonthView()->DoPropExchange(pPX); },
     [](const ThemeScope& t) { t.MonthView()->RefreshMetrics(TRUE); },
     [](const ThemeScope& t) -> std::function<std::string()> {
       const COLORREF clrBorder = t.pTheme->GetColor(3, COLORREF(-1));
       const COLORREF clrFree =
           t.MonthView()->GetWeekHeaderPartX()->m_clrFreeSpaceBk.GetStandardColor();
       return [&t, clrBorder, clrFree] {
         if (t.MonthDay()->m_clrBorderColor.GetStandardColor() != clrBorder)
           return std::string("a refresh left a loaded standard border colour");
         if (t.MonthView()->GetWeekHeaderPartX()->m_clrFreeSpaceBk.GetStandardColor() != clrFree)
           return std::string("a refresh left a loaded standard free space colour");
         return std::string();
       };
     }},
    {"month event parts", FALSE, "MultiDayEvent", CustomizeMonthEvents,
     [](const ThemeScope& t, CXTPPropExchange* pPX) { t.pTheme->DoPropExchange(pPX, TRUE); },
     [](const ThemeScope& t) { t.pTheme->Refresh(); },
     [](const ThemeScope& t) -> std::function<std::string()> {
       return [&t] {
         struct Standard {
           O7::CTOEvent* pPart;
           int nBorderID;
         } parts[] = {{t.MultiDay(), 10}, {t.SingleDay(), 520}};
         for (const Standard& k : parts) {
           if (k.pPart->m_fcsetNormal.clrBorder.GetStandardColor() !=
               t.pTheme->GetColor(k.nBorderID, COLORREF(-1)))
             return std::string("a refresh left a loaded standard border colour");
           CXTPCalendarTheme::CTOFormula_MulDivC* pFormula = k.pPart->GetHeightFormula();
           if (!pFormula || pFormula->m_Multiplier.GetStandardValue() != 14 ||
               pFormula->m_Divisor.GetStandardValue() != 10)
             return std::string("a refresh left a loaded standard height formula");
           if (k.pPart->GetEventIconsToDraw()->m_ShowReminder.GetStandardValue() != FALSE)
             return std::string("a refresh left a loaded standard icon switch");
           k.pPart->CalcMinEventHeight(nullptr);
         }
         return std::string();
       };
     }},
    {"week day", FALSE, "<Header", CustomizeWeekDay,
     [](const ThemeScope& t, CXTPPropExchange* pPX) { t.WeekDay()->DoPropExchange(pPX); },
     [](const ThemeScope& t) { t.WeekDay()->RefreshMetrics(TRUE); },
     [](const ThemeScope& t) -> std::function<std::string()> {
       const COLORREF clrDark = t.WeekDay()->m_clrBackgroundDark.GetStandardColor();
       return [&t, clrDark] {
         O7::CTOWeekViewDayHeader* pHeader = t.WeekDay()->GetHeaderPartX();
         if (t.WeekDay()->m_clrBackgroundDark.GetStandardColor() != clrDark)
           return std::string("a refresh left a loaded standard background");
         if (!pHeader) return std::string("the header is gone");
         if (pHeader->m_UseOffice2003HeaderFormat.GetStandardValue() != FALSE)
           return std::string("a refresh left a loaded standard classic format");
         if (pHeader->m_bkNormal.nBitmapID.GetStandardValue() != -130)
           return std::string("a refresh left a loaded standard picture");
         if (CString(pHeader->m_strHeaderFormat.GetStandardValue()).IsEmpty())
           return std::string("a refresh left no date picture");
         return std::string();
       };
     }},
};

Bytes SavedSettings(const SettingsCase& k) {
  theme_testing::XmlSettings file;
  file.Store([&](CXTPPropExchange* pPX) {
    ThemeScope scope(k.bRefreshFirst);
    k.Customize(scope);
    k.exchange(scope, pPX);
  });
  const std::string text = file.Text();
  return Bytes(text.begin(), text.end());
}

TEST(Office2007MonthSettings, ValuesRoundTripThroughTheMonthSections) {
  theme_testing::XmlSettings file;
  file.Store([](CXTPPropExchange* pPX) {
    ThemeScope scope(TRUE);
    CustomizeMonthView(scope);
    scope.MonthView()->DoPropExchange(pPX);
  });
  const std::string text = file.Text();
  // The day's children lie inside its section; the week header's own
  // values beside its header's section.
  const size_t nDay = text.find("<MonthViewDay");
  const size_t nDayEnd = text.find("</MonthViewDay>");
  ASSERT_NE(nDay, std::string::npos);
  ASSERT_NE(nDayEnd, std::string::npos);
  for (const char* pcszChild : {"<Header", "<MultiDayEvent", "<SingleDayEvent"}) {
    const size_t nChild = text.find(pcszChild, nDay);
    EXPECT_LT(nChild, nDayEnd) << pcszChild;
  }
  const size_t nWeek = text.find("<WeekHeader");
  ASSERT_NE(nWeek, std::string::npos);
  const size_t nOwn = text.find("<MonthViewWeekHeader", nWeek);
  const size_t nOwnEnd = text.find("</MonthViewWeekHeader>", nWeek);
  const size_t nHeader = text.find("<Header", nWeek);
  ASSERT_NE(nOwn, std::string::npos);
  EXPECT_GT(nHeader, nOwnEnd) << "the header's section follows, not inside";

  ThemeScope loaded(TRUE);
  O7::CTOMonthView* pView = loaded.MonthView();
  ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) { pView->DoPropExchange(pPX); }));
  EXPECT_EQ(pView->GetDayPartX()->m_clrBorderColor.GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(pView->GetDayPartX()->m_clrBackgroundDark.GetColor(), RGB(4, 5, 6));
  EXPECT_EQ(pView->GetDayPartX()->GetHeaderPartX()->m_clrBaseColor.GetColor(), RGB(7, 8, 9));
  EXPECT_EQ(pView->GetWeekHeaderPartX()->m_clrFreeSpaceBk.GetColor(), RGB(10, 11, 12));
  EXPECT_EQ(pView->GetWeekHeaderPartX()->m_clrBaseColor.GetColor(), RGB(13, 14, 15));
}

TEST(Office2007ViewDaySettingsRobustness, AnySettingsTextLoadsIntoEachPart) {
  for (const SettingsCase& k : kSettings) {
    SCOPED_TRACE(k.pcszPart);
    theme_testing::XmlSettings file;
    const std::wstring path = file.Path();
    ThemeScope scope(k.bRefreshFirst);
    const Bytes sample = SavedSettings(k);
    ASSERT_NE(std::string(sample.begin(), sample.end()).find(k.pcszSaved), std::string::npos);
    const std::function<std::string()> standardsBack = k.standardsOf(scope);
    zel::testing::FuzzOptions options;
    options.count = 300;
    zel::testing::FuzzBytes(
        {sample},
        [&](const Bytes& input) {
          file.Write(input);
          CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Settings");
          if (!px.LoadFromFile(path.c_str())) return std::string();
          k.exchange(scope, &px);
          k.refresh(scope);
          return standardsBack();
        },
        options);
  }
}

// A part's value snapshot: which part, its count of damaged inputs, and
// what the whole snapshot gives back.
struct SnapshotCase {
  const char* pcszPart;
  BOOL bRefreshFirst;
  void (*Customize)(const ThemeScope&);
  CXTPCalendarThemePart* (*PartOf)(const ThemeScope&);
  size_t nInputs;
  void (*ExpectLoaded)(const ThemeScope&);
};

const SnapshotCase kSnapshots[] = {
    {"month day", TRUE, CustomizeMonthView,
     [](const ThemeScope& t) -> CXTPCalendarThemePart* { return t.MonthDay(); }, 2000,
     [](const ThemeScope& t) {
       EXPECT_EQ(t.MonthDay()->m_clrBorderColor.GetColor(), RGB(1, 2, 3));
       EXPECT_EQ(t.MonthDay()->m_clrBackgroundDark.GetColor(), RGB(4, 5, 6));
       EXPECT_EQ(t.MonthDay()->GetHeaderPartX()->m_clrBaseColor.GetColor(), RGB(7, 8, 9));
     }},
    {"month single-day event", FALSE, CustomizeMonthEvents,
     [](const ThemeScope& t) -> CXTPCalendarThemePart* { return t.SingleDay(); }, 1500,
     [](const ThemeScope& t) {
       // The children's values included.
       EXPECT_EQ(t.SingleDay()->m_fcsetNormal.clrBorder.GetColor(), RGB(1, 2, 3));
       EXPECT_EQ(t.SingleDay()->GetHeightFormula()->m_Divisor.GetValue(), 3);
       EXPECT_TRUE(t.SingleDay()->GetEventIconsToDraw()->m_ShowPrivate.GetValue());
     }},
    {"week day", FALSE, CustomizeWeekDay,
     [](const ThemeScope& t) -> CXTPCalendarThemePart* { return t.WeekDay(); }, 2000,
     [](const ThemeScope& t) {
       O7::CTOWeekViewDay* pDay = t.WeekDay();
       EXPECT_EQ(pDay->m_clrBackgroundDark.GetColor(), RGB(1, 2, 3));
       EXPECT_EQ(pDay->m_clrTodayBorderColor.GetColor(), RGB(4, 5, 6));
       EXPECT_EQ(CString(pDay->GetHeaderPartX()->m_strHeaderFormat.GetValue()), CString(L"dd MMM"));
       EXPECT_TRUE(pDay->GetHeaderPartX()->m_UseOffice2003HeaderFormat.GetValue());
       EXPECT_EQ(pDay->GetHeaderPartX()->m_bkSelected.nBitmapID.GetValue(), -7);
     }},
};

TEST(Office2007ViewDaySettingsRobustness, DamagedSnapshotsEndWithAnArchiveError) {
  for (const SnapshotCase& k : kSnapshots) {
    SCOPED_TRACE(k.pcszPart);
    ThemeScope scope(k.bRefreshFirst);
    k.Customize(scope);
    CXTPCalendarThemePart* pSaved = k.PartOf(scope);
    const Bytes sample = zel::testing::ArchiveBytes([&](CArchive& ar) { pSaved->Serialize(ar); });
    zel::testing::FuzzOptions options;
    options.count = k.nInputs;
    ThemeScope loaded(k.bRefreshFirst);
    CXTPCalendarThemePart* pLoaded = k.PartOf(loaded);
    zel::testing::FuzzBytes(
        {sample},
        [&](const Bytes& input) {
          const int nCause = zel::testing::ArchiveCause([&] {
            zel::testing::LoadArchive(input, [&](CArchive& ar) { pLoaded->Serialize(ar); });
          });
          if (nCause == -2) return std::string("an exception other than the archive's");
          return std::string();
        },
        options);
    // The whole snapshot gives the values back.
    zel::testing::LoadArchive(sample, [&](CArchive& ar) { pLoaded->Serialize(ar); });
    k.ExpectLoaded(loaded);
  }
}

}  // namespace
