#pragma once

// Byte-level archive checks for tests of code that serializes through the
// framework's CArchive (the including test links the framework).

#include <windows.h>

#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "mfc/core/File.h"

namespace zel::testing {

using Bytes = std::vector<BYTE>;

// Every byte of a file, read from its start.
inline Bytes FileBytes(CFile& file) {
  Bytes bytes(static_cast<size_t>(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

// The cause of the archive exception f() raised: -1 when it raised none, -2
// when it raised another framework exception.
template <class F>
int ArchiveCause(F&& f) {
  try {
    f();
  } catch (CArchiveException* e) {
    const int cause = e->m_cause;
    e->Delete();
    return cause;
  } catch (CException* e) {
    e->Delete();
    return -2;
  }
  return -1;
}

// The bytes that `write(CArchive&)` stores.
template <class F>
Bytes ArchiveBytes(F&& write) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
  }
  return FileBytes(file);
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
