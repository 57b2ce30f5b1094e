/*
 * Draws a check box glyph beside the content, with the layout left to inherited glyph helpers and
 * the drawing to the visual theme or, without one, to the classic frame control.
 */
#include "xtp/markup/XTPMarkupCheckBox.h"

#include "xtp/markup/XTPMarkupDeviceContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(L"CheckBox", CXTPMarkupCheckBox, CXTPMarkupToggleButton)

void CXTPMarkupCheckBox::RegisterMarkupClass() {}

CSize CXTPMarkupCheckBox::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  return MeasureBesideGlyph(pDC, szAvailable, 0);
}

CSize CXTPMarkupCheckBox::ArrangeOverride(CSize szFinal) {
  ArrangeBesideGlyph(szFinal);
  return szFinal;
}

void CXTPMarkupCheckBox::OnRender(CXTPMarkupDrawingContext* pDC) {
  CRect rc = GetGlyphRect(m_szRenderSize.cy);
  int nChecked = GetChecked(), nState = GetVisualState();
  CXTPMarkupDeviceContext* pDevice = pDC->GetDeviceContext();
  HDC hDC = pDevice->GetHDC();
  if (m_themeButton.IsAppThemed()) {
    // The check value picks a block of four theme states and the visual state the place in it:
    // visual state 2 gives 2 unchecked, 6 checked and 10 indeterminate.
    int nThemeState = nState + (nChecked == checkedTrue ? 4 : nChecked == checkedIndeterminate ? 8 : 0);
    m_themeButton.DrawThemeBackground(hDC, 3, nThemeState, &rc, nullptr);
  } else {
    UINT nFlags = DFCS_BUTTONCHECK;
    if (nChecked == checkedTrue) nFlags |= DFCS_CHECKED;
    if (nChecked == checkedIndeterminate) nFlags |= DFCS_CHECKED | DFCS_BUTTON3STATE;
    if (nState == statePressed) nFlags |= DFCS_PUSHED;
    ::DrawFrameControl(hDC, &rc, DFC_BUTTON, nFlags);
  }
  // Gives back the handle from GetHDC after either branch.
  pDevice->ReleaseHDC(hDC);
}
