// A colour and a font that a theme part uses together (a header state's
// text, for one).
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/model/XTPCalendarThemeFontValue.h"
#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"

class CXTPCalendarTheme::CThemeFontColorSetValue {
 public:
  CThemeFontColorSetValue() = default;
  virtual ~CThemeFontColorSetValue() = default;
  CThemeFontColorSetValue(const CThemeFontColorSetValue&) = delete;
  CThemeFontColorSetValue& operator=(const CThemeFontColorSetValue&) = delete;

  virtual CFont* GetFont() const { return m_fntFont.GetValue(); }
  // The custom colour when set, else the standard one (-1 when neither).
  virtual COLORREF GetColor() const { return m_clrColor.GetColor(); }
  // Section pcszName with "Color" and "Font"; nothing unless all three
  // are given.
  virtual void DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszName, CXTPCalendarTheme* pTheme);
  // The colour's form, then the font's.
  virtual void Serialize(CArchive& ar);
  // The standard colour and font become pSrc's effective ones.
  void SetStandardFrom(const CThemeFontColorSetValue* pSrc);

  CXTPPaintManagerColor m_clrColor;
  CXTPCalendarThemeFontValue m_fntFont;
};
