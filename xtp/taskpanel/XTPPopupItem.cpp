#include "xtp/taskpanel/XTPPopupItem.h"

#include "xtp/taskpanel/XTPPopupControl.h"
#include "xtp/taskpanel/XTPPopupPaintManager.h"

BOOL CXTPPopupItem::IsHot() const { return m_pControl && m_pControl->m_pHotItem == this; }

COLORREF CXTPPopupItem::GetTextColor() const {
  if (IsHot() && m_clrHotText != XTP_POPUP_COLOR_UNSET) return m_clrHotText;
  return m_clrText;
}

CFont* CXTPPopupItem::GetFont() {
  if (m_fntItem.GetSafeHandle() || !m_pControl || !m_pControl->m_pPaintManager) return &m_fntItem;
  return &m_pControl->m_pPaintManager->m_fntText;
}

CXTPImageManagerIcon* CXTPPopupItem::GetImage() const { return nullptr; }
