// An ordered collection of markup objects of one element type; when it
// adopts its items it is their logical parent.
#pragma once

#include <windows.h>

#include <vector>

#include "xtp/markup/XTPMarkupObject.h"
#include "xtp/markup/XTPMarkupObjectPool.h"

class CXTPMarkupCollection : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupCollection)

 public:
  // Of any markup object.
  CXTPMarkupCollection();
  explicit CXTPMarkupCollection(CXTPMarkupType* pElementType, BOOL bLogicalParent = TRUE);
  ~CXTPMarkupCollection() override;

  int GetCount() const { return static_cast<int>(m_arrItems.size()); }
  // Borrowed; an index outside the items raises the invalid-argument error.
  CXTPMarkupObject* GetItem(int nIndex) const;

  // Take the item; one of another type is released and nothing changes. An
  // index below 0 or above the count appends.
  void Insert(int nIndex, CXTPMarkupObject* pItem);
  void Add(CXTPMarkupObject* pItem) { Insert(-1, pItem); }
  // An index at or past the count is ignored; a negative one raises.
  void Remove(int nIndex);
  void RemoveAll();

  CXTPMarkupType* GetElementType() const { return m_pElementType; }

  int GetLogicalChildCount() const override { return GetCount(); }
  CXTPMarkupObject* GetLogicalChild(int nIndex) const override { return GetItem(nIndex); }
  BOOL HasContent() const override { return GetCount() > 0; }
  // Items of the element type are added at the end; others raise.
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;

 protected:
  virtual void OnItemAdded(CXTPMarkupObject* pItem, int nIndex) {}
  virtual void OnChanged() {}

  typedef std::vector<CXTPMarkupObject*, CXTPMarkupPoolAllocator<CXTPMarkupObject*>> Items;
  Items m_arrItems;
  CXTPMarkupType* m_pElementType;
  BOOL m_bLogicalParent;
};
