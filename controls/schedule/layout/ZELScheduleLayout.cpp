/*
 * Places a layout item inside the rectangle it is given and draws its frame and text. ResolvePos
 * turns the stored position into coordinates and GetItemRect clips them, while DrawText passes the
 * item's format on to DrawTextFit. Nothing here selects m_font: text is measured and drawn with
 * the font already in the device context, so a caller selects it first.
 */
#include "controls/schedule/layout/ZELScheduleLayout.h"

#include <algorithm>

#include "core/graphics/ColorUtils.h"

LOGFONT ZELIconTitleLogFont(LONG nHeight) {
  LOGFONT lf = {};
  if (!::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0)) {
    lf = LOGFONT{};
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    wcscpy_s(lf.lfFaceName, L"Tahoma");
  }
  lf.lfHeight = nHeight;
  return lf;
}

void ZELCreateFont(CFont& font, const LOGFONT& lf) {
  font.DeleteObject();
  font.CreateFontIndirect(&lf);
}

CZELScheduleLayout::CZELScheduleLayout() { ZELCreateFont(m_font, ZELIconTitleLogFont(-11)); }

CZELScheduleLayout::~CZELScheduleLayout() = default;

void CZELScheduleLayout::CopyBaseFrom(const CZELScheduleLayout& other) {
  m_nStyle = other.m_nStyle;
  m_nFormat = other.m_nFormat;
  if (other.m_font.m_hObject) m_font.CopyFrom(const_cast<CZELFont&>(other.m_font));
  m_rcPos = other.m_rcPos;
}

RECT CZELScheduleLayout::ResolvePos(RECT rc) const {
  // From 10 to 110, a position of 5 gives 15, -1 gives 110 and -21 gives 90. Zero means the low
  // edge, so the default all-zero position is an empty rectangle.
  auto resolve = [](LONG pos, LONG low, LONG high) { return pos < 0 ? high + 1 + pos : low + pos; };
  return RECT{resolve(m_rcPos.left, rc.left, rc.right), resolve(m_rcPos.top, rc.top, rc.bottom),
              resolve(m_rcPos.right, rc.left, rc.right),
              resolve(m_rcPos.bottom, rc.top, rc.bottom)};
}

RECT CZELScheduleLayout::GetItemRect(RECT rc) const {
  const RECT item = ResolvePos(rc);
  RECT out;
  if (!::IntersectRect(&out, &item, &rc)) ::SetRectEmpty(&out);
  return out;
}

void CZELScheduleLayout::DrawFrame(CDC* pDC, RECT rc, COLORREF clr) const {
  if (m_nStyle != styleSunken && m_nStyle != styleRaised) return;
  const int sign = m_nStyle == styleSunken ? -1 : 1;
  pDC->FillSolidRect(&rc, ShiftColor(clr, sign * 10));
  pDC->Draw3dRect(&rc, ShiftColor(clr, sign * 25), ShiftColor(clr, -sign * 25));
}

void CZELScheduleLayout::DrawText(CDC* pDC, CString strText, RECT rc) const {
  DrawTextFit(pDC, strText, &rc, m_nFormat);
}

namespace {

// The height of text measured in rc with the format's word-break setting.
CRect Measure(CDC* pDC, const CString& text, const RECT& rc, UINT f) {
  CRect m(rc);
  pDC->DrawText(text, &m, (f & ~(UINT)(DT_VCENTER | DT_BOTTOM)) | DT_CALCRECT | DT_NOPREFIX);
  return m;
}

}  // namespace

void CZELScheduleLayout::DrawTextFit(CDC* pDC, CString strText, RECT* pRect, UINT nFormat) {
  UINT f = nFormat | kNoPrefix;
  CRect rect(*pRect);
  if (!pDC->RectVisible(&rect)) return;
  // GDI aligns and shortens a single line itself; the default format 0x8830 contains this bit and
  // ends here.
  if (f & kSingleLine) {
    pDC->DrawText(strText, &rect, f);
    return;
  }
  int nAvail = rect.Height();
  CRect rcLine(rect);
  rcLine.right += 100;
  const int nLine = Measure(pDC, L"W", rcLine, f).Height();
  // At least one line counts as available, so a rectangle lower than the font still keeps a line
  // of text.
  if (nLine > nAvail) nAvail = nLine;

  CRect m = Measure(pDC, strText, rect, f);
  if (m.Height() > nAvail && (f & kEndEllipsis)) {
    f &= ~(UINT)kEndEllipsis;
    CString kept;
    int nKeptHeight = -1;
    const int nLength = strText.GetLength();
    // With 26 available, a height of 65 builds the text up from its start and 39 trims it from its
    // end, whichever is likely to need fewer measurements.
    if (m.Height() > 2 * nAvail) {
      // Far too long: keep as many leading characters as fit.
      kept = L"...";
      for (int n = 1; n <= nLength; ++n) {
        CString attempt = strText.Left(n) + L"...";
        const int h = Measure(pDC, attempt, rect, f).Height();
        if (h > nAvail) break;
        kept = attempt;
        nKeptHeight = h;
      }
    } else {
      // A little too long: drop characters from the end until it fits.
      for (int n = nLength - 1; n >= 1; --n) {
        kept = strText.Left(n) + L"...";
        const int h = Measure(pDC, kept, rect, f).Height();
        if (h <= nAvail) {
          nKeptHeight = h;
          break;
        }
      }
      if (kept.IsEmpty()) kept = L"...";
    }
    if (nKeptHeight >= 0) m.bottom = m.top + nKeptHeight;
    // m still has the full text's width; the shortened text breaks differently and was measured at
    // the full width.
    if (m.right < rect.right) m.right = rect.right;
    strText = kept;
    // Only a carriage return was kept before the dots; it is dropped so they stay on the first
    // line.
    if (strText.GetLength() == 4 && strText[0] == L'\r') {
      strText = strText.Mid(1);
      m.bottom = m.top + nAvail;
    }
  }
  // GDI honours vertical alignment only for single lines, so the box is shifted instead: 26 in 40
  // moves down 7.
  if (f & kVCenter) {
    m.OffsetRect(0, (rect.Height() - m.Height()) / 2);
    f &= ~(UINT)kVCenter;
  } else if (f & kBottom) {
    m.OffsetRect(0, rect.Height() - m.Height());
    f &= ~(UINT)kBottom;
  }
  if (f & kCenter)
    m.OffsetRect((rect.Width() - m.Width()) / 2, 0);
  else if (f & kRight)
    m.OffsetRect(rect.Width() - m.Width(), 0);
  pDC->DrawText(strText, &m, f);
}
