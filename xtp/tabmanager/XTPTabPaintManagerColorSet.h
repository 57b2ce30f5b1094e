// The colours of a strip: header, client area, the face and text of each tab
// by state, the 3-D edges and outlines, and the navigate buttons.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/base/XTPPaintManagerColor.h"

// Used only through pointers here, so declarations are enough and the manager headers stay out of
// this one.
class CXTPTabManager;
class CXTPTabManagerItem;
class CXTPTabManagerNavigateButton;
class CXTPTabPaintManager;

// Base of the colour sets. It is abstract because FillNavigateButton has no body here; a derived
// set must supply that method and may override the other virtual ones.
class CXTPTabPaintManagerColorSet {
 public:
  CXTPTabPaintManagerColorSet() = default;
  virtual ~CXTPTabPaintManagerColorSet() = default;
  CXTPTabPaintManagerColorSet(const CXTPTabPaintManagerColorSet&) = delete;
  CXTPTabPaintManagerColorSet& operator=(const CXTPTabPaintManagerColorSet&) = delete;

  // Overwrites the standard value of each colour member, so an override that wants different
  // standards should assign them after calling this one.
  virtual void RefreshMetrics();
  virtual void SetItemTextColor(CDC* pDC, CXTPTabManagerItem* pItem);
  virtual void FillHeader(CDC* pDC, CRect rc, CXTPTabManager* pTabManager);
  virtual void FillClientFace(CDC* pDC, CRect rc, CXTPTabManager* pTabManager);
  // No caller in this system; kept in its place.
  virtual void FillStateButton(CDC*, CRect, CXTPTabManagerItem*) {}
  // Returns the colour it filled with, so the caller can go on drawing to match without working
  // out the state again.
  virtual COLORREF FillTabFace(CDC* pDC, CRect rc, CXTPTabManagerItem* pItem);
  virtual void AdjustHeaderClip(CDC* pDC, CRect rcControl, CXTPTabManager* pTabManager);
  // rc is passed by reference because an implementation may shift it to move the button's content.
  virtual void FillNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton,
                                  CRect& rc) = 0;
  // FillTabFace and FillClientFace both call this, so one override changes the tab and the page
  // together.
  virtual COLORREF GetTabFaceColor(CXTPTabManagerItem* pItem) const;
  virtual BOOL IsAppThemed() const { return FALSE; }

  // clrA belongs to the outer edge of the strip and clrB to the side next to the client area,
  // whatever nPosition is.
  void FillTabGradient(CDC* pDC, CRect rc, COLORREF clrA, COLORREF clrB, int nPosition);
  // The face of the item's state (selected, pressed, hot, normal) without
  // the owner's item colours.
  COLORREF GetStateFaceColor(CXTPTabManagerItem* pItem) const;
  CXTPTabPaintManager* GetPaintManager() const { return m_pPaintManager; }
  // Stores the pointer without taking ownership; the destructor does not delete it.
  void SetPaintManager(CXTPTabPaintManager* p) { m_pPaintManager = p; }

  // Holds a light and a dark end, unlike the single colours below, because the header is painted
  // as a gradient.
  CXTPPaintManagerColorGradient m_clrHeaderFace;
  CXTPPaintManagerColor m_clrFrameBorder;
  CXTPPaintManagerColor m_clrControlFace;
  CXTPPaintManagerColor m_clrButtonNormal;
  CXTPPaintManagerColor m_clrButtonSelected;
  CXTPPaintManagerColor m_clrButtonHighlighted;
  CXTPPaintManagerColor m_clrButtonPressed;
  CXTPPaintManagerColor m_clrButtonText;
  CXTPPaintManagerColor m_clrButtonTextInactive;
  CXTPPaintManagerColor m_clrSelectedText;
  CXTPPaintManagerColor m_clrHighlightText;
  CXTPPaintManagerColor m_clrDisabledText;
  CXTPPaintManagerColor m_csPropertyPage3DLight;
  CXTPPaintManagerColor m_csPropertyPage3DShadow;
  CXTPPaintManagerColor m_csPropertyPage3DDarkShadow;
  CXTPPaintManagerColor m_csPropertyPage2003Border;
  CXTPPaintManagerColor m_csPropertyPage2003BorderSelected;
  CXTPPaintManagerColor m_csPropertyPage2003BorderLeftLight;
  CXTPPaintManagerColor m_csPropertyPage2003BorderTopLight;
  // Null until SetPaintManager is called. GetTabFaceColor and FillTabGradient dereference it
  // without a test, so attach the set before painting.
  CXTPTabPaintManager* m_pPaintManager = nullptr;
};

class CXTPTabColorSetDefault : public CXTPTabPaintManagerColorSet {
 public:
  void FillNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton, CRect& rc) override;
};
