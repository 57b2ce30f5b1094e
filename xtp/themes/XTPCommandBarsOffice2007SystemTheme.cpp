/*
 * Builds on the Office XP look by swapping in its own frame painter and, if the ribbon library
 * offers one, a matching ribbon painter. It also holds one reference to a markup context, taken in
 * the constructor and released in the destructor.
 */
#include "xtp/themes/XTPCommandBarsOffice2007SystemTheme.h"

#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/themes/XTPFrameThemeOffice2007System.h"

IMPLEMENT_DYNAMIC(CXTPCommandBarsOffice2007SystemTheme, CXTPCommandBarsOfficeXPTheme)

CXTPCommandBarsOffice2007SystemTheme::CXTPCommandBarsOffice2007SystemTheme()
    : m_pMarkupContext(new CXTPMarkupContext()) {
  m_pMarkupContext->m_bEnableGdiPlus = FALSE;
  delete m_pFramePaintManager;
  m_pFramePaintManager = new CXTPFrameThemeOffice2007System(this);
  // The ribbon library's answer for this look is its system-colour ribbon.
  if (const XTP_RIBBON_PAINTER_OPS* pOps = XTPRibbonPainterOps(); pOps && pOps->pfnCreate) {
    if (m_pRibbonPaintManager && pOps->pfnRelease) pOps->pfnRelease(m_pRibbonPaintManager);
    m_pRibbonPaintManager = pOps->pfnCreate(this);
  }
}

CXTPCommandBarsOffice2007SystemTheme::~CXTPCommandBarsOffice2007SystemTheme() {
  m_pMarkupContext->Release();
}

// Names the root paint manager directly, so any refresh step of the Office XP base is skipped.
void CXTPCommandBarsOffice2007SystemTheme::RefreshMetrics() { CXTPPaintManager::RefreshMetrics(); }
