// Metadata texts for the host's answers, written compactly: fields joined by
// @FM; within them "|" stands for @VM and "^" for @SVM. A hosted control may
// use the other delimiter set: then its @FM is given.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "core/helpers/ZELDelimiters.h"
#include "mfc/Core.h"

namespace editor_test {

inline CString MetaText(std::initializer_list<const wchar_t*> fields, WCHAR chFM = g_chFM) {
  const WCHAR chVM = static_cast<WCHAR>(chFM - 1), chSVM = static_cast<WCHAR>(chFM - 2);
  CString text;
  bool bFirst = true;
  for (const wchar_t* f : fields) {
    if (!bFirst) text += chFM;
    bFirst = false;
    CString field(f);
    field.Replace(L'|', chVM);
    field.Replace(L'^', chSVM);
    text += field;
  }
  return text;
}

}  // namespace editor_test
