// CZELScheduleTime: the start or end of an appointment or a new time block.
// It is a CZELDataDateTime that tells the item holding it whenever it
// changes (every change of a typed value ends in OnChanged), so that the
// entity listing the item knows that its start order and its longest
// booking must be checked again before it trusts them.
//
// The four comparison operators of date-times the schedule uses are here
// too: each answers from the left operand's three-way Compare, in which a
// null value orders before every other value and two nulls are equal.
#pragma once

#include "core/values/ZELDataDateTime.h"

class CZELScheduleItem;

class CZELScheduleTime final : public CZELDataDateTime {
 public:
  // Null; tells no one of its changes without an item.
  explicit CZELScheduleTime(CZELScheduleItem* pItem = nullptr) : m_pItem(pItem) {}
  // A copy belongs to another item: copy the value with operator= instead.
  CZELScheduleTime(const CZELScheduleTime&) = delete;
  CZELScheduleTime& operator=(const CZELScheduleTime& other) {
    CZELDataDateTime::operator=(other);
    return *this;
  }
  CZELScheduleTime& operator=(const CZELDataDateTime& other) {
    CZELDataDateTime::operator=(other);
    return *this;
  }

  void OnChanged() override;

  // The value and null flag without a virtual call, for the entity's walks.
  bool IsNullValue() const { return m_bNull != 0; }
  __int64 GetMs() const { return m_nMs; }
  // The milliseconds of any date-time (meaningless for a null one).
  static __int64 MsOf(const CZELDataDateTime& value) {
    CZELScheduleTime copy;
    copy = value;
    return copy.m_nMs;
  }

 private:
  CZELScheduleItem* m_pItem;
};

bool operator<(const CZELDataDateTime& left, CZELDataDateTime right);
bool operator>(const CZELDataDateTime& left, CZELDataDateTime right);
bool operator<=(const CZELDataDateTime& left, CZELDataDateTime right);
bool operator>=(const CZELDataDateTime& left, CZELDataDateTime right);
