// Sketch labels: the shared text setter, layout centred on the anchor.
#include "controls/sketch/ZELSketchLabel.h"

#include <cfloat>
#include <cwchar>

#include "server/shared/ZELGdiplusStatus.h"

namespace {

Gdiplus::Status GdiplusMeasure(Gdiplus::Graphics* pGraphics, LPCWSTR lpszText,
                               const Gdiplus::Font* pFont, const Gdiplus::PointF& origin,
                               Gdiplus::RectF* pBounds) {
  return pGraphics->MeasureString(lpszText, -1, pFont, origin, pBounds);
}

// Shared by the labels of the whole process and never NULL, so Draw calls it without a test.
CZELSketchLabel::PFNMEASURE g_pfnMeasure = &GdiplusMeasure;

// False for the empty rectangle of a label that has not been drawn.
bool HasArea(const CZELSketchRect& r) { return r.Width > FLT_EPSILON && r.Height > FLT_EPSILON; }

}  // namespace

WCHAR* SketchCopyText(LPCWSTR lpszText) {
  if (lpszText == nullptr) return nullptr;
  // The count includes the terminator, so an empty text becomes an array of one character, not
  // NULL.
  const size_t n = wcslen(lpszText) + 1;
  auto* p = new WCHAR[n]();
  wmemcpy(p, lpszText, n);
  return p;
}

void SketchSetText(WCHAR*& pszText, LPCWSTR lpszText) {
  // The new text may be the old one.
  WCHAR* pNew = SketchCopyText(lpszText);
  // If the allocation above throws, this line is not reached and the old text stays valid.
  delete[] pszText;
  pszText = pNew;
}

void SketchIconTitleFont(CFont& font, LONG lHeight) {
  LOGFONT lf = {};
  if (!::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0))
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  // Only the height of the system font is replaced. A negative value such as -11 asks for a
  // character height, a positive one for a cell height.
  lf.lfHeight = lHeight;
  font.CreateFontIndirect(&lf);
}

// Returns the function that was in use, so that a caller can put it back afterwards.
CZELSketchLabel::PFNMEASURE CZELSketchLabel::SetMeasureFunction(PFNMEASURE pfn) {
  PFNMEASURE old = g_pfnMeasure;
  g_pfnMeasure = pfn != nullptr ? pfn : &GdiplusMeasure;
  return old;
}

CZELSketchLabel::CZELSketchLabel() { SketchIconTitleFont(m_font, -11); }

// Both labels delete their text and own their font, so the text is copied and a second font is
// created from the LOGFONT. The drawn rectangle is copied too, which lets a clone be hit before
// its first Draw.
CZELSketchLabel::CZELSketchLabel(const CZELSketchLabel& other)
    : CZELSketchObject(other),
      m_rcText(other.m_rcText),
      m_fAnchorX(other.m_fAnchorX),
      m_fAnchorY(other.m_fAnchorY),
      m_pszText(SketchCopyText(other.m_pszText)) {
  LOGFONT lf = {};
  if (other.m_font.GetSafeHandle() != nullptr &&
      const_cast<CZELFont&>(other.m_font).GetLogFont(&lf) != 0)
    m_font.CreateFontIndirect(&lf);
  else
    SketchIconTitleFont(m_font, -11);
}

CZELSketchLabel::~CZELSketchLabel() { delete[] m_pszText; }

Gdiplus::Status CZELSketchLabel::Draw(Gdiplus::Graphics* pGraphics) {
  // Cleared first, so a label with no text or a failed measurement has no stale rectangle left to
  // hit.
  m_rcText = CZELSketchRect();
  if (pGraphics == nullptr || m_pszText == nullptr || m_pszText[0] == L'\0') return Gdiplus::Ok;
  LOGFONT lf = {};
  if (m_font.GetSafeHandle() != nullptr) m_font.GetLogFont(&lf);
  HDC hdc = pGraphics->GetHDC();
  Gdiplus::Font font(hdc, &lf);
  // GDI+ refuses other calls on the Graphics while its HDC is out, so it is released before
  // measuring and drawing.
  pGraphics->ReleaseHDC(hdc);
  Gdiplus::SolidBrush brush(Gdiplus::Color(m_bHot || m_bSelected ? SKETCH_HIGHLIGHT : 0xFF000000));
  Gdiplus::RectF measured;
  Gdiplus::Status status =
      g_pfnMeasure(pGraphics, m_pszText, &font, Gdiplus::PointF(m_fAnchorX, m_fAnchorY), &measured);
  if (!IsGdiplusOk(status, __LINE__)) return status;
  // Only the measured size is used, not its position. An anchor at (100, 50) and a text of 40 x 16
  // give the top-left corner (81, 43).
  m_rcText = CZELSketchRect(m_fAnchorX - measured.Width / 2 + 1,
                            m_fAnchorY - measured.Height / 2 + 1, measured.Width, measured.Height);
  return pGraphics->DrawString(m_pszText, -1, &font, Gdiplus::PointF(m_rcText.X, m_rcText.Y),
                               &brush);
}

void CZELSketchLabel::Offset(float dx, float dy) {
  m_fAnchorX += dx;
  m_fAnchorY += dy;
  // A drawn label stays hit-testable until it is drawn again.
  if (HasArea(m_rcText)) {
    m_rcText.X += dx;
    m_rcText.Y += dy;
  }
}

// Moves the anchor relative to the fixed point (cx, cy) and leaves the font size alone: anchor 100
// with cx 20 and sx 1.5 goes to 140. The next Draw works out the rectangle around the new anchor.
void CZELSketchLabel::Scale(float sx, float sy, float cx, float cy) {
  m_fAnchorX = (m_fAnchorX - cx) * sx + cx;
  m_fAnchorY = (m_fAnchorY - cy) * sy + cy;
}

BOOL CZELSketchLabel::HitTest(float x, float y) { return SketchRectContains(m_rcText, x, y); }

CZELSketchRect& CZELSketchLabel::GetBounds(CZELSketchRect& rect) {
  static_cast<Gdiplus::RectF&>(rect) = m_rcText;
  return rect;
}

void CZELSketchLabel::GetPosition(float& x, float& y) {
  x = m_rcText.X;
  y = m_rcText.Y;
}
