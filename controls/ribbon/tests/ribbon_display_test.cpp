// The Ribbon on a display, its bar on the top of the host form with a
// combo box and an edit field among its controls: the bar and the edit
// field's window as the screen shows them, beside the form's printed
// picture, in each look.
#include <algorithm>
#include <string>

#include "controls/ribbon/tests/RibbonHostedTest.h"
#include "zel/testing/ShownAsPrinted.h"

namespace {

using namespace zel::ribbontest;

// The parameter is the name of a look, given to the control's Theme property.
class RibbonDisplay : public RibbonHostedTest,
                      public ::testing::WithParamInterface<const wchar_t*> {};

TEST_P(RibbonDisplay, TheBarAndItsControlsShowAsTheyPrint) {
  // Read once and used for each property, so the @VM and @FM names in all the lists expand to the
  // same set of delimiters.
  const bool high = zel::host::UsesHighDelimiters();
  // The pairs are applied in this order, so commands and tabs are set before the lists that name
  // them: the group Clipboard refers to the tab Home and the command GClipboard.
  const std::pair<const wchar_t*, const wchar_t*> sets[] = {
      {L"Theme", GetParam()},
      {L"SystemButtonCaption", L"File"},
      {L"Commands",
       L"Paste@VMPaste@FMRuler@VMRuler@FMZoom@VMZoom@FMFind@VMFind"
       L"@FMGClipboard@VMClipboard@FMGOptions@VMOptions"},
      {L"Tabs", L"Home@VMHome@FMView@VMView"},
      {L"Groups", L"Home@VMClipboard@VMGClipboard@VM1@VM0@FMHome@VMOptions@VMGOptions@VM0@VM0"},
      {L"Controls",
       L"Clipboard@VMPaste@VMButton@VMPaste@VM0@FMOptions@VMRuler@VMCheckBox@VMRuler"
       L"@VM0@FMOptions@VMZoom@VMComboBox@VMZoom@VM1@VM110@FMOptions@VMFind@VMEdit"
       L"@VMFind@VM0@VM130"},
      {L"SelectedTab", L"Home"},
  };
  for (const auto& [name, value] : sets)
    ASSERT_TRUE(m_control
                    ->SetProperty(name, zel::testing::VariantArg(
                                            zel::host::ExpandDelimiterNames(value, high)))
                    .ok())
        << testing::PrintToString(std::wstring(name));
  ::SetWindowPos(m_form.hwnd(), nullptr, 40, 40, 640, 360, SWP_NOZORDER | SWP_NOACTIVATE);
  // Messages run for a while so that the bar can lay itself out and paint at the new size before
  // its windows are looked up.
  zel::testing::PumpFor(300);
  const HWND bar = FindBar(m_form.hwnd());
  ASSERT_NE(bar, nullptr) << "no ribbon bar on the form";
  const auto probes = zel::testing::WindowTreeProbes(bar, m_form.hwnd());
  const std::string tail = ": the window";
  // Counts the probes whose label ends in the tail. The length test comes first because the
  // subtraction is unsigned and would wrap for a shorter label.
  const auto windows = std::count_if(probes.begin(), probes.end(), [&](const auto& probe) {
    return probe.what.size() > tail.size() &&
           probe.what.compare(probe.what.size() - tail.size(), tail.size(), tail) == 0;
  });
  // Without this check a missing edit window would simply add no probe, and the comparison below
  // could pass without covering it.
  EXPECT_GE(windows, 2) << "the bar and its edit field's window";
  zel::testing::ExpectShownAsPrinted(m_form, probes);
}

INSTANTIATE_TEST_SUITE_P(Looks, RibbonDisplay,
                         ::testing::Values(L"System", L"Office2013", L"Office2007Blue"),
                         [](const auto& info) {
                           // Test names may hold only ASCII letters, digits and underscores; the
                           // looks listed above do, so narrowing each character loses nothing.
                           std::string name;
                           for (const wchar_t* p = info.param; *p; ++p)
                             name += static_cast<char>(*p);
                           return name;
                         });

}  // namespace
