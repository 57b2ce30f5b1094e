// The drop-down list a report cell opens for choosing one of its values.
// While it is open a thread mouse hook closes it on a click anywhere else.
// It is used as a drop-down list is: the arrows, pages, Home and End move
// the choice, typed characters find the first entry they begin, the
// pointer marks the entry under it, a click or Enter applies the choice
// and Escape closes the list without one.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/ListBox.h"
#include "xtp/report/XTPReportDefines.h"
#include "xtp/report/XTPReportInplaceControl.h"

class CXTPReportInplaceEdit;

class CXTPReportInplaceList : public CListBox, public CXTPReportInplaceControl {
 public:
  CXTPReportInplaceList() = default;
  ~CXTPReportInplaceList() override;

  // Opens below the cell (above it when only there it fits in the
  // control) with one entry per constraint, the one matching the item's
  // caption selected, and takes the focus and the mouse hook. An editor
  // open on the cell stays open and becomes the list's owner, so that a
  // click elsewhere gives it the focus back.
  BOOL Create(XTP_REPORTRECORDITEM_ARGS* pArgs, CXTPReportRecordItemConstraints* pConstraints);
  using CListBox::Create;
  // Destroys the window and lets the hook and the cell go.
  void Close();
  // Applies the selected entry (nothing without one): the owner hears -73;
  // an editor open on the cell takes its caption and the constraint for
  // its commit and gets the focus back; without an editor the item takes
  // the constraint at once, the owner hears -57 and the edit ends.
  void Apply();
  // Closes without applying: back to the cell's editor, or, without one,
  // the edit ends.
  void Cancel();

  int m_nLinesCount = 10;  // entries shown at most
  CString m_strSearch;     // the type-ahead text
  DWORD m_dwLastKeyTime = 0;
  BOOL m_bApply = FALSE;   // set once a choice was applied
  // A pause longer than this starts a new type-ahead text.
  static constexpr DWORD kSearchPause = 1000;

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

 protected:
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  DECLARE_MESSAGE_MAP()

 private:
  // Closes and gives the focus to hFocus first, so that the loss of focus
  // this causes does not close the list a second time.
  void CloseTo(HWND hFocus);
  // The control's editor when it is open on this list's cell, else null.
  CXTPReportInplaceEdit* CellEditor() const;
  BOOL m_bClosing = FALSE;
};
