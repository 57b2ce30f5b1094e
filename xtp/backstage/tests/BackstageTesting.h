// The backstage view's tests: a ribbon bar with a system button whose popup
// bar is the view, in the command bars of a real shown site; the ribbon's
// window carries the top dock bar's id, so the view leaves it shown.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/backstage/XTPRibbonBackstageItems.h"
#include "xtp/backstage/XTPRibbonBackstageView.h"
#include "xtp/commandbars/XTPDpiHelper.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/tests/RibbonTesting.h"

namespace backstage_testing {

constexpr int kTopDockBarId = 0xE81B;

// A plain child window of the site, as a page the host hands the view.
inline HWND CreatePageWindow(HWND hParent, DWORD dwStyle = WS_CHILD) {
  return ::CreateWindowExW(0, L"STATIC", L"", dwStyle, 0, 0, 10, 10, hParent, nullptr, nullptr,
                           nullptr);
}

// The screen's DPI as the layout reads it, while the object lives.
class ScopedScreenDpi {
 public:
  explicit ScopedScreenDpi(int nDpi) {
    s_nDpi = nDpi;
    CXTPDpiHelper::SetScreenDpiSource(Read);
    XTPDpiHelper()->Reset();
  }
  ~ScopedScreenDpi() {
    CXTPDpiHelper::SetScreenDpiSource(nullptr);
    XTPDpiHelper()->Reset();
  }
  ScopedScreenDpi(const ScopedScreenDpi&) = delete;
  ScopedScreenDpi& operator=(const ScopedScreenDpi&) = delete;

 private:
  static BOOL Read(int* pnDpiX, int* pnDpiY) {
    *pnDpiX = *pnDpiY = s_nDpi;
    return TRUE;
  }
  static inline int s_nDpi = 96;
};

class BackstageTestBed : public RibbonTestBed {
 public:
  BackstageTestBed() {
    ::SetWindowLongPtrW(pRibbon->GetSafeHwnd(), GWLP_ID, kTopDockBarId);
    pSystemButton = pRibbon->AddSystemButton();
    pView = new CXTPRibbonBackstageView;
    pView->SetCommandBars(pCommandBars);
    pSystemButton->SetCommandBar(pView);
    pView->InternalRelease();  // the button holds it
    // The site has a handler for every id the tests give items, so the
    // view's idle update enables them; Disable takes one away.
    for (UINT nId = 1; nId < 1000; ++nId) site.AddCommandHandler(nId);
  }
  // The site's command state of the id says disabled.
  void Disable(UINT nId) {
    site.m_updateHandlers[nId] = [](CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); };
  }
  ~BackstageTestBed() {
    if (pView->GetSafeHwnd()) pView->Close();
  }

  BOOL Open() { return pView->Popup(pSystemButton, FALSE); }
  BOOL IsOpen() const { return pView->GetSafeHwnd() != nullptr; }
  HWND ViewHwnd() const { return pView->GetSafeHwnd(); }
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessageW(ViewHwnd(), message, wParam, lParam);
  }
  void Key(UINT vk) { Send(WM_KEYDOWN, vk, 1); }
  void Click(CPoint down, CPoint up) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
    if (IsOpen()) Send(WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
  }
  static CPoint Centre(CXTPControl* pControl) { return pControl->GetRect().CenterPoint(); }
  int FocusedIndex() const { return pView->GetControlIndex(pView->GetFocusedControl()); }
  // WM_COMMAND ids the site received.
  std::vector<UINT> Commands() const {
    std::vector<UINT> ids;
    for (const auto& m : site.Messages(WM_COMMAND)) ids.push_back(LOWORD(m.wParam));
    return ids;
  }

  CXTPRibbonControlSystemButton* pSystemButton = nullptr;  // the ribbon's
  CXTPRibbonBackstageView* pView = nullptr;                // held by the button
};

}  // namespace backstage_testing
