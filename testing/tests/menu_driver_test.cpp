// The menu driver on a menu the test tracks itself: a chosen item in a
// submenu comes back as the command, a greyed one is not chosen, and Look
// reads the states the owner's WM_INITMENUPOPUP gave.
#include "zel/testing/MenuDriver.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

using zel::testing::MenuDriver;

LRESULT CALLBACK OwnerProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Every opening greys command 12.
  if (message == WM_INITMENUPOPUP)
    ::EnableMenuItem(reinterpret_cast<HMENU>(wParam), 12, MF_BYCOMMAND | MF_GRAYED);
  return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

class MenuDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = &OwnerProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZelMenuDriverOwner";
    ::RegisterClassW(&wc);
    m_hWnd = ::CreateWindowExW(0, L"ZelMenuDriverOwner", L"", WS_POPUP | WS_VISIBLE, 20, 20, 80, 80,
                               nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(m_hWnd, nullptr);
    m_hMenu = ::CreatePopupMenu();
    m_hSub = ::CreatePopupMenu();
    ::AppendMenuW(m_hMenu, MF_STRING, 10, L"First");
    ::AppendMenuW(m_hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(m_hMenu, MF_STRING, 11, L"Second");
    ::AppendMenuW(m_hSub, MF_STRING, 20, L"Inner one");
    ::AppendMenuW(m_hSub, MF_STRING, 12, L"Greyed");
    ::AppendMenuW(m_hSub, MF_STRING, 21, L"Inner two");
    ::AppendMenuW(m_hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(m_hSub), L"More");
  }
  void TearDown() override {
    ::DestroyMenu(m_hMenu);
    ::DestroyWindow(m_hWnd);
  }
  UINT Track() {
    return static_cast<UINT>(::TrackPopupMenu(m_hMenu, TPM_RETURNCMD, 30, 30, 0, m_hWnd, nullptr));
  }

  HWND m_hWnd = nullptr;
  HMENU m_hMenu = nullptr;
  HMENU m_hSub = nullptr;
};

TEST_F(MenuDriverTest, ChoosesItemsOfTheMenuAndOfItsSubmenus) {
  for (UINT id : {10u, 11u, 21u}) {
    MenuDriver menu(MenuDriver::Choose, id);
    EXPECT_EQ(Track(), id);
    EXPECT_TRUE(menu.Chosen());
    EXPECT_FALSE(menu.TimedOut());
  }
}

TEST_F(MenuDriverTest, AGreyedOrMissingItemClosesTheMenuUnchosen) {
  for (UINT id : {12u, 99u}) {
    MenuDriver menu(MenuDriver::Choose, id);
    EXPECT_EQ(Track(), 0u) << id;
    EXPECT_TRUE(menu.Opened());
    EXPECT_FALSE(menu.Chosen());
  }
}

TEST_F(MenuDriverTest, LookReadsTheItemsAsShown) {
  MenuDriver menu(MenuDriver::Look, 21);
  EXPECT_EQ(Track(), 0u);
  ASSERT_EQ(menu.Items().size(), 4u);
  EXPECT_EQ(menu.Items()[0].text, L"First");
  EXPECT_EQ(menu.Items()[1].nId, 0u);
  EXPECT_EQ(menu.Items()[3].hSubMenu, m_hSub);
  ASSERT_EQ(menu.SubItems().size(), 3u);
  ASSERT_NE(menu.Find(12), nullptr);
  EXPECT_NE(menu.Find(12)->nState & MF_GRAYED, 0u);
  EXPECT_EQ(menu.Find(20)->nState & MF_GRAYED, 0u);
}

}  // namespace
