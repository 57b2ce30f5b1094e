#include "xtp/common/XTPImageManagerResource.h"

#include <cstring>

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"

namespace {

// Holds the strip's lock for one operation; the lock is recursive.
class CStripLock {
 public:
  explicit CStripLock(CCriticalSection& cs) : m_cs(cs) { m_cs.Lock(); }
  ~CStripLock() { m_cs.Unlock(); }
  CStripLock(const CStripLock&) = delete;
  CStripLock& operator=(const CStripLock&) = delete;

 private:
  CCriticalSection& m_cs;
};

// Selects a bitmap into a DC for one scope.
class CStripSelect {
 public:
  CStripSelect(HDC hDC, HBITMAP hBitmap) : m_hDC(hDC), m_hOld(::SelectObject(hDC, hBitmap)) {}
  ~CStripSelect() {
    if (m_hOld) ::SelectObject(m_hDC, m_hOld);
  }
  CStripSelect(const CStripSelect&) = delete;
  CStripSelect& operator=(const CStripSelect&) = delete;

 private:
  HDC m_hDC;
  HGDIOBJ m_hOld;
};

}  // namespace

CXTPImageManagerResource::CXTPImageManagerResource(CXTPImageManager* pOwner, CSize szIcon)
    : m_pOwner(pOwner), m_szIcon(szIcon) {
  m_dc = ::CreateCompatibleDC(nullptr);
}

CXTPImageManagerResource::~CXTPImageManagerResource() {
  RemoveAll();
  if (m_dc) ::DeleteDC(m_dc);
}

XTP_IMAGERESOURCE_INFO* CXTPImageManagerResource::AllocSlot() {
  CStripLock lock(m_cs);
  return AllocSlotLocked();
}

XTP_IMAGERESOURCE_INFO* CXTPImageManagerResource::AllocSlotLocked() {
  if (m_arrFree.GetSize() > 0) {
    XTP_IMAGERESOURCE_INFO* pSlot = m_arrFree[m_arrFree.GetSize() - 1];
    m_arrFree.RemoveAt(m_arrFree.GetSize() - 1);
    m_arrUsed.Add(pSlot);
    return pSlot;
  }
  const int cx = m_szIcon.cx, cy = m_szIcon.cy;
  if (cx <= 0 || cy <= 0 || !m_dc) return nullptr;
  const int nWidth = m_nAllocated + cx;
  LPBYTE pBits = nullptr;
  HBITMAP hbmImage = CXTPImageManager::Create32BppDIBSection(nullptr, nWidth, cy, &pBits);
  HBITMAP hbmMask = ::CreateBitmap(nWidth, cy, 1, 1, nullptr);
  if (!hbmImage || !hbmMask || !pBits) {
    if (hbmImage) ::DeleteObject(hbmImage);
    if (hbmMask) ::DeleteObject(hbmMask);
    return nullptr;
  }
  if (m_hbmImage) {
    ::GdiFlush();
    for (int y = 0; y < cy; ++y)
      std::memcpy(pBits + static_cast<size_t>(y) * nWidth * 4,
                  m_pBits + static_cast<size_t>(y) * m_nAllocated * 4,
                  static_cast<size_t>(m_nAllocated) * 4);
    HDC hdcNew = ::CreateCompatibleDC(m_dc);
    {
      CStripSelect selNew(hdcNew, hbmMask);
      CStripSelect selOld(m_dc, m_hbmMask);
      ::BitBlt(hdcNew, 0, 0, m_nAllocated, cy, m_dc, 0, 0, SRCCOPY);
    }
    ::DeleteDC(hdcNew);
    ::DeleteObject(m_hbmImage);
    ::DeleteObject(m_hbmMask);
  }
  auto* pSlot = new XTP_IMAGERESOURCE_INFO;
  pSlot->bAlphaPixels = FALSE;
  pSlot->rcSlot = {m_nAllocated, 0, m_nAllocated + cx, cy};
  pSlot->pStrip = this;
  m_hbmImage = hbmImage;
  m_hbmMask = hbmMask;
  m_pBits = pBits;
  m_nAllocated = nWidth;
  m_arrUsed.Add(pSlot);
  return pSlot;
}

void CXTPImageManagerResource::FreeSlot(XTP_IMAGERESOURCE_INFO* pSlot) {
  CStripLock lock(m_cs);
  FreeSlotLocked(pSlot);
}

void CXTPImageManagerResource::FreeSlotLocked(XTP_IMAGERESOURCE_INFO* pSlot) {
  for (INT_PTR i = 0; i < m_arrUsed.GetSize(); ++i) {
    if (m_arrUsed[i] != pSlot) continue;
    m_arrUsed.RemoveAt(i);
    m_arrFree.Add(pSlot);
    if (m_arrFree.GetSize() * m_szIcon.cx == m_nAllocated) RemoveAllLocked();
    return;
  }
}

void CXTPImageManagerResource::RemoveAll() {
  CStripLock lock(m_cs);
  RemoveAllLocked();
}

void CXTPImageManagerResource::RemoveAllLocked() {
  for (INT_PTR i = 0; i < m_arrUsed.GetSize(); ++i) delete m_arrUsed[i];
  for (INT_PTR i = 0; i < m_arrFree.GetSize(); ++i) delete m_arrFree[i];
  m_arrUsed.RemoveAll();
  m_arrFree.RemoveAll();
  if (m_hbmImage) ::DeleteObject(m_hbmImage);
  if (m_hbmMask) ::DeleteObject(m_hbmMask);
  m_hbmImage = nullptr;
  m_hbmMask = nullptr;
  m_pBits = nullptr;
  m_nAllocated = 0;
}

void CXTPImageManagerResource::CopyRowsIn(XTP_IMAGERESOURCE_INFO* pSlot, const BYTE* pBits) {
  ::GdiFlush();
  const int cx = m_szIcon.cx;
  for (int y = 0; y < m_szIcon.cy; ++y)
    std::memcpy(m_pBits + (static_cast<size_t>(y) * m_nAllocated + pSlot->rcSlot.left) * 4,
                pBits + static_cast<size_t>(y) * cx * 4, static_cast<size_t>(cx) * 4);
}

XTP_IMAGERESOURCE_INFO* CXTPImageManagerResource::AddImage(
    const CXTPImageManagerImageHandle& handle) {
  if (handle.IsEmpty() || handle.m_szImage != m_szIcon) return nullptr;
  if (!handle.m_hIcon && !handle.m_hBitmap) return nullptr;
  CStripLock lock(m_cs);
  XTP_IMAGERESOURCE_INFO* pSlot = AllocSlotLocked();
  if (!pSlot) return nullptr;

  if (handle.m_hBitmap) {
    // The rows are read at the strip's size: a bitmap of another real size
    // is refused rather than read past its end.
    if (CXTPImageManagerImageHandle::BitmapSize(handle.m_hBitmap) != m_szIcon) {
      FreeSlotLocked(pSlot);
      return nullptr;
    }
    const BYTE* pBits = handle.m_pBits;
    HBITMAP hPremultiplied = nullptr;
    if (!pBits) {
      LPBYTE pCopy = nullptr;
      hPremultiplied = CXTPImageManager::MakePremultipliedCopy(handle.m_hBitmap, nullptr, &pCopy);
      pBits = pCopy;
    }
    if (!pBits) {
      if (hPremultiplied) ::DeleteObject(hPremultiplied);
      FreeSlotLocked(pSlot);
      return nullptr;
    }
    CopyRowsIn(pSlot, pBits);
    pSlot->bAlphaPixels = TRUE;
    if (hPremultiplied) ::DeleteObject(hPremultiplied);
    return pSlot;
  }

  if (CXTPImageManager::HasAlphaImageLists()) {
    ICONINFO ii = {};
    if (::GetIconInfo(handle.m_hIcon, &ii)) {
      int nAlpha = -1;
      LPBYTE pBits = nullptr;
      HBITMAP hCopy =
          ii.hbmColor ? CXTPImageManager::MakePremultipliedCopy(ii.hbmColor, &nAlpha, &pBits)
                      : nullptr;
      if (ii.hbmColor) ::DeleteObject(ii.hbmColor);
      if (ii.hbmMask) ::DeleteObject(ii.hbmMask);
      const BOOL bUse = hCopy && pBits && nAlpha == 1 &&
                        CXTPImageManagerImageHandle::BitmapSize(hCopy) == m_szIcon;
      if (bUse) {
        CopyRowsIn(pSlot, pBits);
        pSlot->bAlphaPixels = TRUE;
      }
      if (hCopy) ::DeleteObject(hCopy);
      if (bUse) return pSlot;
    }
  }

  const RECT& rc = pSlot->rcSlot;
  {
    CStripSelect sel(m_dc, m_hbmImage);
    ::PatBlt(m_dc, rc.left, 0, m_szIcon.cx, m_szIcon.cy, BLACKNESS);
    ::DrawIconEx(m_dc, rc.left, 0, handle.m_hIcon, m_szIcon.cx, m_szIcon.cy, 0, nullptr,
                 DI_NORMAL);
  }
  {
    CStripSelect sel(m_dc, m_hbmMask);
    ::PatBlt(m_dc, rc.left, 0, m_szIcon.cx, m_szIcon.cy, BLACKNESS);
    ::DrawIconEx(m_dc, rc.left, 0, handle.m_hIcon, m_szIcon.cx, m_szIcon.cy, 0, nullptr,
                 DI_MASK);
  }
  pSlot->bAlphaPixels = FALSE;
  return pSlot;
}

void CXTPImageManagerResource::ExtractImage(CXTPImageManagerImageHandle& handle,
                                            XTP_IMAGERESOURCE_INFO* pSlot) {
  handle.Clear();
  if (!pSlot) return;
  CStripLock lock(m_cs);
  if (!m_hbmImage) return;
  const int cx = m_szIcon.cx, cy = m_szIcon.cy;
  LPBYTE pBits = nullptr;
  HBITMAP hbmColor = CXTPImageManager::Create32BppDIBSection(nullptr, cx, cy, &pBits);
  if (!hbmColor || !pBits) {
    if (hbmColor) ::DeleteObject(hbmColor);
    return;
  }
  ::GdiFlush();
  for (int y = 0; y < cy; ++y)
    std::memcpy(pBits + static_cast<size_t>(y) * cx * 4,
                m_pBits + (static_cast<size_t>(y) * m_nAllocated + pSlot->rcSlot.left) * 4,
                static_cast<size_t>(cx) * 4);
  if (pSlot->bAlphaPixels) {
    handle.m_hBitmap = hbmColor;
    handle.m_pBits = pBits;
  } else {
    HBITMAP hbmMask = ::CreateBitmap(cx, cy, 1, 1, nullptr);
    if (hbmMask) {
      HDC hdcMask = ::CreateCompatibleDC(m_dc);
      {
        CStripSelect selMask(hdcMask, hbmMask);
        CStripSelect selStrip(m_dc, m_hbmMask);
        ::BitBlt(hdcMask, 0, 0, cx, cy, m_dc, pSlot->rcSlot.left, 0, SRCCOPY);
      }
      ::DeleteDC(hdcMask);
      ICONINFO ii = {TRUE, 0, 0, hbmMask, hbmColor};
      handle.m_hIcon = ::CreateIconIndirect(&ii);
      ::DeleteObject(hbmMask);
    }
    ::DeleteObject(hbmColor);
  }
  handle.m_bOwns = TRUE;
}

void CXTPImageManagerResource::Draw(CDC* pDC, XTP_IMAGERESOURCE_INFO* pSlot, BOOL bComposited,
                                    int x, int y, int cx, int cy) {
  if (!pDC || !pSlot) return;
  CStripLock lock(m_cs);
  if (!m_hbmImage) return;
  HDC hDC = pDC->GetSafeHdc();
  const RECT& rc = pSlot->rcSlot;
  if (pSlot->bAlphaPixels) {
    CStripSelect sel(m_dc, m_hbmImage);
    CXTPImageManager::AlphaBlend(hDC, CRect(x, y, x + cx, y + cy), m_dc,
                                 CRect(rc.left, rc.top, rc.left + m_szIcon.cx,
                                       rc.top + m_szIcon.cy));
    return;
  }
  ::SetStretchBltMode(hDC, COLORONCOLOR);
  if (bComposited) {
    DrawMasked(pDC, pSlot, x, y, cx, cy);
    return;
  }
  const CXTPImageManager* pManager = m_pOwner ? m_pOwner : XTPImageManager();
  if (pManager->m_nMirrorMode == 1 ||
      (pManager->m_nMirrorMode == 2 && CXTPDrawHelpers::GetDCLayout(pDC) != 0)) {
    // A negative width covers x + cx + 1 to x: one less keeps the pixels
    // of the unmirrored picture.
    x += cx - 1;
    cx = -cx;
  }
  if (m_hbmMask) {
    CStripSelect sel(m_dc, m_hbmMask);
    const COLORREF clrText = ::SetTextColor(hDC, RGB(0, 0, 0));
    const COLORREF clrBk = ::SetBkColor(hDC, RGB(255, 255, 255));
    ::SetTextColor(m_dc, RGB(0, 0, 0));
    ::SetBkColor(m_dc, RGB(255, 255, 255));
    ::StretchBlt(hDC, x, y, cx, cy, m_dc, rc.left, 0, m_szIcon.cx, m_szIcon.cy, SRCAND);
    ::SetTextColor(hDC, clrText);
    ::SetBkColor(hDC, clrBk);
  }
  CStripSelect sel(m_dc, m_hbmImage);
  ::StretchBlt(hDC, x, y, cx, cy, m_dc, rc.left, 0, m_szIcon.cx, m_szIcon.cy, SRCINVERT);
}

void CXTPImageManagerResource::DrawMasked(CDC* pDC, XTP_IMAGERESOURCE_INFO* pSlot, int x, int y,
                                          int cx, int cy) {
  if (!pDC || !pSlot || cx <= 0 || cy <= 0) return;
  CStripLock lock(m_cs);
  if (!m_hbmImage) return;
  HDC hDC = pDC->GetSafeHdc();
  LPBYTE pBits = nullptr;
  HBITMAP hbmBuffer = CXTPImageManager::Create32BppDIBSection(hDC, cx, cy, &pBits);
  if (!hbmBuffer || !pBits) {
    if (hbmBuffer) ::DeleteObject(hbmBuffer);
    return;
  }
  HDC hdcBuffer = ::CreateCompatibleDC(hDC);
  {
    CStripSelect selBuffer(hdcBuffer, hbmBuffer);
    ::SetBkColor(hdcBuffer, RGB(255, 255, 255));
    ::SetTextColor(hdcBuffer, RGB(0, 0, 0));
    ::SetStretchBltMode(hdcBuffer, COLORONCOLOR);
    const RECT& rc = pSlot->rcSlot;
    {
      CStripSelect sel(m_dc, m_hbmMask);
      ::StretchBlt(hdcBuffer, 0, 0, cx, cy, m_dc, rc.left, 0, m_szIcon.cx, m_szIcon.cy, SRCCOPY);
    }
    ::GdiFlush();
    auto* pPixels = reinterpret_cast<DWORD*>(pBits);
    for (size_t i = 0, n = static_cast<size_t>(cx) * cy; i < n; ++i)
      pPixels[i] = pPixels[i] != 0 ? 0 : 0xFF000000;
    {
      CStripSelect sel(m_dc, m_hbmImage);
      ::StretchBlt(hdcBuffer, 0, 0, cx, cy, m_dc, rc.left, 0, m_szIcon.cx, m_szIcon.cy,
                   SRCINVERT);
    }
    CXTPImageManager::AlphaBlend(hDC, CRect(x, y, x + cx, y + cy), hdcBuffer,
                                 CRect(0, 0, cx, cy));
  }
  ::DeleteDC(hdcBuffer);
  ::DeleteObject(hbmBuffer);
}
