#include "xtp/markup/XTPMarkupType.h"

#include <string_view>
#include <unordered_map>

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupCollection.h"
#include "xtp/markup/XTPMarkupColor.h"
#include "xtp/markup/XTPMarkupControl.h"
#include "xtp/markup/XTPMarkupDelegate.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupDoubleCollection.h"
#include "xtp/markup/XTPMarkupEventArgs.h"
#include "xtp/markup/XTPMarkupFont.h"
#include "xtp/markup/XTPMarkupFrameworkContentElement.h"
#include "xtp/markup/XTPMarkupFrameworkElement.h"
#include "xtp/markup/XTPMarkupHyperlink.h"
#include "xtp/markup/XTPMarkupImage.h"
#include "xtp/markup/XTPMarkupInline.h"
#include "xtp/markup/XTPMarkupInlineCollection.h"
#include "xtp/markup/XTPMarkupInlineUIContainer.h"
#include "xtp/markup/XTPMarkupInputElement.h"
#include "xtp/markup/XTPMarkupKeyboardNavigation.h"
#include "xtp/markup/XTPMarkupObjectProperty.h"
#include "xtp/markup/XTPMarkupPathData.h"
#include "xtp/markup/XTPMarkupPathGeometry.h"
#include "xtp/markup/XTPMarkupPointCollection.h"
#include "xtp/markup/XTPMarkupPoint.h"
#include "xtp/markup/XTPMarkupResourceDictionary.h"
#include "xtp/markup/XTPMarkupRoutedEvent.h"
#include "xtp/markup/XTPMarkupRun.h"
#include "xtp/markup/XTPMarkupShape.h"
#include "xtp/markup/XTPMarkupShapes.h"
#include "xtp/markup/XTPMarkupSpan.h"
#include "xtp/markup/XTPMarkupStyle.h"
#include "xtp/markup/XTPMarkupTextBlock.h"
#include "xtp/markup/XTPMarkupTextElement.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/XTPMarkupTransform.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/XTPMarkupBorder.h"
#include "xtp/markup/XTPMarkupCanvas.h"
#include "xtp/markup/XTPMarkupDockPanel.h"
#include "xtp/markup/XTPMarkupPage.h"
#include "xtp/markup/XTPMarkupStackPanel.h"
#include "xtp/markup/XTPMarkupUIElementCollection.h"
#include "xtp/markup/XTPMarkupUniformGrid.h"
#include "xtp/markup/XTPMarkupWindowContainer.h"
#include "xtp/markup/XTPMarkupWrapPanel.h"
#include "xtp/markup/XTPMarkupDefinitionBase.h"
#include "xtp/markup/XTPMarkupGrid.h"
#include "xtp/markup/XTPMarkupGridLength.h"
#include "xtp/markup/XTPMarkupButton.h"
#include "xtp/markup/XTPMarkupCheckBox.h"
#include "xtp/markup/XTPMarkupRadioButton.h"
#include "xtp/markup/XTPMarkupScrollBar.h"
#include "xtp/markup/XTPMarkupScrollViewer.h"

namespace {

// Markup names are the static texts of the types themselves.
using TypeNameMap = std::unordered_map<std::wstring_view, CXTPMarkupType*>;

TypeNameMap& TypeNames() {
  // Made on first use by the first type's static construction; kept to the
  // end so that no type outlives it.
  static TypeNameMap* pMap = new TypeNameMap(17);
  return *pMap;
}

CXTPMarkupType* s_pFirstType = nullptr;

}  // namespace

IMPLEMENT_MARKUPCLASS_TYPE(nullptr, CXTPMarkupType, CXTPMarkupObject)

// Converting to a type goes through a "temporary" of the value type: the
// type of types stands in for it.
CXTPMarkupObject* CXTPMarkupType::CreateMarkupObject() {
  CXTPMarkupType* pType = MARKUP_TYPE(CXTPMarkupType);
  pType->AddRef();
  return pType;
}

void CXTPMarkupType::RegisterMarkupClass() {}

CXTPMarkupType::CXTPMarkupType(LPCWSTR lpszMarkupName, LPCWSTR lpszClassName,
                               PFNCREATEMARKUPOBJECT pfnCreate, PFNGETMARKUPBASETYPE pfnGetBaseType,
                               PFNREGISTERMARKUPCLASS pfnRegister)
    : m_lpszMarkupName(lpszMarkupName),
      m_lpszClassName(lpszClassName),
      m_pfnCreate(pfnCreate),
      m_pfnGetBaseType(pfnGetBaseType),
      m_pfnRegister(pfnRegister) {
  m_pNextType = s_pFirstType;
  s_pFirstType = this;
  if (m_lpszMarkupName) TypeNames().emplace(m_lpszMarkupName, this);
}

CXTPMarkupType::~CXTPMarkupType() {
  if (m_pTypeStyle) m_pTypeStyle->Release();
  m_pTypeStyle = nullptr;
  if (m_lpszMarkupName) {
    auto it = TypeNames().find(m_lpszMarkupName);
    if (it != TypeNames().end() && it->second == this) TypeNames().erase(it);
  }
}

CXTPMarkupObject* CXTPMarkupType::ConvertFrom(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  CXTPMarkupType* pType = FindType(*pText);
  if (pType) pType->AddRef();
  return pType;
}

void CXTPMarkupType::SetTypeStyle(CXTPMarkupObject* pStyle) {
  CXTPMarkupObject* pOld = m_pTypeStyle;
  m_pTypeStyle = pStyle;
  if (pOld) pOld->Release();
}

CXTPMarkupType* CXTPMarkupType::FindType(LPCWSTR lpszMarkupName) {
  if (!lpszMarkupName) return nullptr;
  auto it = TypeNames().find(lpszMarkupName);
  return it == TypeNames().end() ? nullptr : it->second;
}

CXTPMarkupType* CXTPMarkupType::GetFirstType() { return s_pFirstType; }

int CXTPMarkupType::GetChainLength() const {
  LONG nLength = m_nChainLength;
  if (nLength != 0) return nLength;
  const CXTPMarkupType* arrReversed[kMaxChain];
  int nCount = 0;
  const CXTPMarkupType* pLast = nullptr;
  for (const CXTPMarkupType* p = this; p; p = p->GetBaseType()) {
    if (nCount == kMaxChain) {
      nCount = -1;
      break;
    }
    arrReversed[nCount++] = p;
    pLast = p;
  }
  // A chain that stops short of the root has a base whose static object
  // is not made yet: asked again later, it will be longer.
  if (nCount < 0 || pLast != MARKUP_TYPE(CXTPMarkupObject)) return -1;
  for (int i = 0; i < nCount; ++i) m_arrChain[i] = arrReversed[nCount - 1 - i];
  ::InterlockedExchange(&m_nChainLength, nCount);
  return nCount;
}

BOOL CXTPMarkupType::DerivesFromSlowly(const CXTPMarkupType* pBase) const {
  if (!pBase) return FALSE;
  if (pBase == this) return TRUE;
  int nMine = GetChainLength();
  int nBase = nMine > 0 ? pBase->GetChainLength() : -1;
  if (nMine > 0 && nBase > 0) return nBase <= nMine && m_arrChain[nBase - 1] == pBase;
  for (const CXTPMarkupType* p = GetBaseType(); p; p = p->GetBaseType())
    if (p == pBase) return TRUE;
  return FALSE;
}

void CXTPMarkupType::EnsureRegistered(CXTPMarkupType* pType) {
  if (!pType || pType->m_bRegistered) return;
  EnsureRegistered(pType->GetBaseType());
  pType->m_bRegistered = TRUE;
  if (pType->m_pfnRegister) pType->m_pfnRegister();
}

void CXTPMarkupType::RegisterAll() {
  // Named here, the classes are linked in even where no code names them, so
  // markup finds their types; the most used first.
  CXTPMarkupType* const kTypes[] = {
      MARKUP_TYPE(CXTPMarkupObject),          MARKUP_TYPE(CXTPMarkupType),
      MARKUP_TYPE(CXTPMarkupDependencyProperty), MARKUP_TYPE(CXTPMarkupString),
      MARKUP_TYPE(CXTPMarkupInt),             MARKUP_TYPE(CXTPMarkupDouble),
      MARKUP_TYPE(CXTPMarkupEnum),            MARKUP_TYPE(CXTPMarkupBool),
      MARKUP_TYPE(CXTPMarkupColor),           MARKUP_TYPE(CXTPMarkupThickness),
      MARKUP_TYPE(CXTPMarkupPoint),           MARKUP_TYPE(CXTPMarkupDoubleCollection),
      MARKUP_TYPE(CXTPMarkupCollection),      MARKUP_TYPE(CXTPMarkupColorKey),
      MARKUP_TYPE(CXTPMarkupBrushKey),        MARKUP_TYPE(CXTPMarkupBrush),
      MARKUP_TYPE(CXTPMarkupSolidColorBrush), MARKUP_TYPE(CXTPMarkupLinearGradientBrush),
      MARKUP_TYPE(CXTPMarkupGradientStop),    MARKUP_TYPE(CXTPMarkupGradientStops),
      MARKUP_TYPE(CXTPMarkupRoutedEvent),     MARKUP_TYPE(CXTPMarkupInputElement),
      MARKUP_TYPE(CXTPMarkupVisual),          MARKUP_TYPE(CXTPMarkupUIElement),
      MARKUP_TYPE(CXTPMarkupFrameworkElement), MARKUP_TYPE(CXTPMarkupControl),
      MARKUP_TYPE(CXTPMarkupKeyboardNavigation), MARKUP_TYPE(CXTPMarkupRenderTransform),
      MARKUP_TYPE(CXTPMarkupRotateTransform), MARKUP_TYPE(CXTPMarkupPathData),
      MARKUP_TYPE(CXTPMarkupPathGeometry),    MARKUP_TYPE(CXTPMarkupPathGeometryFigures),
      MARKUP_TYPE(CXTPMarkupFont),            MARKUP_TYPE(CXTPMarkupDelegate),
      MARKUP_TYPE(CXTPMarkupRoutedEventArgs), MARKUP_TYPE(CXTPMarkupMouseEventArgs),
      MARKUP_TYPE(CXTPMarkupMouseButtonEventArgs), MARKUP_TYPE(CXTPMarkupMouseWheelEventArgs),
      MARKUP_TYPE(CXTPMarkupQueryCursorEventArgs), MARKUP_TYPE(CXTPMarkupObjectProperty),
      MARKUP_TYPE(CXTPMarkupResourceDictionary), MARKUP_TYPE(CXTPMarkupSetter),
      MARKUP_TYPE(CXTPMarkupSetterColection), MARKUP_TYPE(CXTPMarkupTrigger),
      MARKUP_TYPE(CXTPMarkupTriggerCollection), MARKUP_TYPE(CXTPMarkupStyle),
      MARKUP_TYPE(CXTPMarkupFrameworkContentElement), MARKUP_TYPE(CXTPMarkupTextElement),
      MARKUP_TYPE(CXTPMarkupInline),          MARKUP_TYPE(CXTPMarkupInlineCollection),
      MARKUP_TYPE(CXTPMarkupRun),             MARKUP_TYPE(CXTPMarkupLineBreak),
      MARKUP_TYPE(CXTPMarkupSpan),            MARKUP_TYPE(CXTPMarkupBold),
      MARKUP_TYPE(CXTPMarkupItalic),          MARKUP_TYPE(CXTPMarkupUnderline),
      MARKUP_TYPE(CXTPMarkupHyperlink),       MARKUP_TYPE(CXTPMarkupInlineUIContainer),
      MARKUP_TYPE(CXTPMarkupPanel),           MARKUP_TYPE(CXTPMarkupUIElementCollection),
      MARKUP_TYPE(CXTPMarkupCanvas),          MARKUP_TYPE(CXTPMarkupStackPanel),
      MARKUP_TYPE(CXTPMarkupWrapPanel),       MARKUP_TYPE(CXTPMarkupDockPanel),
      MARKUP_TYPE(CXTPMarkupUniformGrid),     MARKUP_TYPE(CXTPMarkupDecorator),
      MARKUP_TYPE(CXTPMarkupBorder),          MARKUP_TYPE(CXTPMarkupPage),
      MARKUP_TYPE(CXTPMarkupWindowContainer),
      MARKUP_TYPE(CXTPMarkupGridLength),      MARKUP_TYPE(CXTPMarkupDefinitionBase),
      MARKUP_TYPE(CXTPMarkupColumnDefinition), MARKUP_TYPE(CXTPMarkupRowDefinition),
      MARKUP_TYPE(CXTPMarkupDefinitionCollection), MARKUP_TYPE(CXTPMarkupColumnDefinitionCollection),
      MARKUP_TYPE(CXTPMarkupRowDefinitionCollection), MARKUP_TYPE(CXTPMarkupGrid),
      MARKUP_TYPE(CXTPMarkupContentControl),  MARKUP_TYPE(CXTPMarkupButtonBase),
      MARKUP_TYPE(CXTPMarkupButton),          MARKUP_TYPE(CXTPMarkupToggleButton),
      MARKUP_TYPE(CXTPMarkupCheckBox),        MARKUP_TYPE(CXTPMarkupRadioButton),
      MARKUP_TYPE(CXTPMarkupScrollViewer),    MARKUP_TYPE(CXTPMarkupScrollBar),
      MARKUP_TYPE(CXTPMarkupScrollBarGripper),
      MARKUP_TYPE(CXTPMarkupTextBlock),
      MARKUP_TYPE(CXTPMarkupPointCollection), MARKUP_TYPE(CXTPMarkupShape),
      MARKUP_TYPE(CXTPMarkupEllipse),         MARKUP_TYPE(CXTPMarkupRectangle),
      MARKUP_TYPE(CXTPMarkupLine),            MARKUP_TYPE(CXTPMarkupPolyline),
      MARKUP_TYPE(CXTPMarkupPolygon),         MARKUP_TYPE(CXTPMarkupPath),
      MARKUP_TYPE(CXTPMarkupImage)};
  for (CXTPMarkupType* pType : kTypes) EnsureRegistered(pType);
  for (CXTPMarkupType* pType = s_pFirstType; pType; pType = pType->m_pNextType)
    EnsureRegistered(pType);
}
