// The stored form of icon sets: the property exchange of sets and icons,
// and the icon's binary form.
#include "mfc/core/Exceptions.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeSection.h"

namespace {

const wchar_t kCheckSum[] = L"CXTPImageManagerIcons";

// Holds a bitmap until the end of the scope unless released.
struct CBitmapHolder {
  HBITMAP h = nullptr;
  ~CBitmapHolder() {
    if (h) ::DeleteObject(h);
  }
  HBITMAP Release() {
    HBITMAP r = h;
    h = nullptr;
    return r;
  }
};

}  // namespace

void CXTPImageManagerIcon::SerializeImage(CArchive& ar, CXTPImageManagerImageHandle& image,
                                          int nSchema) {
  if (ar.IsStoring()) {
    CXTPImageManagerImageHandle standalone;
    standalone.CopyFrom(image);
    if (standalone.IsEmpty()) {
      ar.WriteCount(0);
      ar.WriteCount(0);
    } else if (standalone.m_hBitmap) {
      standalone.PreMultiply();
      CXTPImageManager::WriteBitmap(ar, standalone.m_hBitmap);
      ar.WriteCount(0);
    } else {
      ICONINFO ii = {};
      if (standalone.m_hIcon && ::GetIconInfo(standalone.m_hIcon, &ii)) {
        CXTPImageManager::WriteBitmap(ar, ii.hbmColor);
        CXTPImageManager::WriteBitmap(ar, ii.hbmMask);
        if (ii.hbmColor) ::DeleteObject(ii.hbmColor);
        if (ii.hbmMask) ::DeleteObject(ii.hbmMask);
      } else {
        ar.WriteCount(0);
        ar.WriteCount(0);
      }
    }
    return;
  }

  CBitmapHolder color, mask;
  color.h = CXTPImageManager::ReadBitmap(ar);
  mask.h = CXTPImageManager::ReadBitmap(ar);
  CXTPImageManagerImageHandle loaded;
  if (color.h && mask.h) {
    BITMAP bm = {};
    ::GetObject(color.h, sizeof(bm), &bm);
    HIMAGELIST hList = ImageList_Create(bm.bmWidth, bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight,
                                        ILC_COLOR24 | ILC_MASK, 0, 1);
    if (hList) {
      if (ImageList_Add(hList, color.h, mask.h) >= 0) {
        if (HICON hIcon = ImageList_GetIcon(hList, 0, ILD_NORMAL)) loaded.SetIcon(hIcon);
      }
      ImageList_Destroy(hList);
    }
  } else if (color.h) {
    DIBSECTION ds = {};
    const BOOL bSection = ::GetObject(color.h, sizeof(ds), &ds) == sizeof(ds);
    HBITMAP hbm = color.Release();
    if (nSchema > 24 && bSection && ds.dsBm.bmBitsPixel == 32 && ds.dsBm.bmBits)
      loaded.SetAlphaBitmap(hbm, static_cast<LPBYTE>(ds.dsBm.bmBits));
    else
      loaded.SetBitmap(hbm);
  }
  image.CopyFrom(loaded);
}

void CXTPImageManagerIcon::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<LONG>(m_nHeight);
    ar << static_cast<LONG>(XTP_IMAGEMANAGER_SCHEMA);
    SerializeImage(ar, m_hNormal, XTP_IMAGEMANAGER_SCHEMA);
    SerializeImage(ar, m_hDisabled, XTP_IMAGEMANAGER_SCHEMA);
    SerializeImage(ar, m_hHot, XTP_IMAGEMANAGER_SCHEMA);
    SerializeImage(ar, m_hChecked, XTP_IMAGEMANAGER_SCHEMA);
    SerializeImage(ar, m_hPressed, XTP_IMAGEMANAGER_SCHEMA);
    return;
  }
  LONG nHeight = 0, nSchema = 0;
  ar >> nHeight;
  ar >> nSchema;
  m_nHeight = nHeight;
  SerializeImage(ar, m_hNormal, nSchema);
  SerializeImage(ar, m_hDisabled, nSchema);
  SerializeImage(ar, m_hHot, nSchema);
  if (nSchema > 7) SerializeImage(ar, m_hChecked, nSchema);
  if (nSchema > 16) SerializeImage(ar, m_hPressed, nSchema);
}

void CXTPImageManager::ExchangeIconSet(UINT nCommand, CXTPPropExchange* pPX) {
  if (nCommand > m_nLastCustomId) m_nLastCustomId = nCommand;
  CString strCheckSum = kCheckSum;
  pPX->ExchangeProp(L"CheckSum", VT_LPSTR, &strCheckSum, kCheckSum);

  if (pPX->IsLoading()) {
    if (strCheckSum != kCheckSum) AfxThrowArchiveException(CArchiveException::badClass);
    CXTPImageManagerIconSet* pSet = GetIconSet(nCommand);
    if (pSet) {
      pSet->RemoveAll();
    } else {
      pSet = new CXTPImageManagerIconSet(nCommand, this);
      m_mapIconSets.SetAt(nCommand, pSet);
    }
    CXTPPropExchangeEnumeratorPtr pEnum(pPX->GetEnumerator(L"Icon"));
    POSITION posEnum = pEnum->GetPosition(0);
    while (posEnum) {
      CXTPPropExchangeSection secIcon(pEnum->GetNext(posEnum));
      LONG nWidth = 16;
      secIcon->ExchangeProp(L"Width", VT_I4, &nWidth);
      auto* pIcon = new CXTPImageManagerIcon(nCommand, nWidth, 15, pSet);
      try {
        PX_SerializeObject(&*secIcon, L"Data", pIcon);
      } catch (...) {
        pIcon->InternalRelease();
        throw;
      }
      CXTPImageManagerIcon* pOld = nullptr;
      if (pSet->m_mapWidths.Lookup(static_cast<UINT>(nWidth), pOld)) pOld->InternalRelease();
      pSet->m_mapWidths.SetAt(static_cast<UINT>(nWidth), pIcon);
    }
    return;
  }

  CXTPImageManagerIconSet* pSet = GetIconSet(nCommand);
  CXTPPropExchangeEnumeratorPtr pEnum(pPX->GetEnumerator(L"Icon"));
  POSITION posEnum =
      pEnum->GetPosition(pSet ? static_cast<DWORD>(pSet->m_mapWidths.GetCount()) : 0);
  const CXTPImageManagerIconSet::CIconMap::CPair* pPair =
      pSet ? pSet->m_mapWidths.PGetFirstAssoc() : nullptr;
  while (posEnum && pPair) {
    CXTPPropExchangeSection secIcon(pEnum->GetNext(posEnum));
    LONG nWidth = static_cast<LONG>(pPair->key);
    secIcon->ExchangeProp(L"Width", VT_I4, &nWidth);
    PX_SerializeObject(&*secIcon, L"Data", pPair->value);
    pPair = pSet->m_mapWidths.PGetNextAssoc(pPair);
  }
}

void CXTPImageManager::DoPropExchange(UINT nCommand, CXTPPropExchange* pPX) {
  if (pPX) ExchangeIconSet(nCommand, pPX);
}

void CXTPImageManager::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPPropExchangeEnumeratorPtr pEnum(pPX->GetEnumerator(L"IconSet"));
  if (pPX->IsLoading()) RemoveAll();
  POSITION posEnum = pEnum->GetPosition(static_cast<DWORD>(m_mapIconSets.GetCount()));
  const CIconSetMap::CPair* pPair = m_mapIconSets.PGetFirstAssoc();
  while (posEnum) {
    CXTPPropExchangeSection secSet(pEnum->GetNext(posEnum));
    LONG nID = 0;
    if (pPX->IsStoring()) {
      if (!pPair) break;
      nID = static_cast<LONG>(pPair->key);
      pPair = m_mapIconSets.PGetNextAssoc(pPair);
    }
    secSet->ExchangeProp(L"Id", VT_I4, &nID);
    ExchangeIconSet(static_cast<UINT>(nID), &*secSet);
  }
}

void CXTPImageManager::Serialize(CArchive& ar) {
  CXTPPropExchangeArchive px(ar);
  px.m_nSchema = XTP_PROPEXCHANGE_SCHEMA;
  DoPropExchange(&px);
}
