// CMap: a chained hash map with the framework's hashing and order, which
// stored data and callers depend on:
// - the table (17 buckets unless InitHashTable says otherwise) is allocated
//   at the first insertion; entries come from blocks of nBlockSize;
// - bucket = HashKey<ARG_KEY>(key) % bucket count, and a new entry goes to
//   the front of its bucket's chain;
// - iteration visits the buckets in ascending order and each chain from its
//   front, so inside a bucket the most recently added entry comes first.
// When the last entry goes, the table and the blocks are freed; the bucket
// count is kept.
#pragma once

#include "mfc/core/Array.h"

// Integer, enumeration and pointer keys: the value shifted right by 4, as an
// unsigned 32-bit number. Integers are taken as 32 bits wide before the
// shift, as in the 32-bit product, so the order of integer keys is the same
// in every build; pointers keep their own width. Specialise
// HashKey<YourArgKey> for other key types.
template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key) {
  using Key = std::remove_cvref_t<ARG_KEY>;
  if constexpr (std::is_pointer_v<Key> || std::is_null_pointer_v<Key>) {
    return static_cast<UINT>(reinterpret_cast<DWORD_PTR>(key) >> 4);
  } else {
    static_assert(std::is_integral_v<Key> || std::is_enum_v<Key>,
                  "specialise HashKey for this key type");
    return static_cast<UINT>(static_cast<DWORD>(key) >> 4);
  }
}

namespace zel::mfc::detail {

// h = h * 33 + character from 0, up to the terminator. 8-bit characters
// count as signed chars.
inline UINT HashString(const wchar_t* psz) noexcept {
  UINT h = 0;
  while (*psz) h = (h << 5) + h + static_cast<UINT>(*psz++);
  return h;
}
inline UINT HashString(const char* psz) noexcept {
  UINT h = 0;
  while (*psz) h = (h << 5) + h + static_cast<UINT>(static_cast<int>(static_cast<signed char>(*psz++)));
  return h;
}

}  // namespace zel::mfc::detail

// String keys hash their characters, whichever form the key arrives in.
template <>
inline UINT HashKey<LPCWSTR>(LPCWSTR key) { return zel::mfc::detail::HashString(key); }
template <>
inline UINT HashKey<LPWSTR>(LPWSTR key) { return zel::mfc::detail::HashString(key); }
template <>
inline UINT HashKey<LPCSTR>(LPCSTR key) { return zel::mfc::detail::HashString(key); }
template <>
inline UINT HashKey<LPSTR>(LPSTR key) { return zel::mfc::detail::HashString(key); }
template <>
inline UINT HashKey<const CStringW&>(const CStringW& key) {
  return zel::mfc::detail::HashString(key.GetString());
}
template <>
inline UINT HashKey<CStringW>(CStringW key) { return zel::mfc::detail::HashString(key.GetString()); }
template <>
inline UINT HashKey<const CStringA&>(const CStringA& key) {
  return zel::mfc::detail::HashString(key.GetString());
}
template <>
inline UINT HashKey<CStringA>(CStringA key) { return zel::mfc::detail::HashString(key.GetString()); }

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
 public:
  // An entry as PLookup and PGetFirstAssoc/PGetNextAssoc show it.
  class CPair {
   public:
    const KEY key;
    VALUE value;

   protected:
    explicit CPair(ARG_KEY keyval) : key(keyval), value() {}
  };

 protected:
  class CAssoc : public CPair {
    friend class CMap;
    CAssoc* pNext;
    UINT nHashValue;  // the key's full hash, so lookups and iteration need not rehash

   public:
    explicit CAssoc(ARG_KEY keyval) : CPair(keyval) {}
  };

 public:
  explicit CMap(INT_PTR nBlockSize = 10) noexcept
      : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}
  ~CMap() override { RemoveAll(); }

  INT_PTR GetCount() const noexcept { return m_nCount; }
  INT_PTR GetSize() const noexcept { return m_nCount; }
  BOOL IsEmpty() const noexcept { return m_nCount == 0; }

  // TRUE and the value when the key is present.
  BOOL Lookup(ARG_KEY key, VALUE& rValue) const;
  // The entry, or null.
  const CPair* PLookup(ARG_KEY key) const;
  CPair* PLookup(ARG_KEY key);

  // The value under key; a missing key is first added with a
  // value-initialised value.
  VALUE& operator[](ARG_KEY key);
  void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

  // FALSE when the key was not present.
  BOOL RemoveKey(ARG_KEY key);
  void RemoveAll() noexcept;

  // Null for an empty map, else a position before the first entry.
  POSITION GetStartPosition() const noexcept {
    return m_nCount == 0 ? nullptr : BEFORE_START_POSITION;
  }
  // The entry at rNextPosition; rNextPosition moves on (null after the last).
  void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const;
  // The same order through entries: null after the last.
  const CPair* PGetFirstAssoc() const noexcept { return FirstAssoc(); }
  CPair* PGetFirstAssoc() noexcept { return FirstAssoc(); }
  const CPair* PGetNextAssoc(const CPair* pAssoc) const { return NextAssoc(pAssoc); }
  CPair* PGetNextAssoc(const CPair* pAssoc) { return NextAssoc(pAssoc); }

  UINT GetHashTableSize() const noexcept { return m_nHashTableSize; }
  // Sets the bucket count (0 is invalid) and, with bAllocNow, allocates the
  // table. A map that holds entries is left as it is.
  void InitHashTable(UINT nHashSize, BOOL bAllocNow = TRUE);

  // The count (archive count encoding), then key and value of each entry in
  // iteration order (SerializeElements). Loading adds each pair with SetAt.
  void Serialize(CArchive& ar) override;

 protected:
  // The entry for key or null; nHashValue receives the key's hash.
  CAssoc* GetAssocAt(ARG_KEY key, UINT& nHashValue) const;
  CAssoc* NewAssoc(ARG_KEY key);
  void FreeAssoc(CAssoc* pAssoc) noexcept;
  CAssoc* FirstAssoc() const noexcept;
  CAssoc* NextAssoc(const CPair* pPair) const;

  CAssoc** m_pHashTable = nullptr;
  UINT m_nHashTableSize = 17;
  INT_PTR m_nCount = 0;
  CAssoc* m_pFreeList = nullptr;
  zel::mfc::detail::CPlex* m_pBlocks = nullptr;
  INT_PTR m_nBlockSize;
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::InitHashTable(UINT nHashSize, BOOL bAllocNow) {
  if (nHashSize == 0) AfxThrowInvalidArgException();
  if (m_nCount != 0) return;
  CAssoc** pNewTable = nullptr;
  if (bAllocNow) {
    pNewTable = static_cast<CAssoc**>(zel::mfc::detail::AllocElements(nHashSize, sizeof(CAssoc*)));
    memset(pNewTable, 0, sizeof(CAssoc*) * nHashSize);
  }
  zel::mfc::detail::FreeElements(m_pHashTable);
  m_pHashTable = pNewTable;
  m_nHashTableSize = nHashSize;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveAll() noexcept {
  if (m_pHashTable) {
    for (UINT nHash = 0; nHash < m_nHashTableSize; ++nHash) {
      // The link is read before the entry ends: its lifetime ends with it.
      for (CAssoc* pAssoc = m_pHashTable[nHash]; pAssoc;) {
        CAssoc* pNext = pAssoc->pNext;
        pAssoc->~CAssoc();
        pAssoc = pNext;
      }
    }
    zel::mfc::detail::FreeElements(m_pHashTable);
    m_pHashTable = nullptr;
  }
  m_nCount = 0;
  m_pFreeList = nullptr;
  if (m_pBlocks) m_pBlocks->FreeDataChain();
  m_pBlocks = nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc* CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::NewAssoc(
    ARG_KEY key) {
  if (!m_pFreeList) {
    auto* pNewBlock = zel::mfc::detail::CPlex::Create(m_pBlocks, m_nBlockSize, sizeof(CAssoc));
    // Chained so that entries are taken in address order.
    CAssoc* pAssoc = static_cast<CAssoc*>(pNewBlock->data()) + m_nBlockSize;
    for (INT_PTR i = 0; i < m_nBlockSize; ++i) {
      --pAssoc;
      pAssoc->pNext = m_pFreeList;
      m_pFreeList = pAssoc;
    }
  }
  CAssoc* pAssoc = m_pFreeList;
  CAssoc* pNextFree = pAssoc->pNext;
  ::new (static_cast<void*>(pAssoc)) CAssoc(key);  // may throw: the entry stays free
  m_pFreeList = pNextFree;
  ++m_nCount;
  return pAssoc;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::FreeAssoc(CAssoc* pAssoc) noexcept {
  pAssoc->~CAssoc();
  pAssoc->pNext = m_pFreeList;
  m_pFreeList = pAssoc;
  if (--m_nCount == 0) RemoveAll();
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc*
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetAssocAt(ARG_KEY key, UINT& nHashValue) const {
  nHashValue = HashKey<ARG_KEY>(key);
  if (!m_pHashTable) return nullptr;
  for (CAssoc* pAssoc = m_pHashTable[nHashValue % m_nHashTableSize]; pAssoc; pAssoc = pAssoc->pNext) {
    if (pAssoc->nHashValue == nHashValue && CompareElements(&pAssoc->key, &key)) return pAssoc;
  }
  return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Lookup(ARG_KEY key, VALUE& rValue) const {
  UINT nHashValue;
  CAssoc* pAssoc = GetAssocAt(key, nHashValue);
  if (!pAssoc) return FALSE;
  rValue = pAssoc->value;
  return TRUE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
const typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CPair* CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::PLookup(
    ARG_KEY key) const {
  UINT nHashValue;
  return GetAssocAt(key, nHashValue);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CPair* CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::PLookup(
    ARG_KEY key) {
  UINT nHashValue;
  return GetAssocAt(key, nHashValue);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
VALUE& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::operator[](ARG_KEY key) {
  UINT nHashValue;
  CAssoc* pAssoc = GetAssocAt(key, nHashValue);
  if (pAssoc) return pAssoc->value;
  if (!m_pHashTable) InitHashTable(m_nHashTableSize, TRUE);
  pAssoc = NewAssoc(key);
  pAssoc->nHashValue = nHashValue;
  CAssoc*& rBucket = m_pHashTable[nHashValue % m_nHashTableSize];
  pAssoc->pNext = rBucket;
  rBucket = pAssoc;
  return pAssoc->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveKey(ARG_KEY key) {
  if (!m_pHashTable) return FALSE;
  UINT nHashValue = HashKey<ARG_KEY>(key);
  for (CAssoc** ppAssoc = &m_pHashTable[nHashValue % m_nHashTableSize]; *ppAssoc;
       ppAssoc = &(*ppAssoc)->pNext) {
    CAssoc* pAssoc = *ppAssoc;
    if (pAssoc->nHashValue == nHashValue && CompareElements(&pAssoc->key, &key)) {
      *ppAssoc = pAssoc->pNext;
      FreeAssoc(pAssoc);
      return TRUE;
    }
  }
  return FALSE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc* CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::FirstAssoc()
    const noexcept {
  if (!m_pHashTable) return nullptr;
  for (UINT nBucket = 0; nBucket < m_nHashTableSize; ++nBucket) {
    if (m_pHashTable[nBucket]) return m_pHashTable[nBucket];
  }
  return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc* CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::NextAssoc(
    const CPair* pPair) const {
  if (!pPair) AfxThrowInvalidArgException();
  const CAssoc* pAssoc = static_cast<const CAssoc*>(pPair);
  if (pAssoc->pNext) return pAssoc->pNext;
  for (UINT nBucket = pAssoc->nHashValue % m_nHashTableSize + 1; nBucket < m_nHashTableSize; ++nBucket) {
    if (m_pHashTable[nBucket]) return m_pHashTable[nBucket];
  }
  return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetNextAssoc(POSITION& rNextPosition, KEY& rKey,
                                                        VALUE& rValue) const {
  if (!rNextPosition || !m_pHashTable) AfxThrowInvalidArgException();
  CAssoc* pAssoc = rNextPosition == BEFORE_START_POSITION ? FirstAssoc()
                                                          : reinterpret_cast<CAssoc*>(rNextPosition);
  CAssoc* pNext = NextAssoc(pAssoc);
  rKey = pAssoc->key;
  rValue = pAssoc->value;
  rNextPosition = reinterpret_cast<POSITION>(pNext);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(m_nCount));
    for (CAssoc* pAssoc = FirstAssoc(); pAssoc; pAssoc = NextAssoc(pAssoc)) {
      SerializeElements<KEY>(ar, const_cast<KEY*>(&pAssoc->key), 1);
      SerializeElements<VALUE>(ar, &pAssoc->value, 1);
    }
  } else {
    for (DWORD_PTR n = ar.ReadCount(); n > 0; --n) {
      KEY newKey{};
      VALUE newValue{};
      SerializeElements<KEY>(ar, &newKey, 1);
      SerializeElements<VALUE>(ar, &newValue, 1);
      SetAt(newKey, newValue);
    }
  }
}
