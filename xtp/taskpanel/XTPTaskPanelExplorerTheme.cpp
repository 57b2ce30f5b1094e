#include "xtp/taskpanel/XTPTaskPanelExplorerTheme.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/taskpanel/XTPTaskPanelPaintManagerPlain.h"

namespace {

struct ExplorerSchemeColours {
  COLORREF back[2], normalHead[2], normalText[2], normalClient, link[2];
  COLORREF specialHead[2], specialText[2], specialClient;
};

// Luna blue, olive and silver.
const ExplorerSchemeColours kExplorerSchemes[] = {
    {{0xE7A27B, 0xD67563}, {0xFFFFFF, 0xF7D3C6}, {0xC65D21, 0xFF8E42}, 0xF7DFD6, {0xC65D21, 0xFF8E42},
     {0xB54900, 0xCE5D29}, {0xFFFFFF, 0xFF8E42}, 0xFFF3EF},
    {{0xADD9CC, 0x84BDA5}, {0xECFCFF, 0xB8E7E0}, {0x2D6656, 0x1D9272}, 0xECF6F6, {0x2D6656, 0x1D9272},
     {0x408C77, 0x67A896}, {0xFFFFFF, 0xB8E7E0}, 0xECF6F6},
    {{0xD4C8C4, 0xC8B3B1}, {0xFFFFFF, 0xE0D7D6}, {0x3D3D3F, 0x7C7C7E}, 0xF5F1F0, {0x3D3D3F, 0x7C7C7E},
     {0x927777, 0xC7B6B4}, {0xFFFFFF, 0xE6E6E6}, 0xF5F1F0},
};

const ExplorerSchemeColours* ExplorerColoursOf(int nScheme) {
  if (nScheme >= xtpSystemThemeBlue && nScheme <= xtpSystemThemeSilver) return &kExplorerSchemes[nScheme - 1];
  return nullptr;
}

// The colours of both Explorer looks; bFull: captions and the special
// palette too (the plain look takes background, client and links only).
void ApplyExplorerColours(CXTPTaskPanelPaintManager* p, BOOL bFull) {
  const int nScheme = XTPColorManager()->GetCurrentTheme();
  p->m_groupNormal.clrClientBorder.SetStandardValue(GetXtremeColor(COLOR_WINDOW));
  p->m_groupSpecial.clrClientBorder.SetStandardValue(GetXtremeColor(COLOR_WINDOW));
  if (const ExplorerSchemeColours* c = ExplorerColoursOf(nScheme)) {
    p->m_clrBackground.SetStandardValue(c->back[0], c->back[1]);
    p->m_groupNormal.clrClientBack.SetStandardValue(c->normalClient, c->normalClient);
    for (XTP_TASKPANEL_GROUP_PALETTE* pal : {&p->m_groupNormal, &p->m_groupSpecial}) {
      pal->clrClientLink.SetStandardValue(c->link[0]);
      pal->clrClientLinkHot.SetStandardValue(c->link[1]);
    }
    if (!bFull) return;
    p->m_groupNormal.clrHeadBack.SetStandardValue(c->normalHead[0], c->normalHead[1]);
    p->m_groupNormal.clrHead.SetStandardValue(c->normalText[0]);
    p->m_groupNormal.clrHeadHot.SetStandardValue(c->normalText[1]);
    p->m_groupSpecial.clrHeadBack.SetStandardValue(c->specialHead[0], c->specialHead[1]);
    p->m_groupSpecial.clrHead.SetStandardValue(c->specialText[0]);
    p->m_groupSpecial.clrHeadHot.SetStandardValue(c->specialText[1]);
    p->m_groupSpecial.clrClientBack.SetStandardValue(c->specialClient, c->specialClient);
    // The left half of a blue caption is plain white.
    if (nScheme == xtpSystemThemeBlue) p->m_groupNormal.dHeadGradientStart = 0.5;
    return;
  }
  const auto blend = CXTPTaskPanelPaintManager::BlendColors;
  const COLORREF clrWindow = GetXtremeColor(COLOR_WINDOW);
  const COLORREF clrActive = GetXtremeColor(COLOR_ACTIVECAPTION);
  const COLORREF clrX = blend(GetXtremeColor(COLOR_BTNFACE), clrWindow, 24);
  p->m_clrBackground.SetStandardValue(blend(GetXtremeColor(COLOR_INACTIVECAPTION), clrWindow, 128),
                                      blend(clrActive, clrWindow, 192));
  const COLORREF clrNormalClient = blend(clrX, clrActive, 230);
  p->m_groupNormal.clrClientBack.SetStandardValue(clrNormalClient, clrNormalClient);
  for (XTP_TASKPANEL_GROUP_PALETTE* pal : {&p->m_groupNormal, &p->m_groupSpecial}) {
    pal->clrClientLink.SetStandardValue(GetXtremeColor(COLOR_BTNTEXT));
    pal->clrClientLinkHot.SetStandardValue(GetXtremeColor(COLOR_HIGHLIGHT));
  }
  if (!bFull) return;
  p->m_groupSpecial.clrHeadBack.SetStandardValue(clrActive, blend(clrActive, clrWindow, 92));
  p->m_groupSpecial.clrHead.SetStandardValue(GetXtremeColor(COLOR_CAPTIONTEXT));
  p->m_groupSpecial.clrHeadHot.SetStandardValue(
      blend(GetXtremeColor(COLOR_3DHIGHLIGHT), GetXtremeColor(COLOR_HIGHLIGHT), 128));
  p->m_groupSpecial.clrClientBack.SetStandardValue(clrX, clrX);
  p->m_groupNormal.clrHeadBack.SetStandardValue(
      clrWindow, blend(GetXtremeColor(COLOR_INACTIVECAPTION), clrWindow, 92));
  const COLORREF clrHighlight = GetXtremeColor(COLOR_HIGHLIGHT);
  const COLORREF clrText = GetXtremeColor(COLOR_BTNTEXT);
  p->m_groupNormal.clrHead.SetStandardValue(blend(clrHighlight, clrText, 192));
  p->m_groupNormal.clrHeadHot.SetStandardValue(blend(clrHighlight, clrText, 240));
}

BOOL ExplorerThemed(const CXTPTaskPanelPaintManager* p) {
  return p->m_bUseThemedLook || XTPColorManager()->GetCurrentTheme() != xtpSystemThemeUnknown;
}

}  // namespace

// --- The Explorer look ----------------------------------------------------------

CXTPTaskPanelExplorerTheme::CXTPTaskPanelExplorerTheme() {
  m_nHighlightStyle = 2;
  m_eExpandButtonStyle = xtpTaskPanelExpandButtonBitmap;
}

void CXTPTaskPanelExplorerTheme::RefreshMetrics() {
  CXTPTaskPanelPaintManager::RefreshMetrics();
  m_eExpandButtonStyle = xtpTaskPanelExpandButtonBitmap;
  m_bExplorerTheme = ExplorerThemed(this);
  if (!m_bExplorerTheme) {
    m_eExpandButtonStyle = xtpTaskPanelExpandButtonChevrons;
    return;
  }
  m_bLeftRoundedCorner = m_bRightRoundedCorner = TRUE;
  ApplyExplorerColours(this, TRUE);
  LoadShellStyleBitmaps();
}

// --- The plain Explorer look --------------------------------------------------

CXTPTaskPanelExplorerThemePlain::CXTPTaskPanelExplorerThemePlain() {
  m_nHighlightStyle = 2;
  m_eExpandButtonStyle = xtpTaskPanelExpandButtonBitmap;
}

void CXTPTaskPanelExplorerThemePlain::RefreshMetrics() {
  CXTPTaskPanelPaintManagerPlain::RefreshMetrics();
  m_bExplorerTheme = ExplorerThemed(this);
  if (!m_bExplorerTheme) {
    m_eExpandButtonStyle = xtpTaskPanelExpandButtonChevrons;
    return;
  }
  m_eExpandButtonStyle = xtpTaskPanelExpandButtonBitmap;
  ApplyExplorerColours(this, FALSE);
  m_groupSpecial = m_groupNormal;
  LoadShellStyleBitmaps();
}

CRect CXTPTaskPanelExplorerThemePlain::DrawCaptionButton(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  if (!m_bExplorerTheme) return CXTPTaskPanelPaintManager::DrawCaptionButton(pDC, pGroup, rc);
  // The style-1 button drawn by the base, with the room it leaves.
  const int nSaved = m_eExpandButtonStyle;
  m_eExpandButtonStyle = xtpTaskPanelExpandButtonBitmap;
  const CRect rcText = CXTPTaskPanelPaintManager::DrawCaptionButton(pDC, pGroup, rc);
  m_eExpandButtonStyle = nSaved;
  if (rcText == rc) return rc;
  CRect rcLeft = rc;
  rcLeft.right -= 23;
  return rcLeft;
}
