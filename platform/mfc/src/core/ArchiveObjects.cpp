// Class records and the object maps of CArchive.
#include <string.h>

#include "ArchiveMaps.h"

namespace {

constexpr WORD kNullTag = 0;
// Equals kClassTag with index 0x7FFF, which WriteObjectTag never emits in short form, so the two
// cannot be confused.
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kBigObjectTag = 0x7FFF;  // a DWORD tag follows
constexpr WORD kClassTag = 0x8000;
constexpr DWORD kBigClassTag = 0x80000000;
// Keeps bit 31 free for kBigClassTag.
constexpr DWORD kMaxMapIndex = 0x7FFFFFFE;

}  // namespace

// Classes and objects draw from one sequence. The loading side appends its entries in the same
// order, so an index written here is a position in maps.load there.
DWORD CArchive::NextMapIndex() {
  ObjectMaps& maps = Maps();
  if (maps.nStoreCount > kMaxMapIndex) ThrowArchive(CArchiveException::badIndex);
  return maps.nStoreCount++;
}

// Class index 5 becomes the single WORD 0x8005. Class index 40000 is too big for that and becomes
// 0x7FFF followed by 0x80009C40.
void CArchive::WriteObjectTag(DWORD nIndex, DWORD dwFlag) {
  if (nIndex < kBigObjectTag) {
    *this << static_cast<WORD>((dwFlag ? kClassTag : 0) | nIndex);
  } else {
    *this << kBigObjectTag << static_cast<DWORD>(dwFlag | nIndex);
  }
}

// The first use writes schema, name length and name, then takes an index; later uses write only a
// reference to that index.
void CArchive::WriteClass(const CRuntimeClass* pClassRef) {
  if (pClassRef == nullptr) AfxThrowInvalidArgException();
  CheckOpen();
  if (m_bLoading) ThrowArchive(CArchiveException::readOnly);
  ObjectMaps& maps = Maps();
  auto it = maps.store.find(pClassRef);
  if (it != maps.store.end()) {
    WriteObjectTag(it->second, kBigClassTag);
    return;
  }
  size_t nLen = strlen(pClassRef->m_lpszClassName);
  if (nLen > 0xFFFF) AfxThrowInvalidArgException();
  // The schema's low word: VERSIONABLE_SCHEMA is not stored.
  *this << kNewClassTag << static_cast<WORD>(pClassRef->m_wSchema) << static_cast<WORD>(nLen);
  Write(pClassRef->m_lpszClassName, static_cast<UINT>(nLen));
  maps.store[pClassRef] = NextMapIndex();
}

void CArchive::WriteObject(const CObject* pOb) {
  CheckOpen();
  if (m_bLoading) ThrowArchive(CArchiveException::readOnly);
  if (pOb == nullptr) {
    *this << kNullTag;
    return;
  }
  ObjectMaps& maps = Maps();
  auto it = maps.store.find(pOb);
  if (it != maps.store.end()) {
    WriteObjectTag(it->second, 0);
    return;
  }
  WriteClass(pOb->GetRuntimeClass());
  // The object is registered before its contents are written, so a cycle back to it stores a
  // reference instead of recursing without end. For the first object of a new class, the class
  // takes index 1 and the object 2; the next object of that class refers to 1 and takes 3.
  maps.store[pOb] = NextMapIndex();
  const_cast<CObject*>(pOb)->Serialize(*this);
}

// Returns null when the tag names an object or null rather than a class, leaving the index in
// *pObTag for ReadObject. A caller that passes no pObTag gets badIndex instead.
CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema,
                                   DWORD* pObTag) {
  CheckOpen();
  if (!m_bLoading) ThrowArchive(CArchiveException::writeOnly);
  WORD wTag = 0;
  *this >> wTag;
  DWORD obTag;
  if (wTag == kBigObjectTag) {
    *this >> obTag;
  } else {
    // Moves the class bit from bit 15 to bit 31, so short and long tags are tested alike: 0x8005
    // becomes 0x80000005.
    obTag = (static_cast<DWORD>(wTag & kClassTag) << 16) | (wTag & ~kClassTag);
  }

  if (wTag != kNewClassTag && !(obTag & kBigClassTag)) {
    // An object reference (or null) where a class was asked for.
    if (pObTag == nullptr) ThrowArchive(CArchiveException::badIndex);
    *pObTag = obTag;
    return nullptr;
  }

  ObjectMaps& maps = Maps();
  CRuntimeClass* pClassRef;
  UINT nSchema;
  if (wTag == kNewClassTag) {
    WORD wSchema = 0, nLen = 0;
    *this >> wSchema >> nLen;
    CStringA name;
    EnsureRead(name.GetBuffer(nLen), nLen);
    name.ReleaseBufferSetLength(nLen);
    nSchema = wSchema;
    // Names with a NUL inside are nobody's.
    pClassRef = strlen(name) == nLen ? CRuntimeClass::FromName(name.GetString()) : nullptr;
    if (pClassRef == nullptr) ThrowArchive(CArchiveException::badClass);
    // A differing schema is accepted only for classes marked VERSIONABLE_SCHEMA, which can ask
    // GetObjectSchema what was stored.
    if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema &&
        !(pClassRef->m_wSchema & VERSIONABLE_SCHEMA))
      ThrowArchive(CArchiveException::badSchema);
    if (maps.load.size() > kMaxMapIndex) ThrowArchive(CArchiveException::badIndex);
    maps.load.push_back({pClassRef, true, nSchema});
  } else {
    DWORD nIndex = obTag & ~kBigClassTag;
    // The index comes from the data, and the entry's pointer is cast to a class below, so it must
    // be in range and marked as a class.
    if (nIndex == 0 || nIndex >= maps.load.size() || !maps.load[nIndex].bClass)
      ThrowArchive(CArchiveException::badIndex);
    pClassRef = static_cast<CRuntimeClass*>(maps.load[nIndex].p);
    nSchema = maps.load[nIndex].nSchema;
  }

  if (pClassRefRequested && !pClassRef->IsDerivedFrom(pClassRefRequested))
    ThrowArchive(CArchiveException::badClass);
  if (pSchema) *pSchema = nSchema;
  if (pObTag) *pObTag = obTag;
  return pClassRef;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
  UINT nSchema = 0;
  DWORD obTag = 0;
  CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);
  ObjectMaps& maps = Maps();

  if (pClassRef == nullptr) {
    if (obTag == 0) return nullptr;
    if (obTag >= maps.load.size() || maps.load[obTag].bClass)
      ThrowArchive(CArchiveException::badIndex);
    CObject* pOb = static_cast<CObject*>(maps.load[obTag].p);
    // The entry can be null, after a failed load or MapObject(nullptr); null is then returned
    // without a type check.
    if (pOb && pClassRefRequested && !pOb->IsKindOf(pClassRefRequested))
      ThrowArchive(CArchiveException::badClass);
    return pOb;
  }

  if (pClassRef->m_pfnCreateObject == nullptr) ThrowArchive(CArchiveException::badClass);
  CObject* pOb = pClassRef->CreateObject();
  if (pOb == nullptr) AfxThrowMemoryException();
  size_t nIndex = maps.load.size();
  try {
    if (nIndex > kMaxMapIndex) ThrowArchive(CArchiveException::badIndex);
    // The entry goes in before Serialize runs, matching WriteObject's numbering and letting nested
    // references find this object. Until it is in, only pOb holds the object, so a failure here
    // must delete it.
    maps.load.push_back({pOb, false, 0});
  } catch (...) {
    delete pOb;
    throw;
  }

  // Serialize may read nested objects that set their own schema, so the outer value is saved and
  // put back on both exits.
  UINT nSchemaSave = m_nObjectSchema;
  m_nObjectSchema = nSchema;
  try {
    pOb->Serialize(*this);
  } catch (...) {
    // Nobody else can reach a half-read object: free it and forget its index.
    m_nObjectSchema = nSchemaSave;
    // The slot stays as null because nested reads may have added entries behind it, whose indices
    // must not shift.
    maps.load[nIndex].p = nullptr;
    delete pOb;
    throw;
  }
  m_nObjectSchema = nSchemaSave;
  return pOb;
}

// Loading leaves the schema in m_nObjectSchema, where GetObjectSchema can fetch it.
void CArchive::SerializeClass(const CRuntimeClass* pClassRef) {
  if (IsStoring()) {
    WriteClass(pClassRef);
  } else {
    ReadClass(pClassRef, &m_nObjectSchema);
  }
}

void CArchive::MapObject(const CObject* pOb) {
  CheckOpen();
  ObjectMaps& maps = Maps();
  // Both sides take an index, so reading stays in step with writing.
  if (IsStoring()) {
    DWORD nIndex = NextMapIndex();
    // A null object uses up an index but gets no map entry. Mapping an address again replaces its
    // earlier index.
    if (pOb) maps.store[pOb] = nIndex;
  } else {
    if (maps.load.size() > kMaxMapIndex) ThrowArchive(CArchiveException::badIndex);
    maps.load.push_back({const_cast<CObject*>(pOb), false, 0});
  }
}

// Both parameter calls only reserve room ahead of time; the second argument here is ignored.
void CArchive::SetStoreParams(UINT nHashSize, UINT) { Maps().store.reserve(nHashSize); }

void CArchive::SetLoadParams(UINT nGrowBy) { Maps().load.reserve(nGrowBy); }
