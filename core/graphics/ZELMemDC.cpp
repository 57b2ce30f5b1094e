#include "core/graphics/ZELMemDC.h"

IMPLEMENT_DYNAMIC(CZELMemDC, CDC)

CZELMemDC::CZELMemDC(CDC* pDC, CRect rect) : m_pDC(pDC), m_rect(rect) {
  if (!pDC || !pDC->GetSafeHdc()) {
    m_pDC = nullptr;  // nothing to draw on: every call below is a no-op
    return;
  }
  m_bMemDC = !pDC->IsPrinting();
  if (!m_bMemDC) {
    ShareTarget();
    return;
  }
  pDC->LPtoDP(&m_rect);
  m_rect.NormalizeRect();  // mapping modes with y up give a flipped device rectangle
  if (m_rect.IsRectEmpty() || !CreateCompatibleDC(pDC) ||
      !m_bitmap.CreateCompatibleBitmap(pDC, m_rect.Width(), m_rect.Height())) {
    // Without the off-screen resources the picture still reaches the target.
    if (m_hDC) DeleteDC();
    m_bMemDC = FALSE;
    m_rect = rect;
    ShareTarget();
    return;
  }
  m_pOldBitmap = SelectObject(&m_bitmap);
  SetMapMode(pDC->GetMapMode());
  CRect rectLogical = m_rect;
  pDC->DPtoLP(&rectLogical);
  SetWindowOrg(rectLogical.left, rectLogical.top);
}

void CZELMemDC::ShareTarget() {
  m_hDC = m_pDC->m_hDC;
  m_hAttribDC = m_pDC->m_hAttribDC;
  m_bPrinting = m_pDC->m_bPrinting;
}

CZELMemDC::~CZELMemDC() { Flush(); }

void CZELMemDC::Flush() {
  if (!m_pDC) return;
  if (m_bMemDC) {
    SetWindowOrg(0, 0);
    SetMapMode(MM_TEXT);
    // The copy goes to the target's device position whatever its mapping.
    HDC hTarget = m_pDC->m_hDC;
    int nSaved = ::SaveDC(hTarget);
    ::SetMapMode(hTarget, MM_TEXT);
    ::SetWindowOrgEx(hTarget, 0, 0, nullptr);
    ::SetViewportOrgEx(hTarget, 0, 0, nullptr);
    ::BitBlt(hTarget, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), m_hDC, 0, 0,
             SRCCOPY);
    ::RestoreDC(hTarget, nSaved);
    if (m_pOldBitmap) SelectObject(static_cast<HGDIOBJ>(m_pOldBitmap->GetSafeHandle()));
    m_pOldBitmap = nullptr;
  } else {
    // The handles are the target's: they must not be deleted with this object.
    m_hDC = nullptr;
    m_hAttribDC = nullptr;
  }
  m_pDC = nullptr;
}
