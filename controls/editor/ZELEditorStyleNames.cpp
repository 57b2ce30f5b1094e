/*
 * Maps the style entries to their names and back through one table. A name's position in it is the
 * style number, the same number the parser gives as token class and the options block uses as
 * index. A name that is not found gives 0, the entry of "Default".
 */
#include "controls/editor/ZELEditorStyleNames.h"

#include "controls/editor/ZELEditorOptions.h"

namespace {

// The unnamed slot must stay: without it "Identifier$" would move from 18 to 17.
constexpr LPCWSTR kStyleNames[ZEL_EDITOR_STYLE_COUNT] = {
    L"Default",
    L"Delimiter",
    L"Keyword",
    L"Number",
    L"String",
    L"Comment - Star",
    L"Comment Block",
    L"Operator",
    L"System Variable",
    L"Whitespace",
    L"Debug",
    L"Label",
    L"Label in GoSub",
    L"Function",
    L"Hex",
    L"Comment - Bang",
    L"Comment - Slash",
    L"",
    L"Identifier$",
    L"Identifier@",
    L"Identifier%",
    L"Directive",
    L"Margin",
    L"Brace Bad",
    L"Brace Good",
    L"Autocomplete",
    L"@RM",
    L"@FM",
    L"@VM",
    L"@SVM",
    L"@TM",
    L"@STM",
};

}  // namespace

LPCWSTR GetEditorStyleName(int nEntry) {
  if (nEntry < 0 || nEntry >= ZEL_EDITOR_STYLE_COUNT) return nullptr;
  return kStyleNames[nEntry];
}

int EditorStyleFromName(LPCWSTR lpszName) {
  if (lpszName == nullptr || *lpszName == L'\0') return 0;
  for (int i = 2; i < ZEL_EDITOR_STYLE_COUNT; ++i) {
    if (i != 17 && ::lstrcmpiW(lpszName, kStyleNames[i]) == 0) return i;
  }
  return 0;
}

int EditorStyleIndexFromName(LPCWSTR lpszName) {
  // Tested here because the search below starts at entry 2; null is passed on and gives 0.
  if (lpszName != nullptr && ::lstrcmpiW(lpszName, L"Delimiter") == 0) return 1;
  return EditorStyleFromName(lpszName);
}
