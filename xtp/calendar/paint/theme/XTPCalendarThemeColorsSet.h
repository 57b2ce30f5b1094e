// Named colours derived from one base colour: ids below the dark start are
// lightened towards white by their amount out of 255, the others darkened
// towards black.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"

class CXTPCalendarTheme::CTOColorsSet : public virtual CXTPCalendarThemePart {
 public:
  struct COLOR_RECORD {
    int nColorID;
    WCHAR szName[128];
    int nValue;
  };

  CTOColorsSet();
  ~CTOColorsSet() override = default;

  // clrBase -1: the set's base colour.
  virtual COLORREF GetColor(int nColorID, COLORREF clrBase = COLORREF(-1));
  // 0 when the id is absent.
  virtual int GetColorValue(int nColorID);
  // Empty when the id is absent.
  virtual CString GetColorName(int nColorID);
  // Adds or replaces; the name keeps at most 127 characters.
  virtual void SetColor(int nColorID, LPCTSTR pcszName, int nValue);
  virtual void SetDarkColorIDStart(int nColorID) { m_nDarkColorIDStart = nColorID; }

  // The base colour follows the theme's.
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;

  COLORREF m_clrBase;
  int m_nDarkColorIDStart;

 protected:
  CMap<int, int, COLOR_RECORD, const COLOR_RECORD&> m_mapColors;
};
