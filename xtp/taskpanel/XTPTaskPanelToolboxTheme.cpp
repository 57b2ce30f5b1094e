#include "xtp/taskpanel/XTPTaskPanelToolboxTheme.h"

#include <algorithm>

#include "core/graphics/ZELImage.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPWndRect.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"

namespace {

// The toolbox's hot fill: the face lifted towards the highlight, keeping
// the face's hue.
COLORREF ToolboxHotFill(COLORREF face, COLORREF hl) {
  const int r = GetRValue(face), g = GetGValue(face), b = GetBValue(face);
  const int k = (r >= g && r >= b) ? r : std::min({r, g, b});
  const int red = (GetRValue(hl) + r) / 2;
  const int green = (GetGValue(hl) + 2 * g - k) / 2;
  const int blue = (GetBValue(hl) + 2 * b - k) / 2;
  return RGB(red & 0xFF, green & 0xFF, blue & 0xFF);
}


}  // namespace

// --- Toolbox ----------------------------------------------------------------------

CXTPTaskPanelToolboxTheme::CXTPTaskPanelToolboxTheme() {
  m_rcGroupInnerMargins = CRect(0, 4, 0, 2);
  m_bBoldCaption = FALSE;
  m_bRoundedFrame = FALSE;
  m_nHighlightStyle = 0;
  m_bInvertDragRect = TRUE;
  m_bOfficeCaption = TRUE;
  m_eExpandButtonStyle = xtpTaskPanelExpandButtonNone;
  m_rcControlMargins = CRect(2, 2, 2, 2);
  m_nGroupSpacing = 1;
  m_rcGroupIconPadding = CRect(2, 2, 0, 2);
  m_nCaptionTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
}

void CXTPTaskPanelToolboxTheme::RefreshMetrics() {
  CXTPTaskPanelPaintManager::RefreshMetrics();
  const COLORREF clrFace = GetXtremeColor(COLOR_BTNFACE);
  m_clrBackground.SetStandardValue(clrFace, clrFace);
  m_groupNormal.clrClientBack.SetStandardValue(clrFace, clrFace);
  m_groupNormal.clrClientBorder.SetStandardValue(clrFace);
  m_groupNormal.clrHeadBack.SetStandardValue(clrFace, clrFace);
  m_groupNormal.clrHead.SetStandardValue(GetXtremeColor(COLOR_BTNTEXT));
  m_groupNormal.clrHeadHot.SetStandardValue(GetXtremeColor(COLOR_BTNTEXT));
  m_groupNormal.clrClientLink.SetStandardValue(GetXtremeColor(COLOR_BTNTEXT));
  m_groupNormal.clrClientLinkHot.SetStandardValue(GetXtremeColor(COLOR_HIGHLIGHT));
  m_nCaptionHeight = std::max(18, CXTPDrawHelpers::GetBlankHeight(&m_fntCaption) + 5);
  if (m_nHighlightStyle == 0) {
    m_clrHighlightBorder.SetStandardValue(GetXtremeColor(COLOR_BTNSHADOW), GetXtremeColor(COLOR_3DHIGHLIGHT));
    m_clrHighlightHot.SetStandardValue(ToolboxHotFill(clrFace, GetXtremeColor(COLOR_3DHIGHLIGHT)));
  }
  m_groupSpecial = m_groupNormal;
}

CRect CXTPTaskPanelToolboxTheme::DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  const COLORREF clrDark = GetGroupColors(pGroup)->clrHeadBack.clrDark_.GetColor();
  pDC->FillSolidRect(&rc, clrDark);
  CXTPTaskPanel* pPanel = pGroup->GetTaskPanel();
  if (pPanel && pGroup->IsEnabled() && pPanel->m_pItemHot == pGroup && pPanel->m_pItemPressed == pGroup) {
    pDC->Draw3dRect(&rc, GetXtremeColor(COLOR_3DDKSHADOW), GetXtremeColor(COLOR_3DHIGHLIGHT));
    CRect rcInner = rc;
    rcInner.DeflateRect(1, 1);
    pDC->Draw3dRect(&rcInner, GetXtremeColor(COLOR_BTNSHADOW), clrDark);
    rc.OffsetRect(1, 1);
    return rc;
  }
  pDC->Draw3dRect(&rc, GetXtremeColor(COLOR_3DHIGHLIGHT), GetXtremeColor(COLOR_BTNSHADOW));
  return rc;
}

int CXTPTaskPanelToolboxTheme::DrawGroupCaption(CDC* pDC, CXTPTaskPanelGroup* pGroup, BOOL bDraw) {
  CXTPFontDC font(pDC, &m_fntCaption);
  CXTPTaskPanel* pPanel = pGroup->GetTaskPanel();
  CZELImage* pStrip = pPanel ? pPanel->m_pGroupIconStrip : nullptr;
  const CSize szIcon = pPanel ? pPanel->m_szGroupIcon : CSize(32, 32);
  const BOOL bIcon = pStrip && !pStrip->IsEmpty() && pGroup->GetIconIndex() >= 0;
  const CRect rcMargins = GetItemIconMargins(pGroup);
  const int nFrameWidth = bIcon && pStrip->GetFrameWidth() > 0 ? pStrip->GetFrameWidth() : szIcon.cx;
  const int nIconHeight = bIcon ? pStrip->GetHeight() * szIcon.cx / std::max(1, nFrameWidth) : 0;

  if (!bDraw) {
    if (!pGroup->IsCaptionVisible()) return 0;
    if (!bIcon) return m_nCaptionHeight;
    return std::max<int>(m_nCaptionHeight, nIconHeight + rcMargins.top + rcMargins.bottom);
  }
  const CRect rc = pGroup->GetCaptionRect();
  if (!pGroup->IsCaptionVisible() || rc.IsRectEmpty()) return 0;
  const CRect rcContent = DrawCaptionBackground(pDC, pGroup, rc);
  CRect rcText = DrawCaptionButton(pDC, pGroup, rcContent);
  if (bIcon && rcText.Width() > szIcon.cx) {
    const int x = rcText.left + rcMargins.left;
    const int y = std::min<int>(rcText.bottom, (rcText.top + rcText.bottom) / 2 + nIconHeight / 2) -
                  nIconHeight - rcMargins.bottom + rcMargins.top;
    DrawItemImage(pDC, pGroup, x, y, pStrip, szIcon.cx, nIconHeight);
    rcText.left += szIcon.cx + rcMargins.left + rcMargins.right;
  }
  rcText.DeflateRect(3, 0);
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(pGroup->IsEnabled() ? GetGroupColors(pGroup)->clrHead.GetColor()
                                        : ::GetSysColor(COLOR_GRAYTEXT));
  DrawItemCaption(pDC, pGroup, rcText, m_nCaptionTextFormat);
  if (pPanel == nullptr) return 0;
  if (pPanel->m_pItemDragging == pGroup) pDC->InvertRect(&rc);
  if (pPanel->m_pItemDragOver == pGroup &&
      (m_bInvertDragRect || !pGroup->IsExpanded() || pGroup->GetItems()->GetFirstVisibleItem() == nullptr))
    DrawDragArrow(pDC, pGroup, rc, TRUE);
  CXTPTaskPanelItem* pOver = pPanel->m_pItemDragOver;
  if (m_bInvertDragRect && pOver && pOver != pGroup && pOver->GetParentItems() == pGroup->GetItems())
    pDC->InvertRect(&rc);
  if (pPanel->m_pItemFocused == pGroup && pGroup->IsEnabled() && pPanel->IsDrawFocusRect()) {
    CRect rcFocus = rcText;
    rcFocus.InflateRect(1, -2);
    DrawFocusRect(pDC, rcFocus);
  }
  return 0;
}

// --- Toolbox Whidbey ------------------------------------------------------------

CXTPTaskPanelToolboxWhidbeyTheme::CXTPTaskPanelToolboxWhidbeyTheme() {
  m_nHighlightStyle = 1;
  m_bBoldCaption = TRUE;
  m_bInvertDragRect = FALSE;
  m_bOfficeCaption = FALSE;
}

void CXTPTaskPanelToolboxWhidbeyTheme::RefreshMetrics() {
  CXTPTaskPanelToolboxTheme::RefreshMetrics();
  switch (XTPColorManager()->GetCurrentTheme()) {
    case xtpSystemThemeBlue:
      m_groupNormal.clrHeadBack.SetStandardValue(0xCBDCDE, 0xB0C1C4);
      m_clrBackground.SetStandardValue(0xE6F1F3, 0xD0E1E4);
      break;
    case xtpSystemThemeOlive:
      m_groupNormal.clrHeadBack.SetStandardValue(0xD1E4DF, 0xCEE3DE);
      m_clrBackground.SetStandardValue(0xE6F1F3, 0xD0E1E4);
      m_clrHighlightHot.SetStandardValue(0x8DC6B6);
      m_clrHighlightPressed.SetStandardValue(0x70A093);
      m_clrHighlightSelected.SetStandardValue(0x9ECFC2);
      break;
    case xtpSystemThemeSilver:
      m_groupNormal.clrHeadBack.SetStandardValue(0xEDE8E9, 0xE3E0DF);
      m_clrBackground.SetStandardValue(0xEEE9EA, 0xDAD5D7);
      m_clrHighlightHot.SetStandardValue(0xC2EEFF);
      m_clrHighlightPressed.SetStandardValue(0x3280FE);
      m_clrHighlightSelected.SetStandardValue(0x6FC0FF);
      m_clrHighlightBorder.SetStandardValue(0x6F4B4B, 0x6F4B4B);
      break;
    default: {
      m_groupNormal.clrHeadBack.SetStandardValue(GetXtremeColor(COLOR_BTNSHADOW), GetXtremeColor(COLOR_BTNFACE));
      const COLORREF clrFace = GetXtremeColor(COLOR_BTNFACE);
      m_clrBackground.SetStandardValue(clrFace, clrFace);
      break;
    }
  }
  m_groupNormal.clrClientBack = m_clrBackground;
  m_groupSpecial = m_groupNormal;
}

void CXTPTaskPanelToolboxWhidbeyTheme::FillTaskPanel(CDC* pDC, CXTPTaskPanel* pTaskPanel) {
  CRect rc = pTaskPanel->GetSafeHwnd() ? CRect(CXTPClientRect(pTaskPanel)) : CRect(0, 0, 0, 0);
  rc.top = 0;
  rc.bottom = std::max<LONG>(rc.bottom, pTaskPanel->GetClientHeight());
  XTPDrawHelpers()->FillGradient(pDC, &rc, m_clrBackground, TRUE);
}

void CXTPTaskPanelToolboxWhidbeyTheme::FillGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  XTPDrawHelpers()->FillGradient(pDC, &rc, GetGroupColors(pGroup)->clrClientBack, TRUE);
}

CRect CXTPTaskPanelToolboxWhidbeyTheme::DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  CXTPTaskPanel* pPanel = pGroup->GetTaskPanel();
  XTP_TASKPANEL_GROUP_PALETTE* pPalette = GetGroupColors(pGroup);
  if (pPanel == nullptr || pPanel->m_pItemFocused != pGroup || !pGroup->IsEnabled()) {
    CRect rcFill = rc;
    rcFill.bottom -= 2;
    XTPDrawHelpers()->FillGradient(pDC, &rcFill, pPalette->clrHeadBack, FALSE);
    pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, pPalette->clrHeadBack.clrLight_.GetColor());
  } else {
    const BOOL bHot = pPanel->m_pItemHot == pGroup;
    const BOOL bPressed = pPanel->m_pItemPressed == pGroup;
    const COLORREF clrFill = bHot ? m_clrHighlightPressed.GetColor()
                             : bPressed ? m_clrHighlightHot.GetColor()
                                        : m_clrHighlightSelected.GetColor();
    pDC->FillSolidRect(&rc, clrFill);
    const COLORREF clrFrame = m_clrHighlightBorder.clrLight_.GetColor();
    pDC->Draw3dRect(&rc, clrFrame, clrFrame);
  }
  return DrawCaptionGlyph(pDC, pGroup, rc);
}

CRect CXTPTaskPanelToolboxWhidbeyTheme::DrawCaptionGlyph(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  const int L = rc.left + 6, T = (rc.top + rc.bottom) / 2 - 6, R = L + 9, B = T + 9;
  pDC->FillSolidRect(L, T, 9, 9, GetGroupColors(pGroup)->clrHeadBack.clrLight_.GetColor());
  pDC->FillSolidRect(L + 1, T + 1, 7, 7, GetXtremeColor(COLOR_BTNFACE));
  const COLORREF clrBorder = GetXtremeColor(COLOR_BTNSHADOW);
  pDC->FillSolidRect(L + 1, T, 7, 1, clrBorder);
  pDC->FillSolidRect(L + 1, B - 1, 7, 1, clrBorder);
  pDC->FillSolidRect(L, T + 1, 1, 7, clrBorder);
  pDC->FillSolidRect(R - 1, T + 1, 1, 7, clrBorder);
  pDC->FillSolidRect(L + 1, T + 1, 7, 3, 0xFFFFFF);
  pDC->FillSolidRect(L + 1, T + 4, 5, 2, 0xFFFFFF);
  pDC->FillSolidRect(L + 2, T + 4, 5, 1, 0x000000);
  if (!pGroup->IsExpanded()) pDC->FillSolidRect(L + 4, T + 2, 1, 5, 0x000000);
  rc.left += 19;
  rc.bottom -= 2;
  return rc;
}
