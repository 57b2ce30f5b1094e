// Places a real child window of the host where layout puts the element,
// and hides it when the element is not drawn. The window and its size are
// given by code; markup cannot name a window.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupFrameworkElement.h"

class CXTPMarkupWindowContainer : public CXTPMarkupFrameworkElement {
  DECLARE_MARKUPCLASS(CXTPMarkupWindowContainer)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  void OnRender(CXTPMarkupDrawingContext* pDC) override;
  void OnRenderSkipped(CXTPMarkupDrawingContext* pDC) override;

  // The window is not owned.
  void SetChildWindow(HWND hWnd, CSize szWindow);
  HWND GetChildWindow() const { return m_hWndChild; }

 private:
  HWND m_hWndChild = nullptr;
  CSize m_szWindow;
};
