// A clickable content control: pressed while the left button is down on
// it, the mouse captured meanwhile; Click is raised when the button comes
// up over it.
#pragma once

#include <windows.h>

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/markup/XTPMarkupContentControl.h"

class CXTPMarkupRoutedEvent;

class CXTPMarkupButtonBase : public CXTPMarkupContentControl {
  DECLARE_MARKUPCLASS(CXTPMarkupButtonBase)

 public:
  enum { stateNormal = 1, stateHot = 2, statePressed = 3, stateDisabled = 4 };

  CXTPMarkupButtonBase();

  void OnMouseEnter(CXTPMarkupMouseEventArgs* pArgs) override;
  void OnMouseLeave(CXTPMarkupMouseEventArgs* pArgs) override;
  void OnMouseLeftButtonDown(CXTPMarkupMouseButtonEventArgs* pArgs) override;
  void OnMouseLeftButtonUp(CXTPMarkupMouseButtonEventArgs* pArgs) override;
  void OnLostMouseCapture(CXTPMarkupRoutedEventArgs* pArgs) override;

  // Slot order after those of the framework element.
  virtual void OnClick();

  BOOL IsPressed() const;
  BOOL IsPushed() const { return m_bPushed; }
  // Disabled, pressed, hot or normal, numbered as the visual styles do.
  int GetVisualState() const;

  // Bubbling; the hyperlink raises the same event.
  static CXTPMarkupRoutedEvent* m_pClickEvent;
  static CXTPMarkupDependencyProperty* m_pIsPressedProperty;

 protected:
  void SetPressed(BOOL bPressed);
  void ClearMouseOver();

  BOOL m_bPushed = FALSE;
  BOOL m_bMouseOver = FALSE;
  CXTPWinThemeWrapper m_themeButton;
};
