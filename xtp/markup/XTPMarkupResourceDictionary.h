// Keyed resources of an element or a style, and the lookup of a resource up
// the logical tree.
#pragma once

#include <windows.h>

#include <unordered_map>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupResourceDictionary : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupResourceDictionary)

 public:
  CXTPMarkupResourceDictionary();
  ~CXTPMarkupResourceDictionary() override;

  // Keyed by the object's Key, or a style's TargetType; takes the object.
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;
  BOOL HasContent() const override { return !m_mapItems.empty(); }

  // Takes both; FALSE (and nothing taken) when the key is already used.
  BOOL Add(CXTPMarkupObject* pKey, CXTPMarkupObject* pValue);
  // Borrowed, or null.
  CXTPMarkupObject* Lookup(const CXTPMarkupObject* pKey) const;
  int GetCount() const { return static_cast<int>(m_mapItems.size()); }

  // The Resources property of styles and of every input element.
  static CXTPMarkupDependencyProperty* m_pResourcesProperty;

  // Dictionaries constructed and not yet destroyed: with none, no resource
  // can be found, and most documents have none.
  static LONG GetLiveCount() { return s_nLiveDictionaries; }

 private:
  static volatile LONG s_nLiveDictionaries;

  struct Entry {
    CXTPMarkupObject* pKey;
    CXTPMarkupObject* pValue;
  };
  std::unordered_multimap<UINT, Entry> m_mapItems;
};
