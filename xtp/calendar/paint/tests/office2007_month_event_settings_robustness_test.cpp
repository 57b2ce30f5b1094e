// The Office 2007 month view's event parts take their settings from
// outside (a settings file a host keeps): any file text loads into the
// theme without a crash, a refresh gives the parts their standard values
// back and their row height stays computable; damaged value snapshots of
// a part end their load with an archive error and no crash.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewEvents.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEventIcons.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::Bytes;
using EventPart = CXTPCalendarThemeOffice2007::CTOEvent;

// Holds one theme for the length of a scope. The destructor gives up the reference that `new`
// created, so the parts handed out by Day(), MultiDay() and SingleDay() must not be used after it.
// Pass the scope by reference, as Customize() does: a copy would release the same theme twice.
struct ThemeScope {
  ThemeScope() {
    // A null name makes the running test program itself the resource module. This comes before the
    // theme is constructed, so the theme never starts with a module left by another test.
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    pTheme = new CXTPCalendarThemeOffice2007();
  }
  ~ThemeScope() { pTheme->InternalRelease(); }
  CXTPCalendarThemeOffice2007::CTOMonthViewDay* Day() const {
    return pTheme->GetMonthViewPartX()->GetDayPartX();
  }
  EventPart* MultiDay() const { return Day()->GetMultiDayEventPartX(); }
  EventPart* SingleDay() const { return Day()->GetSingleDayEventPartX(); }
  CXTPCalendarThemeOffice2007* pTheme;
};

// Sets one value of each kind in both parts: a colour, a nested font colour, a formula number and
// a switch. They differ from what a refresh gives, for example divisor 3 against the standard 10,
// so a value that comes back from a load can be recognised.
void Customize(const ThemeScope& theme) {
  for (EventPart* pPart : {theme.MultiDay(), theme.SingleDay()}) {
    pPart->m_fcsetNormal.clrBorder.SetCustomValue(RGB(1, 2, 3));
    pPart->m_fcsetSelected.fcsetStartEnd.m_clrColor.SetCustomValue(RGB(4, 5, 6));
    pPart->GetHeightFormula()->m_Divisor.SetCustomValue(3);
    pPart->GetEventIconsToDraw()->m_ShowPrivate.SetCustomValue(TRUE);
  }
}

Bytes SavedSettings() {
  theme_testing::XmlSettings file;
  file.Store([](CXTPPropExchange* pPX) {
    ThemeScope theme;
    Customize(theme);
    theme.pTheme->DoPropExchange(pPX, TRUE);
  });
  const std::string text = file.Text();
  return Bytes(text.begin(), text.end());
}

TEST(Office2007MonthEventSettingsRobustness, AnySettingsTextLoadsIntoTheMonthEventParts) {
  theme_testing::XmlSettings file;
  const std::wstring path = file.Path();
  ThemeScope theme;
  const Bytes sample = SavedSettings();
  // Without the part's section in the sample, the altered texts would hardly reach the event parts
  // and the test would pass for nothing.
  ASSERT_NE(std::string(sample.begin(), sample.end()).find("MultiDayEvent"), std::string::npos);
  zel::testing::FuzzOptions options;
  options.count = 300;
  zel::testing::FuzzBytes(
      {sample},
      [&](const Bytes& input) {
        file.Write(input);
        CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Settings");
        // An empty string means the input passed. Text that the XML reader refuses is a valid
        // outcome.
        if (!px.LoadFromFile(path.c_str())) return std::string();
        theme.pTheme->DoPropExchange(&px, TRUE);
        // The text can carry standard values too. The checks below therefore read
        // GetStandardColor() and GetStandardValue() after the refresh, and not the effective
        // values, which a custom value from the text may still decide.
        theme.pTheme->Refresh();
        struct Standard {
          EventPart* pPart;
          int nBorderID;
        } parts[] = {{theme.MultiDay(), 10}, {theme.SingleDay(), 520}};
        for (const Standard& k : parts) {
          if (k.pPart->m_fcsetNormal.clrBorder.GetStandardColor() !=
              theme.pTheme->GetColor(k.nBorderID, COLORREF(-1)))
            return std::string("a refresh left a loaded standard border colour");
          CXTPCalendarTheme::CTOFormula_MulDivC* pFormula = k.pPart->GetHeightFormula();
          if (!pFormula || pFormula->m_Multiplier.GetStandardValue() != 14 ||
              pFormula->m_Divisor.GetStandardValue() != 10)
            return std::string("a refresh left a loaded standard height formula");
          if (k.pPart->GetEventIconsToDraw()->m_ShowReminder.GetStandardValue() != FALSE)
            return std::string("a refresh left a loaded standard icon switch");
          // The result is not compared, since loaded custom numbers may still be in the formula.
          // The call only has to return, here without a device context.
          k.pPart->CalcMinEventHeight(nullptr);
        }
        return std::string();
      },
      options);
}

TEST(Office2007MonthEventSettingsRobustness, DamagedSnapshotsEndWithAnArchiveError) {
  ThemeScope theme;
  Customize(theme);
  const Bytes sample =
      zel::testing::ArchiveBytes([&](CArchive& ar) { theme.SingleDay()->Serialize(ar); });
  zel::testing::FuzzOptions options;
  options.count = 1500;
  // A second theme that never went through Customize(), so the values checked at the end can only
  // come from an archive.
  ThemeScope loaded;
  zel::testing::FuzzBytes(
      {sample},
      [&](const Bytes& input) {
        const int nCause = zel::testing::ArchiveCause([&] {
          zel::testing::LoadArchive(input,
                                    [&](CArchive& ar) { loaded.SingleDay()->Serialize(ar); });
        });
        // Only an exception of another kind fails the input. A load that ends normally is accepted
        // as well, since damage may hit nothing but a value.
        if (nCause == -2) return std::string("an exception other than the archive's");
        return std::string();
      },
      options);
  // The whole snapshot gives the values back, the children's included.
  zel::testing::LoadArchive(sample, [&](CArchive& ar) { loaded.SingleDay()->Serialize(ar); });
  // The same part has taken all the damaged snapshots before this, so these checks also show that
  // a broken load does not keep it from accepting a whole one.
  EXPECT_EQ(loaded.SingleDay()->m_fcsetNormal.clrBorder.GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(loaded.SingleDay()->GetHeightFormula()->m_Divisor.GetValue(), 3);
  EXPECT_TRUE(loaded.SingleDay()->GetEventIconsToDraw()->m_ShowPrivate.GetValue());
}

}  // namespace
