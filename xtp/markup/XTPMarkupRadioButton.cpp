/*
 * Lays out and paints a radio button and keeps its group consistent. The layout overrides leave
 * room for the glyph beside the content, and OnRender draws it by theme or, without one, as a
 * classic frame control. A toggle leads to SetChecked, and OnChecked then clears the siblings.
 */
#include "xtp/markup/XTPMarkupRadioButton.h"

#include "xtp/markup/XTPMarkupDeviceContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(L"RadioButton", CXTPMarkupRadioButton, CXTPMarkupToggleButton)

void CXTPMarkupRadioButton::RegisterMarkupClass() {}

CSize CXTPMarkupRadioButton::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  return MeasureBesideGlyph(pDC, szAvailable, 13);
}

CSize CXTPMarkupRadioButton::ArrangeOverride(CSize szFinal) {
  ArrangeBesideGlyph(szFinal);
  return szFinal;
}

void CXTPMarkupRadioButton::OnRender(CXTPMarkupDrawingContext* pDC) {
  CRect rc = GetGlyphRect(m_szRenderSize.cy);
  BOOL bChecked = GetChecked() != checkedFalse;
  int nState = GetVisualState();
  CXTPMarkupDeviceContext* pDevice = pDC->GetDeviceContext();
  HDC hDC = pDevice->GetHDC();
  if (m_themeButton.IsAppThemed()) {
    // The checked states follow the four unchecked ones: state 2 is drawn as 6 when checked.
    m_themeButton.DrawThemeBackground(hDC, 2, nState + (bChecked ? 4 : 0), &rc, nullptr);
  } else {
    UINT nFlags = DFCS_BUTTONRADIO;
    if (bChecked) nFlags |= DFCS_CHECKED;
    if (nState == statePressed) nFlags |= DFCS_PUSHED;
    ::DrawFrameControl(hDC, &rc, DFC_BUTTON, nFlags);
  }
  pDevice->ReleaseHDC(hDC);
}

void CXTPMarkupRadioButton::OnToggle() {
  // Checked again it stays as it is: no change, no Checked event.
  if (GetChecked() != checkedTrue) SetChecked(checkedTrue);
}

void CXTPMarkupRadioButton::OnChecked(CXTPMarkupRoutedEventArgs* pArgs) {
  if (CXTPMarkupVisual* pParent = GetVisualParent()) {
    for (int i = 0; i < pParent->GetVisualChildrenCount(); ++i) {
      CXTPMarkupRadioButton* pSibling = MarkupDynamicCast<CXTPMarkupRadioButton>(pParent->GetVisualChild(i));
      // Siblings already unchecked are skipped, so they get no needless change.
      if (pSibling && pSibling != this && pSibling->GetChecked() != checkedFalse) pSibling->SetChecked(checkedFalse);
    }
  }
  // Comes last, so the base class handles the event with the rest of the group already unchecked.
  CXTPMarkupToggleButton::OnChecked(pArgs);
}
