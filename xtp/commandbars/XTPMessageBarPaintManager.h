// Draws the message bar of the command bars; every command-bar paint manager
// owns one and the themes replace it with their own.
#pragma once

#include <windows.h>

class CXTPPaintManager;

class CXTPMessageBarPaintManager {
 public:
  explicit CXTPMessageBarPaintManager(CXTPPaintManager* pPaintManager)
      : m_pPaintManager(pPaintManager) {}
  virtual ~CXTPMessageBarPaintManager() = default;
  CXTPMessageBarPaintManager(const CXTPMessageBarPaintManager&) = delete;
  CXTPMessageBarPaintManager& operator=(const CXTPMessageBarPaintManager&) = delete;

  CXTPPaintManager* m_pPaintManager;  // the owner, not owned
};
