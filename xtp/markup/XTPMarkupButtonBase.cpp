#include "xtp/markup/XTPMarkupButtonBase.h"

#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupEventArgs.h"
#include "xtp/markup/XTPMarkupRoutedEvent.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupButtonBase, CXTPMarkupContentControl)

CXTPMarkupRoutedEvent* CXTPMarkupButtonBase::m_pClickEvent = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupButtonBase::m_pIsPressedProperty = nullptr;

void CXTPMarkupButtonBase::RegisterMarkupClass() {
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupButtonBase);
  m_pClickEvent = CXTPMarkupRoutedEvent::RegisterRoutedEvent(L"Click", CXTPMarkupRoutedEvent::routingBubble, pOwner);
  m_pIsPressedProperty = CXTPMarkupDependencyProperty::Register(
      L"IsPressed", MARKUP_TYPE(CXTPMarkupBool), pOwner,
      new CXTPMarkupPropertyMetadata(CXTPMarkupBool::CreateValue(FALSE),
                                     CXTPMarkupPropertyMetadata::MetadataAffectsArrange));
}

CXTPMarkupButtonBase::CXTPMarkupButtonBase() : m_themeButton(TRUE) {
  SetValue(m_pFocusableProperty, CXTPMarkupBool::CreateValue(TRUE));
}

BOOL CXTPMarkupButtonBase::IsPressed() const {
  CXTPMarkupBool* pValue = MarkupDynamicCast<CXTPMarkupBool>(GetValue(m_pIsPressedProperty));
  return pValue && static_cast<BOOL>(*pValue);
}

void CXTPMarkupButtonBase::SetPressed(BOOL bPressed) {
  SetValue(m_pIsPressedProperty, bPressed ? CXTPMarkupBool::CreateValue(TRUE) : nullptr);
}

int CXTPMarkupButtonBase::GetVisualState() const {
  CXTPMarkupBool* pEnabled = MarkupDynamicCast<CXTPMarkupBool>(GetValue(m_pIsEnabledProperty));
  if (pEnabled && !static_cast<BOOL>(*pEnabled)) return stateDisabled;
  if (IsPressed()) return statePressed;
  if (IsMouseOver()) return stateHot;
  return stateNormal;
}

void CXTPMarkupButtonBase::ClearMouseOver() {
  if (!IsMouseOver()) return;
  SetValue(m_pIsMouseOverProperty, nullptr);
  InvalidateVisual();
}

void CXTPMarkupButtonBase::OnMouseEnter(CXTPMarkupMouseEventArgs*) {
  m_bMouseOver = TRUE;
  if (m_bPushed) {
    SetPressed(TRUE);
    return;
  }
  SetValue(m_pIsMouseOverProperty, CXTPMarkupBool::CreateValue(TRUE));
  InvalidateVisual();
}

void CXTPMarkupButtonBase::OnMouseLeave(CXTPMarkupMouseEventArgs*) {
  m_bMouseOver = FALSE;
  if (m_bPushed) {
    // Looks released while the pointer is away.
    SetPressed(FALSE);
    return;
  }
  SetValue(m_pIsMouseOverProperty, nullptr);
  InvalidateVisual();
}

void CXTPMarkupButtonBase::OnMouseLeftButtonDown(CXTPMarkupMouseButtonEventArgs* pArgs) {
  pArgs->SetHandled();
  CXTPMarkupBool* pEnabled = MarkupDynamicCast<CXTPMarkupBool>(GetValue(m_pIsEnabledProperty));
  if (pEnabled && !static_cast<BOOL>(*pEnabled)) return;
  if (!m_bPushed) {
    m_bPushed = TRUE;
    SetPressed(TRUE);
  }
  CXTPMarkupContext* pContext = GetMarkupContext();
  if (pContext && pContext->GetCaptureElement() != this) pContext->CaptureMouse(this);
}

void CXTPMarkupButtonBase::OnMouseLeftButtonUp(CXTPMarkupMouseButtonEventArgs* pArgs) {
  if (!m_bPushed) return;
  if (CXTPMarkupContext* pContext = GetMarkupContext()) {
    pContext->ClearCaptureElement();
    ::ReleaseCapture();
  }
  // Losing the capture may have ended the press already.
  if (m_bPushed) {
    m_bPushed = FALSE;
    SetPressed(FALSE);
    if (m_bMouseOver)
      OnClick();
    else
      ClearMouseOver();
  }
  pArgs->SetHandled();
}

void CXTPMarkupButtonBase::OnLostMouseCapture(CXTPMarkupRoutedEventArgs*) {
  if (!m_bPushed) return;
  m_bPushed = FALSE;
  SetPressed(FALSE);
  if (!m_bMouseOver) ClearMouseOver();
}

void CXTPMarkupButtonBase::OnClick() {
  CXTPMarkupRoutedEventArgs* pArgs = new CXTPMarkupRoutedEventArgs(m_pClickEvent, this);
  RaiseEvent(pArgs);
  pArgs->Release();
}
