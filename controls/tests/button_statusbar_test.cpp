// Controls of the library together on one "RTI_PrCl" form, made in the
// test process: a Button of the form shows its status text in the
// StatusBar that registered last for that form.
#include <gtest/gtest.h>
#include <windows.h>

#include "controls/button/ZELButtonCtrl.h"
#include "controls/statusbar/ZELStatusBarCtrl.h"
#include "controls/statusbar/tests/StatusBarOnForm.h"
#include "server/StatusBarRegistry.h"
#include "server/shared/ZELMessages.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"

namespace {

using Access = CZELStatusBarCtrlTestAccess;
using zel::statusbar_testing::StatusBarOnForm;

TEST_F(StatusBarOnForm, AButtonShowsItsTextInTheBarLastRegisteredForItsForm) {
  CZELStatusBarCtrl* older = Add();
  CZELStatusBarCtrl* bar = Add({10, 230, 310, 252});
  ASSERT_NE(older, nullptr);
  ASSERT_NE(bar, nullptr);
  older->SetPaneType(L"1", L"ZEL STATUS");
  bar->SetPaneType(L"1", L"zel");
  auto* button = Make(Host({10, 10, 110, 40}), new CZELButtonCtrl);
  ASSERT_NE(button, nullptr);
  button->SetStatusBarText(L"Saves the record");
  bar->SetPaneCaption(L"1", L"Ready");

  const COLORREF text = ::GetSysColor(COLOR_MENUTEXT);
  const int nReady = Draw(bar)->CountColor({0, 0, 300, 22}, text, 40);
  button->OnMouseEnter();
  EXPECT_EQ(Access::ButtonStatus(bar), L"Saves the record");
  EXPECT_EQ(Access::ButtonStatus(older), L"");
  EXPECT_GT(Draw(bar)->CountColor({0, 0, 300, 22}, text, 40), nReady) << "the longer text";
  // Another sender's end leaves it; the Button's own (posted) end clears it.
  ::SendMessageW(bar->GetSafeHwnd(), ZEL_WM_STATUSTEXTEND, reinterpret_cast<WPARAM>(m_hForm), 0);
  EXPECT_EQ(Access::ButtonStatus(bar), L"Saves the record");
  button->OnMouseExit();
  zel::testing::PumpFor(20);
  EXPECT_EQ(Access::ButtonStatus(bar), L"");
  EXPECT_EQ(Draw(bar)->CountColor({0, 0, 300, 22}, text, 40), nReady);

  // The older bar going leaves the newer one registered.
  older->DestroyWindow();
  button->OnMouseEnter();
  EXPECT_EQ(Access::ButtonStatus(bar), L"Saves the record");
  button->OnMouseExit();
  zel::testing::PumpFor(20);
  // The registered bar going removes the form's entry.
  bar->DestroyWindow();
  EXPECT_EQ(CStatusBarFileMap::Lookup(m_hForm), nullptr);
}

}  // namespace
