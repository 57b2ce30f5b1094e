#include "xtp/markup/XTPMarkupShape.h"

#include <algorithm>
#include <cwchar>

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupConverters.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupDoubleCollection.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"Shape", CXTPMarkupShape, CXTPMarkupFrameworkElement)

CXTPMarkupDependencyProperty* CXTPMarkupShape::m_pFillProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupShape::m_pStrokeProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupShape::m_pStrokeThicknessProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupShape::m_pStretchProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupShape::m_pStrokeDashArrayProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupShape::m_pStrokeStartLineCapProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupShape::m_pStrokeEndLineCapProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupShape::m_pStrokeLineJoinProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupShape::m_pSmoothingModeProperty = nullptr;

void CXTPMarkupShape::RegisterMarkupClass() {
  typedef CXTPMarkupPropertyMetadata M;
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupShape);
  m_pFillProperty = CXTPMarkupDependencyProperty::Register(
      L"Fill", MARKUP_TYPE(CXTPMarkupBrush), pOwner, new M(nullptr, M::MetadataAffectsRender));
  m_pStrokeProperty = CXTPMarkupDependencyProperty::Register(
      L"Stroke", MARKUP_TYPE(CXTPMarkupBrush), pOwner, new M(nullptr, M::MetadataAffectsRender));
  m_pStrokeThicknessProperty =
      CXTPMarkupDependencyProperty::Register(L"StrokeThickness", MARKUP_TYPE(CXTPMarkupInt), pOwner,
                                             new M(nullptr, M::MetadataAffectsRender));
  m_pStretchProperty = CXTPMarkupDependencyProperty::Register(
      L"Stretch", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(CXTPMarkupEnum::CreateValue(stretchNone), &CXTPMarkupConverters::ConvertStretch,
            M::MetadataAffectsRender));
  m_pStrokeDashArrayProperty = CXTPMarkupDependencyProperty::Register(
      L"StrokeDashArray", MARKUP_TYPE(CXTPMarkupDoubleCollection), pOwner,
      new M(nullptr, M::MetadataAffectsMeasure));
  m_pStrokeStartLineCapProperty = CXTPMarkupDependencyProperty::Register(
      L"StrokeStartLineCap", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(CXTPMarkupEnum::CreateValue(0), &ConvertLineCap, M::MetadataAffectsRender));
  m_pStrokeEndLineCapProperty = CXTPMarkupDependencyProperty::Register(
      L"StrokeEndLineCap", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(CXTPMarkupEnum::CreateValue(0), &ConvertLineCap, M::MetadataAffectsRender));
  m_pStrokeLineJoinProperty = CXTPMarkupDependencyProperty::Register(
      L"StrokeLineJoin", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(CXTPMarkupEnum::CreateValue(0), &ConvertLineJoin, M::MetadataAffectsRender));
  m_pSmoothingModeProperty = CXTPMarkupDependencyProperty::Register(
      L"SmoothingMode", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(CXTPMarkupEnum::CreateValue(3), &ConvertSmoothingMode, M::MetadataAffectsRender));
}

CXTPMarkupObject* CXTPMarkupShape::ConvertLineCap(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  const LPCWSTR kNames[] = {L"Flat", L"Square", L"Round", L"Triangle"};
  for (int i = 0; i < 4; ++i) {
    if (pText->GetLength() == static_cast<int>(wcslen(kNames[i])) &&
        XTPMarkupNameEqualNoCase(*pText, kNames[i]))
      return CXTPMarkupEnum::CreateValue(i);
  }
  return nullptr;
}

CXTPMarkupObject* CXTPMarkupShape::ConvertLineJoin(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText || pText->GetLength() != 5) return nullptr;
  const LPCWSTR kNames[] = {L"Miter", L"Bevel", L"Round"};
  for (int i = 0; i < 3; ++i)
    if (XTPMarkupNameEqualNoCase(*pText, kNames[i])) return CXTPMarkupEnum::CreateValue(i);
  return nullptr;
}

CXTPMarkupObject* CXTPMarkupShape::ConvertSmoothingMode(CXTPMarkupBuilder*,
                                                        CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  const LPCWSTR kNames[] = {L"Default", L"None", L"HighSpeed", L"HighQuality", L"AntiAlias"};
  int nMatch = -1;
  for (int i = 0; i < 5; ++i)
    if (XTPMarkupNameEqualNoCase(*pText, kNames[i])) nMatch = i;
  return nMatch < 0 ? nullptr : CXTPMarkupEnum::CreateValue(nMatch);
}

CXTPMarkupBrush* CXTPMarkupShape::GetFill() const {
  return MarkupDynamicCast<CXTPMarkupBrush>(GetValue(m_pFillProperty));
}

CXTPMarkupBrush* CXTPMarkupShape::GetStroke() const {
  return MarkupDynamicCast<CXTPMarkupBrush>(GetValue(m_pStrokeProperty));
}

int CXTPMarkupShape::GetStrokeThickness() const {
  if (!GetStroke()) return 0;
  CXTPMarkupInt* pValue = MarkupDynamicCast<CXTPMarkupInt>(GetValue(m_pStrokeThicknessProperty));
  return pValue ? static_cast<int>(*pValue) : 1;
}

int CXTPMarkupShape::GetEnum(CXTPMarkupDependencyProperty* pProperty, int nDefault) const {
  CXTPMarkupEnum* pValue = MarkupDynamicCast<CXTPMarkupEnum>(GetValue(pProperty));
  return pValue ? static_cast<int>(*pValue) : nDefault;
}

int CXTPMarkupShape::GetInt(CXTPMarkupDependencyProperty* pProperty) const {
  CXTPMarkupInt* pValue = MarkupDynamicCast<CXTPMarkupInt>(GetValue(pProperty));
  return pValue ? static_cast<int>(*pValue) : 0;
}

int CXTPMarkupShape::GetStretch() const { return GetEnum(m_pStretchProperty, stretchNone); }

int CXTPMarkupShape::GetSmoothingMode() const { return GetEnum(m_pSmoothingModeProperty, 3); }

void CXTPMarkupShape::GetStrokeStyle(MARKUP_STROKESTYLE* pStroke) const {
  pStroke->pStrokeBrush = GetStroke();
  pStroke->nStrokeThickness = GetStrokeThickness();
  pStroke->pStrokeDashArray =
      MarkupDynamicCast<CXTPMarkupDoubleCollection>(GetValue(m_pStrokeDashArrayProperty));
  pStroke->nStrokeStartCap = GetEnum(m_pStrokeStartLineCapProperty, 0);
  pStroke->nStrokeEndCap = GetEnum(m_pStrokeEndLineCapProperty, 0);
  pStroke->nStrokeLineJoin = GetEnum(m_pStrokeLineJoinProperty, 0);
}

CSize CXTPMarkupShape::StretchSize(CSize szNatural, CSize szAvailable) const {
  if (!IsStretched()) return szNatural;
  if (szAvailable.cx < LayoutInfinity) szNatural.cx = szAvailable.cx;
  if (szAvailable.cy < LayoutInfinity) szNatural.cy = szAvailable.cy;
  return szNatural;
}

CSize CXTPMarkupShape::SizeFromBounds(const CRect& rc) {
  // In 64 bits: bounds may span the whole int range.
  long long cx =
      std::max(static_cast<long long>(rc.right) - rc.left, static_cast<long long>(rc.right));
  long long cy =
      std::max(static_cast<long long>(rc.bottom) - rc.top, static_cast<long long>(rc.bottom));
  return CSize(static_cast<int>(std::min<long long>(cx, LayoutInfinity)),
               static_cast<int>(std::min<long long>(cy, LayoutInfinity)));
}
