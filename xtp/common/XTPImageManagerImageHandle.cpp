/*
 * Holds one picture as an icon, a bitmap or a strip slot, and frees it when it is the owner. The
 * setters and the copy first clear the old picture, then fill one of the three forms and mark it
 * owned. Drawing picks the form in the order slot, icon, bitmap. A bitmap is premultiplied on its
 * first draw, and non-null m_pBits records that this has been done.
 */
#include "xtp/common/XTPImageManagerImageHandle.h"

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerResource.h"

CXTPImageManagerImageHandle::CXTPImageManagerImageHandle() = default;

CXTPImageManagerImageHandle::CXTPImageManagerImageHandle(HICON hIcon, BOOL bShareable)
    : m_hIcon(hIcon), m_szImage(IconSize(hIcon)), m_bShareable(bShareable) {}

CXTPImageManagerImageHandle::CXTPImageManagerImageHandle(HBITMAP hBitmap)
    : m_hBitmap(hBitmap), m_szImage(BitmapSize(hBitmap)) {}

CXTPImageManagerImageHandle::~CXTPImageManagerImageHandle() { Clear(); }

CSize CXTPImageManagerImageHandle::IconSize(HICON hIcon) {
  CSize sz(0, 0);
  ICONINFO ii = {};
  if (!hIcon || !::GetIconInfo(hIcon, &ii)) return sz;
  BITMAP bm = {};
  if (ii.hbmColor && ::GetObject(ii.hbmColor, sizeof(bm), &bm)) {
    sz = CSize(bm.bmWidth, bm.bmHeight);
  } else if (ii.hbmMask && ::GetObject(ii.hbmMask, sizeof(bm), &bm)) {
    // A monochrome icon has no colour bitmap; its mask stacks two halves, so a 32 by 64 mask means
    // a 32 by 32 icon.
    sz = CSize(bm.bmWidth, bm.bmHeight / 2);
  }
  // GetIconInfo creates both bitmaps for the caller, so each call would leak GDI objects without
  // these deletes.
  if (ii.hbmColor) ::DeleteObject(ii.hbmColor);
  if (ii.hbmMask) ::DeleteObject(ii.hbmMask);
  return sz;
}

CSize CXTPImageManagerImageHandle::BitmapSize(HBITMAP hBitmap) {
  BITMAP bm = {};
  if (!hBitmap || !::GetObject(hBitmap, sizeof(bm), &bm)) return CSize(0, 0);
  return CSize(bm.bmWidth, bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight);
}

void CXTPImageManagerImageHandle::SetIcon(HICON hIcon) {
  Clear();
  m_hIcon = hIcon;
  m_bOwns = TRUE;
  m_szImage = IconSize(hIcon);
}

void CXTPImageManagerImageHandle::SetBitmap(HBITMAP hBitmap) {
  Clear();
  m_hBitmap = hBitmap;
  m_bOwns = TRUE;
  m_szImage = BitmapSize(hBitmap);
}

void CXTPImageManagerImageHandle::SetAlphaBitmap(HBITMAP hBitmap, LPBYTE pBits) {
  SetBitmap(hBitmap);
  // Must follow SetBitmap, whose Clear resets m_pBits.
  m_pBits = hBitmap ? pBits : nullptr;
}

void CXTPImageManagerImageHandle::Clear() {
  // A wrapped handle still belongs to its creator, so for it the fields are merely reset.
  if (m_bOwns) {
    if (m_hIcon) ::DestroyIcon(m_hIcon);
    if (m_hBitmap) ::DeleteObject(m_hBitmap);
    if (m_pSlot) m_pSlot->pStrip->FreeSlot(m_pSlot);
  }
  m_hIcon = nullptr;
  m_hBitmap = nullptr;
  m_pBits = nullptr;
  m_pSlot = nullptr;
  m_bOwns = FALSE;
}

BOOL CXTPImageManagerImageHandle::IsEmpty() const {
  if (!m_hIcon && !m_hBitmap && !m_pSlot) return TRUE;
  return m_szImage == CSize(0, 0);
}

CSize CXTPImageManagerImageHandle::GetSize() const {
  // Measured from the live picture, whereas m_szImage is the remembered size and survives Clear.
  if (m_pSlot) return m_pSlot->pStrip->GetIconSize();
  if (m_hIcon) return IconSize(m_hIcon);
  if (m_hBitmap) return BitmapSize(m_hBitmap);
  return CSize(0, 0);
}

void CXTPImageManagerImageHandle::CopyFrom(const CXTPImageManagerImageHandle& other) {
  // Clearing first would destroy the source of a self-copy.
  if (&other == this) return;
  Clear();
  if (!m_pManager || other.IsEmpty() || !m_pManager->m_bShareStrips || !other.m_bShareable) {
    if (other.m_hIcon) {
      m_hIcon = ::CopyIcon(other.m_hIcon);
    } else if (other.m_hBitmap) {
      LPBYTE pBits = nullptr;
      m_hBitmap = CXTPImageManager::Copy32BitBitmap(other.m_hBitmap, &pBits);
      // Bits are kept only if the source was already premultiplied; otherwise m_pBits stays null
      // and PreMultiply converts the copy later.
      if (other.m_pBits) m_pBits = pBits;
    } else if (other.m_pSlot) {
      other.m_pSlot->pStrip->ExtractImage(*this, other.m_pSlot);
    }
  } else {
    CXTPImageManagerResource* pStrip = m_pManager->GetStrip(other.m_szImage.cx, other.m_szImage.cy);
    // A slot is first extracted into a temporary picture, then added to the strip for its size;
    // the temporary frees its own copy at the end of the block.
    if (other.m_pSlot) {
      CXTPImageManagerImageHandle standalone;
      other.m_pSlot->pStrip->ExtractImage(standalone, other.m_pSlot);
      standalone.m_szImage = other.m_szImage;
      m_pSlot = pStrip->AddImage(standalone);
    } else {
      m_pSlot = pStrip->AddImage(other);
    }
  }
  m_bShareable = other.m_bShareable;
  m_szImage = other.m_szImage;
  // Set last because Clear reset it. The copy owns its picture even when the source was a plain
  // wrapper.
  m_bOwns = TRUE;
}

LPBYTE CXTPImageManagerImageHandle::PreMultiply() {
  if (m_pBits) return m_pBits;
  if (!m_hBitmap) return nullptr;
  LPBYTE pBits = nullptr;
  HBITMAP hPremultiplied = CXTPImageManager::MakePremultipliedCopy(m_hBitmap, nullptr, &pBits);
  if (!hPremultiplied) return nullptr;
  if (!pBits) {
    ::DeleteObject(hPremultiplied);
    return nullptr;
  }
  // Clear inside this call frees the old bitmap if it was owned. A wrapped bitmap stays untouched,
  // and the handle now owns the premultiplied copy instead.
  SetAlphaBitmap(hPremultiplied, pBits);
  return m_pBits;
}

void CXTPImageManagerImageHandle::Draw(CDC* pDC, BOOL bComposited, CPoint pt, CSize sz) {
  if (IsEmpty() || !pDC || !pDC->GetSafeHdc()) return;
  if (m_pSlot) {
    m_pSlot->pStrip->Draw(pDC, m_pSlot, bComposited, pt.x, pt.y, sz.cx, sz.cy);
    return;
  }
  if (m_hIcon) {
    const CXTPImageManager* pManager = m_pManager ? m_pManager : XTPImageManager();
    int x = pt.x, cx = sz.cx;
    if (pManager->m_nMirrorMode == 1 ||
        (pManager->m_nMirrorMode == 2 && CXTPDrawHelpers::GetDCLayout(pDC) != 0)) {
      // Mirroring starts at the right edge with a negative width: x 10 and width 16 become 26 and
      // -16, and the direct call below starts at 25 to cover pixels 25 down to 10.
      x += cx;
      cx = -cx;
    }
    if (bComposited)
      CXTPImageManager::DrawIconThroughBuffer(pDC, m_hIcon, x, pt.y, cx, sz.cy);
    else
      // GDI draws a negative width from x - 1 leftwards: start one further
      // right so the mirrored picture covers the same pixels.
      ::DrawIconEx(pDC->GetSafeHdc(), cx < 0 ? x - 1 : x, pt.y, m_hIcon, cx, sz.cy, 0, nullptr,
                   DI_NORMAL);
    return;
  }
  if (!PreMultiply()) return;
  const CSize szBitmap = m_szImage;
  if (pt.y < 0 && sz.cy == szBitmap.cy) {
    // Rows above the origin are cut here: some AlphaBlend versions fail on
    // a negative destination top.
    const int nVisible = szBitmap.cy + pt.y;
    // With top -4 and height 16, 12 rows remain and are read from source row 4; at -16 or less
    // nothing is visible.
    if (nVisible < 1) return;
    CXTPImageManager::DrawAlphaBitmap(pDC, m_hBitmap, pt.x, 0, sz.cx, nVisible, 0, -pt.y,
                                      szBitmap.cx, nVisible);
  } else {
    CXTPImageManager::DrawAlphaBitmap(pDC, m_hBitmap, pt.x, pt.y, sz.cx, sz.cy, 0, 0,
                                      szBitmap.cx, szBitmap.cy);
  }
}
