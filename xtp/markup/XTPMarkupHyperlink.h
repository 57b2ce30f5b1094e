// A span that looks like a link (underlined, blue, red under the pointer,
// the hand cursor) and raises Click when the left button is released over
// it after a press on it. It takes no capture: a press, a move away and a
// release elsewhere leave it pressed for the next release over it.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupSpan.h"

class CXTPMarkupRoutedEvent;

class CXTPMarkupHyperlink : public CXTPMarkupSpan {
  DECLARE_MARKUPCLASS(CXTPMarkupHyperlink)

 public:
  void OnMouseLeftButtonDown(CXTPMarkupMouseButtonEventArgs* pArgs) override;
  void OnMouseLeftButtonUp(CXTPMarkupMouseButtonEventArgs* pArgs) override;

  // Slot order after the inline's.
  virtual void OnClick();

  BOOL IsPressed() const { return m_bPressed; }

  // Bubbling; the buttons' own event.
  static CXTPMarkupRoutedEvent* m_pClickEvent;

 private:
  BOOL m_bPressed = FALSE;
};
