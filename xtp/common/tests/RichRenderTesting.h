// Test support shared by the tests of the windowless rich-text renderer and
// of the tips drawn with it.
#pragma once

#include <windows.h>

#include <string>

#include "xtp/common/XTPRichRender.h"

namespace zel::testing {

// The text the engine holds, without the paragraph ends it adds.
inline std::wstring EngineText(CXTPRichRender& render) {
  BSTR bstr = nullptr;
  if (FAILED(render.GetTextService()->TxGetText(&bstr)) || !bstr) return L"";
  std::wstring text(bstr, ::SysStringLen(bstr));
  ::SysFreeString(bstr);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n')) text.pop_back();
  return text;
}

}  // namespace zel::testing
