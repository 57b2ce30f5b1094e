// The Office 2007 event part's settings come from outside (a settings
// file a host keeps): any file text loads into the theme without a crash,
// and a refresh gives the part its standard values back; damaged value
// snapshots end their load with an archive error and no crash.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::Bytes;
using EventPart = CXTPCalendarThemeOffice2007::CTOEvent;

// Holds one theme for the length of a scope and gives up its reference at the end. The resource
// module is set to the running executable before the theme is created.
struct ThemeScope {
  ThemeScope() {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    pTheme = new CXTPCalendarThemeOffice2007();
  }
  ~ThemeScope() { pTheme->InternalRelease(); }
  EventPart* Part() const { return pTheme->GetEventPartX(); }
  CXTPCalendarThemeOffice2007* pTheme;
};

// Gives different colours to values at several depths of the part: its own, those of its font and
// colour sets, and the nested start and end set. A value that lands in the wrong place on loading
// can thus be told by its number.
void Customize(EventPart* pPart) {
  pPart->m_fcsetNormal.clrBorder.SetCustomValue(RGB(1, 2, 3));
  pPart->m_fcsetSelected.grclrBackground.SetCustomValue(RGB(4, 5, 6), RGB(7, 8, 9));
  pPart->m_fcsetNormal.fcsetStartEnd.m_clrColor.SetCustomValue(RGB(10, 11, 12));
  LOGFONT lf = {};
  lstrcpyW(lf.lfFaceName, L"Tahoma");
  lf.lfHeight = -15;
  pPart->m_fcsetSelected.fcsetSubject.m_fntFont.SetCustomLogFont(&lf);
  pPart->m_clrGripperBackground.SetCustomValue(RGB(13, 14, 15));
}

// Writes a customized theme's settings through a theme of its own and returns the file's text as
// bytes. The fuzz test starts from this valid sample.
Bytes SavedSettings() {
  theme_testing::XmlSettings file;
  file.Store([](CXTPPropExchange* pPX) {
    ThemeScope theme;
    Customize(theme.Part());
    theme.pTheme->DoPropExchange(pPX, TRUE);
  });
  const std::string text = file.Text();
  return Bytes(text.begin(), text.end());
}

TEST(Office2007EventSettingsRobustness, AnySettingsTextLoadsIntoTheEventPart) {
  theme_testing::XmlSettings file;
  const std::wstring path = file.Path();
  // One theme takes the inputs one after another, so what an earlier text left behind is still
  // there when the next one loads.
  ThemeScope theme;
  zel::testing::FuzzOptions options;
  options.count = 400;
  zel::testing::FuzzBytes(
      {SavedSettings()},
      [&](const Bytes& input) {
        file.Write(input);
        CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Settings");
        // Text that does not load as a settings file is an accepted outcome. An empty string means
        // the input passed, any other text is reported as the failure.
        if (!px.LoadFromFile(path.c_str())) return std::string();
        theme.pTheme->DoPropExchange(&px, TRUE);
        theme.pTheme->Refresh();
        EventPart* pPart = theme.Part();
        // The standard colours are compared, not the effective ones, because a custom colour from
        // the file may rightly survive the refresh.
        if (pPart->m_fcsetNormal.clrBorder.GetStandardColor() != RGB(0, 0, 0))
          return std::string("a refresh left a loaded standard border colour");
        if (pPart->m_clrGripperBackground.GetStandardColor() != RGB(255, 255, 255))
          return std::string("a refresh left a loaded standard gripper colour");
        // The results are not compared. The calls show that colours and a height can be computed
        // from whatever values were loaded, even without a box or a device context.
        COLORREF clrBorder = 0, clrBorderNotSel = 0;
        CXTPPaintManagerColorGradient grc;
        pPart->GetEventColors(nullptr, nullptr, clrBorder, clrBorderNotSel, grc);
        pPart->CalcMinEventHeight(nullptr);
        return std::string();
      },
      options);
}

TEST(Office2007EventSettingsRobustness, DamagedSnapshotsEndWithAnArchiveError) {
  ThemeScope theme;
  Customize(theme.Part());
  const Bytes sample =
      zel::testing::ArchiveBytes([&](CArchive& ar) { theme.Part()->Serialize(ar); });
  zel::testing::FuzzOptions options;
  options.count = 2000;
  // The snapshots load into a second theme that was never customized, so the values checked at the
  // end can come from an archive alone.
  ThemeScope loaded;
  zel::testing::FuzzBytes(
      {sample},
      [&](const Bytes& input) {
        const int nCause = zel::testing::ArchiveCause([&] {
          zel::testing::LoadArchive(input, [&](CArchive& ar) { loaded.Part()->Serialize(ar); });
        });
        // Only -2 fails. A damaged snapshot may also load without an error, as a changed byte can
        // still be a valid value.
        if (nCause == -2) return std::string("an exception other than the archive's");
        return std::string();
      },
      options);
  // The whole snapshot gives the values back.
  zel::testing::LoadArchive(sample, [&](CArchive& ar) { loaded.Part()->Serialize(ar); });
  // This part has been through the damaged loads before, so the check also shows that a failed
  // load does not keep a good one from restoring the values.
  EXPECT_EQ(loaded.Part()->m_fcsetNormal.clrBorder.GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(loaded.Part()->m_fcsetSelected.grclrBackground.clrDark_.GetColor(), RGB(7, 8, 9));
  EXPECT_EQ(loaded.Part()->m_clrGripperBackground.GetColor(), RGB(13, 14, 15));
}

}  // namespace
