#pragma once

#include "xtp/common/XTPResourceImages.h"

// A theme that also keeps pictures by numeric id.
class CXTPResourceImageList : public CXTPResourceImages {
  DECLARE_DYNCREATE(CXTPResourceImageList)

 public:
  CXTPResourceImageList();
  ~CXTPResourceImageList() override;

  // Adds a reference to pImage and releases the picture that had the id.
  BOOL SetBitmap(CXTPResourceImage* pImage, UINT nID);
  CXTPResourceImage* GetBitmap(UINT nID) const;

 protected:
  CMap<UINT, UINT, CXTPResourceImage*, CXTPResourceImage*> m_mapBitmaps;
};
