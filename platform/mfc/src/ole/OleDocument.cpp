// OLE container documents and their items.
#include "mfc/ole/OleDocument.h"

#include "mfc/win/View.h"

IMPLEMENT_DYNAMIC(CDocItem, CCmdTarget)
IMPLEMENT_DYNCREATE(COleDocument, CDocument)
IMPLEMENT_DYNAMIC(COleClientItem, CDocItem)
IMPLEMENT_DYNAMIC(COleDocObjectItem, COleClientItem)

CDocItem::CDocItem() : m_pDocument(nullptr) {}

CDocItem::~CDocItem() {
  if (m_pDocument != nullptr) m_pDocument->RemoveItem(this);
}

COleDocument::COleDocument() = default;

COleDocument::~COleDocument() {
  while (!m_docItemList.IsEmpty()) {
    auto* pItem = static_cast<CDocItem*>(m_docItemList.GetHead());
    delete pItem;  // removes itself
  }
}

void COleDocument::AddItem(CDocItem* pItem) {
  if (pItem->m_pDocument == this) return;
  if (pItem->m_pDocument != nullptr) pItem->m_pDocument->RemoveItem(pItem);
  m_docItemList.AddTail(pItem);
  pItem->m_pDocument = this;
}

void COleDocument::RemoveItem(CDocItem* pItem) {
  if (POSITION pos = m_docItemList.Find(pItem)) m_docItemList.RemoveAt(pos);
  if (pItem->m_pDocument == this) pItem->m_pDocument = nullptr;
}

COleClientItem* COleDocument::GetPrimarySelectedItem(CView* pView) {
  if (pView == nullptr) return nullptr;
  COleClientItem* pSelected = nullptr;
  for (POSITION pos = GetStartPosition(); pos != nullptr;) {
    CDocItem* pItem = GetNextItem(pos);
    if (!pItem->IsKindOf(RUNTIME_CLASS(COleClientItem)) || !pView->IsSelected(pItem)) continue;
    if (pSelected != nullptr) return nullptr;  // more than one
    pSelected = static_cast<COleClientItem*>(pItem);
  }
  return pSelected;
}

COleClientItem::COleClientItem(COleDocument* pContainerDoc)
    : m_lpObject(nullptr), m_nItemState(emptyState) {
  if (pContainerDoc != nullptr) pContainerDoc->AddItem(this);
}

COleClientItem::~COleClientItem() { Release(); }

void COleClientItem::Release(OLECLOSE dwCloseOption) {
  if (m_lpObject == nullptr) return;
  LPOLEOBJECT lpObject = m_lpObject;
  m_lpObject = nullptr;
  // A running object is told to close before its last reference goes.
  if (m_nItemState != loadedState && m_nItemState != emptyState) lpObject->Close(dwCloseOption);
  lpObject->Release();
  m_nItemState = emptyState;
}

COleDocObjectItem::COleDocObjectItem(COleDocument* pContainerDoc)
    : COleClientItem(pContainerDoc) {}
COleDocObjectItem::~COleDocObjectItem() = default;
