// The Office 2007 day view's event parts take settings from outside (a
// settings file a host keeps), the bars' date formats among them: any
// file text loads into the theme, the bars and boxes still lay out and
// draw in the window, and a refresh gives the parts their standard values
// back; damaged value snapshots of the bar part end their load with an
// archive error and no crash.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/paint/tests/Office2007DayViewTesting.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"

using calendar_testing::StoreEvent;
using namespace office2007_testing;
using zel::testing::Bytes;

namespace {

using BarPart = CXTPCalendarThemeOffice2007::CTODayViewEvent_MultiDay;

// The fixture opens a one-day window with an all-day event from 15 to 18 March and a ten-minute
// one on the 16th, so a bar and a box are both laid out. The tests change and load the same theme
// that the window draws with.
class DayViewEventSettings : public Office2007DayViewWindow {
 protected:
  DayViewEventSettings() : Office2007DayViewWindow(1, CSize(500, 400)) {
    StoreEvent(data(), March(15), March(18), L"long", TRUE);
    StoreEvent(data(), March(16, 9), March(16, 9, 10), L"short");
    Refresh();
  }
  BarPart* Bars() { return GroupPart()->GetMultiDayEventPartX(); }
  // Sets values in the day view's event part, the bar part and the single-day part, so a saved
  // sample has keys at several depths. The sample also carries a divisor of zero, which the height
  // formula then meets in every layout made from it.
  void Customize() {
    Bars()->m_strDateFormatFrom.SetCustomValue(L"'since' dddd d MMMM yyyy");
    Bars()->m_strDateFormatTo.SetCustomValue(L"gg yy");
    Bars()->m_fcsetSelected.fcsetStartEnd.m_clrColor.SetCustomValue(RGB(1, 2, 3));
    m_pTheme->GetDayViewPartX()->GetEventPartX()->GetHeightFormulaX()->m_Divisor.SetCustomValue(0);
    Bars()->GetHeightFormulaX()->m_Constant.SetCustomValue(7);
    GroupPart()->GetSingleDayEventPartX()->m_fcsetNormal.clrBorder.SetCustomValue(RGB(4, 5, 6));
  }
  // The theme stays customized after this call; only the text is returned as bytes.
  Bytes SavedSettings() {
    Customize();
    theme_testing::XmlSettings file;
    file.Store([&](CXTPPropExchange* pPX) { m_pTheme->DoPropExchange(pPX, TRUE); });
    const std::string text = file.Text();
    return Bytes(text.begin(), text.end());
  }
};

TEST_F(DayViewEventSettings, AnySettingsTextLoadsIntoTheDayViewsEventParts) {
  const Bytes sample = SavedSettings();
  // The standard value is read here, not GetValue(), which would give the custom format that
  // SavedSettings() has just set.
  const CString strStandardFrom = Bars()->m_strDateFormatFrom.GetStandardValue();
  ASSERT_FALSE(strStandardFrom.IsEmpty());
  theme_testing::XmlSettings file;
  const std::wstring path = file.Path();
  zel::testing::DibTarget pic(500, 400);
  zel::testing::FuzzOptions options;
  options.count = 300;
  // The callback returns an empty string for a pass and a message for a failure. The theme is not
  // reset between inputs, so each one loads over what the earlier ones left.
  zel::testing::FuzzBytes(
      {sample},
      [&](const Bytes& input) {
        file.Write(input);
        CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Settings");
        // Input that no longer parses as XML passes here, so the steps below run only for text
        // that can reach the theme.
        if (!px.LoadFromFile(path.c_str())) return std::string();
        m_pTheme->DoPropExchange(&px, TRUE);
        // The layout is rebuilt with the loaded values before anything is drawn.
        Refresh();
        {
          zel::testing::DibDC dc(pic);
          view()->OnDraw(&dc);
        }
        CXTPCalendarDayViewEvent* pBar = Box(L"long");
        if (!pBar) return std::string("the bar is gone");
        // Both formats are run directly, so they are tried even where the drawing did not need the
        // dates. The returned text is not compared, since a loaded format may give any result.
        Bars()->FormatFromToDate(pBar, BarPart::kFromDate);
        Bars()->FormatFromToDate(pBar, BarPart::kToDate);
        // The loaded text may have changed the standard values too; this refresh has to put the
        // theme's own back before the comparison.
        m_pTheme->RefreshMetrics(TRUE);
        if (Bars()->m_strDateFormatFrom.GetStandardValue() != strStandardFrom)
          return std::string("a refresh left a loaded standard date format");
        return std::string();
      },
      options);
}

// One part takes all 2000 inputs in turn, so a load that breaks off leaves its partial state to
// the next. The sound load at the end shows that the part still accepts every value.
TEST_F(DayViewEventSettings, DamagedSnapshotsEndWithAnArchiveError) {
  Customize();
  const Bytes sample = zel::testing::ArchiveBytes([&](CArchive& ar) { Bars()->Serialize(ar); });
  auto* pLoaded = new BarPart();
  // The part needs its theme before the first load; its height formula child is read at the end.
  pLoaded->SetTheme(m_pTheme, m_pTheme);
  zel::testing::FuzzOptions options;
  options.count = 2000;
  zel::testing::FuzzBytes(
      {sample},
      [&](const Bytes& input) {
        // A load that succeeds and one that ends with an archive exception both pass; only -2 is a
        // failure.
        const int nCause = zel::testing::ArchiveCause([&] {
          zel::testing::LoadArchive(input, [&](CArchive& ar) { pLoaded->Serialize(ar); });
        });
        if (nCause == -2) return std::string("an exception other than the archive's");
        return std::string();
      },
      options);
  // The whole snapshot gives the values back.
  zel::testing::LoadArchive(sample, [&](CArchive& ar) { pLoaded->Serialize(ar); });
  EXPECT_STREQ(pLoaded->m_strDateFormatFrom.GetValue().GetString(), L"'since' dddd d MMMM yyyy");
  EXPECT_STREQ(pLoaded->m_strDateFormatTo.GetValue().GetString(), L"gg yy");
  EXPECT_EQ(pLoaded->m_fcsetSelected.fcsetStartEnd.GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(pLoaded->GetHeightFormulaX()->m_Constant.GetValue(), 7) << "the children's values";
  // The part is reference counted, so the reference from new is released and not deleted.
  pLoaded->InternalRelease();
}

// The keys written are the parts' own, inside their sections.
TEST_F(DayViewEventSettings, TheFormatsLieInTheBarPartsSection) {
  Customize();
  theme_testing::XmlSettings file;
  file.Store([&](CXTPPropExchange* pPX) { m_pTheme->DoPropExchange(pPX, TRUE); });
  ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) {
    // The path goes down from the theme to the bars, with the child's instance name followed by a
    // section for its kind, as in MultiDayEvent and then DayViewEvent_MultiDay.
    CXTPPropExchange* pSection = theme_testing::OpenSection(
        pPX, {L"XTPCalendarTheme", L"DayView", L"Day", L"DayViewDay", L"Group", L"DayViewDayGroup",
              L"MultiDayEvent", L"DayViewEvent_MultiDay"});
    // A bare value reads the key, so this check rests on where the text lies in the file and not
    // on the bar part's own loading.
    CXTPCalendarThemeStringValue value;
    value.DoPropExchange(pSection, L"DateFormatTo");
    EXPECT_STREQ(value.GetValue().GetString(), L"gg yy");
    pSection->InternalRelease();
  }));
  // The second theme never saw Customize(), so the values found in it can only come from the file.
  auto* pOther = new TestTheme();
  ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) { pOther->DoPropExchange(pPX, TRUE); }));
  BarPart* pBars =
      pOther->GetDayViewPartX()->GetDayPartX()->GetGroupPartX()->GetMultiDayEventPartX();
  EXPECT_STREQ(pBars->m_strDateFormatFrom.GetValue().GetString(), L"'since' dddd d MMMM yyyy");
  EXPECT_EQ(pOther->GetDayViewPartX()->GetEventPartX()->GetHeightFormulaX()->m_Divisor.GetValue(),
            0)
      << "the day view's event part keeps its formula in its \"Event\" section";
  pOther->InternalRelease();
}

}  // namespace
