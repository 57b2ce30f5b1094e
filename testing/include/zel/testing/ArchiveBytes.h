#pragma once

// Byte-level archive checks for tests of code that serializes through the
// framework's CArchive (the including test links the framework).

#include <windows.h>

#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"

namespace zel::testing {

using Bytes = std::vector<BYTE>;

// The bytes that `write(CArchive&)` stores.
template <class F>
Bytes ArchiveBytes(F&& write) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
  }
  Bytes bytes(static_cast<size_t>(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

// Runs `read(CArchive&)` over a loading archive of exactly `bytes`.
template <class F>
void LoadArchive(const Bytes& bytes, F&& read) {
  Bytes copy = bytes;
  copy.push_back(0);  // a non-null buffer even for no bytes
  CMemFile file(copy.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  read(ar);
}

}  // namespace zel::testing
