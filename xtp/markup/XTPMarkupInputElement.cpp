/*
 * Gives markup elements their mouse state, cursor, styles, triggers and event handlers. A property
 * change arrives in OnPropertyChanged, which calls UpdateTriggers; that keeps a list of active
 * triggers and a store of the values they set, and reports each changed value through
 * OnPropertyChanged again. GetLocalValue layers the element's own values, trigger values, style
 * and type style. Handlers are kept per event, and RaiseEvent calls them on the element alone or
 * up the logical parents, ending at the context. RegisterMarkupClass has to run before the static
 * properties and events are used.
 */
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
#include "xtp/markup/XTPMarkupStyle.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS_NOCREATE(nullptr, CXTPMarkupInputElement, CXTPMarkupObject)

CXTPMarkupDependencyProperty* CXTPMarkupInputElement::m_pCursorProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupInputElement::m_pIsMouseOverProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupInputElement::m_pIsKeyboardFocusedProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupInputElement::m_pIsFocusableProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupInputElement::m_pToolTipProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupInputElement::m_pStyleProperty = nullptr;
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
  // The value is a cursor resource id; the callback refreshes the cursor on screen when the value
  // changes under the mouse.
  m_pCursorProperty = CXTPMarkupDependencyProperty::Register(
      L"Cursor", MARKUP_TYPE(CXTPMarkupInt), pOwner,
      new CXTPMarkupPropertyMetadata(nullptr, &CXTPMarkupConverters::ConvertCursor,
                                     &CXTPMarkupInputElement::OnCursorChanged));
  m_pIsMouseOverProperty = CXTPMarkupDependencyProperty::Register(
      L"IsMouseOver", MARKUP_TYPE(CXTPMarkupBool), pOwner,
      new CXTPMarkupPropertyMetadata(CXTPMarkupBool::CreateValue(FALSE)));
  m_pStyleProperty = CXTPMarkupDependencyProperty::Register(
      L"Style", MARKUP_TYPE(CXTPMarkupStyle), pOwner,
      new CXTPMarkupPropertyMetadata(nullptr, &CXTPMarkupInputElement::OnStyleChanged));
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
  // The events registered here are direct, so RaiseEvent calls the handlers of the element itself
  // and does not go on to its parents.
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

// Each listed delegate holds one reference, taken over in AddHandler. m_pStyle is a borrowed
// pointer and is not released.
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
  // Null takes the element's own value away rather than storing FALSE, so the property falls back
  // to its default.
  SetValue(m_pIsMouseOverProperty, nullptr);
}

void CXTPMarkupInputElement::OnMouseEnter(CXTPMarkupMouseEventArgs*) {
  // Setting the value is what starts IsMouseOver triggers, by way of OnPropertyChanged.
  SetValue(m_pIsMouseOverProperty, CXTPMarkupBool::CreateValue(TRUE));
}

void CXTPMarkupInputElement::OnMouseMove(CXTPMarkupMouseEventArgs*) {}

void CXTPMarkupInputElement::OnQueryCursor(CXTPMarkupQueryCursorEventArgs* pArgs) {
  CXTPMarkupInt* pCursor = MarkupDynamicCast<CXTPMarkupInt>(GetValue(m_pCursorProperty));
  // With no cursor set the query stays unhandled, which leaves the answer to others.
  if (!pCursor) return;
  pArgs->SetHandled();
  // A null module means a system cursor, and the mask keeps the id within the 16 bits that
  // MAKEINTRESOURCEW can carry.
  pArgs->m_hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(static_cast<int>(*pCursor) & 0xFFFF));
}

void CXTPMarkupInputElement::OnMouseLeftButtonUp(CXTPMarkupMouseButtonEventArgs*) {}
void CXTPMarkupInputElement::OnMouseRightButtonUp(CXTPMarkupMouseButtonEventArgs*) {}
void CXTPMarkupInputElement::OnMouseLeftButtonDown(CXTPMarkupMouseButtonEventArgs*) {}
void CXTPMarkupInputElement::OnMouseRightButtonDown(CXTPMarkupMouseButtonEventArgs*) {}
void CXTPMarkupInputElement::OnLostMouseCapture(CXTPMarkupRoutedEventArgs*) {}
void CXTPMarkupInputElement::OnMouseWheel(CXTPMarkupMouseWheelEventArgs*) {}

// A bare input element has no area to hit; classes that take the mouse override this.
CXTPMarkupInputElement* CXTPMarkupInputElement::InputHitTest(CPoint) const { return nullptr; }

// An implicit style is keyed by the element's own type, not its bases.
void CXTPMarkupInputElement::ApplyStyle() {
  // The resource lookup runs just when no style is set, so an explicit Style is not replaced by an
  // implicit one.
  if (!m_pStyle) {
    CXTPMarkupStyle* pStyle = MarkupDynamicCast<CXTPMarkupStyle>(FindResource(this, GetType()));
    if (!pStyle) return;
    pStyle->Seal();
    m_pStyle = pStyle;
    // The stamp is shared by all elements and moves whenever an element takes a style here or in
    // OnStyleChanged; new code that assigns m_pStyle should move it too.
    InterlockedIncrement(&s_nStyleStamp);
  }
  // A null property asks for a full pass: each trigger is compared with the current value of its
  // property, not with a value that has just changed.
  UpdateTriggers(nullptr, nullptr);
}

// Children come before their parent. Objects that are not input elements, such as collections, get
// no style themselves but are still walked through.
void CXTPMarkupInputElement::ApplyStyleTree(CXTPMarkupObject* pObject) {
  if (!pObject) return;
  int nCount = pObject->GetLogicalChildCount();
  for (int i = 0; i < nCount; ++i) ApplyStyleTree(pObject->GetLogicalChild(i));
  if (CXTPMarkupInputElement* pElement = MarkupDynamicCast<CXTPMarkupInputElement>(pObject))
    pElement->ApplyStyle();
}

// The first layer with a value wins: own value, active triggers, style, type style. A hyperlink
// under the mouse thus gets red from its trigger over blue from its type style, but a Foreground
// set on the link itself beats both.
CXTPMarkupObject* CXTPMarkupInputElement::GetLocalValue(
    CXTPMarkupDependencyProperty* pProperty) const {
  if (CXTPMarkupObject* pValue = CXTPMarkupObject::GetLocalValue(pProperty)) return pValue;
  if (!pProperty) return nullptr;
  if (m_pTriggerProperties)
    if (CXTPMarkupObject* pValue = m_pTriggerProperties->Get(pProperty->GetStoreIndex()))
      return pValue;
  if (m_pStyle)
    if (CXTPMarkupObject* pValue = m_pStyle->GetStyleValue(pProperty)) return pValue;
  if (CXTPMarkupStyle* pTypeStyle = MarkupDynamicCast<CXTPMarkupStyle>(GetType()->GetTypeStyle()))
    return pTypeStyle->GetStyleValue(pProperty);
  return nullptr;
}

void CXTPMarkupInputElement::OnPropertyChanged(CXTPMarkupDependencyProperty* pProperty,
                                               CXTPMarkupObject* pOldValue,
                                               CXTPMarkupObject* pNewValue) {
  CXTPMarkupObject::OnPropertyChanged(pProperty, pOldValue, pNewValue);
  // Every reported change is checked against the triggers, including changes the triggers caused;
  // UpdateTriggers limits that recursion.
  UpdateTriggers(pProperty, pNewValue);
}

void CXTPMarkupInputElement::OnStyleChanged(CXTPMarkupObject* pObject,
                                            CXTPMarkupPropertyChangeRecord* pRecord) {
  CXTPMarkupInputElement* pElement = static_cast<CXTPMarkupInputElement*>(pObject);
  CXTPMarkupStyle* pStyle = MarkupDynamicCast<CXTPMarkupStyle>(pRecord->m_pNewValue);
  // Sealed before the element starts to use it, as ApplyStyle does for implicit styles. A null
  // value simply leaves the element without a style of its own.
  if (pStyle) pStyle->Seal();
  pElement->m_pStyle = pStyle;
  InterlockedIncrement(&s_nStyleStamp);
}

// BasedOn first, then the style's own triggers from last to first. A chain
// of bases that loops back is cut off by the depth.
BOOL CXTPMarkupInputElement::ActivateTriggers(CXTPMarkupStyle* pStyle,
                                              CXTPMarkupDependencyProperty* pProperty,
                                              CXTPMarkupObject* pNewValue, int nDepth) {
  if (!pStyle || nDepth > 64) return FALSE;
  // UpdateTriggers applies the active list from front to back and later entries overwrite earlier
  // ones, so when both start together the style's own triggers win over those of its base.
  BOOL bActivated = ActivateTriggers(pStyle->GetBasedOn(), pProperty, pNewValue, nDepth + 1);
  CXTPMarkupTriggerCollection* pTriggers = pStyle->GetTriggers();
  if (!pTriggers) return bActivated;
  for (int i = pTriggers->GetCount() - 1; i >= 0; --i) {
    CXTPMarkupTrigger* pTrigger = pTriggers->GetTrigger(i);
    CXTPMarkupDependencyProperty* pTriggerProperty = pTrigger->GetTriggerProperty();
    // With a property given, just the triggers that watch it are tested; with null, all of them
    // are.
    if (!pTriggerProperty || (pProperty && pTriggerProperty != pProperty)) continue;
    CXTPMarkupObject* pValue = pProperty ? pNewValue : GetValue(pTriggerProperty);
    CXTPMarkupObject* pTriggerValue = pTrigger->GetTriggerValue();
    if (!pTriggerValue || !pTriggerValue->IsEqualTo(pValue)) continue;
    if (!m_pActiveTriggers) m_pActiveTriggers = new CXTPMarkupTriggerCollection(FALSE);
    // Not searched first: a trigger already active is listed again.
    pTrigger->AddRef();
    // The list takes over the reference just added, which keeps the trigger alive for as long as
    // it is active.
    m_pActiveTriggers->Add(pTrigger);
    bActivated = TRUE;
  }
  return bActivated;
}

namespace {
struct TriggerChange {
  CXTPMarkupDependencyProperty* pProperty;
  CXTPMarkupObject* pOldValue;  // owned
};

// Keeps the first old value of each property. If one trigger stops setting blue and another starts
// setting red, the later call finds the property listed, and a single change from blue to red is
// reported.
void RememberTriggerValue(std::vector<TriggerChange>& changes, CXTPMarkupDependencyProperty* pProperty,
                          CXTPMarkupObject* pValue) {
  for (const TriggerChange& change : changes)
    if (change.pProperty == pProperty) return;
  if (pValue) pValue->AddRef();
  changes.push_back(TriggerChange{pProperty, pValue});
}
}  // namespace

namespace {
// A trigger's setter may change a property that another trigger watches, and two triggers could
// set each other off for ever; this bounds the chain.
const int kMaxTriggerNesting = 8;

// Counts down in the destructor, so each return from UpdateTriggers, and an exception from a
// handler, restores the count.
struct TriggerNestingScope {
  explicit TriggerNestingScope(int& nNesting) : m_nNesting(nNesting) { ++m_nNesting; }
  ~TriggerNestingScope() { --m_nNesting; }
  int& m_nNesting;
};
}  // namespace

void CXTPMarkupInputElement::UpdateTriggers(CXTPMarkupDependencyProperty* pProperty,
                                            CXTPMarkupObject* pNewValue) {
  // Calls entered at depths 0 to 7 do their work; the one that would be the ninth on the stack
  // returns without effect.
  if (m_nTriggerNesting >= kMaxTriggerNesting) return;
  // No trigger active and no style to activate one: nothing changes. Most
  // elements are so, and hear of every value they are given.
  if (!m_pActiveTriggers && !m_pStyle && !GetType()->GetTypeStyle()) return;
  TriggerNestingScope nesting(m_nTriggerNesting);
  std::vector<TriggerChange> changes;
  BOOL bDeactivated = FALSE;
  // Triggers are switched off just for a named property; a full pass with null can add triggers
  // but removes none.
  if (pProperty && m_pActiveTriggers) {
    // Backwards, because removing entry i shifts the entries after it.
    for (int i = m_pActiveTriggers->GetCount() - 1; i >= 0; --i) {
      CXTPMarkupTrigger* pTrigger = static_cast<CXTPMarkupTrigger*>(m_pActiveTriggers->GetItem(i));
      if (pTrigger->GetTriggerProperty() != pProperty) continue;
      CXTPMarkupObject* pTriggerValue = pTrigger->GetTriggerValue();
      // The new value still matches, so the trigger stays active.
      if (pTriggerValue && pTriggerValue->IsEqualTo(pNewValue)) continue;
      // The trigger is read after Remove has dropped the list's reference, so this extra one has
      // to last to the end of the loop body.
      CXTPMarkupAutoPtr keep(pTrigger);
      pTrigger->AddRef();
      m_pActiveTriggers->Remove(i);
      bDeactivated = TRUE;
      CXTPMarkupSetterColection* pSetters = pTrigger->GetSetters();
      for (int j = 0; pSetters && j < pSetters->GetCount(); ++j) {
        CXTPMarkupDependencyProperty* pSetterProperty = pSetters->GetSetter(j)->GetSetterProperty();
        if (!pSetterProperty || !m_pTriggerProperties) continue;
        int nIndex = pSetterProperty->GetStoreIndex();
        RememberTriggerValue(changes, pSetterProperty, m_pTriggerProperties->Get(nIndex));
        // The slot is emptied even if another active trigger also sets this property; the pass
        // over the active list below puts that trigger's value back.
        m_pTriggerProperties->Set(nIndex, nullptr);
      }
    }
  }

  CXTPMarkupStyle* pStyle = m_pStyle;
  // Triggers of the type style run just when the element has no style of its own, whereas
  // GetLocalValue consults the type style's values in both cases.
  if (!pStyle) pStyle = MarkupDynamicCast<CXTPMarkupStyle>(GetType()->GetTypeStyle());
  BOOL bActivated = ActivateTriggers(pStyle, pProperty, pNewValue, 0);
  // No trigger started or stopped, so the stored values still stand.
  if (!bDeactivated && !bActivated) return;

  if (!m_pTriggerProperties) m_pTriggerProperties = new CXTPMarkupProperties(nullptr);
  // All active triggers are applied again, not just new ones, to refill slots emptied above. Where
  // two set the same property the later entry stays.
  for (int i = 0; m_pActiveTriggers && i < m_pActiveTriggers->GetCount(); ++i) {
    CXTPMarkupTrigger* pTrigger = static_cast<CXTPMarkupTrigger*>(m_pActiveTriggers->GetItem(i));
    CXTPMarkupSetterColection* pSetters = pTrigger->GetSetters();
    for (int j = 0; pSetters && j < pSetters->GetCount(); ++j) {
      CXTPMarkupSetter* pSetter = pSetters->GetSetter(j);
      CXTPMarkupDependencyProperty* pSetterProperty = pSetter->GetSetterProperty();
      CXTPMarkupObject* pValue = pSetter->GetSetterValue();
      if (!pSetterProperty || !pValue) continue;
      int nIndex = pSetterProperty->GetStoreIndex();
      CXTPMarkupObject* pCurrent = m_pTriggerProperties->Get(nIndex);
      // An equal value is left in place and not recorded, so it causes no change report of its
      // own.
      if (pValue->IsEqualTo(pCurrent)) continue;
      RememberTriggerValue(changes, pSetterProperty, pCurrent);
      // The store takes over a reference, and the setter keeps its own for the next element that
      // uses the style.
      pValue->AddRef();
      m_pTriggerProperties->Set(nIndex, pValue);
    }
  }

  // Keep the element alive while handlers hear of the changes.
  AddRef();
  CXTPMarkupAutoPtr self(this);
  // Reports start after the store is complete, so a handler that reads another property set by the
  // same trigger sees its new value.
  for (const TriggerChange& change : changes) {
    CXTPMarkupObject* pNew = m_pTriggerProperties->Get(change.pProperty->GetStoreIndex());
    // A handler may start or stop triggers and replace this value in the store, so it is held for
    // the length of the calls.
    if (pNew) pNew->AddRef();
    // A slot that was empty before and is empty now has nothing to report.
    if (change.pOldValue || pNew) {
      OnPropertyChanged(change.pProperty, change.pOldValue, pNew);
      // Elements below may take this value by inheritance and have to be told separately.
      if (change.pProperty->GetFlags() & CXTPMarkupPropertyMetadata::MetadataInherits)
        AnnounceInheritedChange(change.pProperty, change.pOldValue, pNew);
    }
    if (pNew) pNew->Release();
  }
  // Drops the references RememberTriggerValue took to keep the old values alive through the
  // reports.
  for (const TriggerChange& change : changes)
    if (change.pOldValue) change.pOldValue->Release();
}

void CXTPMarkupInputElement::SetPropertyFromMarkup(CXTPMarkupBuilder* pBuilder,
                                                   CXTPMarkupDependencyProperty* pProperty,
                                                   CXTPMarkupObject* pValue) {
  // Ordinary properties go to the base class. For an event, the markup value is the name of a
  // delegate to be found in the context.
  if (!pProperty || !pProperty->IsEvent()) {
    CXTPMarkupObject::SetPropertyFromMarkup(pBuilder, pProperty, pValue);
    return;
  }
  if (!m_pMarkupContext) CXTPMarkupBuilder::ThrowBuilderException(L"Markup Context is NULL");
  CXTPMarkupString* pName = MarkupDynamicCast<CXTPMarkupString>(pValue);
  LPCWSTR lpszName = pName ? static_cast<LPCWSTR>(*pName) : L"";
  CXTPMarkupDelegate* pDelegate = m_pMarkupContext->FindDelegate(lpszName);
  if (!pDelegate) CXTPMarkupBuilder::ThrowBuilderException(L"'%ls' delegate not found", lpszName);
  // AddHandler takes over a reference, so one is added for it and the context's own stays intact.
  pDelegate->AddRef();
  AddHandler(static_cast<CXTPMarkupRoutedEvent*>(pProperty), pDelegate);
  // The value's reference was handed to this method, and a handler name is not stored, so it is
  // dropped here.
  if (pValue) pValue->Release();
}

void CXTPMarkupInputElement::OnFinalRelease() {
  // The context hears of the end while the element is still whole, before the destructor runs.
  if (m_pMarkupContext) m_pMarkupContext->OnElementFinalRelease(this);
  delete this;
}

// Takes over the caller's reference to the delegate, also when a null event makes it give up.
// Delegates run in the order added, and one added twice runs twice.
void CXTPMarkupInputElement::AddHandler(CXTPMarkupRoutedEvent* pEvent,
                                        CXTPMarkupDelegate* pDelegate) {
  if (!pEvent || !pDelegate) {
    if (pDelegate) pDelegate->Release();
    return;
  }
  // Made at the first handler; CallHandlers takes a null table to mean that there are none.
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
  // The handled flag is not looked at here: all handlers of one element run, and RaiseEvent checks
  // the flag between elements.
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
  // Bubbles from this element up the logical parents. Collections and other objects that are not
  // input elements are passed over, and each element's handlers get that element as the sender.
  for (CXTPMarkupObject* p = this; p; p = p->GetLogicalParent()) {
    CXTPMarkupInputElement* pElement = MarkupDynamicCast<CXTPMarkupInputElement>(p);
    if (!pElement) continue;
    pElement->CallHandlers(pEvent, pElement, pArgs);
    // A handled event reaches neither the parents above nor the context.
    if (pArgs->IsHandled()) return;
  }
  // The context comes last and, unlike the parents' handlers, is given the element that raised the
  // event.
  if (m_pMarkupContext) m_pMarkupContext->RaiseContextHandlers(pEvent, this, pArgs);
}

BOOL CXTPMarkupInputElement::IsMouseOver() const {
  CXTPMarkupBool* pValue = MarkupDynamicCast<CXTPMarkupBool>(GetValue(m_pIsMouseOverProperty));
  // A missing or differently typed value counts as FALSE.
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
  // The refresh happens at once instead of waiting for the next mouse move, and is skipped when
  // the mouse is over no element of the context.
  if (pContext && pContext->GetMouseOverElement()) pContext->HandleSetCursor();
}
