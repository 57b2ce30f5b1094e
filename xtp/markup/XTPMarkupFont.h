// A GDI font shared by the text runs of one markup context. The context's
// cache holds no reference: the last release unlinks the font.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupContext;

class CXTPMarkupFont : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupFont)

 public:
  CXTPMarkupFont() = default;
  ~CXTPMarkupFont() override;

  HFONT GetHandle() const { return m_hFont; }
  const LOGFONTW& GetLogFont() const { return m_lf; }

  // The cache key: lfWidth and the two precisions do not count.
  static BOOL FontKeyEquals(const LOGFONTW& a, const LOGFONTW& b);

 private:
  friend class CXTPMarkupContext;

  HFONT m_hFont = nullptr;
  LOGFONTW m_lf = {};
  CXTPMarkupFont* m_pNextChain = nullptr;
  CXTPMarkupContext* m_pMarkupContext = nullptr;
};
