// Multi-line layout of many tabs with measured captions: the Tab control's
// rows (tabs added, captions measured in the icon-title font, the strip laid
// out) against the common tab control given the same captions (items
// inserted, then the last item's rectangle asked, which lays it out), in the
// same run. Prints both times and their ratio for 250, 500 and 1000 tabs.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "controls/tab/ZELTabManager.h"
#include "zel/testing/Bench.h"

namespace {

constexpr int kStripWidth = 600;

std::vector<std::wstring> Captions(int n) {
  static const wchar_t* const kWords[] = {L"Customer", L"Order", L"Invoice", L"Notes", L"Address",
                                          L"History", L"Payments", L"Contacts", L"Files"};
  std::vector<std::wstring> out;
  for (int i = 0; i < n; ++i) out.push_back(std::wstring(kWords[i % 9]) + L" " + std::to_wstring(i));
  return out;
}

HFONT IconTitleFont() {
  LOGFONTW lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  lf.lfHeight = -11;
  return ::CreateFontIndirectW(&lf);
}

double OursSeconds(const std::vector<std::wstring>& captions, HFONT hFont) {
  HDC hdc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(hdc, hFont);
  CDC* pDC = CDC::FromHandle(hdc);
  const double t = zel::testing::BestSeconds(5, [&] {
    CTabManager tabs;
    tabs.m_nWidth = kStripWidth;
    tabs.SetSingleLine(FALSE);
    for (const std::wstring& c : captions) {
      const int i = tabs.AddTab();
      tabs.GetTab(i)->SetCaption(c.c_str(), pDC, FALSE);
    }
    tabs.RecalcLayout();
    zel::testing::g_sink = tabs.GetRowCount() + tabs.GetTab(tabs.GetCount() - 1)->m_rect.right;
  });
  ::SelectObject(hdc, old);
  ::DeleteDC(hdc);
  return t;
}

double CommonSeconds(const std::vector<std::wstring>& captions, HFONT hFont) {
  return zel::testing::BestSeconds(5, [&] {
    HWND hTab = ::CreateWindowExW(0, WC_TABCONTROLW, L"", WS_POPUP | TCS_MULTILINE, 0, 0,
                                  kStripWidth, 400, nullptr, nullptr, nullptr, nullptr);
    ::SendMessageW(hTab, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    for (size_t i = 0; i < captions.size(); ++i) {
      item.pszText = const_cast<LPWSTR>(captions[i].c_str());
      ::SendMessageW(hTab, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
    RECT rc = {};
    ::SendMessageW(hTab, TCM_GETITEMRECT, captions.size() - 1, reinterpret_cast<LPARAM>(&rc));
    zel::testing::g_sink = static_cast<size_t>(rc.bottom);
    ::DestroyWindow(hTab);
  });
}

}  // namespace

int main() {
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES};
  ::InitCommonControlsEx(&icc);
  HFONT hFont = IconTitleFont();
  std::printf("tabs   ours (ms)   common tab control (ms)   ratio\n");
  double worst = 0;
  for (int n : {250, 500, 1000}) {
    const std::vector<std::wstring> captions = Captions(n);
    const double ours = OursSeconds(captions, hFont);
    const double common = CommonSeconds(captions, hFont);
    const double ratio = ours / common;
    if (n == 1000) worst = ratio;
    std::printf("%5d   %9.2f   %23.2f   %5.2f\n", n, ours * 1e3, common * 1e3, ratio);
  }
  ::DeleteObject(hFont);
  std::printf("target: ratio <= 3 at 1000 tabs: %s\n", worst <= 3.0 ? "met" : "MISSED");
  return 0;
}
