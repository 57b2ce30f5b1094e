// Metadata texts for the host's answers, written compactly: fields joined by
// @FM; within them "|" stands for @VM and "^" for @SVM.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "core/oledll/ZELDelimiters.h"
#include "mfc/Core.h"

namespace editor_test {

inline CString MetaText(std::initializer_list<const wchar_t*> fields) {
  CString text;
  bool bFirst = true;
  for (const wchar_t* f : fields) {
    if (!bFirst) text += g_chFM;
    bFirst = false;
    CString field(f);
    field.Replace(L'|', g_chVM);
    field.Replace(L'^', g_chSVM);
    text += field;
  }
  return text;
}

}  // namespace editor_test
