#include "controls/edittable/HeaderLocationList.h"

#include "core/helpers/ZELBuffer.h"
#include "core/helpers/ZELReader.h"

int CHeaderLocationList::Find(int nValue) const {
  int lo = 0, hi = GetSize() - 1, found = 0;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    if (m_arr[mid] <= nValue) {
      found = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return found;
}

bool CHeaderLocationList::Contains(int nValue) const {
  return GetSize() > 0 && m_arr[Find(nValue)] == nValue;
}

int CHeaderLocationList::FindAtOrBefore(int nValue) const { return m_arr.GetAt(Find(nValue)); }

bool CHeaderLocationList::Insert(int nValue) {
  if (Contains(nValue)) return false;
  const int n = GetSize();
  int at = 0;
  while (at < n && m_arr[at] < nValue) ++at;
  m_arr.InsertAt(at, nValue);
  return true;
}

bool CHeaderLocationList::Remove(int nValue) {
  if (!Contains(nValue)) return false;
  m_arr.RemoveAt(Find(nValue));
  return true;
}

bool CHeaderLocationList::Write(CZELBuffer& writer) const {
  bool ok = writer.WriteInt(GetSize());
  for (int i = 0; ok && i < GetSize(); ++i) ok = writer.WriteInt(m_arr[i]);
  return ok;
}

void CHeaderLocationList::Read(CZELReader& reader) {
  m_arr.RemoveAll();
  const int n = reader.ReadInt();
  for (int i = 0; i < n && reader.GetBytesLeft() >= 4; ++i) m_arr.Add(reader.ReadInt());
}
