// The base of every markup class: a reference count changed with interlocked
// operations, the logical parent, a flat store of property values indexed by
// property, and the tag text the builder created the object under.
//
// Ownership: an operation that takes a markup object takes over one of the
// caller's references; one that returns a new object hands one over; every
// other returned object is borrowed. When an operation that takes an object
// raises a builder error instead, the caller keeps its reference.
#pragma once

#include <windows.h>

class CXTPMarkupObject;
class CXTPMarkupType;
class CXTPMarkupDependencyProperty;
class CXTPMarkupProperties;
class CXTPMarkupBuilder;

typedef CXTPMarkupObject* (*PFNCREATEMARKUPOBJECT)();
typedef CXTPMarkupType* (*PFNGETMARKUPBASETYPE)();
typedef void (*PFNREGISTERMARKUPCLASS)();

#define MARKUP_TYPE(theClass) (theClass::GetMarkupType())

// In the class body of every class with a type of its own. The class defines
// its own `static void RegisterMarkupClass()` (which may do nothing).
#define DECLARE_MARKUPCLASS(theClass)                 \
 public:                                              \
  static CXTPMarkupType* GetMarkupType();             \
  CXTPMarkupType* GetType() const override;           \
  static CXTPMarkupObject* CreateMarkupObject();      \
  static CXTPMarkupType* GetMarkupBaseType();         \
  static void RegisterMarkupClass();                  \
                                                      \
 private:

// In one source file; markupName is a wide literal or NULL.
#define IMPLEMENT_MARKUPCLASS(markupName, theClass, theBase)                 \
  IMPLEMENT_MARKUPCLASS_TYPE(markupName, theClass, theBase)                   \
  CXTPMarkupObject* theClass::CreateMarkupObject() { return new theClass(); }

// For classes the registry cannot make (their factory gives null).
#define IMPLEMENT_MARKUPCLASS_NOCREATE(markupName, theClass, theBase) \
  IMPLEMENT_MARKUPCLASS_TYPE(markupName, theClass, theBase)            \
  CXTPMarkupObject* theClass::CreateMarkupObject() { return nullptr; }

#define IMPLEMENT_MARKUPCLASS_TYPE(markupName, theClass, theBase)                      \
  static CXTPMarkupType theClass##_markupType(markupName, L## #theClass,                \
                                              &theClass::CreateMarkupObject,            \
                                              &theClass::GetMarkupBaseType,             \
                                              &theClass::RegisterMarkupClass);          \
  CXTPMarkupType* theClass::GetMarkupType() { return &theClass##_markupType; }          \
  CXTPMarkupType* theClass::GetType() const { return &theClass##_markupType; }          \
  CXTPMarkupType* theClass::GetMarkupBaseType() { return MARKUP_TYPE(theBase); }

class CXTPMarkupObject {
 public:
  CXTPMarkupObject();

  // Slot order matters to the classes above: each appends its own after these.
  static CXTPMarkupType* GetMarkupType();
  virtual CXTPMarkupType* GetType() const;
  virtual ~CXTPMarkupObject();
  virtual CXTPMarkupObject* GetLocalValue(CXTPMarkupDependencyProperty* pProperty) const;
  virtual UINT GetHash() const;
  virtual BOOL IsEqualTo(const CXTPMarkupObject* pObject) const;
  virtual int GetLogicalChildCount() const;
  virtual CXTPMarkupObject* GetLogicalChild(int nIndex) const;
  virtual void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent);
  virtual void SetPropertyFromMarkup(CXTPMarkupBuilder* pBuilder,
                                     CXTPMarkupDependencyProperty* pProperty,
                                     CXTPMarkupObject* pValue);
  virtual CXTPMarkupObject* ConvertFrom(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject);
  virtual BOOL HasContent() const;
  virtual BOOL AcceptsWhitespaceContent() const;
  virtual void OnPropertyChanged(CXTPMarkupDependencyProperty* pProperty,
                                 CXTPMarkupObject* pOldValue, CXTPMarkupObject* pNewValue);
  virtual void OnFinalRelease();

  static CXTPMarkupObject* CreateMarkupObject();
  static CXTPMarkupType* GetMarkupBaseType();
  static void RegisterMarkupClass();

  CXTPMarkupObject(const CXTPMarkupObject&) = delete;
  CXTPMarkupObject& operator=(const CXTPMarkupObject&) = delete;

  // From the markup object pool (XTPMarkupObjectPool.h).
  static void* operator new(size_t nSize);
  static void operator delete(void* p, size_t nSize);

  DWORD AddRef();
  DWORD Release();
  DWORD GetRefCount() const { return static_cast<DWORD>(m_dwRef); }

  BOOL IsKindOf(const CXTPMarkupType* pType) const;

  // Objects constructed and not yet destroyed, static ones included: what
  // a released tree must leave unchanged.
  static LONG GetLiveObjectCount();

  // The effective value (borrowed), null when there is none.
  CXTPMarkupObject* GetValue(CXTPMarkupDependencyProperty* pProperty) const;
  // Takes the value; null removes the local value.
  void SetValue(CXTPMarkupDependencyProperty* pProperty, CXTPMarkupObject* pValue);

  // The resource under the key (borrowed) in the object's Resources, its
  // style's, then up its logical parents; a dictionary is searched alone.
  static CXTPMarkupObject* FindResource(CXTPMarkupObject* pObject, const CXTPMarkupObject* pKey);

  // This object or its first descendant (depth first) whose Name is the text.
  CXTPMarkupObject* FindName(LPCWSTR lpszName);

  CXTPMarkupObject* GetLogicalParent() const { return m_pLogicalParent; }
  // For holders that adopt their items (stores, collections).
  void SetLogicalParent(CXTPMarkupObject* pParent) { m_pLogicalParent = pParent; }

  LPCWSTR GetTagName() const { return m_lpszTag; }
  void SetTagName(LPCWSTR lpszTag);
  // For a text that outlives the object (a type's markup name): kept
  // without a copy, since the builder names almost every object so.
  void SetStaticTagName(LPCWSTR lpszTag);

  static CXTPMarkupDependencyProperty* m_pNameProperty;
  static CXTPMarkupDependencyProperty* m_pKeyProperty;

 protected:
  // Tells the descendants of the property's owner type of a change.
  void AnnounceInheritedChange(CXTPMarkupDependencyProperty* pProperty, CXTPMarkupObject* pOldValue,
                               CXTPMarkupObject* pNewValue);

  CXTPMarkupObject* m_pLogicalParent = nullptr;
  CXTPMarkupProperties* m_pProperties = nullptr;
  LPCWSTR m_lpszTag = nullptr;
  volatile LONG m_dwRef = 1;
  bool m_bOwnsTag = false;
};

// The object when it is of the type (or derives from it), else null.
CXTPMarkupObject* MarkupDynamicCast(const CXTPMarkupType* pType, CXTPMarkupObject* pObject);

template <class T>
T* MarkupDynamicCast(CXTPMarkupObject* pObject) {
  return static_cast<T*>(MarkupDynamicCast(MARKUP_TYPE(T), pObject));
}

// One reference held for the life of the holder (process-wide shared values).
class CXTPMarkupAutoPtr {
 public:
  explicit CXTPMarkupAutoPtr(CXTPMarkupObject* pObject = nullptr) : m_pObject(pObject) {}
  ~CXTPMarkupAutoPtr();
  CXTPMarkupAutoPtr(const CXTPMarkupAutoPtr&) = delete;
  CXTPMarkupAutoPtr& operator=(const CXTPMarkupAutoPtr&) = delete;

  // Takes the object, releasing the one held before.
  void Assign(CXTPMarkupObject* pObject);
  CXTPMarkupObject* Get() const { return m_pObject; }
  // A new reference to the held object (null when empty).
  CXTPMarkupObject* AddRefGet() const;

 private:
  CXTPMarkupObject* m_pObject;
};
