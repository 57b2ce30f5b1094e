/*
 * Files calendar events in a binary tree over day numbers, so that those touching a span of days
 * are found without reading the rest. AddEvent cuts an event's days into the tree nodes that cover
 * them exactly and files the pointer at each; RemoveEvent repeats the same cut, and QueryDays
 * gathers the sets of the nodes its days overlap. A long event can be met at several nodes, so
 * finds pass through a hash table with one entry per event ID. That table is a member, so an index
 * serves one query at a time.
 */
#include <algorithm>
#include <new>

#include "mfc/core/Rounding.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"

namespace {

// Below the root lie two halves of 2^30 days each, 0 to 0x3FFFFFFF and 0x40000000 to 0x7FFFFFFF; a
// node of level 29 spans 2^(29+1) days, so each half starts at that level.
constexpr ULONGLONG kUpperTreeFirstDay = 0x40000000;
constexpr DWORD kLastIndexedDay = 0x7FFFFFFF;
constexpr int kTopLevel = 29;

ULONGLONG NodeEnd(ULONGLONG lo, int nLevel) { return lo + (1ull << (nLevel + 1)); }

}  // namespace

using CDayIndex = CXTPCalendarMemoryDataProvider::CDayIndex;

CDayIndex::CDayIndex() : m_pRoot(nullptr) {
  ResetFound();
  m_pRoot = NewNode();
  if (!m_pRoot) throw std::bad_alloc();
}

CDayIndex::~CDayIndex() {
  // The sets hang on nodes that live inside the blocks, so they have to go before the blocks do.
  DeleteSets(m_pRoot);
  FreeBlocks();
}

void CDayIndex::FreeBlocks() noexcept {
  while (m_pBlocks) {
    CNodeBlock* pNext = m_pBlocks->pNext;
    delete m_pBlocks;
    m_pBlocks = pNext;
  }
  // Marks the current block as full, so that the next NewNode allocates one instead of writing
  // through the null m_pBlocks.
  m_nBlockUsed = CNodeBlock::kNodes;
}

// Hands out the next slot of the newest block. Nodes are not given back singly, so a node's
// address holds until FreeBlocks.
CDayIndex::CNode* CDayIndex::NewNode() noexcept {
  if (m_nBlockUsed == CNodeBlock::kNodes) {
    CNodeBlock* pBlock = new (std::nothrow) CNodeBlock();
    if (!pBlock) return nullptr;
    pBlock->pNext = m_pBlocks;
    m_pBlocks = pBlock;
    m_nBlockUsed = 0;
  }
  CNode* pNode = &m_pBlocks->arNodes[m_nBlockUsed++];
  *pNode = CNode();
  return pNode;
}

DWORD CDayIndex::DayNumber(const COleDateTime& dt) {
  return static_cast<DWORD>(zel::mfc::TruncToLongLong(static_cast<DATE>(dt)));
}

void CDayIndex::DeleteSets(CNode* pNode) {
  if (!pNode) return;
  DeleteSets(pNode->pLower);
  DeleteSets(pNode->pUpper);
  delete pNode->pEvents;
}

void CDayIndex::Clear() {
  DeleteSets(m_pRoot);
  m_pRoot = nullptr;
  FreeBlocks();
  m_pRoot = NewNode();
  // The root is null when this throws, which is why adding, removing and querying test it first.
  if (!m_pRoot) throw std::bad_alloc();
}

BOOL CDayIndex::AddToSet(CNode* pNode, CXTPCalendarEvent* pEvent) {
  if (!pNode->pEvents) {
    pNode->pEvents = new (std::nothrow) CEventSet();
    if (!pNode->pEvents) return FALSE;
  }
  return pNode->pEvents->Add(pEvent);
}

void CDayIndex::AddEvent(CXTPCalendarEvent* pEvent) {
  if (!pEvent || !m_pRoot) return;
  const DWORD dwStart = DayNumber(pEvent->GetStartTime());
  const DWORD dwEnd = DayNumber(pEvent->GetEndTime());
  // An event over the whole range is filed once at the root instead of once in each half.
  if (dwStart == 0 && dwEnd >= kLastIndexedDay) {
    AddToSet(m_pRoot, pEvent);
    return;
  }
  if (dwStart <= kUpperTreeFirstDay) Insert(m_pRoot->pLower, 0, kTopLevel, dwStart, dwEnd, pEvent);
  if (dwEnd >= kUpperTreeFirstDay)
    Insert(m_pRoot->pUpper, kUpperTreeFirstDay, kTopLevel, dwStart, dwEnd, pEvent);
}

// A node of level L covers the days lo to lo + 2^(L+1) - 1 and splits at
// lo + 2^L; level -1 is one day.
void CDayIndex::Insert(CNode*& rpNode, ULONGLONG lo, int nLevel, DWORD dwStart, DWORD dwEnd,
                       CXTPCalendarEvent* pEvent) {
  if (!rpNode) {
    rpNode = NewNode();
    if (!rpNode) return;
  }
  const ULONGLONG hi = NodeEnd(lo, nLevel);
  // The event stops at the first node it covers whole (hi is exclusive). Days 3 to 6 end up in
  // three sets: day 3 alone, the node of days 4 and 5, and day 6 alone.
  if (dwStart <= lo && dwEnd >= hi - 1) {
    AddToSet(rpNode, pEvent);
    return;
  }
  // A single day cannot be split, and the shift below needs a level of at least 0. A start of
  // exactly 0x40000000 gets here in the lower half, at day 0x3FFFFFFF, and files nothing.
  if (nLevel < 0) return;
  const ULONGLONG mid = lo + (1ull << nLevel);
  if (dwStart < mid) Insert(rpNode->pLower, lo, nLevel - 1, dwStart, dwEnd, pEvent);
  if (dwEnd >= mid) Insert(rpNode->pUpper, mid, nLevel - 1, dwStart, dwEnd, pEvent);
}

// The sets are found from the event's present times, so these must still give the days it was
// added with; otherwise its pointer stays behind in the old sets.
void CDayIndex::RemoveEvent(CXTPCalendarEvent* pEvent) {
  if (!pEvent || !m_pRoot) return;
  const DWORD dwStart = DayNumber(pEvent->GetStartTime());
  const DWORD dwEnd = DayNumber(pEvent->GetEndTime());
  if (dwStart == 0 && dwEnd >= kLastIndexedDay) {
    if (m_pRoot->pEvents) m_pRoot->pEvents->Remove(pEvent);
    return;
  }
  if (dwStart <= kUpperTreeFirstDay) Erase(m_pRoot->pLower, 0, kTopLevel, dwStart, dwEnd, pEvent);
  if (dwEnd >= kUpperTreeFirstDay)
    Erase(m_pRoot->pUpper, kUpperTreeFirstDay, kTopLevel, dwStart, dwEnd, pEvent);
}

void CDayIndex::Erase(CNode* pNode, ULONGLONG lo, int nLevel, DWORD dwStart, DWORD dwEnd,
                      CXTPCalendarEvent* pEvent) {
  // Unlike Insert this makes no nodes: a missing one means that nothing is filed there or below
  // it. Emptied sets and nodes stay in the tree.
  if (!pNode) return;
  const ULONGLONG hi = NodeEnd(lo, nLevel);
  if (dwStart <= lo && dwEnd >= hi - 1) {
    if (pNode->pEvents) pNode->pEvents->Remove(pEvent);
    return;
  }
  if (nLevel < 0) return;
  const ULONGLONG mid = lo + (1ull << nLevel);
  if (dwStart < mid) Erase(pNode->pLower, lo, nLevel - 1, dwStart, dwEnd, pEvent);
  if (dwEnd >= mid) Erase(pNode->pUpper, mid, nLevel - 1, dwStart, dwEnd, pEvent);
}

void CDayIndex::ResetFound() {
  m_nFound = 0;
  for (int& rnHead : m_arFoundBucket) rnHead = -1;
}

// Chains link entries by index, not by pointer, so they survive the array's growth. A new entry
// becomes the head of its bucket's chain.
void CDayIndex::AddFound(CXTPCalendarEvent* pEvent) {
  const DWORD dwID = pEvent->GetEventID();
  int& rnHead = m_arFoundBucket[HashKey<DWORD>(dwID) % kFoundBuckets];
  CFound* pFound = m_arFound.GetData();
  for (int i = rnHead; i >= 0; i = pFound[i].nNext) {
    if (pFound[i].dwID == dwID) {
      pFound[i].pEvent = pEvent;  // the later one with an ID wins, in the first one's place
      return;
    }
  }
  if (m_nFound == m_arFound.GetSize()) {
    m_arFound.SetSize((std::max)(INT_PTR{64}, m_arFound.GetSize() * 2));
    // Growing may move the array, so the pointer fetched before it is stale.
    pFound = m_arFound.GetData();
  }
  pFound[m_nFound] = CFound{dwID, pEvent, rnHead};
  rnHead = m_nFound++;
}

void CDayIndex::QueryDays(DWORD dwFirstDay, DWORD dwLastDay, CXTPCalendarEvents* pEvents) {
  ResetFound();
  if (!m_pRoot || !pEvents) return;
  if (dwFirstDay <= kLastIndexedDay) CollectSet(m_pRoot->pEvents);
  if (dwFirstDay <= kUpperTreeFirstDay)
    Collect(m_pRoot->pLower, 0, kTopLevel, dwFirstDay, dwLastDay);
  if (dwLastDay >= kUpperTreeFirstDay)
    Collect(m_pRoot->pUpper, kUpperTreeFirstDay, kTopLevel, dwFirstDay, dwLastDay);
  // Room for them all at once: the array would otherwise grow in small
  // steps, each a new block and a copy.
  CArray<CXTPCalendarEvent*, CXTPCalendarEvent*>& arEvents = pEvents->GetArray();
  const INT_PTR nCount = arEvents.GetSize();
  // The size stays the same; only the growth step changes, so the first Add makes room for all the
  // finds. Events already in the list are kept.
  arEvents.SetSize(nCount, m_nFound + 8);
  const CFound* pFound = m_arFound.GetData();
  // The events come out bucket by bucket, newest entry first, so callers must not expect them in
  // order of time.
  for (int nHead : m_arFoundBucket)
    for (int i = nHead; i >= 0; i = pFound[i].nNext) pEvents->Add(pFound[i].pEvent);
  ResetFound();
}

void CDayIndex::Collect(const CNode* pNode, ULONGLONG lo, int nLevel, DWORD dwStart, DWORD dwEnd) {
  if (!pNode) return;
  const ULONGLONG hi = NodeEnd(lo, nLevel);
  // The overlap test is needed even on the way down: a query from day 0x40000000 also enters the
  // lower half, whose hi is that very day, and must take nothing there.
  if (lo <= dwEnd && dwStart < hi) CollectSet(pNode->pEvents);
  if (nLevel < 0) return;
  const ULONGLONG mid = lo + (1ull << nLevel);
  if (dwStart < mid) Collect(pNode->pLower, lo, nLevel - 1, dwStart, dwEnd);
  if (dwEnd >= mid) Collect(pNode->pUpper, mid, nLevel - 1, dwStart, dwEnd);
}

// A query reads each event it finds several times (its ID here, then its
// state and times, then all of it for the copy): each batch of a set is
// touched whole first (CXTPCalendarEvent::TouchForCopy).
void CDayIndex::CollectSet(const CEventSet* pSet) {
  if (!pSet) return;
  constexpr int kBatch = 16;
  CXTPCalendarEvent* arBatch[kBatch];
  int nBatch = 0;
  auto flush = [&] {
    for (int i = 0; i < nBatch; ++i) arBatch[i]->TouchForCopy();
    for (int i = 0; i < nBatch; ++i) AddFound(arBatch[i]);
    nBatch = 0;
  };
  pSet->ForEach([&](CXTPCalendarEvent* pEvent) {
    arBatch[nBatch++] = pEvent;
    if (nBatch == kBatch) flush();
  });
  // Handles the last, partly filled batch: 35 events make two batches of 16 and leave 3 for this
  // call.
  flush();
}
