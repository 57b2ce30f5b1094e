/*
 * Draws a frame window's borders, caption and caption buttons from XAML pictures that the
 * constructor parses once into one array of parts. The class's enum ties it together: the
 * file-name table, the array and the drawing code share its indexes, and the second of a pair
 * (inactive after active, 11 pixels after 9) is reached by adding one. A part whose picture did
 * not load has no element and draws nothing, so without the archive the caption's height, text
 * colours and font still come from the system.
 */
#include "xtp/themes/XTPFrameThemeOffice2007System.h"

#include "mfc/win/Module.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/themes/XTPRibbonOffice2007FrameTheme.h"
#include "xtp/themes/XTPStyleArchive.h"

namespace {

// The order must match the enum, because LoadParts loads entry i into m_parts[i]. One entry too
// few would leave a null name at the end, which LoadPart refuses.
const LPCWSTR kSystemFrameParts[CXTPFrameThemeOffice2007System::kParts] = {
    L"RibbonFrameCaptionActive.xaml",        L"RibbonFrameCaptionInactive.xaml",
    L"Frame/BorderLeftActive.xaml",          L"Frame/BorderLeftInactive.xaml",
    L"Frame/BorderLeftCaptionActive.xaml",   L"Frame/BorderLeftCaptionInactive.xaml",
    L"Frame/BorderTopActive.xaml",           L"Frame/BorderTopInactive.xaml",
    L"Frame/BorderRightActive.xaml",         L"Frame/BorderRightInactive.xaml",
    L"Frame/BorderRightCaptionActive.xaml",  L"Frame/BorderRightCaptionInactive.xaml",
    L"Frame/BorderBottomActive.xaml",        L"Frame/BorderBottomInactive.xaml",
    L"Frame/CaptionButtonSelected.xaml",     L"Frame/CaptionButtonPressed.xaml",
    L"Frame/GlyphMinimize9.xaml",            L"Frame/GlyphMinimize11.xaml",
    L"Frame/GlyphMaximize9.xaml",            L"Frame/GlyphMaximize11.xaml",
    L"Frame/GlyphRestore9.xaml",             L"Frame/GlyphRestore11.xaml",
    L"Frame/GlyphClose9.xaml",               L"Frame/GlyphClose11.xaml",
};

}  // namespace

CXTPFrameThemeOffice2007System::CXTPFrameThemeOffice2007System(CXTPPaintManager* pPaintManager)
    : CXTPRibbonMarkupFrameTheme(pPaintManager), m_pMarkupContext(new CXTPMarkupContext()) {
  // The parts draw with GDI, as the ribbon's do.
  m_pMarkupContext->m_bEnableGdiPlus = FALSE;
  // The parts keep parsed trees, not the archive, so a local one is enough. Called from a
  // constructor, the virtual LoadParts runs as this class defines it, not as a derived class
  // overrides it.
  CXTPStyleArchive archive;
  if (archive.Open(AfxGetResourceHandle(), L"XTP_IDR_OFFICE2007SYSTEM_STYLE"))
    LoadParts(archive.GetHandle(), m_pMarkupContext);
}

CXTPFrameThemeOffice2007System::~CXTPFrameThemeOffice2007System() {
  // The elements were parsed in the context, so they go first; left to the members' own
  // destructors they would be released after the context's reference was given up.
  for (auto& part : m_parts) part.Clear();
  m_pMarkupContext->Release();
}

LPCWSTR CXTPFrameThemeOffice2007System::GetPartFileName(int nPart) {
  return nPart >= 0 && nPart < kParts ? kSystemFrameParts[nPart] : nullptr;
}

void CXTPFrameThemeOffice2007System::LoadParts(unzFile hZip, CXTPMarkupContext* pContext) {
  if (m_bPartsLoaded) return;
  // Set before loading, so a second call does nothing even when parts failed to load the first
  // time.
  m_bPartsLoaded = TRUE;
  for (int i = 0; i < kParts; ++i) m_parts[i].LoadPart(hZip, kSystemFrameParts[i], pContext);
}

// Returns a pointer into m_parts, which the theme goes on owning. The part may have no element; an
// unknown side gives null.
CXTPMarkupThemePart* CXTPFrameThemeOffice2007System::GetBorderPart(int nSide, BOOL bActive) {
  int nPart;
  switch (nSide) {
    case xtpFrameBorderTop:
      nPart = kBorderTopActive;
      break;
    case xtpFrameBorderLeft:
      nPart = kBorderLeftActive;
      break;
    case xtpFrameBorderLeftCaption:
      nPart = kBorderLeftCaptionActive;
      break;
    case xtpFrameBorderRight:
      nPart = kBorderRightActive;
      break;
    case xtpFrameBorderRightCaption:
      nPart = kBorderRightCaptionActive;
      break;
    case xtpFrameBorderBottom:
      nPart = kBorderBottomActive;
      break;
    default:
      return nullptr;
  }
  // Each inactive part follows its active one.
  return &m_parts[bActive ? nPart : nPart + 1];
}

void CXTPFrameThemeOffice2007System::RefreshMetrics() {
  m_bFlatFrame = FALSE;
  // With SM_CYCAPTION at 23 and SM_CYBORDER at 1, the caption is 22 pixels high.
  m_nFrameCaptionHeight = ::GetSystemMetrics(SM_CYCAPTION) - ::GetSystemMetrics(SM_CYBORDER);
  // The theme's parts carry their colours; the caption text takes the
  // system's caption text colours.
  m_clrFrameCaptionTextActive = ::GetSysColor(COLOR_CAPTIONTEXT);
  m_clrFrameCaptionTextActiveTitle = m_clrFrameCaptionTextActive;
  m_clrFrameCaptionTextInactive = ::GetSysColor(COLOR_INACTIVECAPTIONTEXT);
  LOGFONTW lf = {};
  CFont* pRegular = m_pPaintManager ? m_pPaintManager->GetRegularFont() : nullptr;
  HGDIOBJ hFont = pRegular && pRegular->GetSafeHandle() ? pRegular->GetSafeHandle()
                                                        : ::GetStockObject(DEFAULT_GUI_FONT);
  // GetObjectW returns 0 on failure, and the caption font then stays as it was.
  if (::GetObjectW(hFont, sizeof(lf), &lf)) m_fntFrameCaption.SetStandardFont(&lf);
}

CRect CXTPFrameThemeOffice2007System::CalcFrameBorder(CXTPCommandBarsFrameHook* pFrameHook) {
  if (pFrameHook && !(pFrameHook->GetSiteStyle() & WS_MAXIMIZE) && !pFrameHook->IsDwmEnabled())
    return CRect(4, 4, 4, 4);
  // Reached for a null hook, a maximized window or one with DWM enabled. Naming the class bypasses
  // virtual dispatch, which would lead back here.
  return CXTPFramePaintManager::CalcFrameBorder(pFrameHook);
}

HRGN CXTPFrameThemeOffice2007System::CalcFrameRegion(CXTPCommandBarsFrameHook* pFrameHook, int cx,
                                                     int cy) {
  return CXTPRibbonOffice2007FrameTheme::CalcRoundedFrameRegion(pFrameHook, cx, cy);
}

void CXTPFrameThemeOffice2007System::FillFrame(CDC* pDC, CRect rc, BOOL bActive) {
  m_parts[bActive ? kCaptionActive : kCaptionInactive].Render(pDC, rc);
}

void CXTPFrameThemeOffice2007System::DrawCaptionButton(CDC* pDC, CRect rc, int nId, BOOL bSelected,
                                                       BOOL bPressed, BOOL /*bActive*/) {
  int nGlyph;
  switch (nId) {
    case SC_MINIMIZE:
      nGlyph = kGlyphMinimize9;
      break;
    case SC_MAXIMIZE:
      nGlyph = kGlyphMaximize9;
      break;
    case SC_RESTORE:
      nGlyph = kGlyphRestore9;
      break;
    case SC_CLOSE:
      nGlyph = kGlyphClose9;
      break;
    default:
      return;
  }
  if (!pDC) return;
  // Pressed wins over selected; a button in neither state gets no background, just its glyph.
  if (bPressed)
    m_parts[kCaptionButtonPressed].Render(pDC, rc);
  else if (bSelected)
    m_parts[kCaptionButtonSelected].Render(pDC, rc);
  // The larger glyph directly follows the smaller: a close button 20 wide stays at kGlyphClose9,
  // one 21 wide moves on to kGlyphClose11.
  if (GetCaptionGlyphSize(rc.Width()) == 11) ++nGlyph;
  CXTPMarkupThemePart& glyph = m_parts[nGlyph];
  if (!glyph.HasElement()) return;
  const CSize sz = XTPMarkupMeasure(glyph.GetElement(), rc.Width(), rc.Height());
  // Centres the glyph at its measured size: one 11 wide in a 29-wide button starts 9 pixels from
  // the left.
  const CPoint pt(rc.left + (rc.Width() - sz.cx) / 2, rc.top + (rc.Height() - sz.cy) / 2);
  glyph.Render(pDC, CRect(pt, sz));
}
