/*
 * Turns a tab's caption and image into the tab's width and height. A change of either measures the
 * caption with the caller's device context, whose selected font decides the result, and stores
 * both sizes. The tab's place in its row is not touched, so laying out the strip is left to the
 * caller.
 */
#include "controls/tab/ZELTabManager.h"

#include <algorithm>

CTab::CTab()
    : m_fill{CColorFill(L"3DFace", TRUE), CColorFill(L"3DFace", TRUE), CColorFill(L"3DFace", TRUE),
             CColorFill(L"3DFace", TRUE), CColorFill(L"3DFace", TRUE)} {}

CTab::~CTab() = default;

// A negative size means an absent part; 0 counts as present. Caption 40, image 16 and a close
// button give 26 + 40 + 16 + 6 = 88; without the button it is 10 + 40 + 16 + 3 = 69.
int CTab::MeasureWidth(int nCaptionWidth, int nImageWidth, BOOL bCloseButton) {
  const bool bCaption = nCaptionWidth >= 0;
  const bool bImage = nImageWidth >= 0;
  if (!bCaption && !bImage && !bCloseButton) return 50;
  int w = bCloseButton ? 26 : 10;
  if (bCaption) w += nCaptionWidth;
  if (bImage) w += nImageWidth;
  if (bCaption)
    w += bImage && bCloseButton ? 6 : 3;
  else
    w += 3;  // an image or a close button
  return w;
}

// The tallest part plus 5: caption 13 and image 16 give 21.
int CTab::MeasureHeight(int nCaptionHeight, int nImageHeight, BOOL bCloseButton) {
  const bool bCaption = nCaptionHeight >= 0;
  const bool bImage = nImageHeight >= 0;
  if (!bCaption && !bImage && !bCloseButton) return 20;
  int h = bCloseButton ? 16 : 0;
  if (bCaption) h = std::max(h, nCaptionHeight);
  if (bImage) h = std::max(h, nImageHeight);
  return h + 5;
}

// (-1, -1) marks the caption as absent, so without a device context a tab with a caption alone
// gets the 50 by 20 of an empty one.
CSize CTab::MeasureCaption(CDC* pDC) const {
  if (m_strCaption.IsEmpty() || pDC == nullptr) return CSize(-1, -1);
  CRect rc(0, 0, 0, 0);
  pDC->DrawText(m_strCaption, &rc, DT_CALCRECT | DT_SINGLELINE);
  return CSize(rc.Width(), rc.Height());
}

void CTab::CalcWidth(CDC* pDC, BOOL bCloseButton) {
  m_nWidth = MeasureWidth(MeasureCaption(pDC).cx, HasImage() ? m_image.GetFrameWidth() : -1,
                          bCloseButton);
}

void CTab::CalcHeight(CDC* pDC, BOOL bCloseButton) {
  m_nHeight = MeasureHeight(MeasureCaption(pDC).cy, HasImage() ? m_image.GetHeight() : -1,
                            bCloseButton);
}

void CTab::SetCaption(LPCWSTR lpszCaption, CDC* pDC, BOOL bCloseButton) {
  m_strCaption = lpszCaption != nullptr ? lpszCaption : L"";
  CalcWidth(pDC, bCloseButton);
  CalcHeight(pDC, bCloseButton);
}

void CTab::SetImage(LPCWSTR lpszReference, CDC* pDC, BOOL bCloseButton) {
  m_image.Load(lpszReference != nullptr ? lpszReference : L"");
  CalcWidth(pDC, bCloseButton);
  CalcHeight(pDC, bCloseButton);
}

BOOL CTab::LoadRawImage(const BYTE* pData, DWORD dwSize, CDC* pDC, BOOL bCloseButton) {
  const BOOL bLoaded = m_image.LoadFromMemory(pData, dwSize);
  if (bLoaded && HasImage() && m_image.IsAutoTransparentColor()) {
    // Detecting the colour also switches the transparent colour on.
    m_image.DetectTransparentColor();
  }
  CalcWidth(pDC, bCloseButton);
  CalcHeight(pDC, bCloseButton);
  return bLoaded;
}
