#include "xtp/common/XTPImageManager.h"

#include <memory>
#include <vector>

#include "xtp/common/XTPImageManagerIconData.h"
#include "xtp/common/XTPResourceManager.h"

// Registered when the library loads; nothing puts data into them.
CLIPFORMAT CXTPImageManager::m_nImageClipFormat =
    static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"Quorvel ToolBar Image"));
CLIPFORMAT CXTPImageManager::m_nAlphaClipFormat =
    static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"Alpha Bitmap Image"));

namespace {

BOOL IsSeparatorId(UINT nID) { return nID == 0 || nID == XTP_IMAGEMANAGER_SEPARATOR_ID; }

// A 24-bit copy of a 32-bit plain picture, or null. Wine's image lists match
// the mask colour against the whole pixel, the unused fourth byte included,
// so that loaded pictures (which carry 255 there) kept their mask colour
// opaque; the copy is matched by its colour alone, as Windows does.
HBITMAP ImageManagerMaskableCopy(HBITMAP hbm, const BITMAP& bm) {
  if (bm.bmBitsPixel != 32) return nullptr;
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = bm.bmWidth;
  bmi.bmiHeader.biHeight = bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 24;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* pBits = nullptr;
  HBITMAP hCopy = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  if (!hCopy) return nullptr;
  HDC hdcSrc = ::CreateCompatibleDC(nullptr);
  HDC hdcDst = ::CreateCompatibleDC(nullptr);
  BOOL bCopied = FALSE;
  if (hdcSrc && hdcDst) {
    HGDIOBJ hOldSrc = ::SelectObject(hdcSrc, hbm);
    HGDIOBJ hOldDst = ::SelectObject(hdcDst, hCopy);
    bCopied = ::BitBlt(hdcDst, 0, 0, bmi.bmiHeader.biWidth, bmi.bmiHeader.biHeight, hdcSrc, 0, 0,
                       SRCCOPY);
    ::SelectObject(hdcSrc, hOldSrc);
    ::SelectObject(hdcDst, hOldDst);
  }
  if (hdcSrc) ::DeleteDC(hdcSrc);
  if (hdcDst) ::DeleteDC(hdcDst);
  if (!bCopied) {
    ::DeleteObject(hCopy);
    return nullptr;
  }
  return hCopy;
}

}  // namespace

CXTPImageManager::CXTPImageManager() {
  // Sized for many commands before the first insertion; never rehashed.
  m_mapIconSets.InitHashTable(127, FALSE);
}

CXTPImageManager::~CXTPImageManager() { RemoveAll(); }

CXTPImageManager* XTPImageManager() {
  struct Holder {
    CXTPImageManager* p = new CXTPImageManager;
    ~Holder() { p->InternalRelease(); }
  };
  static Holder holder;
  return holder.p;
}

CXTPImageManagerIconSet* CXTPImageManager::GetIconSet(UINT nIDCommand) const {
  CXTPImageManagerIconSet* pSet = nullptr;
  return m_mapIconSets.Lookup(nIDCommand, pSet) ? pSet : nullptr;
}

CXTPImageManagerResource* CXTPImageManager::GetStrip(int cx, int cy) {
  const DWORD dwKey = MAKELONG(static_cast<WORD>(cx), static_cast<WORD>(cy));
  CXTPImageManagerResource* pStrip = nullptr;
  if (!m_mapStrips.Lookup(dwKey, pStrip)) {
    pStrip = new CXTPImageManagerResource(this, CSize(cx, cy));
    m_mapStrips.SetAt(dwKey, pStrip);
  }
  return pStrip;
}

BOOL CXTPImageManager::SetIcon(const CXTPImageManagerImageHandle& image, UINT nIDCommand,
                               int nState, CSize szIcon) {
  if (image.IsEmpty()) return FALSE;
  UINT nWidth = static_cast<UINT>(szIcon.cx);
  if (szIcon == CSize(0, 0)) {
    if (image.m_szImage == CSize(0, 0)) return FALSE;
    nWidth = static_cast<UINT>(image.m_szImage.cx);
  }
  CXTPImageManagerIconSet* pSet = GetIconSet(nIDCommand);
  if (pSet) {
    switch (nState) {
      case xtpImageNormal: pSet->SetIcon(image, nWidth); break;
      case xtpImageDisabled: pSet->SetDisabledIcon(image, nWidth); break;
      case xtpImageHot: pSet->SetHotIcon(image, nWidth); break;
      case xtpImageChecked: pSet->SetCheckedIcon(image, nWidth); break;
      case xtpImagePressed: pSet->SetPressedIcon(image, nWidth); break;
      default: break;
    }
    return TRUE;
  }
  if (nState != xtpImageNormal) return FALSE;
  pSet = new CXTPImageManagerIconSet(nIDCommand, this);
  pSet->SetIcon(image, nWidth);
  m_mapIconSets.SetAt(nIDCommand, pSet);
  return TRUE;
}

BOOL CXTPImageManager::SetIcons(CBitmap& bmpIcons, const UINT* pCommands, int nCount,
                                CSize szIcon, BOOL bAlpha) {
  BITMAP bm = {};
  if (!bmpIcons.GetSafeHandle() || !::GetObject(bmpIcons.GetSafeHandle(), sizeof(bm), &bm))
    return FALSE;
  if (nCount < 0) return FALSE;
  if (szIcon == CSize(0, 0) && nCount >= 1) szIcon = CSize(bm.bmWidth / nCount, bm.bmHeight);
  if (nCount == 0 && szIcon.cx >= 1) nCount = bm.bmWidth / szIcon.cx;
  if (szIcon.cx <= 0 || szIcon.cy <= 0) return FALSE;

  if (!bAlpha) {
    HIMAGELIST hList = ImageList_Create(szIcon.cx, szIcon.cy, ILC_COLOR24 | ILC_MASK, 0, 1);
    if (!hList) return FALSE;
    const COLORREF clrMask = m_clrTransparent == COLORREF(-1)
                                 ? GetBitmapPixel(&bmpIcons, 0, 0)
                                 : m_clrTransparent;
    HBITMAP hSource = static_cast<HBITMAP>(bmpIcons.GetSafeHandle());
    HBITMAP hCopy = ImageManagerMaskableCopy(hSource, bm);
    ImageList_AddMasked(hList, hCopy ? hCopy : hSource, clrMask);
    if (hCopy) ::DeleteObject(hCopy);
    CImageList list;
    list.Attach(hList);
    const BOOL bResult = SetIconsFromImageList(&list, pCommands, nCount, 0, szIcon);
    list.DeleteImageList();
    return bResult;
  }

  if (bm.bmWidth % szIcon.cx != 0) return FALSE;
  const int nPictures = bm.bmWidth / szIcon.cx;
  std::vector<HBITMAP> pictures(nPictures);
  if (!SplitAlphaBitmap(static_cast<HBITMAP>(bmpIcons.GetSafeHandle()), nPictures,
                        pictures.data()))
    return FALSE;
  int nPicture = 0;
  for (int i = 0; i < nCount; ++i) {
    const UINT nID = pCommands ? pCommands[i] : static_cast<UINT>(i);
    if (pCommands && nCount != nPictures && IsSeparatorId(nID)) continue;
    if (nPicture >= nPictures) break;
    CXTPImageManagerImageHandle image(pictures[nPicture++]);
    SetIcon(image, nID, 0, szIcon);
  }
  for (HBITMAP hbm : pictures) ::DeleteObject(hbm);
  return TRUE;
}

BOOL CXTPImageManager::SetIconsFromResource(LPCTSTR lpszResource, const UINT* pCommands,
                                            int nCount, CSize szIcon) {
  BOOL bAlpha = FALSE;
  HBITMAP hbm = LoadBitmapFromResource(lpszResource, &bAlpha);
  if (!hbm) return FALSE;
  CBitmap bmp;
  bmp.Attach(hbm);
  return SetIcons(bmp, pCommands, nCount, szIcon, bAlpha);
}

BOOL CXTPImageManager::SetIconsFromImageList(CImageList* pImageList, const UINT* pCommands,
                                             int nCount, int nState, CSize szIcon) {
  if (!pImageList || !pImageList->GetSafeHandle()) return FALSE;
  HIMAGELIST hList = pImageList->GetSafeHandle();
  const int nImages = ImageList_GetImageCount(hList);
  if (nCount == 0 && !pCommands) nCount = nImages;
  if (szIcon == CSize(0, 0) && nCount >= 1) {
    IMAGEINFO info = {};
    if (ImageList_GetImageInfo(hList, 0, &info))
      szIcon = CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
  }
  int nImage = 0;
  for (int i = 0; i < nCount; ++i) {
    const UINT nID = pCommands ? pCommands[i] : static_cast<UINT>(i);
    if (pCommands && nCount != nImages && IsSeparatorId(nID)) continue;
    HICON hIcon = ImageList_GetIcon(hList, nImage, ILD_NORMAL);
    if (!hIcon) return FALSE;
    {
      CXTPImageManagerImageHandle image(hIcon, TRUE);
      SetIcon(image, nID, nState, szIcon);
    }
    ::DestroyIcon(hIcon);
    ++nImage;
  }
  return TRUE;
}

BOOL CXTPImageManager::SetIconFromIcoFile(LPCTSTR lpszPath, UINT nIDCommand, int nState,
                                          CSize szIcon) {
  HANDLE hFile = ::CreateFileW(lpszPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return FALSE;
  LARGE_INTEGER size = {};
  // Icon files with a few 256-pixel images stay far below this.
  constexpr LONGLONG kMaxFile = 16 << 20;
  BOOL bRead = ::GetFileSizeEx(hFile, &size) && size.QuadPart > 0 && size.QuadPart <= kMaxFile;
  std::vector<BYTE> data;
  if (bRead) {
    data.resize(static_cast<size_t>(size.QuadPart));
    DWORD nRead = 0;
    bRead = ::ReadFile(hFile, data.data(), static_cast<DWORD>(data.size()), &nRead, nullptr) &&
            nRead == data.size();
  }
  ::CloseHandle(hFile);
  if (!bRead) return FALSE;
  return SetIconFromIcoData(data.data(), static_cast<DWORD>(data.size()), nIDCommand, nState,
                            szIcon);
}

BOOL CXTPImageManager::SetIconFromIcoData(const BYTE* pData, DWORD nSize, UINT nIDCommand,
                                          int nState, CSize szIcon) {
  if (!pData || nSize < 6) return FALSE;
  const WORD nType = *reinterpret_cast<const WORD*>(pData + 2);
  const WORD nCount = *reinterpret_cast<const WORD*>(pData + 4);
  if (nType != 1 || nCount == 0) return FALSE;
  if (nSize < 6u + 16u * nCount) return FALSE;
  BOOL bStored = FALSE;
  for (WORD i = 0; i < nCount; ++i) {
    const BYTE* pEntry = pData + 6 + 16 * i;
    const int cx = pEntry[0] ? pEntry[0] : 256;
    const int cy = pEntry[1] ? pEntry[1] : 256;
    if (szIcon != CSize(0, 0) && szIcon != CSize(cx, cy)) continue;
    const DWORD nBytes = *reinterpret_cast<const DWORD*>(pEntry + 8);
    const DWORD nOffset = *reinterpret_cast<const DWORD*>(pEntry + 12);
    // Every entry is checked against the real file before it is read.
    if (nOffset == 0 || nOffset >= nSize || nBytes > nSize - nOffset) continue;
    const BYTE* pImage = pData + nOffset;
    CXTPImageManagerImageHandle image;
    const BITMAPINFOHEADER* pbih = XTPIconDataHeader(pImage, nBytes);
    if (pbih && pbih->biBitCount == 32) {
      if (HBITMAP hbm = XTPAlphaBitmapFromIconData(pImage, nBytes)) image.SetBitmap(hbm);
    } else if (XTPIconDataFits(pImage, nBytes)) {
      HICON hIcon = ::CreateIconFromResourceEx(const_cast<PBYTE>(pImage), nBytes, TRUE, 0x30000,
                                               cx, cy, 0);
      if (hIcon) image.SetIcon(hIcon);
    }
    if (!image.IsEmpty() && SetIcon(image, nIDCommand, nState, CSize(cx, cy))) bStored = TRUE;
  }
  return bStored;
}

BOOL CXTPImageManager::SetIconFromResource(LPCTSTR lpszName, UINT nIDCommand, int nState,
                                           CSize szIcon) {
  HMODULE hModule = XTPGetResourceModule();
  if (::FindResourceW(hModule, lpszName, RT_GROUP_ICON)) {
    SetIconsFromGroupIcon(hModule, lpszName, nIDCommand, nState, szIcon);
    return TRUE;
  }
  CXTPImageManagerImageHandle image;
  if (!image.LoadIconResource(hModule, lpszName, FALSE, szIcon.cx, szIcon.cy)) return FALSE;
  return SetIcon(image, nIDCommand, nState, szIcon);
}

BOOL CXTPImageManager::SetIconsFromGroupIcon(HMODULE hModule, LPCTSTR lpszName, UINT nIDCommand,
                                             int nState, CSize szIcon) {
  HRSRC hRes = ::FindResourceW(hModule, lpszName, RT_GROUP_ICON);
  if (!hRes) {
    CXTPImageManagerImageHandle image;
    if (!image.LoadIconResource(hModule, lpszName, FALSE, szIcon.cx, szIcon.cy)) return FALSE;
    return SetIcon(image, nIDCommand, nState, szIcon);
  }
  HGLOBAL hGlobal = ::LoadResource(hModule, hRes);
  const BYTE* pData = hGlobal ? static_cast<const BYTE*>(::LockResource(hGlobal)) : nullptr;
  const DWORD nSize = ::SizeofResource(hModule, hRes);
  if (!pData || nSize < 6) return FALSE;
  const WORD nCount = *reinterpret_cast<const WORD*>(pData + 4);
  if (nSize < 6u + 14u * nCount) return FALSE;
  for (WORD i = 0; i < nCount; ++i) {
    const BYTE* pEntry = pData + 6 + 14 * i;
    const int cx = pEntry[0] ? pEntry[0] : 256;
    const int cy = pEntry[1] ? pEntry[1] : 256;
    if (szIcon != CSize(0, 0) && szIcon != CSize(cx, cy)) continue;
    const WORD nID = *reinterpret_cast<const WORD*>(pEntry + 12);
    CXTPImageManagerImageHandle image;
    if (!image.LoadIconResource(hModule, MAKEINTRESOURCEW(nID), FALSE, cx, cy)) return FALSE;
    if (!SetIcon(image, nIDCommand, nState, CSize(cx, cy))) return FALSE;
  }
  return TRUE;
}

void CXTPImageManager::AddImageList(HIMAGELIST hList, UINT nFirstCommand, BOOL bOwnsList) {
  if (!hList) return;
  m_arrLists.Add(new CXTPImageManagerImageList(hList, bOwnsList, nFirstCommand));
}

CXTPImageManagerImageList* CXTPImageManager::FindImageList(UINT nIDCommand) const {
  for (INT_PTR i = 0; i < m_arrLists.GetSize(); ++i) {
    if (m_arrLists[i]->Lookup(nIDCommand)) return m_arrLists[i];
  }
  return nullptr;
}

CXTPImageManagerIcon* CXTPImageManager::GetImage(UINT nIDCommand, int nWidth) const {
  if (CXTPImageManagerIconSet* pSet = GetIconSet(nIDCommand))
    return pSet->GetIcon(static_cast<UINT>(nWidth), TRUE);
  if (CXTPImageManagerImageList* pList = FindImageList(nIDCommand)) return pList->GetIcon(nIDCommand);
  return nullptr;
}

BOOL CXTPImageManager::HasIcon(UINT nIDCommand, int nWidth) const {
  CXTPImageManagerIconSet* pSet = GetIconSet(nIDCommand);
  if (pSet && pSet->GetIcon(static_cast<UINT>(nWidth), FALSE)) return TRUE;
  if (CXTPImageManagerImageList* pList = FindImageList(nIDCommand)) {
    if (nWidth == 0) return TRUE;
    int cx = 0, cy = 0;
    ImageList_GetIconSize(pList->m_hList, &cx, &cy);
    return cx == nWidth;
  }
  return FALSE;
}

void CXTPImageManager::RemoveAll() {
  for (auto* p = m_mapIconSets.PGetFirstAssoc(); p; p = m_mapIconSets.PGetNextAssoc(p)) {
    p->value->RemoveAll();
    p->value->InternalRelease();
  }
  m_mapIconSets.RemoveAll();
  for (INT_PTR i = 0; i < m_arrLists.GetSize(); ++i) {
    CXTPImageManagerImageList* pList = m_arrLists[i];
    if (pList->m_hList && pList->m_bOwnsList) ImageList_Destroy(pList->m_hList);
    pList->RemoveAll();
    pList->InternalRelease();
  }
  m_arrLists.RemoveAll();
  // Strips last: the icons above give their slots back first.
  for (auto* p = m_mapStrips.PGetFirstAssoc(); p; p = m_mapStrips.PGetNextAssoc(p)) delete p->value;
  m_mapStrips.RemoveAll();
}

void CXTPImageManager::DropDerivedImages() {
  for (auto* p = m_mapIconSets.PGetFirstAssoc(); p; p = m_mapIconSets.PGetNextAssoc(p))
    p->value->DropDerivedImages();
  for (INT_PTR i = 0; i < m_arrLists.GetSize(); ++i) m_arrLists[i]->RemoveAll();
}
