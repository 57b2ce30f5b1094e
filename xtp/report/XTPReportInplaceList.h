// The drop-down list a report cell opens for choosing one of its values.
// While it is open a thread mouse hook closes it on a click anywhere else.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/ListBox.h"
#include "xtp/report/XTPReportDefines.h"
#include "xtp/report/XTPReportInplaceControl.h"

class CXTPReportInplaceList : public CListBox, public CXTPReportInplaceControl {
 public:
  CXTPReportInplaceList() = default;
  ~CXTPReportInplaceList() override;

  // Opens below the cell with one entry per constraint, the one matching
  // the item's caption selected, and takes the focus and the mouse hook.
  BOOL Create(XTP_REPORTRECORDITEM_ARGS* pArgs, CXTPReportRecordItemConstraints* pConstraints);
  using CListBox::Create;
  // Destroys the window and lets the hook and the cell go.
  void Close();

  int m_nLinesCount = 10;  // entries shown at most
  CString m_strSearch;     // the type-ahead text
  DWORD m_dwLastKeyTime = 0;
  BOOL m_bApply = FALSE;

  // Opening and closing: install the mouse hook on the current thread and
  // make this the open list, or remove the hook and clear both values.
  BOOL HookMouse();
  void UnhookMouse();

  // WH_MOUSE procedure: a button going down outside the open list moves the
  // focus to the list's owner (else its parent), so that the list closes,
  // and is swallowed (1). Everything else goes on to the next hook.
  static LRESULT CALLBACK MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);

  // Process-wide: the open list (null when none) and the hook handle.
  static CXTPReportInplaceList* m_pOpenList;
  static HHOOK m_hMouseHook;
};
