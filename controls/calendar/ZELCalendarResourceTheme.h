// The calendar window's Office 2007 look over a theme image set of its
// own rather than the process-wide one, so that two calendars can show two
// themes at once: colours from the set's "CalendarControl" section and
// pictures from the set, unless a custom base colour tints the theme.
#pragma once

#include "server/shared/ZELResourceTheme.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"

class CZELCalendarResourceTheme : public CZELResourceTheme<CXTPCalendarThemeOffice2007> {
 public:
  explicit CZELCalendarResourceTheme(CXTPResourceImages* pResourceImages)
      : CZELResourceTheme<CXTPCalendarThemeOffice2007>(pResourceImages) {}

  // Standard base colour and a loaded set: the set's colour under the
  // index's name, when the set has it; else the colours set's colour.
  COLORREF GetColor(int nColorID, COLORREF clrBase) const override;
  // The set's colour of the key whatever the base colour; else the default.
  COLORREF GetColorByName(LPCTSTR pcszName, COLORREF clrDefault) override;
  // Standard base colour: the set's picture, then the built-in one; with a
  // custom base colour the built-in one first and the set's after it.
  CXTPResourceImage* GetBitmap(LPCTSTR pcszName) override;
  // The flat style too is the chosen set's "FlatStyle", never the
  // process's.
  using CXTPCalendarThemeOffice2007::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren) override;

 private:
  // The chosen set, only when it holds a theme INI's values.
  CXTPResourceImages* LoadedSet() const;
};
