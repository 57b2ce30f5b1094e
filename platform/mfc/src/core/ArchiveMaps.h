// The object maps of a CArchive (not part of the public headers).
#pragma once

#include <unordered_map>
#include <vector>

#include "mfc/core/Archive.h"

struct CArchive::ObjectMaps {
  // Storing: classes and objects written, by address, to their index.
  std::unordered_map<const void*, DWORD> store;
  DWORD nStoreCount = 1;  // next index; 0 is the null tag

  // Loading: everything read, by index; entry 0 stands for null.
  struct Entry {
    void* p;
    bool bClass;
    UINT nSchema;  // classes: the schema stored with the class record
  };
  std::vector<Entry> load{Entry{nullptr, false, 0}};
};
