#include "xtp/markup/XTPMarkupInputElement.h"

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupCollection.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupConverters.h"
#include "xtp/markup/XTPMarkupDelegate.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupEventArgs.h"
#include "xtp/markup/XTPMarkupProperties.h"
#include "xtp/markup/XTPMarkupRoutedEvent.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS_NOCREATE(nullptr, CXTPMarkupInputElement, CXTPMarkupObject)

CXTPMarkupDependencyProperty* CXTPMarkupInputElement::m_pCursorProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupInputElement::m_pIsMouseOverProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupInputElement::m_pIsKeyboardFocusedProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupInputElement::m_pIsFocusableProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupInputElement::m_pToolTipProperty = nullptr;
CXTPMarkupRoutedEvent* CXTPMarkupInputElement::m_pMouseLeaveEvent = nullptr;
CXTPMarkupRoutedEvent* CXTPMarkupInputElement::m_pMouseEnterEvent = nullptr;
CXTPMarkupRoutedEvent* CXTPMarkupInputElement::m_pMouseLeftButtonUpEvent = nullptr;
CXTPMarkupRoutedEvent* CXTPMarkupInputElement::m_pMouseLeftButtonDownEvent = nullptr;
CXTPMarkupRoutedEvent* CXTPMarkupInputElement::m_pMouseRightButtonUpEvent = nullptr;
CXTPMarkupRoutedEvent* CXTPMarkupInputElement::m_pMouseRightButtonDownEvent = nullptr;
CXTPMarkupRoutedEvent* CXTPMarkupInputElement::m_pMouseMoveEvent = nullptr;
CXTPMarkupRoutedEvent* CXTPMarkupInputElement::m_pLostMouseCaptureEvent = nullptr;

void CXTPMarkupInputElement::RegisterMarkupClass() {
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupInputElement);
  m_pCursorProperty = CXTPMarkupDependencyProperty::Register(
      L"Cursor", MARKUP_TYPE(CXTPMarkupInt), pOwner,
      new CXTPMarkupPropertyMetadata(nullptr, &CXTPMarkupConverters::ConvertCursor,
                                     &CXTPMarkupInputElement::OnCursorChanged));
  m_pIsMouseOverProperty = CXTPMarkupDependencyProperty::Register(
      L"IsMouseOver", MARKUP_TYPE(CXTPMarkupBool), pOwner,
      new CXTPMarkupPropertyMetadata(CXTPMarkupBool::CreateValue(FALSE)));
  m_pIsKeyboardFocusedProperty = CXTPMarkupDependencyProperty::Register(
      L"IsKeyboardFocused", MARKUP_TYPE(CXTPMarkupBool), pOwner,
      new CXTPMarkupPropertyMetadata(CXTPMarkupBool::CreateValue(FALSE),
                                     CXTPMarkupPropertyMetadata::MetadataAffectsRender));
  m_pIsFocusableProperty = CXTPMarkupDependencyProperty::Register(
      L"IsFocusable", MARKUP_TYPE(CXTPMarkupBool), pOwner,
      new CXTPMarkupPropertyMetadata(CXTPMarkupBool::CreateValue(FALSE)));
  m_pToolTipProperty = CXTPMarkupDependencyProperty::Register(
      L"ToolTip", MARKUP_TYPE(CXTPMarkupObject), pOwner);

  typedef CXTPMarkupRoutedEvent E;
  m_pMouseLeaveEvent = E::RegisterRoutedEvent(L"MouseLeave", E::routingDirect, pOwner);
  m_pMouseEnterEvent = E::RegisterRoutedEvent(L"MouseEnter", E::routingDirect, pOwner);
  m_pMouseLeftButtonUpEvent = E::RegisterRoutedEvent(L"MouseLeftButtonUp", E::routingDirect, pOwner);
  m_pMouseLeftButtonDownEvent =
      E::RegisterRoutedEvent(L"MouseLeftButtonDown", E::routingDirect, pOwner);
  m_pMouseRightButtonUpEvent =
      E::RegisterRoutedEvent(L"MouseRightButtonUp", E::routingDirect, pOwner);
  m_pMouseRightButtonDownEvent =
      E::RegisterRoutedEvent(L"MouseRightButtonDown", E::routingDirect, pOwner);
  m_pMouseMoveEvent = E::RegisterRoutedEvent(L"MouseMove", E::routingDirect, pOwner);
  m_pLostMouseCaptureEvent = E::RegisterRoutedEvent(L"LostMouseCapture", E::routingDirect, pOwner);
}

CXTPMarkupInputElement::CXTPMarkupInputElement() = default;

CXTPMarkupInputElement::~CXTPMarkupInputElement() {
  if (m_pHandlers) {
    for (auto& entry : *m_pHandlers)
      for (CXTPMarkupDelegate* pDelegate : entry.second) pDelegate->Release();
    delete m_pHandlers;
  }
  if (m_pActiveTriggers) m_pActiveTriggers->Release();
  if (m_pTriggerProperties) m_pTriggerProperties->Release();
}

void CXTPMarkupInputElement::OnMouseLeave(CXTPMarkupMouseEventArgs*) {
  SetValue(m_pIsMouseOverProperty, nullptr);
}

void CXTPMarkupInputElement::OnMouseEnter(CXTPMarkupMouseEventArgs*) {
  SetValue(m_pIsMouseOverProperty, CXTPMarkupBool::CreateValue(TRUE));
}

void CXTPMarkupInputElement::OnMouseMove(CXTPMarkupMouseEventArgs*) {}

void CXTPMarkupInputElement::OnQueryCursor(CXTPMarkupQueryCursorEventArgs* pArgs) {
  CXTPMarkupInt* pCursor = MarkupDynamicCast<CXTPMarkupInt>(GetValue(m_pCursorProperty));
  if (!pCursor) return;
  pArgs->SetHandled();
  pArgs->m_hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(static_cast<int>(*pCursor) & 0xFFFF));
}

void CXTPMarkupInputElement::OnMouseLeftButtonUp(CXTPMarkupMouseButtonEventArgs*) {}
void CXTPMarkupInputElement::OnMouseRightButtonUp(CXTPMarkupMouseButtonEventArgs*) {}
void CXTPMarkupInputElement::OnMouseLeftButtonDown(CXTPMarkupMouseButtonEventArgs*) {}
void CXTPMarkupInputElement::OnMouseRightButtonDown(CXTPMarkupMouseButtonEventArgs*) {}
void CXTPMarkupInputElement::OnLostMouseCapture(CXTPMarkupRoutedEventArgs*) {}
void CXTPMarkupInputElement::OnMouseWheel(CXTPMarkupMouseWheelEventArgs*) {}

CXTPMarkupInputElement* CXTPMarkupInputElement::InputHitTest(CPoint) const { return nullptr; }

// The implicit style found by type and the trigger pass join with styles;
// until then an element keeps the style it was given.
void CXTPMarkupInputElement::ApplyStyle() {}

void CXTPMarkupInputElement::ApplyStyleTree(CXTPMarkupObject* pObject) {
  if (!pObject) return;
  int nCount = pObject->GetLogicalChildCount();
  for (int i = 0; i < nCount; ++i) ApplyStyleTree(pObject->GetLogicalChild(i));
  if (CXTPMarkupInputElement* pElement = MarkupDynamicCast<CXTPMarkupInputElement>(pObject))
    pElement->ApplyStyle();
}

CXTPMarkupObject* CXTPMarkupInputElement::GetLocalValue(
    CXTPMarkupDependencyProperty* pProperty) const {
  if (CXTPMarkupObject* pValue = CXTPMarkupObject::GetLocalValue(pProperty)) return pValue;
  if (m_pTriggerProperties && pProperty)
    return m_pTriggerProperties->Get(pProperty->GetStoreIndex());
  return nullptr;
}

void CXTPMarkupInputElement::SetPropertyFromMarkup(CXTPMarkupBuilder* pBuilder,
                                                   CXTPMarkupDependencyProperty* pProperty,
                                                   CXTPMarkupObject* pValue) {
  if (!pProperty || !pProperty->IsEvent()) {
    CXTPMarkupObject::SetPropertyFromMarkup(pBuilder, pProperty, pValue);
    return;
  }
  if (!m_pMarkupContext) CXTPMarkupBuilder::ThrowBuilderException(L"Markup Context is NULL");
  CXTPMarkupString* pName = MarkupDynamicCast<CXTPMarkupString>(pValue);
  LPCWSTR lpszName = pName ? static_cast<LPCWSTR>(*pName) : L"";
  CXTPMarkupDelegate* pDelegate = m_pMarkupContext->FindDelegate(lpszName);
  if (!pDelegate) CXTPMarkupBuilder::ThrowBuilderException(L"'%ls' delegate not found", lpszName);
  pDelegate->AddRef();
  AddHandler(static_cast<CXTPMarkupRoutedEvent*>(pProperty), pDelegate);
  if (pValue) pValue->Release();
}

void CXTPMarkupInputElement::OnFinalRelease() {
  if (m_pMarkupContext) m_pMarkupContext->OnElementFinalRelease(this);
  delete this;
}

void CXTPMarkupInputElement::AddHandler(CXTPMarkupRoutedEvent* pEvent,
                                        CXTPMarkupDelegate* pDelegate) {
  if (!pEvent || !pDelegate) {
    if (pDelegate) pDelegate->Release();
    return;
  }
  if (!m_pHandlers) m_pHandlers = new HandlerTable(17);
  DelegateList& list = (*m_pHandlers)[pEvent];
  if (list.empty()) list.reserve(10);
  list.push_back(pDelegate);
}

void CXTPMarkupInputElement::CallHandlers(CXTPMarkupRoutedEvent* pEvent, CXTPMarkupObject* pSender,
                                          CXTPMarkupRoutedEventArgs* pArgs) const {
  if (!m_pHandlers) return;
  auto it = m_pHandlers->find(pEvent);
  if (it == m_pHandlers->end()) return;
  // A handler may add handlers: walk a copy, each delegate kept alive.
  DelegateList list = it->second;
  for (CXTPMarkupDelegate* pDelegate : list) pDelegate->AddRef();
  for (CXTPMarkupDelegate* pDelegate : list) pDelegate->Execute(pSender, pArgs);
  for (CXTPMarkupDelegate* pDelegate : list) pDelegate->Release();
}

void CXTPMarkupInputElement::RaiseEvent(CXTPMarkupRoutedEventArgs* pArgs) {
  CXTPMarkupRoutedEvent* pEvent = pArgs ? pArgs->GetEvent() : nullptr;
  if (!pEvent) return;
  if (pEvent->GetRoutingStrategy() == CXTPMarkupRoutedEvent::routingDirect) {
    CallHandlers(pEvent, this, pArgs);
    return;
  }
  for (CXTPMarkupObject* p = this; p; p = p->GetLogicalParent()) {
    CXTPMarkupInputElement* pElement = MarkupDynamicCast<CXTPMarkupInputElement>(p);
    if (!pElement) continue;
    pElement->CallHandlers(pEvent, pElement, pArgs);
    if (pArgs->IsHandled()) return;
  }
  if (m_pMarkupContext) m_pMarkupContext->RaiseContextHandlers(pEvent, this, pArgs);
}

BOOL CXTPMarkupInputElement::IsMouseOver() const {
  CXTPMarkupBool* pValue = MarkupDynamicCast<CXTPMarkupBool>(GetValue(m_pIsMouseOverProperty));
  return pValue && *pValue;
}

BOOL CXTPMarkupInputElement::IsKeyboardFocused() const {
  CXTPMarkupBool* pValue =
      MarkupDynamicCast<CXTPMarkupBool>(GetValue(m_pIsKeyboardFocusedProperty));
  return pValue && *pValue;
}

void CXTPMarkupInputElement::OnCursorChanged(CXTPMarkupObject* pObject,
                                             CXTPMarkupPropertyChangeRecord*) {
  CXTPMarkupInputElement* pElement = static_cast<CXTPMarkupInputElement*>(pObject);
  CXTPMarkupContext* pContext = pElement->m_pMarkupContext;
  if (pContext && pContext->GetMouseOverElement()) pContext->HandleSetCursor();
}
