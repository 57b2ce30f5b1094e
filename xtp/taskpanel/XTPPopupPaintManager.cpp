#include "xtp/taskpanel/XTPPopupPaintManager.h"

#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPRichRender.h"
#include "xtp/taskpanel/XTPPopupControl.h"
#include "xtp/taskpanel/XTPPopupItem.h"

CXTPPopupPaintManager::CXTPPopupPaintManager() : m_clrText(GetSysColor(COLOR_BTNTEXT)) {}

CXTPPopupPaintManager::~CXTPPopupPaintManager() = default;

// The themes draw the button looks and icons; the base has none.
void CXTPPopupPaintManager::DrawButton(CDC*, CXTPPopupItem*) {}

void CXTPPopupPaintManager::DrawImage(CDC*, CXTPPopupItem*) {}

void CXTPPopupPaintManager::DrawItem(CDC* pDC, CXTPPopupItem* pItem) {
  if (!pDC || !pDC->GetSafeHdc() || !pItem) return;
  CRect rc(pItem->m_rcItem);
  if (pItem->m_clrBackground != XTP_POPUP_COLOR_UNSET)
    pDC->FillSolidRect(&rc, pItem->m_clrBackground);
  if (pItem->m_clrBorder != XTP_POPUP_COLOR_UNSET)
    pDC->Draw3dRect(&rc, pItem->m_clrBorder, pItem->m_clrBorder);

  if (pItem->GetImage()) {
    DrawImage(pDC, pItem);
    return;
  }
  if (pItem->m_bButton) DrawButton(pDC, pItem);

  const CString strCaption = pItem->GetCaption();
  if (strCaption.IsEmpty()) return;

  CFont* pFont = pItem->GetFont();
  if (pFont && !pFont->GetSafeHandle()) pFont = nullptr;  // keep the DC's font
  const BOOL bHot = pItem->IsHot();
  const BOOL bUnderline = bHot && pItem->m_bHyperLink && pItem->m_bUnderlineOnHover;
  // Declared before the font DC so that it is deleted after being deselected.
  CFont fntMade;
  if (bUnderline || pItem->m_bBold) {
    LOGFONT lf = {};
    const HGDIOBJ hFrom = pFont ? pFont->GetSafeHandle() : GetCurrentObject(*pDC, OBJ_FONT);
    if (GetObjectW(hFrom, sizeof(lf), &lf) == sizeof(lf)) {
      lf.lfUnderline = bUnderline ? 1 : 0;
      lf.lfWeight = pItem->m_bBold ? FW_BOLD : FW_NORMAL;
      if (fntMade.CreateFontIndirect(&lf)) pFont = &fntMade;
    }
  }
  CXTPFontDC fontDC(pDC, pFont);

  if (pItem->m_pRichRender) {
    pItem->m_pRichRender->DrawText(pDC, &rc);
    return;
  }

  const UINT nFormat = pItem->m_nFormat;
  if ((nFormat & DT_VCENTER) && (nFormat & DT_WORDBREAK)) {
    CRect rcCalc(0, 0, rc.Width(), 0);
    pDC->DrawText(strCaption, &rcCalc, nFormat | DT_CALCRECT);
    rc.top = (rc.bottom - rcCalc.Height() + rc.top) / 2;
  }

  pDC->SetBkMode(TRANSPARENT);
  COLORREF clr;
  if (bHot && pItem->m_clrHotText != XTP_POPUP_COLOR_UNSET)
    clr = pItem->GetTextColor();
  else if (pItem->m_clrText == XTP_POPUP_COLOR_UNSET)
    clr = m_clrText;
  else
    clr = pItem->GetTextColor();
  pDC->SetTextColor(clr);
  pDC->DrawText(strCaption, &rc, nFormat);
}
