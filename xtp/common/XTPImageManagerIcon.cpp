/*
 * Keeps the pictures of a command by width and by state, and finds the best one to draw. An icon
 * set maps widths to icons, and each icon holds the images supplied for its states plus faded,
 * shadow and disabled ones, which are made on first request and kept. Because these are cached,
 * the set's setters drop them whenever a source image changes. An image list instead creates light
 * icons on demand, which hold no pictures of their own and draw straight from the list.
 */
#include "xtp/common/XTPImageManagerIcon.h"

#include "xtp/common/XTPImageManager.h"

// --- CXTPImageManagerIcon ---------------------------------------------------

CXTPImageManagerIcon::CXTPImageManagerIcon(UINT nCommand, int nWidth, int nHeight,
                                           CXTPImageManagerIconSet* pSet,
                                           CXTPImageManagerImageList* pList)
    : m_nCommand(nCommand), m_nWidth(nWidth), m_nHeight(nHeight), m_pSet(pSet), m_pList(pList) {
  // Icons made by an image list have no set, so their handles get a null manager.
  SetManagerOfHandles(pSet ? pSet->m_pOwner : nullptr);
}

CXTPImageManagerIcon::~CXTPImageManagerIcon() { Clear(); }

void CXTPImageManagerIcon::SetManagerOfHandles(CXTPImageManager* pManager) {
  for (CXTPImageManagerImageHandle* p : {&m_hNormal, &m_hFaded, &m_hShadow, &m_hHot, &m_hChecked,
                                         &m_hPressed, &m_hDisabled, &m_hDisabledAuto})
    p->SetManager(pManager);
}

void CXTPImageManagerIcon::Clear() {
  for (CXTPImageManagerImageHandle* p : {&m_hNormal, &m_hFaded, &m_hShadow, &m_hHot, &m_hChecked,
                                         &m_hPressed, &m_hDisabled, &m_hDisabledAuto})
    p->Clear();
}

// Clears only the generated images; the getters build them again when next asked.
void CXTPImageManagerIcon::DropDerivedImages() {
  m_hFaded.Clear();
  m_hShadow.Clear();
  m_hDisabledAuto.Clear();
}

CXTPImageManagerImageHandle& CXTPImageManagerIcon::GetStateIcon(int nState) {
  switch (nState) {
    case xtpImageDisabled: return GetDisabledIcon();
    case xtpImageHot: return GetHotIcon();
    case xtpImageChecked: return GetCheckedIcon();
    case xtpImagePressed: return GetPressedIcon();
    default: return m_hNormal;
  }
}

// Checked and pressed images fall back to this one, so a missing state ends at the normal image in
// at most two steps.
CXTPImageManagerImageHandle& CXTPImageManagerIcon::GetHotIcon() {
  return !m_hHot.IsEmpty() ? m_hHot : m_hNormal;
}

CXTPImageManagerImageHandle& CXTPImageManagerIcon::GetCheckedIcon() {
  return !m_hChecked.IsEmpty() ? m_hChecked : GetHotIcon();
}

CXTPImageManagerImageHandle& CXTPImageManagerIcon::GetPressedIcon() {
  return !m_hPressed.IsEmpty() ? m_hPressed : GetHotIcon();
}

// Only looks, without generating anything, so it can be FALSE before GetDisabledIcon and TRUE
// after it.
BOOL CXTPImageManagerIcon::HasDisabledIcon() const {
  return !m_hDisabled.IsEmpty() || !m_hDisabledAuto.IsEmpty();
}

// A supplied disabled image wins over the generated one.
CXTPImageManagerImageHandle& CXTPImageManagerIcon::GetDisabledIcon() {
  if (!m_hDisabled.IsEmpty()) return m_hDisabled;
  if (m_hDisabledAuto.IsEmpty()) CreateDisabledIcon();
  return m_hDisabledAuto;
}

CXTPImageManagerImageHandle& CXTPImageManagerIcon::GetFadedIcon() {
  if (m_hFaded.IsEmpty()) CreateFadedIcon();
  return m_hFaded.IsEmpty() ? m_hNormal : m_hFaded;
}

// Has no fallback, unlike GetFadedIcon: the handle stays empty when the normal image is not
// shareable, and callers must be ready for that.
CXTPImageManagerImageHandle& CXTPImageManagerIcon::GetShadowIcon() {
  if (m_hShadow.IsEmpty()) CreateShadowIcon();
  return m_hShadow;
}

void CXTPImageManagerIcon::Draw(CDC* pDC, CPoint pt, CSize sz) {
  Draw(pDC, pt, m_hNormal, sz);
}

void CXTPImageManagerIcon::Draw(CDC* pDC, CPoint pt, CXTPImageManagerImageHandle& image, CSize sz,
                                COLORREF clrBk, COLORREF clrFg, UINT nStyle) {
  if (!pDC || !pDC->GetSafeHdc()) return;
  const int cx = sz.cx ? sz.cx : m_nWidth;
  // With no height given, the icon's proportions are kept; a zero m_nWidth would divide by zero
  // and so takes m_nHeight as it is.
  const int cy = sz.cy ? sz.cy : (m_nWidth ? m_nHeight * cx / m_nWidth : m_nHeight);
  // The image's index is its distance from the list's first command: 103 in a list starting at 100
  // is image 3. The image argument, and with it the state, plays no part here, while the colours
  // and nStyle are used only on this path.
  if (m_pList) {
    ImageList_DrawEx(m_pList->m_hList, static_cast<int>(m_nCommand - m_pList->m_nFirstCommand),
                     pDC->GetSafeHdc(), pt.x, pt.y, cx, cy, clrBk, clrFg,
                     nStyle | ILD_TRANSPARENT);
    return;
  }
  image.Draw(pDC, m_bComposited, pt, CSize(cx, cy));
}

// --- CXTPImageManagerIconSet ------------------------------------------------

CXTPImageManagerIconSet::CXTPImageManagerIconSet(UINT nCommand, CXTPImageManager* pOwner)
    : m_nCommand(nCommand), m_pOwner(pOwner) {}

CXTPImageManagerIconSet::~CXTPImageManagerIconSet() { RemoveAll(); }

void CXTPImageManagerIconSet::RemoveAll() {
  POSITION pos = m_mapWidths.GetStartPosition();
  while (pos) {
    UINT nWidth = 0;
    CXTPImageManagerIcon* pIcon = nullptr;
    m_mapWidths.GetNextAssoc(pos, nWidth, pIcon);
    // Another holder may keep the icon alive past the release, so its images are dropped
    // explicitly.
    pIcon->Clear();
    pIcon->InternalRelease();
  }
  m_mapWidths.RemoveAll();
}

// Widths 0 and 1 are requests for the smallest and the largest icon. With 16, 24 and 32 present, 0
// gives 16, 1 gives 32, and a scaled request for 22 gives 24. The icon returned may therefore
// differ from nWidth, and it still belongs to the set.
CXTPImageManagerIcon* CXTPImageManagerIconSet::GetIcon(UINT nWidth, BOOL bScaled) {
  if (m_mapWidths.IsEmpty()) return nullptr;
  if (nWidth == 0 || nWidth == 1) {
    CXTPImageManagerIcon* pBest = nullptr;
    UINT nBest = 0;
    for (const CIconMap::CPair* p = m_mapWidths.PGetFirstAssoc(); p;
         p = m_mapWidths.PGetNextAssoc(p)) {
      if (!pBest || (nWidth == 0 ? p->key < nBest : p->key > nBest)) {
        pBest = p->value;
        nBest = p->key;
      }
    }
    return pBest;
  }
  CXTPImageManagerIcon* pIcon = nullptr;
  if (m_mapWidths.Lookup(nWidth, pIcon)) return pIcon;
  if (!bScaled) return nullptr;
  CXTPImageManagerIcon* pBest = nullptr;
  long long nBestDistance = 0;
  for (const CIconMap::CPair* p = m_mapWidths.PGetFirstAssoc(); p;
       p = m_mapWidths.PGetNextAssoc(p)) {
    // Both widths are unsigned, so 16 - 22 would wrap to a huge distance without the wider signed
    // type. On a tie the first icon in map order stays.
    long long nDistance = static_cast<long long>(p->key) - nWidth;
    if (nDistance < 0) nDistance = -nDistance;
    if (!pBest || nDistance < nBestDistance) {
      pBest = p->value;
      nBestDistance = nDistance;
    }
  }
  return pBest;
}

CXTPImageManagerIcon* CXTPImageManagerIconSet::CreateIcon(UINT nWidth) {
  CXTPImageManagerIcon* pIcon = nullptr;
  if (m_mapWidths.Lookup(nWidth, pIcon)) return pIcon;
  // The height of 15 holds only until SetIcon takes the real size from the picture.
  pIcon = new CXTPImageManagerIcon(m_nCommand, static_cast<int>(nWidth), 15, this);
  m_mapWidths.SetAt(nWidth, pIcon);
  return pIcon;
}

void CXTPImageManagerIconSet::SetIcon(const CXTPImageManagerImageHandle& image, UINT nWidth) {
  CXTPImageManagerIcon* pIcon = CreateIcon(nWidth);
  // Clears the state images too, so SetIcon has to come before the setters for hot, checked,
  // pressed and disabled images.
  pIcon->Clear();
  pIcon->m_hNormal.CopyFrom(image);
  // The icon takes the picture's true size, while its key in the map remains nWidth.
  pIcon->m_nWidth = pIcon->m_hNormal.m_szImage.cx;
  pIcon->m_nHeight = pIcon->m_hNormal.m_szImage.cy;
  DropDerivedImages();
}

// Shared by the four state setters, with the member pointer choosing the handle. An unknown width
// gets a new icon whose normal image is still empty.
void CXTPImageManagerIconSet::SetStateIcon(
    CXTPImageManagerImageHandle CXTPImageManagerIcon::*pImage,
    const CXTPImageManagerImageHandle& image, UINT nWidth) {
  CXTPImageManagerIcon* pIcon = CreateIcon(nWidth);
  pIcon->DropDerivedImages();
  (pIcon->*pImage).CopyFrom(image);
}

void CXTPImageManagerIconSet::SetDisabledIcon(const CXTPImageManagerImageHandle& image,
                                              UINT nWidth) {
  SetStateIcon(&CXTPImageManagerIcon::m_hDisabled, image, nWidth);
}

void CXTPImageManagerIconSet::SetHotIcon(const CXTPImageManagerImageHandle& image, UINT nWidth) {
  SetStateIcon(&CXTPImageManagerIcon::m_hHot, image, nWidth);
}

void CXTPImageManagerIconSet::SetCheckedIcon(const CXTPImageManagerImageHandle& image,
                                             UINT nWidth) {
  SetStateIcon(&CXTPImageManagerIcon::m_hChecked, image, nWidth);
}

void CXTPImageManagerIconSet::SetPressedIcon(const CXTPImageManagerImageHandle& image,
                                             UINT nWidth) {
  SetStateIcon(&CXTPImageManagerIcon::m_hPressed, image, nWidth);
}

void CXTPImageManagerIconSet::DropDerivedImages() {
  for (CIconMap::CPair* p = m_mapWidths.PGetFirstAssoc(); p; p = m_mapWidths.PGetNextAssoc(p))
    p->value->DropDerivedImages();
}

// --- CXTPImageManagerImageList ----------------------------------------------

CXTPImageManagerImageList::CXTPImageManagerImageList(HIMAGELIST hList, BOOL bOwnsList,
                                                     UINT nFirstCommand)
    : m_hList(hList), m_bOwnsList(bOwnsList), m_nFirstCommand(nFirstCommand) {}

CXTPImageManagerImageList::~CXTPImageManagerImageList() { RemoveAll(); }

BOOL CXTPImageManagerImageList::Lookup(UINT nCommand) const {
  if (!m_hList || nCommand < m_nFirstCommand) return FALSE;
  // The test above keeps this unsigned difference from wrapping. A list of 5 images starting at
  // 100 covers commands 100 to 104.
  return nCommand - m_nFirstCommand < static_cast<UINT>(ImageList_GetImageCount(m_hList));
}

// Creates an icon the first time its command is asked for and returns the same one afterwards. The
// cache holds the reference, so the pointer is valid only until RemoveAll unless the caller adds
// its own.
CXTPImageManagerIcon* CXTPImageManagerImageList::GetIcon(UINT nCommand) {
  if (!Lookup(nCommand)) return nullptr;
  CXTPImageManagerIcon* pIcon = nullptr;
  if (m_mapCache.Lookup(nCommand, pIcon)) return pIcon;
  int cx = 0, cy = 0;
  ImageList_GetIconSize(m_hList, &cx, &cy);
  pIcon = new CXTPImageManagerIcon(nCommand, cx, cy, nullptr, this);
  m_mapCache.SetAt(nCommand, pIcon);
  return pIcon;
}

// Releases the cache's references first and only then empties the map, which would otherwise lose
// the pointers.
void CXTPImageManagerImageList::RemoveAll() {
  for (auto* p = m_mapCache.PGetFirstAssoc(); p; p = m_mapCache.PGetNextAssoc(p))
    p->value->InternalRelease();
  m_mapCache.RemoveAll();
}
