// The colour split button's and the colour caption button's colours, and
// the caption button's swatch.
#include "xtp/commandbars/XTPControlPopupColor.h"

#include <algorithm>

#include "mfc/win/Dc.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPPropExchange.h"

// The colour comes along only when the source is the same kind of control; for another kind the
// base part is copied and m_clr stays as it was.
void CXTPControlPopupColor::Copy(CXTPControl* pControl, BOOL bRecursive) {
  CXTPControlPopup::Copy(pControl, bRecursive);
  if (auto* pSource = dynamic_cast<CXTPControlPopupColor*>(pControl)) m_clr = pSource->m_clr;
}

CXTPControlButtonColor::CXTPControlButtonColor() { SetStyle(xtpButtonCaption); }

CSize CXTPControlButtonColor::GetSize(CDC* /*pDC*/) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  const int nHeight = pPaintManager ? pPaintManager->GetTextHeight() : 0;
  // The width is fixed and the height follows the menu text but never drops below 23: a text
  // height of 30 gives 148 x 30, and without a paint manager it is 148 x 23.
  return CSize(148, std::max(23, nHeight));
}

CRect CXTPControlButtonColor::GetSwatchRect() const {
  const int nMiddle = (m_rcControl.top + m_rcControl.bottom) / 2;
  // A 12 x 12 square, centred vertically and 5 pixels in from the left: a control from (10, 0) to
  // (158, 23) has its middle at 11 and its swatch at (15, 5) to (27, 17).
  return CRect(m_rcControl.left + 5, nMiddle - 6, m_rcControl.left + 17, nMiddle + 6);
}

void CXTPControlButtonColor::Draw(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CFont* pFont = pPaintManager ? pPaintManager->GetRegularFont() : nullptr;
  // The previous font is kept in hOld and selected back at the end, because the DC belongs to the
  // caller.
  HGDIOBJ hOld = ::SelectObject(pDC->GetSafeHdc(), pFont && pFont->GetSafeHandle()
                                                       ? pFont->GetSafeHandle()
                                                       : ::GetStockObject(DEFAULT_GUI_FONT));
  if (pPaintManager) {
    pPaintManager->DrawControlStateBackground(pDC, this);
    pDC->SetTextColor(pPaintManager->GetControlStateTextColor(this));
    pPaintManager->DrawControlText(pDC, this, TRUE, FALSE, TRUE, FALSE, m_rcControl);
  }
  // The value -1 means that no colour is set, so neither fill nor frame is drawn. A disabled
  // control with a colour shows just the frame.
  if (m_clr != static_cast<COLORREF>(-1)) {
    CRect rc = GetSwatchRect();
    if (GetEnabled()) pDC->FillSolidRect(rc, m_clr);
    pDC->Draw3dRect(rc, GetXtremeColor(COLOR_BTNSHADOW), GetXtremeColor(COLOR_BTNSHADOW));
  }
  ::SelectObject(pDC->GetSafeHdc(), hOld);
}

void CXTPControlButtonColor::DoPropExchange(CXTPPropExchange* pPX) {
  // The plain control record: the old style value follows below.
  CXTPControl::DoPropExchange(pPX);
  const int nSchema = pPX->GetSchema();
  if (nSchema < 18) {
    int nStyle = static_cast<int>(m_buttonStyle), nZero = 0;
    pPX->ExchangeProp(L"Style", VT_I4, &nStyle, &nZero);
    if (pPX->IsLoading()) m_buttonStyle = static_cast<XTPButtonStyle>(nStyle);
  }
  // Layouts with a schema below 22 hold no colour, so loading one leaves m_clr untouched.
  if (nSchema >= 22) {
    int nNone = -1;
    pPX->ExchangeProp(L"Color", VT_I4, &m_clr, &nNone);
  }
}

void CXTPControlButtonColor::Copy(CXTPControl* pControl, BOOL bRecursive) {
  CXTPControlButton::Copy(pControl, bRecursive);
  if (auto* pSource = dynamic_cast<CXTPControlButtonColor*>(pControl)) m_clr = pSource->m_clr;
}
