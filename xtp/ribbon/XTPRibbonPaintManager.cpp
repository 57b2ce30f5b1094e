#include "xtp/ribbon/XTPRibbonPaintManager.h"

#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonTabTheme.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"

namespace {

constexpr int kSystemMetricIds[5] = {SM_CYBORDER, SM_CYCAPTION, SM_CYFRAME, SM_CXSMICON,
                                     SM_CYSMICON};

// The non-client metrics without the padded-border field (504 bytes).
constexpr UINT kNonClientMetricsSize = 504;

int ScreenLogPixelsX() {
  static int s_nDpiX = 0;
  if (s_nDpiX == 0) {
    HDC hDC = ::GetDC(nullptr);
    s_nDpiX = hDC ? ::GetDeviceCaps(hDC, LOGPIXELSX) : 96;
    if (hDC) ::ReleaseDC(nullptr, hDC);
    if (s_nDpiX <= 0) s_nDpiX = 96;
  }
  return s_nDpiX;
}

}  // namespace

CXTPRibbonPaintManager::CXTPRibbonPaintManager(CXTPPaintManager* pPaintManager)
    : m_pPaintManager(pPaintManager), m_pSystemMetrics(new int[5]) {
  RefreshSystemMetrics();
  m_pTabPaintManager = CreateRibbonTabPaintManager();
  m_pTabPaintManager->RefreshMetrics();
}

CXTPRibbonPaintManager::~CXTPRibbonPaintManager() {
  delete[] m_pSystemMetrics;
  if (m_pTabPaintManager) m_pTabPaintManager->InternalRelease();
  m_fontRibbon.DeleteObject();
}

void CXTPRibbonPaintManager::RefreshSystemMetrics() {
  for (int i = 0; i < 5; ++i) m_pSystemMetrics[i] = ::GetSystemMetrics(kSystemMetricIds[i]);
}

void CXTPRibbonPaintManager::RefreshMetrics() {
  RefreshSystemMetrics();

  NONCLIENTMETRICSW ncm = {};
  ncm.cbSize = kNonClientMetricsSize;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, kNonClientMetricsSize, &ncm, 0);
  int nHeight = ncm.lfMenuFont.lfHeight < 0 ? -ncm.lfMenuFont.lfHeight : ncm.lfMenuFont.lfHeight;
  if (m_pPaintManager && m_pPaintManager->m_nFontHeight > 11)
    nHeight = m_pPaintManager->m_nFontHeight;
  if (nHeight <= 12) nHeight = 11;

  LOGFONT lf = {};
  CFont* pRegular = m_pPaintManager ? m_pPaintManager->GetRegularFont() : nullptr;
  if (!pRegular || !pRegular->GetSafeHandle() || !pRegular->GetLogFont(&lf))
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  if (m_fontRibbon.NeedsRefresh()) m_fontRibbon.SetStandardFont(&lf);

  int nControlHeight = m_pPaintManager ? m_pPaintManager->m_nEditHeight : 0;
  if (nControlHeight < 22) nControlHeight = 22;
  m_nTabsHeight = nControlHeight > 22 ? nControlHeight + 2 : 23;
  m_rcGroupsMargins.SetRectEmpty();
  m_nGroupCaptionHeight = nHeight * 144 / ScreenLogPixelsX();
  if (m_nGroupCaptionHeight < 17) m_nGroupCaptionHeight = 17;

  if (m_pTabPaintManager) {
    m_pTabPaintManager->RefreshMetrics();
    m_pTabPaintManager->m_bUseStandardFont = TRUE;
    m_pTabPaintManager->SetFontIndirect(&lf);
  }
}

int CXTPRibbonPaintManager::GetCaptionHeight(const CXTPRibbonBar*) {
  // The frame's caption until a look measures its own.
  return m_pSystemMetrics[1] + m_pSystemMetrics[2];
}

CXTPTabPaintManager* CXTPRibbonPaintManager::CreateTabPaintManager() {
  return CreateRibbonTabPaintManager();
}

CXTPTabPaintManager* CXTPRibbonPaintManager::CreateRibbonTabPaintManager() {
  auto* pTabPaintManager = new CXTPTabPaintManager();
  auto* pTheme = new CXTPRibbonTabTheme(this);
  pTheme->m_rcHeaderMargin = CRect(0, 1, 0, 0);
  pTabPaintManager->SetAppearanceSet(pTheme, pTabPaintManager->GetAppearance());
  pTabPaintManager->OnPropertyChanged();
  pTabPaintManager->SetLayout(xtpTabLayoutSizeToFit);
  pTabPaintManager->OnPropertyChanged();

  auto* pColorSet = new CXTPRibbonTabColorSet();
  delete pTabPaintManager->m_pColorSet;
  pTabPaintManager->m_pColorSet = pColorSet;
  pColorSet->SetPaintManager(pTabPaintManager);
  pColorSet->RefreshMetrics();
  pTabPaintManager->OnPropertyChanged();

  pTabPaintManager->m_bHotTracking = TRUE;
  pTabPaintManager->m_nClientFrame = 1;
  pTabPaintManager->m_rcButtonMargin = CRect(0, 2, 0, 2);
  pTabPaintManager->m_rcButtonTextPadding = CRect(4, 0, 4, 0);
  pTabPaintManager->m_bFillBackground = FALSE;
  pTabPaintManager->m_bDrawTextEndEllipsis = FALSE;
  pTabPaintManager->m_bDrawTextNoPrefix = FALSE;
  pTabPaintManager->m_bDrawFocusRect = FALSE;
  pTabPaintManager->m_nButtonExtraLength = 21;
  pTabPaintManager->m_bClearTypeTextQuality =
      m_pPaintManager ? m_pPaintManager->m_bClearTypeTextQuality : FALSE;
  pTabPaintManager->m_bClipHeader = FALSE;
  pTabPaintManager->m_toolBehaviour = 2;
  return pTabPaintManager;
}
