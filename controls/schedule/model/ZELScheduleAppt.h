// CZELScheduleAppt: one booking of the Schedule: a named appointment that
// occupies one entity from m_dtStart to m_dtEnd, lead and trail parts
// included, with the colours and labels of its three parts, a conflict
// interval of its own, a lock, 32 one-bit flags, a class and custom fields.
// The control owns it; the entity that lists it keeps m_nEntityIndex and
// the lanes. The spans are kept as set: nothing keeps them within the
// booking, nor m_dtStart before m_dtEnd.
//
// Construction and copies: ZELScheduleAppt.cpp; times and overlaps:
// ZELScheduleApptTimes.cpp; stored forms: ZELScheduleApptStore.cpp; the
// host's delimited text form: ZELScheduleApptRecord.cpp.
#pragma once

#include "controls/schedule/model/ZELScheduleItem.h"
#include "controls/schedule/model/ZELScheduleTime.h"
#include "core/graphics/ColorString.h"
#include "core/helpers/ZELMap.h"
#include "core/values/ZELDataDate.h"

class CZELStringBuffer;

class CZELScheduleAppt : public CZELScheduleItem {
 public:
  // Bits of GetSpan's flags.
  enum : DWORD { kWithoutLead = 0x1, kWithoutTrail = 0x2 };

  CZELScheduleAppt();
  // A temporary copy: lanes, lock flag, entity index, labels, colours, times,
  // flags and custom fields; no name, description, ID, lock user or class,
  // and no owner.
  CZELScheduleAppt(const CZELScheduleAppt& other);
  CZELScheduleAppt& operator=(const CZELScheduleAppt&) = delete;
  ~CZELScheduleAppt() override;

  bool IsGroup() const override { return false; }
  bool IsAppt() const override { return true; }
  bool IsNewTimeBlock() const override { return false; }
  void Serialize(CArchive& ar) override;
  void Write(CZELBinaryBuffer& buffer) const override;
  void Read(CZELBinaryReader& reader) override;

  // Identity, labels, colours and the six time values of other.
  void Assign(const CZELScheduleAppt& other);
  // m_dtStart, m_dtEnd, m_spanLead and m_spanTrail of other.
  void CopyTimes(const CZELScheduleAppt& other);

  // The owner when it is an entity, else null.
  CZELScheduleEntity* GetEntity() const { return GetOwningEntity(); }

  CZELDataDateTimeSpan GetLeadTime() const { return m_spanLead; }
  CZELDataDateTimeSpan GetTrailTime() const { return m_spanTrail; }
  void SetLeadTime(CZELDataDateTimeSpan span) { m_spanLead = span; }
  void SetTrailTime(CZELDataDateTimeSpan span) { m_spanTrail = span; }

  // The booking's length (zero when start or end is null), less the lead
  // part with kWithoutLead and less the trail part with kWithoutTrail; it
  // can be negative.
  CZELDataDateTimeSpan GetSpan(DWORD flags) const;
  // Starts the booking at newStart with its length kept; returns the length.
  CZELDataDateTimeSpan MoveStart(CZELDataDateTime newStart);
  // Moves start and end by `by` (back with bBackward); returns the new start.
  CZELDataDateTime Shift(CZELDataDateTimeSpan by, BOOL bBackward);
  CZELDataDateTime GetConflictStart() const;
  CZELDataDateTime GetConflictEnd() const;
  // The date lies between the dates of start and end, both included.
  bool OccursOn(CZELDataDate date) const;
  // Open intervals: touching bookings do not overlap, identical ones do.
  bool Overlaps(CZELDataDateTime start, CZELDataDateTime end) const;
  bool OverlapsAppt(const CZELScheduleAppt* other) const;
  // Closed intervals: touching bookings overlap.
  bool OverlapsInclusive(CZELDataDateTime start, CZELDataDateTime end) const;
  // Whether the conflict interval overlaps [start, end]; when it does, the
  // common part's ends go to pStart and pEnd where they are given.
  bool GetConflictOverlap(CZELDataDateTime* pStart, CZELDataDateTime* pEnd,
                          CZELDataDateTime start, CZELDataDateTime end) const;
  // False only for two appointments of one entity in lanes that do not meet.
  bool SharesLane(const CZELScheduleAppt* other) const;

  void Lock(LPCWSTR user);

  CColorString GetBackColor() const { return m_clrBack; }
  CColorString GetTextColor() const { return m_clrText; }
  CColorString GetLeadBackColor() const { return m_clrLeadBack; }
  CColorString GetLeadTextColor() const { return m_clrLeadText; }
  CColorString GetTrailBackColor() const { return m_clrTrailBack; }
  CColorString GetTrailTextColor() const { return m_clrTrailText; }

  // The host's record: fields at the delimiter D (the ID first with
  // bWithID), the flags list at D - 1 and the custom fields at D - 1 and
  // D - 2. Parsing sets only the members whose fields are not empty; the
  // conflict positions read ISO date-times and are written as spans.
  void ParseRecord(CString text, WCHAR delimiter, BOOL bWithID);
  void FormatRecord(CZELStringBuffer& out, WCHAR delimiter, BOOL bWithID) const;
  // 32 items, item n for bit n of m_dwFlags; an empty item keeps its bit.
  void SetFlags(CString text, WCHAR delimiter);
  void WriteFlags(CZELStringBuffer& out, WCHAR delimiter) const;
  // Replaces every custom field: items at itemDelimiter, each a name
  // (trimmed, not case-sensitive) and a value at pairDelimiter.
  void SetFields(CString text, WCHAR itemDelimiter, WCHAR pairDelimiter);
  // In the map's order, with the stored (upper-cased) names.
  void WriteFields(CZELStringBuffer& out, WCHAR itemDelimiter, WCHAR pairDelimiter) const;
  // The field's value; nothing for a field that does not exist.
  void WriteField(LPCWSTR name, CZELStringBuffer& out) const;

  // m_dtStart, m_dtEnd, m_spanLead and m_spanTrail alone.
  void SerializeTimes(CArchive& ar);
  void WriteTimes(CZELBinaryBuffer& buffer) const;
  void ReadTimes(CZELBinaryReader& reader);

  int m_nLane = 0;
  int m_nLaneCount = 1;
  int m_nLaneSpan = 1;
  BYTE m_bLocked = FALSE;
  CString m_strLockUser;
  int m_nEntityIndex = -1;
  CString m_strLeadText{L"Lead Time"};
  CString m_strTrailText{L"Trail Time"};
  CString m_strClass;
  CColorString m_clrBack{COLOR_HIGHLIGHT, TRUE, TRUE};
  CColorString m_clrText{COLOR_HIGHLIGHTTEXT, TRUE, TRUE};
  CColorString m_clrLeadBack{COLOR_BTNFACE, TRUE, TRUE};
  CColorString m_clrLeadText{COLOR_BTNSHADOW, TRUE, TRUE};
  CColorString m_clrTrailBack{COLOR_BTNFACE, TRUE, TRUE};
  CColorString m_clrTrailText{COLOR_BTNSHADOW, TRUE, TRUE};
  CZELScheduleTime m_dtStart{this};
  CZELScheduleTime m_dtEnd{this};
  CZELDataDateTimeSpan m_spanLead;
  CZELDataDateTimeSpan m_spanTrail;
  CZELDataDateTimeSpan m_spanConflictLead;
  CZELDataDateTimeSpan m_spanConflictTrail;
  DWORD m_dwFlags = 0;
  CZELStringMap m_mapFields;

 private:
  // What Assign and the copy constructor both take: labels, colours and
  // the six time values.
  void CopyLabelsColoursTimes(const CZELScheduleAppt& other);
};
