// Event labels: coloured tags an event points at by ID, and the list the
// data provider owns, filled with the eleven defaults.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/calendar/model/XTPCalendarPtrCollectionT.h"

class CXTPCalendarEventLabel : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarEventLabel)
 public:
  // A null name gives an empty one.
  CXTPCalendarEventLabel(int nID = 0, COLORREF clrColor = 0, LPCTSTR pcszName = nullptr);

  int m_nLabelID;
  COLORREF m_clrColor;
  CString m_strName;
};

class CXTPCalendarEventLabels : public CXTPCalendarPtrCollectionT<CXTPCalendarEventLabel> {
  DECLARE_DYNAMIC(CXTPCalendarEventLabels)
 public:
  CXTPCalendarEventLabels();

  // Replaces the content with labels 0 to 10, each at the position of its
  // ID, and sets the default-labels flag.
  virtual void InitDefaultValues();

  // The position of the label with that ID: its own position when the label
  // there has it, else the first found from the start; -1 when none.
  int FindIndex(int nLabelID) const;
  // Label i takes colour i, only while the flag is set and the list holds
  // exactly the eleven labels.
  void ApplyDefaultColors(const COLORREF* pclrColors);

  BOOL m_bDefaultValues;
};
