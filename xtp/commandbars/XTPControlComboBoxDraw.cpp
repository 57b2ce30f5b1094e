// What the combo box draws itself: the text part (the edit window shows it
// in the drop-down style), the edit icon and the items of an owner-drawn
// list.
#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlComboBoxPopupBar.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"

namespace {

constexpr UINT kComboTextFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

COLORREF ComboDrawEditColor(const CXTPPaintManagerColor* pColor, int nSystem) {
  return pColor && pColor->GetColor() != XTP_COLOR_UNSET ? pColor->GetColor()
                                                         : GetXtremeColor(nSystem);
}

void DrawComboIcon(CDC* pDC, CXTPImageManagerIcon* pIcon, int x, int yCentre, int nState) {
  CPoint pt(x, yCentre - pIcon->GetHeight() / 2);
  pIcon->Draw(pDC, pt, pIcon->GetStateIcon(nState), CSize(pIcon->GetWidth(), pIcon->GetHeight()));
}

}  // namespace

CXTPImageManagerIcon* XTPComboBoxFindIcon(CXTPImageManager* pImageManager, int nId) {
  if (!pImageManager || nId <= 0) return nullptr;
  if (CXTPImageManagerIconSet* pSet = pImageManager->GetIconSet(static_cast<UINT>(nId))) {
    CXTPImageManagerIcon* pNarrowest = nullptr;
    auto* pMap = pSet->GetIcons();
    for (auto* p = pMap->PGetFirstAssoc(); p; p = pMap->PGetNextAssoc(p))
      if (p->value && (!pNarrowest || p->value->GetWidth() < pNarrowest->GetWidth()))
        pNarrowest = p->value;
    if (pNarrowest) return pNarrowest;
  }
  return pImageManager->GetImage(static_cast<UINT>(nId), 0);
}

void CXTPControlComboBox::AdjustEditRect(CRect& rc) {
  if (m_nEditIconId <= 0) return;
  if (CXTPImageManagerIcon* pIcon = XTPComboBoxFindIcon(GetImageManager(), m_nEditIconId))
    rc.left += pIcon->GetWidth() + 2;
}

void CXTPControlComboBox::DrawEditText(CDC* pDC, CRect rcText) {
  const BOOL bEnabled = GetEnabled() != 0;
  if (!m_pEdit && bEnabled && m_bFocused)
    pDC->FillSolidRect(CRect(rcText.left - 1, rcText.top + 1, rcText.right - 1, rcText.bottom - 1),
                       GetXtremeColor(COLOR_HIGHLIGHT));
  if (m_nEditIconId > 0) {
    if (CXTPImageManagerIcon* pIcon = XTPComboBoxFindIcon(GetImageManager(), m_nEditIconId)) {
      DrawComboIcon(pDC, pIcon, rcText.left, (rcText.top + rcText.bottom) / 2,
                    bEnabled ? xtpImageNormal : xtpImageDisabled);
      rcText.left += pIcon->GetWidth() + 2;
    }
  }
  if (m_pEdit) return;
  CXTPPaintManager* pPaintManager = GetPaintManager();
  const COLORREF clrText = ComboDrawEditColor(pPaintManager ? &pPaintManager->m_clrEditTextNormal : nullptr,
                                          COLOR_WINDOWTEXT);
  const COLORREF clrGray = ComboDrawEditColor(
      pPaintManager ? &pPaintManager->m_clrEditTextDisabled : nullptr, COLOR_GRAYTEXT);
  const COLORREF clrHighlight = ComboDrawEditColor(
      pPaintManager ? &pPaintManager->m_clrEditTextHighlight : nullptr, COLOR_HIGHLIGHTTEXT);
  CString strText = GetListBoxText();
  pDC->SetBkMode(TRANSPARENT);
  if (!strText.IsEmpty()) {
    pDC->SetTextColor(!bEnabled ? clrGray : (m_bFocused ? clrHighlight : clrText));
    pDC->DrawText(strText, rcText, kComboTextFormat);
    return;
  }
  CString strHint = GetEditHint();
  if (!strHint.IsEmpty() && bEnabled && !m_bFocused) {
    pDC->SetTextColor(clrGray);
    pDC->DrawText(strHint, rcText, kComboTextFormat);
  }
}

void CXTPControlComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  auto* pList = dynamic_cast<CXTPControlComboBoxList*>(m_pCommandBar);
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (!pList || !pPaintManager || !lpDrawItemStruct || static_cast<int>(lpDrawItemStruct->itemID) < 0)
    return;
  CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  CRect rc(lpDrawItemStruct->rcItem);
  const int nIndex = static_cast<int>(lpDrawItemStruct->itemID);
  const BOOL bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
  CString strText;
  pList->GetText(nIndex, strText);

  COLORREF clrText = pPaintManager->GetStateTextColor(bSelected, FALSE, TRUE, FALSE, FALSE,
                                                      xtpBarTypePopup, xtpBarPopup);
  if (bSelected)
    pPaintManager->DrawStateBackground(pDC, rc, TRUE, FALSE, TRUE, FALSE, FALSE, xtpBarTypePopup,
                                       xtpBarPopup);
  else
    pDC->FillSolidRect(rc, pPaintManager->GetColor(COLOR_WINDOW));

  if (pList->m_nListIconId != -1) {
    CXTPImageManagerIcon* pIcon =
        XTPComboBoxFindIcon(pList->GetImageManager(), pList->m_nListIconId + nIndex);
    if (pIcon) {
      DrawComboIcon(pDC, pIcon, rc.left + 2, (rc.top + rc.bottom) / 2,
                    bSelected ? xtpImageHot : xtpImageNormal);
      rc.left += pIcon->GetWidth() + 2;
    }
  }
  CFont* pOldFont = pDC->SelectObject(pPaintManager->GetRegularFont());
  COLORREF clrOld = pDC->SetTextColor(clrText);
  int nOldMode = pDC->SetBkMode(TRANSPARENT);
  rc.left += 3;
  pDC->DrawText(strText, rc, kComboTextFormat);
  pDC->SetBkMode(nOldMode);
  pDC->SetTextColor(clrOld);
  pDC->SelectObject(pOldFont);
}
