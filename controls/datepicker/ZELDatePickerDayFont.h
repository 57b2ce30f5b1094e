// One day style of the DatePicker control: a text colour, a background fill
// and a font for one day. None and no font leave the painter's values.
#pragma once

#include <windows.h>

#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELFont.h"
#include "mfc/Core.h"

class CZELDatePickerDayFont : public CObject {
 public:
  CZELDatePickerDayFont();

  // Applies the non-empty @FM fields of a style text: text colour,
  // background, font (@SVM fields, starting from pDayFont).
  void Apply(const CString& strStyle, CFont* pDayFont);
  // Text colour, background and font specification, @FM between them.
  CString GetText(CFont* pDayFont);
  BOOL HasFont() const { return m_font.GetSafeHandle() != nullptr; }

  CZELFont m_font;
  CColorFill m_background{L"Window"};
  CColorString m_textColor{L"WindowText"};
};
