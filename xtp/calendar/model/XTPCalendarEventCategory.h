// Event categories: named colour tags an event lists by ID, and the list the
// data provider owns, filled with the six defaults.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/model/XTPCalendarPtrCollectionT.h"

class CXTPCalendarEventCategory : public CCmdTarget {
  DECLARE_DYNCREATE(CXTPCalendarEventCategory)
 public:
  CXTPCalendarEventCategory(UINT nID = 0, LPCTSTR pcszName = nullptr, COLORREF clrBorder = 0,
                            COLORREF clrColor = 0);

  virtual COLORREF GetBorderColor() const { return m_clrBorder; }
  virtual void SetBorderColor(COLORREF clr) { m_clrBorder = clr; }
  virtual COLORREF GetColor() const { return m_clrColor; }
  virtual void SetColor(COLORREF clr) { m_clrColor = clr; }
  // A gradient with all four values unset is first derived from the colour
  // (light: lightened by 156, dark: by 56) and keeps the derived values.
  virtual CXTPPaintManagerColorGradient& GetBackgroundColor();
  virtual COLORREF GetColorValue() const { return m_clrColor; }
  // The colour lightened by 185, 115 and 45.
  virtual COLORREF GetPaleTint() const;
  virtual COLORREF GetMediumTint() const;
  virtual COLORREF GetSlightTint() const;

  UINT m_nID;
  CString m_strName;
  COLORREF m_clrBorder;
  COLORREF m_clrColor;
  CXTPPaintManagerColorGradient m_grclrBackground;
};

class CXTPCalendarEventCategories
    : public CXTPCalendarPtrCollectionT<CXTPCalendarEventCategory> {
  DECLARE_DYNCREATE(CXTPCalendarEventCategories)
 public:
  // Filled with the defaults.
  CXTPCalendarEventCategories();

  // Replaces the content with the six default categories, IDs 1 to 6.
  virtual void InitDefaultValues();
  // No reference is added; null when none.
  virtual CXTPCalendarEventCategory* Find(UINT nID) const;
  // Position ID - 1 first, then a scan from the start; -1 when none.
  virtual int FindIndex(UINT nID) const;
};
