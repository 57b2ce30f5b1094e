// Theme settings come from outside (a settings file a host keeps): any
// file text loads into the test theme without a crash, and what the
// header reads stays within its rules; value snapshots cut short or
// damaged end their load with an archive error and no crash.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

using theme_testing::CTestTheme;

namespace {

using zel::testing::Bytes;

Bytes SavedSettings() {
  theme_testing::XmlSettings file;
  file.Store([](CXTPPropExchange* pPX) {
    CTestTheme theme;
    theme.m_clrBaseColor.SetCustomValue(RGB(10, 20, 30));
    theme.Leaf(0)->m_strText.SetCustomValue(L"dddd, MMMM dd");
    theme.Leaf(3)->m_rcMargins.SetStandardValue(CRect(1, 2, 3, 4));
    theme.GetHeaderPart()->m_bkToday.nBitmapID.SetCustomValue(-7);
    theme.GetHeaderPart()->m_TextCenter.fcsetToday.m_clrColor.SetCustomValue(RGB(1, 2, 3));
    theme.DoPropExchange(pPX);
  });
  const std::string text = file.Text();
  return Bytes(text.begin(), text.end());
}

TEST(ThemeSettingsRobustness, AnySettingsTextLoadsIntoTheTheme) {
  theme_testing::XmlSettings file;
  const std::wstring path = file.Path();
  CTestTheme theme;
  zel::testing::FuzzOptions options;
  options.count = 500;
  zel::testing::FuzzBytes(
      {SavedSettings()},
      [&](const Bytes& input) {
        file.Write(input);
        CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Settings");
        if (!px.LoadFromFile(path.c_str())) return std::string();
        theme.DoPropExchange(&px);
        CXTPCalendarTheme::CTOHeader* pHeader = theme.GetHeaderPart();
        // The header's standard base colour is the theme's or a loaded one
        // that the settings do not customize.
        if (pHeader->m_clrBaseColor.IsCustomValue() &&
            pHeader->m_clrBaseColor.GetStandardColor() != theme.m_clrBaseColor.GetStandardColor() &&
            pHeader->m_clrBaseColor.GetStandardColor() != theme.m_clrBaseColor.GetColor())
          return std::string("a customized header colour took a loaded standard colour");
        theme.Refresh();
        return std::string();
      },
      options);
}

TEST(ThemeSettingsRobustness, DamagedSnapshotsEndWithAnArchiveError) {
  CTestTheme theme;
  theme.Leaf(0)->m_strText.SetCustomValue(L"text");
  const Bytes sample = zel::testing::ArchiveBytes([&](CArchive& ar) { theme.Serialize(ar); });
  zel::testing::FuzzOptions options;
  options.count = 3000;
  zel::testing::FuzzBytes(
      {sample},
      [&](const Bytes& input) {
        CTestTheme loaded;
        const int nCause = zel::testing::ArchiveCause([&] {
          zel::testing::LoadArchive(input, [&](CArchive& ar) { loaded.Serialize(ar); });
        });
        if (nCause == -2) return std::string("an exception other than the archive's");
        return std::string();
      },
      options);
}

}  // namespace
