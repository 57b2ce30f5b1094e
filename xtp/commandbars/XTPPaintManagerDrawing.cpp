// The base bodies that need the edit and combo-box controls: both measure
// their label here, the combo box also its drop-down button.
#include <algorithm>

#include "xtp/commandbars/XTPPaintManager.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPTextExtentCache.h"

// A null control gets the disabled colour.
COLORREF CXTPPaintManager::GetEditBackColor(CXTPControl* pControl) {
  // -1 (unset) counts as enabled.
  return GetColor(pControl && pControl->GetEnabled() ? COLOR_WINDOW : COLOR_3DFACE);
}

// The menu bar has its own flat setting; other bars, and null, follow the toolbar's.
BOOL CXTPPaintManager::IsBarFlat(CXTPCommandBar* pBar) {
  return pBar && pBar->GetType() == xtpBarTypeMenuBar ? m_bFlatMenuBar : m_bFlatToolBar;
}

namespace {

// The label and the measurement that the edit and the combo box share; the
// combo adds its drop-down button (pThumbWidth).
CSize DrawEditFieldControl(CXTPPaintManager& pm, CDC* pDC, CXTPControl* pControl, BOOL bDraw,
                           int& nLabelWidth, BOOL& bDelayReposition, int* pThumbWidth) {
  // Measuring stores the label width, and for a combo box the button width, in the control's own
  // fields through the references. Painting reads the label width back, so a control has to be
  // measured before it is painted.
  CXTPCommandBar* pBar = pControl->GetParent();
  const BOOL bPopupBar = pBar && pBar->GetType() == xtpBarTypePopup;
  const BOOL bEnabled = pControl->GetEnabled() != 0;
  const BOOL bIcon = pControl->IsIconVisible();
  const BOOL bCaption = pControl->IsCaptionVisible();
  const CSize szImage = pm.GetControlImageSize(pControl);
  CXTPImageManagerIcon* pIcon = bIcon ? pControl->GetImage(szImage.cx) : nullptr;
  const CSize szIcon = pIcon ? CXTPPaintManager::FitImageSize(pIcon, szImage.cx, szImage.cy) : CSize(0, 0);

  if (bDraw) {
    // On a popup bar the texts are painted as for other items, but the size still comes from the
    // measuring code below.
    if (bPopupBar) return pm.DrawPopupBarControl(pDC, pControl, TRUE);
    const CRect rc = pControl->GetRect();
    // The label ends at the stored width, where the field's own area begins.
    CRect rcLabel(rc.left + 2, rc.top, rc.left + nLabelWidth, rc.bottom);
    if (pIcon) {
      CPoint pt(rc.left + 3, rc.top + (rc.Height() - szIcon.cy) / 2);
      pm.DrawControlImage(pDC, pt, szIcon, pIcon, FALSE, FALSE, bEnabled, FALSE, FALSE, TRUE);
      rcLabel.left = rc.left + szIcon.cx + 6;
    }
    if (bCaption) {
      // The same font that measures the caption below; another one could run past the stored label
      // width.
      CXTPFontDC font(pDC, pm.GetRegularFont());
      pDC->SetTextColor(pm.GetStateTextColor(FALSE, FALSE, bEnabled, FALSE, FALSE,
                                             pBar ? pBar->GetType() : xtpBarTypeNormal,
                                             pBar ? pBar->GetPosition() : xtpBarTop));
      pDC->SetBkMode(TRANSPARENT);
      pm.DrawControlText(pDC, pControl, TRUE, FALSE, FALSE, FALSE, rcLabel);
    }
    return CSize(0, 0);
  }

  // A set edit height is used as it is. Otherwise the height is a line of the icon font plus 7,
  // and a combo box gets at least 20.
  int h = pm.m_nEditHeight;
  const CString strSpace(L" ");
  if (h <= 0) {
    h = static_cast<int>(CXTPTextExtentCache::GetTextExtent(pDC, pm.GetIconFont(), strSpace).cy) + 7;
    if (pThumbWidth) h = std::max(h, 20);
  }
  if (pThumbWidth) {
    // The button follows the field's height before a caption or icon raises it further. A height
    // of 20 gives 14 and so the least width of 15; 24 gives 16.
    const int nThumb = std::max(::MulDiv(h, 9, 14) + 1, 15);
    if (*pThumbWidth != nThumb) {
      *pThumbWidth = nThumb;
      // Set only on a real change, so measuring again with the same result asks for no new
      // positioning.
      bDelayReposition = TRUE;
    }
  }
  int nLabel = 0;
  {
    CFont* pRegular = pm.GetRegularFont();
    if (bCaption && pm.m_nEditHeight <= 0)
      h = std::max(h, static_cast<int>(CXTPTextExtentCache::GetTextExtent(pDC, pRegular, strSpace).cy) + 7);
    // The marks are removed first, so an ampersand adds no width to the label.
    CString strCaption = pControl->GetCaption();
    CXTPDrawHelpers::RemoveAmpersands(strCaption);
    nLabel = CXTPTextExtentCache::GetTextExtent(pDC, pRegular, strCaption).cx + 5;
  }
  int nArea = 0;
  CSize sz;
  if (bPopupBar) {
    const int nGutter = pm.GetPopupGutterWidth(pBar);
    // On a popup bar the label counts even when the caption is not visible, and the item grows by
    // the gutter: a width of 100 with a gutter of 21 gives 121.
    nArea = pm.m_nPopupBarTextPadding + nGutter + nLabel;
    sz = CSize(pControl->GetWidth() + nGutter, h);
  } else {
    // A 35 pixel caption makes a label of 40, and a 16 pixel icon adds 20, so the field starts at
    // 60.
    nArea = (bCaption ? nLabel : 0) + (pIcon ? szIcon.cx + 4 : 0);
    if (pIcon && pBar) h = std::max(h, static_cast<int>(pBar->GetButtonSize().cy));
    sz = CSize(pControl->GetWidth(), h);
  }
  if (nLabelWidth != nArea) {
    nLabelWidth = nArea;
    bDelayReposition = TRUE;
  }
  return sz;
}

}  // namespace

CSize CXTPPaintManager::DrawComboBoxControl(CDC* pDC, CXTPControlComboBox* pComboBox, BOOL bDraw) {
  return DrawEditFieldControl(*this, pDC, pComboBox, bDraw, pComboBox->m_nLabelWidth,
                              pComboBox->m_bDelayReposition, &pComboBox->m_nThumbWidth);
}

CSize CXTPPaintManager::DrawEditControl(CDC* pDC, CXTPControlEdit* pEdit, BOOL bDraw) {
  // Only a real edit control has the fields its measurement writes; any
  // other control of the type is drawn as a plain control.
  auto* pControl = reinterpret_cast<CXTPControl*>(pEdit);
  pEdit = dynamic_cast<CXTPControlEdit*>(pControl);
  if (!pEdit) {
    CXTPCommandBar* pBar = pControl->GetParent();
    if (pBar && pBar->GetType() == xtpBarTypePopup) return DrawPopupBarControl(pDC, pControl, bDraw);
    return DrawToolBarControl(pDC, pControl, bDraw);
  }
  // The null button width marks a field without a drop-down button: it skips the least height of
  // 20 and stores no button width.
  return DrawEditFieldControl(*this, pDC, pEdit, bDraw, pEdit->m_nLabelWidth, pEdit->m_bDelayReposition,
                              nullptr);
}
