#include "server/HorzEtchedLine.h"

BEGIN_MESSAGE_MAP(CHorzEtchedLine, CStatic)
  ON_WM_PAINT()
END_MESSAGE_MAP()

void CHorzEtchedLine::DrawLine(CDC* pDC, const CRect& rcClient) {
  pDC->Draw3dRect(rcClient.left, rcClient.top + rcClient.Height() / 2, rcClient.Width(), 2,
                  ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

void CHorzEtchedLine::OnPaint() {
  CPaintDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  DrawLine(&dc, rc);
}
