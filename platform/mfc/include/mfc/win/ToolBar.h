// The least tool bar: the buttons and image size of a toolbar resource and
// its bitmap, loaded without a window. Enough for the code that reads a
// tool bar's layout from the resources.
#pragma once

#include <windows.h>

#include "mfc/core/Array.h"
#include "mfc/win/GdiObjects.h"
#include "mfc/win/Wnd.h"

#ifndef RT_TOOLBAR
#define RT_TOOLBAR MAKEINTRESOURCE(241)
#endif

namespace zel::mfc {

// A toolbar resource: version 1, image width and height, the item count,
// then one command id per item (0 for a separator), all 16-bit words.
struct ToolBarResource {
  int cxImage = 0;
  int cyImage = 0;
  CArray<UINT, UINT> ids;
};
// FALSE (out untouched) for data too short for its count or of another version.
BOOL ParseToolBarResource(const void* pData, DWORD cbData, ToolBarResource& out);

}  // namespace zel::mfc

class CToolBar : public CWnd {
  DECLARE_DYNAMIC(CToolBar)
 public:
  CToolBar() = default;
  ~CToolBar() override;

  // The toolbar resource and the bitmap of the same name, both found with
  // AfxFindResourceHandle; FALSE when either is missing or malformed (the
  // bar is then unchanged).
  BOOL LoadToolBar(LPCTSTR lpszResourceName);
  BOOL LoadToolBar(UINT nIDResource) { return LoadToolBar(MAKEINTRESOURCE(nIDResource)); }
  BOOL LoadBitmap(LPCTSTR lpszResourceName);
  BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }

  BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
  // The button is the image plus 7 pixels each way, as the tool bar draws it.
  void SetSizes(SIZE sizeButton, SIZE sizeImage);

  int GetCount() const { return int(m_arrIDs.GetSize()); }
  // 0 for a separator or an index out of range.
  UINT GetItemID(int nIndex) const;
  int CommandToIndex(UINT nIDFind) const;
  CSize GetImageSize() const { return m_sizeImage; }
  CSize GetButtonSize() const { return m_sizeButton; }
  HBITMAP GetBitmap() const { return HBITMAP(m_bitmap.GetSafeHandle()); }

 protected:
  CArray<UINT, UINT> m_arrIDs;
  CSize m_sizeImage{16, 15};
  CSize m_sizeButton{23, 22};
  CBitmap m_bitmap;
};
