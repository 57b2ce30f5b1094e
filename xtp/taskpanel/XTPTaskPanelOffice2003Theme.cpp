/*
 * Gives the task panel its Office 2003 colours, caption font and frame shape on top of the base
 * paint manager. RefreshMetrics lets the base reload the system colours and reset the frame flags,
 * then builds its own caption font, picks a colour set for the current theme and writes it into
 * the normal palette. The special palette is a copy of that, so both kinds of group look the same.
 */
#include "xtp/taskpanel/XTPTaskPanelOffice2003Theme.h"

#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"

CXTPTaskPanelOffice2003Theme::CXTPTaskPanelOffice2003Theme() {
  m_nHighlightStyle = 2;
  m_rcControlMargins = CRect(8, 8, 0, 8);
  m_nGroupSpacing = 15;
  m_eExpandButtonStyle = xtpTaskPanelExpandButtonNone;
}

void CXTPTaskPanelOffice2003Theme::RefreshMetrics() {
  CXTPTaskPanelPaintManager::RefreshMetrics();
  if (m_bUseStandardCaptionFont) {
    LOGFONT lf = {};
    XTPDrawHelpers()->GetIconLogFont(&lf);
    // A positive height asks GDI for a cell height of 18, not a character height.
    lf.lfHeight = 18;
    lf.lfWeight = FW_BOLD;
    lf.lfUnderline = 0;
    if (CXTPDrawHelpers::FontExists(L"Tahoma")) lstrcpynW(lf.lfFaceName, L"Tahoma", LF_FACESIZE);
    // SetCaptionFont never makes the caption lower than m_nMinCaptionHeight, so the minimum is
    // raised to 20 for this one call and then put back.
    const int nMin = m_nMinCaptionHeight;
    m_nMinCaptionHeight = 20;
    SetCaptionFont(&lf, TRUE);
    m_nMinCaptionHeight = nMin;
  }
  COLORREF back[2], head[2], text, client, link;
  switch (XTPColorManager()->GetCurrentTheme()) {
    case xtpSystemThemeBlue:
    case xtpSystemThemeRoyale:
    case xtpSystemThemeAero:
      back[0] = 0xFEECDD, back[1] = 0xC97A4A, head[0] = 0xF9DBC4, head[1] = 0xE08F65;
      text = 0x862D00, client = 0xFEECDD, link = 0xB23D00;
      break;
    case xtpSystemThemeOlive:
      back[0] = 0xE7F2F3, back[1] = 0x98C6BE, head[0] = 0xAEDFD2, head[1] = 0x80B0A1;
      text = 0x466B5A, client = 0xE7F2F3, link = 0xB23D00;
      break;
    case xtpSystemThemeSilver:
      back[0] = 0xF4EEEE, back[1] = 0xC3B0B1, head[0] = 0xDECFCF, head[1] = 0xBFA8A9;
      text = 0x795B5C, client = 0xF4EEEE, link = 0xB23D00;
      break;
    default: {
      const COLORREF clrFace = GetXtremeColor(COLOR_BTNFACE), clrWindow = GetXtremeColor(COLOR_WINDOW);
      back[0] = CXTPColorManager::MixColors(clrFace, clrWindow, 50), back[1] = clrFace;
      head[0] = CXTPColorManager::MixColors(clrFace, clrWindow, 39);
      head[1] = CXTPColorManager::MixColors(clrFace, clrWindow, 70);
      text = GetXtremeColor(COLOR_BTNTEXT);
      client = CXTPColorManager::MixColors(clrFace, clrWindow, 49);
      // Pure blue, as COLORREF keeps blue in the high byte.
      link = 0xFF0000;
      break;
    }
  }
  m_clrBackground.SetStandardValue(back[0], back[1]);
  m_groupNormal.clrHeadBack.SetStandardValue(head[0], head[1]);
  m_groupNormal.clrHead.SetStandardValue(text);
  m_groupNormal.clrHeadHot.SetStandardValue(text);
  m_groupNormal.clrClientBack.SetStandardValue(client, client);
  m_groupNormal.clrClientLink.SetStandardValue(link);
  m_groupNormal.clrClientLinkHot.SetStandardValue(link);
  m_groupNormal.clrClientBorder.SetStandardValue(GetXtremeColor(COLOR_WINDOW));
  m_groupSpecial = m_groupNormal;
  // The base refresh clears these flags, so they have to be set after it on each refresh.
  m_bLeftRoundedCorner = TRUE;
  m_bRightRoundedCorner = FALSE;
  m_bClosedClientFrame = TRUE;
}
