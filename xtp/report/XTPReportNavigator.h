// Moves the keyboard focus through a report's rows: by row, page, to the
// first or last row or a row by index, between columns and between the
// three sections; starts editing of the focused cell. The icon navigator
// moves through the icon grid instead.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/report/XTPReportDefines.h"

class CXTPReportNavigator : public CCmdTarget {
 public:
  explicit CXTPReportNavigator(CXTPReportControl* pReportControl);

  virtual void BeginEdit();
  virtual void MoveDown(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
  virtual void MoveNextItem(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
  virtual void MoveUp(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
  virtual void MovePrevItem(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
  virtual void MovePageDown(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
  virtual void MovePageUp(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
  virtual void MoveLeftRight(BOOL bBack, BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);

  void MoveFirstRow(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
  void MoveLastRow(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
  // nIndex is clamped to the body's rows.
  void MoveToRow(int nRowIndex, BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
  // nSection: 0 body, 1 header records, 2 footer records.
  void MoveFirstVisibleRow(int nSection);
  void MoveLastVisibleRow(int nSection);
  // The body row index a page away from the focused one; -1 for none.
  int GetNextPageRowIndex(BOOL bForward);

  CXTPReportControl* GetReportControl() const { return m_pReportControl; }

 protected:
  // The focus and the selection by the keys, scrolled into view.
  void FocusRow(CXTPReportRow* pRow, BOOL bShiftKey, BOOL bControlKey);
  // Without scrolling and without the keys.
  void FocusRowQuietly(CXTPReportRow* pRow);
  void DeselectGroupRows();
  BOOL IsSkipGroupsFocus() const;
  // The footer's first row (quietly), when it allows focus and shows.
  BOOL FocusFooterFirstRow();
  // The header's last row, when it allows focus and shows.
  BOOL FocusHeaderLastRow();
  CXTPReportSection* GetFocusedSection() const;

  CXTPReportControl* m_pReportControl;
};

class CXTPReportIconNavigator : public CXTPReportNavigator {
 public:
  explicit CXTPReportIconNavigator(CXTPReportControl* pReportControl);

  void BeginEdit() override;
  void MoveDown(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE) override;
  void MoveNextItem(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE) override;
  void MoveUp(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE) override;
  void MovePrevItem(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE) override;
  void MovePageDown(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE) override;
  void MovePageUp(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE) override;
  void MoveLeftRight(BOOL bBack, BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE) override;

 private:
  // One line down or up in the focused icon's column.
  void MoveLine(BOOL bDown, BOOL bShiftKey, BOOL bControlKey);
};
