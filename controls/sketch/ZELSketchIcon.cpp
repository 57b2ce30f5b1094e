// Sketch icons and the process-wide icon registry.
#include "controls/sketch/ZELSketchIcon.h"

#include <cfloat>

// Icons store only a name and look their picture up here at each use, so replacing an entry
// changes every icon of that name.
CZELPtrMap<CZELSketchIconInfo*> g_iconRegistry;

// Rows are the source channels, columns the results. Red comes out as 0, blue as the weighted
// brightness and green as about 0.56 of it, so white becomes (0, 0.56, 1).
const Gdiplus::ColorMatrix CZELSketchIcon::s_highlightMatrix = {{
    {0.0f, 0.167f, 0.299f, 0.0f, 0.0f},
    {0.0f, 0.329f, 0.587f, 0.0f, 0.0f},
    {0.0f, 0.064f, 0.114f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 1.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
}};

// Copies the name, not the picture, which stays owned by the registry.
CZELSketchIcon::CZELSketchIcon(const CZELSketchIcon& other)
    : CZELSketchPoint(other), m_rcImage(other.m_rcImage), m_strIconName(other.m_strIconName) {}

// Also sets m_rcImage, which HitTest and GetBounds rely on. A 32 by 32 picture at (100, 50) gets
// its corner at (84, 34). An unregistered name leaves the rectangle reset and still returns Ok.
Gdiplus::Status CZELSketchIcon::Draw(Gdiplus::Graphics* pGraphics) {
  m_rcImage = CZELSketchRect();
  Gdiplus::Bitmap* pImage = GetIconImage(m_strIconName);
  if (pImage == nullptr) return Gdiplus::Ok;
  const float w = static_cast<float>(pImage->GetWidth());
  const float h = static_cast<float>(pImage->GetHeight());
  m_rcImage = CZELSketchRect(m_fX - w / 2, m_fY - h / 2, w, h);
  if (!m_bHot && !m_bSelected)
    return pGraphics->DrawImage(pImage, static_cast<const Gdiplus::RectF&>(m_rcImage));
  Gdiplus::ImageAttributes attributes;
  attributes.SetColorMatrix(&s_highlightMatrix);
  return pGraphics->DrawImage(pImage, static_cast<const Gdiplus::RectF&>(m_rcImage), 0.0f, 0.0f, w,
                              h, Gdiplus::UnitPixel, &attributes);
}

void CZELSketchIcon::Offset(float dx, float dy) {
  CZELSketchPoint::Offset(dx, dy);
  // The rectangle follows the point, so hit tests stay right until the next Draw. An empty one is
  // left for Draw to fill.
  if (m_rcImage.Width > FLT_EPSILON && m_rcImage.Height > FLT_EPSILON) {
    m_rcImage.X += dx;
    m_rcImage.Y += dy;
  }
}

BOOL CZELSketchIcon::HitTest(float x, float y) {
  if (!SketchRectContains(m_rcImage, x, y)) return FALSE;
  Gdiplus::Bitmap* pImage = GetIconImage(m_strIconName);
  if (pImage == nullptr) return FALSE;
  Gdiplus::Color pixel;
  // A pixel that cannot be read counts as a hit (the status stays the
  // picture's last status).
  if (pImage->GetPixel(static_cast<INT>(x - m_rcImage.X), static_cast<INT>(y - m_rcImage.Y),
                       &pixel) != Gdiplus::Ok)
    return TRUE;
  return pixel.GetAlpha() != 0;
}

CZELSketchRect& CZELSketchIcon::GetBounds(CZELSketchRect& rect) {
  static_cast<Gdiplus::RectF&>(rect) = m_rcImage;
  return rect;
}

// The new picture is loaded and checked before the old entry is touched, so a failed load leaves
// that entry in place.
void CZELSketchIcon::RegisterIcon(LPCWSTR lpszName, LPCWSTR lpszFile, LPCWSTR lpszDescription) {
  if (lpszFile == nullptr || lpszFile[0] == L'\0') return;
  auto* pInfo = new CZELSketchIconInfo;
  pInfo->m_strFile = lpszFile;
  pInfo->m_strDescription = lpszDescription != nullptr ? lpszDescription : L"";
  pInfo->m_pImage = new Gdiplus::Bitmap(lpszFile, FALSE);
  if (pInfo->m_pImage == nullptr || pInfo->m_pImage->GetLastStatus() != Gdiplus::Ok) {
    delete pInfo;
    return;
  }
  // The map keeps what it replaces; the old entry and its picture go first.
  g_iconRegistry.Delete(lpszName);
  g_iconRegistry.SetValue(lpszName, pInfo);
}

// The picture is only lent: it is gone once its entry is replaced or the registry emptied, so
// callers should not keep it.
Gdiplus::Bitmap* CZELSketchIcon::GetIconImage(LPCWSTR lpszName) {
  CZELSketchIconInfo* pInfo = g_iconRegistry.GetValue(lpszName);
  return pInfo != nullptr ? pInfo->m_pImage : nullptr;
}

CString CZELSketchIcon::GetIconFile(LPCWSTR lpszName) {
  CZELSketchIconInfo* pInfo = g_iconRegistry.GetValue(lpszName);
  return pInfo != nullptr ? pInfo->m_strFile : CString();
}

CString CZELSketchIcon::GetIconDescription(LPCWSTR lpszName) {
  CZELSketchIconInfo* pInfo = g_iconRegistry.GetValue(lpszName);
  return pInfo != nullptr ? pInfo->m_strDescription : CString();
}

// Empties the registry for the whole process, so icons of other Sketch controls also draw nothing
// until their names are registered again.
void CZELSketchIcon::DeleteAllIcons() { g_iconRegistry.DeleteAll(); }
