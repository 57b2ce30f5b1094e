/*
 * Holds the brush values of markup, a solid colour or a linear gradient, and works out the colours
 * a gradient is painted with. Colours, offsets, points and stops are kept as dependency property
 * values, not in fields, so the classes must be registered before the first brush is built, as the
 * constructors already set values through the static pointers. Readers treat a value that is
 * missing or of another type as unset and fall back to a default. For painting, GetSortedStops
 * turns the stops collection into a plain sorted list, and GetColorAt reads colours from such a
 * list.
 */
#include "xtp/markup/XTPMarkupBrush.h"

#include <algorithm>

#include "xtp/markup/XTPMarkupColor.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupPoint.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupBrush, CXTPMarkupObject)
IMPLEMENT_MARKUPCLASS(L"SolidColorBrush", CXTPMarkupSolidColorBrush, CXTPMarkupBrush)
IMPLEMENT_MARKUPCLASS(L"LinearGradientBrush", CXTPMarkupLinearGradientBrush, CXTPMarkupBrush)
IMPLEMENT_MARKUPCLASS(L"GradientStop", CXTPMarkupGradientStop, CXTPMarkupObject)
IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupGradientStops, CXTPMarkupCollection)

CXTPMarkupDependencyProperty* CXTPMarkupSolidColorBrush::m_pColorProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupGradientStop::m_pColorProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupGradientStop::m_pOffsetProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupLinearGradientBrush::m_pStartPointProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupLinearGradientBrush::m_pEndPointProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupLinearGradientBrush::m_pGradientStopsProperty = nullptr;

// These two classes have no properties of their own to register.
void CXTPMarkupBrush::RegisterMarkupClass() {}
void CXTPMarkupGradientStops::RegisterMarkupClass() {}

void CXTPMarkupSolidColorBrush::RegisterMarkupClass() {
  m_pColorProperty = CXTPMarkupDependencyProperty::Register(
      L"Color", MARKUP_TYPE(CXTPMarkupColor), MARKUP_TYPE(CXTPMarkupSolidColorBrush));
}

void CXTPMarkupGradientStop::RegisterMarkupClass() {
  m_pColorProperty = CXTPMarkupDependencyProperty::Register(
      L"Color", MARKUP_TYPE(CXTPMarkupColor), MARKUP_TYPE(CXTPMarkupGradientStop));
  m_pOffsetProperty = CXTPMarkupDependencyProperty::Register(
      L"Offset", MARKUP_TYPE(CXTPMarkupDouble), MARKUP_TYPE(CXTPMarkupGradientStop));
}

void CXTPMarkupLinearGradientBrush::RegisterMarkupClass() {
  m_pStartPointProperty = CXTPMarkupDependencyProperty::Register(
      L"StartPoint", MARKUP_TYPE(CXTPMarkupPoint), MARKUP_TYPE(CXTPMarkupLinearGradientBrush));
  m_pEndPointProperty = CXTPMarkupDependencyProperty::Register(
      L"EndPoint", MARKUP_TYPE(CXTPMarkupPoint), MARKUP_TYPE(CXTPMarkupLinearGradientBrush));
  m_pGradientStopsProperty = CXTPMarkupDependencyProperty::Register(
      L"GradientStops", MARKUP_TYPE(CXTPMarkupGradientStops),
      MARKUP_TYPE(CXTPMarkupLinearGradientBrush));
}

// CXTPMarkupBrush

CXTPMarkupObject* CXTPMarkupBrush::ConvertFrom(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  // Anything but a string holding a colour gives null, which CXTPMarkupBuilder::ConvertValue
  // reports as a failed conversion. On success the caller owns the new brush. The top byte of the
  // parsed value is the alpha, so 0x80 there gives a brush about half opaque.
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  DWORD dwARGB = 0;
  if (!pText || !CXTPMarkupColor::ConvertFromString(*pText, dwARGB)) return nullptr;
  return new CXTPMarkupSolidColorBrush(static_cast<BYTE>(dwARGB >> 24), dwARGB);
}

// CXTPMarkupSolidColorBrush

CXTPMarkupSolidColorBrush::CXTPMarkupSolidColorBrush(COLORREF clr)
    : CXTPMarkupSolidColorBrush(0xFF, clr) {}

CXTPMarkupSolidColorBrush::CXTPMarkupSolidColorBrush(BYTE bAlpha, COLORREF clr) {
  SetValue(m_pColorProperty, new CXTPMarkupColor(bAlpha, clr));
}

// The exact type is compared first, which is what makes the static_cast valid. As GetColor gives 0
// for a brush without a Color, such a brush equals one whose colour is 0.
BOOL CXTPMarkupSolidColorBrush::IsEqualTo(const CXTPMarkupObject* pObject) const {
  return pObject && pObject->GetType() == MARKUP_TYPE(CXTPMarkupSolidColorBrush) &&
         static_cast<const CXTPMarkupSolidColorBrush*>(pObject)->GetColor() == GetColor();
}

CXTPMarkupColor* CXTPMarkupSolidColorBrush::GetColorValue() const {
  return MarkupDynamicCast<CXTPMarkupColor>(GetValue(m_pColorProperty));
}

COLORREF CXTPMarkupSolidColorBrush::GetColor() const {
  CXTPMarkupColor* pColor = GetColorValue();
  return pColor ? static_cast<COLORREF>(*pColor) : 0;
}

// CXTPMarkupGradientStop

CXTPMarkupGradientStop::CXTPMarkupGradientStop(COLORREF clr, double dOffset) {
  SetValue(m_pColorProperty, new CXTPMarkupColor(0xFF, clr));
  SetValue(m_pOffsetProperty, new CXTPMarkupDouble(dOffset));
}

CXTPMarkupGradientStops::CXTPMarkupGradientStops()
    : CXTPMarkupCollection(MARKUP_TYPE(CXTPMarkupGradientStop)) {}

// CXTPMarkupLinearGradientBrush

CXTPMarkupLinearGradientBrush::CXTPMarkupLinearGradientBrush() {
  // The property is registered without a default, so each brush gets its own collection here;
  // AddContent and the getters look for it under this property.
  SetValue(m_pGradientStopsProperty, new CXTPMarkupGradientStops());
}

CXTPMarkupGradientStops* CXTPMarkupLinearGradientBrush::GetGradientStops() const {
  return MarkupDynamicCast<CXTPMarkupGradientStops>(GetValue(m_pGradientStopsProperty));
}

void CXTPMarkupLinearGradientBrush::AddContent(CXTPMarkupBuilder* pBuilder,
                                               CXTPMarkupObject* pContent) {
  // On a normal return the caller's reference to the content is gone either way, passed on to the
  // collection or released.
  if (CXTPMarkupGradientStops* pStops = GetGradientStops()) {
    pStops->AddContent(pBuilder, pContent);
    return;
  }
  // Nowhere to keep it: the content is let go.
  if (pContent) pContent->Release();
}

// Takes item 0 of the collection, not the lowest offset: with a red stop at 1 written before a
// blue one at 0 this is red, while GetSortedStops puts blue first.
COLORREF CXTPMarkupLinearGradientBrush::GetColor() const {
  CXTPMarkupGradientStops* pStops = GetGradientStops();
  if (!pStops || pStops->GetCount() == 0) return 0;
  CXTPMarkupColor* pColor = MarkupDynamicCast<CXTPMarkupColor>(
      pStops->GetItem(0)->GetValue(CXTPMarkupGradientStop::m_pColorProperty));
  return pColor ? static_cast<COLORREF>(*pColor) : 0;
}

// One default serves both coordinates, so an unset start is (0, 0) and an unset end (1, 1).
static void GetPoint(const CXTPMarkupObject* pBrush, CXTPMarkupDependencyProperty* pProperty,
                     double dDefault, double& x, double& y) {
  CXTPMarkupPoint* pPoint = MarkupDynamicCast<CXTPMarkupPoint>(pBrush->GetValue(pProperty));
  x = pPoint ? pPoint->x : dDefault;
  y = pPoint ? pPoint->y : dDefault;
}

void CXTPMarkupLinearGradientBrush::GetStartPoint(double& x, double& y) const {
  GetPoint(this, m_pStartPointProperty, 0, x, y);
}

void CXTPMarkupLinearGradientBrush::GetEndPoint(double& x, double& y) const {
  GetPoint(this, m_pEndPointProperty, 1, x, y);
}

std::vector<XTP_MARKUP_GRADIENTSTOP> CXTPMarkupLinearGradientBrush::GetSortedStops() const {
  std::vector<XTP_MARKUP_GRADIENTSTOP> stops;
  CXTPMarkupGradientStops* pStops = GetGradientStops();
  int nCount = pStops ? pStops->GetCount() : 0;
  for (int i = 0; i < nCount; ++i) {
    CXTPMarkupGradientStop* pStop = pStops->GetItem(i);
    CXTPMarkupDouble* pOffset =
        MarkupDynamicCast<CXTPMarkupDouble>(pStop->GetValue(CXTPMarkupGradientStop::m_pOffsetProperty));
    CXTPMarkupColor* pColor =
        MarkupDynamicCast<CXTPMarkupColor>(pStop->GetValue(CXTPMarkupGradientStop::m_pColorProperty));
    stops.push_back({pOffset ? static_cast<double>(*pOffset) : 0.0, pColor ? pColor->GetARGB() : 0});
  }
  // The sort has to be stable, because two stops at one offset make a hard edge and their order
  // says which colour lies on which side.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const XTP_MARKUP_GRADIENTSTOP& a, const XTP_MARKUP_GRADIENTSTOP& b) {
                     return a.dOffset < b.dOffset;
                   });
  return stops;
}

// The stops must already be sorted, as GetSortedStops returns them; this is not checked.
DWORD CXTPMarkupLinearGradientBrush::GetColorAt(const std::vector<XTP_MARKUP_GRADIENTSTOP>& stops,
                                                double t) {
  if (stops.empty()) return 0;
  if (t <= stops.front().dOffset) return stops.front().dwARGB;
  if (t >= stops.back().dOffset) return stops.back().dwARGB;
  // Finds the last stop at or below t. The two tests above leave t short of the last offset, so i
  // + 1 stays in range and b lies strictly above t, which keeps the division below from dividing
  // by zero. With offsets 0, 0.5, 0.5 and 1, t = 0.5 ends on the second of the equal stops, while
  // 0.4 still blends towards the first.
  size_t i = 0;
  while (stops[i + 1].dOffset <= t) ++i;
  const XTP_MARKUP_GRADIENTSTOP& a = stops[i];
  const XTP_MARKUP_GRADIENTSTOP& b = stops[i + 1];
  double f = (t - a.dOffset) / (b.dOffset - a.dOffset);
  DWORD dwResult = 0;
  // Alpha and the three colours are blended one byte at a time, and the 0.5 rounds to the nearest
  // value: halfway from 0 to 255 is 127.5 + 0.5 = 128.
  for (int nShift = 0; nShift < 32; nShift += 8) {
    int ca = (a.dwARGB >> nShift) & 0xFF, cb = (b.dwARGB >> nShift) & 0xFF;
    int c = static_cast<int>(ca + (cb - ca) * f + 0.5);
    dwResult |= static_cast<DWORD>(c & 0xFF) << nShift;
  }
  return dwResult;
}
