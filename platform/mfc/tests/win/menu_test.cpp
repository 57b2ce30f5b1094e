// CMenu: building, reading back, ownership and wrappers of submenus.
#include "mfc/win/Menu.h"

#include <gtest/gtest.h>

#include "GdiTesting.h"
#include "TestResources.h"
#include "mfc/win/Wnd.h"

namespace {

class MenuTest : public zel::testing::GdiTest {
 protected:
  // File popup: Open (checked), Save (grayed), separator, Recent >, Exit.
  void SetUp() override {
    GdiTest::SetUp();
    ASSERT_TRUE(menu_.CreatePopupMenu());
    ASSERT_TRUE(menu_.AppendMenu(MF_STRING | MF_CHECKED, 10, L"&Open"));
    ASSERT_TRUE(menu_.AppendMenu(MF_STRING | MF_GRAYED, 11, L"&Save"));
    ASSERT_TRUE(menu_.AppendMenu(MF_SEPARATOR));
    ASSERT_TRUE(recent_.CreatePopupMenu());
    recent_.AppendMenu(MF_STRING, 20, L"one.txt");
    hRecent_ = recent_.Detach();  // the parent owns it from now on
    ASSERT_TRUE(menu_.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hRecent_), L"&Recent"));
    ASSERT_TRUE(menu_.AppendMenu(MF_STRING, 12, L"E&xit"));
  }

  CMenu menu_;
  CMenu recent_;
  HMENU hRecent_ = nullptr;
};

TEST_F(MenuTest, ItemsReadBackInOrder) {
  struct Item {
    UINT id;
    const wchar_t* text;
  };
  const Item items[] = {
      {10, L"&Open"}, {11, L"&Save"}, {0, L""}, {UINT(-1), L"&Recent"}, {12, L"E&xit"}};
  ASSERT_EQ(5, menu_.GetMenuItemCount());
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i].id, menu_.GetMenuItemID(i));
    CString text;
    menu_.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
    EXPECT_EQ(CString(items[i].text), text);
  }
  CString byCommand;
  EXPECT_EQ(5, menu_.GetMenuString(12, byCommand, MF_BYCOMMAND));
  EXPECT_EQ(CString(L"E&xit"), byCommand);
  EXPECT_EQ(0, menu_.GetMenuString(99, byCommand, MF_BYCOMMAND));
  EXPECT_TRUE(byCommand.IsEmpty());
}

TEST_F(MenuTest, CheckAndEnableAnswerThePreviousState) {
  EXPECT_EQ(static_cast<UINT>(MF_CHECKED), menu_.GetMenuState(10, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_EQ(static_cast<UINT>(MF_CHECKED), menu_.CheckMenuItem(10, MF_UNCHECKED));
  EXPECT_EQ(0u, menu_.GetMenuState(10, MF_BYCOMMAND) & MF_CHECKED);

  EXPECT_EQ(static_cast<UINT>(MF_GRAYED), menu_.EnableMenuItem(11, MF_ENABLED));
  EXPECT_EQ(0u, menu_.GetMenuState(11, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_EQ(static_cast<UINT>(-1), menu_.EnableMenuItem(99, MF_GRAYED));

  ASSERT_TRUE(menu_.CheckMenuRadioItem(10, 12, 11, MF_BYCOMMAND));
  MENUITEMINFO info{sizeof(info), MIIM_FTYPE | MIIM_STATE};
  ASSERT_TRUE(menu_.GetMenuItemInfo(11, &info));
  EXPECT_TRUE(info.fType & MFT_RADIOCHECK);
  EXPECT_TRUE(info.fState & MFS_CHECKED);
  EXPECT_EQ(0u, menu_.GetMenuState(10, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(MenuTest, DefaultItemAndItemInfo) {
  ASSERT_TRUE(menu_.SetDefaultItem(12));
  EXPECT_EQ(12u, menu_.GetDefaultItem(0));
  ASSERT_TRUE(menu_.SetDefaultItem(0, TRUE));
  EXPECT_EQ(0u, menu_.GetDefaultItem(0, TRUE));

  MENUITEMINFO info{sizeof(info), MIIM_STRING};
  info.dwTypeData = const_cast<LPWSTR>(L"&Quit");
  ASSERT_TRUE(menu_.SetMenuItemInfo(12, &info));
  CString text;
  menu_.GetMenuString(12, text, MF_BYCOMMAND);
  EXPECT_EQ(CString(L"&Quit"), text);

  ASSERT_TRUE(menu_.ModifyMenu(10, MF_BYCOMMAND | MF_STRING, 13, L"Open &again"));
  EXPECT_EQ(13u, menu_.GetMenuItemID(0));
  ASSERT_TRUE(menu_.InsertMenu(0, MF_BYPOSITION | MF_STRING, 14, L"&New"));
  EXPECT_EQ(14u, menu_.GetMenuItemID(0));
  EXPECT_EQ(6, menu_.GetMenuItemCount());
}

TEST_F(MenuTest, GetSubMenuAnswersATemporaryThatDoesNotOwnTheSubmenu) {
  CMenu* pSub = menu_.GetSubMenu(3);
  ASSERT_NE(nullptr, pSub);
  EXPECT_EQ(hRecent_, pSub->m_hMenu);
  EXPECT_EQ(pSub, CMenu::FromHandle(hRecent_));
  EXPECT_EQ(nullptr, CMenu::FromHandlePermanent(hRecent_));
  EXPECT_EQ(20u, pSub->GetMenuItemID(0));
  EXPECT_EQ(nullptr, menu_.GetSubMenu(0));
  EXPECT_EQ(1, zel::mfc::TemporaryGdiObjectCount());
  CMenu::DeleteTempMap();
  EXPECT_TRUE(::IsMenu(hRecent_));
  EXPECT_EQ(&menu_, CMenu::FromHandle(menu_.m_hMenu));
}

TEST_F(MenuTest, RemoveKeepsASubmenuAndDeleteDestroysIt) {
  ASSERT_TRUE(menu_.RemoveMenu(3, MF_BYPOSITION));
  EXPECT_TRUE(::IsMenu(hRecent_));
  ASSERT_TRUE(menu_.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hRecent_), L"&Recent"));
  ASSERT_TRUE(menu_.DeleteMenu(4, MF_BYPOSITION));
  EXPECT_FALSE(::IsMenu(hRecent_));
  EXPECT_EQ(4, menu_.GetMenuItemCount());
}

TEST_F(MenuTest, TheDestructorDestroysTheMenuWithItsSubmenus) {
  HMENU hMenu = nullptr;
  {
    CMenu owner;
    ASSERT_TRUE(owner.Attach(menu_.Detach()));
    hMenu = owner.m_hMenu;
    EXPECT_FALSE(owner.CreateMenu());  // holds one already
  }
  EXPECT_FALSE(::IsMenu(hMenu));
  EXPECT_FALSE(::IsMenu(hRecent_));
  EXPECT_FALSE(menu_.DestroyMenu());
}

// The menu's modal loop reads keys from the thread's queue: posted before
// tracking, they pick the first item.
TEST_F(MenuTest, TrackPopupMenuWithReturnCmdAnswersTheChosenCommand) {
  HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, hWnd);
  CWnd wnd;
  ASSERT_TRUE(wnd.Attach(hWnd));
  ::PostMessageW(hWnd, WM_KEYDOWN, VK_DOWN, 0);
  ::PostMessageW(hWnd, WM_KEYDOWN, VK_RETURN, 0);
  const BOOL nCmd =
      menu_.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, 10, 10, &wnd);
  EXPECT_EQ(10, nCmd);
  wnd.Detach();
  ::DestroyWindow(hWnd);
}

TEST(MenuResourceTest, LoadMenuReadsTheResourceModule) {
  CMenu bar;
  ASSERT_TRUE(bar.LoadMenu(IDM_TEST_POPUP));
  ASSERT_EQ(1, bar.GetMenuItemCount());
  CMenu* pFile = bar.GetSubMenu(0);
  ASSERT_NE(nullptr, pFile);
  ASSERT_EQ(4, pFile->GetMenuItemCount());
  EXPECT_EQ(static_cast<UINT>(ID_TEST_OPEN), pFile->GetMenuItemID(0));
  EXPECT_TRUE(pFile->GetMenuState(ID_TEST_SAVE, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_EQ(0u, pFile->GetMenuItemID(2));
  CString text;
  pFile->GetMenuString(ID_TEST_OPEN, text, MF_BYCOMMAND);
  EXPECT_EQ(CString(L"&Open\tCtrl+O"), text);
  zel::mfc::FreeTemporaryGdiObjects();

  CMenu missing;
  EXPECT_FALSE(missing.LoadMenu(IDM_TEST_POPUP + 1000));
  EXPECT_EQ(nullptr, missing.m_hMenu);
}

}  // namespace
