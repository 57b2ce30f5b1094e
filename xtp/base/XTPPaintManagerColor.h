// Colours and fonts of the XTP paint managers: a standard value that the owner
// recomputes and a value set by the host that wins over it.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

// 0xFFFFFFFF is "unset" in every colour field of the XTP classes.
#define XTP_COLOR_UNSET COLORREF(0xFFFFFFFF)

class CXTPPaintManagerColor {
 public:
  CXTPPaintManagerColor() = default;
  explicit CXTPPaintManagerColor(COLORREF clrStandard) : m_clrStandardValue(clrStandard) {}
  virtual ~CXTPPaintManagerColor() = default;
  CXTPPaintManagerColor(const CXTPPaintManagerColor&) = default;
  CXTPPaintManagerColor& operator=(const CXTPPaintManagerColor&) = default;

  // The custom value when set, else the standard value (possibly unset).
  operator COLORREF() const { return GetColor(); }
  COLORREF GetColor() const {
    return m_clrCustomValue != XTP_COLOR_UNSET ? m_clrCustomValue : m_clrStandardValue;
  }
  COLORREF GetStandardColor() const { return m_clrStandardValue; }
  COLORREF GetCustomColor() const { return m_clrCustomValue; }
  BOOL IsDefaultValue() const { return m_clrCustomValue == XTP_COLOR_UNSET; }
  BOOL IsCustomValue() const { return m_clrCustomValue != XTP_COLOR_UNSET; }
  BOOL IsStandardValue() const { return m_clrStandardValue != XTP_COLOR_UNSET; }

  // Leaves the custom value alone.
  void SetStandardValue(COLORREF clr) { m_clrStandardValue = clr; }
  void SetCustomValue(COLORREF clr) { m_clrCustomValue = clr; }
  void SetDefaultValue() { m_clrCustomValue = XTP_COLOR_UNSET; }
  // Assigning a colour sets the custom value.
  CXTPPaintManagerColor& operator=(COLORREF clr) {
    SetCustomValue(clr);
    return *this;
  }

  // Standard value, then custom value, each a 32-bit value.
  virtual void Serialize(CArchive& ar);

  COLORREF m_clrStandardValue = XTP_COLOR_UNSET;
  COLORREF m_clrCustomValue = XTP_COLOR_UNSET;
};

class CXTPPaintManagerColorGradient {
 public:
  CXTPPaintManagerColorGradient() = default;
  CXTPPaintManagerColorGradient(COLORREF clrLight, COLORREF clrDark, float fGradientFactor = 0.5f) {
    SetStandardValue(clrLight, clrDark, fGradientFactor);
  }
  virtual ~CXTPPaintManagerColorGradient() = default;
  CXTPPaintManagerColorGradient(const CXTPPaintManagerColorGradient&) = default;
  CXTPPaintManagerColorGradient& operator=(const CXTPPaintManagerColorGradient&) = default;

  void SetStandardValue(COLORREF clrLight, COLORREF clrDark, float fGradientFactor = 0.5f) {
    clrLight_.SetStandardValue(clrLight);
    clrDark_.SetStandardValue(clrDark);
    fGradientFactor_ = fGradientFactor;
  }
  void SetCustomValue(COLORREF clrLight, COLORREF clrDark) {
    clrLight_.SetCustomValue(clrLight);
    clrDark_.SetCustomValue(clrDark);
  }
  void SetDefaultValue() {
    clrLight_.SetDefaultValue();
    clrDark_.SetDefaultValue();
  }
  BOOL IsNull() const { return clrLight_.GetColor() == XTP_COLOR_UNSET; }

  // Light colour, dark colour, then the factor as a 4-byte float.
  virtual void Serialize(CArchive& ar);

  CXTPPaintManagerColor clrLight_;
  CXTPPaintManagerColor clrDark_;
  float fGradientFactor_ = 0.5f;
};

// A painter's font with a standard flag: TRUE while the painter made it (it
// may rebuild it on each refresh), FALSE once the host set its own font.
class CXTPPaintManagerFont : public CFont {
 public:
  CXTPPaintManagerFont() = default;

  BOOL IsStandardFont() const { return m_bStandardFont; }
  // A refresh rebuilds the font only while this is TRUE.
  BOOL NeedsRefresh() const { return m_bStandardFont || m_hObject == nullptr; }
  // The painter's own font; ignored when the host has set one.
  BOOL SetStandardFont(const LOGFONT* pLogFont);
  // The host's font (null pLogFont: back to standard, the font is dropped).
  BOOL SetCustomFont(const LOGFONT* pLogFont);

 protected:
  BOOL m_bStandardFont = TRUE;
};
