#include "xtp/tabmanager/XTPTabColorSetVisualStudio2010.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"

namespace {

// The 4 x 4 tile of the header, rows top to bottom.
const COLORREF kVisualStudio2010Tile[16] = {
    RGB(45, 63, 92),  RGB(45, 63, 92), RGB(53, 73, 106), RGB(45, 63, 92),
    RGB(45, 63, 92),  RGB(45, 63, 92), RGB(41, 57, 86),  RGB(45, 63, 92),
    RGB(53, 73, 106), RGB(45, 63, 92), RGB(45, 63, 92),  RGB(45, 63, 92),
    RGB(41, 57, 86),  RGB(45, 63, 92), RGB(45, 63, 92),  RGB(45, 63, 92)};

HBITMAP CreateVisualStudio2010Tile() {
  LPBYTE pBits = nullptr;
  HBITMAP hbm = CXTPImageManager::Create32BppDIBSection(nullptr, 4, 4, &pBits);
  if (!hbm || !pBits) return hbm;
  DWORD* pPixels = reinterpret_cast<DWORD*>(pBits);
  for (int i = 0; i < 16; ++i) {
    COLORREF c = kVisualStudio2010Tile[i];
    // The section's rows run bottom to top.
    pPixels[(3 - i / 4) * 4 + i % 4] =
        (DWORD(GetRValue(c)) << 16) | (DWORD(GetGValue(c)) << 8) | GetBValue(c);
  }
  return hbm;
}

}  // namespace

CXTPTabColorSetVisualStudio2010::CXTPTabColorSetVisualStudio2010() {
  HBITMAP hbm = CreateVisualStudio2010Tile();
  if (hbm) {
    HBRUSH hBrush = ::CreatePatternBrush(hbm);
    if (hBrush) m_brushHeader.Attach(hBrush);
    ::DeleteObject(hbm);  // the brush keeps its own copy
  }
}

CXTPTabColorSetVisualStudio2010::~CXTPTabColorSetVisualStudio2010() { m_brushHeader.DeleteObject(); }

void CXTPTabColorSetVisualStudio2010::RefreshMetrics() {
  CXTPTabPaintManagerColorSet::RefreshMetrics();
  m_bWin6 = XTPOSVersion().IsVistaOrLater();
  m_clrSelectedText.SetStandardValue(RGB(0, 0, 0));
  m_clrButtonText.SetStandardValue(RGB(255, 255, 255));
  m_clrHighlightText.SetStandardValue(RGB(255, 255, 255));
  m_clrButtonTextInactive.SetStandardValue(RGB(206, 212, 221));
  m_clrDisabledText.SetStandardValue(RGB(206, 212, 221));
  m_clrButtonNormal.SetStandardValue(m_bWin6 ? RGB(74, 93, 128) : RGB(57, 81, 115));
  m_clrButtonSelected.SetStandardValue(m_bWin6 ? RGB(255, 232, 166) : RGB(255, 243, 206));
  m_clrButtonHighlighted.SetStandardValue(m_bWin6 ? RGB(95, 107, 117) : RGB(74, 93, 115));
  m_clrButtonPressed.SetStandardValue(RGB(255, 232, 166));
  m_clrHeaderFace.SetStandardValue(RGB(45, 63, 92), RGB(45, 63, 92));
  m_clrNavigateButtonBorder.SetCustomValue(RGB(229, 195, 101));
  m_clrFrameBorder.SetStandardValue(RGB(47, 65, 95));
  m_csPropertyPage2003BorderSelected.SetStandardValue(RGB(47, 65, 95));
  m_csPropertyPage2003Border.SetStandardValue(RGB(155, 167, 183));
  m_csPropertyPage2003BorderLeftLight.SetStandardValue(RGB(41, 58, 86));
  m_csPropertyPage2003BorderTopLight.SetStandardValue(RGB(41, 58, 86));
}

void CXTPTabColorSetVisualStudio2010::SetItemTextColor(CDC* pDC, CXTPTabManagerItem* pItem) {
  CXTPTabManager* pManager = pItem->GetTabManager();
  COLORREF clr;
  if (!pItem->IsEnabled())
    clr = m_clrDisabledText;
  else if (pManager->GetSelectedItem() == pItem)
    clr = m_clrSelectedText;
  else if (pManager->GetHighlightedItem() == pItem)
    clr = m_clrHighlightText;
  else
    clr = m_clrButtonText;
  pDC->SetTextColor(clr);
}

void CXTPTabColorSetVisualStudio2010::FillHeader(CDC* pDC, CRect rc, CXTPTabManager*) {
  if (m_brushHeader.GetSafeHandle())
    ::FillRect(pDC->GetSafeHdc(), rc, static_cast<HBRUSH>(m_brushHeader.GetSafeHandle()));
  else
    pDC->FillSolidRect(rc, m_clrHeaderFace.clrDark_);
}

COLORREF CXTPTabColorSetVisualStudio2010::FillTabFace(CDC* pDC, CRect rc, CXTPTabManagerItem* pItem) {
  int nPosition = pItem->GetTabManager()->GetPosition();
  if (pItem->IsSelected()) {
    pDC->FillSolidRect(rc, m_clrButtonSelected);
    if (m_bWin6) {
      // The gloss covers the half away from the client area.
      CRect rcOuter = rc;
      BOOL bHorizontal = nPosition == xtpTabPositionTop || nPosition == xtpTabPositionBottom;
      int nHalf = (bHorizontal ? rc.Height() : rc.Width()) / 2;
      CXTPTabPaintManagerTheme::DeflateRectForPosition(rcOuter, nPosition, CRect(0, 0, 0, nHalf));
      FillTabGradient(pDC, rcOuter, RGB(255, 252, 242), RGB(255, 243, 207), nPosition);
    }
    return m_clrButtonSelected;
  }
  if (pItem->IsHighlighted()) {
    FillTabGradient(pDC, rc, RGB(109, 117, 118), m_clrButtonHighlighted, nPosition);
    return m_clrButtonHighlighted;
  }
  COLORREF clr = GetTabFaceColor(pItem);
  pDC->FillSolidRect(rc, clr);
  return clr;
}

void CXTPTabColorSetVisualStudio2010::FillNavigateButton(CDC* pDC,
                                                         CXTPTabManagerNavigateButton* pButton,
                                                         CRect& rc) {
  COLORREF clrText = RGB(206, 212, 221);
  if (CXTPTabManagerItem* pItem = pButton->GetItem()) {
    if (pItem->IsSelected())
      clrText = RGB(117, 99, 61);
    else if (!pItem->IsHighlighted())
      clrText = RGB(41, 56, 82);
  }
  BOOL bHot = pButton->IsHighlighted(), bPressed = pButton->IsPressed();
  if (pButton->IsEnabled() && (bHot || bPressed)) {
    pDC->FillSolidRect(rc, bHot && bPressed ? RGB(255, 232, 166) : RGB(255, 252, 244));
    pDC->Draw3dRect(rc, m_clrNavigateButtonBorder, m_clrNavigateButtonBorder);
    clrText = RGB(0, 0, 0);
  }
  pDC->SetTextColor(clrText);
}
