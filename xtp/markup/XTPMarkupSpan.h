// Spans group inlines under common text properties; Bold, Italic and
// Underline are spans that set one of them themselves.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupInline.h"

class CXTPMarkupInlineCollection;

class CXTPMarkupSpan : public CXTPMarkupInline {
  DECLARE_MARKUPCLASS(CXTPMarkupSpan)

 public:
  CXTPMarkupSpan();
  ~CXTPMarkupSpan() override;

  // The first item's first leaf; the span itself when it is empty.
  CXTPMarkupInline* GetFirstLeaf() const override;

  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;
  BOOL HasContent() const override;
  BOOL AcceptsWhitespaceContent() const override { return TRUE; }
  int GetLogicalChildCount() const override { return 1; }
  CXTPMarkupObject* GetLogicalChild(int nIndex) const override;

  CXTPMarkupInlineCollection* GetInlines() const { return m_pInlines; }

 private:
  CXTPMarkupInlineCollection* m_pInlines;
};

class CXTPMarkupBold : public CXTPMarkupSpan {
  DECLARE_MARKUPCLASS(CXTPMarkupBold)

 public:
  CXTPMarkupBold();
};

class CXTPMarkupItalic : public CXTPMarkupSpan {
  DECLARE_MARKUPCLASS(CXTPMarkupItalic)

 public:
  CXTPMarkupItalic();
};

class CXTPMarkupUnderline : public CXTPMarkupSpan {
  DECLARE_MARKUPCLASS(CXTPMarkupUnderline)

 public:
  CXTPMarkupUnderline();
};
