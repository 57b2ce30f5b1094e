// One picture of a markup theme: a XAML document of a "STYLE" archive,
// parsed once into a markup tree and rendered into rectangles on demand.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPMarkupContext;
class CXTPMarkupUIElement;
typedef void* unzFile;

class CXTPMarkupThemePart {
 public:
  CXTPMarkupThemePart() = default;
  virtual ~CXTPMarkupThemePart();
  CXTPMarkupThemePart(const CXTPMarkupThemePart&) = delete;
  CXTPMarkupThemePart& operator=(const CXTPMarkupThemePart&) = delete;

  // Parses the archive's entry of that name in the context. FALSE without
  // an archive or the entry (the element is then left as it was) and when
  // the entry cannot be read; a text that does not parse leaves no element.
  BOOL LoadPart(unzFile hZip, LPCWSTR lpszFileName, CXTPMarkupContext* pContext);
  // Nothing without an element or a DC.
  void Render(CDC* pDC, CRect rc);

  // The TextBlock named "CaptionText": its text and its foreground.
  void SetCaptionText(LPCWSTR lpszText);
  void SetCaptionColor(COLORREF clr);
  // The TextBlock named "Caption": its text.
  void SetCaption(LPCWSTR lpszText);

  // Releases the element.
  void Clear();

  CXTPMarkupUIElement* GetElement() const { return m_pElement; }
  BOOL HasElement() const { return m_pElement != nullptr; }

 protected:
  CXTPMarkupUIElement* m_pElement = nullptr;  // one reference
};
