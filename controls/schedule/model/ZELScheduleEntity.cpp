/*
 * Keeps an entity's appointments and new time blocks in start order, each list paired with a
 * ListFacts record that lets Collect skip elements ending before the range. Single insertions and
 * removals update a record that still fits its list. Bulk adding, a changed time or a size that no
 * longer matches clears `known`, and Collect then measures the list again before relying on it.
 * Elements carry their owner and index, so a removal needs no search but depends on the
 * renumbering done here.
 */
#include "controls/schedule/model/ZELScheduleEntity.h"

#include <algorithm>
#include <iterator>

#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"

namespace {

// The length of an element with a start and an end, 0 otherwise or when it
// ends before it starts.
template <class T>
__int64 LengthMs(const T& element) {
  if (element.m_dtStart.IsNullValue() || element.m_dtEnd.IsNullValue()) return 0;
  const __int64 length = element.m_dtEnd.GetMs() - element.m_dtStart.GetMs();
  // Counting a backward element as 0 is enough: it reaches no later than its own start, and
  // longestMs only bounds how far past its start an element can run.
  return length > 0 ? length : 0;
}

}  // namespace

template <class T>
__int64 zel::schedule::StartMs(const T& element) {
  // The 0 is a filler that keeps `starts` parallel to the list; Collect searches from nullStarts
  // onward and does not compare it.
  return element.m_dtStart.IsNullValue() ? 0 : element.m_dtStart.GetMs();
}

template <class T>
__int64 zel::schedule::EndMs(const T& element) {
  // kNoEnd is the lowest 64-bit value, so a missing end falls before any range, just as a null
  // compares lowest.
  return element.m_dtEnd.IsNullValue() ? CZELScheduleEntity::ListFacts::kNoEnd
                                       : element.m_dtEnd.GetMs();
}

// The header only declares these templates, so the layout code links against the instantiations
// below; another element type needs its own pair.
template __int64 zel::schedule::StartMs(const CZELScheduleAppt&);
template __int64 zel::schedule::StartMs(const CZELScheduleNewTimeBlock&);
template __int64 zel::schedule::EndMs(const CZELScheduleAppt&);
template __int64 zel::schedule::EndMs(const CZELScheduleNewTimeBlock&);

namespace {

using zel::schedule::EndMs;
using zel::schedule::StartMs;

// Sorted insertion, one algorithm for appointments and new time blocks.
template <class T>
int InsertByStart(CArray<T*, T*>& list, T* element, CZELScheduleItem* owner,
                  CZELScheduleEntity::ListFacts& facts) {
  const INT_PTR n = list.GetSize();
  INT_PTR position = 0;
  if (n == 1) {
    // An equal start goes after the single element.
    position = element->m_dtStart.Compare(&list[0]->m_dtStart) < 0 ? 0 : 1;
  } else if (n >= 2) {
    INT_PTR lo = 0, hi = n - 1, mid = 0;
    int c = 0;
    while (lo <= hi) {
      mid = (lo + hi) / 2;
      c = element->m_dtStart.Compare(&list[mid]->m_dtStart);
      if (c < 0)
        hi = mid - 1;
      else if (c > 0)
        lo = mid + 1;
      else
        break;
    }
    // After a search without a match, c still tells on which side of the last probed element the
    // new one belongs. With starts 1, 3, 5, 7 and a new 4, the probes are 3 (c > 0) and 5 (c < 0),
    // so mid is 2 and 4 goes in at index 2. On a match c is 0 and the element goes before the
    // equal one.
    position = c > 0 ? mid + 1 : mid;
  }
  list.InsertAt(position, element);
  element->m_pParent = owner;
  for (INT_PTR i = position; i <= n; ++i) list[i]->m_nEntityIndex = static_cast<int>(i);
  // Into an ordered list the search keeps the order; nulls compare lowest,
  // so a null start lands among the leading nulls.
  if (facts.Holds(n)) {
    ++facts.count;
    if (element->m_dtStart.IsNullValue())
      ++facts.nullStarts;
    else if (LengthMs(*element) > facts.longestMs)
      facts.longestMs = LengthMs(*element);
    facts.starts.insert(facts.starts.begin() + position, StartMs(*element));
    facts.ends.insert(facts.ends.begin() + position, EndMs(*element));
  } else {
    facts.known = false;
  }
  return static_cast<int>(position);
}

template <class T>
void RemoveListed(CArray<T*, T*>& list, CArray<T*, T*>& visible, T* element,
                  const CZELScheduleItem* owner, CZELScheduleEntity::ListFacts& facts) {
  if (!element || element->m_pParent != owner) return;
  const INT_PTR index = element->m_nEntityIndex;
  if (index < 0 || index >= list.GetSize()) return;
  // Must be asked before RemoveAt, because Holds compares the recorded count with the list's
  // present size.
  const bool held = facts.Holds(list.GetSize());
  list.RemoveAt(index);
  for (INT_PTR i = index; i < list.GetSize(); ++i) list[i]->m_nEntityIndex = static_cast<int>(i);
  for (INT_PTR i = 0; i < visible.GetSize(); ++i) {
    if (visible[i] == element) {
      visible.RemoveAt(i);
      break;
    }
  }
  if (!held) {
    facts.known = false;
  } else {
    --facts.count;
    facts.starts.erase(facts.starts.begin() + index);
    facts.ends.erase(facts.ends.begin() + index);
    // With a longest of 120 minutes, removing a 60-minute element keeps the record, while removing
    // a 120-minute one clears it, even if another just as long remains.
    if (element->m_dtStart.IsNullValue())
      --facts.nullStarts;
    else if (facts.longestMs > 0 && LengthMs(*element) >= facts.longestMs)
      facts.known = false;  // the longest may be gone: measured again when next needed
  }
  // With no owner, a second removal of the same element returns at the first check.
  element->m_nEntityIndex = -1;
  element->m_pParent = nullptr;
}

}  // namespace

CZELScheduleEntity::CZELScheduleEntity() = default;

CZELScheduleEntity::~CZELScheduleEntity() { DeleteTimeBlocks(); }

int CZELScheduleEntity::AddAppt(CZELScheduleAppt* pAppt) {
  return InsertByStart(m_arrAppts, pAppt, this, m_apptFacts);
}

void CZELScheduleEntity::AddAppts(std::vector<CZELScheduleAppt*> appts) {
  if (appts.empty()) return;
  auto before = [](const CZELScheduleAppt* a, const CZELScheduleAppt* b) {
    return a->m_dtStart.Compare(&b->m_dtStart) < 0;
  };
  std::stable_sort(appts.begin(), appts.end(), before);
  std::vector<CZELScheduleAppt*> merged;
  merged.reserve(static_cast<size_t>(m_arrAppts.GetSize()) + appts.size());
  CZELScheduleAppt* const* listed = m_arrAppts.GetData();
  // For equal starts std::merge takes from the first range, so listed appointments stay ahead of
  // new ones. It writes to a separate vector because the list is still being read.
  std::merge(listed, listed + m_arrAppts.GetSize(), appts.begin(), appts.end(),
             std::back_inserter(merged), before);
  m_arrAppts.SetSize(static_cast<INT_PTR>(merged.size()));
  for (size_t i = 0; i < merged.size(); ++i) {
    m_arrAppts[static_cast<INT_PTR>(i)] = merged[i];
    merged[i]->m_pParent = this;
    merged[i]->m_nEntityIndex = static_cast<int>(i);
  }
  // Learned again from the list when next needed.
  m_apptFacts.known = false;
}

void CZELScheduleEntity::RemoveAppt(CZELScheduleAppt* pAppt) {
  RemoveListed(m_arrAppts, m_arrVisibleAppts, pAppt, this, m_apptFacts);
}

int CZELScheduleEntity::AddNewTimeBlock(CZELScheduleNewTimeBlock* pBlock) {
  return InsertByStart(m_arrNewTimeBlocks, pBlock, this, m_blockFacts);
}

void CZELScheduleEntity::RemoveNewTimeBlock(CZELScheduleNewTimeBlock* pBlock) {
  RemoveListed(m_arrNewTimeBlocks, m_arrVisibleNewTimeBlocks, pBlock, this, m_blockFacts);
}

void CZELScheduleEntity::RemoveAllNewTimeBlocks() {
  m_arrNewTimeBlocks.RemoveAll();
  m_arrVisibleNewTimeBlocks.RemoveAll();
  // A fresh record is known with a count of 0, which fits the emptied list, so later insertions
  // can keep it up to date.
  m_blockFacts = ListFacts();
}

void CZELScheduleEntity::DeleteTimeBlocks() {
  for (INT_PTR i = 0; i < m_arrTimeBlocks.GetSize(); ++i) delete m_arrTimeBlocks[i];
  m_arrTimeBlocks.RemoveAll();
}

// The list is not sorted again here. Clearing m_bVisibleTimes makes the lane arrangement read
// times from the appointments themselves; blocks have no such cached times.
void CZELScheduleEntity::OnHeldTimeChanged(bool appt) {
  if (appt) {
    m_bVisibleTimes = false;
    m_apptFacts.known = false;
  } else {
    m_blockFacts.known = false;
  }
}

void CZELScheduleEntity::SetDefinition(LPCWSTR text, WCHAR delimiter) {
  CStringArgs fields(text ? text : L"", delimiter);
  CString field;
  if (!(field = fields.GetAt(0)).IsEmpty()) m_strText = field;
  // Assigned without a check, unlike its neighbours, so an empty field clears the second text.
  m_strText2 = fields.GetAt(1);
  if (!(field = fields.GetAt(2)).IsEmpty()) m_clrText.Parse(field);
  if (!(field = fields.GetAt(3)).IsEmpty()) m_fillBack.ParseText(field);
}

// The field order must match the indexes SetDefinition reads.
void CZELScheduleEntity::GetDefinition(CZELStringBuffer& buffer, WCHAR delimiter) const {
  buffer.WriteString(m_strText);
  buffer.WriteWChar(delimiter);
  buffer.WriteString(m_strText2);
  buffer.WriteWChar(delimiter);
  buffer.WriteString(m_clrText.GetText());
  buffer.WriteWChar(delimiter);
  buffer.WriteString(m_fillBack.GetText());
}
