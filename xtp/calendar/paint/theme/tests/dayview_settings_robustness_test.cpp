// The day view parts' settings come from outside too: any settings text
// loads into the day view test theme without a crash and leaves its part
// tree whole; snapshots of their values cut short or damaged end
// their load with an archive error.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/calendar/paint/theme/tests/DayViewThemeTesting.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

using theme_testing::CDayViewTestTheme;
using theme_testing::CTestAllDay;
using theme_testing::CTestCell;

namespace {

using zel::testing::Bytes;

// Sets custom values at two depths of the part tree, on the group itself and on two of its
// children. The number given to Child must fit the type asked for: 1 is the all-day part and 2 the
// cell part.
void Customize(CDayViewTestTheme& theme) {
  theme.Group()->m_clrBorderLeft.SetCustomValue(RGB(1, 2, 3));
  theme.Group()->Child<CTestCell>(2)->m_clrsetNonWorkCell.clrSelected.SetCustomValue(RGB(4, 5, 6));
  theme.Group()->Child<CTestAllDay>(1)->m_clrBackground.SetCustomValue(RGB(7, 8, 9));
}

// Builds the seed for the settings fuzzing. The theme lives only inside the callback, and the text
// is read back after Store has returned.
Bytes SavedSettings() {
  theme_testing::XmlSettings file;
  file.Store([](CXTPPropExchange* pPX) {
    auto* pTheme = new CDayViewTestTheme();
    pTheme->Refresh();
    Customize(*pTheme);
    pTheme->DoPropExchange(pPX);
    pTheme->InternalRelease();
  });
  const std::string text = file.Text();
  return Bytes(text.begin(), text.end());
}

// One theme takes all the inputs in turn, so each load starts from whatever the earlier ones left
// in it. The callback reports a failure as a non-empty string; an empty one means the input
// passed.
TEST(DayViewSettingsRobustness, AnySettingsTextLoadsIntoTheParts) {
  theme_testing::XmlSettings file;
  const std::wstring path = file.Path();
  auto* pTheme = new CDayViewTestTheme();
  pTheme->Refresh();
  zel::testing::FuzzOptions options;
  options.count = 400;
  zel::testing::FuzzBytes(
      {SavedSettings()},
      [&](const Bytes& input) {
        file.Write(input);
        CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Settings");
        // Text that is refused as a settings file counts as a pass and leaves the theme as it was.
        if (!px.LoadFromFile(path.c_str())) return std::string();
        pTheme->DoPropExchange(&px);
        if (!pTheme->Group() || !pTheme->Group()->Child<CTestCell>(2))
          return std::string("a load changed the part tree");
        // Refreshing after the load makes the parts work with the values just read.
        pTheme->Refresh();
        return std::string();
      },
      options);
  pTheme->InternalRelease();
}

// Each input gets its own theme here, because a load broken off by an exception can leave one half
// filled.
TEST(DayViewSettingsRobustness, DamagedSnapshotsEndWithAnArchiveError) {
  auto* pTheme = new CDayViewTestTheme();
  pTheme->Refresh();
  Customize(*pTheme);
  const Bytes sample = zel::testing::ArchiveBytes([&](CArchive& ar) { pTheme->Serialize(ar); });
  pTheme->InternalRelease();
  zel::testing::FuzzOptions options;
  options.count = 1500;
  zel::testing::FuzzBytes(
      {sample},
      [&](const Bytes& input) {
        auto* pLoaded = new CDayViewTestTheme();
        const int nCause = zel::testing::ArchiveCause([&] {
          zel::testing::LoadArchive(input, [&](CArchive& ar) { pLoaded->Serialize(ar); });
        });
        // ArchiveCause has already caught what the load threw, so this release is reached for
        // damaged input too.
        pLoaded->InternalRelease();
        if (nCause == -2) return std::string("an exception other than the archive's");
        return std::string();
      },
      options);
}

}  // namespace
