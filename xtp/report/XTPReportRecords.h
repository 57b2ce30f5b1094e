// An ordered list of records. An owning collection holds one reference per
// record and keeps each record's index and parent collection; an array
// (non-owning list) only points at records held elsewhere. With a virtual
// record the collection stands for a count of records that all share it.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/report/XTPReportAllocators.h"
#include "xtp/report/XTPReportDefines.h"

class CXTPReportRecords : public CXTPHeapObjectT<CCmdTarget, CXTPReportDataAllocator> {
  DECLARE_DYNAMIC(CXTPReportRecords)
 public:
  explicit CXTPReportRecords(BOOL bArray = FALSE);
  // Children of pOwnerRecord.
  explicit CXTPReportRecords(CXTPReportRecord* pOwnerRecord);
  ~CXTPReportRecords() override;

  // The schema, then the records.
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  virtual int CompareStrings(const CString& str1, const CString& str2) const;
  // A bad range raises the framework's invalid-argument exception before
  // anything is released. Indexes are not renumbered.
  virtual void RemoveAt(int nIndex, int nCount = 1);
  virtual void SetAt(int nIndex, CXTPReportRecord* pRecord);
  // Index of each record from nStart on; the count.
  virtual int UpdateIndexes(int nStart = 0);
  // Depth first, a record before its children.
  virtual CXTPReportRecord* FindRecordByBookmark(VARIANT vtBookmark, BOOL bSearchChildren);
  virtual CXTPReportRecordItem* FindText(int nRecordFrom, int nRecordTo, int nItemFrom,
                                         int nItemTo, int nStartRecord, int nStartItem,
                                         LPCTSTR szText, UINT nFlags);
  virtual void ExchangeRecords(CXTPPropExchange* pPX);

  int GetCount() const;
  CXTPReportRecord* GetAt(int nIndex) const;
  // Takes over the caller's reference.
  CXTPReportRecord* Add(CXTPReportRecord* pRecord);
  // A negative position raises the invalid-argument exception.
  void InsertAt(int nIndex, CXTPReportRecord* pRecord);
  // The records of the array in one move to nIndex (clamped to the end),
  // renumbered once from there; takes over the array's references.
  void InsertAt(int nIndex, CArray<CXTPReportRecord*, CXTPReportRecord*>& arrRecords);
  // The position it had, -1 when it is not in the array.
  int Remove(CXTPReportRecord* pRecord);
  void RemoveAll();
  // Moves the records of the array pRecords that live here to nIndex.
  void Move(int nIndex, CXTPReportRecords* pRecords);

  BOOL IsCaseSensitive() const { return m_bCaseSensitive; }
  void SetCaseSensitive(BOOL bCaseSensitive) { m_bCaseSensitive = bCaseSensitive; }
  CXTPReportRecord* GetOwnerRecord() const { return m_pOwnerRecord; }
  CXTPReportControl* GetControl() const { return m_pControl; }
  void SetControl(CXTPReportControl* pControl) { m_pControl = pControl; }
  CXTPMarkupContext* GetMarkupContext() const { return m_pMarkupContext; }
  void SetMarkupContext(CXTPMarkupContext* pContext) { m_pMarkupContext = pContext; }
  BOOL IsArray() const { return m_bArray; }

  // Virtual mode: nCount records that all are pVirtualRecord (the
  // collection takes over the reference); null leaves virtual mode.
  void SetVirtualMode(CXTPReportRecord* pVirtualRecord, int nCount);
  BOOL IsVirtualMode() const { return m_pVirtualRecord != nullptr; }

  CArray<CXTPReportRecord*, CXTPReportRecord*> m_arrRecords;
  CXTPReportRecord* m_pVirtualRecord;
  int m_nVirtualRecordsCount;
  CXTPReportControl* m_pControl;
  BOOL m_bArray;
  BOOL m_bCaseSensitive;
  CXTPReportRecord* m_pOwnerRecord;
  CXTPMarkupContext* m_pMarkupContext;
};
