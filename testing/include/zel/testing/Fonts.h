#pragma once
// The screen's TrueType font faces, for tests that pick a face the font
// dialog will list.
#include <windows.h>

#include <string>
#include <vector>

namespace zel::testing {

// Distinct TrueType face names, vertical ("@") faces left out, in the order
// the system enumerates them.
std::vector<std::wstring> TrueTypeFaces();

}  // namespace zel::testing
