// Arrays of 4-byte values (numbers, handles, pointers) with a search by
// value, and arrays that own the objects they point to.
#pragma once

#include <string.h>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "mfc/Core.h"

namespace zel::detail {

// Values compared as the containers of this family compare them without a
// comparison function: 4-byte values as unsigned 32-bit numbers, any other
// size by their bytes. Only the object bits are read, never the object.
template <class T>
inline int CompareBits(const T* a, const T* b) {
  const auto* pa = reinterpret_cast<const unsigned char*>(a);
  const auto* pb = reinterpret_cast<const unsigned char*>(b);
  if constexpr (sizeof(T) == 4) {
    const UINT ua = pa[0] | (pa[1] << 8) | (pa[2] << 16) | (static_cast<UINT>(pa[3]) << 24);
    const UINT ub = pb[0] | (pb[1] << 8) | (pb[2] << 16) | (static_cast<UINT>(pb[3]) << 24);
    return ua < ub ? -1 : ua > ub ? 1 : 0;
  } else {
    return memcmp(pa, pb, sizeof(T));
  }
}

// Each distinct non-null pointer once, so that one object held twice is
// deleted once.
template <class P>
inline void DeleteDistinct(std::vector<P>& objects) {
  std::sort(objects.begin(), objects.end(), [](P a, P b) { return std::less<P>()(a, b); });
  objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
  for (P p : objects) {
    if (p) delete p;
  }
}

}  // namespace zel::detail

template <class T>
class CZELArray : public CArray<T, T> {
  using Base = CArray<T, T>;

 public:
  ~CZELArray() override = default;

  // Frees the storage: size and capacity 0.
  virtual void RemoveAll() { Base::SetSize(0, -1); }
  // Index of the first element equal to value, -1 when there is none.
  virtual int Find(T value) const {
    for (INT_PTR i = 0; i < this->GetSize(); ++i) {
      if (zel::detail::CompareBits(&this->GetData()[i], &value) == 0) return static_cast<int>(i);
    }
    return -1;
  }
  // Removes the first element equal to value (never deletes it).
  virtual void Remove(T value) {
    int index = Find(value);
    if (index >= 0) this->RemoveAt(index);
  }
};

// Owns its objects while m_bAutoDelete is set: RemoveAll and the destructor
// delete them. Remove hands the object back to the caller.
template <class T>
class CZELPtrArray : public CZELArray<T> {
  static_assert(std::is_pointer_v<T>, "CZELPtrArray holds object pointers");

 public:
  ~CZELPtrArray() override {
    try {
      if (m_bAutoDelete) DeleteElements();
    } catch (...) {
      // Out of memory while listing the objects: they leak rather than crash.
    }
  }

  void RemoveAll() override {
    if (m_bAutoDelete) DeleteElements();
    CZELArray<T>::RemoveAll();
  }

  bool m_bAutoDelete = true;

 private:
  void DeleteElements() {
    std::vector<T> objects(this->GetData(), this->GetData() + this->GetSize());
    // Empty first: an object's destructor may look at this array.
    CZELArray<T>::RemoveAll();
    zel::detail::DeleteDistinct(objects);
  }
};
