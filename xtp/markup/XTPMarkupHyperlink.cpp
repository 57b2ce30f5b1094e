/*
 * Gives a text span the look and the click of a link. Registration builds a type style whose
 * setters give the resting look and whose trigger changes the colour under the pointer; the input
 * element base class reads that style and runs the trigger. A press sets a flag, a release that
 * finds it set calls OnClick, and OnClick raises the Click event shared with the buttons.
 */
#include "xtp/markup/XTPMarkupHyperlink.h"

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupButtonBase.h"
#include "xtp/markup/XTPMarkupEventArgs.h"
#include "xtp/markup/XTPMarkupRoutedEvent.h"
#include "xtp/markup/XTPMarkupStyle.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"Hyperlink", CXTPMarkupHyperlink, CXTPMarkupSpan)

CXTPMarkupRoutedEvent* CXTPMarkupHyperlink::m_pClickEvent = nullptr;

void CXTPMarkupHyperlink::RegisterMarkupClass() {
  CXTPMarkupType* pType = MARKUP_TYPE(CXTPMarkupHyperlink);
  // The type style is made now: what it is built of must be registered.
  for (CXTPMarkupType* pUsed :
       {MARKUP_TYPE(CXTPMarkupStyle), MARKUP_TYPE(CXTPMarkupSetter), MARKUP_TYPE(CXTPMarkupSetterColection),
        MARKUP_TYPE(CXTPMarkupTrigger), MARKUP_TYPE(CXTPMarkupTriggerCollection),
        MARKUP_TYPE(CXTPMarkupSolidColorBrush), MARKUP_TYPE(CXTPMarkupInt), MARKUP_TYPE(CXTPMarkupBool),
        MARKUP_TYPE(CXTPMarkupEnum)})
    CXTPMarkupType::EnsureRegistered(pUsed);
  // One Click event for links and buttons.
  CXTPMarkupType::EnsureRegistered(MARKUP_TYPE(CXTPMarkupButtonBase));
  // Copied after the button base is registered: the pointer is taken by value, so a later
  // assignment there would not reach this class.
  m_pClickEvent = CXTPMarkupButtonBase::m_pClickEvent;
  m_pClickEvent->AddOwner(pType);

  CXTPMarkupStyle* pStyle = new CXTPMarkupStyle();
  pStyle->AddSetter(new CXTPMarkupSetter(m_pTextDecorationsProperty, CXTPMarkupEnum::CreateValue(1)));
  pStyle->AddSetter(new CXTPMarkupSetter(m_pForegroundProperty,
                                         new CXTPMarkupSolidColorBrush(RGB(0, 0, 255))));
  pStyle->AddSetter(new CXTPMarkupSetter(m_pCursorProperty, new CXTPMarkupInt(32649)));
  // While IsMouseOver is TRUE this red wins over the blue above, because an element looks at its
  // trigger values before its type style.
  CXTPMarkupTrigger* pTrigger =
      new CXTPMarkupTrigger(m_pIsMouseOverProperty, CXTPMarkupBool::CreateValue(TRUE));
  pTrigger->AddSetter(new CXTPMarkupSetter(m_pForegroundProperty,
                                           new CXTPMarkupSolidColorBrush(RGB(255, 0, 0))));
  CXTPMarkupTriggerCollection* pTriggers = new CXTPMarkupTriggerCollection();
  pTriggers->Add(pTrigger);
  pStyle->SetValue(CXTPMarkupStyle::m_pTriggersProperty, pTriggers);
  pStyle->Seal();
  pType->SetTypeStyle(pStyle);
}

void CXTPMarkupHyperlink::OnMouseLeftButtonDown(CXTPMarkupMouseButtonEventArgs* pArgs) {
  m_bPressed = TRUE;
  pArgs->SetHandled();
}

void CXTPMarkupHyperlink::OnMouseLeftButtonUp(CXTPMarkupMouseButtonEventArgs* pArgs) {
  if (!m_bPressed) return;
  // Cleared before OnClick, so a Click handler that leads back here finds no press and does not
  // click twice.
  m_bPressed = FALSE;
  OnClick();
  pArgs->SetHandled();
}

void CXTPMarkupHyperlink::OnClick() {
  CXTPMarkupRoutedEventArgs* pArgs = new CXTPMarkupRoutedEventArgs(m_pClickEvent, this);
  RaiseEvent(pArgs);
  pArgs->Release();
}
