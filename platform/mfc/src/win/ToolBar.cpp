/*
 * Loads toolbar descriptions from resources and keeps the button ids, their sizes and the image
 * bitmap. LoadToolBar finds the RT_TOOLBAR data, has ParseToolBarResource check and decode it,
 * then loads the bitmap of the same name and stores the ids and sizes. SetButtons replaces the ids
 * directly. GetItemID and CommandToIndex translate between a button's position and its command id.
 */
#include "mfc/win/ToolBar.h"

#include "mfc/win/Module.h"

IMPLEMENT_DYNAMIC(CToolBar, CWnd)

namespace zel::mfc {

// The data is a run of WORDs: version, image width, image height, count, then one id per entry.
// Nothing is written to out until all checks have passed.
BOOL ParseToolBarResource(const void* pData, DWORD cbData, ToolBarResource& out) {
  if (!pData || cbData < 4 * sizeof(WORD)) return FALSE;
  const WORD* pWords = static_cast<const WORD*>(pData);
  const WORD wVersion = pWords[0], wCount = pWords[3];
  if (wVersion != 1) return FALSE;
  // The count comes from the data, so it is checked against the real size before the ids are read:
  // 3 ids need (4 + 3) * 2 = 14 bytes.
  if ((4 + DWORD(wCount)) * sizeof(WORD) > cbData) return FALSE;
  out.cxImage = pWords[1];
  out.cyImage = pWords[2];
  out.ids.SetSize(wCount);
  for (WORD i = 0; i < wCount; ++i) out.ids[i] = pWords[4 + i];
  return TRUE;
}

}  // namespace zel::mfc

CToolBar::~CToolBar() { m_bitmap.DeleteObject(); }

BOOL CToolBar::LoadToolBar(LPCTSTR lpszResourceName) {
  if (!lpszResourceName) return FALSE;
  HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_TOOLBAR);
  HRSRC hRsrc = hInst ? ::FindResourceW(hInst, lpszResourceName, RT_TOOLBAR) : nullptr;
  if (!hRsrc) return FALSE;
  HGLOBAL hGlobal = ::LoadResource(hInst, hRsrc);
  const void* pData = hGlobal ? ::LockResource(hGlobal) : nullptr;
  zel::mfc::ToolBarResource resource;
  if (!zel::mfc::ParseToolBarResource(pData, ::SizeofResource(hInst, hRsrc), resource))
    return FALSE;
  // Loaded before the ids and sizes are stored, so a missing bitmap leaves the old ones in place.
  if (!LoadBitmap(lpszResourceName)) return FALSE;
  m_arrIDs.Copy(resource.ids);
  // A button is 7 pixels larger than its image each way: a 16 by 15 image gives a 23 by 22 button.
  SetSizes(CSize(resource.cxImage + 7, resource.cyImage + 7),
           CSize(resource.cxImage, resource.cyImage));
  return TRUE;
}

BOOL CToolBar::LoadBitmap(LPCTSTR lpszResourceName) {
  HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
  HBITMAP hBitmap = hInst ? ::LoadBitmapW(hInst, lpszResourceName) : nullptr;
  if (!hBitmap) return FALSE;
  // The old bitmap goes only once the new one is loaded, so a failed load keeps it.
  m_bitmap.DeleteObject();
  if (!m_bitmap.Attach(hBitmap)) {
    ::DeleteObject(hBitmap);
    return FALSE;
  }
  return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
  if (nIDCount < 0 || (nIDCount > 0 && !lpIDArray)) return FALSE;
  m_arrIDs.SetSize(nIDCount);
  for (int i = 0; i < nIDCount; ++i) m_arrIDs[i] = lpIDArray[i];
  return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage) {
  m_sizeButton = sizeButton;
  m_sizeImage = sizeImage;
}

// An index out of range gives 0, the same answer as an entry whose id is 0.
UINT CToolBar::GetItemID(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_arrIDs[nIndex] : 0;
}

// With duplicate ids the first position wins; -1 means the id is not there.
int CToolBar::CommandToIndex(UINT nIDFind) const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_arrIDs[i] == nIDFind) return i;
  return -1;
}
