// Cost of building and drawing a date picker of 4 x 3 months.
// Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_datepicker_datepicker_bench.exe).
// Populate, layout and one paint into a memory DC, against the common
// month-calendar control of the same grid painted with WM_PRINTCLIENT in
// the same run; the target is a ratio within 2. The base painter measures
// and lays out the months but draws only the border until the painter's
// looks land, so the ratio then covers the layout work alone.
#include <windows.h>
#include <commctrl.h>

#include <stdio.h>

#include "xtp/datepicker/XTPDatePickerControl.h"
#include "zel/testing/Bench.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::BestSeconds;
using zel::testing::g_sink;

constexpr int kRounds = 50;

}  // namespace

int wmain() {
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_DATE_CLASSES};
  ::InitCommonControlsEx(&icc);
  CWnd host;
  host.CreateEx(0, AfxRegisterWndClass(0), L"bench", WS_POPUP, CRect(0, 0, 1200, 900), nullptr, 0);

  HWND hCal = ::CreateWindowExW(0, MONTHCAL_CLASSW, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                host.GetSafeHwnd(), nullptr, nullptr, nullptr);
  RECT rcOne = {};
  ::SendMessageW(hCal, MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&rcOne));
  const int calWidth = 4 * (rcOne.right - rcOne.left), calHeight = 3 * (rcOne.bottom - rcOne.top);
  ::SetWindowPos(hCal, nullptr, 0, 0, calWidth, calHeight, SWP_NOZORDER | SWP_NOACTIVATE);

  CXTPDatePickerControl picker;
  picker.SetGridSize(3, 4);
  RECT rcMonth = {};
  picker.GetMinReqRect(&rcMonth, 3, 4);
  // The automatic grid counts two more pixels a row than the minimum size.
  rcMonth.bottom += 3 * 2;
  picker.Create(WS_CHILD | WS_VISIBLE, rcMonth, &host, 3001);
  picker.SetSelRange(COleDateTime(2021, 5, 10, 0, 0, 0), COleDateTime(2021, 5, 14, 0, 0, 0));
  printf("grid: picker %d x %d months, month calendar %d x %d pixels\n", picker.GetColumns(),
         picker.GetRows(), calWidth, calHeight);

  zel::testing::DibTarget target(1200, 900);
  CDC* pDC = CDC::FromHandle(target.dc());
  const double picker_s = BestSeconds(5, [&] {
    for (int i = 0; i < kRounds; ++i) {
      picker.Populate();
      CRect rc;
      picker.GetClientRect(&rc);
      picker.AdjustLayout(rc);
      picker.Draw(pDC);
    }
  });
  const double cal_s = BestSeconds(5, [&] {
    for (int i = 0; i < kRounds; ++i) {
      // The control rebuilds its layout when it is resized.
      ::SetWindowPos(hCal, nullptr, 0, 0, calWidth, calHeight + (i & 1),
                     SWP_NOZORDER | SWP_NOACTIVATE);
      ::SendMessageW(hCal, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target.dc()), PRF_CLIENT);
    }
  });
  g_sink = g_sink + target.Pixel(5, 5);
  printf("populate, layout and paint of 4 x 3 months: picker %.3f ms, month calendar %.3f ms, "
         "ratio %.2f (target <= 2)\n",
         picker_s * 1000 / kRounds, cal_s * 1000 / kRounds, picker_s / cal_s);
  ::DestroyWindow(hCal);
  picker.DestroyWindow();
  host.DestroyWindow();
  return 0;
}
