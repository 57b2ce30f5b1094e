// The icons of the image manager: one icon of one width with its state
// images, the icons of one command id, and a registered image list.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/common/XTPImageManagerImageHandle.h"

class CXTPImageManagerIconSet;
class CXTPImageManagerImageList;

// Image states.
enum XTPImageState {
  xtpImageNormal = 0,
  xtpImageDisabled = 1,
  xtpImageHot = 2,
  xtpImageChecked = 3,
  xtpImagePressed = 4,
};

class CXTPImageManagerIcon : public CCmdTarget {
 public:
  CXTPImageManagerIcon(UINT nCommand, int nWidth, int nHeight,
                       CXTPImageManagerIconSet* pSet = nullptr,
                       CXTPImageManagerImageList* pList = nullptr);
  ~CXTPImageManagerIcon() override;

  UINT GetID() const { return m_nCommand; }
  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }
  CXTPImageManagerImageList* GetImageList() const { return m_pList; }

  CXTPImageManagerImageHandle& GetIcon() { return m_hNormal; }
  CXTPImageManagerImageHandle& GetStateIcon(int nState);
  CXTPImageManagerImageHandle& GetHotIcon();
  CXTPImageManagerImageHandle& GetCheckedIcon();
  CXTPImageManagerImageHandle& GetPressedIcon();
  CXTPImageManagerImageHandle& GetDisabledIcon();
  CXTPImageManagerImageHandle& GetFadedIcon();
  CXTPImageManagerImageHandle& GetShadowIcon();
  BOOL HasDisabledIcon() const;

  void CreateFadedIcon();
  void CreateShadowIcon();
  // -1, -1: grey from the square root of the luminance; else a ramp from
  // clrDark to clrLight.
  void CreateDisabledIcon(COLORREF clrLight = COLORREF(-1), COLORREF clrDark = COLORREF(-1));

  void Draw(CDC* pDC, CPoint pt, CSize sz = CSize(0, 0));
  void Draw(CDC* pDC, CPoint pt, CXTPImageManagerImageHandle& image, CSize sz,
            COLORREF clrBk = CLR_NONE, COLORREF clrFg = CLR_NONE, UINT nStyle = 0);
  // The picture's non-white pixels in one colour; icons only.
  void DrawMono(CDC* pDC, CPoint pt, CXTPImageManagerImageHandle& image, CSize sz, COLORREF clr);

  void Clear();
  // Drops the faded, shadow and generated disabled images.
  void DropDerivedImages();
  // The binary form: height, schema, then the state images.
  void Serialize(CArchive& ar) override;

  BOOL m_bComposited = FALSE;
  UINT m_nCommand;
  int m_nWidth;
  int m_nHeight;
  CXTPImageManagerImageHandle m_hNormal;
  CXTPImageManagerImageHandle m_hFaded;
  CXTPImageManagerImageHandle m_hShadow;
  CXTPImageManagerImageHandle m_hHot;
  CXTPImageManagerImageHandle m_hChecked;
  CXTPImageManagerImageHandle m_hPressed;
  CXTPImageManagerImageHandle m_hDisabled;
  CXTPImageManagerImageHandle m_hDisabledAuto;
  CXTPImageManagerIconSet* m_pSet;
  CXTPImageManagerImageList* m_pList;

 protected:
  void SerializeImage(CArchive& ar, CXTPImageManagerImageHandle& image, int nSchema);
  void SetManagerOfHandles(CXTPImageManager* pManager);
  friend class CXTPImageManagerIconSet;
};

class CXTPImageManagerIconSet : public CCmdTarget {
 public:
  using CIconMap = CMap<UINT, UINT, CXTPImageManagerIcon*, CXTPImageManagerIcon*>;

  CXTPImageManagerIconSet(UINT nCommand, CXTPImageManager* pOwner);
  ~CXTPImageManagerIconSet() override;

  // 0: the narrowest, 1: the widest; else the exact width, or with bScaled
  // the nearest (ties to the first in map order).
  CXTPImageManagerIcon* GetIcon(UINT nWidth, BOOL bScaled = TRUE);
  CXTPImageManagerIcon* CreateIcon(UINT nWidth);
  void SetIcon(const CXTPImageManagerImageHandle& image, UINT nWidth);
  void SetDisabledIcon(const CXTPImageManagerImageHandle& image, UINT nWidth);
  void SetHotIcon(const CXTPImageManagerImageHandle& image, UINT nWidth);
  void SetCheckedIcon(const CXTPImageManagerImageHandle& image, UINT nWidth);
  void SetPressedIcon(const CXTPImageManagerImageHandle& image, UINT nWidth);
  void DropDerivedImages();
  void RemoveAll();

  UINT GetID() const { return m_nCommand; }
  CIconMap* GetIcons() { return &m_mapWidths; }
  CXTPImageManager* GetOwner() const { return m_pOwner; }

  CIconMap m_mapWidths;
  UINT m_nCommand;
  CXTPImageManager* m_pOwner;

 protected:
  void SetStateIcon(CXTPImageManagerImageHandle CXTPImageManagerIcon::*pImage,
                    const CXTPImageManagerImageHandle& image, UINT nWidth);
};

class CXTPImageManagerImageList : public CCmdTarget {
 public:
  CXTPImageManagerImageList(HIMAGELIST hList, BOOL bOwnsList, UINT nFirstCommand);
  ~CXTPImageManagerImageList() override;
  CXTPImageManagerImageList(const CXTPImageManagerImageList&) = delete;
  CXTPImageManagerImageList& operator=(const CXTPImageManagerImageList&) = delete;

  BOOL Lookup(UINT nCommand) const;
  // The cached icon of the id, made with the list's icon size.
  CXTPImageManagerIcon* GetIcon(UINT nCommand);
  void RemoveAll();

  HIMAGELIST m_hList;
  BOOL m_bOwnsList;
  UINT m_nFirstCommand;
  CMap<UINT, UINT, CXTPImageManagerIcon*, CXTPImageManagerIcon*> m_mapCache;
};
