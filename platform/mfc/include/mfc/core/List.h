// CList: a doubly linked list whose nodes come from blocks of nBlockSize.
//
// A POSITION is a node; it stays valid until that node is removed. Asking
// for the head or tail of an empty list, or passing a null POSITION where a
// node is needed, raises CInvalidArgException*.
#pragma once

#include "mfc/core/Array.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
 protected:
  struct CNode {
    CNode* pNext;
    CNode* pPrev;
    TYPE data;
  };

 public:
  explicit CList(INT_PTR nBlockSize = 10) noexcept
      : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}
  ~CList() override { RemoveAll(); }

  INT_PTR GetCount() const noexcept { return m_nCount; }
  INT_PTR GetSize() const noexcept { return m_nCount; }
  BOOL IsEmpty() const noexcept { return m_nCount == 0; }

  TYPE& GetHead() { return NonEmpty(m_pNodeHead)->data; }
  const TYPE& GetHead() const { return NonEmpty(m_pNodeHead)->data; }
  TYPE& GetTail() { return NonEmpty(m_pNodeTail)->data; }
  const TYPE& GetTail() const { return NonEmpty(m_pNodeTail)->data; }

  TYPE RemoveHead();
  TYPE RemoveTail();
  POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(nullptr, newElement); }
  POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(nullptr, newElement); }
  // The elements of pNewList, in their order, before the head or after the
  // tail. pNewList may be this list.
  void AddHead(CList* pNewList);
  void AddTail(CList* pNewList);
  void RemoveAll() noexcept;

  POSITION GetHeadPosition() const noexcept { return ToPosition(m_pNodeHead); }
  POSITION GetTailPosition() const noexcept { return ToPosition(m_pNodeTail); }
  // The element at rPosition; rPosition moves on (null after the last).
  TYPE& GetNext(POSITION& rPosition) { return Step(rPosition, &CNode::pNext); }
  const TYPE& GetNext(POSITION& rPosition) const { return Step(rPosition, &CNode::pNext); }
  TYPE& GetPrev(POSITION& rPosition) { return Step(rPosition, &CNode::pPrev); }
  const TYPE& GetPrev(POSITION& rPosition) const { return Step(rPosition, &CNode::pPrev); }
  TYPE& GetAt(POSITION position) { return NodeAt(position)->data; }
  const TYPE& GetAt(POSITION position) const { return NodeAt(position)->data; }
  void SetAt(POSITION position, ARG_TYPE newElement) { NodeAt(position)->data = newElement; }
  void RemoveAt(POSITION position);
  // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
  POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
  POSITION InsertAfter(POSITION position, ARG_TYPE newElement);

  // The first element equal to searchValue (CompareElements) after
  // startAfter, or from the head; null when there is none.
  POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const;
  // The nIndex-th element from the head (0-based), or null.
  POSITION FindIndex(INT_PTR nIndex) const noexcept;

  // The count (archive count encoding), then each element from the head
  // (SerializeElements). Loading appends to the list.
  void Serialize(CArchive& ar) override;

 protected:
  static POSITION ToPosition(CNode* pNode) noexcept { return reinterpret_cast<POSITION>(pNode); }
  static CNode* NodeAt(POSITION position) {
    if (!position) AfxThrowInvalidArgException();
    return reinterpret_cast<CNode*>(position);
  }
  static CNode* NonEmpty(CNode* pNode) {
    if (!pNode) AfxThrowInvalidArgException();
    return pNode;
  }
  TYPE& Step(POSITION& rPosition, CNode* CNode::*pLink) const {
    CNode* pNode = NodeAt(rPosition);
    rPosition = ToPosition(pNode->*pLink);
    return pNode->data;
  }
  // A node holding newElement, linked between pPrev and pNext.
  CNode* NewNode(CNode* pPrev, CNode* pNext, ARG_TYPE newElement);
  void FreeNode(CNode* pNode) noexcept;

  CNode* m_pNodeHead = nullptr;
  CNode* m_pNodeTail = nullptr;
  INT_PTR m_nCount = 0;
  CNode* m_pNodeFree = nullptr;
  zel::mfc::detail::CPlex* m_pBlocks = nullptr;
  INT_PTR m_nBlockSize;
};

template <class TYPE, class ARG_TYPE>
typename CList<TYPE, ARG_TYPE>::CNode* CList<TYPE, ARG_TYPE>::NewNode(CNode* pPrev, CNode* pNext,
                                                                      ARG_TYPE newElement) {
  if (!m_pNodeFree) {
    auto* pNewBlock = zel::mfc::detail::CPlex::Create(m_pBlocks, m_nBlockSize, sizeof(CNode));
    // Chained so that nodes are taken in address order.
    CNode* pNode = static_cast<CNode*>(pNewBlock->data()) + m_nBlockSize;
    for (INT_PTR i = 0; i < m_nBlockSize; ++i) {
      --pNode;
      pNode->pNext = m_pNodeFree;
      m_pNodeFree = pNode;
    }
  }
  CNode* pNode = m_pNodeFree;
  CNode* pNextFree = pNode->pNext;
  ::new (static_cast<void*>(&pNode->data)) TYPE();
  try {
    pNode->data = newElement;
  } catch (...) {
    pNode->data.~TYPE();
    throw;
  }
  m_pNodeFree = pNextFree;
  pNode->pPrev = pPrev;
  pNode->pNext = pNext;
  ++m_nCount;
  return pNode;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::FreeNode(CNode* pNode) noexcept {
  pNode->data.~TYPE();
  pNode->pNext = m_pNodeFree;
  m_pNodeFree = pNode;
  if (--m_nCount == 0) RemoveAll();
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAll() noexcept {
  for (CNode* pNode = m_pNodeHead; pNode; pNode = pNode->pNext) pNode->data.~TYPE();
  m_nCount = 0;
  m_pNodeHead = m_pNodeTail = m_pNodeFree = nullptr;
  if (m_pBlocks) m_pBlocks->FreeDataChain();
  m_pBlocks = nullptr;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement) {
  if (!position) {
    CNode* pNew = NewNode(nullptr, m_pNodeHead, newElement);
    if (m_pNodeHead)
      m_pNodeHead->pPrev = pNew;
    else
      m_pNodeTail = pNew;
    m_pNodeHead = pNew;
    return ToPosition(pNew);
  }
  CNode* pOld = reinterpret_cast<CNode*>(position);
  CNode* pNew = NewNode(pOld->pPrev, pOld, newElement);
  if (pOld->pPrev)
    pOld->pPrev->pNext = pNew;
  else
    m_pNodeHead = pNew;
  pOld->pPrev = pNew;
  return ToPosition(pNew);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement) {
  if (!position) {
    CNode* pNew = NewNode(m_pNodeTail, nullptr, newElement);
    if (m_pNodeTail)
      m_pNodeTail->pNext = pNew;
    else
      m_pNodeHead = pNew;
    m_pNodeTail = pNew;
    return ToPosition(pNew);
  }
  CNode* pOld = reinterpret_cast<CNode*>(position);
  CNode* pNew = NewNode(pOld, pOld->pNext, newElement);
  if (pOld->pNext)
    pOld->pNext->pPrev = pNew;
  else
    m_pNodeTail = pNew;
  pOld->pNext = pNew;
  return ToPosition(pNew);
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position) {
  CNode* pOld = NodeAt(position);
  if (pOld->pPrev)
    pOld->pPrev->pNext = pOld->pNext;
  else
    m_pNodeHead = pOld->pNext;
  if (pOld->pNext)
    pOld->pNext->pPrev = pOld->pPrev;
  else
    m_pNodeTail = pOld->pPrev;
  FreeNode(pOld);
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveHead() {
  CNode* pOld = NonEmpty(m_pNodeHead);
  TYPE value = std::move(pOld->data);
  RemoveAt(ToPosition(pOld));
  return value;
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveTail() {
  CNode* pOld = NonEmpty(m_pNodeTail);
  TYPE value = std::move(pOld->data);
  RemoveAt(ToPosition(pOld));
  return value;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddHead(CList* pNewList) {
  if (!pNewList) AfxThrowInvalidArgException();
  // Counted, so that adding a list to itself stops at its old elements.
  INT_PTR n = pNewList->m_nCount;
  POSITION pos = pNewList->GetTailPosition();
  while (n--) AddHead(pNewList->GetPrev(pos));
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddTail(CList* pNewList) {
  if (!pNewList) AfxThrowInvalidArgException();
  INT_PTR n = pNewList->m_nCount;
  POSITION pos = pNewList->GetHeadPosition();
  while (n--) AddTail(pNewList->GetNext(pos));
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const {
  CNode* pNode = startAfter ? reinterpret_cast<CNode*>(startAfter)->pNext : m_pNodeHead;
  for (; pNode; pNode = pNode->pNext) {
    if (CompareElements(&pNode->data, &searchValue)) return ToPosition(pNode);
  }
  return nullptr;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::FindIndex(INT_PTR nIndex) const noexcept {
  if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
  CNode* pNode = m_pNodeHead;
  while (nIndex--) pNode = pNode->pNext;
  return ToPosition(pNode);
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(m_nCount));
    for (CNode* pNode = m_pNodeHead; pNode; pNode = pNode->pNext)
      SerializeElements<TYPE>(ar, &pNode->data, 1);
  } else {
    for (DWORD_PTR n = ar.ReadCount(); n > 0; --n) {
      TYPE newData{};
      SerializeElements<TYPE>(ar, &newData, 1);
      AddTail(newData);
    }
  }
}
