/*
 * Ties a popup item to its control: the hot and pressed state, font, icon and drawing are looked
 * up through m_pControl at each call, so an item without a control is never hot, draws nothing and
 * has no image.
 */
#include "xtp/taskpanel/XTPPopupItem.h"

#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/taskpanel/XTPPopupControl.h"
#include "xtp/taskpanel/XTPPopupPaintManager.h"

IMPLEMENT_DYNCREATE(CXTPPopupItem, CCmdTarget)

BOOL CXTPPopupItem::IsHot() const { return m_pControl && m_pControl->m_pHotItem == this; }

BOOL CXTPPopupItem::IsPressed() const { return m_pControl && m_pControl->m_pPressedItem == this; }

void CXTPPopupItem::Draw(CDC* pDC) {
  if (m_pControl && m_pControl->GetPaintManager()) m_pControl->GetPaintManager()->DrawItem(pDC, this);
}

void CXTPPopupItem::SetCaption(LPCTSTR lpszCaption) {
  // A null caption is stored as an empty one.
  m_strCaption = lpszCaption ? lpszCaption : L"";
  if (m_pControl && m_pControl->GetSafeHwnd()) m_pControl->Invalidate(FALSE);
}

COLORREF CXTPPopupItem::GetTextColor() const {
  if (IsHot() && m_clrHotText != XTP_POPUP_COLOR_UNSET) return m_clrHotText;
  return m_clrText;
}

CFont* CXTPPopupItem::GetFont() {
  if (m_fntItem.GetSafeHandle() || !m_pControl || !m_pControl->m_pPaintManager) return &m_fntItem;
  return &m_pControl->m_pPaintManager->m_fntText;
}

CXTPImageManagerIcon* CXTPPopupItem::GetImage() const {
  CXTPImageManager* pImageManager = m_pControl ? m_pControl->GetImageManager() : nullptr;
  if (!pImageManager) return nullptr;
  // With m_nIconIndex at -1 and m_nIndex at 3, id 3 is looked up.
  const UINT nId = static_cast<UINT>(m_nIconIndex == -1 ? m_nIndex : m_nIconIndex);
  // An icon set wins over an image list with the same id. A negative width is raised to 0, since
  // the cast to UINT would turn it into a huge one.
  if (CXTPImageManagerIconSet* pSet = pImageManager->GetIconSet(nId))
    return pSet->GetIcon(static_cast<UINT>((std::max)(0, m_rcItem.Width())), TRUE);
  if (CXTPImageManagerImageList* pList = pImageManager->FindImageList(nId)) return pList->GetIcon(nId);
  return nullptr;
}
