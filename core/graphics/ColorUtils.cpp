#include "core/graphics/ColorUtils.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/helpers/ZELRuntimeLink.h"
#include "mfc/Win.h"

void RGBToHSL(COLORREF clr, BYTE& hue, BYTE& saturation, BYTE& lightness) {
  const int r = GetRValue(clr), g = GetGValue(clr), b = GetBValue(clr);
  const int mx = std::max(r, std::max(g, b));
  const int mn = std::min(r, std::min(g, b));
  const float d = float(mx - mn), s = float(mx + mn);
  const float l = s / 510.0f;
  lightness = BYTE(int(l * 255.0f));
  if (mx == mn) {
    hue = saturation = 0;
    return;
  }
  const float sat = (l <= 0.5f) ? d / s : d / (510.0f - s);
  saturation = BYTE(int(sat * 255.0f));
  const float rc = float(mx - r) / d, gc = float(mx - g) / d, bc = float(mx - b) / d;
  float h = 0.0f;
  // Later rules win: on equal maxima blue beats green, green beats red.
  if (r == mx) h = (bc + 6.0f - gc) * 60.0f;
  if (g == mx) h = (rc + 2.0f - bc) * 60.0f;
  if (b == mx) h = (gc + 4.0f - rc) * 60.0f;
  if (h > 360.0f) h -= 360.0f;
  hue = BYTE(int(h * 255.0f / 360.0f));
}

static float HueValue(float m1, float m2, float a) {
  if (a > 360.0f) a -= 360.0f;
  if (a < 0.0f) a += 360.0f;
  if (a < 60.0f) return m1 + (m2 - m1) * a / 60.0f;
  if (a < 180.0f) return m2;
  if (a < 240.0f) return m1 + (m2 - m1) * (240.0f - a) / 60.0f;
  return m1;
}

COLORREF HSLToRGB(BYTE hue, BYTE saturation, BYTE lightness) {
  const float h = float(hue) * 360.0f / 255.0f;
  const float s = float(saturation) / 255.0f;
  const float l = float(lightness) / 255.0f;
  if (s == 0.0f) return RGB(lightness, lightness, lightness);
  const float m2 = (l <= 0.5f) ? l * (1.0f + s) : l + s - l * s;
  const float m1 = 2.0f * l - m2;
  const int r = int(HueValue(m1, m2, h + 120.0f) * 255.0f);
  const int g = int(HueValue(m1, m2, h) * 255.0f);
  const int b = int(HueValue(m1, m2, h - 120.0f) * 255.0f);
  return RGB(BYTE(r), BYTE(g), BYTE(b));
}

COLORREF SetColorLightness(COLORREF clr, int nPercent) {
  nPercent = std::clamp(nPercent, 0, 100);
  BYTE h, s, l;
  RGBToHSL(clr, h, s, l);
  return HSLToRGB(h, s, BYTE(int(nPercent * 255.0 / 100.0)));
}

COLORREF BlendColors(COLORREF clr1, COLORREF clr2, float fWeight) {
  auto mix = [fWeight](int c1, int c2) {
    return BYTE(int(float(c2) * (1.0f - fWeight) + float(c1) * fWeight));
  };
  return RGB(mix(GetRValue(clr1), GetRValue(clr2)), mix(GetGValue(clr1), GetGValue(clr2)),
             mix(GetBValue(clr1), GetBValue(clr2)));
}

COLORREF DarkenColor(COLORREF clr, int nAmount) {
  auto dark = [nAmount](int c) { return BYTE(std::max(c - nAmount, 0)); };
  return RGB(dark(GetRValue(clr)), dark(GetGValue(clr)), dark(GetBValue(clr)));
}

COLORREF ShiftColor(COLORREF clr, int nAmount) {
  auto shift = [nAmount](int c) { return BYTE(std::clamp(c + nAmount, 0, 255)); };
  return RGB(shift(GetRValue(clr)), shift(GetGValue(clr)), shift(GetBValue(clr)));
}

// ---- window image -------------------------------------------------------

namespace {

// The GDI+ flat API, bound at run time so the core does not import it.
struct GdiplusStartupInput {
  UINT32 GdiplusVersion = 1;
  void* DebugEventCallback = nullptr;
  BOOL SuppressBackgroundThread = FALSE;
  BOOL SuppressExternalCodecs = FALSE;
};
struct ImageCodecInfo {
  CLSID Clsid;
  GUID FormatID;
  const WCHAR* CodecName;
  const WCHAR* DllName;
  const WCHAR* FormatDescription;
  const WCHAR* FilenameExtension;
  const WCHAR* MimeType;
  DWORD Flags;
  DWORD Version;
  DWORD SigCount;
  DWORD SigSize;
  const BYTE* SigPattern;
  const BYTE* SigMask;
};

typedef int(WINAPI* PFNStartup)(ULONG_PTR*, const GdiplusStartupInput*, void*);
typedef void(WINAPI* PFNShutdown)(ULONG_PTR);
typedef int(WINAPI* PFNCreateBitmapFromHBITMAP)(HBITMAP, HPALETTE, void**);
typedef int(WINAPI* PFNGetImageEncodersSize)(UINT*, UINT*);
typedef int(WINAPI* PFNGetImageEncoders)(UINT, UINT, ImageCodecInfo*);
typedef int(WINAPI* PFNSaveImageToFile)(void*, const WCHAR*, const CLSID*, const void*);
typedef int(WINAPI* PFNDisposeImage)(void*);

struct Gdiplus {
  HMODULE hModule = nullptr;
  PFNStartup Startup = nullptr;
  PFNShutdown Shutdown = nullptr;
  PFNCreateBitmapFromHBITMAP CreateBitmapFromHBITMAP = nullptr;
  PFNGetImageEncodersSize GetImageEncodersSize = nullptr;
  PFNGetImageEncoders GetImageEncoders = nullptr;
  PFNSaveImageToFile SaveImageToFile = nullptr;
  PFNDisposeImage DisposeImage = nullptr;

  bool Bind() {
    if (!hModule) hModule = ::LoadLibraryW(L"gdiplus.dll");
    if (!hModule) return false;
    auto get = [this](auto& pfn, const char* name) { return zel::BindProc(hModule, pfn, name); };
    return get(Startup, "GdiplusStartup") && get(Shutdown, "GdiplusShutdown") &&
           get(CreateBitmapFromHBITMAP, "GdipCreateBitmapFromHBITMAP") &&
           get(GetImageEncodersSize, "GdipGetImageEncodersSize") &&
           get(GetImageEncoders, "GdipGetImageEncoders") &&
           get(SaveImageToFile, "GdipSaveImageToFile") && get(DisposeImage, "GdipDisposeImage");
  }
};

// GDI+ save of the bitmap as BMP; true when the file was written.
bool SaveBitmapAsBmp(HBITMAP hBitmap, const CString& strPath) {
  static Gdiplus gdip;
  if (!gdip.Bind()) return false;
  GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (gdip.Startup(&token, &input, nullptr) != 0) return false;
  bool bSaved = false;
  void* pImage = nullptr;
  if (gdip.CreateBitmapFromHBITMAP(hBitmap, nullptr, &pImage) == 0 && pImage) {
    UINT nCount = 0, nSize = 0;
    if (gdip.GetImageEncodersSize(&nCount, &nSize) == 0 && nCount && nSize) {
      std::vector<BYTE> buffer(nSize);
      auto* pCodecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
      if (gdip.GetImageEncoders(nCount, nSize, pCodecs) == 0) {
        for (UINT i = 0; i < nCount; ++i) {
          if (pCodecs[i].MimeType && wcscmp(pCodecs[i].MimeType, L"image/bmp") == 0) {
            bSaved = gdip.SaveImageToFile(pImage, strPath.GetString(), &pCodecs[i].Clsid,
                                          nullptr) == 0;
            break;
          }
        }
      }
    }
    gdip.DisposeImage(pImage);
  }
  gdip.Shutdown(token);
  return bSaved;
}

}  // namespace

int SaveWindowImage(CDC* pDC, BOOL bClientArea, const CString& strPath) {
  HDC hDC = pDC ? pDC->GetSafeHdc() : nullptr;
  if (!hDC || strPath.IsEmpty()) return 0;
  HWND hWnd = ::WindowFromDC(hDC);
  if (!hWnd) return 0;
  RECT rc{};
  if (bClientArea)
    ::GetClientRect(hWnd, &rc);
  else
    ::GetWindowRect(hWnd, &rc);
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  if (w <= 0 || h <= 0) return 0;

  HDC hMemDC = ::CreateCompatibleDC(hDC);
  if (!hMemDC) return 0;
  HBITMAP hBitmap = ::CreateCompatibleBitmap(hDC, w, h);
  if (!hBitmap) {
    ::DeleteDC(hMemDC);
    return 0;
  }
  HGDIOBJ hOld = ::SelectObject(hMemDC, hBitmap);
  RECT rcFill{0, 0, w, h};
  HBRUSH hWhite = ::CreateSolidBrush(RGB(255, 255, 255));
  ::FillRect(hMemDC, &rcFill, hWhite);
  ::DeleteObject(hWhite);
  const BOOL bCopied = ::BitBlt(hMemDC, 0, 0, w, h, hDC, 0, 0, SRCCOPY);
  // GDI+ reads the bitmap, which must not stay selected into a DC.
  ::SelectObject(hMemDC, hOld);
  const bool bSaved = bCopied && SaveBitmapAsBmp(hBitmap, strPath);
  ::DeleteObject(hBitmap);
  ::DeleteDC(hMemDC);
  return bSaved ? 1 : 0;
}

// ---- clipboard ----------------------------------------------------------

BOOL GetClipboardText(CString& strText) {
  BOOL bResult = FALSE;
  if (HANDLE hData = ::GetClipboardData(CF_UNICODETEXT)) {
    if (auto* pText = static_cast<const WCHAR*>(::GlobalLock(hData))) {
      const size_t nMax = ::GlobalSize(hData) / sizeof(WCHAR);
      size_t n = 0;
      while (n < nMax && pText[n]) ++n;
      strText = CString(pText, int(n));
      ::GlobalUnlock(hData);
      bResult = TRUE;
    }
  }
  ::CloseClipboard();
  return bResult;
}

BOOL SetClipboardText(const CString& strText) {
  BOOL bResult = FALSE;
  ::EmptyClipboard();
  const SIZE_T nBytes = SIZE_T(strText.GetLength() + 1) * sizeof(WCHAR);
  if (HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nBytes)) {
    if (void* p = ::GlobalLock(hMem)) {
      memcpy(p, strText.GetString(), nBytes);
      ::GlobalUnlock(hMem);
      // The clipboard owns the block only when it took it.
      if (::SetClipboardData(CF_UNICODETEXT, hMem))
        bResult = TRUE;
      else
        ::GlobalFree(hMem);
    } else {
      ::GlobalFree(hMem);
    }
  }
  ::CloseClipboard();
  return bResult;
}
