#include "xtp/tabmanager/XTPTabThemeOffice2000.h"

#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"

namespace {

// One-pixel lines and pixels of the 3-D look; nothing in no colour.
void Office2000HLine(CDC* pDC, int x, int y, int cx, COLORREF clr) {
  if (clr != XTP_COLOR_UNSET && cx > 0) pDC->FillSolidRect(x, y, cx, 1, clr);
}
void Office2000VLine(CDC* pDC, int x, int y, int cy, COLORREF clr) {
  if (clr != XTP_COLOR_UNSET && cy > 0) pDC->FillSolidRect(x, y, 1, cy, clr);
}
void Office2000Pixel(CDC* pDC, int x, int y, COLORREF clr) {
  if (clr != XTP_COLOR_UNSET) pDC->SetPixel(x, y, clr);
}

}  // namespace

CXTPTabThemeOffice2000::CXTPTabThemeOffice2000() { m_rcHeaderMargin.SetRect(2, 3, 6, 0); }

CRect CXTPTabThemeOffice2000::GetHeaderClipBox(CDC* pDC, CXTPTabManager* pTabManager) {
  CRect rcHeader = pTabManager->m_rcHeaderRect;
  int nPosition = pTabManager->GetPosition();
  if (nPosition == xtpTabPositionBottom || nPosition == xtpTabPositionRight)
    CXTPTabPaintManager::InflateRectForPosition(rcHeader, nPosition, CRect(0, 0, 0, 1));
  CRect rcClip;
  pDC->GetClipBox(rcClip);
  CRect rc;
  rc.IntersectRect(rcClip, rcHeader);
  return rc;
}

CRect CXTPTabThemeOffice2000::GetClientMargin() {
  CRect rc = CXTPTabPaintManagerTheme::GetClientMargin();
  if (GetColorSet()->IsAppThemed() && m_pPaintManager->m_nClientFrame == 0) {
    rc.right += 2;
    int nPosition = m_pPaintManager->GetPosition();
    if (nPosition == xtpTabPositionTop || nPosition == xtpTabPositionLeft) rc.bottom += 2;
  }
  return rc;
}

CRect CXTPTabThemeOffice2000::FillClient(CDC* pDC, CRect rcControl, CXTPTabManager* pTabManager) {
  int nPosition = pTabManager->GetPosition();
  CXTPTabPaintManagerColorSet* pColorSet = GetColorSet();
  CRect rcHeader = GetHeaderRect(rcControl, pTabManager);
  CXTPTabPaintManager::InflateRectForPosition(rcHeader, nPosition, CRect(0, 0, 0, 1));
  pColorSet->FillHeader(pDC, rcHeader, pTabManager);

  CRect rc = GetClientRect(rcControl, pTabManager);
  COLORREF clrLight = pColorSet->m_csPropertyPage3DLight;
  COLORREF clrShadow = pColorSet->m_csPropertyPage3DShadow;
  COLORREF clrDark = pColorSet->m_csPropertyPage3DDarkShadow;
  int nFrame = m_pPaintManager->m_nClientFrame;
  if (nFrame == 0) {
    pColorSet->FillClientFace(pDC, rc, pTabManager);
    if (clrLight != XTP_COLOR_UNSET && clrDark != XTP_COLOR_UNSET)
      pDC->Draw3dRect(rc, clrLight, clrDark);
    if (clrShadow != XTP_COLOR_UNSET) {
      Office2000HLine(pDC, rc.left + 1, rc.bottom - 2, rc.Width() - 2, clrShadow);
      Office2000VLine(pDC, rc.right - 2, rc.top + 1, rc.Height() - 2, clrShadow);
    }
  } else if (nFrame == 1) {
    switch (nPosition) {
      case xtpTabPositionLeft:
        Office2000VLine(pDC, rc.left, rc.top, rc.Height(), clrLight);
        break;
      case xtpTabPositionBottom:
        Office2000HLine(pDC, rc.left, rc.bottom - 1, rc.Width(), clrDark);
        Office2000HLine(pDC, rc.left, rc.bottom - 2, rc.Width(), clrShadow);
        break;
      case xtpTabPositionRight:
        Office2000VLine(pDC, rc.right - 1, rc.top, rc.Height(), clrDark);
        Office2000VLine(pDC, rc.right - 2, rc.top, rc.Height(), clrShadow);
        break;
      default:
        Office2000HLine(pDC, rc.left, rc.top, rc.Width(), clrLight);
        break;
    }
  }
  return rcHeader;
}

void CXTPTabThemeOffice2000::DrawSingleButton(CDC* pDC, CXTPTabManagerItem* pItem) {
  CXTPTabManager* pManager = pItem->GetTabManager();
  CXTPTabPaintManagerColorSet* pColorSet = GetColorSet();
  int nPosition = pManager->GetPosition();
  BOOL bSelected = pItem->IsSelected();
  CRect rc = pItem->m_rcItem;
  if (bSelected) {
    switch (nPosition) {
      case xtpTabPositionTop:
        rc.left -= 2, rc.top -= 2, rc.right += 2;
        break;
      case xtpTabPositionLeft:
        rc.left -= 2, rc.top -= 2, rc.bottom += 2;
        break;
      default:
        rc.InflateRect(2, 2);
        break;
    }
  }
  COLORREF clrFace =
      pColorSet->FillTabFace(pDC, CRect(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1), pItem);
  COLORREF clrLight = pColorSet->m_csPropertyPage3DLight;
  COLORREF clrShadow = pColorSet->m_csPropertyPage3DShadow;
  COLORREF clrDark = pColorSet->m_csPropertyPage3DDarkShadow;
  int L = rc.left, T = rc.top, R = rc.right, B = rc.bottom, W = rc.Width(), H = rc.Height();

  switch (nPosition) {
    case xtpTabPositionTop:
      Office2000VLine(pDC, L, T + 2, H - 2, clrLight);
      Office2000Pixel(pDC, L + 1, T + 1, clrLight);
      Office2000HLine(pDC, L + 2, T, W - 4, clrLight);
      Office2000Pixel(pDC, R - 2, T + 1, clrDark);
      Office2000VLine(pDC, R - 1, T + 2, H - 3, clrDark);
      Office2000VLine(pDC, R - 2, T + 2, H - 3, clrShadow);
      break;
    case xtpTabPositionLeft:
      Office2000HLine(pDC, L + 2, T, W - 2, clrLight);
      Office2000Pixel(pDC, L + 1, T + 1, clrLight);
      Office2000VLine(pDC, L, T + 2, H - 4, clrLight);
      Office2000HLine(pDC, L + 1, B - 2, W - 2, clrShadow);
      Office2000HLine(pDC, L + 2, B - 1, W - 3, clrDark);
      Office2000Pixel(pDC, L + 2, B - 2, clrDark);
      Office2000Pixel(pDC, L + 2, B - 1, clrShadow);
      break;
    case xtpTabPositionBottom:
      Office2000VLine(pDC, L, T + 1, H - 2, clrLight);
      Office2000Pixel(pDC, L + 1, B - 1, clrLight);
      Office2000HLine(pDC, L + 2, B - 1, W - 4, clrShadow);
      Office2000HLine(pDC, L + 2, B, W - 4, clrDark);
      Office2000Pixel(pDC, R - 2, B - 1, clrDark);
      Office2000VLine(pDC, R - 1, T + 1, H - 2, clrDark);
      Office2000VLine(pDC, R - 2, T + 1, H - 2, clrShadow);
      break;
    default:
      Office2000HLine(pDC, L + 1, T, W - 2, clrLight);
      Office2000Pixel(pDC, R - 1, T + 1, clrLight);
      Office2000VLine(pDC, R - 1, T + 2, H - 4, clrShadow);
      Office2000VLine(pDC, R, T + 2, H - 4, clrDark);
      Office2000Pixel(pDC, R - 1, B - 2, clrDark);
      Office2000HLine(pDC, L + 1, B - 2, W - 2, clrShadow);
      Office2000HLine(pDC, L + 1, B - 1, W - 2, clrDark);
      break;
  }

  if (bSelected && pItem->m_nItemRow == 0) {
    switch (nPosition) {
      case xtpTabPositionTop:
        Office2000HLine(pDC, L + 1, B - 1, W - 3, clrFace);
        break;
      case xtpTabPositionLeft:
        Office2000VLine(pDC, R - 1, T + 1, H - 3, clrFace);
        break;
      case xtpTabPositionBottom:
        Office2000HLine(pDC, L + 1, T + 1, W - 1, clrFace);
        rc.bottom += 2;
        break;
      default:
        Office2000VLine(pDC, L + 1, T + 1, H - 1, clrFace);
        rc.right += 2;
        break;
    }
  }
  m_pPaintManager->DrawSingleButtonIconAndText(pDC, pItem, rc, TRUE);
}
