// The view's settings in text form come from the host: damaged font and
// metrics texts read without a crash, and what was read writes a text that
// reads back to itself. Seed and count: ZEL_FUZZ_SEED and ZEL_FUZZ_COUNT.
#include <gtest/gtest.h>

#include "ViewTesting.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Fuzz.h"

using zel::view_testing::TestView;

TEST(ScheduleViewRobustness, DamagedFontAndMetricsTexts) {
  zel::testing::FuzzOptions options;
  options.count = 2000;
  options.grammar.delimiters = {g_chFM, g_chSVM, L',', L' '};
  options.grammar.words = {L"Tahoma", L"Arial", L"-11", L"700", L"999999999999", L"-2147483648"};
  TestView view;
  const std::wstring fonts = view.GetFontsText().GetString();
  const std::wstring metrics = view.GetApptMetricsText().GetString();
  zel::testing::FuzzText(
      {fonts, metrics},
      [&](const std::wstring& text) -> std::string {
        TestView fresh;
        fresh.SetFontsText(text.c_str());
        const CString written = fresh.GetFontsText();
        TestView again;
        again.SetFontsText(written);
        if (again.GetFontsText() != written)
          return "the written fonts do not read back to themselves";
        fresh.SetApptMetricsText(text.c_str());
        const CString metricsWritten = fresh.GetApptMetricsText();
        again.SetApptMetricsText(metricsWritten);
        if (again.GetApptMetricsText() != metricsWritten)
          return "the written metrics do not read back";
        return std::string();
      },
      options);
}
