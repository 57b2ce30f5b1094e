// The names of the Editor's 32 styles, the keys of its Style members.
#pragma once

#include <windows.h>

// The name of an entry ("" for 17, which has none); null outside 0..31.
LPCWSTR GetEditorStyleName(int nEntry);
// Entries 2..31 by name, case ignored; every other name, "Default" and
// "Delimiter" included, gives 0.
int EditorStyleFromName(LPCWSTR lpszName);
// As the Style members address entries: "Delimiter" is 1, else as above.
int EditorStyleIndexFromName(LPCWSTR lpszName);
