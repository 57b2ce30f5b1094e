#include "xtp/commandbars/XTPToolBar.h"

namespace {

constexpr DWORD kNewToolBarFlags = 0x3F;

}  // namespace

IMPLEMENT_DYNCREATE(CXTPToolBar, CXTPCommandBar)

CXTPToolBar::CXTPToolBar() { m_dwFlags = kNewToolBarFlags; }

void CXTPToolBar::SetVisible(BOOL bVisible) {
  m_bVisible = bVisible;
  if (HWND hWnd = GetSafeHwnd()) ::ShowWindow(hWnd, bVisible ? SW_SHOWNA : SW_HIDE);
}
