// CZELScheduleEntity: one resource of the schedule (a person, room or
// machine) that gets a band in a view. It keeps its appointments and new
// time blocks in start order, collects those of the range a view shows,
// arranges the visible appointments in lanes, holds its time blocks, answers
// the conflict questions of a drag and reads and writes the Entity property.
//
// The appointment and new time block lists refer to objects the control
// owns; the entity owns its time blocks.
//
// Lists: ZELScheduleEntity.cpp; layout: ZELScheduleEntityLayout.cpp;
// conflicts: ZELScheduleEntityConflicts.cpp. User-interface thread only.
#pragma once

#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleItem.h"
#include "controls/schedule/model/ZELScheduleNewTimeBlock.h"
#include "controls/schedule/model/ZELScheduleTimeBlock.h"
#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "mfc/core/Array.h"

#include <stdint.h>

#include <vector>

class CZELStringBuffer;

class CZELScheduleEntity : public CZELScheduleItem {
 public:
  using ApptArray = CArray<CZELScheduleAppt*, CZELScheduleAppt*>;
  using NewTimeBlockArray = CArray<CZELScheduleNewTimeBlock*, CZELScheduleNewTimeBlock*>;

  CZELScheduleEntity();
  ~CZELScheduleEntity() override;

  bool IsGroup() const override { return false; }
  bool IsAppt() const override { return false; }
  bool IsNewTimeBlock() const override { return false; }

  // Inserts by start (binary search; an equal start goes after a single
  // element, else before the equal element the search meets), takes the
  // element as its own and renumbers the later ones; returns the position.
  int AddAppt(CZELScheduleAppt* pAppt);
  // Many appointments at once, as a list is loaded: sorted by start and
  // merged into the list in one pass (an equal start goes after those
  // already listed, in the given order), then everything renumbered once.
  void AddAppts(std::vector<CZELScheduleAppt*> appts);
  // Nothing unless the appointment is listed here at its index; otherwise
  // it leaves both lists and is detached (index -1, no owner).
  void RemoveAppt(CZELScheduleAppt* pAppt);
  int AddNewTimeBlock(CZELScheduleNewTimeBlock* pBlock);
  void RemoveNewTimeBlock(CZELScheduleNewTimeBlock* pBlock);
  // Empties both new time block lists; the blocks are not touched.
  void RemoveAllNewTimeBlocks();
  void DeleteTimeBlocks();

  // The visible lists and lanes for the range [from, to].
  void Layout(CZELDataDateTime from, CZELDataDateTime to);
  void CollectVisibleAppts(CZELDataDateTime from, CZELDataDateTime to);
  void ArrangeLanes();
  // The connected group of overlapping visible appointments that holds
  // index i, in list order, into cluster; returns the lanes it needs (1 for
  // an index outside the list, with an empty cluster).
  int GetOverlapCluster(int i, ApptArray& cluster) const;
  void UpdateVisibleNewTimeBlocks(CZELDataDateTime from, CZELDataDateTime to);
  void CollectVisibleNewTimeBlocks(CZELDataDateTime from, CZELDataDateTime to);

  // Text (kept when empty), second text (always), colour and fill (kept
  // when empty), split at the delimiter.
  void SetDefinition(LPCWSTR text, WCHAR delimiter);
  void GetDefinition(CZELStringBuffer& buffer, WCHAR delimiter) const;

  // Conflicts of pAppt (which may belong to another entity) with the
  // visible appointments.
  bool HasConflict(CZELScheduleAppt* pAppt) const;
  void ClampStartToConflicts(CZELScheduleAppt* pAppt) const;
  void ClampEndToConflicts(CZELScheduleAppt* pAppt) const;
  // Pushes pAppt, its length kept, to the side of each colliding
  // appointment that origStart lies on (the start saved when the drag
  // began): by times of day, or by whole date-times.
  void MoveOutOfConflicts(CZELScheduleAppt* pAppt, CZELDataDateTime origStart) const;
  void MoveOutOfConflictsDateTime(CZELScheduleAppt* pAppt, CZELDataDateTime origStart) const;

  CColorString GetTextColor() const { return m_clrText; }

  bool m_bUnassigned = false;
  bool m_bChecked = true;
  int m_nPosition = 0;
  int m_nSize = 0;
  CColorString m_clrText{COLOR_BTNTEXT, TRUE, TRUE};
  CColorFill m_fillBack{L"3DFace", TRUE};
  ApptArray m_arrAppts;
  ApptArray m_arrVisibleAppts;
  CArray<CZELScheduleTimeBlock*, CZELScheduleTimeBlock*> m_arrTimeBlocks;
  NewTimeBlockArray m_arrVisibleNewTimeBlocks;
  NewTimeBlockArray m_arrNewTimeBlocks;

  // What the entity knows of one of its two ordered lists, so that a
  // collection can start at the first element that can still reach the
  // range instead of walking every earlier one, and need not visit the
  // elements it passes over. Valid while `known` and the list still holds
  // `count` elements (the lists are open to the control): the list is in
  // start order, its first `nullStarts` elements have a null start, no
  // element runs longer than `longestMs`, and `starts` and `ends` hold each
  // element's start and end in list order (a null end as kNoEnd).
  struct ListFacts {
    static constexpr __int64 kNoEnd = INT64_MIN;
    bool known = true;
    INT_PTR count = 0;
    int nullStarts = 0;
    __int64 longestMs = 0;
    std::vector<__int64> starts;
    std::vector<__int64> ends;
    bool Holds(INT_PTR size) const { return known && count == size; }
  };

 private:
  friend class CZELScheduleItem;
  // A start or end of a listed appointment or new time block changed.
  void OnHeldTimeChanged(bool appt);
  // Fills `visible` for the range; with `times`, also the visible elements'
  // starts and ends in times[0] and times[1] when the walk knew them all
  // (returns whether it did).
  template <class T>
  bool Collect(CArray<T*, T*>& list, CArray<T*, T*>& visible, ListFacts& facts,
               const CZELDataDateTime& from, const CZELDataDateTime& to,
               std::vector<__int64>* times);
  // Lanes of the visible list in start order whose bookings all have a
  // length: cluster by cluster. False (nothing changed) for any other list.
  bool ArrangeLanesByCluster();
  void ArrangeLanesInList();

  ListFacts m_apptFacts;
  ListFacts m_blockFacts;
  // Scratch of the lane arrangement, reused by every call.
  ApptArray m_arrCluster;
  // The visible appointments' starts and ends as the last collection found
  // them, while m_bVisibleTimes (a change of a time clears it).
  std::vector<__int64> m_visibleTimes[2];
  bool m_bVisibleTimes = false;
  std::vector<char> m_scratchTaken;
};

namespace zel::schedule {

// What an entity's list keeps of an element's times.
template <class T>
__int64 StartMs(const T& element);
template <class T>
__int64 EndMs(const T& element);

}  // namespace zel::schedule
