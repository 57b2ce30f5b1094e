/*
 * Sets the metrics and colours of three task panel looks that build on each other: a plain one, an
 * Office XP one and an Office 2003 one. Each constructor runs after its base's and overwrites the
 * highlight style, so the style is settled before RefreshMetrics reads it. Each RefreshMetrics
 * calls its base first and then replaces the colours that differ, so the base call has to stay at
 * the top. The Office 2003 look also paints the caption background, using the hot and pushed
 * gradients that its refresh filled in.
 */
#include "xtp/taskpanel/XTPTaskPanelListViewTheme.h"

#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"

// --- List view ------------------------------------------------------------------

CXTPTaskPanelListViewTheme::CXTPTaskPanelListViewTheme() {
  m_rcGroupInnerMargins = CRect(8, 6, 8, 6);
  m_rcControlMargins = CRect(0, 0, 0, 0);
  m_nGroupSpacing = 0;
  m_nHighlightStyle = 0;
  m_bInvertDragRect = FALSE;
  m_bOfficeCaption = FALSE;
  m_bEmbossedDisabledText = TRUE;
}

void CXTPTaskPanelListViewTheme::RefreshMetrics() {
  CXTPTaskPanelToolboxTheme::RefreshMetrics();
  const COLORREF clrShadow = GetXtremeColor(COLOR_BTNSHADOW);
  m_clrBackground.SetStandardValue(clrShadow, clrShadow);
  m_groupNormal.clrClientBack.SetStandardValue(clrShadow, clrShadow);
  const COLORREF clrWindow = GetXtremeColor(COLOR_WINDOW);
  m_groupNormal.clrClientText.SetStandardValue(clrWindow);
  m_groupNormal.clrClientLink.SetStandardValue(clrWindow);
  m_groupNormal.clrClientLinkHot.SetStandardValue(clrWindow);
  m_groupNormal.clrClientLinkSelected.SetStandardValue(clrWindow);
  m_nCaptionHeight = std::max(20, m_nCaptionHeight);
  // Applies to the plain look alone: the derived constructors have already raised the style to 1
  // or 2, so their highlight colours stay as the base refresh left them.
  if (m_nHighlightStyle == 0) {
    m_clrHighlightHot.SetStandardValue(clrShadow);
    m_clrHighlightBorder.SetStandardValue(GetXtremeColor(COLOR_BTNTEXT), GetXtremeColor(COLOR_BTNFACE));
  }
  // The whole palette is copied last so that special groups look like normal ones. A colour set on
  // m_groupNormal afterwards would not reach them, which is why each derived refresh repeats the
  // copy.
  m_groupSpecial = m_groupNormal;
}

// --- Office XP list view --------------------------------------------------------

CXTPTaskPanelListViewOfficeXPTheme::CXTPTaskPanelListViewOfficeXPTheme() {
  m_nHighlightStyle = 1;
  m_bEmbossedDisabledText = FALSE;
}

void CXTPTaskPanelListViewOfficeXPTheme::RefreshMetrics() {
  CXTPTaskPanelListViewTheme::RefreshMetrics();
  const COLORREF clrFace = GetXtremeColor(30);
  m_clrBackground.SetStandardValue(clrFace, clrFace);
  m_groupNormal.clrClientBack.SetStandardValue(clrFace, clrFace);
  const COLORREF clrText = GetXtremeColor(COLOR_BTNTEXT);
  m_groupNormal.clrClientText.SetStandardValue(clrText);
  m_groupNormal.clrClientLink.SetStandardValue(clrText);
  m_groupNormal.clrClientLinkHot.SetStandardValue(clrText);
  m_groupNormal.clrClientLinkSelected.SetStandardValue(GetXtremeColor(45));
  m_nCaptionHeight = std::max(20, m_nCaptionHeight);
  m_groupSpecial = m_groupNormal;
}

// --- Office 2003 list view ------------------------------------------------------

CXTPTaskPanelListViewOffice2003Theme::CXTPTaskPanelListViewOffice2003Theme() {
  m_nHighlightStyle = 2;
  m_bEmbossedDisabledText = FALSE;
}

void CXTPTaskPanelListViewOffice2003Theme::RefreshMetrics() {
  CXTPTaskPanelListViewOfficeXPTheme::RefreshMetrics();
  m_grcPushed.SetStandardValue(GetXtremeColor(33), GetXtremeColor(33));
  m_grcHot.SetStandardValue(GetXtremeColor(31), GetXtremeColor(31));
  CXTPColorManager* pManager = XTPColorManager();
  if (!pManager->m_bDisableLunaColors) {
    COLORREF clrFace = 0;
    BOOL bScheme = TRUE;
    switch (pManager->GetCurrentTheme()) {
      case xtpSystemThemeBlue:
      case xtpSystemThemeRoyale:
      case xtpSystemThemeAero:
        // COLORREF literals are laid out as 0xBBGGRR, so this one is red 216, green 231, blue 252,
        // a pale blue.
        clrFace = 0xFCE7D8;
        break;
      case xtpSystemThemeOlive:
        clrFace = 0xBFE7E2;
        break;
      case xtpSystemThemeSilver:
        clrFace = 0xEADFDF;
        break;
      default:
        // Without a known scheme, the face colours from the Office XP refresh and the two flat
        // gradients set above stay in force.
        bScheme = FALSE;
        break;
    }
    if (bScheme) {
      m_clrBackground.SetStandardValue(clrFace, clrFace);
      m_groupNormal.clrClientBack.SetStandardValue(clrFace, clrFace);
      m_grcPushed.SetStandardValue(0x087FE8, 0x7CDAF7);
      m_grcHot.SetStandardValue(0xDCFFFF, 0x5BC0F7);
    }
  }
  const CXTPPaintManagerColorGradient& grc = pManager->GetGradient(1);
  m_groupNormal.clrHeadBack.SetStandardValue(grc.clrDark_.GetColor(), grc.clrLight_.GetColor());
  m_groupSpecial = m_groupNormal;
}

// Pressed wins over hot, and hot also needs an enabled group. A group without a panel gets its
// ordinary caption gradient. pGroup must not be null.
CRect CXTPTaskPanelListViewOffice2003Theme::DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup,
                                                                  CRect rc) {
  CXTPTaskPanel* pPanel = pGroup->GetTaskPanel();
  const CXTPPaintManagerColorGradient* pGradient = &GetGroupColors(pGroup)->clrHeadBack;
  if (pPanel && pPanel->m_pItemPressed == pGroup)
    pGradient = &m_grcPushed;
  else if (pPanel && pGroup->IsEnabled() && pPanel->m_pItemHot == pGroup)
    pGradient = &m_grcHot;
  XTPDrawHelpers()->FillGradient(pDC, &rc, *pGradient, FALSE);
  pDC->Draw3dRect(&rc, GetXtremeColor(COLOR_3DHIGHLIGHT), GetXtremeColor(54));
  return rc;
}
