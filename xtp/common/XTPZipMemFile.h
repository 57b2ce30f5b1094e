// A memory file filled from a disk file, named as given.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CXTPZipMemFile : public CMemFile {
 public:
  explicit CXTPZipMemFile(UINT nGrowBytes = 1024) : CMemFile(nGrowBytes) {}

  // The whole file in a block the memory file frees; FALSE (the memory file
  // unchanged) when it cannot be opened or read.
  BOOL OpenFile(LPCTSTR lpszFileName);
  // Kept as given, not made a full path; null raises the invalid-argument
  // exception.
  void SetFilePath(LPCTSTR lpszNewName) override;
};
