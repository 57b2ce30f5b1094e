// Subclassed edit boxes of the host form on a display: each box as the
// screen shows it beside the form's printed picture, its frame, its text
// inside the frame and its scroll bar.
#include <string>

#include "controls/subclass/tests/SubclassHostedTest.h"
#include "zel/testing/ShownAsPrinted.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::subclass_testing::SubclassHosted;
using zel::testing::PictureProbe;
using zel::testing::VariantArg;

// Puts native edit boxes on the host form, subclasses them by name and compares regions of the
// shown window with the form's printed picture. A test creates its boxes, sets their looks, places
// and shows the form, and pumps messages so that painting can happen before anything is measured.
// Window and client rectangles are then taken relative to the form and passed as probes to
// ExpectShownAsPrinted. One test walks a table of looks on a single form, and the other creates
// its box under an activation context to get the themed frame.
class SubclassDisplay : public SubclassHosted {};

TEST_F(SubclassDisplay, EachEditShowsAsItPrints) {
  // The separator between the values of one property is the character one code below the field
  // mark.
  const std::wstring vm(1, static_cast<wchar_t>(m_fm[0] - 1));
  const struct {
    const char* what;
    DWORD style;
    const wchar_t* text;
    const wchar_t* prop;  // one property of the record, or none
    std::wstring value;
    // Makes the box 60 high instead of 24 and adds a probe for the bar.
    bool scrollBar;
  } cases[] = {
      {"custom colours", 0, L"Custom colours", L"CustomColors",
       L"3DShadow" + vm + L"Window" + vm + L"3DFace" + vm + L"3DText", false},
      {"a prompt", 0, L"", L"Prompt", L"Type a name", false},
      {"an option button", 0, L"Option button", L"OptionButton", L"1", false},
      {"a scroll bar", ES_MULTILINE | WS_VSCROLL, L"One\r\nTwo\r\nThree\r\nFour\r\nFive", nullptr,
       L"", true},
  };
  int y = 10;
  struct Shown {
    const char* what;
    HWND hwnd;
    bool scrollBar;
  };
  std::vector<Shown> edits;
  for (const auto& c : cases) {
    // Boxes stack with a gap of 8: the first runs from 10 to 34, the next starts at 42, and the
    // tall fourth runs from 106 to 166. That leaves y at 174, from which the form's height is
    // taken below.
    const RECT rc = {10, y, 190, y + (c.scrollBar ? 60 : 24)};
    y = rc.bottom + 8;
    HWND hEdit = m_form.AddNativeControl(L"Edit", c.text, WS_TABSTOP | ES_AUTOHSCROLL | c.style,
                                         WS_EX_CLIENTEDGE, rc);
    ASSERT_NE(hEdit, nullptr) << c.what;
    // Names run E0, E1 and so on from the number of boxes already stored, so the push at the end
    // of the loop keeps them distinct.
    const std::wstring name = L"E" + std::to_wstring(edits.size());
    Subclass(hEdit, name.c_str());
    ASSERT_TRUE(HasRecord(hEdit)) << c.what;
    if (c.prop != nullptr) SetIndexed(c.prop, name, VariantArg(c.value));
    edits.push_back({c.what, hEdit, c.scrollBar});
  }
  ::SetWindowPos(m_form.hwnd(), nullptr, 40, 40, 440, y + 60, SWP_NOZORDER | SWP_NOACTIVATE);
  ::ShowWindow(m_form.hwnd(), SW_SHOW);
  zel::testing::PumpFor(200);

  std::vector<PictureProbe> probes;
  for (const Shown& e : edits) {
    const RECT window = zel::testing::WindowRectIn(e.hwnd, m_form.hwnd());
    const RECT client = zel::testing::ClientRectIn(e.hwnd, m_form.hwnd());
    // The whole box: a client area printed off its place moves the text.
    probes.push_back({std::string(e.what) + ": the box", window});
    // The frame's top edge, in the frame's own colour.
    probes.push_back({std::string(e.what) + ": the frame",
                      RECT{window.left, window.top, window.right, client.top},
                      POINT{(window.left + window.right) / 2, window.top}});
    if (e.scrollBar) {
      const RECT bar = zel::testing::ScrollBarRectIn(e.hwnd, OBJID_VSCROLL, m_form.hwnd());
      // An empty rectangle would leave the bar probe with no area to compare, so it stops the test
      // here.
      ASSERT_FALSE(::IsRectEmpty(&bar)) << "five lines need the scroll bar";
      PictureProbe probe{std::string(e.what) + ": the bar", bar};
      probe.detailed = true;
      probes.push_back(probe);
    }
  }
  zel::testing::ExpectShownAsPrinted(m_form, probes);
}

// The manifest of a program that asks for the common controls' version 6,
// whose edit box paints a themed frame.
constexpr char kCommonControls6[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">"
    "<dependency><dependentAssembly><assemblyIdentity type=\"win32\" "
    "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\" "
    "processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>"
    "</dependentAssembly></dependency></assembly>";

// A box with a visual style of its own prints the themed frame it shows.
TEST_F(SubclassDisplay, AThemedEditShowsItsFrameAsItPrints) {
  zel::testing::TempDir dir;
  dir.Write(L"themed.manifest", kCommonControls6);
  const std::wstring manifest = dir / L"themed.manifest";
  ACTCTXW actctx = {sizeof(actctx)};
  // The structure only points at the path, so the string has to live until CreateActCtxW has
  // returned.
  actctx.lpSource = manifest.c_str();
  const HANDLE context = ::CreateActCtxW(&actctx);
  ASSERT_NE(context, INVALID_HANDLE_VALUE) << ::GetLastError();
  ULONG_PTR cookie = 0;
  ASSERT_TRUE(::ActivateActCtx(context, &cookie));
  // The class name is resolved while the context is active, which is what selects the version 6
  // edit class. The window keeps that class afterwards, so the context can go right after
  // creation.
  HWND hEdit = m_form.AddNativeControl(L"Edit", L"Themed", WS_TABSTOP | ES_AUTOHSCROLL,
                                       WS_EX_CLIENTEDGE, RECT{10, 10, 190, 34});
  ::DeactivateActCtx(0, cookie);
  ::ReleaseActCtx(context);
  // Checked only after the context is popped, so a failure here does not leave it active on the
  // thread.
  ASSERT_NE(hEdit, nullptr);
  using PFNGETWINDOWTHEME = HANDLE(WINAPI*)(HWND);
  // This looks the module up without loading it; if the process has no uxtheme.dll, the pointer
  // stays null and the test is skipped.
  const HMODULE uxtheme = ::GetModuleHandleW(L"uxtheme.dll");
  const auto getWindowTheme = uxtheme ? reinterpret_cast<PFNGETWINDOWTHEME>(reinterpret_cast<void*>(
                                            ::GetProcAddress(uxtheme, "GetWindowTheme")))
                                      : nullptr;
  // A null theme handle means the box draws a classic frame, which is not the case under test.
  if (getWindowTheme == nullptr || getWindowTheme(hEdit) == nullptr)
    GTEST_SKIP() << "the common controls' edit box has no visual style here";
  Subclass(hEdit, L"THEMED");
  ASSERT_TRUE(HasRecord(hEdit));
  ::SetWindowPos(m_form.hwnd(), nullptr, 40, 40, 440, 120, SWP_NOZORDER | SWP_NOACTIVATE);
  ::ShowWindow(m_form.hwnd(), SW_SHOW);
  zel::testing::PumpFor(200);
  const RECT window = zel::testing::WindowRectIn(hEdit, m_form.hwnd());
  const RECT client = zel::testing::ClientRectIn(hEdit, m_form.hwnd());
  zel::testing::ExpectShownAsPrinted(
      m_form, {{"the box", window},
               {"the frame", RECT{window.left, window.top, window.right, client.top},
                POINT{(window.left + window.right) / 2, window.top}}});
}

}  // namespace
