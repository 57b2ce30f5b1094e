/*
 * Implements the root of the markup objects: reference counting, property values, logical-tree
 * walks and tag names. SetValue stores a value, compares what GetValue yields before and after,
 * and passes both to OnPropertyChanged, then down the tree when the property inherits. GetValue
 * asks the virtual GetLocalValue first, so a derived class can add further sources without
 * touching the rest. Setters take over the caller's reference to the value, while getters return
 * borrowed pointers.
 */
#include "xtp/markup/XTPMarkupObject.h"

#include <cwchar>

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupObjectPool.h"
#include "xtp/markup/XTPMarkupProperties.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

// The root type has a null name as its first argument and a base-type getter that returns null,
// which is where the chain of base types ends.
static CXTPMarkupType CXTPMarkupObject_markupType(nullptr, L"CXTPMarkupObject",
                                                  &CXTPMarkupObject::CreateMarkupObject,
                                                  &CXTPMarkupObject::GetMarkupBaseType,
                                                  &CXTPMarkupObject::RegisterMarkupClass);

CXTPMarkupDependencyProperty* CXTPMarkupObject::m_pNameProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupObject::m_pKeyProperty = nullptr;

CXTPMarkupType* CXTPMarkupObject::GetMarkupType() { return &CXTPMarkupObject_markupType; }
CXTPMarkupType* CXTPMarkupObject::GetType() const { return &CXTPMarkupObject_markupType; }
CXTPMarkupObject* CXTPMarkupObject::CreateMarkupObject() { return new CXTPMarkupObject(); }
CXTPMarkupType* CXTPMarkupObject::GetMarkupBaseType() { return nullptr; }

void CXTPMarkupObject::RegisterMarkupClass() {
  m_pNameProperty = CXTPMarkupDependencyProperty::Register(L"Name", MARKUP_TYPE(CXTPMarkupString),
                                                           MARKUP_TYPE(CXTPMarkupObject));
  m_pKeyProperty = CXTPMarkupDependencyProperty::Register(L"Key", MARKUP_TYPE(CXTPMarkupObject),
                                                          MARKUP_TYPE(CXTPMarkupObject));
}

namespace {
// Counted apart for the pool's owner thread, which makes and frees nearly
// every object and needs no interlocked operation for it (two of them an
// object cost as much as its making), and for all other threads together.
LONG s_nLiveOwnerObjects = 0;
volatile LONG s_nLiveSharedObjects = 0;

// Only the sum of the two counts has a meaning. An object made on the owner thread and freed on
// another leaves +1 in one count and -1 in the other, which add up to 0.
void CountMarkupObject(LONG nChange) {
  if (CXTPMarkupObjectPool::IsOwnedByCaller())
    s_nLiveOwnerObjects += nChange;
  else
    InterlockedExchangeAdd(&s_nLiveSharedObjects, nChange);
}
}  // namespace

CXTPMarkupObject::CXTPMarkupObject() { CountMarkupObject(1); }

void* CXTPMarkupObject::operator new(size_t nSize) { return CXTPMarkupObjectPool::Allocate(nSize); }

// The destructor is virtual, so nSize is the size of the most derived class and matches what
// operator new asked the pool for.
void CXTPMarkupObject::operator delete(void* p, size_t nSize) { CXTPMarkupObjectPool::Free(p, nSize); }

// The two counts are read without a lock, so the sum is a snapshot while other threads make or
// free objects.
LONG CXTPMarkupObject::GetLiveObjectCount() { return s_nLiveOwnerObjects + s_nLiveSharedObjects; }

CXTPMarkupObject::~CXTPMarkupObject() {
  CountMarkupObject(-1);
  if (m_pProperties) m_pProperties->Release();
  if (m_bOwnsTag) delete[] m_lpszTag;
}

// Null means that no value is set here, and GetValue then looks further. The property store is
// created by the first non-null SetValue, so its absence is normal.
CXTPMarkupObject* CXTPMarkupObject::GetLocalValue(CXTPMarkupDependencyProperty* pProperty) const {
  if (!m_pProperties || !pProperty) return nullptr;
  return m_pProperties->Get(pProperty->GetStoreIndex());
}

// Identity hash that goes with the identity test in IsEqualTo; a class that compares by content
// has to override both. In a 64-bit build only the low 32 bits of the address remain.
UINT CXTPMarkupObject::GetHash() const {
  return static_cast<UINT>(reinterpret_cast<UINT_PTR>(this));
}

BOOL CXTPMarkupObject::IsEqualTo(const CXTPMarkupObject* pObject) const { return pObject == this; }

int CXTPMarkupObject::GetLogicalChildCount() const { return 0; }

CXTPMarkupObject* CXTPMarkupObject::GetLogicalChild(int) const { return nullptr; }

// The base accepts no content. Text is tested first so that the message can quote it.
void CXTPMarkupObject::AddContent(CXTPMarkupBuilder*, CXTPMarkupObject* pContent) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pContent);
  if (pText)
    CXTPMarkupBuilder::ThrowBuilderException(L"Cannot convert the string '%ls' into a '%ls' object",
                                             static_cast<LPCWSTR>(*pText),
                                             GetType()->GetClassName());
  CXTPMarkupBuilder::ThrowBuilderException(L"Cannot add content to an object of type '%ls'",
                                           GetType()->GetClassName());
}

// Takes over the reference to pValue on each return path. A value of the property's type, or null,
// goes straight to SetValue; anything else is converted first.
void CXTPMarkupObject::SetPropertyFromMarkup(CXTPMarkupBuilder* pBuilder,
                                             CXTPMarkupDependencyProperty* pProperty,
                                             CXTPMarkupObject* pValue) {
  if (!pProperty) {
    if (pValue) pValue->Release();
    return;
  }
  if (!pValue || pValue->IsKindOf(pProperty->GetPropertyType())) {
    SetValue(pProperty, pValue);
    return;
  }
  // Serves callers that pass no builder, since the conversion needs one.
  CXTPMarkupBuilder localBuilder;
  CXTPMarkupObject* pConverted = (pBuilder ? pBuilder : &localBuilder)->ConvertValue(pProperty, pValue);
  pValue->Release();
  SetValue(pProperty, pConverted);
}

CXTPMarkupObject* CXTPMarkupObject::ConvertFrom(CXTPMarkupBuilder*, CXTPMarkupObject*) {
  return nullptr;
}

BOOL CXTPMarkupObject::HasContent() const { return FALSE; }

BOOL CXTPMarkupObject::AcceptsWhitespaceContent() const { return FALSE; }

void CXTPMarkupObject::OnPropertyChanged(CXTPMarkupDependencyProperty* pProperty,
                                         CXTPMarkupObject* pOldValue,
                                         CXTPMarkupObject* pNewValue) {
  // The record lives on the stack and its values are borrowed, so a callback that keeps a value
  // needs its own reference and must not keep the record.
  CXTPMarkupPropertyMetadata* pMetadata = pProperty->GetMetadata();
  if (pMetadata && pMetadata->m_pPropertyChangedCallback) {
    CXTPMarkupPropertyChangeRecord record{pProperty, pOldValue, pNewValue};
    pMetadata->m_pPropertyChangedCallback(this, &record);
  }
}

void CXTPMarkupObject::OnFinalRelease() { delete this; }

DWORD CXTPMarkupObject::AddRef() { return static_cast<DWORD>(InterlockedIncrement(&m_dwRef)); }

DWORD CXTPMarkupObject::Release() {
  // An object whose count is already zero is left alone, so a Release that reaches it during its
  // own destruction doesn't run OnFinalRelease again.
  if (m_dwRef == 0) return 0;
  LONG nCount = InterlockedDecrement(&m_dwRef);
  if (nCount == 0) OnFinalRelease();
  // The object may be deleted by now, so the result comes from the local count and not from the
  // member.
  return static_cast<DWORD>(nCount);
}

BOOL CXTPMarkupObject::IsKindOf(const CXTPMarkupType* pType) const {
  if (!pType) return FALSE;
  CXTPMarkupType* pMine = GetType();
  return pMine && pMine->DerivesFrom(pType);
}

// Lookup order is own value, nearest ancestor's value for inheriting properties, then the default.
// Ancestors are asked through GetLocalValue rather than GetValue: otherwise a parent's default
// would hide a value set on the grandparent.
CXTPMarkupObject* CXTPMarkupObject::GetValue(CXTPMarkupDependencyProperty* pProperty) const {
  if (!pProperty) return nullptr;
  if (CXTPMarkupObject* pValue = GetLocalValue(pProperty)) return pValue;
  CXTPMarkupPropertyMetadata* pMetadata = pProperty->GetMetadata();
  if (!pMetadata) return nullptr;
  if (pMetadata->m_dwFlags & CXTPMarkupPropertyMetadata::MetadataInherits) {
    for (CXTPMarkupObject* p = m_pLogicalParent; p; p = p->m_pLogicalParent)
      if (CXTPMarkupObject* pValue = p->GetLocalValue(pProperty)) return pValue;
  }
  return pMetadata->m_pDefaultValue;
}

// Every descendant of the owner type hears of an inherited change, also
// below descendants of other types and below those with a value of their own.
static void NotifyInheritedChange(CXTPMarkupObject* pObject, CXTPMarkupDependencyProperty* pProperty,
                                  CXTPMarkupObject* pOldValue, CXTPMarkupObject* pNewValue) {
  // The count is read once, before any callback runs. Each child gets the old and new values of
  // the object where the change began, so a child with its own value must call GetValue to learn
  // what applies to it.
  int nCount = pObject->GetLogicalChildCount();
  for (int i = 0; i < nCount; ++i) {
    CXTPMarkupObject* pChild = pObject->GetLogicalChild(i);
    if (!pChild) continue;
    if (pChild->IsKindOf(pProperty->GetOwnerType()))
      pChild->OnPropertyChanged(pProperty, pOldValue, pNewValue);
    NotifyInheritedChange(pChild, pProperty, pOldValue, pNewValue);
  }
}

// Tells the descendants only; this object's own OnPropertyChanged isn't called.
void CXTPMarkupObject::AnnounceInheritedChange(CXTPMarkupDependencyProperty* pProperty,
                                               CXTPMarkupObject* pOldValue,
                                               CXTPMarkupObject* pNewValue) {
  NotifyInheritedChange(this, pProperty, pOldValue, pNewValue);
}

// Owns the reference to pValue from the start, so each refusal below releases it. A null pValue
// takes the local value away.
void CXTPMarkupObject::SetValue(CXTPMarkupDependencyProperty* pProperty, CXTPMarkupObject* pValue) {
  if (!pProperty || (pValue && !pValue->IsKindOf(pProperty->GetPropertyType()))) {
    if (pValue) pValue->Release();
    return;
  }
  int nIndex = pProperty->GetStoreIndex();
  if (nIndex < 0) {
    if (pValue) pValue->Release();
    return;
  }
  // Setting null on an object without a store allocates nothing.
  if (!m_pProperties && pValue) m_pProperties = new CXTPMarkupProperties(this);
  if (m_pProperties && nIndex >= m_pProperties->GetCount()) {
    if (pValue) pValue->Release();
    return;
  }

  // The effective value is recorded, not just the local one, and is held because Set may drop the
  // last reference to it.
  CXTPMarkupObject* pOldValue = GetValue(pProperty);
  if (pOldValue) pOldValue->AddRef();
  if (m_pProperties) m_pProperties->Set(nIndex, pValue);
  // Read again because the result can differ from pValue. With a default of TRUE and a local
  // FALSE, setting null reports FALSE as old and TRUE as new.
  CXTPMarkupObject* pNewValue = GetValue(pProperty);
  if (pNewValue) pNewValue->AddRef();

  // Old and new aren't compared, so setting an equal value still notifies. Both references last
  // until the handlers return, as a handler may set the same property again.
  if (pOldValue || pNewValue) {
    OnPropertyChanged(pProperty, pOldValue, pNewValue);
    if (pProperty->GetFlags() & CXTPMarkupPropertyMetadata::MetadataInherits)
      NotifyInheritedChange(this, pProperty, pOldValue, pNewValue);
  }
  if (pNewValue) pNewValue->Release();
  if (pOldValue) pOldValue->Release();
}

// Depth first, the object before its children, with case respected; the first match is returned
// borrowed.
CXTPMarkupObject* CXTPMarkupObject::FindName(LPCWSTR lpszName) {
  if (!lpszName) return nullptr;
  CXTPMarkupString* pName = MarkupDynamicCast<CXTPMarkupString>(GetValue(m_pNameProperty));
  if (pName && wcscmp(*pName, lpszName) == 0) return this;
  int nCount = GetLogicalChildCount();
  for (int i = 0; i < nCount; ++i) {
    CXTPMarkupObject* pChild = GetLogicalChild(i);
    if (!pChild) continue;
    if (CXTPMarkupObject* pFound = pChild->FindName(lpszName)) return pFound;
  }
  return nullptr;
}

void CXTPMarkupObject::SetTagName(LPCWSTR lpszTag) {
  // Frees an owned tag before the new text is read, so lpszTag must not point into this object's
  // current copy.
  SetStaticTagName(nullptr);
  if (!lpszTag) return;
  size_t nLength = wcslen(lpszTag);
  // One extra character holds the terminator: a tag of 4 letters takes 5, and wmemcpy copies all
  // 5.
  LPWSTR lpszCopy = new WCHAR[nLength + 1];
  wmemcpy(lpszCopy, lpszTag, nLength + 1);
  m_lpszTag = lpszCopy;
  m_bOwnsTag = true;
}

// Keeps the pointer without copying, so the text must outlive the object or the next tag change.
void CXTPMarkupObject::SetStaticTagName(LPCWSTR lpszTag) {
  if (m_bOwnsTag) delete[] m_lpszTag;
  m_lpszTag = lpszTag;
  m_bOwnsTag = false;
}

// Accepts a null object and adds no reference, so the result lives only as long as the caller's
// own hold on it.
CXTPMarkupObject* MarkupDynamicCast(const CXTPMarkupType* pType, CXTPMarkupObject* pObject) {
  return pObject && pObject->IsKindOf(pType) ? pObject : nullptr;
}

CXTPMarkupAutoPtr::~CXTPMarkupAutoPtr() {
  if (m_pObject) m_pObject->Release();
}

// Takes over the caller's reference. The new pointer is stored before the old one is released, so
// code run by that release already sees the new object.
void CXTPMarkupAutoPtr::Assign(CXTPMarkupObject* pObject) {
  CXTPMarkupObject* pOld = m_pObject;
  m_pObject = pObject;
  if (pOld) pOld->Release();
}

// The caller must release the result; the pointer held here keeps its own reference.
CXTPMarkupObject* CXTPMarkupAutoPtr::AddRefGet() const {
  if (m_pObject) m_pObject->AddRef();
  return m_pObject;
}
