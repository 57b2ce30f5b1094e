#include "core/helpers/ZELMap.h"

#include <algorithm>

UINT PickHashTableSize(UINT count) {
  // The product in single precision, as stored tables were sized with it;
  // volatile keeps the x87 unit from carrying extra precision.
  volatile float value = static_cast<float>(count);
  volatile float product = value * 0.2f;
  const UINT target = count + static_cast<UINT>(product);
  const UINT* first = zel::detail::g_hashTablePrimes;
  const UINT* last = first + zel::detail::g_hashTablePrimeCount;
  const UINT* found = std::lower_bound(first, last, target);
  return found != last ? *found : last[-1];
}

namespace zel::detail {

CString NormalizeMapKey(LPCWSTR key, bool caseSensitive) {
  CString stored(key ? key : L"");
  if (!caseSensitive) stored.MakeUpper();
  return stored;
}

}  // namespace zel::detail

CZELStringMap::~CZELStringMap() { MapBase::RemoveAll(); }

void CZELStringMap::DeleteAll() { RemoveAll(); }

CString CZELStringMap::GetValue(LPCWSTR key) const {
  CString value;
  Lookup(NormalizeKey(key), value);
  return value;
}

void CZELStringMap::InitHashTable(UINT count) {
  if (!IsEmpty()) return;
  MapBase::InitHashTable(PickHashTableSize(count), TRUE);
}

void CZELStringMap::SetValue(LPCWSTR key, LPCWSTR value) { SetAt(NormalizeKey(key), value ? value : L""); }

bool CZELStringMap::Remove(LPCWSTR key) { return RemoveKey(NormalizeKey(key)) != FALSE; }

void CZELStringMap::RemoveAll() { MapBase::RemoveAll(); }

bool CZELStringMap::Exists(LPCWSTR key) const { return PLookup(NormalizeKey(key)) != nullptr; }

bool CZELStringMap::IsEmpty() const { return GetCount() == 0; }

CString CZELStringMap::NormalizeKey(LPCWSTR key) const {
  return zel::detail::NormalizeMapKey(key, m_bCaseSensitive);
}
