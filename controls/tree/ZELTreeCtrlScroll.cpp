// The Tree's scroll bars and the wheel.
#include <windows.h>

#include <algorithm>

#include "controls/tree/ZELTreeCtrl.h"

int CZELTreeCtrl::GetVertScrollLimit() {
  SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE};
  if ((GetStyle() & WS_VSCROLL) == 0 || !GetScrollInfo(SB_VERT, &si)) return 0;
  return std::max(0, si.nMax - static_cast<int>(si.nPage) + 1);
}

void CZELTreeCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) {
  if (m_editManager.IsEditing()) ApplyEdit();
  const int old = std::max(0, GetScrollPos(SB_VERT));
  const int limit = GetVertScrollLimit();
  int pos = old;
  switch (nSBCode) {
    case SB_LINEUP:
      if (old > 0) pos = old - 1;
      break;
    case SB_LINEDOWN:
      if (old < limit) pos = old + 1;
      break;
    case SB_PAGEUP: {
      CRect client;
      GetClientRect(&client);
      int passed = 0;
      while (pos > 0 && pos < m_shownItems.GetSize()) {
        passed += m_shownItems[pos]->GetStyle().m_nHeight;
        if (passed >= client.Height()) break;
        --pos;
      }
      break;
    }
    case SB_PAGEDOWN:
      pos = std::min(limit, old + std::max(0, static_cast<int>(m_rows.GetSize()) - 1));
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      pos = static_cast<int>(nPos);
      break;
    case SB_TOP:
      pos = 0;
      break;
    case SB_BOTTOM:
      pos = limit;
      break;
    default:
      return;
  }
  pos = std::clamp(pos, 0, limit);
  if (pos == old) return;
  SetScrollPos(SB_VERT, pos);
  BuildRows();
  const CString key = GetTopItemKey();
  FireTreeEvent([&] { FireOnVScroll(key); });
  UpdateCallOutPosition();
}

BOOL CZELTreeCtrl::OnMouseWheel(UINT, short zDelta, CPoint) {
  // One line a message whatever its size; less than a notch does nothing.
  const int steps = zDelta / -120;
  const HWND hForm = GetFormWindow();
  if (steps != 0 && IsWindowEnabled() && (hForm == nullptr || ::IsWindowEnabled(hForm)) &&
      (GetStyle() & WS_VSCROLL) != 0)
    OnVScroll(steps > 0 ? SB_LINEDOWN : SB_LINEUP, 0, nullptr);
  return TRUE;
}

void CZELTreeCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) {
  if (m_editManager.IsEditing()) ApplyEdit();
  // A position counts pixels.
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  if ((GetStyle() & WS_HSCROLL) == 0 || !GetScrollInfo(SB_HORZ, &si)) return;
  const int page = static_cast<int>(si.nPage);
  const int limit = std::max(0, si.nMax - page + 1);
  int pos = si.nPos;
  switch (nSBCode) {
    case SB_LINELEFT:
      pos -= 5;
      break;
    case SB_LINERIGHT:
      pos += 5;
      break;
    case SB_PAGELEFT:
      pos -= page;
      break;
    case SB_PAGERIGHT:
      pos += page;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      pos = static_cast<int>(nPos);
      break;
    case SB_LEFT:
      pos = 0;
      break;
    case SB_RIGHT:
      pos = limit;
      break;
    default:
      return;
  }
  SetScrollPos(SB_HORZ, std::clamp(pos, 0, limit));
  if (m_bRedraw) Invalidate(FALSE);
  UpdateCallOutPosition();
}
