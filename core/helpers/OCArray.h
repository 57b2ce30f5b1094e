// Arrays of any element type: a plain one, one with a linear search and one
// kept in order with a binary search. The search uses a comparison function
// when one is given; without one, elements compare by their bits (4-byte
// values as unsigned 32-bit numbers).
#pragma once

#include "core/helpers/ZELArray.h"

template <class T>
class OCArray : public CArray<T, const T&> {};

template <class T>
class OCArrayWithFind : public OCArray<T> {
 public:
  // <0, 0 or >0 as the first value sorts before, with or after the second.
  using CompareFn = int (*)(const T*, const T*);

  explicit OCArrayWithFind(CompareFn pfnCompare = nullptr) : m_pfnCompare(pfnCompare) {}

  // The elements and the comparison function of other.
  OCArrayWithFind& operator=(const OCArrayWithFind& other) {
    if (this != &other) {
      this->Copy(other);
      m_pfnCompare = other.m_pfnCompare;
    }
    return *this;
  }

  // Index of the first element equal to *key, -1 when there is none (or for
  // a null key).
  int Find(const T* key) const {
    if (!key) return -1;
    for (INT_PTR i = 0; i < this->GetSize(); ++i) {
      const T* element = &this->GetData()[i];
      const int result = m_pfnCompare ? m_pfnCompare(element, key) : zel::detail::CompareBits(element, key);
      if (result == 0) return static_cast<int>(i);
    }
    return -1;
  }

  CompareFn m_pfnCompare;
};

// Kept in the order of the comparison function as long as elements go in
// through Add.
template <class T>
class OCSortedArray : public OCArrayWithFind<T> {
 public:
  using typename OCArrayWithFind<T>::CompareFn;

  explicit OCSortedArray(CompareFn pfnCompare = nullptr) : OCArrayWithFind<T>(pfnCompare) {}

  // Binary search: the index of an element equal to *key (whichever the
  // search meets first), or -1 with the index that keeps the order written
  // to *insertAt (when given). A null key gives -1 and insertion index 0.
  int Find(const T* key, int* insertAt) const {
    int lo = 0;
    int hi = static_cast<int>(this->GetSize()) - 1;
    if (key) {
      while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const T* element = &this->GetData()[mid];
        const int result =
            this->m_pfnCompare ? this->m_pfnCompare(key, element) : zel::detail::CompareBits(key, element);
        if (result == 0) return mid;
        if (result < 0)
          hi = mid - 1;
        else
          lo = mid + 1;
      }
    } else {
      lo = 0;
    }
    if (insertAt) *insertAt = lo;
    return -1;
  }

  // Inserts value at its place (before an equal element the search meets,
  // so duplicates are kept) and returns its index.
  int Add(const T& value) {
    int insertAt = 0;
    int pos = Find(&value, &insertAt);
    if (pos < 0) pos = insertAt;
    this->InsertAt(pos, value);
    return pos;
  }
};
