#include "xtp/commandbars/XTPCommandBarKeyboardTip.h"

#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPPaintManager.h"

BEGIN_MESSAGE_MAP(CXTPCommandBarKeyboardTip, CWnd)
  ON_WM_PAINT()
  ON_WM_NCHITTEST()
END_MESSAGE_MAP()

CXTPCommandBarKeyboardTip::CXTPCommandBarKeyboardTip(CXTPCommandBars* pCommandBars,
                                                     CCmdTarget* pOwner, LPCTSTR lpszCaption,
                                                     CPoint pt, int nAlign, BOOL bEnabled)
    : m_strCaption(lpszCaption ? lpszCaption : L""),
      m_pOwner(pOwner),
      m_pt(pt),
      m_bEnabled(bEnabled),
      m_pCommandBars(pCommandBars),
      m_nAlign(nAlign) {}

void CXTPCommandBarKeyboardTip::OnPaint() {
  CPaintDC dc(this);
  CXTPPaintManager* pPaintManager =
      m_pCommandBars ? m_pCommandBars->GetPaintManager() : XTPPaintManager();
  if (pPaintManager) pPaintManager->DrawKeyboardTipWindow(&dc, this, FALSE);
}

LRESULT CXTPCommandBarKeyboardTip::OnNcHitTest(CPoint /*point*/) { return HTTRANSPARENT; }
