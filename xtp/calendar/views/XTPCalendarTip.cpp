/*
 * Shows one text in a popup window that the calendar sizes, places and shows itself. The caller
 * creates the window, sets text, font and theme, asks CalcTipSize for the size, places the window
 * with SetHoverRect and shows it with Activate. Painting runs from OnPaint through Draw, which
 * picks one of three styles from the parent's paint theme and the tip's own theme. Measuring and
 * the classic and themed styles share IsLongText, so that they agree on whether a text wraps.
 */
#include "xtp/calendar/views/XTPCalendarTip.h"

#include <algorithm>

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"

BEGIN_MESSAGE_MAP(CXTPCalendarTip, CWnd)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_NCHITTEST()
END_MESSAGE_MAP()

namespace {

// Measured on the screen DC.
CSize MeasureText(CFont* pFont, const CString& strText, UINT uFormat) {
  // A null window gives the DC of the whole screen, so a text can be measured before the tip's
  // window exists.
  CClientDC dc(nullptr);
  CXTPFontDC fnt(&dc, pFont);
  // When wrapping, the width is the limit and DrawText works out the height; on a single line it
  // moves the right edge to the text's end. The 20 is just a starting value.
  RECT rc = {0, 0, CXTPCalendarTip::kWrapWidth, 20};
  ::DrawTextW(dc.GetSafeHdc(), strText, strText.GetLength(), &rc,
              uFormat | DT_CALCRECT | DT_NOPREFIX);
  return CSize(rc.right - rc.left, rc.bottom - rc.top);
}

void DrawTipText(CDC* pDC, const CString& strText, CRect rc, UINT uFormat) {
  RECT r = rc;
  ::DrawTextW(pDC->GetSafeHdc(), strText, strText.GetLength(), &r, uFormat | DT_NOPREFIX);
}

}  // namespace

CXTPCalendarTip::CXTPCalendarTip()
    : m_rcHover{0, 0, 0, 0},
      m_pFont(nullptr),
      m_pParentWnd(nullptr),
      m_bAdvancedMode(FALSE),
      m_pTheme(nullptr) {}

CXTPCalendarTip::~CXTPCalendarTip() = default;

BOOL CXTPCalendarTip::Create(CWnd* pParentWnd) {
  // A second call keeps the window and its first parent, even when another parent is passed.
  if (m_hWnd) return TRUE;
  m_pParentWnd = pParentWnd;
  LPCTSTR pcszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW), nullptr, nullptr);
  // The window starts hidden and without size; SetHoverRect and Activate give it both.
  return CreateEx(0, pcszClass, nullptr, WS_POPUP, CRect(0, 0, 0, 0), pParentWnd, 0);
}

// "Weekly sales report" is long, with its space at index 6; "Appointments today" is not, since its
// first space is at index 12. The length test also keeps the loop's indexes inside the text.
BOOL CXTPCalendarTip::IsLongText(const CString& strText) {
  if (strText.GetLength() < 12) return FALSE;
  for (int i = 0; i < 11; ++i)
    if (strText[i] == L' ') return TRUE;
  return FALSE;
}

CSize CXTPCalendarTip::CalcTipSize(BOOL bFitToText) {
  if (!bFitToText) {
    const CSize size = MeasureText(m_pFont, m_strTipText, DT_WORDBREAK);
    return CSize(160, size.cy + 6);
  }
  const CSize size =
      MeasureText(m_pFont, m_strTipText, IsLongText(m_strTipText) ? DT_WORDBREAK : DT_SINGLELINE);
  // A text of 100 by 16 pixels gives 115 by 22; the 6 extra pixels of height are the 3-pixel
  // margins above and below the text.
  return CSize(size.cx + 15, size.cy + 6);
}

// The rectangle is in screen coordinates, as the window is a popup. Before Create it is only
// stored, and Create does not apply it.
void CXTPCalendarTip::SetHoverRect(const CRect& rc) {
  m_rcHover = rc;
  if (m_hWnd)
    SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void CXTPCalendarTip::Activate(BOOL bShow, BOOL bAdvanced) {
  if (!m_hWnd) return;
  if (bShow) {
    m_bAdvancedMode = bAdvanced;
    // A region stays with a window until replaced, so without a theme the null region restores the
    // full rectangle after an earlier themed shape.
    if (m_pTheme)
      m_pTheme->SetTipRegion(this);
    else
      SetWindowRgn(nullptr, FALSE);
    InvalidateRect(nullptr, FALSE);
  }
  ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

LRESULT CXTPCalendarTip::OnNcHitTest(CPoint /*point*/) { return HTTRANSPARENT; }

// TRUE reports the background as erased, which leaves all painting to OnPaint and avoids flicker.
BOOL CXTPCalendarTip::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CXTPCalendarTip::OnPaint() {
  CPaintDC dc(this);
  Draw(&dc);
}

void CXTPCalendarTip::Draw(CDC* pDC) {
  CRect rc;
  GetClientRect(&rc);
  pDC->SetBkMode(TRANSPARENT);
  auto* pCalendar = m_pParentWnd && m_pParentWnd->IsKindOf(RUNTIME_CLASS(CXTPCalendarControl))
                        ? static_cast<CXTPCalendarControl*>(m_pParentWnd)
                        : nullptr;
  // Tested before the tip's own theme, so paint theme 3 draws flat even when m_pTheme is set.
  if (pCalendar && pCalendar->GetPaintTheme() == 3)
    DrawFlat(pDC, rc);
  else if (!m_pTheme)
    DrawClassic(pDC, rc);
  else
    DrawThemed(pDC, rc);
}

void CXTPCalendarTip::DrawFlat(CDC* pDC, CRect rc) {
  pDC->FillSolidRect(&rc, RGB(255, 255, 255));
  pDC->Draw3dRect(&rc, RGB(190, 190, 190), RGB(190, 190, 190));
  CXTPFontDC fnt(pDC, m_pFont);
  pDC->SetTextColor(RGB(93, 93, 93));
  // This style wraps short texts too. CalcTipSize measures those on one line and adds 15 pixels,
  // of which 9 remain after the margins, so they still fit.
  UINT uFormat = DT_WORDBREAK | DT_EXPANDTABS;
  if (GetExStyle() & WS_EX_LAYOUTRTL) uFormat |= DT_RIGHT | DT_RTLREADING;
  rc.DeflateRect(3, 3);
  DrawTipText(pDC, m_strTipText, rc, uFormat);
}

void CXTPCalendarTip::DrawClassic(CDC* pDC, CRect rc) {
  pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_INFOBK));
  pDC->Draw3dRect(&rc, RGB(241, 239, 226), RGB(113, 111, 100));
  CXTPFontDC fnt(pDC, m_pFont);
  pDC->SetTextColor(::GetSysColor(COLOR_INFOTEXT));
  rc.left += 3;
  rc.top += 3;
  DrawTipText(pDC, m_strTipText, rc, IsLongText(m_strTipText) ? DT_WORDBREAK : DT_SINGLELINE);
}

// Needs m_pTheme, which Draw has checked before it chooses this style.
void CXTPCalendarTip::DrawThemed(CDC* pDC, CRect rc) {
  // -1: the colours derive from the theme's own base colour.
  const COLORREF clrThemeBase = COLORREF(-1);
  m_pTheme->DrawTipRect(pDC, rc, m_pTheme->GetColor(120, clrThemeBase),
                        m_pTheme->GetColor(101, clrThemeBase),
                        m_pTheme->GetColor(102, clrThemeBase));
  CFont* pFont = m_pTheme->GetTipFont();
  CXTPFontDC fnt(pDC, pFont);
  pDC->SetTextColor(m_bAdvancedMode
                        ? CXTPDrawHelpers::LightenColor(120, m_pTheme->GetBaseColor())
                        : RGB(0, 0, 0));
  rc.DeflateRect(3, 3);
  const BOOL bLong = IsLongText(m_strTipText);
  // Centred vertically: measure first, then place the text block.
  RECT rcText = rc;
  ::DrawTextW(pDC->GetSafeHdc(), m_strTipText, m_strTipText.GetLength(), &rcText,
              (bLong ? DT_WORDBREAK : DT_SINGLELINE) | DT_CALCRECT | DT_NOPREFIX);
  CRect rcDraw = rc;
  // A height of 40 and a text of 16 move the top down by 12. The lower bound of 0 keeps a text
  // taller than the tip from starting above it.
  rcDraw.top = rc.top + std::max(0, (rc.Height() - static_cast<int>(rcText.bottom - rcText.top)) / 2);
  UINT uFormat = bLong ? DT_WORDBREAK : DT_SINGLELINE;
  if (m_bAdvancedMode && !bLong) uFormat |= DT_CENTER;
  DrawTipText(pDC, m_strTipText, rcDraw, uFormat);
}
