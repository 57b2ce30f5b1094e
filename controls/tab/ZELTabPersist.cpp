/*
 * Saves and loads the Tab control's persistent state through one exchange routine that serves both
 * directions. Current values go into locals and the m_pending record, are exchanged by name, and
 * on loading most of them are pushed back into the control through its setters. A version pair
 * comes first and decides which later properties take part.
 */
#include "controls/tab/ZELTabCtrl.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/ZELFontProperties.h"
#include "mfc/ole/PropExchange.h"

namespace {
// The font text a control without a saved font has.
CString DefaultFontText() {
  CZELFont font;
  const LOGFONT lf = zel::DefaultControlLogFont();
  font.CreateFontIndirect(&lf);
  return font.ToString(g_chSVM);
}
}  // namespace

void CZELTabCtrl::DoPropExchange(CPropExchange* pPX) {
  long nVerMajor = 1;
  long nVerMinor = 3;
  PX_Long(pPX, L"VerMajor", nVerMajor, 0);
  PX_Long(pPX, L"VerMinor", nVerMinor, 0);
  // Saving always passes this test with version 1.3. On loading, another major version ends the
  // exchange before any setting has been changed.
  if (nVerMajor != 1) return;
  const BOOL bLoading = pPX->IsLoading();

  if (!bLoading) {
    m_pending.m_nTabCount = m_tabs.GetCount();
    // Stored 1-based: the first tab, 0 inside the control, is written as 1, and no selection, -1,
    // as 0.
    m_pending.m_nSelectedTab = m_nSelectedTab + 1;
    m_pending.m_bAllowXPTheme = m_bAllowXPTheme;
    m_pending.m_nHeight = m_nHeight;
    if (nVerMinor >= 1) m_pending.m_strCaptionList = GetCaptionList();
  }
  CString strFont = m_font.ToString(g_chSVM);
  long nMultiLined = m_tabs.m_bSingleLine ? 0 : 1;
  long nShowFocus = m_bShowFocus;
  long nTopMost = IsTopMost() ? 1 : 0;
  CString strPane = m_fillPane.GetText();
  long nFillParent = m_bFillParentBackground;
  long nCloseButtons = m_tabs.m_bCloseButtons;

  PX_Long(pPX, L"TabCount", m_pending.m_nTabCount, 0);
  PX_String(pPX, L"Font", strFont, DefaultFontText());
  PX_Long(pPX, L"Height", m_pending.m_nHeight, 0);
  PX_Long(pPX, L"MultiLined", nMultiLined, 0);
  PX_Long(pPX, L"ShowFocus", nShowFocus, 1);
  PX_Long(pPX, L"TopMost", nTopMost, 1);
  PX_Long(pPX, L"SelectedTab", m_pending.m_nSelectedTab, 1);
  PX_Long(pPX, L"AllowXPTheme", m_pending.m_bAllowXPTheme, 0);
  // The minor version gates each later addition. A state saved as 1.1 has the caption list but no
  // pane colour and no close buttons, and those two settings then stay as they are.
  if (nVerMinor >= 1) PX_String(pPX, L"CaptionList", m_pending.m_strCaptionList, CString(L""));
  if (nVerMinor >= 2) {
    PX_String(pPX, L"CustomPaneColor", strPane, CString(L"None"));
    PX_Long(pPX, L"FillParentBackground", nFillParent, 0);
  }
  if (nVerMinor >= 3) PX_Long(pPX, L"CloseButtons", nCloseButtons, 0);
  if (!bLoading) return;

  // TabCount, Height, SelectedTab and CaptionList wait for the window; the
  // AllowXPTheme read is kept and not applied.
  m_font.FromString(strFont, g_chSVM);
  m_tabs.SetSingleLine(nMultiLined == 0);
  m_bShowFocus = nShowFocus != 0 ? 1 : 0;
  Changed();
  SetTopMost(nTopMost);
  if (nVerMinor >= 2) {
    if (!strPane.IsEmpty()) m_fillPane.ParseText(strPane);
    SetFillParentBackground(nFillParent);
  }
  if (nVerMinor >= 3) SetCloseButtons(nCloseButtons);
}
