// The editing rules of a cell: whether it may be edited, a fixed list of
// values (constraints), the buttons shown beside the editor and the
// editor's style. Every column owns one; an item may own its own.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/report/XTPReportDefines.h"

// One value of a fixed list: a caption with its data and its position.
class CXTPReportRecordItemConstraint : public CCmdTarget {
 public:
  CXTPReportRecordItemConstraint() = default;

  int GetIndex() const { return m_nIndex; }
  CString m_strConstraint;
  DWORD_PTR m_dwData = 0;
  int m_nIndex = 0;
};

// Owns its constraints, one reference each.
class CXTPReportRecordItemConstraints : public CCmdTarget {
 public:
  CXTPReportRecordItemConstraints() = default;
  ~CXTPReportRecordItemConstraints() override;

  int GetCount() const { return static_cast<int>(m_arrConstraints.GetSize()); }
  // Null outside the collection.
  CXTPReportRecordItemConstraint* GetAt(int nIndex) const;
  // Takes over the caller's reference and sets the position.
  void Add(CXTPReportRecordItemConstraint* pConstraint);
  void RemoveAll();

 private:
  CArray<CXTPReportRecordItemConstraint*, CXTPReportRecordItemConstraint*> m_arrConstraints;
};

// The buttons laid out beside a cell's editor; not owned by the array.
class CXTPReportInplaceButtons
    : public CArray<CXTPReportInplaceButton*, CXTPReportInplaceButton*> {};

class CXTPReportRecordItemEditOptions : public CCmdTarget {
 public:
  CXTPReportRecordItemEditOptions();
  ~CXTPReportRecordItemEditOptions() override;

  CXTPReportRecordItemConstraints* GetConstraints() const { return m_pConstraints; }
  // The buttons the options hold, one reference each.
  CXTPReportInplaceButtons* GetInplaceButtons() { return &m_arrInplaceButtons; }

  BOOL m_bAllowEdit = TRUE;
  BOOL m_bConstraintEdit = FALSE;
  BOOL m_bSelectTextOnEdit = FALSE;
  DWORD m_dwEditStyle = ES_AUTOHSCROLL;
  int m_nMaxLength = 0;  // 0: the edit control's own maximum

 private:
  CXTPReportRecordItemConstraints* m_pConstraints;
  CXTPReportInplaceButtons m_arrInplaceButtons;
};
