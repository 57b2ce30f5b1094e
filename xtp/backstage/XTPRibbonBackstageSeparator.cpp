/*
 * Draws a one pixel divider on a background asked from the parent window. Both WM_PAINT and
 * WM_PRINTCLIENT end in OnDraw, which fills the client area and then hands the DC to the current
 * painter; the painter reads the vertical flag back from the separator. The separator owns its
 * painter, and SetTheme swaps it or leaves none, in which case the background stands alone.
 */
#include "xtp/backstage/XTPRibbonBackstageSeparator.h"

#include "mfc/win/Dc.h"
#include "xtp/common/XTPBufferDC.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"

IMPLEMENT_DYNAMIC(CXTPRibbonBackstageSeparator, CStatic)

BEGIN_MESSAGE_MAP(CXTPRibbonBackstageSeparator, CStatic)
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

// --- Painters ----------------------------------------------------------------------------------

CXTPRibbonBackstageSeparatorThemeResource::CXTPRibbonBackstageSeparatorThemeResource() {
  // Eight rows of 1100 1100, each padded to 16 bits.
  static const WORD kRows[8] = {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC};
  CBitmap bitmap;
  // The brush keeps its own copy of the pattern, so the bitmap may go at the end of the
  // constructor.
  if (bitmap.CreateBitmap(8, 8, 1, 1, kRows)) m_brush.CreatePatternBrush(&bitmap);
}

void CXTPRibbonBackstageSeparatorThemeResource::DrawSeparator(
    CDC* pDC, CXTPRibbonBackstageSeparator* pSeparator) {
  CRect rc;
  pSeparator->GetClientRect(&rc);
  if (pSeparator->IsVerticalStyle()) {
    CXTPResourceImage* pImage = XTPResourceImages()->GetImage(L"BACKSTAGEPANESEPARATOR");
    if (pImage)
      pImage->DrawImage(pDC, CRect(rc.right - 1, rc.top, rc.right, rc.bottom),
                        pImage->GetSource(0, 1), CRect(0, 30, 0, 30));
    return;
  }
  // With a monochrome pattern the set bits take the background colour and
  // the clear ones the text colour.
  CBrush* pOld = pDC->SelectObject(&m_brush);
  // The bits 1100 1100 thus give two grey pixels, then two white ones, along the line.
  pDC->SetTextColor(RGB(255, 255, 255));
  pDC->SetBkColor(kDotColor);
  pDC->PatBlt(rc.left, (rc.bottom - rc.top) / 2, rc.Width(), 1, PATCOPY);
  // A brush still selected into a DC cannot be deleted, and m_brush goes with its painter.
  pDC->SelectObject(pOld);
}

void CXTPRibbonBackstageSeparatorThemeOffice2013::DrawSeparator(
    CDC* pDC, CXTPRibbonBackstageSeparator* pSeparator) {
  CRect rc;
  pSeparator->GetClientRect(&rc);
  if (pSeparator->IsVerticalStyle())
    pDC->FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), kLineColor);
  else
    pDC->FillSolidRect(rc.left, (rc.bottom - rc.top) / 2, rc.Width(), 1, kLineColor);
}

// --- The separator -----------------------------------------------------------------------------

CXTPRibbonBackstageSeparator::CXTPRibbonBackstageSeparator()
    : m_pPaintManager(new CXTPRibbonBackstageSeparatorThemeResource) {}

CXTPRibbonBackstageSeparator::~CXTPRibbonBackstageSeparator() {
  delete m_pPaintManager;
  m_pPaintManager = nullptr;
}

// An unknown number leaves the pointer null, which OnDraw checks. A pointer got earlier from
// GetPaintManager is dead after this call, even when the theme is the same.
BOOL CXTPRibbonBackstageSeparator::SetTheme(int nTheme) {
  delete m_pPaintManager;
  m_pPaintManager = nullptr;
  if (nTheme == kThemeResource)
    m_pPaintManager = new CXTPRibbonBackstageSeparatorThemeResource;
  else if (nTheme == kThemeOffice2013)
    m_pPaintManager = new CXTPRibbonBackstageSeparatorThemeOffice2013;
  return TRUE;
}

void CXTPRibbonBackstageSeparator::OnDraw(CDC* pDC) {
  CRect rc;
  GetClientRect(&rc);
  HWND hParent = ::GetParent(GetSafeHwnd());
  // The brush belongs to the parent and is not deleted here; with no parent or no brush the
  // background is white.
  HBRUSH hBrush =
      hParent ? reinterpret_cast<HBRUSH>(::SendMessageW(hParent, WM_CTLCOLORSTATIC,
                                                        reinterpret_cast<WPARAM>(pDC->GetSafeHdc()),
                                                        reinterpret_cast<LPARAM>(GetSafeHwnd())))
              : nullptr;
  if (hBrush)
    ::FillRect(pDC->GetSafeHdc(), &rc, hBrush);
  else
    pDC->FillSolidRect(rc, RGB(255, 255, 255));
  if (m_pPaintManager) m_pPaintManager->DrawSeparator(pDC, this);
}

void CXTPRibbonBackstageSeparator::OnPaint() {
  CPaintDC dc(this);
  // Locals are destroyed in reverse order, so memDC ends while the paint DC is still open.
  CXTPBufferDC memDC(dc);
  OnDraw(&memDC);
}

LRESULT CXTPRibbonBackstageSeparator::OnPrintClient(WPARAM wParam, LPARAM /*lParam*/) {
  if (HDC hdc = reinterpret_cast<HDC>(wParam)) OnDraw(CDC::FromHandle(hdc));
  return 0;
}
