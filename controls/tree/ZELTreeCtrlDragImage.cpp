// CZELTreeCtrl: the drag image, a layered tool popup showing the dragged
// rows as the tree paints them (without full rows, the item images are
// drawn apart with their own transparency), half transparent, fading away
// from the cursor when it is large. Without GDI+ or layered windows there
// is no image; the drag works the same.
#include <windows.h>
// After windows.h.
#include <FreeImage.h>
#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "core/graphics/ZELDraw.h"
#include "core/graphics/ZELImage.h"
#include "core/graphics/ZELImageFrame.h"

namespace {

// A global block of the bytes, zero-filled after them (room for a
// terminator the texts do not carry), or null.
HGLOBAL MakeGlobal(const void* data, size_t bytes) {
  HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, bytes + 2);
  if (h == nullptr) return nullptr;
  if (void* p = ::GlobalLock(h)) {
    if (bytes > 0) memcpy(p, data, bytes);
    ::GlobalUnlock(h);
    return h;
  }
  ::GlobalFree(h);
  return nullptr;
}

void Cache(COleDataSource& source, CLIPFORMAT cf, const void* data, size_t bytes) {
  if (HGLOBAL h = MakeGlobal(data, bytes)) source.CacheGlobalData(cf, h);
}

// The screen rectangle of the layered window, updated with its pixels
// (premultiplied) at constant alpha 128.
BOOL ShowLayered(CWnd& window, const CRect& screen, const std::vector<DWORD>& pixels) {
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = screen.Width();
  bi.bmiHeader.biHeight = -screen.Height();
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP hBitmap = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (hBitmap == nullptr) return FALSE;
  memcpy(bits, pixels.data(), pixels.size() * sizeof(DWORD));
  HDC hScreen = ::GetDC(nullptr);
  HDC hMem = ::CreateCompatibleDC(hScreen);
  BOOL ok = FALSE;
  if (hMem != nullptr) {
    HGDIOBJ hOld = ::SelectObject(hMem, hBitmap);
    POINT dest = {screen.left, screen.top};
    SIZE size = {screen.Width(), screen.Height()};
    POINT src = {0, 0};
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 128, AC_SRC_ALPHA};
    ok = CZELDraw::m_pfnUpdateLayeredWindow(window.GetSafeHwnd(), hScreen, &dest, &size, hMem,
                                            &src, 0, &blend, ULW_ALPHA);
    ::SelectObject(hMem, hOld);
    ::DeleteDC(hMem);
  }
  ::ReleaseDC(nullptr, hScreen);
  ::DeleteObject(hBitmap);
  return ok;
}

// The image's first frame at the rectangle (bitmap coordinates), its alpha
// kept: GDI painting of the row would make it opaque. The frame's pixels
// are straight (not premultiplied) alpha, as GDI+ reads 32bppARGB. A
// metafile is played over the rectangle.
void DrawImageKeepingAlpha(Gdiplus::Graphics& graphics, CZELImage& image, const CRect& at) {
  if (at.IsRectEmpty()) return;
  if (HENHMETAFILE hMeta = image.GetMetaFile()) {
    Gdiplus::Metafile metafile(hMeta, FALSE);
    graphics.DrawImage(&metafile, at.left, at.top, at.Width(), at.Height());
    return;
  }
  if (image.IsEmpty() || image.GetFrameCount() < 1) return;
  CZELImageFrame* frame = image.GetFrames().GetAt(0);
  if (frame == nullptr) frame = image.GetFrame(0);
  // Rescaled as the row's own drawing rescales, then placed pixel for pixel.
  FIBITMAP* pixels = frame != nullptr ? frame->GetPixelsAt(at.Width(), at.Height()) : nullptr;
  if (pixels == nullptr || FreeImage_GetBPP(pixels) != 32) return;
  const int width = static_cast<int>(FreeImage_GetWidth(pixels));
  const int height = static_cast<int>(FreeImage_GetHeight(pixels));
  // FreeImage keeps rows bottom-up: the last scan line is the top row.
  Gdiplus::Bitmap source(width, height, -static_cast<INT>(FreeImage_GetPitch(pixels)),
                         PixelFormat32bppARGB, FreeImage_GetScanLine(pixels, height - 1));
  if (source.GetLastStatus() != Gdiplus::Ok) return;
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
  graphics.DrawImage(&source, Gdiplus::Rect(at.left, at.top, width, height), 0, 0, width, height,
                     Gdiplus::UnitPixel);
}

}  // namespace

BYTE CZELTreeCtrl::FadeAlpha(BYTE alpha, int width, int height, int dx, int dy) {
  if (width <= 199 && height <= 199) return alpha;
  double d;
  if (width > 200 && height > 200)
    d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  else if (width > 199)
    d = std::abs(dx);
  else
    d = std::abs(dy);
  const double factor = std::max(255.0 - 2.0 * d, 0.0) / 255.0;
  return static_cast<BYTE>(alpha * factor);
}

void CZELTreeCtrl::CacheDragFormats(COleDataSource& source, CLIPFORMAT cfTree,
                                    const CZELTreeItemList& items) {
  const CString records = FormatDragRecords(items);
  const CString text = FormatDragText(items);
  const int ansiBytes =
      ::WideCharToMultiByte(CP_ACP, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
  std::vector<char> ansi(static_cast<size_t>(std::max(ansiBytes, 0)) + 1, '\0');
  if (ansiBytes > 0)
    ::WideCharToMultiByte(CP_ACP, 0, text, text.GetLength(), ansi.data(), ansiBytes, nullptr,
                          nullptr);
  Cache(source, cfTree, static_cast<LPCWSTR>(records), records.GetLength() * sizeof(WCHAR));
  Cache(source, CF_UNICODETEXT, static_cast<LPCWSTR>(text), text.GetLength() * sizeof(WCHAR));
  Cache(source, CF_TEXT, ansi.data(), static_cast<size_t>(std::max(ansiBytes, 0)));
}

BOOL CZELTreeCtrl::PaintDragImage(const CRect& local, CPoint cursor, CZELTreeItemList& items,
                                  std::vector<DWORD>& pixels) {
  const int width = local.Width(), height = local.Height();
  pixels.assign(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), 0);
  if (width <= 0 || height <= 0 || GetSafeHwnd() == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  Gdiplus::Bitmap bitmap(width, height, PixelFormat32bppARGB);
  if (bitmap.GetLastStatus() != Gdiplus::Ok) return FALSE;
  {
    Gdiplus::Graphics graphics(&bitmap);
    graphics.Clear(Gdiplus::Color(0, 0, 0, 0));
    HDC hdc = graphics.GetHDC();
    if (hdc != nullptr) {
      POINT origin = {};
      ::SetViewportOrgEx(hdc, -local.left, -local.top, &origin);
      CDC* pDC = CDC::FromHandle(hdc);
      for (int i = 0; i < m_selection.GetCount(); ++i) {
        CZELTreeItem* pItem = m_selection.GetAt(i);
        const CZELTreeLocale* row = pItem->GetLocale();
        if (row == nullptr) continue;
        const CRect cell(client.left, row->m_nTop, client.right, row->m_nTop + row->m_nHeight);
        PaintRow(pDC, pItem, pItem->GetLocale(), m_bFullRowSelect, FALSE, FALSE, cell);
      }
      // The DC may be the bitmap's own, which GDI+ plays metafiles on later.
      ::SetViewportOrgEx(hdc, origin.x, origin.y, nullptr);
      graphics.ReleaseHDC(hdc);
    }
    // The rows were painted without images when only their labels are
    // highlighted; the images come through GDI+ with their transparency.
    if (!m_bFullRowSelect) {
      for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        CZELTreeItem* pItem = items[i];
        const CZELTreeLocale* row = pItem->GetLocale();
        CZELImage* pImage = row != nullptr ? GetItemImage(pItem) : nullptr;
        if (pImage == nullptr) continue;
        CRect at = row->m_rcImage;
        at.OffsetRect(-local.left, -local.top);
        DrawImageKeepingAlpha(graphics, *pImage, at);
      }
    }
  }
  // What GDI painted is opaque; the fading and the premultiplication are
  // done on the bits.
  Gdiplus::Rect all(0, 0, width, height);
  Gdiplus::BitmapData data;
  if (bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
    return FALSE;
  for (int row = 0; row < height; ++row) {
    const DWORD* line =
        reinterpret_cast<const DWORD*>(static_cast<const BYTE*>(data.Scan0) + row * data.Stride);
    for (int col = 0; col < width; ++col) {
      const DWORD argb = line[col];
      const BYTE alpha = FadeAlpha(static_cast<BYTE>(argb >> 24), width, height,
                                   col + local.left - cursor.x, row + local.top - cursor.y);
      auto mul = [alpha](DWORD c) { return (c & 0xFF) * alpha / 255; };
      pixels[static_cast<size_t>(row) * width + col] = (static_cast<DWORD>(alpha) << 24) |
                                                       (mul(argb >> 16) << 16) |
                                                       (mul(argb >> 8) << 8) | mul(argb);
    }
  }
  bitmap.UnlockBits(&data);
  return TRUE;
}

void CZELTreeCtrl::CreateDragWindow(CRect& rect, CWnd& window, CZELTreeItemList& items, int x,
                                    int y) {
  rect.SetRectEmpty();
  if (window.GetSafeHwnd() != nullptr) window.DestroyWindow();
  if (GetSafeHwnd() == nullptr) return;
  CPoint cursor(x, y);
  ScreenToClient(&cursor);
  CRect client;
  GetClientRect(&client);
  // Only rows on screen count: the cost does not grow with dragged items
  // scrolled away.
  for (INT_PTR i = 0; i < items.GetSize(); ++i)
    if (const CZELTreeLocale* row = items[i]->GetLocale()) rect.UnionRect(&rect, &row->m_rcItem);
  if (rect.IsRectEmpty()) return;
  if (m_bFullRowSelect) {
    rect.left = client.left;
    rect.right = client.right;
  }
  const int width = rect.Width(), height = rect.Height();
  const CRect local = rect;
  ClientToScreen(&rect);
  if (!IsGdiplusAvailable() || CZELDraw::m_pfnUpdateLayeredWindow == nullptr) return;
  std::vector<DWORD> pixels;
  if (!PaintDragImage(local, cursor, items, pixels)) return;

  LPCTSTR lpszClass = AfxRegisterWndClass(0);
  if (!window.CreateEx(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW, lpszClass,
                       L"ZEL Tree Drag Window", WS_POPUP, rect.left, rect.top, width, height,
                       GetSafeHwnd(), nullptr))
    return;
  if (!ShowLayered(window, rect, pixels)) window.DestroyWindow();
}
