// CZELTreeCtrl: the drag image, a layered tool popup showing the dragged
// rows as the tree paints them, half transparent, fading away from the
// cursor when it is large. Without GDI+ or layered windows there is no
// image; the drag works the same.
#include <windows.h>

#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "core/graphics/ZELDraw.h"

namespace {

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

  std::vector<DWORD> pixels(static_cast<size_t>(width) * height, 0);
  {
    Gdiplus::Bitmap bitmap(width, height, PixelFormat32bppARGB);
    if (bitmap.GetLastStatus() != Gdiplus::Ok) return;
    {
      Gdiplus::Graphics graphics(&bitmap);
      graphics.Clear(Gdiplus::Color(0, 0, 0, 0));
      HDC hdc = graphics.GetHDC();
      if (hdc != nullptr) {
        ::SetViewportOrgEx(hdc, -local.left, -local.top, nullptr);
        CDC* pDC = CDC::FromHandle(hdc);
        for (int i = 0; i < m_selection.GetCount(); ++i) {
          CZELTreeItem* pItem = m_selection.GetAt(i);
          const CZELTreeLocale* row = pItem->GetLocale();
          if (row == nullptr) continue;
          const CRect cell(client.left, row->m_nTop, client.right, row->m_nTop + row->m_nHeight);
          PaintRow(pDC, pItem, pItem->GetLocale(), m_bFullRowSelect, FALSE, FALSE, cell);
        }
        graphics.ReleaseHDC(hdc);
      }
    }
    // What GDI painted is opaque; the fading and the premultiplication are
    // done on the bits.
    Gdiplus::Rect all(0, 0, width, height);
    Gdiplus::BitmapData data;
    if (bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) !=
        Gdiplus::Ok)
      return;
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
  }

  LPCTSTR lpszClass = AfxRegisterWndClass(0);
  if (!window.CreateEx(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW, lpszClass,
                       L"ZEL Tree Drag Window", WS_POPUP, rect.left, rect.top, width, height,
                       GetSafeHwnd(), nullptr))
    return;
  if (!ShowLayered(window, rect, pixels)) window.DestroyWindow();
}
