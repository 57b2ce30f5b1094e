#include "xtp/common/XTPResourceImageList.h"

#include "xtp/common/XTPResourceImage.h"

IMPLEMENT_DYNCREATE(CXTPResourceImageList, CXTPResourceImages)

CXTPResourceImageList::CXTPResourceImageList() { m_mapBitmaps.InitHashTable(17); }

CXTPResourceImageList::~CXTPResourceImageList() {
  POSITION pos = m_mapBitmaps.GetStartPosition();
  while (pos) {
    UINT nID = 0;
    CXTPResourceImage* pImage = nullptr;
    m_mapBitmaps.GetNextAssoc(pos, nID, pImage);
    if (pImage) pImage->InternalRelease();
  }
  m_mapBitmaps.RemoveAll();
  m_mapValues.RemoveAll();
}

BOOL CXTPResourceImageList::SetBitmap(CXTPResourceImage* pImage, UINT nID) {
  if (!pImage) return FALSE;
  pImage->InternalAddRef();
  CXTPResourceImage* pOld = nullptr;
  if (m_mapBitmaps.Lookup(nID, pOld) && pOld) pOld->InternalRelease();
  m_mapBitmaps.SetAt(nID, pImage);
  return TRUE;
}

CXTPResourceImage* CXTPResourceImageList::GetBitmap(UINT nID) const {
  CXTPResourceImage* pImage = nullptr;
  m_mapBitmaps.Lookup(nID, pImage);
  return pImage;
}
