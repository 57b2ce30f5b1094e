#include "xtp/common/XTPRichRender.h"

#include <richedit.h>
#include <textserv.h>

CXTPRichRender::~CXTPRichRender() { SetTextService(nullptr); }

void CXTPRichRender::SetTextService(ITextServices* pTextService) {
  if (pTextService) pTextService->AddRef();
  if (m_pTextService) m_pTextService->Release();
  m_pTextService = pTextService;
}

void CXTPRichRender::DrawText(CDC* pDC, LPCRECT lpRect) {
  if (!m_pTextService || !pDC || !pDC->GetSafeHdc()) return;
  RECTL rcBounds{lpRect->left, lpRect->top, lpRect->right, lpRect->bottom};
  m_pTextService->TxDraw(DVASPECT_CONTENT, 0, nullptr, nullptr, pDC->GetSafeHdc(), nullptr,
                         &rcBounds, nullptr, nullptr, nullptr, 0, 0);
}
