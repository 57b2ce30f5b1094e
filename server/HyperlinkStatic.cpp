#include "server/HyperlinkStatic.h"

#include <shellapi.h>

BEGIN_MESSAGE_MAP(CHyperlinkStatic, CStatic)
  ON_WM_PAINT()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSELEAVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
constexpr COLORREF kLinkColor = RGB(0, 0, 255);
}

CHyperlinkStatic::CHyperlinkStatic()
    : m_hHandCursor(::LoadCursor(nullptr, IDC_HAND)),
      m_hArrowCursor(::LoadCursor(nullptr, IDC_ARROW)) {}

void CHyperlinkStatic::PreSubclassWindow() {
  CStatic::PreSubclassWindow();
  // Statics see the mouse only with SS_NOTIFY.
  ModifyStyle(0, SS_NOTIFY);
  GetWindowText(m_strCaption);
}

void CHyperlinkStatic::CreateUnderlineFont() {
  if (m_bFontCreated) return;
  LOGFONT lf{};
  HFONT hFont = nullptr;
  if (CWnd* pParent = GetParent())
    hFont = reinterpret_cast<HFONT>(pParent->SendMessage(WM_GETFONT));
  if (!hFont) hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  ::GetObject(hFont, sizeof(lf), &lf);
  lf.lfUnderline = TRUE;
  m_bFontCreated = m_fontUnderline.CreateFontIndirect(&lf) ? 1 : 0;
}

CRect CHyperlinkStatic::GetCaptionRect() {
  if (!m_bSizeMeasured) {
    CreateUnderlineFont();
    HDC hDC = ::GetDC(m_hWnd);
    if (hDC) {
      HGDIOBJ hOld = ::SelectObject(hDC, m_fontUnderline.GetSafeHandle());
      SIZE size{};
      if (::GetTextExtentPoint32W(hDC, m_strCaption, m_strCaption.GetLength(), &size)) {
        m_nCaptionWidth = size.cx;
        m_nCaptionHeight = size.cy;
        m_bSizeMeasured = 1;
      }
      ::SelectObject(hDC, hOld);
      ::ReleaseDC(m_hWnd, hDC);
    }
  }
  return CRect(0, 0, m_nCaptionWidth, m_nCaptionHeight);
}

void CHyperlinkStatic::DrawCaption(CDC* pDC) {
  CreateUnderlineFont();
  CFont* pOldFont = m_bFontCreated ? pDC->SelectObject(&m_fontUnderline) : nullptr;
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(kLinkColor);
  pDC->TextOut(0, 0, m_strCaption);
  if (pOldFont) pDC->SelectObject(pOldFont);
}

void CHyperlinkStatic::OnPaint() {
  CPaintDC dc(this);
  DrawCaption(&dc);
}

void CHyperlinkStatic::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bTracking) {
    TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, m_hWnd, 0};
    m_bTracking = ::TrackMouseEvent(&tme) ? 1 : 0;
  } else {
    ::SetCursor(GetCaptionRect().PtInRect(point) ? m_hHandCursor : m_hArrowCursor);
  }
  CStatic::OnMouseMove(nFlags, point);
}

void CHyperlinkStatic::OnMouseLeave() {
  m_bTracking = 0;
  ::SetCursor(m_hArrowCursor);
  CStatic::OnMouseLeave();
}

void CHyperlinkStatic::OnLButtonDown(UINT nFlags, CPoint point) {
  if (GetCaptionRect().PtInRect(point)) OpenLinkTarget();
  CStatic::OnLButtonDown(nFlags, point);
}

void CHyperlinkStatic::OpenLinkTarget() {
  // A target that cannot be opened is ignored.
  ::ShellExecuteW(nullptr, L"open", m_strLink, nullptr, nullptr, SW_SHOWNORMAL);
}

void CHyperlinkStatic::OnDestroy() {
  m_fontUnderline.DeleteObject();
  m_bFontCreated = 0;
  CStatic::OnDestroy();
}
