// How a tab draws its icon: the state image, upright or turned for the
// side strips.
#include <vector>

#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"

namespace {

CXTPImageManagerImageHandle& TabStateImage(const CXTPTabManagerItem* pItem,
                                           CXTPImageManagerIcon* pImage) {
  // The order decides when states overlap: disabled beats hot, and hot beats selected, so a
  // selected tab under the mouse shows the hot image.
  if (!pItem->IsEnabled()) return pImage->GetDisabledIcon();
  if (pItem->IsHighlighted()) return pImage->GetHotIcon();
  if (pItem->IsSelected()) return pImage->GetCheckedIcon();
  return pImage->GetIcon();
}

// A 32-bit top-down DIB section of n × n pixels, selected into a memory DC.
struct TabSquareBitmap {
  HDC hDC = nullptr;
  HBITMAP hBitmap = nullptr;
  HGDIOBJ hOld = nullptr;
  DWORD* pBits = nullptr;
  TabSquareBitmap(HDC hRef, int n) {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = n;
    // A negative height puts the top row first, so pixel (x, y) is pBits[y * n + x]; 32-bit rows
    // need no padding.
    bmi.bmiHeader.biHeight = -n;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pv = nullptr;
    hBitmap = ::CreateDIBSection(hRef, &bmi, DIB_RGB_COLORS, &pv, nullptr, 0);
    // hDC and pBits stay null here, which IsValid reports and the destructor allows for.
    if (!hBitmap) return;
    pBits = static_cast<DWORD*>(pv);
    hDC = ::CreateCompatibleDC(hRef);
    hOld = ::SelectObject(hDC, hBitmap);
  }
  ~TabSquareBitmap() {
    if (hDC) {
      ::SelectObject(hDC, hOld);
      ::DeleteDC(hDC);
    }
    if (hBitmap) ::DeleteObject(hBitmap);
  }
  // A copy would delete the same DC and bitmap a second time.
  TabSquareBitmap(const TabSquareBitmap&) = delete;
  TabSquareBitmap& operator=(const TabSquareBitmap&) = delete;
  bool IsValid() const { return hDC && pBits; }
};

}  // namespace

// Copies the background, turns it, draws the icon upright on it and turns the result back, so
// see-through parts of the icon show the right background. The icon ends up a quarter turn
// clockwise, its top edge on the right. With n = 16, pixel (3, 0) goes to (0, 12) and back. FALSE,
// for a rectangle that is not square or a failed bitmap, means nothing was drawn.
BOOL CXTPTabManagerItem::DrawRotatedImage(CDC* pDC, CXTPImageManagerIcon* pImage, CRect rc) {
  int n = rc.Width();
  if (n <= 0 || n != rc.Height()) return FALSE;
  HDC hDC = pDC->GetSafeHdc();
  TabSquareBitmap first(hDC, n), second(hDC, n);
  if (!first.IsValid() || !second.IsValid()) return FALSE;
  ::BitBlt(first.hDC, 0, 0, n, n, hDC, rc.left, rc.top, SRCCOPY);
  ::GdiFlush();
  // The top edge goes to the left edge: (x, y) -> (y, n - 1 - x).
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) second.pBits[(n - 1 - x) * n + y] = first.pBits[y * n + x];
  CDC dcSecond;
  dcSecond.Attach(second.hDC);
  pImage->Draw(&dcSecond, CPoint(0, 0), TabStateImage(this, pImage), CSize(n, n));
  // The DC belongs to second; without Detach, dcSecond would delete it as well.
  dcSecond.Detach();
  ::GdiFlush();
  // The flush above makes GDI finish its batched drawing before the pixels are read directly.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) first.pBits[y * n + x] = second.pBits[(n - 1 - x) * n + y];
  ::SelectObject(first.hDC, first.hOld);
  ::DrawStateW(hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(first.hBitmap), 0, rc.left, rc.top,
               n, n, DST_BITMAP);
  // The bitmap was taken out for DrawStateW, since it can be selected into only one DC at a time;
  // putting it back restores the state the destructor undoes.
  first.hOld = ::SelectObject(first.hDC, first.hBitmap);
  return TRUE;
}

void CXTPTabManagerItem::DrawImage(CDC* pDC, CXTPImageManagerIcon* pImage, CRect rc) {
  if (!pImage || !m_pTabManager) return;
  CXTPTabPaintManager* pPaintManager = m_pTabManager->GetPaintManager();
  // If the turned drawing fails, the icon is still drawn upright below.
  if (rc.Width() == rc.Height() && pPaintManager->m_bRotateImageOnVerticalDraw &&
      !m_pTabManager->IsHorizontalPosition() && DrawRotatedImage(pDC, pImage, rc))
    return;
  pImage->Draw(pDC, rc.TopLeft(), TabStateImage(this, pImage), rc.Size());
}
