// A record: one line of report data, its items in item-index order, an
// optional preview item, state flags, its place in its collection and an
// optional collection of child records (records form a tree).
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/report/XTPReportAllocators.h"
#include "xtp/report/XTPReportDefines.h"

class CXTPReportRecord : public CXTPHeapObjectT<CCmdTarget, CXTPReportDataAllocator> {
  DECLARE_SERIAL(CXTPReportRecord)
 public:
  CXTPReportRecord();
  ~CXTPReportRecord() override;

  // Lets a record class colour or format all its cells; nothing here.
  virtual void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                              XTP_REPORTRECORDITEM_METRICS* pItemMetrics);
  // An edited cell's new text; TRUE, nothing changed.
  virtual BOOL UpdateRecordField(int nRowIndex, int nItemIndex, CString strText);
  virtual void SetExpanded(BOOL bExpanded);
  virtual BOOL IsFiltered() const;
  virtual void DoPropExchange(CXTPPropExchange* pPX);

  // Releases the items last first and the preview item.
  void RemoveAll();
  // Takes over the caller's reference; returns pItem.
  CXTPReportRecordItem* AddItem(CXTPReportRecordItem* pItem);
  CXTPReportRecordItem* GetItem(int nIndex) const;
  // The item at the column's item index; null for no column.
  CXTPReportRecordItem* GetItem(CXTPReportColumn* pColumn) const;
  int GetItemCount() const { return static_cast<int>(m_arrItems.GetSize()); }
  CXTPReportRecordItemPreview* GetItemPreview() const { return m_pPreviewItem; }
  // Takes over the caller's reference (null removes the preview item).
  void SetPreviewItem(CXTPReportRecordItemPreview* pItemPreview);

  BOOL HasChildren() const;
  // Made on first use; never null.
  CXTPReportRecords* GetChilds();
  // One reference more (or less) for this record and every record below.
  void TreeAddRef();
  void TreeRelease();

  BOOL IsExpanded() const { return m_bExpanded; }
  BOOL IsEditable() const { return m_bEditable; }
  void SetEditable(BOOL bEditable = TRUE) { m_bEditable = bEditable; }
  BOOL IsVisible() const { return m_bVisible; }
  void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }
  BOOL IsLocked() const { return m_bLocked; }
  void SetLocked(BOOL bLocked) { m_bLocked = bLocked; }
  BOOL IsSelected() const { return m_bSelected; }
  int GetIndex() const { return m_nIndex; }
  CXTPReportRecords* GetRecords() const { return m_pRecords; }
  CXTPReportControl* GetControl() const { return m_pControl; }
  const VARIANT& GetBookmark() const { return m_vtBookmark; }
  void SetBookmark(const VARIANT& vtBookmark);

  // In the data allocator's blocks, as the record and its items.
  CArray<CXTPReportRecordItem*, CXTPReportRecordItem*,
         CXTPAllocatorElementStorage<CXTPReportDataAllocator>>
      m_arrItems;
  CXTPReportRecordItemPreview* m_pPreviewItem;
  CXTPReportControl* m_pControl;
  CXTPReportRecords* m_pRecords;  // the collection that holds the record
  CXTPReportRecords* m_pChildren;
  BOOL m_bExpanded;
  BOOL m_bEditable;
  BOOL m_bVisible;
  BOOL m_bLocked;
  BOOL m_bSelected;
  int m_nIndex;
  VARIANT m_vtBookmark;
  // The height the record's rows take under the control's variable row
  // height: set by a row resize, 0 until a row has one.
  int m_nFreeHeight;

 protected:
  void ExchangeItems(CXTPPropExchange* pPX);
  void ExchangePreviewItem(CXTPPropExchange* pPX, BOOL bPreview);
  void ExchangeChildren(CXTPPropExchange* pPX);
};
