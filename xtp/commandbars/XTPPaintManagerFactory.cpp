/*
 * Keeps the registered theme creators and painter tables, builds theme objects from them and swaps
 * the theme in use. Registration has to come before CreateTheme, which otherwise falls back to the
 * Office 2000 theme. SetGlobalTheme takes over the caller's reference to the new theme and
 * releases the old one.
 */
#include <map>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPaintManagerCreators.h"

namespace {

// Registered at module start-up on the user-interface thread: not locked.
std::map<int, PFNXTPCREATETHEME>& ThemeCreators() {
  // Built on first use, so a module may register from a static initialiser whatever the order in
  // which those run.
  static std::map<int, PFNXTPCREATETHEME> creators;
  return creators;
}

XTP_FRAME_PAINTER_OPS g_framePainterOps = {};
BOOL g_bFramePainterOps = FALSE;
XTP_RIBBON_PAINTER_OPS g_ribbonPainterOps = {};
BOOL g_bRibbonPainterOps = FALSE;

// The resource and ribbon themes draw from the library's own pictures.
BOOL UsesOwnThemeImages(int nTheme) {
  return nTheme == xtpThemeResource || nTheme == xtpThemeRibbon;
}

}  // namespace

void XTPRegisterThemeCreator(int nTheme, PFNXTPCREATETHEME pfnCreate) {
  if (pfnCreate)
    ThemeCreators()[nTheme] = pfnCreate;
  else
    ThemeCreators().erase(nTheme);
}

PFNXTPCREATETHEME XTPFindThemeCreator(int nTheme) {
  // A search with find adds no empty entry, as operator[] would.
  auto it = ThemeCreators().find(nTheme);
  return it == ThemeCreators().end() ? nullptr : it->second;
}

void XTPRegisterFramePainterOps(const XTP_FRAME_PAINTER_OPS* pOps) {
  // The table is copied, so the caller's structure need not outlive the call, and changing it
  // later has no effect here.
  g_bFramePainterOps = pOps != nullptr;
  g_framePainterOps = pOps ? *pOps : XTP_FRAME_PAINTER_OPS{};
}

void XTPRegisterRibbonPainterOps(const XTP_RIBBON_PAINTER_OPS* pOps) {
  g_bRibbonPainterOps = pOps != nullptr;
  g_ribbonPainterOps = pOps ? *pOps : XTP_RIBBON_PAINTER_OPS{};
}

const XTP_FRAME_PAINTER_OPS* XTPFramePainterOps() {
  return g_bFramePainterOps ? &g_framePainterOps : nullptr;
}

// Null until a table is registered, so callers test the result before they use a callback.
const XTP_RIBBON_PAINTER_OPS* XTPRibbonPainterOps() {
  return g_bRibbonPainterOps ? &g_ribbonPainterOps : nullptr;
}

CXTPPaintManager* CXTPPaintManager::CreateTheme(int nTheme) {
  CXTPResourceImages* pImages = XTPResourceImages();
  const CString strCompatibility = pImages->GetIniValue(L"Theme", L"Compatibility");

  CXTPPaintManager* pTheme = nullptr;
  // These two numbers skip the lookup, so a creator registered for them is not used.
  PFNXTPCREATETHEME pfnCreate =
      nTheme == xtpThemeOffice2000 || nTheme == xtpThemeCustom ? nullptr : XTPFindThemeCreator(nTheme);
  if (pfnCreate) {
    // A theme INI of another look (one that names its compatibility) is
    // replaced by the library's own before these themes read it.
    if (UsesOwnThemeImages(nTheme) && !strCompatibility.IsEmpty()) {
      HMODULE hOwn = AfxGetInstanceHandle();
      pImages->SetResourceModule(hOwn ? hOwn : ::GetModuleHandleW(nullptr));
    }
    pTheme = pfnCreate(nTheme);
  }
  // Also reached when a creator returns null, so callers get a theme in either case.
  if (!pTheme) pTheme = new CXTPCommandBarsOffice2000Theme();
  // The number asked for is stored even when the fallback was built.
  pTheme->m_nTheme = nTheme;
  return pTheme;
}

void CXTPPaintManager::SetGlobalTheme(CXTPPaintManager* pNew) {
  CXTPPaintManager* pOld = s_pInstance;
  s_pInstance = pNew;

  CXTPColorManager* pColors = XTPColorManager();
  // Clears each override, the last index included, so no colour set by the old theme stays behind.
  for (UINT i = 0; i <= XTP_COLOR_MAX_INDEX; ++i) pColors->SetColor(i, XTP_COLOR_UNSET);

  if (pNew) {
    // Replaces the number CreateTheme stored.
    pNew->m_nTheme = xtpThemeCustom;
    pNew->RefreshMetrics();
  }
  pColors->RefreshColors();

  // Released last, so the old theme stays alive while the metrics and colours are refreshed.
  if (pOld) pOld->InternalRelease();
}
