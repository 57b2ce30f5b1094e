// Draws the status bars of the command bars; every command-bar paint manager
// owns one and the themes replace it with their own.
#pragma once

#include <windows.h>

class CXTPPaintManager;

class CXTPStatusBarPaintManager {
 public:
  explicit CXTPStatusBarPaintManager(CXTPPaintManager* pPaintManager)
      : m_pPaintManager(pPaintManager) {}
  virtual ~CXTPStatusBarPaintManager() = default;
  CXTPStatusBarPaintManager(const CXTPStatusBarPaintManager&) = delete;
  CXTPStatusBarPaintManager& operator=(const CXTPStatusBarPaintManager&) = delete;

  CXTPPaintManager* m_pPaintManager;  // the owner, not owned
};
