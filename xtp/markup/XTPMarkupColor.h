// Markup colours: a COLORREF with the alpha in the top byte.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupColor : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupColor)

 public:
  // Opaque black.
  CXTPMarkupColor() : m_dwValue(0xFF000000) {}
  CXTPMarkupColor(BYTE bAlpha, COLORREF clr)
      : m_dwValue(static_cast<DWORD>(bAlpha) << 24 | (clr & 0xFFFFFF)) {}

  // Without the alpha.
  operator COLORREF() const { return m_dwValue & 0xFFFFFF; }
  BYTE GetAlpha() const { return static_cast<BYTE>(m_dwValue >> 24); }
  // Alpha and COLORREF together.
  DWORD GetARGB() const { return m_dwValue; }

  BOOL IsEqualTo(const CXTPMarkupObject* pObject) const override;
  CXTPMarkupObject* ConvertFrom(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject) override;
  // The text content of a Color element is its colour.
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;

  // "#RRGGBB", "#AARRGGBB", a colour keyword or "Transparent" (alpha 0,
  // white); FALSE for anything else.
  static BOOL ConvertFromString(LPCWSTR lpszValue, DWORD& dwARGB);

 private:
  DWORD m_dwValue;
};
