#include "xtp/taskpanel/XTPTaskPanelShortcutBarTheme.h"

#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"

namespace {

// The colour of the lines between the groups.
constexpr UINT kShortcutBarSeparatorColor = 54;

constexpr wchar_t kShortcutBarSection[] = L"ShortcutBar";

}  // namespace

CXTPTaskPanelShortcutBarOffice2003Theme::CXTPTaskPanelShortcutBarOffice2003Theme() {
  m_nCaptionTextFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS;
}

void CXTPTaskPanelShortcutBarOffice2003Theme::RefreshMetrics() {
  CXTPTaskPanelListViewOffice2003Theme::RefreshMetrics();
  m_nCaptionHeight = std::max(22, CXTPDrawHelpers::GetBlankHeight(&m_fntCaption) + 3);
  CXTPColorManager* pManager = XTPColorManager();
  m_groupNormal.clrClientBack = pManager->GetGradient(0);
  const COLORREF clrWindow = GetXtremeColor(COLOR_WINDOW);
  m_groupNormal.clrClientText.SetStandardValue(clrWindow);
  m_groupNormal.clrClientLink.SetStandardValue(clrWindow);
  m_groupNormal.clrClientLinkHot.SetStandardValue(clrWindow);
  m_groupNormal.clrHeadBack = pManager->GetGradient(3);
  m_clrBackground = pManager->GetGradient(0);
  m_groupSpecial = m_groupNormal;
}

void CXTPTaskPanelShortcutBarOffice2003Theme::FillTaskPanel(CDC* pDC, CXTPTaskPanel* pTaskPanel) {
  CXTPTaskPanelPaintManager::FillTaskPanel(pDC, pTaskPanel);
}

void CXTPTaskPanelShortcutBarOffice2003Theme::FillGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  CXTPTaskPanelPaintManager::FillGroupClientFace(pDC, pGroup, rc);
}

void CXTPTaskPanelShortcutBarOffice2003Theme::DrawGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  DrawGroupItems(pDC, pGroup, rc);
  pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, GetXtremeColor(kShortcutBarSeparatorColor));
}

CRect CXTPTaskPanelShortcutBarOffice2003Theme::DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup,
                                                                     CRect rc) {
  CXTPTaskPanel* pPanel = pGroup->GetTaskPanel();
  const CXTPPaintManagerColorGradient* pGradient = &GetGroupColors(pGroup)->clrHeadBack;
  if (pPanel && pPanel->m_pItemPressed == pGroup)
    pGradient = &m_grcPushed;
  else if (pPanel && pGroup->IsEnabled() && pPanel->m_pItemHot == pGroup)
    pGradient = &m_grcHot;
  XTPDrawHelpers()->FillGradient(pDC, &rc, *pGradient, FALSE);
  if (pPanel && pPanel->GetGroups()->IndexOf(pGroup) != 0)
    pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, GetXtremeColor(kShortcutBarSeparatorColor));
  return rc;
}

// --- Office 2007 shortcut bar -------------------------------------------------

CXTPTaskPanelShortcutBarOffice2007Theme::CXTPTaskPanelShortcutBarOffice2007Theme() {
  m_nCaptionTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
  m_bBoldCaption = TRUE;
}

CXTPResourceImages* CXTPTaskPanelShortcutBarOffice2007Theme::GetResourceImages() const {
  return XTPResourceImages();
}

void CXTPTaskPanelShortcutBarOffice2007Theme::RefreshMetrics() {
  CXTPTaskPanelShortcutBarOffice2003Theme::RefreshMetrics();
  m_nCaptionHeight = std::max(22, CXTPDrawHelpers::GetBlankHeight(&m_fntCaption) + 3);
  m_groupNormal.clrClientBack.SetStandardValue(0xFFFFFF, 0xFFFFFF, 0.5f);
  m_groupNormal.clrHeadBack.SetStandardValue(0xFFEFE3, 0xFFDBC0, 0.25f);
  CXTPResourceImages* pImages = GetResourceImages();
  m_bFlatStyle = pImages ? pImages->GetIniInt(kShortcutBarSection, L"FlatStyle", 0) != 0 : FALSE;
  m_clrBackground.SetStandardValue(0xFFFFFF, 0xFFFFFF);
  if (m_bFlatStyle) {
    const COLORREF clrFlat = pImages->GetIniColor(kShortcutBarSection, L"FlatBackground", static_cast<COLORREF>(-1));
    m_clrBackground.SetStandardValue(clrFlat, clrFlat);
    m_groupNormal.clrClientBack = m_clrBackground;
  }
  COLORREF clrText = 0x894D20;
  m_clrFrameBorder = 0xCF9365;
  if (pImages && pImages->GetImage(L"SHORTCUTBARITEMS")) {
    m_clrFrameBorder = pImages->GetIniColor(kShortcutBarSection, L"FrameBorder", static_cast<COLORREF>(-1));
    clrText = pImages->GetIniColor(kShortcutBarSection, L"NormalText", static_cast<COLORREF>(-1));
  }
  m_groupNormal.clrHead.SetStandardValue(clrText);
  m_groupNormal.clrHeadHot.SetStandardValue(clrText);
  m_groupNormal.clrClientText.SetStandardValue(clrText);
  m_groupNormal.clrClientLink.SetStandardValue(clrText);
  m_groupNormal.clrClientLinkHot.SetStandardValue(clrText);
  m_grcPushed.SetStandardValue(0x087FE8, 0x7CDAF7);
  m_grcHot.SetStandardValue(0xDCFFFF, 0x5BC0F7);
  m_groupNormal.clrHeadBack.SetStandardValue(0xFFEFE3, 0xFFDBC0, 0.25f);
  m_clrHighlightHot.SetStandardValue(0xA2E7FF);
  m_clrHighlightPressed.SetStandardValue(0x3FABFF);
  m_clrHighlightSelected.SetStandardValue(0x69BDFF);
  m_clrHighlightBorder.SetStandardValue(0x3FABFF, 0x3FABFF);
  m_groupSpecial = m_groupNormal;
}

CRect CXTPTaskPanelShortcutBarOffice2007Theme::DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup,
                                                                     CRect rc) {
  CXTPResourceImages* pImages = GetResourceImages();
  CXTPResourceImage* pImage = nullptr;
  if (pImages && m_bFlatStyle) pImage = pImages->GetImage(L"SHORTCUTBARSMALLITEMS");
  if (pImages && pImage == nullptr) pImage = pImages->GetImage(L"SHORTCUTBARITEMS");
  if (pImage == nullptr) return CXTPTaskPanelShortcutBarOffice2003Theme::DrawCaptionBackground(pDC, pGroup, rc);
  CXTPTaskPanel* pPanel = pGroup->GetTaskPanel();
  const int nState = pPanel && pPanel->m_pItemPressed == pGroup                      ? 3
                     : pPanel && pGroup->IsEnabled() && pPanel->m_pItemHot == pGroup ? 2
                                                                                     : 0;
  if (!m_bFlatStyle) {
    pImage->DrawImage(pDC, rc, pImage->GetSource(nState, 4), CRect(2, 2, 2, 2));
    pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, m_clrFrameBorder);
  } else if (nState != 0) {
    pImage->DrawImage(pDC, rc, pImage->GetSource(nState, 4), CRect(2, 2, 2, 2));
  }
  return rc;
}

void CXTPTaskPanelShortcutBarOffice2007Theme::DrawGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  DrawGroupItems(pDC, pGroup, rc);
  CXTPTaskPanel* pPanel = pGroup->GetTaskPanel();
  if (pPanel && pPanel->GetGroups()->GetLastVisibleItem() == pGroup) return;
  pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, m_clrFrameBorder);
}

void CXTPTaskPanelShortcutBarOffice2007Theme::DrawItemSelection(CDC* pDC, CXTPTaskPanelGroupItem* pItem, CRect rc) {
  CXTPResourceImages* pImages = GetResourceImages();
  CXTPResourceImage* pImage =
      pImages ? pImages->GetImage(rc.Height() < 23 ? L"TOOLBARBUTTONS22" : L"TOOLBARBUTTONS50") : nullptr;
  if (pImage == nullptr) {
    CXTPTaskPanelPaintManager::DrawItemSelection(pDC, pItem, rc);
    return;
  }
  const BOOL bSelected = pItem->IsItemSelected(), bEnabled = pItem->IsEnabled();
  const BOOL bHot = pItem->IsItemHot(), bPressed = pItem->IsItemPressed();
  int nState = -1;
  if (bSelected && !(bEnabled && (bHot || bPressed)))
    nState = 2;
  else if (bSelected && bEnabled && bHot && !bPressed)
    nState = 3;
  else if (bEnabled && bHot && bPressed)
    nState = 1;
  else if ((bEnabled && bHot) || bPressed)
    nState = 0;
  if (nState < 0) return;
  const CRect rcSrc = pImage->GetSource(nState, 4);
  if (pImage->GetWidth() > 0 && rcSrc.Height() > 15) pImage->DrawImage(pDC, rc, rcSrc, CRect(8, 8, 8, 8));
}
