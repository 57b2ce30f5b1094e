// Sketch text boxes: the lazy default font, layout and the editing helpers.
#include "controls/sketch/ZELSketchTextBox.h"

namespace {

Gdiplus::Font* CopyFont(const Gdiplus::Font* pFont) {
  if (pFont == nullptr) return nullptr;
  Gdiplus::FontFamily family;
  pFont->GetFamily(&family);
  return new Gdiplus::Font(&family, pFont->GetSize(), pFont->GetStyle(), pFont->GetUnit());
}

}  // namespace

CZELSketchTextBox::CZELSketchTextBox(const CZELSketchTextBox& other)
    : CZELSketchObject(other),
      m_rcBox(other.m_rcBox),
      m_pFont(CopyFont(other.m_pFont)),
      m_nAlignment(other.m_nAlignment),
      m_pszText(SketchCopyText(other.m_pszText)) {}

CZELSketchTextBox::~CZELSketchTextBox() {
  delete[] m_pszText;
  delete m_pFont;
}

Gdiplus::Font* CZELSketchTextBox::CreateDefaultFont() {
  Gdiplus::FontFamily arial(L"Arial");
  if (arial.GetLastStatus() == Gdiplus::Ok)
    return new Gdiplus::Font(&arial, 7.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
  return new Gdiplus::Font(Gdiplus::FontFamily::GenericSansSerif(), 7.0f, Gdiplus::FontStyleRegular,
                           Gdiplus::UnitPoint);
}

void CZELSketchTextBox::PrepareFormat(Gdiplus::StringFormat& format) const {
  format.SetHotkeyPrefix(Gdiplus::HotkeyPrefixNone);
  format.SetTrimming(Gdiplus::StringTrimmingEllipsisWord);
  format.SetAlignment(static_cast<Gdiplus::StringAlignment>(m_nAlignment));
  format.SetLineAlignment(Gdiplus::StringAlignmentNear);
}

Gdiplus::Status CZELSketchTextBox::Draw(Gdiplus::Graphics* pGraphics) {
  if (m_pszText == nullptr || m_pszText[0] == L'\0') return Gdiplus::Ok;
  if (m_pFont == nullptr) m_pFont = CreateDefaultFont();
  if (m_pFont == nullptr) return Gdiplus::OutOfMemory;
  Gdiplus::SolidBrush brush(Gdiplus::Color(m_bHot || m_bSelected ? SKETCH_HIGHLIGHT : 0xFF000000));
  Gdiplus::StringFormat format(0, LANG_NEUTRAL);
  PrepareFormat(format);
  return pGraphics->DrawString(m_pszText, -1, m_pFont, static_cast<const Gdiplus::RectF&>(m_rcBox),
                               &format, &brush);
}

void CZELSketchTextBox::Offset(float dx, float dy) {
  m_rcBox.X += dx;
  m_rcBox.Y += dy;
}

void CZELSketchTextBox::Scale(float sx, float sy, float cx, float cy) {
  const float left = (m_rcBox.X - cx) * sx + cx;
  const float right = (m_rcBox.X + m_rcBox.Width - cx) * sx + cx;
  const float top = (m_rcBox.Y - cy) * sy + cy;
  const float bottom = (m_rcBox.Y + m_rcBox.Height - cy) * sy + cy;
  m_rcBox = CZELSketchRect(left, top, right - left, bottom - top);
}

BOOL CZELSketchTextBox::HitTest(float x, float y) { return SketchRectContains(m_rcBox, x, y); }

CZELSketchRect& CZELSketchTextBox::GetBounds(CZELSketchRect& rect) {
  static_cast<Gdiplus::RectF&>(rect) = m_rcBox;
  return rect;
}

void CZELSketchTextBox::GetPosition(float& x, float& y) {
  x = m_rcBox.X;
  y = m_rcBox.Y;
}

void CZELSketchTextBox::SetFont(HDC hdc, const LOGFONTW* lpLogFont) {
  delete m_pFont;
  m_pFont = lpLogFont != nullptr ? new Gdiplus::Font(hdc, lpLogFont) : new Gdiplus::Font(hdc);
}

void CZELSketchTextBox::GetLogFont(HDC hdc, LOGFONTW* lpLogFont) const {
  if (m_pFont == nullptr || lpLogFont == nullptr) return;
  Gdiplus::Graphics graphics(hdc);
  m_pFont->GetLogFontW(&graphics, lpLogFont);
}

CZELSketchRect CZELSketchTextBox::MeasureText(HDC hdc, const CZELSketchRect& rcLayout) const {
  CZELSketchRect result = rcLayout;
  if (hdc == nullptr || m_pszText == nullptr || m_pFont == nullptr) return result;
  Gdiplus::Graphics graphics(hdc);
  Gdiplus::StringFormat format(0, LANG_NEUTRAL);
  PrepareFormat(format);
  Gdiplus::RectF bounds;
  if (graphics.MeasureString(m_pszText, -1, m_pFont, static_cast<const Gdiplus::RectF&>(rcLayout),
                             &format, &bounds) == Gdiplus::Ok)
    result = CZELSketchRect(bounds.X, bounds.Y, bounds.Width, bounds.Height);
  return result;
}
