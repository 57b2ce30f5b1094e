// Dependency properties: a name and value type declared by an owner type,
// optional metadata (default, converter, change callback, flags) and the
// index of the property's slot in every object's store.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupObject.h"

// What a change callback is told; nothing in it is owned by the callee.
class CXTPMarkupPropertyChangeRecord {
 public:
  CXTPMarkupDependencyProperty* m_pProperty;
  CXTPMarkupObject* m_pOldValue;
  CXTPMarkupObject* m_pNewValue;
};

// A new value of the property's type made from pObject, or null.
typedef CXTPMarkupObject* (*PropertyConverter)(CXTPMarkupBuilder* pBuilder,
                                               CXTPMarkupObject* pObject);
typedef void (*PropertyChangedCallback)(CXTPMarkupObject* pObject,
                                        CXTPMarkupPropertyChangeRecord* pRecord);

class CXTPMarkupPropertyMetadata {
 public:
  enum {
    MetadataInherits = 1,
    MetadataAffectsArrange = 2,
    MetadataAffectsMeasure = 4,
    MetadataAffectsRender = 32,
  };

  // Each takes the default value (may be null).
  explicit CXTPMarkupPropertyMetadata(CXTPMarkupObject* pDefaultValue, DWORD dwFlags = 0);
  CXTPMarkupPropertyMetadata(CXTPMarkupObject* pDefaultValue, PropertyConverter pConverter,
                             DWORD dwFlags = 0);
  CXTPMarkupPropertyMetadata(CXTPMarkupObject* pDefaultValue, PropertyChangedCallback pCallback,
                             DWORD dwFlags = 0);
  CXTPMarkupPropertyMetadata(CXTPMarkupObject* pDefaultValue, PropertyConverter pConverter,
                             PropertyChangedCallback pCallback, DWORD dwFlags = 0);
  ~CXTPMarkupPropertyMetadata();
  CXTPMarkupPropertyMetadata(const CXTPMarkupPropertyMetadata&) = delete;
  CXTPMarkupPropertyMetadata& operator=(const CXTPMarkupPropertyMetadata&) = delete;

  CXTPMarkupObject* m_pDefaultValue;
  PropertyConverter m_pConverter;
  PropertyChangedCallback m_pPropertyChangedCallback;
  DWORD m_dwFlags;
};

class CXTPMarkupDependencyProperty : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupDependencyProperty)

 public:
  ~CXTPMarkupDependencyProperty() override;

  // True for routed events, which hold no values.
  virtual BOOL IsEvent() const { return FALSE; }

  // A new property under (name, owner type), holding the metadata. The
  // registry keeps it (and the reference returned here) until unload.
  static CXTPMarkupDependencyProperty* Register(LPCWSTR lpszName, CXTPMarkupType* pPropertyType,
                                                CXTPMarkupType* pOwnerType,
                                                CXTPMarkupPropertyMetadata* pMetadata = nullptr);
  static CXTPMarkupDependencyProperty* RegisterAttached(
      LPCWSTR lpszName, CXTPMarkupType* pPropertyType, CXTPMarkupType* pOwnerType,
      CXTPMarkupPropertyMetadata* pMetadata = nullptr);

  // The same property also found under (its name, pOwnerType); returns this.
  CXTPMarkupDependencyProperty* AddOwner(CXTPMarkupType* pOwnerType);

  // From pType up its bases; a leading "x:" is skipped. Null when none.
  static CXTPMarkupDependencyProperty* FindProperty(CXTPMarkupType* pType, LPCWSTR lpszName);

  // Properties registered so far (the size of a new store).
  static int GetPropertyCount();

  LPCWSTR GetName() const { return m_lpszName; }
  CXTPMarkupType* GetPropertyType() const { return m_pPropertyType; }
  CXTPMarkupType* GetOwnerType() const { return m_pOwnerType; }
  CXTPMarkupPropertyMetadata* GetMetadata() const { return m_pMetadata; }
  BOOL IsAttached() const { return m_bAttached; }
  int GetStoreIndex() const { return m_nIndex; }
  DWORD GetFlags() const { return m_pMetadata ? m_pMetadata->m_dwFlags : 0; }

 protected:
  CXTPMarkupDependencyProperty();
  // Fills the fields, enters the property in the registry and, unless it is
  // an event, gives it the next store index.
  static CXTPMarkupDependencyProperty* RegisterCommon(CXTPMarkupDependencyProperty* pProperty,
                                                      LPCWSTR lpszName,
                                                      CXTPMarkupType* pPropertyType,
                                                      CXTPMarkupType* pOwnerType,
                                                      CXTPMarkupPropertyMetadata* pMetadata,
                                                      BOOL bAttached);

  LPCWSTR m_lpszName = nullptr;
  CXTPMarkupType* m_pPropertyType = nullptr;
  CXTPMarkupType* m_pOwnerType = nullptr;
  CXTPMarkupPropertyMetadata* m_pMetadata = nullptr;
  BOOL m_bAttached = FALSE;
  int m_nIndex = -1;
};
