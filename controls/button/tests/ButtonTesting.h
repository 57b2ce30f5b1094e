// What the Button's two test programs share.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "controls/button/ZELButtonCtrl.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/WindowClass.h"

namespace zel::testing {

// A Button of the style made in the test process inside the host window,
// filling it and shown; null (the object released) when the window fails.
inline CZELButtonCtrl* MakeButton(HWND hHost, LPCWSTR lpszStyle) {
  RECT rc = {};
  ::GetClientRect(hHost, &rc);
  auto* p = new CZELButtonCtrl;
  p->SetStyle(lpszStyle);
  if (!p->CreateControlWindow(hHost, CRect(rc))) {
    p->ExternalRelease();
    return nullptr;
  }
  ::ShowWindow(p->GetSafeHwnd(), SW_SHOWNA);
  return p;
}

}  // namespace zel::testing
