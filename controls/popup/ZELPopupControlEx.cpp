#include "controls/popup/ZELPopupControlEx.h"

#include "controls/popup/ZELPopupTheme.h"
#include "xtp/taskpanel/XTPPopupItem.h"

BEGIN_MESSAGE_MAP(CXTPPopupControlEx, CXTPPopupControl)
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

BOOL CXTPPopupControlEx::Create(CWnd* pParentWnd) {
  if (!CXTPPopupControl::Create(pParentWnd)) return FALSE;
  m_hHandCursor = ::LoadCursorW(nullptr, IDC_HAND);
  return TRUE;
}

BOOL CXTPPopupControlEx::Show(CWnd* pParentWnd) {
  if (!Create(pParentWnd)) return FALSE;
  if (GetPopupState() != xtpPopupStateClosed) return FALSE;
  auto* pCustom = dynamic_cast<CZELPopupTheme*>(GetPaintManager());
  CRgn rgn;
  if (pCustom && pCustom->m_nPointer != zelPopupPointerNone &&
      CZELPopupTheme::CreatePointerRegion(rgn, pCustom->m_nPointer, pCustom->m_nPointerSize,
                                          m_szPopup.cx, m_szPopup.cy))
    SetWindowRgn(static_cast<HRGN>(rgn.Detach()), FALSE);  // the window owns it now
  else
    SetWindowRgn(nullptr, FALSE);
  OnExpanding(TRUE);
  return TRUE;
}

BOOL CXTPPopupControlEx::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (m_pHotItem && m_pHotItem->m_bHyperLink && m_hHandCursor) {
    ::SetCursor(m_hHandCursor);
    return TRUE;
  }
  return CXTPPopupControl::OnSetCursor(pWnd, nHitTest, message);
}
