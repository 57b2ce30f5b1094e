// The Office 2007 day header's settings come from outside (a settings file
// a host keeps): any file text loads into the header without a crash and a
// refresh gives the standard values back; damaged value snapshots end
// their load with an archive error and no crash.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayHeader.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::Bytes;
using DayHeader = CXTPCalendarThemeOffice2007::CTODayViewDayHeader;

// Unlike a header taken from a theme's tree, this one is made on its own, so it is tied to the
// theme by SetTheme first and refreshed after that to get its standard values.
struct HeaderScope {
  HeaderScope() {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    pTheme = new CXTPCalendarThemeOffice2007();
    pHeader = new DayHeader();
    pHeader->SetTheme(pTheme, pTheme);
    pHeader->RefreshMetrics(TRUE);
  }
  ~HeaderScope() {
    // The header points to the theme, so it is released while the theme still exists.
    pHeader->InternalRelease();
    pTheme->InternalRelease();
  }
  CXTPCalendarThemeOffice2007* pTheme;
  DayHeader* pHeader;
};

// Covers values of different kinds: a flag, a colour, a bitmap number and a colour nested in the
// text settings, so the saved sample has each of them for the damage to hit.
void Customize(DayHeader* pHeader) {
  pHeader->m_UseOffice2003HeaderFormat.SetCustomValue(TRUE);
  pHeader->m_clrTodayBaseColor.SetCustomValue(RGB(1, 2, 3));
  pHeader->m_bkToday.nBitmapID.SetCustomValue(-7);
  pHeader->m_TextCenter.fcsetSelected.m_clrColor.SetCustomValue(RGB(4, 5, 6));
}

// The undamaged settings text from which the fuzzer makes its inputs. The header is gone before
// the text is read, as the values are already in the file.
Bytes SavedSettings() {
  theme_testing::XmlSettings file;
  file.Store([](CXTPPropExchange* pPX) {
    HeaderScope scope;
    Customize(scope.pHeader);
    scope.pHeader->DoPropExchange(pPX);
  });
  const std::string text = file.Text();
  return Bytes(text.begin(), text.end());
}

TEST(Office2007DayHeaderSettingsRobustness, AnySettingsTextLoadsIntoTheDayHeader) {
  theme_testing::XmlSettings file;
  const std::wstring path = file.Path();
  // One header for the whole run: what one input loads is still there when the next arrives.
  HeaderScope scope;
  zel::testing::FuzzOptions options;
  options.count = 300;
  zel::testing::FuzzBytes(
      {SavedSettings()},
      [&](const Bytes& input) {
        file.Write(input);
        CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Settings");
        // A file that does not parse loads nothing, and that counts as a pass.
        if (!px.LoadFromFile(path.c_str())) return std::string();
        scope.pHeader->DoPropExchange(&px);
        scope.pHeader->RefreshMetrics(TRUE);
        // Only the standard values are compared. Custom ones read from the file may survive a
        // refresh, so GetValue could differ without any error.
        if (scope.pHeader->m_UseOffice2003HeaderFormat.GetStandardValue() != FALSE)
          return std::string("a refresh left a loaded standard classic format");
        // -100 is the standard picture number that a refresh gives the normal background, whatever
        // number the file held.
        if (scope.pHeader->m_bkNormal.nBitmapID.GetStandardValue() != -100)
          return std::string("a refresh left a loaded standard picture");
        return std::string();
      },
      options);
}

TEST(Office2007DayHeaderSettingsRobustness, DamagedSnapshotsEndWithAnArchiveError) {
  HeaderScope scope;
  Customize(scope.pHeader);
  // The binary form of the same customized values, written by Serialize and not by the property
  // exchange.
  const Bytes sample =
      zel::testing::ArchiveBytes([&](CArchive& ar) { scope.pHeader->Serialize(ar); });
  zel::testing::FuzzOptions options;
  options.count = 2000;
  // Starts with no custom values and takes every damaged input, then the whole one at the end.
  HeaderScope loaded;
  zel::testing::FuzzBytes(
      {sample},
      [&](const Bytes& input) {
        // ArchiveCause turns the way the load ended into a number, so an exception does not leave
        // the callback and stop the run.
        const int nCause = zel::testing::ArchiveCause([&] {
          zel::testing::LoadArchive(input, [&](CArchive& ar) { loaded.pHeader->Serialize(ar); });
        });
        // Only an exception of a foreign type fails. Damage that still reads as a complete
        // snapshot may load without any.
        if (nCause == -2) return std::string("an exception other than the archive's");
        return std::string();
      },
      options);
  // The whole snapshot gives the values back.
  zel::testing::LoadArchive(sample, [&](CArchive& ar) { loaded.pHeader->Serialize(ar); });
  // These values were set on the other header, so finding them here shows that the flag, the
  // colour and the picture number made the trip through the archive.
  EXPECT_TRUE(loaded.pHeader->m_UseOffice2003HeaderFormat.GetValue());
  EXPECT_EQ(loaded.pHeader->m_clrTodayBaseColor.GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(loaded.pHeader->m_bkToday.nBitmapID.GetValue(), -7);
}

}  // namespace
