#include "xtp/report/XTPReportRecord.h"

#include "xtp/report/XTPReportColumn.h"

#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeList.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/report/XTPReportLimits.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "xtp/report/XTPReportRecords.h"

IMPLEMENT_SERIAL(CXTPReportRecord, CCmdTarget, VERSIONABLE_SCHEMA | XTP_REPORT_SCHEMA)

CXTPReportRecord::CXTPReportRecord()
    : m_pPreviewItem(nullptr),
      m_pControl(nullptr),
      m_pRecords(nullptr),
      m_pChildren(nullptr),
      m_bExpanded(FALSE),
      m_bEditable(TRUE),
      m_bVisible(TRUE),
      m_bLocked(FALSE),
      m_bSelected(FALSE),
      m_nIndex(-1),
      m_nFreeHeight(0) {
  ::VariantInit(&m_vtBookmark);
  // Most records hold a few items: one block for the first four.
  m_arrItems.SetSize(0, 4);
}

CXTPReportRecord::~CXTPReportRecord() {
  RemoveAll();
  if (m_pChildren) m_pChildren->InternalRelease();
  ::VariantClear(&m_vtBookmark);
}

void CXTPReportRecord::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS*,
                                      XTP_REPORTRECORDITEM_METRICS*) {}

BOOL CXTPReportRecord::UpdateRecordField(int, int, CString) { return TRUE; }

void CXTPReportRecord::SetExpanded(BOOL bExpanded) { m_bExpanded = bExpanded; }

BOOL CXTPReportRecord::IsFiltered() const { return FALSE; }

void CXTPReportRecord::SetBookmark(const VARIANT& vtBookmark) {
  ::VariantCopy(&m_vtBookmark, const_cast<VARIANT*>(&vtBookmark));
}

void CXTPReportRecord::RemoveAll() {
  for (int i = GetItemCount() - 1; i >= 0; i--) {
    if (CXTPReportRecordItem* pItem = m_arrItems[i]) pItem->InternalRelease();
  }
  m_arrItems.RemoveAll();
  if (m_pPreviewItem) m_pPreviewItem->InternalRelease();
  m_pPreviewItem = nullptr;
}

CXTPReportRecordItem* CXTPReportRecord::AddItem(CXTPReportRecordItem* pItem) {
  // Room for a typical row's cells in one block.
  if (m_arrItems.GetSize() == 0) m_arrItems.SetSize(0, 8);
  m_arrItems.Add(pItem);
  if (pItem) {
    pItem->m_pRecord = this;
    pItem->m_pControl = m_pControl;
  }
  return pItem;
}

CXTPReportRecordItem* CXTPReportRecord::GetItem(CXTPReportColumn* pColumn) const {
  return pColumn ? GetItem(pColumn->GetItemIndex()) : nullptr;
}

CXTPReportRecordItem* CXTPReportRecord::GetItem(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetItemCount()) return nullptr;
  return m_arrItems[nIndex];
}

void CXTPReportRecord::SetPreviewItem(CXTPReportRecordItemPreview* pItemPreview) {
  if (m_pPreviewItem) m_pPreviewItem->InternalRelease();
  m_pPreviewItem = pItemPreview;
  if (pItemPreview) {
    pItemPreview->m_pRecord = this;
    pItemPreview->m_pControl = m_pControl;
  }
}

BOOL CXTPReportRecord::HasChildren() const {
  return m_pChildren != nullptr && m_pChildren->GetCount() > 0;
}

CXTPReportRecords* CXTPReportRecord::GetChilds() {
  if (m_pChildren == nullptr) m_pChildren = new CXTPReportRecords(this);
  if (m_pRecords) m_pChildren->m_bCaseSensitive = m_pRecords->m_bCaseSensitive;
  return m_pChildren;
}

void CXTPReportRecord::TreeAddRef() {
  InternalAddRef();
  if (m_pChildren == nullptr) return;
  if (m_pRecords) m_pChildren->m_bCaseSensitive = m_pRecords->m_bCaseSensitive;
  for (int i = 0; i < m_pChildren->GetCount(); i++) {
    if (CXTPReportRecord* pChild = m_pChildren->GetAt(i)) pChild->TreeAddRef();
  }
}

void CXTPReportRecord::TreeRelease() {
  if (m_pChildren) {
    if (m_pRecords) m_pChildren->m_bCaseSensitive = m_pRecords->m_bCaseSensitive;
    for (int i = 0; i < m_pChildren->GetCount(); i++) {
      if (CXTPReportRecord* pChild = m_pChildren->GetAt(i)) pChild->TreeRelease();
    }
  }
  InternalRelease();
}

void CXTPReportRecord::DoPropExchange(CXTPPropExchange* pPX) {
  pPX->ExchangeProp(L"Locked", VT_BOOL, &m_bLocked);
  pPX->ExchangeProp(L"Editable", VT_BOOL, &m_bEditable);
  BOOL bPreview = m_pPreviewItem != nullptr;
  pPX->ExchangeProp(L"Preview", VT_BOOL, &bPreview);
  ExchangeItems(pPX);
  if (bPreview) ExchangePreviewItem(pPX, bPreview);
  if (pPX->GetSchema() >= 22) ExchangeChildren(pPX);
}

void CXTPReportRecord::ExchangeItems(CXTPPropExchange* pPX) {
  PX_List<CXTPReportRecordItem>(
      pPX, {.pszSection = L"Item",
            .pBaseClass = RUNTIME_CLASS(CXTPReportRecordItem),
            .getCount = [this] { return GetItemCount(); },
            .getAt = [this](int i) { return m_arrItems[i]; },
            .removeAll = [this] { RemoveAll(); },
            // The item knows its record while it loads (its caption markup).
            .prepare =
                [this](CXTPPropExchange*, CXTPReportRecordItem* pItem) {
                  pItem->m_pRecord = this;
                  pItem->m_pControl = m_pControl;
                },
            .append = [this](CXTPReportRecordItem* pItem) { AddItem(pItem); },
            .nMaxLoaded = XTP_REPORT_MAX_LOADED_ITEMS});
}

void CXTPReportRecord::ExchangePreviewItem(CXTPPropExchange* pPX, BOOL) {
  CXTPPropExchangeSection secPreview(pPX->GetSection(L"PreviewItem"));
  if (!secPreview) return;
  if (pPX->IsStoring()) {
    CObject* pObject = m_pPreviewItem;
    secPreview->ExchangeObjectInstance(pObject, RUNTIME_CLASS(CXTPReportRecordItemPreview));
    m_pPreviewItem->DoPropExchange(secPreview);
    return;
  }
  if (m_pPreviewItem) m_pPreviewItem->InternalRelease();
  m_pPreviewItem = nullptr;
  CObject* pObject = nullptr;
  if (!secPreview->ExchangeObjectInstance(pObject, RUNTIME_CLASS(CXTPReportRecordItemPreview)) ||
      pObject == nullptr)
    AfxThrowArchiveException(CArchiveException::badClass);
  m_pPreviewItem = static_cast<CXTPReportRecordItemPreview*>(pObject);
  m_pPreviewItem->m_pRecord = this;
  m_pPreviewItem->m_pControl = m_pControl;
  m_pPreviewItem->DoPropExchange(secPreview);
}

void CXTPReportRecord::ExchangeChildren(CXTPPropExchange* pPX) {
  BOOL bHasChildren = HasChildren();
  const BOOL bNoChildren = FALSE;
  pPX->ExchangeProp(L"HasChildren", VT_BOOL, &bHasChildren, &bNoChildren);
  if (!bHasChildren) {
    if (m_pChildren) m_pChildren->RemoveAll();
    return;
  }
  CXTPPropExchangeSection secChildren(pPX->GetSection(L"Children"));
  if (secChildren) GetChilds()->ExchangeRecords(secChildren);
}
