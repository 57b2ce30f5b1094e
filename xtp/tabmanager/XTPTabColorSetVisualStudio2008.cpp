#include "xtp/tabmanager/XTPTabColorSetVisualStudio2008.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/tabmanager/XTPTabManager.h"

namespace {

struct VisualStudio2008Palette {
  COLORREF clrSelected, clrHighlighted, clrBorder, clrNormal;  // normal: -1 unchanged
};

}  // namespace

void CXTPTabColorSetVisualStudio2008::RefreshMetrics() {
  m_bGradientButton = FALSE;
  // With Luna colours the Office 2003 colours replace all of its own.
  if (IsLunaColorsAllowed()) {
    CXTPTabColorSetOffice2003::RefreshMetrics();
    return;
  }
  CXTPTabPaintManagerColorSet::RefreshMetrics();
  COLORREF clrFace = GetXtremeColor(COLOR_3DFACE);
  m_clrSelectedText.SetStandardValue(GetXtremeColor(COLOR_WINDOWTEXT));
  m_clrButtonPressed.SetStandardValue(GetXtremeColor(XPCOLOR_HIGHLIGHT_PUSHED));
  m_clrHighlightText.SetStandardValue(GetXtremeColor(COLOR_BTNTEXT));
  m_clrFrameBorder.SetStandardValue(GetXtremeColor(XPCOLOR_STATICFRAME));
  m_csPropertyPage2003BorderSelected.SetStandardValue(GetXtremeColor(XPCOLOR_STATICFRAME));
  m_clrButtonSelected.SetStandardValue(clrFace);
  m_clrButtonNormal.SetStandardValue(clrFace);
  m_clrButtonHighlighted.SetStandardValue(GetXtremeColor(COLOR_WINDOW));
  m_clrHeaderFace.SetStandardValue(clrFace, clrFace);
  m_bLunaTheme = FALSE;
  VisualStudio2008Palette p;
  switch (XTPColorManager()->GetCurrentTheme()) {
    case xtpSystemThemeBlue:
    case xtpSystemThemeRoyale:
      p = {RGB(193, 210, 238), RGB(167, 191, 227), RGB(152, 181, 226), XTP_COLOR_UNSET};
      break;
    case xtpSystemThemeAero:
      p = {RGB(210, 230, 250), RGB(129, 208, 241), RGB(105, 161, 191), RGB(152, 180, 210)};
      break;
    case xtpSystemThemeOlive:
      p = {RGB(182, 198, 141), RGB(175, 175, 142), RGB(147, 160, 112), XTP_COLOR_UNSET};
      break;
    case xtpSystemThemeSilver:
      p = {RGB(225, 226, 236), RGB(255, 201, 128), RGB(147, 145, 176), XTP_COLOR_UNSET};
      break;
    default:
      return;
  }
  m_clrButtonSelected.SetStandardValue(p.clrSelected);
  m_clrButtonHighlighted.SetStandardValue(p.clrHighlighted);
  m_clrFrameBorder.SetStandardValue(p.clrBorder);
  if (p.clrNormal != XTP_COLOR_UNSET) m_clrButtonNormal.SetStandardValue(p.clrNormal);
  m_csPropertyPage2003BorderSelected.SetStandardValue(m_clrFrameBorder.GetColor());
  m_bGradientButton = TRUE;
}

COLORREF CXTPTabColorSetVisualStudio2008::FillTabFace(CDC* pDC, CRect rc, CXTPTabManagerItem* pItem) {
  COLORREF clr = GetTabFaceColor(pItem);
  BOOL bSelected = pItem->IsSelected();
  if (pItem->IsHighlighted() && !bSelected) clr = m_clrButtonHighlighted;
  if (m_bGradientButton || bSelected)
    FillTabGradient(pDC, rc, RGB(253, 253, 253), clr, pItem->GetTabManager()->GetPosition());
  else
    pDC->FillSolidRect(rc, clr);
  return clr;
}
