#include "xtp/markup/XTPMarkupTransform.h"

#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"RotateTransform", CXTPMarkupRotateTransform, CXTPMarkupObject)
IMPLEMENT_MARKUPCLASS(L"RenderTransform", CXTPMarkupRenderTransform, CXTPMarkupObject)

CXTPMarkupDependencyProperty* CXTPMarkupRotateTransform::m_pAngleProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupRenderTransform::m_pRotateTransformProperty = nullptr;

void CXTPMarkupRotateTransform::RegisterMarkupClass() {
  m_pAngleProperty = CXTPMarkupDependencyProperty::Register(
      L"Angle", MARKUP_TYPE(CXTPMarkupInt), MARKUP_TYPE(CXTPMarkupRotateTransform));
}

void CXTPMarkupRenderTransform::RegisterMarkupClass() {
  m_pRotateTransformProperty = CXTPMarkupDependencyProperty::Register(
      L"RotateTransform", MARKUP_TYPE(CXTPMarkupRotateTransform),
      MARKUP_TYPE(CXTPMarkupRenderTransform));
}

int CXTPMarkupRotateTransform::GetAngle() const {
  CXTPMarkupInt* pAngle = MarkupDynamicCast<CXTPMarkupInt>(GetValue(m_pAngleProperty));
  return pAngle ? static_cast<int>(*pAngle) : 0;
}

void CXTPMarkupRenderTransform::AddContent(CXTPMarkupBuilder* pBuilder,
                                           CXTPMarkupObject* pContent) {
  if (MarkupDynamicCast<CXTPMarkupRotateTransform>(pContent)) {
    SetValue(m_pRotateTransformProperty, pContent);
    return;
  }
  CXTPMarkupObject::AddContent(pBuilder, pContent);
}

CXTPMarkupRotateTransform* CXTPMarkupRenderTransform::GetRotateTransform() const {
  return MarkupDynamicCast<CXTPMarkupRotateTransform>(GetValue(m_pRotateTransformProperty));
}
