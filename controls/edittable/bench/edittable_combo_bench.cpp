// A typed character in the drop-down list at 1,000, 10,000 and 100,000 rows:
// each keystroke restores the hidden rows that match, filters the visible
// ones and re-fits the dynamic column to what is left. Target: linear, at
// most 12 x per tenfold. Not a test: run by hand
// (tools/wine-run --prefix P build/bin/edittable_combo_bench.exe).
#include <windows.h>

#include <stdio.h>

#include <string>

#include "server/combo/ComboPopup.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Bench.h"

namespace {

// n rows of a number and a name of 6 to 12 letters, row-oriented.
std::wstring MakeData(int nRows) {
  std::wstring s;
  unsigned seed = 777;
  for (int r = 0; r < nRows; ++r) {
    if (r) s += g_chTM;
    s += std::to_wstring(r) + g_chSTM;
    seed = seed * 1103515245u + 12345u;
    const int n = 6 + static_cast<int>((seed >> 16) % 7);
    for (int i = 0; i < n; ++i) {
      seed = seed * 1103515245u + 12345u;
      s += static_cast<wchar_t>(L'a' + (seed >> 16) % 26);
    }
  }
  return s;
}

// Keystrokes per second: the text cleared (every row back), "a", "ab" and
// back to "a", each filtering the list.
double Typing(CComboPopup& popup) {
  return zel::testing::BestOpsPerSecond(5, 4, [&] {
    popup.ResetFilter(FALSE);
    popup.FilterByText(L"a", FALSE);
    popup.FilterByText(L"ab", FALSE);
    popup.FilterByText(L"a", FALSE);
  });
}

}  // namespace

int main() {
  const std::wstring vm(1, g_chVM), stm(1, g_chSTM), tm(1, g_chTM);
  const int sizes[] = {1000, 10000, 100000};
  double perKey[3] = {};
  for (int i = 0; i < 3; ++i) {
    CComboPopup popup;
    CComboData* pData = nullptr;
    // Captions, a fixed and a dynamic column, row-oriented data, the name
    // column searched.
    const std::wstring def = L"No" + tm + L"Name" + vm + L"Left" + stm + L"40" + tm + L"Left" +
                             stm + L"Dyn" + vm + MakeData(sizes[i]) + vm + L"2" +
                             std::wstring(7, g_chVM) + L"1";
    if (!popup.Create(::GetDesktopWindow(), def.c_str(), &pData)) return 1;
    perKey[i] = 1e6 / Typing(popup);
    printf("%7d rows: %10.1f us per typed character (%d visible after \"a\")\n", sizes[i],
           perKey[i], pData->GetVisibleCount());
    popup.DestroyWindow();
    delete pData;
  }
  const double r1 = perKey[1] / perKey[0], r2 = perKey[2] / perKey[1];
  printf("10k / 1k: %.2f, 100k / 10k: %.2f (target at most 12 each): %s\n", r1, r2,
         r1 <= 12 && r2 <= 12 ? "met" : "NOT met");
  return 0;
}
