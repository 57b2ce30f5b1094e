#include "xtp/commandbars/XTPPaintManager.h"

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlGalleryPaintManager.h"
#include "xtp/commandbars/XTPMessageBarPaintManager.h"
#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/commandbars/XTPProgressPaintManager.h"
#include "xtp/commandbars/XTPSliderPaintManager.h"
#include "xtp/commandbars/XTPStatusBarPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPScrollBarThemeWindowsUx.h"
#include "xtp/common/XTPShadowManager.h"

IMPLEMENT_DYNAMIC(CXTPPaintManager, CCmdTarget)

CXTPPaintManager* CXTPPaintManager::s_pInstance = nullptr;

CXTPPaintManager::CXTPPaintManager() {
  m_strOfficeFont = L"Tahoma";
  m_themeStatusBar = new CXTPWinThemeWrapper();
  m_themeButton = new CXTPWinThemeWrapper();

  // Theme changes must rebuild the icons drawn from the old colours, not
  // throw away the icons every control of the process registered.
  XTPImageManager()->DropDerivedImages();

  m_pGalleryPaintManager = new CXTPControlGalleryPaintManager(this);
  m_pScrollBarPaintManager = new CXTPScrollBarThemeWindowsUx();
  auto* pSlider = new CXTPSliderThemeOffice2007System();
  pSlider->RefreshMetrics();
  pSlider->m_pPaintManager = this;
  m_pSliderPaintManager = pSlider;
  m_pProgressPaintManager = new CXTPProgressPaintManager(this);
  m_pStatusBarPaintManager = new CXTPStatusBarPaintManager(this);
  m_pMessageBarPaintManager = new CXTPMessageBarPaintManager(this);

  if (HMODULE hUser = ::GetModuleHandleW(L"USER32")) {
    m_pfnSetLayeredWindowAttributes = reinterpret_cast<PFNSETLAYEREDWINDOWATTRIBUTES>(
        reinterpret_cast<void*>(::GetProcAddress(hUser, "SetLayeredWindowAttributes")));
  }
  m_pShadowManager = new CXTPShadowManager();
}

CXTPPaintManager::~CXTPPaintManager() {
  delete m_pScrollBarPaintManager;
  delete m_pSliderPaintManager;
  delete m_pProgressPaintManager;
  if (m_pFramePaintManager) {
    if (const XTP_FRAME_PAINTER_OPS* pOps = XTPFramePainterOps(); pOps && pOps->pfnDelete)
      pOps->pfnDelete(m_pFramePaintManager);
  }
  delete m_pGalleryPaintManager;
  delete m_pStatusBarPaintManager;
  delete m_pMessageBarPaintManager;
  delete m_themeStatusBar;
  delete m_themeButton;
  if (m_pRibbonPaintManager) {
    if (const XTP_RIBBON_PAINTER_OPS* pOps = XTPRibbonPainterOps(); pOps && pOps->pfnRelease)
      pOps->pfnRelease(m_pRibbonPaintManager);
  }
  if (m_pShadowManager) m_pShadowManager->InternalRelease();
}

COLORREF CXTPPaintManager::GetColor(int nIndex) const {
  if (nIndex < 0 || nIndex > XTP_COLOR_MAX_INDEX) return static_cast<COLORREF>(nIndex);
  return m_arrColor[nIndex].GetColor();
}

int CXTPPaintManager::GetCurrentSystemTheme() const {
  if (m_nWindowsScheme != xtpSystemThemeDefault && m_nWindowsScheme != xtpSystemThemeAuto)
    return m_nWindowsScheme;
  CXTPColorManager* pColors = XTPColorManager();
  if (m_nWindowsScheme == xtpSystemThemeDefault) return pColors->GetDetectedTheme();
  if (pColors->m_bDisableLunaColors) return xtpSystemThemeUnknown;
  return pColors->GetCurrentTheme();
}

void CXTPPaintManager::RefreshColorTable() {
  CXTPColorManager* pColors = XTPColorManager();
  pColors->RefreshColors();
  for (int i = 0; i <= XTP_COLOR_MAX_INDEX; ++i)
    m_arrColor[i].SetStandardValue(CXTPColorManager::GetColor(static_cast<UINT>(i)));
}

void CXTPPaintManager::RefreshMetrics() {
  RefreshFonts();
  RefreshColorTable();

  m_pShadowManager->SetShadowColor(0);

  m_clrStatusText = GetColor(COLOR_BTNTEXT);
  m_clrStatusGrayText = GetColor(COLOR_GRAYTEXT);
  m_clrStatusLight = GetColor(COLOR_3DHIGHLIGHT);
  m_clrStatusDark = GetColor(COLOR_3DSHADOW);
  m_rcMargin.SetRect(3, 3, 3, 3);
  m_clrInfoText = GetColor(COLOR_INFOTEXT);
  m_clrFloatingGripper.SetStandardValue(GetColor(COLOR_3DSHADOW));
  m_clrFloatingGripperText.SetStandardValue(GetColor(COLOR_3DHIGHLIGHT));
  m_grcCaption.SetStandardValue(GetColor(COLOR_3DFACE), GetColor(COLOR_3DSHADOW), 0.5f);

  m_themeStatusBar->CloseThemeData();
  if (m_bThemedStatusBar) {
    m_themeStatusBar->OpenThemeData(nullptr, L"STATUS");
    if (m_themeStatusBar->IsAppThemed()) {
      COLORREF clrText = m_clrStatusText;
      if (SUCCEEDED(m_themeStatusBar->GetThemeColor(1, 0, 3803 /* TMT_TEXTCOLOR */, &clrText)))
        m_clrStatusText = clrText;
    }
  }
  m_themeButton->CloseThemeData();
  if (m_bThemedCheckBox) m_themeButton->OpenThemeData(nullptr, L"BUTTON");

  m_pScrollBarPaintManager->RefreshMetrics();
  m_pGalleryPaintManager->RefreshMetrics();
  m_pSliderPaintManager->RefreshMetrics();
  m_pProgressPaintManager->RefreshMetrics();
  if (m_pFramePaintManager) {
    if (const XTP_FRAME_PAINTER_OPS* pOps = XTPFramePainterOps(); pOps && pOps->pfnRefresh)
      pOps->pfnRefresh(m_pFramePaintManager);
  }
  if (m_pRibbonPaintManager) {
    if (const XTP_RIBBON_PAINTER_OPS* pOps = XTPRibbonPainterOps(); pOps && pOps->pfnRefresh)
      pOps->pfnRefresh(m_pRibbonPaintManager);
  }
}

// --- Slots with bodies of their own ------------------------------------------

void CXTPPaintManager::SetThemeResources(HMODULE, LPCWSTR) {}

BOOL CXTPPaintManager::DrawThemedControlBackground(CDC*, CXTPControl*) { return FALSE; }

void CXTPPaintManager::DrawSeparatorBetween(CDC*, int, CXTPControl*, CXTPControl*, BOOL) {}

CRect CXTPPaintManager::GetBarBorders(CXTPCommandBar*) { return CRect(2, 2, 2, 2); }

void CXTPPaintManager::SetBarRegion(CXTPCommandBar*) {}

void CXTPPaintManager::FillPopupGutter(CDC*, int, int, int, int, int) {}

int CXTPPaintManager::GetMdiTabAppearance() { return 0; }

void CXTPPaintManager::AdjustPopupCaption(CString&) {}

CXTPControlGalleryPaintManager* CXTPPaintManager::GetGalleryPaintManager() {
  return m_pGalleryPaintManager;
}

CXTPScrollBarPaintManager* CXTPPaintManager::GetScrollBarPaintManager() {
  return m_pScrollBarPaintManager;
}

CXTPSliderPaintManager* CXTPPaintManager::GetSliderPaintManager() { return m_pSliderPaintManager; }

CXTPProgressPaintManager* CXTPPaintManager::GetProgressPaintManager() {
  return m_pProgressPaintManager;
}

void CXTPPaintManager::ReplaceSubPainters(CXTPStatusBarPaintManager* pStatusBar,
                                          CXTPMessageBarPaintManager* pMessageBar) {
  if (pStatusBar) {
    delete m_pStatusBarPaintManager;
    m_pStatusBarPaintManager = pStatusBar;
  }
  if (pMessageBar) {
    delete m_pMessageBarPaintManager;
    m_pMessageBarPaintManager = pMessageBar;
  }
}

CXTPStatusBarPaintManager* CXTPPaintManager::GetStatusBarPaintManager() {
  return m_pStatusBarPaintManager;
}

CXTPMessageBarPaintManager* CXTPPaintManager::GetMessageBarPaintManager() {
  return m_pMessageBarPaintManager;
}

// The default frame and ribbon painters belong to the theme libraries: none
// until one has registered how to build them.
CXTPFramePaintManager* CXTPPaintManager::GetFramePaintManager() {
  if (!m_pFramePaintManager) {
    const XTP_FRAME_PAINTER_OPS* pOps = XTPFramePainterOps();
    if (!pOps || !pOps->pfnCreate) return nullptr;
    m_pFramePaintManager = pOps->pfnCreate(this);
    if (m_pFramePaintManager && pOps->pfnRefresh) pOps->pfnRefresh(m_pFramePaintManager);
  }
  return m_pFramePaintManager;
}

CXTPRibbonPaintManager* CXTPPaintManager::GetRibbonPaintManager() {
  if (!m_pRibbonPaintManager) {
    const XTP_RIBBON_PAINTER_OPS* pOps = XTPRibbonPainterOps();
    if (!pOps || !pOps->pfnCreate) return nullptr;
    m_pRibbonPaintManager = pOps->pfnCreate(this);
    if (m_pRibbonPaintManager && pOps->pfnRefresh) pOps->pfnRefresh(m_pRibbonPaintManager);
  }
  return m_pRibbonPaintManager;
}

CRect CXTPPaintManager::BarClientRect(CXTPCommandBar* pBar) {
  CRect rc(0, 0, 0, 0);
  if (pBar && pBar->GetSafeHwnd()) pBar->GetClientRect(&rc);
  return rc;
}
