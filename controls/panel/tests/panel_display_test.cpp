// The Panel on a display, holding a label, an edit box and a push button
// taken over from a second form: the panel's frame and each child as the
// screen shows them, beside the form's printed picture.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/openinsight/hostform/HostForm.h"
#include "platform/openinsight/hostform/PropertySet.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/ShownAsPrinted.h"

namespace {

using zel::testing::PictureProbe;
using zel::testing::VariantArg;

// Shows the host form on the screen and compares what appears there with what the form prints, at
// points taken from the window tree and from the children's faces. The fixture adds no set-up, so
// the test creates the panel and the source form itself. The form is shown after the children have
// moved over, and messages are pumped before the pictures are compared.
class PanelDisplay : public zel::testing::RegisteredControlTest {};

// Joins the decimal handle and the place text, whose own delimiters are still written by name.
// Window handles carry 32 significant bits even in a 64-bit process, so the cast to long loses
// nothing.
std::wstring Entry(HWND h, const wchar_t* place) {
  return std::to_wstring(static_cast<long>(reinterpret_cast<INT_PTR>(h))) + L"@VM" + place;
}

TEST_F(PanelDisplay, TheTakenOverChildrenShowAsTheyPrint) {
  m_control = AddControl(L"ZEL.Panel.1", RECT{10, 10, 270, 170});
  ASSERT_NE(m_control, nullptr);
  zel::host::HostForm source;
  ASSERT_TRUE(source.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{240, 160},
                            L"Source form"));
  const HWND label = source.AddNativeControl(L"Static", L"Taken over", 0, 0, RECT{10, 10, 130, 30});
  const HWND edit = source.AddNativeControl(L"Edit", L"An edit box", WS_TABSTOP | ES_AUTOHSCROLL,
                                            WS_EX_CLIENTEDGE, RECT{10, 40, 130, 64});
  const HWND button = source.AddNativeControl(L"Button", L"Push button", WS_TABSTOP | BS_PUSHBUTTON,
                                              0, RECT{10, 80, 110, 108});
  ASSERT_TRUE(label && edit && button);
  const bool high = zel::host::UsesHighDelimiters();
  for (const auto& [name, value] : std::vector<std::pair<const wchar_t*, std::wstring>>{
           {L"Border", L"XP"}, {L"Background", L"Vertical(Gradient(Window, 3DShadow))"}})
    ASSERT_TRUE(m_control->SetProperty(name, VariantArg(value)).ok());
  // A negative left or width counts from the right edge of the client area: the edit box runs from
  // 10 to 24 short of that edge, the button from 108 to 8 short of it.
  const std::wstring list = Entry(label, L"10@VM10@VM120@VM20@VMBlue") + L"@FM" +
                            Entry(edit, L"10@VM40@VM-24@VM24") + L"@FM" +
                            Entry(button, L"-108@VM76@VM100@VM28");
  ASSERT_TRUE(
      m_control->Call(L"AddCtrls", {VariantArg(zel::host::ExpandDelimiterNames(list, high))}).ok());
  // The call can succeed while a handle is passed over, so the new parent is what proves the move.
  ASSERT_NE(::GetParent(edit), source.hwnd()) << "the edit box was not taken over";
  ::SetWindowPos(m_form.hwnd(), nullptr, 40, 40, 320, 240, SWP_NOZORDER | SWP_NOACTIVATE);
  ::ShowWindow(m_form.hwnd(), SW_SHOWNOACTIVATE);
  zel::testing::PumpFor(300);

  std::vector<PictureProbe> probes =
      zel::testing::WindowTreeProbes(m_control->window(), m_form.hwnd());
  // Each child's face beyond its text: the label's fill, the box's and the
  // button's faces.
  for (HWND child : {label, edit, button}) {
    const RECT r = zel::testing::ClientRectIn(child, m_form.hwnd());
    // The right and bottom edges lie outside the rectangle, so four less is still inside it; on
    // the 120 by 20 label the point is (116, 16) from its corner.
    PictureProbe face{"a child's face", r, POINT{r.right - 4, r.bottom - 4}};
    probes.push_back(face);
  }
  zel::testing::ExpectShownAsPrinted(m_form, probes);
}

}  // namespace
