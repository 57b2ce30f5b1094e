// The base bodies that need the edit and combo-box controls. The combo box
// measures its label and button here; the edit control's body comes with
// the edit control.
#include <algorithm>

#include "xtp/commandbars/XTPPaintManager.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManagerIcon.h"

COLORREF CXTPPaintManager::GetEditBackColor(CXTPControl* pControl) {
  // -1 (unset) counts as enabled.
  return GetColor(pControl && pControl->GetEnabled() ? COLOR_WINDOW : COLOR_3DFACE);
}

BOOL CXTPPaintManager::IsBarFlat(CXTPCommandBar* pBar) {
  return pBar && pBar->GetType() == xtpBarTypeMenuBar ? m_bFlatMenuBar : m_bFlatToolBar;
}

CSize CXTPPaintManager::DrawComboBoxControl(CDC* pDC, CXTPControlComboBox* pComboBox, BOOL bDraw) {
  CXTPCommandBar* pBar = pComboBox->GetParent();
  const BOOL bPopupBar = pBar && pBar->GetType() == xtpBarTypePopup;
  const BOOL bEnabled = pComboBox->GetEnabled() != 0;
  const BOOL bIcon = pComboBox->IsIconVisible();
  const BOOL bCaption = pComboBox->IsCaptionVisible();
  CXTPImageManagerIcon* pIcon = bIcon ? pComboBox->GetImage(GetControlImageSize(pComboBox).cx) : nullptr;
  const CSize szIcon = pIcon ? FitImageSize(pIcon, GetControlImageSize(pComboBox).cx,
                                            GetControlImageSize(pComboBox).cy)
                             : CSize(0, 0);

  if (bDraw) {
    if (bPopupBar) return DrawPopupBarControl(pDC, pComboBox, TRUE);
    const CRect rc = pComboBox->GetRect();
    CRect rcLabel(rc.left + 2, rc.top, rc.left + pComboBox->GetLabelWidth(), rc.bottom);
    if (pIcon) {
      CPoint pt(rc.left + 3, rc.top + (rc.Height() - szIcon.cy) / 2);
      DrawControlImage(pDC, pt, szIcon, pIcon, FALSE, FALSE, bEnabled, FALSE, FALSE, TRUE);
      rcLabel.left = rc.left + szIcon.cx + 6;
    }
    if (bCaption) {
      CXTPFontDC font(pDC, &m_fontRegular);
      pDC->SetTextColor(GetStateTextColor(FALSE, FALSE, bEnabled, FALSE, FALSE,
                                          pBar ? pBar->GetType() : xtpBarTypeNormal,
                                          pBar ? pBar->GetPosition() : xtpBarTop));
      pDC->SetBkMode(TRANSPARENT);
      DrawControlText(pDC, pComboBox, TRUE, FALSE, FALSE, FALSE, rcLabel);
    }
    return CSize(0, 0);
  }

  int h = m_nEditHeight;
  if (h <= 0) {
    CXTPFontDC font(pDC, &m_fontIcon);
    h = std::max(static_cast<int>(pDC->GetTextExtent(L" ").cy) + 7, 20);
  }
  const int nThumb = std::max(::MulDiv(h, 9, 14) + 1, 15);
  if (pComboBox->m_nThumbWidth != nThumb) {
    pComboBox->m_nThumbWidth = nThumb;
    pComboBox->m_bDelayReposition = TRUE;
  }
  int nLabel = 0;
  {
    CXTPFontDC font(pDC, &m_fontRegular);
    if (bCaption && m_nEditHeight <= 0)
      h = std::max(h, static_cast<int>(pDC->GetTextExtent(L" ").cy) + 7);
    CString strCaption = pComboBox->GetCaption();
    CXTPDrawHelpers::RemoveAmpersands(strCaption);
    nLabel = pDC->GetTextExtent(strCaption).cx + 5;
  }
  int nArea = 0;
  CSize sz;
  if (bPopupBar) {
    const int nGutter = GetPopupGutterWidth(pBar);
    nArea = m_nPopupBarTextPadding + nGutter + nLabel;
    sz = CSize(pComboBox->GetWidth() + nGutter, h);
  } else {
    nArea = (bCaption ? nLabel : 0) + (pIcon ? szIcon.cx + 4 : 0);
    if (pIcon && pBar) h = std::max(h, static_cast<int>(pBar->GetButtonSize().cy));
    sz = CSize(pComboBox->GetWidth(), h);
  }
  if (pComboBox->m_nLabelWidth != nArea) {
    pComboBox->m_nLabelWidth = nArea;
    pComboBox->m_bDelayReposition = TRUE;
  }
  return sz;
}

CSize CXTPPaintManager::DrawEditControl(CDC*, CXTPControlEdit*, BOOL) { return CSize(0, 0); }
