// The base of every element that receives input: its link to the markup
// context, the handlers of its routed events, its trigger state and the
// virtual operations through which the context delivers the mouse.
#pragma once

#include <windows.h>

#include <unordered_map>
#include <vector>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupContext;
class CXTPMarkupDelegate;
class CXTPMarkupRoutedEvent;
class CXTPMarkupRoutedEventArgs;
class CXTPMarkupMouseEventArgs;
class CXTPMarkupMouseButtonEventArgs;
class CXTPMarkupMouseWheelEventArgs;
class CXTPMarkupQueryCursorEventArgs;
class CXTPMarkupCollection;
class CXTPMarkupPropertyChangeRecord;
class CXTPMarkupStyle;

class CXTPMarkupInputElement : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupInputElement)

 public:
  CXTPMarkupInputElement();
  ~CXTPMarkupInputElement() override;

  // Slot order after the object's.
  virtual void OnMouseLeave(CXTPMarkupMouseEventArgs* pArgs);
  virtual void OnMouseEnter(CXTPMarkupMouseEventArgs* pArgs);
  virtual void OnMouseMove(CXTPMarkupMouseEventArgs* pArgs);
  virtual void OnQueryCursor(CXTPMarkupQueryCursorEventArgs* pArgs);
  virtual void OnMouseLeftButtonUp(CXTPMarkupMouseButtonEventArgs* pArgs);
  virtual void OnMouseRightButtonUp(CXTPMarkupMouseButtonEventArgs* pArgs);
  // A left double click arrives here too.
  virtual void OnMouseLeftButtonDown(CXTPMarkupMouseButtonEventArgs* pArgs);
  virtual void OnMouseRightButtonDown(CXTPMarkupMouseButtonEventArgs* pArgs);
  virtual void OnLostMouseCapture(CXTPMarkupRoutedEventArgs* pArgs);
  virtual void OnMouseWheel(CXTPMarkupMouseWheelEventArgs* pArgs);
  // The deepest element taking the point (borrowed); point in the parent's
  // coordinates.
  virtual CXTPMarkupInputElement* InputHitTest(CPoint point) const;
  virtual void ApplyStyle();

  // Own store, active triggers, the style, then the type's style.
  CXTPMarkupObject* GetLocalValue(CXTPMarkupDependencyProperty* pProperty) const override;
  // The change callback, then the triggers of the property.
  void OnPropertyChanged(CXTPMarkupDependencyProperty* pProperty, CXTPMarkupObject* pOldValue,
                         CXTPMarkupObject* pNewValue) override;
  // pProperty null: every trigger is tested against the current values.
  // Triggers whose setters change each other's conditions would re-enter
  // without end; past a few nested rounds the change is no longer followed.
  void UpdateTriggers(CXTPMarkupDependencyProperty* pProperty, CXTPMarkupObject* pNewValue);
  // Event attributes are bound to the context's delegates.
  void SetPropertyFromMarkup(CXTPMarkupBuilder* pBuilder, CXTPMarkupDependencyProperty* pProperty,
                             CXTPMarkupObject* pValue) override;
  void OnFinalRelease() override;

  // Takes the delegate. A delegate added twice runs twice.
  void AddHandler(CXTPMarkupRoutedEvent* pEvent, CXTPMarkupDelegate* pDelegate);
  void RaiseEvent(CXTPMarkupRoutedEventArgs* pArgs);

  CXTPMarkupContext* GetMarkupContext() const { return m_pMarkupContext; }
  // The context keeps the link's reference: it adds one before and takes it
  // back after.
  void SetMarkupContext(CXTPMarkupContext* pContext) { m_pMarkupContext = pContext; }

  // The current style (borrowed): set, implicit, or none.
  CXTPMarkupStyle* GetStyle() const { return m_pStyle; }
  // Borrowed; null when no trigger has been active.
  CXTPMarkupCollection* GetActiveTriggers() const { return m_pActiveTriggers; }

  BOOL IsMouseOver() const;
  BOOL IsKeyboardFocused() const;

  // Children before parents; input elements run ApplyStyle.
  static void ApplyStyleTree(CXTPMarkupObject* pObject);
  // Moves on whenever an element is given a style. Where it stayed over a
  // build and no dictionary exists, no element of the new tree has a style
  // (given or implicit), and ApplyStyleTree would change nothing.
  static LONG GetStyleStamp() { return s_nStyleStamp; }

  static CXTPMarkupDependencyProperty* m_pCursorProperty;
  static CXTPMarkupDependencyProperty* m_pIsMouseOverProperty;
  static CXTPMarkupDependencyProperty* m_pIsKeyboardFocusedProperty;
  static CXTPMarkupDependencyProperty* m_pIsFocusableProperty;
  static CXTPMarkupDependencyProperty* m_pToolTipProperty;
  static CXTPMarkupDependencyProperty* m_pStyleProperty;

  static CXTPMarkupRoutedEvent* m_pMouseLeaveEvent;
  static CXTPMarkupRoutedEvent* m_pMouseEnterEvent;
  static CXTPMarkupRoutedEvent* m_pMouseLeftButtonUpEvent;
  static CXTPMarkupRoutedEvent* m_pMouseLeftButtonDownEvent;
  static CXTPMarkupRoutedEvent* m_pMouseRightButtonUpEvent;
  static CXTPMarkupRoutedEvent* m_pMouseRightButtonDownEvent;
  static CXTPMarkupRoutedEvent* m_pMouseMoveEvent;
  static CXTPMarkupRoutedEvent* m_pLostMouseCaptureEvent;

 protected:
  void CallHandlers(CXTPMarkupRoutedEvent* pEvent, CXTPMarkupObject* pSender,
                    CXTPMarkupRoutedEventArgs* pArgs) const;
  static void OnCursorChanged(CXTPMarkupObject* pObject, CXTPMarkupPropertyChangeRecord* pRecord);
  static void OnStyleChanged(CXTPMarkupObject* pObject, CXTPMarkupPropertyChangeRecord* pRecord);
  BOOL ActivateTriggers(CXTPMarkupStyle* pStyle, CXTPMarkupDependencyProperty* pProperty,
                        CXTPMarkupObject* pNewValue, int nDepth);

  typedef std::vector<CXTPMarkupDelegate*> DelegateList;
  typedef std::unordered_map<CXTPMarkupRoutedEvent*, DelegateList> HandlerTable;

  HandlerTable* m_pHandlers = nullptr;
  CXTPMarkupContext* m_pMarkupContext = nullptr;
  CXTPMarkupCollection* m_pActiveTriggers = nullptr;
  CXTPMarkupProperties* m_pTriggerProperties = nullptr;
  // Held by the Style property or the resource that supplied it.
  CXTPMarkupStyle* m_pStyle = nullptr;
  static inline volatile LONG s_nStyleStamp = 0;
  int m_nTriggerNesting = 0;
};
