// The definition reader takes the host's layout texts: damaged texts read
// without a crash, and what was read writes a text that reads back to the
// same text. Seed and count: ZEL_FUZZ_SEED and ZEL_FUZZ_COUNT.
#include <gtest/gtest.h>

#include <string>

#include "LayoutTesting.h"
#include "controls/schedule/layout/ZELScheduleLayoutManager.h"
#include "zel/testing/Fuzz.h"

using zel::layout_testing::Marks;

TEST(ScheduleLayoutRobustness, DamagedDefinitionTexts) {
  zel::testing::FuzzOptions options;
  options.count = 3000;
  options.grammar.delimiters = {g_chFM, g_chVM, g_chSVM, L',', L' '};
  options.grammar.words = {L"APPTDATA", L"FLAGS", L"START",  L"END",    L"SPAN", L"LEAD",
                           L"Center",   L"Right", L"Bottom", L"Sunken", L"-1",   L"999999999999"};
  zel::testing::FuzzText(
      {Marks(L"APPTDATA|0~0~-1~16|START|MM/DD/YY~h:mm aa~1|Tahoma~-9~~1|Center|Center|0|Sunken|0^"
             L"APPTDATA|0~-17~-1~-1|SPAN|mmm~1~0||Right|Bottom|1|Raised|1")
           .GetString(),
       Marks(L"FLAGS|0~0~-1~-1|no such image|40~Red~2||Right").GetString()},
      [](const std::wstring& text) -> std::string {
        CZELScheduleLayoutManager manager;
        manager.SetText(text.c_str());
        const CString written = manager.GetText();
        CZELScheduleLayoutManager again;
        again.SetText(written);
        if (again.GetCount() != manager.GetCount())
          return "the written text reads back to another count";
        if (again.GetText() != written) return "the written text does not read back to itself";
        return std::string();
      },
      options);
}
