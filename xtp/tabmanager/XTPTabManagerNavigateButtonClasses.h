// The strip's scroll arrows and close button, and a tab's close button.
#pragma once

#include "xtp/tabmanager/XTPTabManager.h"

// What the two scroll arrows share: how their width is worked out, where they are placed and what
// a click or a repeat tick does. A change here reaches both.
class CXTPTabManager::CNavigateButtonArrow : public CXTPTabManagerNavigateButton {
 public:
  using CXTPTabManagerNavigateButton::CXTPTabManagerNavigateButton;
  void AdjustWidth(int& nWidth) override;
  void Reposition(CRect& rcNavigateButtons) override;
  void OnExecute(BOOL bTick) override;
};

class CXTPTabManager::CNavigateButtonArrowLeft : public CXTPTabManager::CNavigateButtonArrow {
 public:
  CNavigateButtonArrowLeft(CXTPTabManager* pManager, int dwFlags);
  // Only the glyph differs from the other arrow.
  void DrawEntry(CDC* pDC, CRect rc) override;
};

class CXTPTabManager::CNavigateButtonArrowRight : public CXTPTabManager::CNavigateButtonArrow {
 public:
  CNavigateButtonArrowRight(CXTPTabManager* pManager, int dwFlags);
  void DrawEntry(CDC* pDC, CRect rc) override;
};

class CXTPTabManager::CNavigateButtonClose : public CXTPTabManagerNavigateButton {
 public:
  CNavigateButtonClose(CXTPTabManager* pManager, int dwFlags);
  void DrawEntry(CDC* pDC, CRect rc) override;
};

// Made for a tab instead of a strip, while the base constructor wants a manager. DrawEntry is
// inherited, so its glyph is the strip's close glyph.
class CXTPTabManager::CNavigateButtonTabClose : public CXTPTabManager::CNavigateButtonClose {
 public:
  CNavigateButtonTabClose(CXTPTabManagerItem* pItem, int dwFlags);
};
