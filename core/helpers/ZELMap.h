// Maps keyed by a name whose case does not matter: plain maps, maps that own
// the objects they point to, two-way maps that also give the name stored for
// a value, and a map of texts. Built on the framework's CMap, so iteration
// follows its hash order.
//
// Keys are stored in their normalised form (NormalizeKey): upper-cased unless
// m_bCaseSensitive is set, so "Name" and "NAME" are one entry.
#pragma once

#include <type_traits>
#include <vector>

#include "core/helpers/ZELArray.h"
#include "mfc/Core.h"

// Buckets for about count entries: the smallest prime of a built-in table
// (1009 to 15484099, about 1000 apart) not below count plus 20 %.
UINT PickHashTableSize(UINT count);

namespace zel::detail {

// Copy of the key, upper-cased with the run time's wide upper-casing unless
// case-sensitive; a null key is the empty key.
CString NormalizeMapKey(LPCWSTR key, bool caseSensitive);

// Ascending table that PickHashTableSize searches.
extern const UINT g_hashTablePrimes[];
extern const UINT g_hashTablePrimeCount;

}  // namespace zel::detail

template <class T>
class CZELMap : public CMap<CString, LPCWSTR, T, T> {
 protected:
  using MapBase = CMap<CString, LPCWSTR, T, T>;

 public:
  CZELMap() = default;
  ~CZELMap() override { MapBase::RemoveAll(); }

  virtual void DeleteAll() { RemoveAll(); }
  // The value under key, or the type's zero value when the key is absent.
  virtual T GetValue(LPCWSTR key) const {
    T value{};
    this->Lookup(NormalizeKey(key), value);
    return value;
  }
  // Prepares an empty map for about count entries; a map that holds
  // entries is left as it is.
  virtual void InitHashTable(UINT count) {
    if (!IsEmpty()) return;
    MapBase::InitHashTable(PickHashTableSize(count), TRUE);
  }
  virtual void SetValue(LPCWSTR key, T value) { MapBase::SetAt(NormalizeKey(key), value); }
  // Whether the key was present. Never deletes an object.
  virtual bool Remove(LPCWSTR key) { return MapBase::RemoveKey(NormalizeKey(key)) != FALSE; }
  virtual void RemoveAll() { MapBase::RemoveAll(); }
  virtual bool Exists(LPCWSTR key) const { return this->PLookup(NormalizeKey(key)) != nullptr; }
  virtual bool IsEmpty() const { return this->GetCount() == 0; }

  CString NormalizeKey(LPCWSTR key) const { return zel::detail::NormalizeMapKey(key, m_bCaseSensitive); }

  // Appends every stored (normalised) key, in hash order.
  void GetKeys(CStringArray& keys) const {
    for (const auto* pair = this->PGetFirstAssoc(); pair; pair = this->PGetNextAssoc(pair))
      keys.Add(pair->key);
  }
  // The value at pos, which then moves on (null after the last entry). A
  // null position gives the zero value.
  T GetNextValue(POSITION& pos) const {
    T value{};
    if (!pos || this->GetCount() == 0) return value;
    CString key;
    this->GetNextAssoc(pos, key, value);
    return value;
  }

  bool m_bCaseSensitive = false;
};

// Owns the objects it points to while m_bAutoDelete is set.
//
// Ownership rules: an object stays the map's from SetValue until Remove or
// RemoveAll hands it back, or Delete / DeleteAll deletes it. An object that
// SetValue replaces is not deleted then (callers may still show it), but it
// stays owned and goes with the next DeleteAll or the destructor. One object
// stored under several keys is deleted once, and Delete takes it out of every
// key, so no key is left pointing at a deleted object.
template <class T>
class CZELPtrMap : public CZELMap<T> {
  static_assert(std::is_pointer_v<T>, "CZELPtrMap holds object pointers");
  using Base = CZELMap<T>;

 public:
  CZELPtrMap() = default;
  ~CZELPtrMap() override {
    try {
      if (m_bAutoDelete) CZELPtrMap::DeleteAll();
    } catch (...) {
      // Out of memory while listing the objects: they leak rather than crash.
    }
    m_mapHeld.RemoveAll();
    Base::RemoveAll();
  }

  // With m_bAutoDelete, deletes every object held (each once); then
  // empties the map.
  void DeleteAll() override {
    if (!m_bAutoDelete) {
      m_mapHeld.RemoveAll();
      this->RemoveAll();
      return;
    }
    std::vector<T> objects;
    objects.reserve(static_cast<size_t>(m_mapHeld.GetCount()));
    for (const auto* pair = m_mapHeld.PGetFirstAssoc(); pair; pair = m_mapHeld.PGetNextAssoc(pair))
      objects.push_back(pair->key);
    // Empty first: an object's destructor may look at this map.
    m_mapHeld.RemoveAll();
    this->RemoveAll();
    zel::detail::DeleteDistinct(objects);
  }

  // The record of owned objects is sized with the map.
  void InitHashTable(UINT count) override {
    if (!this->IsEmpty()) return;
    Base::InitHashTable(count);
    m_mapHeld.InitHashTable(PickHashTableSize(count), TRUE);
  }

  void SetValue(LPCWSTR key, T value) override {
    const CString stored = this->NormalizeKey(key);
    const auto* pair = this->PLookup(stored);
    const T old = pair ? pair->value : nullptr;
    Base::SetValue(stored, value);
    if (value) ++m_mapHeld[value];
    // The replaced object stays owned (count 0) until DeleteAll.
    if (old) Release(old, false);
  }

  bool Remove(LPCWSTR key) override {
    const CString stored = this->NormalizeKey(key);
    const auto* pair = this->PLookup(stored);
    if (!pair) return false;
    const T old = pair->value;
    Base::Remove(stored);
    if (old) Release(old, true);
    return true;
  }

  // Empties the map and hands every stored object back; replaced objects
  // stay owned.
  void RemoveAll() override {
    Base::RemoveAll();
    std::vector<T> given;
    for (const auto* pair = m_mapHeld.PGetFirstAssoc(); pair; pair = m_mapHeld.PGetNextAssoc(pair))
      if (pair->value > 0) given.push_back(pair->key);
    for (T p : given) m_mapHeld.RemoveKey(p);
  }

  // Deletes the object under key (whatever m_bAutoDelete says) after taking
  // it out of every key that holds it; whether the key was present.
  virtual bool Delete(LPCWSTR key) {
    const CString stored = this->NormalizeKey(key);
    const auto* pair = this->PLookup(stored);
    if (!pair) return false;
    const T object = pair->value;
    if (!object) return this->Remove(stored);
    UINT holders = 0;
    m_mapHeld.Lookup(object, holders);
    if (holders > 1) {
      CStringArray others;
      for (const auto* p = this->PGetFirstAssoc(); p; p = this->PGetNextAssoc(p))
        if (p->value == object && p->key != stored) others.Add(p->key);
      for (INT_PTR i = 0; i < others.GetSize(); ++i) this->Remove(others[i]);
    }
    this->Remove(stored);
    m_mapHeld.RemoveKey(object);
    delete object;
    return true;
  }

  // GetValue under the name some callers use.
  T Lookup(LPCWSTR key) const { return this->GetValue(key); }

  bool m_bAutoDelete = true;

 protected:
  // One key less holds object. When none is left, a removed object goes
  // back to the caller, a replaced one stays owned.
  void Release(T object, bool giveBack) {
    auto* pair = m_mapHeld.PLookup(object);
    if (!pair) return;
    if (pair->value > 0) --pair->value;
    if (pair->value == 0 && giveBack) m_mapHeld.RemoveKey(object);
  }

  // Every object the map owns, with the number of keys that hold it now
  // (0 for an object that SetValue replaced).
  CMap<T, T, UINT, UINT> m_mapHeld;
};

namespace zel::detail {

// The reverse map of the two-way maps: value to the key stored for it. It
// is kept as SetValue leaves it: the entry of a replaced value still names
// its key, and when two keys hold one value it names the key stored last.
template <class BASE, class T>
class TwoWayMap : public BASE {
 public:
  ~TwoWayMap() override {
    try {
      if constexpr (std::is_pointer_v<T> && requires(BASE& b) { b.m_bAutoDelete; }) {
        if (this->m_bAutoDelete) this->DeleteAll();
      }
    } catch (...) {
      // Out of memory while listing the objects: they leak rather than crash.
    }
    // The base classes empty the forward map.
    m_mapReverse.RemoveAll();
  }

  void InitHashTable(UINT count) override {
    if (!this->IsEmpty()) return;
    BASE::InitHashTable(count);
    m_mapReverse.InitHashTable(PickHashTableSize(count), TRUE);
  }
  void SetValue(LPCWSTR key, T value) override {
    const CString stored = this->NormalizeKey(key);
    BASE::SetValue(stored, value);
    m_mapReverse.SetAt(value, stored);
  }
  bool Remove(LPCWSTR key) override {
    const CString stored = this->NormalizeKey(key);
    const auto* pair = this->PLookup(stored);
    if (!pair) return false;
    m_mapReverse.RemoveKey(pair->value);
    return BASE::Remove(stored);
  }
  void RemoveAll() override {
    m_mapReverse.RemoveAll();
    BASE::RemoveAll();
  }

  // The stored key that the reverse map holds for value, or an empty text.
  CString GetKey(T value) const {
    CString key;
    m_mapReverse.Lookup(value, key);
    return key;
  }

  CMap<T, T, CString, LPCWSTR> m_mapReverse;
};

}  // namespace zel::detail

template <class T>
class CZELDblMap : public zel::detail::TwoWayMap<CZELMap<T>, T> {};

template <class T>
class CZELDblPtrMap : public zel::detail::TwoWayMap<CZELPtrMap<T>, T> {};

// A two-way pointer map that never deletes its objects (they belong to
// someone else): Delete and DeleteAll only remove.
template <class T>
class CZELDblPtrRefMap : public CZELDblPtrMap<T> {
 public:
  CZELDblPtrRefMap() { this->m_bAutoDelete = false; }
  ~CZELDblPtrRefMap() override { this->m_bAutoDelete = false; }

  void DeleteAll() override { this->RemoveAll(); }
  bool Delete(LPCWSTR key) override { return this->Remove(key); }

  // Removes the entry that holds value: the key GetKey names, when that key
  // still holds this value (a stale reverse entry is only dropped). Whether
  // an entry was removed.
  bool RemoveValue(T value) {
    CString key;
    if (!this->m_mapReverse.Lookup(value, key)) return false;
    const auto* pair = this->PLookup(key);
    if (!pair || pair->value != value) {
      this->m_mapReverse.RemoveKey(value);
      return false;
    }
    return this->Remove(key);
  }
};

// Name to text.
class CZELStringMap : public CMap<CString, LPCWSTR, CString, LPCWSTR> {
  using MapBase = CMap<CString, LPCWSTR, CString, LPCWSTR>;

 public:
  CZELStringMap() = default;
  ~CZELStringMap() override;

  virtual void DeleteAll();
  // The text under key, or an empty text.
  virtual CString GetValue(LPCWSTR key) const;
  virtual void InitHashTable(UINT count);
  virtual void SetValue(LPCWSTR key, LPCWSTR value);
  virtual bool Remove(LPCWSTR key);
  virtual void RemoveAll();
  virtual bool Exists(LPCWSTR key) const;
  virtual bool IsEmpty() const;

  CString NormalizeKey(LPCWSTR key) const;

  bool m_bCaseSensitive = false;
};
