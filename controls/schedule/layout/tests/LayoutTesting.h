// Helpers of the layout tests: a DIB with a CDC over it, and definition
// texts written with readable marks.
#pragma once

#include <string>

#include "core/helpers/ZELDelimiters.h"
#include "mfc/Core.h"
#include "mfc/Win.h"
#include "zel/testing/DibTarget.h"

namespace zel::layout_testing {

// A white DIB with a CDC attached to it for the code under test.
class Canvas {
 public:
  Canvas(int w, int h) : target(w, h) {
    target.Fill(0xFFFFFFFF);
    dc.Attach(target.dc());
  }
  ~Canvas() { dc.Detach(); }
  zel::testing::DibTarget target;
  CDC dc;
};

// '^' stands for the field mark, '|' for the value mark and '~' for the
// subvalue mark.
inline CString Marks(const std::wstring& text) {
  std::wstring out(text);
  for (auto& ch : out) {
    if (ch == L'^')
      ch = g_chFM;
    else if (ch == L'|')
      ch = g_chVM;
    else if (ch == L'~')
      ch = g_chSVM;
  }
  return CString(out.c_str());
}

inline std::wstring Readable(const CString& text) {
  std::wstring out(text.GetString());
  for (auto& ch : out) {
    if (ch == g_chFM)
      ch = L'^';
    else if (ch == g_chVM)
      ch = L'|';
    else if (ch == g_chSVM)
      ch = L'~';
  }
  return out;
}

}  // namespace zel::layout_testing
