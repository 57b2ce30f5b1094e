// One cell of the EditTable's grid, owned by its row array. Its appearance,
// cell type and combo data are shared objects named by their list nodes.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CZELBuffer;
class CZELReader;
class CZELImage;

class CCell : public CObject {
 public:
  CCell();
  // Text empty; shared references and merge spans copied without touching
  // any reference count; check state cleared; the picture only with
  // bKeepContent.
  CCell(const CCell& source, BOOL bKeepContent);
  ~CCell() override;

  virtual bool Write(CZELBuffer& writer);
  virtual void Read(CZELReader& reader, int nVersion);
  virtual BOOL IsHeader() const { return FALSE; }

  // The own picture's frame count and transparent-colour text as the cell's
  // record stores them; a picture read from a record whose source no longer
  // loads is empty but keeps the stored ones.
  int GetPictureFrameCount() const;
  CString GetPictureTransparentColor() const;

  CString m_strText;
  POSITION m_pAppearance = nullptr;
  POSITION m_pType = nullptr;
  POSITION m_pComboData = nullptr;
  signed char m_nMergeCols = 0;
  signed char m_nMergeRows = 0;
  DWORD m_nFlags = 4;
  int m_nImageIndex = -1;
  CZELImage* m_pImage = nullptr;

  CCell(const CCell&) = delete;
  CCell& operator=(const CCell&) = delete;
};

typedef CArray<CCell*, CCell*> CCellRow;
