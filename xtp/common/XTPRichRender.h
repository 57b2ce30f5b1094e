// Rich text drawn through the windowless rich-edit text services.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

struct ITextServices;

class CXTPRichRender {
 public:
  CXTPRichRender() = default;
  virtual ~CXTPRichRender();
  CXTPRichRender(const CXTPRichRender&) = delete;
  CXTPRichRender& operator=(const CXTPRichRender&) = delete;

  // TxDraw of the content into the rectangle; nothing without text services.
  void DrawText(CDC* pDC, LPCRECT lpRect);

  ITextServices* GetTextService() const { return m_pTextService; }
  // Takes one reference to pTextService (released with the renderer).
  void SetTextService(ITextServices* pTextService);

 protected:
  ITextServices* m_pTextService = nullptr;
};
