// Controls of fixed sizes for the group layout: a large button when the
// layout gives it style 4, a small one at 3, an icon at 2; a gallery that
// tells its item metrics. Groups are described by strings: 'L' a large
// button (it gets a large icon), 'S' a small one, 'G' a gallery, '|' makes
// the next control begin a group.
#pragma once

#include <string>

#include "xtp/commandbars/XTPControls.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerImageHandle.h"
#include "xtp/ribbon/XTPRibbonGroupLayout.h"
#include "xtp/ribbon/tests/RibbonTesting.h"

// Each test program includes this header once (the run-time classes are
// defined here, so that the popups' copies are of the same class).
class CFixedSizeControl : public CXTPControlButton {
  DECLARE_DYNCREATE(CFixedSizeControl)

 public:
  CSize GetSize(CDC* /*pDC*/) override {
    switch (GetStyle()) {
      case xtpButtonIconAndCaptionBelow:
        return CSize(m_nLargeWidth, 66);
      case xtpButtonIcon:
        return CSize(23, 22);
      default:
        return CSize(m_nSmallWidth, 22);
    }
  }
  int m_nLargeWidth = 40;
  int m_nSmallWidth = 60;
};

class CFixedGallery : public CFixedSizeControl, public CXTPRibbonGalleryLayout {
  DECLARE_DYNCREATE(CFixedGallery)

 public:
  CFixedGallery() { m_controlType = xtpControlGallery; }
  CSize GetSize(CDC* /*pDC*/) override {
    return GetStyle() == xtpButtonIconAndCaptionBelow ? CSize(44, 66) : CSize(m_nWidth0, 66);
  }
  int GetLayoutItemWidth() const override { return m_nItemWidth; }
  int GetLayoutItemCount() const override { return m_nItems; }
  CRect GetLayoutBorders() const override { return CRect(2, 0, 2, 0); }
  int GetLayoutResizeOptions() const override { return 1; }
  int m_nWidth0 = 104;
  int m_nItemWidth = 20;
  int m_nItems = 10;
};

IMPLEMENT_DYNCREATE(CFixedSizeControl, CXTPControlButton)
IMPLEMENT_DYNCREATE(CFixedGallery, CFixedSizeControl)

// A group of the described controls, ids from nFirstId; large buttons get
// an icon of the bar's large width.
// The image manager outlives a bed: a new bed starts without the icons of
// earlier ones.
class LayoutTestBed : public RibbonTestBed {
 public:
  LayoutTestBed() { pRibbon->GetImageManager()->RemoveAll(); }
};

inline CXTPRibbonGroup* AddDescribedGroup(RibbonTestBed& bed, CXTPRibbonTab* pTab,
                                          const char* pszControls, int nFirstId,
                                          LPCTSTR lpszCaption = L"") {
  CXTPRibbonGroup* pGroup = pTab->GetGroups()->Add(lpszCaption, -1);
  const CSize szLarge = bed.pRibbon->GetIconSize(TRUE);
  BOOL bBeginGroup = FALSE;
  int nId = nFirstId;
  for (const char* p = pszControls; *p; ++p) {
    if (*p == '|') {
      bBeginGroup = TRUE;
      continue;
    }
    CXTPControl* pControl =
        *p == 'G' ? static_cast<CXTPControl*>(new CFixedGallery) : new CFixedSizeControl;
    pControl = pGroup->AddControl(pControl, nId);  // the bar's collection takes it
    if (*p == 'L') {
      HICON hIcon = ::LoadIconW(nullptr, MAKEINTRESOURCEW(32512));
      CXTPImageManagerImageHandle handle(::CopyIcon(hIcon), FALSE);
      bed.pRibbon->GetImageManager()->SetIcon(handle, static_cast<UINT>(nId), 0, szLarge);
    }
    pControl->SetBeginGroup(bBeginGroup);
    bBeginGroup = FALSE;
    ++nId;
  }
  return pGroup;
}

// The ribbon styles of the group's records: "4" large, "3" small, "2" icon.
inline std::string RibbonStyles(CXTPRibbonGroup* pGroup) {
  std::string s;
  for (int i = 0; i < pGroup->GetCount(); ++i)
    s += static_cast<char>('0' + pGroup->GetAt(i)->m_nGroupStyle);
  return s;
}
