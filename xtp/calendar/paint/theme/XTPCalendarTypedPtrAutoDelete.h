// Containers of the calendar painters that own the objects they point to:
// an array over a framework pointer array and a map over the framework
// map. Each deletes a value through its virtual destructor.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

// TBase is a pointer array (CPtrArray); TPtr the element pointer type.
template <class TBase, class TPtr>
class CXTPCalendarTypedPtrAutoDeleteArray : public TBase {
 public:
  CXTPCalendarTypedPtrAutoDeleteArray() = default;
  ~CXTPCalendarTypedPtrAutoDeleteArray() override { RemoveAll(); }

  TPtr GetAt(INT_PTR nIndex) const { return static_cast<TPtr>(TBase::GetAt(nIndex)); }
  TPtr operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
  INT_PTR Add(TPtr pElement) { return TBase::Add(pElement); }

  // Deletes every element, then empties the array.
  virtual void RemoveAll() {
    for (INT_PTR i = 0; i < TBase::GetSize(); ++i) {
      TPtr pElement = GetAt(i);
      TBase::SetAt(i, nullptr);
      delete pElement;
    }
    TBase::RemoveAll();
  }
};

// Keys and values passed by value; TValue a pointer.
template <class TKey, class TValue>
class CXTPCalendarTypedPtrAutoDeleteMap : public CMap<TKey, TKey, TValue, TValue> {
  using TBase = CMap<TKey, TKey, TValue, TValue>;

 public:
  explicit CXTPCalendarTypedPtrAutoDeleteMap(INT_PTR nBlockSize = 10) : TBase(nBlockSize) {}
  ~CXTPCalendarTypedPtrAutoDeleteMap() override { RemoveAll(TRUE); }

  virtual void RemoveAll(BOOL bDeleteValues = TRUE) {
    if (bDeleteValues) {
      POSITION pos = TBase::GetStartPosition();
      while (pos) {
        TKey key;
        TValue value;
        TBase::GetNextAssoc(pos, key, value);
        delete value;
      }
    }
    TBase::RemoveAll();
  }

  // The value the key already holds stays alive when it is the new value
  // itself: deleting it would leave the key pointing at a freed object.
  virtual void SetAt(TKey key, TValue newValue, BOOL bDeleteOld = TRUE) {
    TValue oldValue = nullptr;
    if (bDeleteOld && TBase::Lookup(key, oldValue) && oldValue && oldValue != newValue) delete oldValue;
    TBase::SetAt(key, newValue);
  }

  virtual BOOL RemoveKey(TKey key, BOOL bDeleteValue = TRUE) {
    TValue value = nullptr;
    if (bDeleteValue && TBase::Lookup(key, value)) delete value;
    return TBase::RemoveKey(key);
  }
};
