// The font and brush forms of the calendar's customizable values. Fonts
// are always held as copies made from a LOGFONT.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/calendar/model/XTPCalendarViewPartCustomizableValueT.h"

class CXTPCalendarThemeFontValue : public CXTPCalendarViewPartCustomizableValueT<CFont> {
 public:
  // Null clears the standard font; a font whose description cannot be read
  // changes nothing.
  virtual void SetStandardFont(CFont* pFont);
  // A new owned font, stored even when the system cannot make it.
  virtual void SetStandardLogFont(const LOGFONT* pLogFont);
  virtual void SetCustomFont(CFont* pFont);
  virtual void SetCustomLogFont(const LOGFONT* pLogFont);
  // The standard and then the custom font as two raw LOGFONTs (zeros for a
  // missing font). Loading sets each that differs from the current one, or
  // clears it when height, width and the face name's first letter are 0.
  virtual void Serialize(CArchive& ar);
};

class CXTPCalendarViewPartBrushValue : public CXTPCalendarViewPartCustomizableValueT<CBrush> {
 public:
  ~CXTPCalendarViewPartBrushValue() override = default;
};
