#include "xtp/taskpanel/XTPTaskPanelPaintManagerPlain.h"

#include <algorithm>

#include "core/graphics/ZELImage.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"

namespace {

// Room a plain caption leaves at each side of its text without underline.
constexpr int kPlainCaptionIndent = 13;

}  // namespace

// --- The plain look -------------------------------------------------------------

CXTPTaskPanelPaintManagerPlain::CXTPTaskPanelPaintManagerPlain() {
  m_nCaptionTextFormat = DT_WORDBREAK | DT_NOPREFIX;
  m_rcGroupIconPadding = CRect(0, 0, 3, 0);
  m_eExpandButtonStyle = xtpTaskPanelExpandButtonTriangle;
}

void CXTPTaskPanelPaintManagerPlain::RefreshMetrics() {
  CXTPTaskPanelPaintManager::RefreshMetrics();
  m_clrBackground.SetStandardValue(0x935326, 0x935326);
  const COLORREF clrWindow = GetXtremeColor(COLOR_WINDOW);
  m_groupNormal.clrClientBack.SetStandardValue(clrWindow, clrWindow);
  m_groupNormal.clrClientBorder.SetStandardValue(GetXtremeColor(COLOR_BTNTEXT));
  m_groupNormal.clrClientLink.SetStandardValue(GetXtremeColor(COLOR_BTNTEXT));
  m_groupNormal.clrClientLinkHot.SetStandardValue(GetXtremeColor(COLOR_HIGHLIGHT));
  m_groupSpecial = m_groupNormal;
}

void CXTPTaskPanelPaintManagerPlain::FillTaskPanel(CDC* pDC, CXTPTaskPanel* pTaskPanel) {
  CXTPTaskPanelPaintManager::FillTaskPanel(pDC, pTaskPanel);
  if (!m_bRoundedFrame) return;
  CXTPTaskPanelGroups* pGroups = pTaskPanel->GetGroups();
  auto* pFirst = static_cast<CXTPTaskPanelGroup*>(pGroups->GetFirstVisibleItem());
  auto* pLast = static_cast<CXTPTaskPanelGroup*>(pGroups->GetLastVisibleItem());
  if (pFirst == nullptr || pLast == nullptr) return;
  const CRect rcCaption = pFirst->GetCaptionRect();
  const CRect rc(rcCaption.left - 1, rcCaption.top - 3, rcCaption.right + 1, pLast->m_rcGroupCurrent.bottom + 8);
  CXTPPenDC pen(pDC->GetSafeHdc(), m_groupNormal.clrClientBorder.GetColor());
  CXTPBrushDC brush(pDC->GetSafeHdc(), m_groupNormal.clrClientBack.clrDark_.GetColor());
  pDC->RoundRect(&rc, CPoint(10, 10));
}

void CXTPTaskPanelPaintManagerPlain::FillGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  pDC->FillSolidRect(&rc, GetGroupColors(pGroup)->clrClientBack.clrDark_.GetColor());
}

void CXTPTaskPanelPaintManagerPlain::DrawGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  DrawGroupItems(pDC, pGroup, rc);
}

int CXTPTaskPanelPaintManagerPlain::DrawGroupCaption(CDC* pDC, CXTPTaskPanelGroup* pGroup, BOOL bDraw) {
  CXTPFontDC font(pDC, &m_fntCaption);
  CXTPTaskPanel* pPanel = pGroup->GetTaskPanel();
  CZELImage* pStrip = pPanel ? pPanel->m_pGroupIconStrip : nullptr;
  const CSize szIcon = pPanel ? pPanel->m_szGroupIcon : CSize(32, 32);
  const BOOL bIcon = pStrip && !pStrip->IsEmpty() && pGroup->GetIconIndex() >= 0;
  const CRect rcMargins = GetItemIconMargins(pGroup);

  if (!bDraw) {
    if (!pGroup->IsCaptionVisible()) return 0;
    CRect rc = pGroup->GetTargetCaptionRect();
    if (rc.Width() <= 0) return 0;
    rc.right -= GetCaptionButtonWidth(pGroup, rc);
    if (!m_bUnderlineCaption) rc.DeflateRect(kPlainCaptionIndent, 0);
    if (bIcon) rc.left += szIcon.cx + rcMargins.left + rcMargins.right;
    rc.bottom = rc.top + 0x7FFF;
    const CSize sz = pGroup->GetCaptionTextSize(pDC, rc, m_nCaptionTextFormat);
    return sz.cy + 5;
  }
  const CRect rc = pGroup->GetCaptionRect();
  if (!pGroup->IsCaptionVisible() || rc.IsRectEmpty()) return 0;
  XTP_TASKPANEL_GROUP_PALETTE* pPalette = GetGroupColors(pGroup);
  CRect rcText = DrawCaptionButton(pDC, pGroup, rc);
  if (!m_bUnderlineCaption) {
    rcText.left += kPlainCaptionIndent;
    rcText.top += 5;
    rcText.right -= kPlainCaptionIndent;
  }
  if (bIcon && rcText.Width() > szIcon.cx) {
    const int nFrameWidth = pStrip->GetFrameWidth();
    const int h = nFrameWidth > 0 ? pStrip->GetHeight() * szIcon.cx / nFrameWidth : szIcon.cx;
    const int x = rcText.left + rcMargins.left;
    const int y = std::min<int>(rcText.bottom, (rcText.top + rcText.bottom) / 2 + h / 2) - h -
                  rcMargins.bottom + rcMargins.top;
    DrawItemImage(pDC, pGroup, x, y, pStrip, szIcon.cx, h);
    rcText.left += szIcon.cx + rcMargins.left + rcMargins.right;
  }
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(pGroup->IsEnabled() ? pPalette->clrClientText.GetColor() : ::GetSysColor(COLOR_GRAYTEXT));
  DrawItemCaption(pDC, pGroup, rcText, m_nCaptionTextFormat);
  if (m_bUnderlineCaption)
    pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, m_groupNormal.clrHeadBack.clrLight_.GetColor());
  if (pPanel && pPanel->m_pItemFocused == pGroup && pGroup->IsEnabled() && pPanel->IsDrawFocusRect()) {
    const CSize sz = pGroup->GetCaptionTextSize(pDC, rcText, m_nCaptionTextFormat);
    DrawFocusRect(pDC, CRect(rcText.TopLeft(), sz));
  }
  return 0;
}

// --- Office XP plain ------------------------------------------------------------

CXTPTaskPanelOfficeXPThemePlain::CXTPTaskPanelOfficeXPThemePlain() {
  m_bRoundedFrame = FALSE;
  m_bUnderlineCaption = TRUE;
  m_nHighlightStyle = 1;
  m_eExpandButtonStyle = xtpTaskPanelExpandButtonNone;
}

void CXTPTaskPanelOfficeXPThemePlain::RefreshMetrics() {
  CXTPTaskPanelPaintManagerPlain::RefreshMetrics();
  const COLORREF clrFace = GetXtremeColor(41);
  m_clrBackground.SetStandardValue(clrFace, clrFace);
  m_groupNormal.clrClientBack.SetStandardValue(clrFace, clrFace);
  const COLORREF clrShadow = GetXtremeColor(COLOR_BTNSHADOW);
  m_groupNormal.clrHeadBack.SetStandardValue(clrShadow, clrShadow);
  m_groupNormal.clrClientLink.SetStandardValue(0xFF0000);
  m_groupNormal.clrClientLinkHot.SetStandardValue(0xFF0000);
  m_groupSpecial = m_groupNormal;
}

// --- Office 2003 plain ----------------------------------------------------------

CXTPTaskPanelOffice2003ThemePlain::CXTPTaskPanelOffice2003ThemePlain() {
  m_nHighlightStyle = 2;
  m_rcControlMargins = CRect(8, 8, 0, 8);
  m_nGroupSpacing = 15;
  m_eExpandButtonStyle = xtpTaskPanelExpandButtonNone;
}

void CXTPTaskPanelOffice2003ThemePlain::RefreshMetrics() {
  CXTPTaskPanelOfficeXPThemePlain::RefreshMetrics();
  COLORREF clrFace, clrCaption;
  switch (XTPColorManager()->GetCurrentTheme()) {
    case xtpSystemThemeBlue:
    case xtpSystemThemeRoyale:
    case xtpSystemThemeAero:
      clrFace = 0xFEECDD;
      clrCaption = 0xE0A47B;
      break;
    case xtpSystemThemeOlive:
      clrFace = 0xE7F2F3;
      clrCaption = 0xB1BBBC;
      break;
    case xtpSystemThemeSilver:
      clrFace = 0xF4EEEE;
      clrCaption = 0xBBA0A1;
      break;
    default:
      clrFace = CXTPColorManager::MixColors(GetXtremeColor(COLOR_BTNFACE), GetXtremeColor(COLOR_WINDOW), 50);
      clrCaption = GetXtremeColor(COLOR_BTNSHADOW);
      break;
  }
  m_clrBackground.SetStandardValue(clrFace, clrFace);
  m_groupNormal.clrClientBack.SetStandardValue(clrFace, clrFace);
  m_groupNormal.clrHeadBack.SetStandardValue(clrCaption, clrCaption);
  m_groupNormal.clrClientLink.SetStandardValue(0xFF0000);
  m_groupNormal.clrClientLinkHot.SetStandardValue(0xFF0000);
  m_groupSpecial = m_groupNormal;
}
