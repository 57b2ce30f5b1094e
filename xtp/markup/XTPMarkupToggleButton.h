// A button that keeps a checked state: False, True and, with IsThreeState,
// Indeterminate; each change raises Checked, Unchecked or Indeterminate.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupButtonBase.h"

class CXTPMarkupPropertyChangeRecord;

class CXTPMarkupToggleButton : public CXTPMarkupButtonBase {
  DECLARE_MARKUPCLASS(CXTPMarkupToggleButton)

 public:
  enum { checkedFalse = 0, checkedTrue = 1, checkedIndeterminate = 2 };

  void OnClick() override;

  // Slot order after OnClick.
  virtual void OnToggle();
  virtual void OnChecked(CXTPMarkupRoutedEventArgs* pArgs);
  virtual void OnUnchecked(CXTPMarkupRoutedEventArgs* pArgs);
  virtual void OnIndeterminate(CXTPMarkupRoutedEventArgs* pArgs);

  int GetChecked() const;
  void SetChecked(int nChecked);
  BOOL IsThreeState() const;

  static CXTPMarkupRoutedEvent* m_pCheckedEvent;
  static CXTPMarkupRoutedEvent* m_pUncheckedEvent;
  static CXTPMarkupRoutedEvent* m_pIndeterminateEvent;
  static CXTPMarkupDependencyProperty* m_pIsCheckedProperty;
  static CXTPMarkupDependencyProperty* m_pIsThreeStateProperty;

 protected:
  // The check box's and radio button's layout: a 13-pixel glyph box at the
  // left, the content 16 pixels in.
  CSize MeasureBesideGlyph(CXTPMarkupDrawingContext* pDC, CSize szAvailable, int nMinEmptyHeight);
  void ArrangeBesideGlyph(CSize szFinal);
  static CRect GetGlyphRect(int nHeight) { return CRect(0, nHeight / 2 - 6, 13, nHeight / 2 + 7); }
  void RenderGlyphFocus(CXTPMarkupDrawingContext* pDC);

 private:
  static CXTPMarkupObject* ConvertIsChecked(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);
  static void OnIsCheckedChanged(CXTPMarkupObject* pObject, CXTPMarkupPropertyChangeRecord* pRecord);
};
