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
// The first of them other than notThis (case-insensitive); empty for none.
std::wstring OtherTrueTypeFace(const std::wstring& notThis);

// A step for the system's font dialog (hDlg): chooses the face in its face
// list as a user's selection would.
void ChooseFontFace(HWND hDlg, const std::wstring& face);

}  // namespace zel::testing
