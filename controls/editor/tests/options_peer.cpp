// A second process on the same session's options block, as another
// Editor's process would be:
//   editor_options_peer high|low read          prints the block's text
//   editor_options_peer high|low write TEXT    stores TEXT into the block
// high or low chooses the delimiter set the text uses. Exit code 0, or 2
// when the block did not exist yet (no Editor has it open), 1 for bad use.
#include <windows.h>

#include <cstdio>
#include <string>

#include "controls/editor/ZELEditorOptions.h"
#include "controls/editor/ZELEditorOptionsBlock.h"
#include "core/helpers/ZELDelimiters.h"

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 1;
  const std::wstring set = argv[1];
  const std::wstring verb = argv[2];
  if (set == L"low") zel::ApplyEngineVersion(7, 0);
  CZELEditorOptionsBlock block;
  EDITOR_OPTIONS* p = block.Open();
  if (p == nullptr) return 1;
  if (block.IsNew()) return 2;
  if (verb == L"read") {
    const CString text = OptionsToText(*p, p->styles);
    const std::string utf8 = [&] {
      const int n =
          ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
      std::string s(static_cast<size_t>(n), '\0');
      ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), s.data(), n, nullptr, nullptr);
      return s;
    }();
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    return 0;
  }
  if (verb == L"write" && argc >= 4) {
    OptionsFromText(argv[3], *p);
    return 0;
  }
  return 1;
}
