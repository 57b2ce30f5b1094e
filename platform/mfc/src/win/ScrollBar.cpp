// CScrollBar: the scroll bar control's calls on SB_CTL.
#include "mfc/win/ScrollBar.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

CScrollBar::~CScrollBar() = default;

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(L"SCROLLBAR", nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask) {
  // Both fields are overwritten here, so the caller supplies only the structure and reads back the
  // fields chosen by nMask.
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  lpScrollInfo->fMask = nMask;
  return ::GetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo);
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
  // Unlike GetScrollInfo, fMask stays as the caller set it and decides which fields take effect.
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  ::SetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo, bRedraw);
  // The Win32 call returns the thumb position, where 0 is a normal value, so it is not used as a
  // success flag.
  return TRUE;
}

int CScrollBar::GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
int CScrollBar::SetScrollPos(int nPos, BOOL bRedraw) {
  return ::SetScrollPos(m_hWnd, SB_CTL, nPos, bRedraw);
}

int CScrollBar::GetScrollLimit() {
  SCROLLINFO info = {};
  if (!GetScrollInfo(&info, SIF_RANGE | SIF_PAGE)) return 0;
  // The thumb covers a whole page, so its position stops short of nMax: a maximum of 100 with a
  // page of 10 gives 100 - 9 = 91. With no page set, the clamp keeps the limit at 100 instead of
  // 101.
  return info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0);
}

void CScrollBar::ShowScrollBar(BOOL bShow) { ::ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE); }
