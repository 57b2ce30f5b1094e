/*
 * Draws progress bars in two ways, both taking the filled width from GetFilledWidth. The
 * visual-style version lays whole chunks side by side and leaves the work to the base class when
 * no style is open. The resource version stretches the body of one picture over the filled width
 * and sets the picture's edge after it; without loaded images it draws nothing.
 */
#include "xtp/themes/XTPProgressThemes.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>

#include "mfc/win/Dc.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPProgressBase.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/themes/XTPResourceTheme.h"

namespace {

constexpr int kProgressBarPart = 1;
constexpr int kProgressChunkPart = 3;
constexpr COLORREF kProgressMagenta = RGB(255, 0, 255);

}  // namespace

// --- Visual style -----------------------------------------------------------------------

CXTPProgressThemeWindowsUx::CXTPProgressThemeWindowsUx(CXTPPaintManager* pPaintManager)
    : CXTPProgressPaintManager(pPaintManager), m_themeProgress(new CXTPWinThemeWrapper) {}

CXTPProgressThemeWindowsUx::~CXTPProgressThemeWindowsUx() { delete m_themeProgress; }

void CXTPProgressThemeWindowsUx::RefreshMetrics() {
  CXTPProgressPaintManager::RefreshMetrics();
  // Until this has opened the style, DrawProgress uses the base class's drawing.
  m_themeProgress->OpenThemeData(nullptr, L"PROGRESS");
}

void CXTPProgressThemeWindowsUx::DrawProgress(CDC* pDC, CXTPProgressBase* pProgress) {
  if (!pDC || !pProgress) return;
  // Without the style the bar would not show at all.
  if (!m_themeProgress->IsThemeDataOpen()) {
    CXTPProgressPaintManager::DrawProgress(pDC, pProgress);
    return;
  }
  HDC hDC = pDC->GetSafeHdc();
  const RECT rcBar = pProgress->GetProgressRect();
  m_themeProgress->DrawThemeBackground(hDC, kProgressBarPart, 0, &rcBar, nullptr);
  RECT rcFill = rcBar;
  ::InflateRect(&rcFill, -4, -3);
  const int nFill = GetFilledWidth(rcFill.right - rcFill.left, pProgress);
  int nChunk = 0, nSpace = 0;
  // Either size may be missing from the style. For a bar 20 high the fill is 14 high, which gives
  // a chunk 9 wide.
  if (FAILED(m_themeProgress->GetThemeInt(kProgressChunkPart, 0, TMT_PROGRESSCHUNKSIZE, &nChunk)))
    nChunk = (rcFill.bottom - rcFill.top) * 2 / 3;
  if (FAILED(m_themeProgress->GetThemeInt(kProgressChunkPart, 0, TMT_PROGRESSSPACESIZE, &nSpace)))
    nSpace = 2;
  // A style answering 0 or less would make the step zero or backwards.
  nChunk = std::max(nChunk, 1);
  // Together with the chunk's minimum of 1 this keeps the divisor below at 1 or more.
  nSpace = std::max(nSpace, 0);
  // Rounds up, so a chunk that is begun counts in full: a fill of 50 with chunks of 6 and spaces
  // of 2 gives 57 / 8 = 7 chunks, the last starting at 48. A fill of 0 gives none.
  const int nChunks = (nFill + nSpace - 1 + nChunk) / (nChunk + nSpace);
  for (int i = 0; i < nChunks; ++i) {
    RECT rc = rcFill;
    rc.left = rcFill.left + i * (nChunk + nSpace);
    if (rc.left >= rcFill.right) break;
    rc.right = rc.left + nChunk;
    // A chunk that would pass the right end is cut one pixel short of it: in a fill area 100 wide,
    // the chunk from 96 to 102 ends at 99. If nothing is left of it, the loop stops.
    if (rc.right > rcFill.right) rc.right = rcFill.right - 1;
    if (rc.right <= rc.left) break;
    m_themeProgress->DrawThemeBackground(hDC, kProgressChunkPart, 0, &rc, nullptr);
  }
}

// --- Resource theme ---------------------------------------------------------------------

CXTPProgressResourceTheme::CXTPProgressResourceTheme(CXTPResourceTheme* pTheme)
    : CXTPProgressPaintManager(pTheme), m_pTheme(pTheme) {}

void CXTPProgressResourceTheme::DrawProgress(CDC* pDC, CXTPProgressBase* pProgress) {
  CXTPResourceImages* pImages = m_pTheme ? m_pTheme->m_pImages : nullptr;
  if (!pDC || !pProgress || !pImages || !pImages->IsLoaded()) return;
  const CRect rcBar(pProgress->GetProgressRect());
  if (CXTPResourceImage* pTrack = pImages->GetImage(L"PROGRESSTRACK"))
    pTrack->DrawImageTransparent(pDC, rcBar, CRect(2, 2, 2, 2), kProgressMagenta, pTrack->GetSource(0, 1));
  CXTPResourceImage* pChunk = pImages->GetImage(L"PROGRESSCHUNK");
  if (!pChunk) return;
  CRect rcFill(rcBar);
  rcFill.DeflateRect(2, 2);
  const int nFill = GetFilledWidth(rcFill.Width(), pProgress);
  // At the lower bound nothing of the chunk shows, its edge neither: an
  // empty bar draws no fill.
  if (nFill <= 0) return;
  const CRect rcSrc = pChunk->GetSource(0, 1);
  // The source's last four columns are the edge and the rest is the body. With a source 24 wide
  // the body is 20: a fill of 15 takes columns 5 to 20, a fill of 50 stretches all 20.
  const int cxBody = rcSrc.Width() - 4;
  if (cxBody <= 0) return;
  // The body's right end when the fill is narrower, so the edge shows.
  CRect rcBody(rcSrc.left + std::max(0, cxBody - nFill), rcSrc.top, rcSrc.left + cxBody,
               rcSrc.bottom);
  pChunk->DrawImage(pDC, CRect(rcFill.left, rcFill.top, rcFill.left + nFill, rcFill.bottom),
                    rcBody, CRect(2, 2, 2, 2));
  const int xEnd = rcFill.left + nFill;
  // The edge lies beyond the filled width, so it needs room there: with 3 pixels left, 3 of its
  // columns are drawn, and with 1 or none it is left out.
  if (rcFill.right - xEnd > 1) {
    const int cxEdge = std::min(4, static_cast<int>(rcFill.right - xEnd));
    const CRect rcEdge(rcSrc.left + cxBody, rcSrc.top, rcSrc.left + cxBody + cxEdge, rcSrc.bottom);
    pChunk->DrawImage(pDC, CRect(xEnd, rcFill.top, xEnd + cxEdge, rcFill.bottom), rcEdge,
                      CRect(0, 2, 0, 2));
  }
}
