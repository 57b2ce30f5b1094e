#include "controls/tree/ZELTreeDragDrop.h"

#include "controls/tree/ZELTreeIds.h"

namespace {

HCURSOR g_hDropAllowed = nullptr;
HCURSOR g_hDropRefused = nullptr;

// A cursor that failed stays null and is tried again at the next drag.
void LoadCursors() {
  const HINSTANCE hModule = AfxGetResourceHandle();
  if (g_hDropAllowed == nullptr)
    g_hDropAllowed = ::LoadCursorW(hModule, MAKEINTRESOURCEW(IDC_ZELDROPALLOWED));
  if (g_hDropRefused == nullptr)
    g_hDropRefused = ::LoadCursorW(hModule, MAKEINTRESOURCEW(IDC_ZELTREEDROPREFUSED));
}

}  // namespace

// --- Source ----------------------------------------------------------------------

CZELTreeDropSource::~CZELTreeDropSource() {
  if (m_wndDrag.GetSafeHwnd() != nullptr) m_wndDrag.DestroyWindow();
}

HCURSOR CZELTreeDropSource::GetDropAllowedCursor() { return g_hDropAllowed; }

HCURSOR CZELTreeDropSource::GetDropRefusedCursor() { return g_hDropRefused; }

void CZELTreeDropSource::BeginDrag(int x, int y) {
  if (m_wndDrag.GetSafeHwnd() != nullptr) m_wndDrag.DestroyWindow();
  LoadCursors();
  if (m_pTree == nullptr) return;
  CRect rect(0, 0, 0, 0);
  m_pTree->CreateDragWindow(rect, m_wndDrag, IZELTreeAccessor::GetDragState().items, x, y);
  m_nOffsetX = x - rect.left;
  m_nOffsetY = y - rect.top;
}

SCODE CZELTreeDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) {
  const SCODE answer = COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
  if (m_pTree != nullptr && answer != S_OK) m_pTree->EndDragFeedback(answer == DRAGDROP_S_CANCEL);
  return answer;
}

SCODE CZELTreeDropSource::GiveFeedback(DROPEFFECT dropEffect) {
  if (m_wndDrag.GetSafeHwnd() == nullptr) return DRAGDROP_S_USEDEFAULTCURSORS;
  if (dropEffect == DROPEFFECT_NONE) {
    m_wndDrag.ShowWindow(SW_HIDE);
    return DRAGDROP_S_USEDEFAULTCURSORS;
  }
  POINT cursor = {0, 0};
  ::GetCursorPos(&cursor);
  m_wndDrag.SetWindowPos(nullptr, cursor.x - m_nOffsetX, cursor.y - m_nOffsetY, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  IZELTreeAccessor* target = IZELTreeAccessor::GetDragState().pTarget;
  ::SetCursor(target != nullptr && target->IsDropAllowed() ? g_hDropAllowed : g_hDropRefused);
  return S_OK;
}

// --- Target ----------------------------------------------------------------------

DROPEFFECT CZELTreeDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject,
                                           DWORD dwKeyState, CPoint point) {
  if (m_pTree == nullptr) return COleDropTarget::OnDragEnter(pWnd, pDataObject, dwKeyState, point);
  return m_pTree->DragEnter(pDataObject, dwKeyState, point);
}

DROPEFFECT CZELTreeDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                          CPoint point) {
  if (m_pTree == nullptr) return COleDropTarget::OnDragOver(pWnd, pDataObject, dwKeyState, point);
  return m_pTree->DragOver(pDataObject, dwKeyState, point);
}

BOOL CZELTreeDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect,
                                CPoint point) {
  if (m_pTree == nullptr) return COleDropTarget::OnDrop(pWnd, pDataObject, dropEffect, point);
  return m_pTree->Drop(pDataObject, dropEffect, point);
}

void CZELTreeDropTarget::OnDragLeave(CWnd* pWnd) {
  if (m_pTree == nullptr) {
    COleDropTarget::OnDragLeave(pWnd);
    return;
  }
  m_pTree->DragLeave();
}

DROPEFFECT CZELTreeDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) {
  if (m_pTree == nullptr) return COleDropTarget::OnDragScroll(pWnd, dwKeyState, point);
  return m_pTree->DragScroll(dwKeyState, point) == DROPEFFECT_SCROLL ? DROPEFFECT_SCROLL : 0;
}
