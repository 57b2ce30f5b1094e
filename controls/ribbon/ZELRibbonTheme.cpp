// The Theme property: a theme text matched to one of eleven themes, each
// installing a command-bar look and its theme INI resources, and the form's
// children moved when the flat look comes or goes.
#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "server/formsite/ZELParentWnd.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/backstage/XTPRibbonBackstageView.h"
#include "xtp/backstage/XTPRibbonBackstageViewThemeOffice2013.h"
#include "xtp/backstage/XTPRibbonBackstageViewThemeResource.h"
#include "xtp/themes/ZELCommandBarsWin10Theme.h"

namespace {

// The rows in the order they are tested.
enum ThemeRow {
  kWindows10, kOffice2013, kOffice2010Black, kOffice2010Silver, kOffice2010Blue,
  kOffice2007Black, kOffice2007Silver, kOffice2007Aqua, kOffice2007Blue, kWindows7, kSystem
};

const ZELRibbonThemeRow kThemes[] = {
    {L"Windows10", 0, L"OFFICE2013WHITE_INI", L"OFFICE2013WORD_INI", TRUE, TRUE},
    {L"Office2013", xtpThemeOffice2013, L"OFFICE2013WHITE_INI", L"OFFICE2013WORD_INI", TRUE, TRUE},
    {L"Office2010Black", xtpThemeRibbon, L"OFFICE2010BLACK_INI", nullptr, FALSE, FALSE},
    {L"Office2010Silver", xtpThemeRibbon, L"OFFICE2010SILVER_INI", nullptr, FALSE, FALSE},
    {L"Office2010Blue", xtpThemeRibbon, L"OFFICE2010BLUE_INI", nullptr, FALSE, FALSE},
    {L"Office2007Black", xtpThemeRibbon, L"OFFICE2007BLACK_INI", nullptr, FALSE, FALSE},
    {L"Office2007Silver", xtpThemeRibbon, L"OFFICE2007SILVER_INI", nullptr, FALSE, FALSE},
    {L"Office2007Aqua", xtpThemeRibbon, L"OFFICE2007AQUA_INI", nullptr, FALSE, FALSE},
    // The loader turns the dot into an underscore.
    {L"Office2007Blue", xtpThemeRibbon, L"OFFICE2007BLUE.INI", nullptr, FALSE, FALSE},
    {L"Windows7", xtpThemeRibbon, L"WINDOWS7BLUE_INI", nullptr, FALSE, FALSE},
    {L"System", xtpThemeOfficeXP, nullptr, nullptr, FALSE, FALSE},
};

}  // namespace

const ZELRibbonThemeRow& MatchRibbonTheme(LPCWSTR lpszTheme) {
  CString t(lpszTheme ? lpszTheme : L"");
  t.MakeUpper();
  auto has = [&t](LPCWSTR part) { return t.Find(part) >= 0; };
  if (has(L"WIN") && has(L"10")) return kThemes[kWindows10];
  if (has(L"13")) return kThemes[kOffice2013];
  if (has(L"10")) {
    if (has(L"BLA")) return kThemes[kOffice2010Black];
    if (has(L"SI")) return kThemes[kOffice2010Silver];
    return kThemes[kOffice2010Blue];
  }
  if (has(L"07")) {
    if (has(L"BLA")) return kThemes[kOffice2007Black];
    if (has(L"SI")) return kThemes[kOffice2007Silver];
    if (has(L"AQ")) return kThemes[kOffice2007Aqua];
    return kThemes[kOffice2007Blue];
  }
  if (has(L"WIN") && has(L"7")) return kThemes[kWindows7];
  return kThemes[kSystem];
}

ZELRibbonThemeOffsets RibbonThemeOffsets(BOOL bFrameTheme, BOOL bFlatOn, BOOL bQuickAccessBelow) {
  const int nSign = bFlatOn ? 1 : -1;
  if (!bFrameTheme) return {5 * nSign, 0, 0, 0, 0};
  const int nTop = bQuickAccessBelow ? 7 : 2;
  return {nTop * nSign, 6 * nSign, 6 * nSign, 6 * nSign, 6 * nSign};
}

BSTR CZELRibbonCtrl::GetTheme() { return m_strTheme.AllocSysString(); }

void CZELRibbonCtrl::SetTheme(LPCTSTR lpszTheme) {
  if (!m_pParentWnd || !m_pRibbonBar) return;
  const ZELRibbonThemeRow& row = MatchRibbonTheme(lpszTheme);
  const BOOL bOldFlat = m_pRibbonBar->m_bFlatStyle;
  m_pRibbonBar->m_bFlatStyle = FALSE;

  if (row.nTheme == 0) {
    HMODULE hModule = AfxGetInstanceHandle();
    if (!hModule) hModule = ::GetModuleHandleW(nullptr);
    XTPResourceImages()->SetResourceModule(hModule, row.lpszIni, row.lpszIni2);
    CXTPPaintManager::SetGlobalTheme(new CZELCommandBarsWin10Theme());
    if (CXTPPaintManager* pGlobal = XTPPaintManager()) pGlobal->RefreshMetrics();
  } else {
    m_pParentWnd->SetTheme(row.nTheme, row.lpszIni, row.lpszIni2);
  }
  if (m_pRibbonBar->m_pBackstage) {
    CXTPRibbonBackstagePaintManager* pBackstagePainter = nullptr;
    if (row.bBackstage2013)
      pBackstagePainter = new CXTPRibbonBackstageViewThemeOffice2013();
    else
      pBackstagePainter = new CXTPRibbonBackstageViewThemeResource();
    m_pRibbonBar->m_pBackstage->SetBackstagePaintManager(pBackstagePainter);
  }
  m_pRibbonBar->m_bFlatStyle = row.bFlat;
  if (row.nTheme == xtpThemeOfficeXP) ApplySystemLook(XTPPaintManager());
  if (CXTPPaintManager* pPaintManager = GetFormPaintManager()) pPaintManager->RefreshMetrics();

  if (bOldFlat != row.bFlat) {
    const ZELRibbonThemeOffsets d = RibbonThemeOffsets(
        m_pRibbonBar->IsFrameThemeEnabled(), row.bFlat, m_pRibbonBar->IsQuickAccessBelow());
    m_pParentWnd->ShiftChildren(d.nTop, d.nLeft, d.nAnchored, d.nRight, d.nBottom);
  }
  if (m_bLayoutReady) m_pParentWnd->RecalcLayout();
  SetModifiedFlag();
  m_strTheme = row.lpszName;
  if (::IsWindow(m_hWnd)) ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}
