/*
 * Records a DC's clip, font, background mode and colours once, then puts them back after each row
 * and at the end of the run. A row calls BeginRow, UseFont and perhaps GetLinesPen, then EndRow.
 * The clip must be reset between rows because BeginRow can only narrow it.
 */
#include "controls/tree/ZELTreePaintRun.h"

BOOL CZELTreePaintRun::Suits(CDC* pDC) {
  const HDC hDC = pDC != nullptr ? pDC->GetSafeHdc() : nullptr;
  return hDC != nullptr && ::GetDeviceCaps(hDC, TECHNOLOGY) == DT_RASDISPLAY &&
         ::GetMapMode(hDC) == MM_TEXT && ::GetGraphicsMode(hDC) == GM_COMPATIBLE;
}

CZELTreePaintRun::CZELTreePaintRun(CDC* pDC, const CRect& rcClient)
    : m_hDC(pDC->GetSafeHdc()), m_rcClient(rcClient) {
  m_hClip = ::CreateRectRgn(0, 0, 0, 0);
  // GetClipRgn gives 1 only when the DC has a clip region. Otherwise the handle becomes null,
  // which SelectClipRgn later takes as removing the clip.
  if (m_hClip != nullptr && ::GetClipRgn(m_hDC, m_hClip) != 1) {
    ::DeleteObject(m_hClip);
    m_hClip = nullptr;
  }
  m_hFont = ::GetCurrentObject(m_hDC, OBJ_FONT);
  m_nBkMode = ::GetBkMode(m_hDC);
  m_clrBk = ::GetBkColor(m_hDC);
  m_clrText = ::GetTextColor(m_hDC);
}

CZELTreePaintRun::~CZELTreePaintRun() {
  ::SelectClipRgn(m_hDC, m_hClip);
  // SelectClipRgn works with a copy, so the region can be deleted right after it.
  if (m_hClip != nullptr) ::DeleteObject(m_hClip);
  if (m_hFont != nullptr) ::SelectObject(m_hDC, m_hFont);
  ::SetBkMode(m_hDC, m_nBkMode);
  ::SetBkColor(m_hDC, m_clrBk);
  ::SetTextColor(m_hDC, m_clrText);
  if (m_hLinesPen != nullptr) ::DeleteObject(m_hLinesPen);
}

BOOL CZELTreePaintRun::Serves(const CDC* pDC) const {
  return pDC != nullptr && pDC->GetSafeHdc() == m_hDC;
}

void CZELTreePaintRun::BeginRow(const CRect& rect, BOOL noClip) {
  if (!noClip) ::IntersectClipRect(m_hDC, rect.left, rect.top, rect.right, rect.bottom);
}

void CZELTreePaintRun::EndRow(HFONT hTemporaryFont) {
  ::SelectClipRgn(m_hDC, m_hClip);
  // Any other font stays selected, which lets UseFont skip a SelectObject for the next row.
  if (hTemporaryFont != nullptr && ::GetCurrentObject(m_hDC, OBJ_FONT) == hTemporaryFont)
    ::SelectObject(m_hDC, m_hFont);
  ::SetBkMode(m_hDC, m_nBkMode);
  ::SetBkColor(m_hDC, m_clrBk);
  ::SetTextColor(m_hDC, m_clrText);
}

void CZELTreePaintRun::UseFont(HFONT hFont) {
  // A row without a font draws in the DC's own, as on its own.
  const HGDIOBJ hWanted = hFont != nullptr ? hFont : m_hFont;
  if (hWanted != nullptr && ::GetCurrentObject(m_hDC, OBJ_FONT) != hWanted)
    ::SelectObject(m_hDC, hWanted);
}

// The run owns the pen. A call with another colour deletes the previous one, so a caller must not
// keep it selected or stored across calls.
HPEN CZELTreePaintRun::GetLinesPen(COLORREF clr) {
  if (m_hLinesPen != nullptr && clr != m_clrLines) {
    ::DeleteObject(m_hLinesPen);
    m_hLinesPen = nullptr;
  }
  if (m_hLinesPen == nullptr) {
    LOGBRUSH lb = {BS_SOLID, clr, 0};
    m_hLinesPen = ::ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &lb, 0, nullptr);
    m_clrLines = clr;
  }
  return m_hLinesPen;
}
