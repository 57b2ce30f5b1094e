// An item as drag data: its class and keys in the panel's clipboard format.
// The reader takes blocks from any drag source, other processes included.
#include <string.h>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"
#include "xtp/taskpanel/XTPTaskPanelItem.h"

namespace {

// Writer and reader both set this schema, so they take the same branches in DoPropExchange. The
// value passes the tests for more than 8 and more than 17 there, so visibility, padding and item
// data travel too.
constexpr int kTaskPanelDragSchema = 39;

}  // namespace

CLIPFORMAT CXTPTaskPanelItem::GetClipboardFormat() {
  // Windows gives the same number for the same name to each process of a session, which lets a
  // drag cross processes. The static registers it once.
  static const CLIPFORMAT cf = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"TaskPanelGroupItem"));
  return cf;
}

BOOL CXTPTaskPanelItem::CacheDragData(COleDataSource* pSource, BOOL bText) {
  if (pSource == nullptr) return FALSE;
  HGLOBAL hData = nullptr;
  try {
    CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, 4096);
    CArchive ar(&file, CArchive::store);
    CXTPPropExchangeArchive px(ar);
    px.m_nSchema = kTaskPanelDragSchema;
    // The class goes before the keys because the reader must create the object before it can load
    // anything into it.
    ar.WriteClass(GetRuntimeClass());
    DoPropExchange(&px);
    // Closing flushes the archive's buffer into the file; taking the length or the handle earlier
    // would lose the buffered bytes.
    ar.Close();
    const SIZE_T nLength = static_cast<SIZE_T>(file.GetLength());
    hData = file.Detach();
    if (hData && nLength) {
      // The file grows in steps of 4096 bytes, so the block is cut to what was written. If that
      // fails the old handle is still valid and is used as it is.
      HGLOBAL hShrunk = ::GlobalReAlloc(hData, nLength, GMEM_MOVEABLE);
      if (hShrunk) hData = hShrunk;
    }
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  } catch (...) {
    return FALSE;
  }
  if (hData == nullptr) return FALSE;
  // From here on the data source owns the handle, so it must not be freed below.
  pSource->CacheGlobalData(GetClipboardFormat(), hData);

  // The group test also guards the cast: an item that is not a group is taken to be a
  // CXTPTaskPanelGroupItem.
  if (bText && !IsGroup()) {
    const CString strText = static_cast<CXTPTaskPanelGroupItem*>(this)->GetDragText();
    if (!strText.IsEmpty()) {
      const int nBytes = ::WideCharToMultiByte(CP_ACP, 0, strText, strText.GetLength(), nullptr, 0,
                                               nullptr, nullptr);
      // The conversion is given an explicit length and writes no terminator, hence the extra byte:
      // three ANSI characters need a block of four.
      HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<SIZE_T>(nBytes) + 1);
      if (hText == nullptr) return FALSE;
      char* p = static_cast<char*>(::GlobalLock(hText));
      if (p == nullptr) {
        ::GlobalFree(hText);
        return FALSE;
      }
      ::WideCharToMultiByte(CP_ACP, 0, strText, strText.GetLength(), p, nBytes, nullptr, nullptr);
      p[nBytes] = '\0';
      ::GlobalUnlock(hText);
      pSource->CacheGlobalData(CF_TEXT, hText);
    }
  }
  return TRUE;
}

CXTPTaskPanelItem* CXTPTaskPanelItem::CreateFromBlock(const BYTE* pData, SIZE_T nSize) {
  // The upper limit keeps the cast to UINT for the memory file from cutting off the size.
  if (pData == nullptr || nSize == 0 || nSize > 0x7FFFFFFF) return nullptr;
  CXTPTaskPanelItem* pItem = nullptr;
  try {
    // A fixed file over the block: nothing reads past its real size, and
    // strings and sections are read piece by piece, so that no length or
    // count the bytes do not back allocates more than they hold.
    CMemFile file(const_cast<BYTE*>(pData), static_cast<UINT>(nSize));
    CArchive ar(&file, CArchive::load);
    UINT nSchema = 0;
    CRuntimeClass* pClass = ar.ReadClass(RUNTIME_CLASS(CXTPTaskPanelItem), &nSchema);
    if (pClass == nullptr || pClass->m_pfnCreateObject == nullptr) return nullptr;
    CObject* pObject = pClass->CreateObject();
    if (pObject == nullptr) return nullptr;
    // The class name comes from the block, so the object's type is checked before the cast. Only a
    // checked object reaches pItem, which the handlers release.
    if (!pObject->IsKindOf(RUNTIME_CLASS(CXTPTaskPanelItem))) {
      delete pObject;
      return nullptr;
    }
    pItem = static_cast<CXTPTaskPanelItem*>(pObject);
    CXTPPropExchangeArchive px(ar);
    px.m_nSchema = kTaskPanelDragSchema;
    pItem->DoPropExchange(&px);
    ar.Close();
  } catch (CException* e) {
    e->Delete();
    // A failure while loading gives up the new item's only reference, so a half-loaded item is not
    // returned.
    if (pItem) pItem->InternalRelease();
    return nullptr;
  } catch (...) {
    if (pItem) pItem->InternalRelease();
    return nullptr;
  }
  return pItem;
}

// On success the caller receives the new item's reference. The handle from GetGlobalData belongs
// to this method and is freed once the item has been built.
CXTPTaskPanelItem* CXTPTaskPanelItem::CreateFromOleData(COleDataObject* pDataObject) {
  if (pDataObject == nullptr) return nullptr;
  HGLOBAL hData = pDataObject->GetGlobalData(GetClipboardFormat());
  if (hData == nullptr) return nullptr;
  CXTPTaskPanelItem* pItem = nullptr;
  // GlobalSize can be larger than the size the source asked for, so the block may end in bytes
  // that are not part of the item.
  const SIZE_T nSize = ::GlobalSize(hData);
  const BYTE* p = static_cast<const BYTE*>(::GlobalLock(hData));
  if (p) {
    pItem = CreateFromBlock(p, nSize);
    ::GlobalUnlock(hData);
  }
  ::GlobalFree(hData);
  return pItem;
}
