// The inlines of a text block or span, in document order; adopts them and
// tells each its index. Markup content becomes inlines: text a run, a
// layout element an embedded container.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupCollection.h"

class CXTPMarkupInline;

class CXTPMarkupInlineCollection : public CXTPMarkupCollection {
  DECLARE_MARKUPCLASS(CXTPMarkupInlineCollection)

 public:
  CXTPMarkupInlineCollection();

  CXTPMarkupInline* GetInline(int nIndex) const;
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;

 protected:
  void OnItemAdded(CXTPMarkupObject* pItem, int nIndex) override;
};
