/*
 * Draws a popup's background and items from a set of colours and one font, which RefreshMetrics
 * fills from the system. DrawItem is the centre: it paints an item's fill and border, then either
 * hands an image item to DrawImage or draws the button face and the caption. Themes replace the
 * colours or override the virtual methods, while the item drawing here serves them too.
 */
#include "xtp/taskpanel/XTPPopupPaintManager.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPRichRender.h"
#include "xtp/taskpanel/XTPPopupControl.h"
#include "xtp/taskpanel/XTPPopupItem.h"

CXTPPopupPaintManager::CXTPPopupPaintManager() : m_clrText(GetSysColor(COLOR_BTNTEXT)) {}

CXTPPopupPaintManager::~CXTPPopupPaintManager() = default;

void CXTPPopupPaintManager::Draw3dFrame(CDC* pDC, const CRect& rc, COLORREF clrTopLeft,
                                        COLORREF clrBottomRight) {
  pDC->Draw3dRect(&rc, clrTopLeft, clrBottomRight);
}

void CXTPPopupPaintManager::FillGradientRect(CDC* pDC, const CRect& rc,
                                             const CXTPPaintManagerColorGradient& grc, BOOL bHorz) {
  XTPDrawHelpers()->FillGradient(pDC, &rc, grc, bHorz);
}

void CXTPPopupPaintManager::RefreshFont() {
  LOGFONT lf = {};
  // When the icon font cannot be read, the old font stays in use.
  if (!XTPDrawHelpers()->GetIconLogFont(&lf)) return;
  // The old handle has to go before a new one is attached to the same object. GetFont hands items
  // a pointer to this font, so they draw with the new one next time.
  m_fntText.DeleteObject();
  m_fntText.CreateFontIndirect(&lf);
}

void CXTPPopupPaintManager::RefreshMetrics() {
  RefreshFont();
  m_clrText = GetXtremeColor(COLOR_BTNTEXT);
  m_clrBackground.SetStandardValue(GetXtremeColor(COLOR_BTNFACE), GetXtremeColor(COLOR_BTNFACE));
  m_clrFrame.SetStandardValue(GetXtremeColor(COLOR_BTNSHADOW), GetXtremeColor(COLOR_BTNSHADOW));
  // With the fills unset, a hot or pressed button shows only its border.
  m_clrButtonSelected = XTP_COLOR_UNSET;
  m_clrButtonPressed = XTP_COLOR_UNSET;
  m_clrButtonSelectedBorder.SetStandardValue(GetXtremeColor(COLOR_BTNHIGHLIGHT),
                                             GetXtremeColor(COLOR_BTNSHADOW));
  // These are the selected border's colours swapped, so that a pressed button looks sunken and a
  // hot one raised.
  m_clrButtonPressedBorder.SetStandardValue(GetXtremeColor(COLOR_BTNSHADOW),
                                            GetXtremeColor(COLOR_BTNHIGHLIGHT));
}

void CXTPPopupPaintManager::DrawBackground(CDC* pDC, CXTPPopupControl*, CRect rcClient) {
  FillGradientRect(pDC, rcClient, m_clrBackground, TRUE);
  if (m_clrFrame.clrLight_.GetColor() != XTP_COLOR_UNSET)
    Draw3dFrame(pDC, rcClient, m_clrFrame.clrLight_, m_clrFrame.clrDark_);
}

void CXTPPopupPaintManager::DrawButton(CDC* pDC, CXTPPopupItem* pItem) {
  if (!pDC || !pItem) return;
  const BOOL bHot = pItem->IsHot();
  const BOOL bPressed = pItem->IsPressed();
  CRect rc(pItem->m_rcItem);
  rc.InflateRect(m_nButtonOutset, m_nButtonOutset);
  // The pressed look needs the mouse to be still over the pressed item. One that is only hot, or
  // pressed with the mouse moved off it, gets the selected look.
  if (bHot && bPressed) {
    if (m_clrButtonPressed != XTP_COLOR_UNSET) pDC->FillSolidRect(&rc, m_clrButtonPressed);
    Draw3dFrame(pDC, rc, m_clrButtonPressedBorder.clrLight_, m_clrButtonPressedBorder.clrDark_);
  } else if (bHot || bPressed) {
    if (m_clrButtonSelected != XTP_COLOR_UNSET) pDC->FillSolidRect(&rc, m_clrButtonSelected);
    Draw3dFrame(pDC, rc, m_clrButtonSelectedBorder.clrLight_, m_clrButtonSelectedBorder.clrDark_);
  }
}

void CXTPPopupPaintManager::DrawImage(CDC* pDC, CXTPPopupItem* pItem) {
  if (!pDC || !pItem) return;
  CXTPImageManagerIcon* pIcon = pItem->GetImage();
  if (!pIcon) return;
  const CPoint pt(pItem->m_rcItem.left + pItem->m_ptIconOffset.x,
                  pItem->m_rcItem.top + pItem->m_ptIconOffset.y);
  const CSize sz(pIcon->GetWidth(), pIcon->GetHeight());
  const BOOL bHot = pItem->IsHot();
  const BOOL bPressed = pItem->IsPressed();
  // DrawItem returns right after this method for an image item, so the button face has to be drawn
  // here, before the icon that lies on it.
  if ((bHot || bPressed) && pItem->m_bButton) DrawButton(pDC, pItem);
  if (bHot && bPressed)
    pIcon->Draw(pDC, pt, pIcon->GetCheckedIcon(), sz);
  else if (bHot || bPressed)
    pIcon->Draw(pDC, pt, pIcon->GetHotIcon(), sz);
  else
    pIcon->Draw(pDC, pt, pIcon->GetIcon(), sz);
}

void CXTPPopupPaintManager::DrawItem(CDC* pDC, CXTPPopupItem* pItem) {
  if (!pDC || !pDC->GetSafeHdc() || !pItem) return;
  CRect rc(pItem->m_rcItem);
  if (pItem->m_clrBackground != XTP_POPUP_COLOR_UNSET)
    pDC->FillSolidRect(&rc, pItem->m_clrBackground);
  if (pItem->m_clrBorder != XTP_POPUP_COLOR_UNSET)
    pDC->Draw3dRect(&rc, pItem->m_clrBorder, pItem->m_clrBorder);

  // An image takes the place of the caption, which is then not drawn at all.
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
  // Bold and underline are put on a copy of the font in use. If the copy cannot be made, the text
  // is drawn in the unchanged font.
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
  // DrawText centres only single lines vertically, so wrapped text is measured first and the top
  // moved down: in an item from 0 to 100, text 40 high starts at (100 - 40 + 0) / 2 = 30.
  if ((nFormat & DT_VCENTER) && (nFormat & DT_WORDBREAK)) {
    CRect rcCalc(0, 0, rc.Width(), 0);
    pDC->DrawText(strCaption, &rcCalc, nFormat | DT_CALCRECT);
    rc.top = (rc.bottom - rcCalc.Height() + rc.top) / 2;
  }

  pDC->SetBkMode(TRANSPARENT);
  COLORREF clr;
  // The item's own hot colour comes first, then its own text colour, then the theme's.
  // GetTextColor alone could return the unset value.
  if (bHot && pItem->m_clrHotText != XTP_POPUP_COLOR_UNSET)
    clr = pItem->GetTextColor();
  else if (pItem->m_clrText == XTP_POPUP_COLOR_UNSET)
    clr = m_clrText;
  else
    clr = pItem->GetTextColor();
  pDC->SetTextColor(clr);
  pDC->DrawText(strCaption, &rc, nFormat);
}
