/*
 * Paints the tabs and contextual tab headers of a ribbon with flat fills from a fixed colour
 * table, and leaves the other pieces to the archive-driven base painter. RefreshMetrics sets the
 * colours and then has ReadStyleArchive load the base's parts from the style resource. DrawTab and
 * DrawContextHeaders use no parts: both take their context colours from the same eight-row table,
 * so a tab and its header match. Headers are drawn through GDI+ when the constructor managed to
 * start it, otherwise through plain GDI, and the token kept by the object decides which.
 */
#include "xtp/ribbon/XTPRibbonOffice2013Theme.h"

#include <windows.h>

#include <algorithm>
// GDI+'s headers use min and max unqualified.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include "mfc/win/Module.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPScreenMetrics.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"
#include "xtp/themes/XTPCommandBarsModernUITheme.h"
#include "xtp/themes/XTPStyleArchive.h"

namespace {

// Marks a painter whose GDI+ startup failed; the destructor and DrawContextHeaders both test for
// it.
constexpr ULONG_PTR kOffice2013NoGdiplus = static_cast<ULONG_PTR>(-1);

// One table row: the accent fills the thin strip on top of a header, the light colour fills the
// header body and the tabs, and the text colour is for the header caption.
struct Office2013ContextColors {
  COLORREF clrAccent, clrLight, clrText;
};
const Office2013ContextColors kContextColors[8] = {
    {RGB(255, 255, 255), RGB(255, 255, 255), RGB(102, 102, 102)},
    {RGB(43, 87, 154), RGB(213, 225, 242), RGB(62, 109, 181)},
    {RGB(242, 203, 29), RGB(255, 251, 230), RGB(152, 119, 21)},
    {RGB(73, 163, 73), RGB(230, 243, 230), RGB(73, 138, 73)},
    {RGB(226, 101, 102), RGB(248, 212, 212), RGB(202, 90, 92)},
    {RGB(201, 89, 156), RGB(252, 240, 247), RGB(161, 64, 122)},
    {RGB(153, 200, 233), RGB(205, 230, 247), RGB(1, 89, 138)},
    {RGB(255, 157, 0), RGB(255, 248, 237), RGB(207, 92, 10)},
};

// An index outside 0 to 7 falls back to row 0, so 8 or -1 gives the white row instead of reading
// past the table.
const Office2013ContextColors& Office2013ContextRow(int nColor) { return kContextColors[nColor >= 0 && nColor <= 7 ? nColor : 0]; }

// Used for the GDI+ fills of a header; the caption brush is built separately with alpha 255.
Gdiplus::Color Office2013Opaque254(COLORREF clr) {
  return Gdiplus::Color(254, GetRValue(clr), GetGValue(clr), GetBValue(clr));
}

}  // namespace

// The token member starts as the failure mark and is replaced only when startup returns Ok, so a
// failed startup still leaves a usable painter that draws headers with GDI.
CXTPRibbonOffice2013Theme::CXTPRibbonOffice2013Theme(CXTPPaintManager* pPaintManager)
    : CXTPRibbonMarkupTheme(pPaintManager), m_nGdiplusToken(kOffice2013NoGdiplus) {
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR nToken = 0;
  if (Gdiplus::GdiplusStartup(&nToken, &input, nullptr) == Gdiplus::Ok) m_nGdiplusToken = nToken;
}

// Shuts down only a startup that succeeded. GDI+ objects must be gone by then, which holds here
// because DrawContextHeaders creates and destroys its own within each pass of the loop.
CXTPRibbonOffice2013Theme::~CXTPRibbonOffice2013Theme() {
  if (m_nGdiplusToken != kOffice2013NoGdiplus) Gdiplus::GdiplusShutdown(m_nGdiplusToken);
}

COLORREF CXTPRibbonOffice2013Theme::GetContextAccentColor(int nColor) { return Office2013ContextRow(nColor).clrAccent; }
COLORREF CXTPRibbonOffice2013Theme::GetContextLightColor(int nColor) { return Office2013ContextRow(nColor).clrLight; }
COLORREF CXTPRibbonOffice2013Theme::GetContextTextColor(int nColor) { return Office2013ContextRow(nColor).clrText; }

// Looks for the archive in the resource module first, then in the application instance, then in
// the module of the running executable. RefreshMetrics calls this each time, and LoadParts itself
// sees to it that the parts are loaded once.
void CXTPRibbonOffice2013Theme::ReadStyleArchive() {
  HMODULE hModule = XTPResourceImages()->GetResourceModule();
  if (!hModule) hModule = AfxGetInstanceHandle();
  if (!hModule) hModule = ::GetModuleHandleW(nullptr);
  CXTPStyleArchive archive;
  // The system popup's parts are parsed in the command-bar theme's markup
  // context, where it has one.
  auto* pTheme = dynamic_cast<CXTPCommandBarsModernUITheme*>(m_pPaintManager);
  CXTPMarkupContext* pPopupContext = pTheme ? pTheme->GetMarkupContext() : nullptr;
  // Without a popup context from the command-bar theme, the popup parts share this painter's own
  // context. If the archive does not open, LoadParts is not called.
  if (archive.Open(hModule, L"XTP_IDR_OFFICE2013_STYLE"))
    LoadParts(archive.GetHandle(), pPopupContext ? pPopupContext : m_pMarkupContext);
}

// The base runs first so that the colours assigned here have the last word.
void CXTPRibbonOffice2013Theme::RefreshMetrics() {
  CXTPRibbonMarkupTheme::RefreshMetrics();
  m_clrRibbonFace = RGB(255, 255, 255);
  m_clrMinimizedFrameEdgeHighLight = RGB(255, 255, 255);
  m_clrMinimizedFrameEdgeShadow = RGB(255, 255, 255);
  m_clrGroupOptionGlyph = RGB(119, 119, 119);
  m_clrGroupCaption = RGB(119, 119, 119);
  // The tab text colours come from the image resources' "Ribbon" section, with XTP_COLOR_UNSET as
  // the default passed for each key. Without a tab painter or a colour set this step is skipped.
  if (CXTPTabPaintManagerColorSet* pSet =
          m_pTabPaintManager ? m_pTabPaintManager->GetColorSet() : nullptr) {
    CXTPResourceImages* pImages = XTPResourceImages();
    pSet->m_clrButtonText.SetCustomValue(
        pImages->GetIniColor(L"Ribbon", L"TabTextNormal", XTP_COLOR_UNSET));
    pSet->m_clrHighlightText.SetCustomValue(
        pImages->GetIniColor(L"Ribbon", L"TabTextHighlighted", XTP_COLOR_UNSET));
    pSet->m_clrSelectedText.SetCustomValue(
        pImages->GetIniColor(L"Ribbon", L"TabTextSelected", XTP_COLOR_UNSET));
  }
  ReadStyleArchive();
}

// Gives 28 when there is no bar, no frame hook or DWM is off; otherwise the system's caption
// height.
int CXTPRibbonOffice2013Theme::GetCaptionHeight(const CXTPRibbonBar* pRibbonBar) {
  CXTPCommandBarsFrameHook* pHook = pRibbonBar ? pRibbonBar->GetFrameHook() : nullptr;
  if (!pHook || !pHook->IsDwmEnabled()) return 28;
  return XTPFrameMetrics().cyCaption;
}

// Fills the tab's background only and draws no text. A tab whose bar or tab strip is missing is
// left unpainted.
void CXTPRibbonOffice2013Theme::DrawTab(CDC* pDC, CXTPRibbonTab* pTab) {
  CRect rc = pTab->GetRect();
  CXTPRibbonBar* pRibbonBar = pTab->GetRibbonBar();
  CXTPRibbonControlTab* pStrip = pRibbonBar ? pRibbonBar->GetControlTab() : nullptr;
  if (!pStrip) return;
  CXTPTabPaintManager::InflateRectForPosition(rc, pStrip->GetPosition(), CRect(0, 1, 0, -2));
  if (pStrip->GetSelectedItem() == pTab) {
    // Grey first, then white inset by one pixel on the left, top and right but reaching one pixel
    // below. For a rectangle (10, 0, 60, 24) the white covers (11, 1, 59, 25), leaving a grey
    // outline that is open at the bottom. The selected tab uses row 0 whatever its context colour.
    pDC->FillSolidRect(rc, RGB(225, 225, 225));
    pDC->FillSolidRect(CRect(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom + 1),
                       GetContextLightColor(0));
    return;
  }
  pDC->FillSolidRect(rc, GetContextLightColor(pTab->GetContextColor()));
}

void CXTPRibbonOffice2013Theme::DrawContextHeaders(CDC* pDC, CXTPRibbonBar* pRibbonBar,
                                                   CXTPRibbonTabContextHeaders* pHeaders) {
  if (!pHeaders) return;
  CXTPCommandBars* pCommandBars = pRibbonBar ? pRibbonBar->GetCommandBars() : nullptr;
  const BOOL bUpper = pCommandBars && pCommandBars->m_bUpperCaseMenus;
  CFont* pTabFont = m_pTabPaintManager ? m_pTabPaintManager->GetFont() : nullptr;
  // A font object without a GDI handle counts as no font; measuring and drawing then use the font
  // already in the DC.
  if (pTabFont && !pTabFont->GetSafeHandle()) pTabFont = nullptr;
  for (int i = 0; i < pHeaders->GetCount(); ++i) {
    CXTPRibbonTabContextHeader* pHeader = pHeaders->GetAt(i);
    CString strCaption = pHeader->m_strCaption;
    if (bUpper) strCaption.MakeUpper();
    const CRect H = pHeader->m_rcHeader;
    // Strip and body share the edge at top + 4, so they neither overlap nor leave a gap.
    const CRect rcStrip(H.left, H.top, H.right, H.top + 4);
    const CRect rcBody(H.left, H.top + 4, H.right, H.bottom);
    const Office2013ContextColors& row = Office2013ContextRow(pHeader->m_nColor);

    // Measured in the tab font the caption is drawn in: the DC's own font
    // put the caption off centre.
    CFont* pOld = pTabFont ? pDC->SelectObject(pTabFont) : nullptr;
    const CSize szCaption = pDC->GetTextExtent(strCaption);
    // Caps the caption at the body width less 10, then moves the left edge to centre it. In a body
    // 100 wide, a caption of 60 starts at 20, while one of 200 is capped at 90 and starts at 5.
    // The right edge stays at the body's, so longer text is trimmed with an ellipsis.
    const int w = std::min<int>(szCaption.cx, rcBody.Width() - 10);
    CRect rcText = rcBody;
    rcText.left += (rcBody.Width() - w) / 2;

    if (m_nGdiplusToken != kOffice2013NoGdiplus) {
      // The tab font was needed only for measuring, since GDI+ builds its own font below. Clearing
      // pOld records that the DC already has its old font back.
      if (pOld) pDC->SelectObject(pOld);
      pOld = nullptr;
      Gdiplus::Graphics graphics(pDC->GetSafeHdc());
      // Source copy makes the two fills replace the pixels beneath instead of blending with them;
      // it is switched to source over before the text so that smoothed glyph edges blend with the
      // body.
      graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
      Gdiplus::SolidBrush brushAccent(Office2013Opaque254(row.clrAccent));
      Gdiplus::SolidBrush brushLight(Office2013Opaque254(row.clrLight));
      graphics.FillRectangle(&brushAccent, rcStrip.left, rcStrip.top, rcStrip.Width(),
                             rcStrip.Height());
      graphics.FillRectangle(&brushLight, rcBody.left, rcBody.top, rcBody.Width(), rcBody.Height());
      rcText.top += (rcBody.Height() - szCaption.cy) / 2;
      LOGFONTA lf = {};
      HFONT hFont = pTabFont ? static_cast<HFONT>(pTabFont->GetSafeHandle())
                             : static_cast<HFONT>(::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT));
      Gdiplus::Font* pFont = nullptr;
      if (::GetObjectA(hFont, sizeof(lf), &lf)) pFont = new Gdiplus::Font(pDC->GetSafeHdc(), &lf);
      // Covers both a font that could not be described and one GDI+ refused, for instance a
      // non-TrueType face. The replacement is built from the font selected in the DC, and either
      // one is deleted after drawing.
      if (!pFont || pFont->GetLastStatus() != Gdiplus::Ok) {
        delete pFont;
        pFont = new Gdiplus::Font(pDC->GetSafeHdc());
      }
      Gdiplus::StringFormat format(Gdiplus::StringFormatFlagsNoWrap, LANG_USER_DEFAULT);
      format.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
      format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
      graphics.SetCompositingMode(Gdiplus::CompositingModeSourceOver);
      Gdiplus::SolidBrush brushText(Gdiplus::Color(255, GetRValue(row.clrText),
                                                   GetGValue(row.clrText), GetBValue(row.clrText)));
      const Gdiplus::RectF rcLayout(static_cast<Gdiplus::REAL>(rcText.left),
                                    static_cast<Gdiplus::REAL>(rcText.top),
                                    static_cast<Gdiplus::REAL>(rcText.Width()),
                                    static_cast<Gdiplus::REAL>(rcText.Height()));
      graphics.DrawString(strCaption, strCaption.GetLength(), pFont, rcLayout, &format, &brushText);
      delete pFont;
      continue;
    }
    // The GDI path, with the tab font still selected for DrawText; it is put back at the end of
    // each header.
    pDC->FillSolidRect(rcStrip, row.clrAccent);
    pDC->FillSolidRect(rcBody, row.clrLight);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(row.clrText);
    pDC->DrawText(strCaption, rcText, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (pOld) pDC->SelectObject(pOld);
  }
}
