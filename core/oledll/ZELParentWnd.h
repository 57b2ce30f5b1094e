// The hook a host form gets when a control carries command bars or tab pages
// on it: one per form, kept in a process-wide map by form window. For now the
// map and its clean-up; the hook itself grows with the command bars.
#pragma once

#include <windows.h>

#include "core/oledll/ZELMessages.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

class CZELParentWnd : public CWnd {
 public:
  CZELParentWnd() = default;
  ~CZELParentWnd() override = default;

  // Deletes every object still in the map and empties it (library shut-down).
  static void DeleteAll();

  // Paints the form's background into pDC (whose window origin the caller
  // moved to its control's place) with the form's own procedure, which this
  // object replaced.
  void PaintBackground(CDC* pDC);

  // Form window to its object; controls only read it.
  static CMap<HWND, HWND, CZELParentWnd*, CZELParentWnd*> s_mapForms;
};
