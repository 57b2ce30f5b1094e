// The menu bar over an MDI frame: the site's menu taken and given back,
// the maximised child's system-menu popup and buttons, Alt pressed alone,
// WM_MDISETMENU switching between menus kept per id, and the reset.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "mfc/Core.h"
#include "mfc/ole/OleDocument.h"
#include "mfc/win/App.h"
#include "mfc/win/DocTemplate.h"
#include "mfc/win/Document.h"
#include "mfc/win/Frame.h"
#include "mfc/win/Module.h"
#include "mfc/win/View.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMenuBar.h"
#include "xtp/commandbars/XTPMenuBarMDIMenus.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPResourceManager.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/ModalDialogDriver.h"

namespace {

using zel::testing::ModalDialogDriver;

constexpr UINT kMainMenu = 300;  // menu_bar_test.rc
// Also serves as the document template's id: tests put it in m_nTemplate, and the bar then files
// the document's menu under it.
constexpr UINT kDocMenu = 301;
// WS_OVERLAPPEDWINDOW brings the system menu and the minimise and maximise boxes. Tests mask out
// single bits to see the matching control disappear.
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;

// Records the system commands that got past the menu bar's hook, and the
// command bars' messages.
class CMenuBarTestFrame : public CMDIFrameWnd {
 public:
  // Stays empty when the bar's hook consumed the command, and gains one entry when the command was
  // let through.
  std::vector<std::pair<WPARAM, LPARAM>> m_sysCommands;
  std::vector<CCommandBarsTestSite::Message> m_barMessages;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SYSCOMMAND) {
      // Recorded before the early return, so a swallowed SC_KEYMENU still counts as having reached
      // the frame. The system uses the low four bits of wParam itself, hence the mask: 0xF102 &
      // 0xFFF0 gives 0xF100, which is SC_KEYMENU.
      m_sysCommands.emplace_back(wParam, lParam);
      // No modal menu loop of the system's in a test.
      if ((wParam & 0xFFF0) == SC_KEYMENU) return 0;
    }
    // Messages in this range are noted with an empty text and still go on to the base class.
    // ResetAsksAndRestoresTheMenu reads them to see who was told of a reset.
    if (message >= 0x2855 && message <= 0x2867)
      m_barMessages.push_back({message, wParam, lParam, {}});
    return CMDIFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// Answers the menu bar's icon question with m_hAnswer.
class CMenuBarTestChild : public CMDIChildWnd {
 public:
  // Null means the child offers no icon, which makes the bar fall back to the system logo.
  HICON m_hAnswer = nullptr;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Answered here even when the icon is null, so the base class gets no chance to supply another
    // one.
    if (message == XTPWM_GETMDICHILDICON) return reinterpret_cast<LRESULT>(m_hAnswer);
    return CMDIChildWnd::WindowProc(message, wParam, lParam);
  }
};

// The active document's template as a test sets it.
class CMenuBarTestBars : public CXTPCommandBars {
 public:
  UINT m_nTemplate = 0;
  // The bar asks for this id when a menu arrives by WM_MDISETMENU, so a test must set m_nTemplate
  // before it sends the message.
  UINT GetActiveDocTemplate() override { return m_nTemplate; }
};

// An item shown as an active document object, in place or not.
class CMenuBarTestDocObject : public COleDocObjectItem {
 public:
  // The state is written straight into the item, so a test can show an active object without
  // starting an OLE server.
  CMenuBarTestDocObject(COleDocument* pDoc, UINT nState) : COleDocObjectItem(pDoc) {
    m_nItemState = nState;
  }
};

class CMenuBarTestView : public CView {
 public:
  // OnDraw is pure virtual in CView. Without this empty override the view could not be created.
  void OnDraw(CDC*) override {}
};

// The caller owns the result and must call DestroyIcon. CreateIconIndirect copies the two bitmaps,
// which is why both are deleted here as soon as the icon exists.
HICON MakeSolidIcon(COLORREF clr) {
  HDC hScreen = ::GetDC(nullptr);
  // Made compatible with the screen DC, not the memory DC: a fresh memory DC holds a monochrome
  // bitmap, and a bitmap matched to it would lose the colour.
  HBITMAP hColor = ::CreateCompatibleBitmap(hScreen, 16, 16);
  HDC hDC = ::CreateCompatibleDC(hScreen);
  // The old bitmap is kept and selected back before the DC goes, so hColor is no longer selected
  // anywhere when the icon is built from it.
  HGDIOBJ hOld = ::SelectObject(hDC, hColor);
  HBRUSH hBrush = ::CreateSolidBrush(clr);
  RECT rc = {0, 0, 16, 16};
  ::FillRect(hDC, &rc, hBrush);
  ::DeleteObject(hBrush);
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  ::ReleaseDC(nullptr, hScreen);
  // One WORD is one row of sixteen pixels. A 0 bit in the mask means the pixel is taken from the
  // colour bitmap.
  const WORD mask[16] = {};  // all opaque
  HBITMAP hMask = ::CreateBitmap(16, 16, 1, 1, mask);
  ICONINFO info = {TRUE, 0, 0, hMask, hColor};
  HICON hIcon = ::CreateIconIndirect(&info);
  ::DeleteObject(hMask);
  ::DeleteObject(hColor);
  return hIcon;
}

// The icon's pixels drawn 16 by 16 on white.
std::vector<COLORREF> IconPixels(HICON hIcon) {
  zel::testing::DibTarget target(16, 16);
  // A known white ground makes two results comparable: wherever an icon is transparent both
  // drawings show the same white.
  target.Fill(0xFFFFFFFF);
  ::DrawIconEx(target.dc(), 0, 0, hIcon, 16, 16, 0, nullptr, DI_NORMAL);
  // Filled row by row, 256 entries, with pixel (x, y) at index y * 16 + x. Icons are compared by
  // these pixels and not by handle, because the bar may hold a resized copy of the icon it was
  // given.
  std::vector<COLORREF> pixels;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) pixels.push_back(target.Pixel(x, y));
  return pixels;
}

// Each test starts with a shown frame whose native menu has already been taken over by the bar, so
// the bar holds File, View and Help and no child window exists yet. Tests change the bar through
// its public members or by messages to the frame and the MDI client, then pump messages so that
// the bar's posted update runs before they look.
class MenuBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A modifier left down by an earlier test would change how the bar answers Alt, so the keys
    // start released.
    zel::testing::SetModifierKeys(false, false);
    // As the library sets its own module: the kit's resources are this
    // program's.
    XTPSetResourceModule(::GetModuleHandleW(nullptr));
    frame = new CMenuBarTestFrame;
    ASSERT_TRUE(frame->Create(nullptr, L"MenuBarTest", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              CRect(100, 100, 700, 500)));
    ::ShowWindow(frame->GetSafeHwnd(), SW_SHOWNA);
    // The native menu is on the frame before the bar loads its own, so that there is a menu to
    // take. GetSiteMenu is later compared with this handle.
    hNative = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kMainMenu));
    ::SetMenu(frame->GetSafeHwnd(), hNative);
    bars = new CMenuBarTestBars;
    bars->SetSite(frame);
    menu = new CXTPMenuBar;
    menu->SetCommandBars(bars);
    menu->m_strTitle = L"Menu Bar";
    // The bar goes straight into the array and not through Add. That is why its command bars, its
    // title and its window are set by hand around this line.
    bars->m_arrBars.Add(menu);
    ASSERT_TRUE(CreateTestBarWindow(menu, frame, CRect(0, 0, 580, 24)));
    ASSERT_TRUE(menu->LoadMenuBar(kMainMenu));
  }
  void TearDown() override {
    // Repeated here for a test that stopped at a failed ASSERT while Shift was still down.
    zel::testing::SetModifierKeys(false, false);
    // Open popups are closed while the bars and the frame's window still exist. Releasing the bars
    // drops the fixture's one reference, and the frame's window follows last.
    bars->ClosePopups();
    bars->InternalRelease();
    if (::IsWindow(hFrame())) frame->DestroyWindow();
    XTPSetResourceModule(nullptr);
  }

  HWND hFrame() const { return frame->GetSafeHwnd(); }
  HWND hClient() const { return frame->m_hWndMDIClient; }

  // A child of a class without icons; the posted update runs when the
  // messages are pumped (bPump).
  CMenuBarTestChild* AddChild(DWORD dwStyle = kChildStyle, BOOL bPump = TRUE) {
    auto* pChild = new CMenuBarTestChild;
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                            reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr);
    EXPECT_TRUE(pChild->Create(lpszClass, L"Child", dwStyle, CRect(0, 0, 200, 150), frame));
    // With bPump FALSE a test can give the child its view and document before the bar's posted
    // update looks at it.
    if (bPump) PumpTestMessages();
    return pChild;
  }
  // The request goes to the MDI client, as a program would send it. The pumping matters as much as
  // the message: the bar adds its controls in a posted update, so without it the old controls
  // would still be seen.
  void Maximize(CWnd* pChild) {
    ::SendMessageW(hClient(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(pChild->GetSafeHwnd()), 0);
    PumpTestMessages();
  }
  void Restore(CWnd* pChild) {
    ::SendMessageW(hClient(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(pChild->GetSafeHwnd()), 0);
    PumpTestMessages();
  }
  // Lists the temporary controls too, so its length shows whether a maximised child has added its
  // popup and buttons. The popups loaded from the menu report -1.
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (int i = 0; i < menu->GetControlCount(); ++i) ids.push_back(menu->GetControl(i)->GetID());
    return ids;
  }
  // Temporary controls are left out, so the result is the same whether or not a child is
  // maximised.
  std::vector<std::wstring> Captions() const {
    std::vector<std::wstring> captions;
    for (int i = 0; i < menu->GetControlCount(); ++i) {
      CXTPControl* pControl = menu->GetControl(i);
      if (!pControl->GetTemporary())
        captions.push_back(static_cast<LPCWSTR>(pControl->GetCaption()));
    }
    return captions;
  }
  // Null when there is no such control, and also when the one found under this id is of another
  // class, such as a plain button a user added.
  CXTPMenuBar::CControlMDISysMenuPopup* SysMenuPopup() const {
    return dynamic_cast<CXTPMenuBar::CControlMDISysMenuPopup*>(
        menu->GetControls()->FindControl(XTP_ID_MENUBAR_SYSMENU));
  }

  CMenuBarTestFrame* frame = nullptr;  // deletes itself with its window
  CMenuBarTestBars* bars = nullptr;    // one reference
  CXTPMenuBar* menu = nullptr;         // held by the bars
  // The frame's own menu as loaded from the resource. While the bar has it, GetMenu on the frame
  // gives null and GetSiteMenu gives this handle.
  HMENU hNative = nullptr;
};

TEST_F(MenuBarTest, ConstructionSetsTheMenuBarsIdentity) {
  CXTPMenuBar bar;
  EXPECT_EQ(bar.GetType(), xtpBarTypeMenuBar);
  EXPECT_EQ(bar.GetBarID(), 1u);
  EXPECT_EQ(bar.m_dwFlags, 0x5Fu);
  EXPECT_FALSE(bar.m_bCloseable);
  EXPECT_FALSE(bar.m_bShowExpandButton);
  EXPECT_EQ(bar.GetMDIMenus()->GetCount(), 0);
  // This looks at the fixture's bar, not the local one: the command bars find their menu bar among
  // the bars in their array.
  EXPECT_EQ(bars->GetMenuBar(), menu);
}

TEST_F(MenuBarTest, LoadingTakesTheSiteMenuAndDestroyingGivesItBack) {
  EXPECT_EQ((std::vector<std::wstring>{L"&File", L"&View", L"&Help"}), Captions());
  EXPECT_EQ(menu->GetDefaultMenuResource(), kMainMenu);
  EXPECT_EQ(menu->GetCurrentMenuResource(), kMainMenu);
  EXPECT_TRUE(menu->m_bMdiApp);
  // Taking the menu has two halves, both checked: the frame shows no native menu any more, and the
  // bar remembers which one it was. Destroying the bar's window below undoes both.
  EXPECT_EQ(::GetMenu(hFrame()), nullptr);
  EXPECT_EQ(menu->GetSiteMenu(), hNative);
  // The system commands' glyphs, 16 by 16, from the bitmap.
  CXTPImageManager* pImages = bars->GetImageManager() ? bars->GetImageManager() : XTPImageManager();
  // The images are keyed by the system command itself. They are looked up in the bars' own manager
  // if it has one, and otherwise in the shared one.
  for (UINT nCommand : {SC_RESTORE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE})
    EXPECT_NE(pImages->GetImage(nCommand, 16), nullptr) << nCommand;

  EXPECT_FALSE(menu->LoadMenuBar(4242)) << "no such menu";
  EXPECT_EQ(Captions().size(), 3u) << "a failed load keeps the controls";

  menu->DestroyWindow();
  EXPECT_EQ(::GetMenu(hFrame()), hNative);
  EXPECT_EQ(menu->GetSiteMenu(), nullptr);
}

TEST_F(MenuBarTest, MaximisedChildControlsFollowItsStyleAndTheBarFlags) {
  // For the last row, which lacks WS_SYSMENU but keeps both boxes. It shows that the missing
  // system menu alone is enough to suppress the popup and the three buttons.
  const DWORD kAll = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  struct Row {
    const char* name;
    DWORD dwChildStyle;
    DWORD dwBarFlags;
    bool bSysMenu;
    std::vector<int> buttons;  // at the end, in order
  } rows[] = {
      {"all", kChildStyle, 0x2000, true, {9153, 9152, 9151}},
      {"no sys popup without flag 0x2000", kChildStyle, 0, false, {9153, 9152, 9151}},
      {"no minimise box", kChildStyle & ~WS_MINIMIZEBOX, 0x2000, true, {9152, 9151}},
      {"no maximise box", kChildStyle & ~WS_MAXIMIZEBOX, 0x2000, true, {9153, 9151}},
      {"flag 0x1000 removes close", kChildStyle, 0x2000 | 0x1000, true, {9153, 9152}},
      {"flags 0x100 and 0x200", kChildStyle, 0x2000 | 0x100 | 0x200, true, {9151}},
      {"no system menu", (kChildStyle & ~WS_SYSMENU) | kAll, 0x2000, false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Assigned and not or-ed, so a flag from the row before does not linger. 0x5F is the value the
    // constructor sets.
    menu->m_dwFlags = 0x5F | row.dwBarFlags;
    CMenuBarTestChild* pChild = AddChild(row.dwChildStyle);
    EXPECT_EQ(Ids().size(), 3u) << "not maximised: nothing added";

    Maximize(pChild);
    // The expected order is the popup in front, three zeros for the loaded menus, then the
    // buttons. For the row with flag 0x1000 this gives the popup's id, 0, 0, 0, 9153, 9152.
    std::vector<int> expected;
    if (row.bSysMenu) expected.push_back(XTP_ID_MENUBAR_SYSMENU);
    for (int i = 0; i < 3; ++i) expected.push_back(0);
    expected.insert(expected.end(), row.buttons.begin(), row.buttons.end());
    std::vector<int> ids = Ids();
    // Controls that are not temporary are turned into 0, so the comparison fixes the place of the
    // child's controls without depending on the ids of the loaded ones.
    for (size_t i = 0; i < ids.size(); ++i)
      if (!menu->GetControl(static_cast<int>(i))->GetTemporary()) ids[i] = 0;
    EXPECT_EQ(ids, expected);
    for (int i = 0; i < menu->GetControlCount(); ++i) {
      CXTPControl* pControl = menu->GetControl(i);
      if (!pControl->GetTemporary()) continue;
      EXPECT_EQ(pControl->GetFlags(), pControl->GetID() == XTP_ID_MENUBAR_SYSMENU ? 24u : 27u);
    }

    Restore(pChild);
    EXPECT_EQ(Ids().size(), 3u) << "restoring removes all four";
    // The child is destroyed within the row, so the next one begins with no child and three
    // controls again.
    pChild->MDIDestroy();
    PumpTestMessages();
  }
}

// An id alone does not make a control the bar's own. The bar must tell its temporary controls from
// a user's with the same id, both when it adds them and when it removes them.
TEST_F(MenuBarTest, AUsersControlWithAButtonsIdIsLeftAlone) {
  menu->m_dwFlags |= 0x2000;
  menu->GetControls()->Add(xtpControlButton, XTP_ID_MENUBAR_CLOSE);
  menu->GetControls()->Add(xtpControlButton, XTP_ID_MENUBAR_SYSMENU);
  CMenuBarTestChild* pChild = AddChild();
  Maximize(pChild);
  // Five are the three menus and the user's two, and four are the popup with its three buttons, so
  // nine in all.
  EXPECT_EQ(Ids().size(), 5u + 4u) << "the bar's own four besides the user's";
  Restore(pChild);
  EXPECT_EQ(Ids(), (std::vector<int>{-1, -1, -1, XTP_ID_MENUBAR_CLOSE, XTP_ID_MENUBAR_SYSMENU}));
}

TEST_F(MenuBarTest, TheButtonsCarryTheirGlyphsAndTooltipsAndSendTheirCommands) {
  struct Row {
    int nId;
    LPCWSTR lpszGlyph;
    LPCWSTR lpszTooltip;
  } rows[] = {{9153, L"0", L"Minimize Window"},
              {9152, L"2", L"Restore Window"},
              {9151, L"r", L"Close Window"}};
  CMenuBarTestChild* pChild = AddChild();
  Maximize(pChild);
  for (const Row& row : rows) {
    CXTPControl* pButton = menu->GetControls()->FindControl(row.nId);
    ASSERT_NE(pButton, nullptr) << row.nId;
    EXPECT_STREQ(pButton->GetParameter(), row.lpszGlyph);
    EXPECT_STREQ(pButton->GetTooltip(), row.lpszTooltip);
  }

  // The handle is kept because the child object deletes itself when the close button works, and
  // IsWindow can still be asked about the handle afterwards.
  HWND hChild = pChild->GetSafeHwnd();
  menu->GetControls()->FindControl(9152)->OnExecute();
  PumpTestMessages();
  EXPECT_FALSE(::IsZoomed(hChild));
  EXPECT_EQ(menu->GetControls()->FindControl(9152), nullptr);
  // The buttons exist just while a child is maximised. Without this the lookup in the next line
  // would return null and the call through it would fail.
  Maximize(pChild);
  menu->GetControls()->FindControl(9153)->OnExecute();
  PumpTestMessages();
  EXPECT_TRUE(::IsIconic(hChild));
  // This maximises a child that is now an icon, so the buttons must come back from the minimised
  // state too.
  Maximize(pChild);
  menu->GetControls()->FindControl(9151)->OnExecute();
  PumpTestMessages();
  EXPECT_FALSE(::IsWindow(hChild));
  EXPECT_EQ(Ids().size(), 3u);
}

TEST_F(MenuBarTest, TheSysMenuPopupShowsTheChildsIconOrTheSystemLogo) {
  menu->m_dwFlags |= 0x2000;
  HICON hRed = MakeSolidIcon(RGB(255, 0, 0));
  CMenuBarTestChild* pAnswering = AddChild();
  // Set before maximising, because the popup that asks for the icon is not created until then.
  pAnswering->m_hAnswer = hRed;
  Maximize(pAnswering);
  ASSERT_NE(SysMenuPopup(), nullptr);
  EXPECT_EQ(menu->GetControl(0), SysMenuPopup());
  EXPECT_STREQ(SysMenuPopup()->GetCaption(), L"-");
  // The size does not depend on a device context, so null is accepted here.
  EXPECT_EQ(SysMenuPopup()->GetSize(nullptr), CSize(16, 16));
  EXPECT_EQ(IconPixels(SysMenuPopup()->m_hIcon), IconPixels(hRed));
  pAnswering->MDIDestroy();
  PumpTestMessages();

  CMenuBarTestChild* pPlain = AddChild();
  Maximize(pPlain);
  ASSERT_NE(SysMenuPopup(), nullptr);
  // The expected picture is made by scaling the system's logo to 16 by 16. The copy belongs to the
  // test and is destroyed below, while the icon from LoadIconW is shared and is not.
  HICON hLogo =
      static_cast<HICON>(::CopyImage(::LoadIconW(nullptr, IDI_WINLOGO), IMAGE_ICON, 16, 16, 0));
  EXPECT_EQ(IconPixels(SysMenuPopup()->m_hIcon), IconPixels(hLogo));
  // Guards against the icon of the child shown before staying in the bar.
  EXPECT_NE(IconPixels(SysMenuPopup()->m_hIcon), IconPixels(hRed));
  ::DestroyIcon(hLogo);
  ::DestroyIcon(hRed);
}

TEST_F(MenuBarTest, TheSysMenuPopupHoldsTheChildsSystemCommands) {
  menu->m_dwFlags |= 0x2000;
  CMenuBarTestChild* pChild = AddChild();
  Maximize(pChild);
  ASSERT_NE(SysMenuPopup(), nullptr);
  // FALSE asks for the window's own menu, not for a reset to the standard one, so the handle can
  // be compared with the one the popup holds.
  HMENU hSysMenu = ::GetSystemMenu(pChild->GetSafeHwnd(), FALSE);
  EXPECT_EQ(SysMenuPopup()->m_hSysMenu, hSysMenu);
  CXTPCommandBar* pPopup = SysMenuPopup()->GetCommandBar();
  ASSERT_NE(pPopup, nullptr);
  EXPECT_NE(dynamic_cast<CXTPMenuBar::CControlMDISysMenuPopup::CXTPSysMenuPopupBar*>(pPopup),
            nullptr);

  // Counts popup controls separately from menu positions, because separators have no control.
  // After one separator the item at menu position 6 is the control at index 5.
  int nItems = 0;
  BOOL bGroupNext = FALSE;
  const UINT nDefault = ::GetMenuDefaultItem(hSysMenu, FALSE, 0);
  for (int i = 0; i < ::GetMenuItemCount(hSysMenu); ++i) {
    const UINT nId = ::GetMenuItemID(hSysMenu, i);
    // A separator reports id 0. It is remembered until the next command, whose control must then
    // begin a group, and the flag is cleared after that command.
    if (nId == 0) {
      bGroupNext = TRUE;
      continue;
    }
    SCOPED_TRACE(nId);
    CXTPControl* pControl = pPopup->GetControl(nItems++);
    ASSERT_NE(pControl, nullptr);
    EXPECT_EQ(static_cast<UINT>(pControl->GetID()), nId);
    EXPECT_EQ(pControl->GetType(), xtpControlButton);
    EXPECT_EQ(pControl->GetFlags(), static_cast<DWORD>(xtpFlagManualUpdate));
    EXPECT_EQ(pControl->GetBeginGroup(), bGroupNext);
    bGroupNext = FALSE;
    WCHAR szText[256] = {};
    ::GetMenuStringW(hSysMenu, static_cast<UINT>(i), szText, 255, MF_BYPOSITION);
    // The item's text, its shortcut after the TAB apart.
    const std::wstring strText = szText;
    // A menu text such as "&Close", TAB, "Ctrl+F4" becomes the caption "&Close" and the shortcut
    // "Ctrl+F4". Without a TAB nTab is npos, and substr(0, npos) leaves the whole text as the
    // caption.
    const size_t nTab = strText.find(L'\t');
    EXPECT_EQ(std::wstring(pControl->GetCaption()), strText.substr(0, nTab));
    if (nTab != std::wstring::npos) {
      EXPECT_EQ(std::wstring(pControl->m_strShortcutTextAuto), strText.substr(nTab + 1));
    }
    // Read by position, like the text above, so i must stay the menu's index and not the
    // control's.
    const BOOL bGrayed =
        (::GetMenuState(hSysMenu, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0;
    EXPECT_EQ(pControl->GetEnabled() != 0, !bGrayed);
    EXPECT_EQ(pControl->IsItemDefault(), nId == nDefault);
  }
  // The loop proves that no command is missing, and this that the popup holds nothing beyond them.
  EXPECT_EQ(pPopup->GetControlCount(), nItems);
  CXTPControl* pClose = pPopup->GetControls()->FindControl(SC_CLOSE);
  ASSERT_NE(pClose, nullptr);
  EXPECT_STREQ(pClose->GetDescription(), L"Closes the window, asking to save its documents");
  EXPECT_FALSE(pPopup->GetControls()->FindControl(SC_RESTORE)->GetEnabled() == 0)
      << "a maximised child can be restored";

  // Its commands reach the frame, which hands them to the maximised child.
  HWND hChild = pChild->GetSafeHwnd();
  pClose->OnExecute();
  PumpTestMessages();
  EXPECT_FALSE(::IsWindow(hChild));
}

// A greyed item the menu marks as its default is still the default one.
TEST_F(MenuBarTest, TheSysMenuPopupsDefaultFollowsTheMenuEvenWhenGreyed) {
  menu->m_dwFlags |= 0x2000;
  CMenuBarTestChild* pChild = AddChild();
  // This call gives the child its own copy of the system menu. The test alters that copy, and the
  // same handle must turn up in the popup later.
  HMENU hSysMenu = ::GetSystemMenu(pChild->GetSafeHwnd(), FALSE);
  ASSERT_NE(hSysMenu, nullptr);
  // EnableMenuItem returns -1 when the item does not exist, so this also makes sure there is a
  // Size command to grey.
  ASSERT_NE(::EnableMenuItem(hSysMenu, SC_SIZE, MF_BYCOMMAND | MF_GRAYED), -1);
  ASSERT_TRUE(::SetMenuDefaultItem(hSysMenu, SC_SIZE, FALSE));
  // Maximised after the menu was altered, because the popup is filled from the menu as it stands
  // then.
  Maximize(pChild);
  ASSERT_NE(SysMenuPopup(), nullptr);
  ASSERT_EQ(SysMenuPopup()->m_hSysMenu, hSysMenu);
  CXTPControl* pSize = SysMenuPopup()->GetCommandBar()->GetControls()->FindControl(SC_SIZE);
  ASSERT_NE(pSize, nullptr);
  EXPECT_FALSE(pSize->GetEnabled());
  EXPECT_TRUE(pSize->IsItemDefault());
  // A second item is checked so that a popup marking more than the menu's default would fail.
  CXTPControl* pClose = SysMenuPopup()->GetCommandBar()->GetControls()->FindControl(SC_CLOSE);
  ASSERT_NE(pClose, nullptr);
  EXPECT_FALSE(pClose->IsItemDefault());
}

// A system command's caption keeps up to 1024 characters of its text.
TEST_F(MenuBarTest, TheSysMenuPopupTakesUpTo1024CharactersOfAnItem) {
  menu->m_dwFlags |= 0x2000;
  CMenuBarTestChild* pChild = AddChild();
  HMENU hSysMenu = ::GetSystemMenu(pChild->GetSafeHwnd(), FALSE);
  ASSERT_NE(hSysMenu, nullptr);
  // One text is exactly at the limit and the other 6 characters over it. Different letters show
  // that the two captions do not get mixed up.
  const std::wstring strLong(1024, L'x'), strLonger(1030, L'y');
  ASSERT_TRUE(::ModifyMenuW(hSysMenu, SC_MOVE, MF_BYCOMMAND | MF_STRING, SC_MOVE, strLong.c_str()));
  ASSERT_TRUE(
      ::ModifyMenuW(hSysMenu, SC_SIZE, MF_BYCOMMAND | MF_STRING, SC_SIZE, strLonger.c_str()));
  Maximize(pChild);
  ASSERT_NE(SysMenuPopup(), nullptr);
  CXTPControls* pControls = SysMenuPopup()->GetCommandBar()->GetControls();
  ASSERT_NE(pControls->FindControl(SC_MOVE), nullptr);
  ASSERT_NE(pControls->FindControl(SC_SIZE), nullptr);
  const std::wstring strMove(pControls->FindControl(SC_MOVE)->GetCaption());
  const std::wstring strSize(pControls->FindControl(SC_SIZE)->GetCaption());
  EXPECT_EQ(strMove.size(), 1024u);
  EXPECT_TRUE(strMove == strLong);
  EXPECT_EQ(strSize.size(), 1024u);
  // The surplus is cut from the end: the first 1024 characters stay and the last 6 are dropped.
  EXPECT_TRUE(strSize == strLonger.substr(0, 1024));
}

TEST_F(MenuBarTest, AltPressedAloneEntersKeyboardTracking) {
  struct Row {
    const char* name;
    // With SC_KEYMENU this is the character typed together with Alt, or 0 when Alt was pressed and
    // released by itself.
    LPARAM lParam;
    bool bShift;
    bool bHidden;
    bool bCustomize;
    bool bTracking;
  } rows[] = {
      {"Alt alone", 0, false, false, false, true},
      {"Alt with a mnemonic", 'f', false, false, false, false},
      {"Shift and Alt", 0, true, false, false, false},
      {"hidden bar", 0, false, true, false, false},
      {"customize mode", 0, false, false, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The number of commands that reached the frame is compared per row, so the list has to start
    // empty.
    frame->m_sysCommands.clear();
    zel::testing::SetModifierKeys(row.bShift, false);
    if (row.bHidden) menu->SetVisible(FALSE);
    if (row.bCustomize) bars->m_bCustomizeMode = TRUE;
    ::SendMessageW(hFrame(), WM_SYSCOMMAND, SC_KEYMENU, row.lParam);
    EXPECT_EQ(menu->GetTrackingMode(), row.bTracking ? xtpTrackingKeyboard : xtpTrackingNone);
    if (row.bTracking) {
      // Keyboard tracking begins on the first control, File at index 0, so the arrow keys have a
      // place to start from.
      EXPECT_EQ(menu->GetSelected(), 0);
    }
    // A command the bar takes must not reach the frame as well, and one it refuses must arrive
    // there exactly once.
    EXPECT_EQ(frame->m_sysCommands.size(), row.bTracking ? 0u : 1u) << "consumed only when taken";
    // Whatever the row changed is undone: tracking, customize mode, visibility and the keys.
    // Otherwise the hidden bar of one row would also explain the result of the next.
    menu->SetTrackingMode(FALSE, TRUE, FALSE);
    bars->m_bCustomizeMode = FALSE;
    menu->SetVisible(TRUE);
    zel::testing::SetModifierKeys(false, false);
  }
}

TEST_F(MenuBarTest, SetMenuSwitchesBetweenTheMenusKeptPerId) {
  HMENU hDoc = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kDocMenu));
  // Kept to show later that going back brings the same object and not a freshly loaded menu.
  CXTPControls* pMainControls = menu->GetControls();
  // A customisation of the frame's menu survives the switching.
  menu->GetControls()->Remove(menu->GetControl(1));
  // Must precede the message: WM_MDISETMENU carries a menu handle but no id, and the bar takes the
  // id from here.
  bars->m_nTemplate = kDocMenu;
  EXPECT_EQ(::SendMessageW(hClient(), WM_MDISETMENU, reinterpret_cast<WPARAM>(hDoc), 0), 0);
  EXPECT_EQ(::GetMenu(hFrame()), nullptr);
  EXPECT_EQ(menu->GetCurrentMenuResource(), kDocMenu);
  EXPECT_EQ((std::vector<std::wstring>{L"&File", L"&Edit", L"&View", L"&Window", L"&Help"}),
            Captions());
  // The first switch files two records, one for the menu being left and one for the menu being
  // shown.
  ASSERT_EQ(menu->GetMDIMenus()->GetCount(), 2);
  CXTPMenuBarMDIMenuInfo* pMain = menu->GetMDIMenus()->Lookup(kMainMenu);
  CXTPMenuBarMDIMenuInfo* pDoc = menu->GetMDIMenus()->Lookup(kDocMenu);
  ASSERT_TRUE(pMain && pDoc);
  EXPECT_EQ(pMain->m_pControls, pMainControls);
  EXPECT_EQ(pDoc->m_pControls, menu->GetControls()) << "shared, not copied";
  // The snapshot is the menu as it was loaded. Right after loading it equals the controls, and a
  // later customisation would make the two differ.
  ASSERT_NE(pDoc->m_pControls->GetSnapshot(), nullptr);
  EXPECT_TRUE(pDoc->m_pControls->IsEqual(pDoc->m_pControls->GetSnapshot()));

  // wParam 0: the frame's own menu, under the default id.
  EXPECT_EQ(::SendMessageW(hClient(), WM_MDISETMENU, 0, 0), 0);
  EXPECT_EQ(menu->GetCurrentMenuResource(), kMainMenu);
  // The View menu removed above is still missing, because the kept controls return as they were
  // and nothing is read from the resource again.
  EXPECT_EQ(menu->GetControls(), pMainControls);
  EXPECT_EQ((std::vector<std::wstring>{L"&File", L"&Help"}), Captions());

  // Flag 0x400: the message is answered, the menu stays.
  menu->m_dwFlags |= 0x400;
  // The result alone does not tell the two cases apart: 0 is returned both for a switch and for a
  // message that was merely swallowed. The id checked next does.
  EXPECT_EQ(::SendMessageW(hClient(), WM_MDISETMENU, reinterpret_cast<WPARAM>(hDoc), 0), 0);
  EXPECT_EQ(menu->GetCurrentMenuResource(), kMainMenu);
  EXPECT_EQ(::GetMenu(hFrame()), nullptr);
  ::DestroyMenu(hDoc);
}

// Back on the frame's menu the bar's own controls are that menu's: no copy
// of them stays among the document menus (it would be saved twice).
TEST_F(MenuBarTest, BackOnTheDefaultMenuItsKeptEntryIsDropped) {
  HMENU hDoc = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kDocMenu));
  CXTPControls* pMainControls = menu->GetControls();
  menu->GetControls()->Remove(menu->GetControl(1));
  bars->m_nTemplate = kDocMenu;
  ::SendMessageW(hClient(), WM_MDISETMENU, reinterpret_cast<WPARAM>(hDoc), 0);
  // While the document's menu is shown, the frame's controls live in this record. It is the
  // precondition for seeing the record dropped below.
  ASSERT_NE(menu->GetMDIMenus()->Lookup(kMainMenu), nullptr);
  ::SendMessageW(hClient(), WM_MDISETMENU, 0, 0);
  EXPECT_EQ(menu->GetCurrentMenuResource(), kMainMenu);
  EXPECT_EQ(menu->GetMDIMenus()->Lookup(kMainMenu), nullptr);
  // The drop concerns the default menu's record alone. The document's record stays, so its
  // controls can return without a new load.
  EXPECT_NE(menu->GetMDIMenus()->Lookup(kDocMenu), nullptr);
  EXPECT_EQ(menu->GetControls(), pMainControls) << "the customised controls stay shown";
  EXPECT_EQ((std::vector<std::wstring>{L"&File", L"&Help"}), Captions());
  // Leaving it again keeps the same controls for it.
  ::SendMessageW(hClient(), WM_MDISETMENU, reinterpret_cast<WPARAM>(hDoc), 0);
  // The record made on leaving again points to the customised controls, so dropping the earlier
  // record did not cost them their owner.
  CXTPMenuBarMDIMenuInfo* pMain = menu->GetMDIMenus()->Lookup(kMainMenu);
  ASSERT_NE(pMain, nullptr);
  EXPECT_EQ(pMain->m_pControls, pMainControls);
  ::SendMessageW(hClient(), WM_MDISETMENU, 0, 0);
  EXPECT_EQ((std::vector<std::wstring>{L"&File", L"&Help"}), Captions());
  ::DestroyMenu(hDoc);
}

// Without a menu an id's kept controls still come back (saving switches
// this way); an id with neither an entry nor a menu only becomes current.
TEST_F(MenuBarTest, SwitchingWithoutAMenuTakesTheKeptControls) {
  HMENU hDoc = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kDocMenu));
  CXTPControls* pMainControls = menu->GetControls();
  bars->m_nTemplate = kDocMenu;
  ::SendMessageW(hClient(), WM_MDISETMENU, reinterpret_cast<WPARAM>(hDoc), 0);
  CXTPControls* pDocControls = menu->GetControls();
  ASSERT_NE(pDocControls, pMainControls);
  // Called with an id and no menu handle, so the controls can come from nowhere but the record
  // kept for that id.
  menu->SwitchMDIMenu(kMainMenu);
  EXPECT_EQ(menu->GetCurrentMenuResource(), kMainMenu);
  EXPECT_EQ(menu->GetControls(), pMainControls);
  menu->SwitchMDIMenu(kDocMenu);
  EXPECT_EQ(menu->GetControls(), pDocControls);
  // 999 has neither a record nor a menu. The id becomes current although the document's controls
  // are still shown, so the id and the controls may disagree after such a call, and no empty
  // record is made.
  menu->SwitchMDIMenu(999);
  EXPECT_EQ(menu->GetCurrentMenuResource(), 999u);
  EXPECT_EQ(menu->GetControls(), pDocControls) << "nothing to load: the controls stay";
  EXPECT_EQ(menu->GetMDIMenus()->Lookup(999), nullptr);
  ::DestroyMenu(hDoc);
}

TEST_F(MenuBarTest, SetMenuReachesTheFrameWhileTheBarIsHidden) {
  HMENU hDoc = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kDocMenu));
  // A hidden bar leaves menu switching to the frame. What happens then depends on whether the
  // frame has a native menu at the time, so both cases follow.
  menu->SetVisible(FALSE);
  // Without a native menu the message is answered and nothing changes.
  ::SendMessageW(hClient(), WM_MDISETMENU, reinterpret_cast<WPARAM>(hDoc), 0);
  EXPECT_EQ(::GetMenu(hFrame()), nullptr);
  // With one it reaches the MDI client unchanged.
  HMENU hOwn = ::CreateMenu();
  ::AppendMenuW(hOwn, MF_STRING, 1, L"Own");
  ::SetMenu(hFrame(), hOwn);
  ::SendMessageW(hClient(), WM_MDISETMENU, reinterpret_cast<WPARAM>(hDoc), 0);
  // The MDI client has put the document's menu on the frame itself. It is taken off again below
  // before it is destroyed, since the frame would otherwise be left with a dead handle.
  EXPECT_EQ(::GetMenu(hFrame()), hDoc);
  EXPECT_EQ(menu->GetCurrentMenuResource(), kMainMenu);
  ::SetMenu(hFrame(), nullptr);
  ::DestroyMenu(hOwn);
  ::DestroyMenu(hDoc);
}

TEST_F(MenuBarTest, ResetAsksAndRestoresTheMenu) {
  // The message box carries the application's name as its title, and the driver finds the box by
  // it.
  const std::wstring strCaption = AfxGetAppName();
  struct Row {
    const char* name;
    bool bDocMenu;  // the document's menu has a default set
    int nAnswer;
    bool bRestored;
  } rows[] = {
      {"frame menu, cancelled", false, IDCANCEL, false},
      {"frame menu, OK", false, IDOK, true},
      {"document menu, cancelled", true, IDCANCEL, false},
      {"document menu, OK", true, IDOK, true},
  };
  HMENU hDoc = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kDocMenu));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The template is the same in both cases. wParam alone decides: a handle shows the document's
    // menu, and 0 goes back to the frame's, whatever the template says.
    bars->m_nTemplate = kDocMenu;
    ::SendMessageW(hClient(), WM_MDISETMENU, row.bDocMenu ? reinterpret_cast<WPARAM>(hDoc) : 0, 0);
    // Taken before the change, as the state a reset has to reach.
    const std::vector<std::wstring> original = Captions();
    // The change to be undone: the document's menu goes from five captions to four, the frame's
    // from three to two.
    menu->GetControls()->Remove(menu->GetControl(0));
    EXPECT_TRUE(menu->IsResettable());
    EXPECT_EQ(menu->GetCurrentMenuResource(), row.bDocMenu ? kDocMenu : kMainMenu)
        << "asking leaves the shown menu";
    frame->m_barMessages.clear();
    // Reads the frame's list anew at each call, so it can be used after the reset although it is
    // defined before it.
    auto Resets = [&] {
      std::vector<CCommandBarsTestSite::Message> resets;
      for (const auto& m : frame->m_barMessages)
        if (m.message == 0x2864) resets.push_back(m);
      return resets;
    };
    std::wstring strAsked;
    // Must exist before Reset is called. The message box runs its own loop inside that call, and
    // the driver's step answers it from there; without the driver the call would not return.
    ModalDialogDriver drive(strCaption, {[&](HWND hBox) {
                              strAsked = ModalDialogDriver::MessageBoxText(hBox);
                              ModalDialogDriver::Answer(hBox, row.nAnswer);
                            }});
    menu->Reset(TRUE);
    // One step run means the question came up exactly once.
    EXPECT_EQ(drive.StepsRun(), 1u);
    EXPECT_NE(strAsked.find(L"reset the changes made to the 'Menu Bar' toolbar?"),
              std::wstring::npos)
        << std::string(strAsked.begin(), strAsked.end());
    if (row.bRestored) {
      EXPECT_EQ(Captions(), original);
      // A confirmed reset is announced to the frame once, with the bar itself in lParam. A
      // cancelled one is not announced at all.
      ASSERT_EQ(Resets().size(), 1u);
      EXPECT_EQ(Resets()[0].wParam, 0u);
      EXPECT_EQ(Resets()[0].lParam, reinterpret_cast<LPARAM>(menu));
    } else {
      EXPECT_EQ(Captions().size(), original.size() - 1);
      EXPECT_TRUE(Resets().empty());
    }
    // Without asking the reset happens at once.
    menu->Reset(FALSE);
    // This also brings the cancelled rows back to the full menu, so the next row does not start
    // with a control missing.
    EXPECT_EQ(Captions(), original);
  }
  ::DestroyMenu(hDoc);
}

TEST_F(MenuBarTest, CopySharesTheMDIMenus) {
  HMENU hDoc = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kDocMenu));
  bars->m_nTemplate = kDocMenu;
  ::SendMessageW(hClient(), WM_MDISETMENU, reinterpret_cast<WPARAM>(hDoc), 0);
  auto* pCopy = new CXTPMenuBar;
  pCopy->SetCommandBars(bars);
  // Cleared so that finding it set afterwards proves that Copy took the value from the source.
  pCopy->m_bBuiltIn = FALSE;
  pCopy->Copy(menu, TRUE);
  EXPECT_TRUE(pCopy->m_bBuiltIn);
  EXPECT_EQ(pCopy->GetDefaultMenuResource(), kMainMenu);
  ASSERT_EQ(pCopy->GetMDIMenus()->GetCount(), 2);
  // The pointers are equal: both bars refer to one record, so a change made through one bar's
  // record is seen by the other.
  EXPECT_EQ(pCopy->GetMDIMenus()->Lookup(kDocMenu), menu->GetMDIMenus()->Lookup(kDocMenu));
  EXPECT_EQ(pCopy->GetControlCount(), menu->GetControlCount());
  pCopy->InternalRelease();
  EXPECT_EQ(menu->GetMDIMenus()->GetCount(), 2) << "the copy's release leaves the records";
  // Reads through the record after the copy is gone, which shows that the copy gave up its own
  // reference and did not free the record's controls.
  EXPECT_EQ(menu->GetMDIMenus()->Lookup(kDocMenu)->m_pControls, menu->GetControls());
  ::DestroyMenu(hDoc);
}

TEST_F(MenuBarTest, AnMDIMenuRecordTakesItsTemplatesNames) {
  // Document templates need an application object. If the test program has one it is used and this
  // pointer stays null, and otherwise a temporary one lives until the end of the test.
  std::unique_ptr<CWinApp> pOwnApp(AfxGetApp() ? nullptr : new CWinApp(L"MenuBarApp"));
  auto* pTemplate = new CMultiDocTemplate(kDocMenu, RUNTIME_CLASS(CDocument),
                                          RUNTIME_CLASS(CMDIChildWnd), nullptr);
  // The usual seven fields of a document string, separated by newlines, the first of them empty.
  // The record's file type is the seventh, "Zel Sheet", and not the registry id "Zel.Sheet" before
  // it.
  pTemplate->m_strDocStrings = L"\nSheet\nSheet\nSheets (*.zs)\n.zs\nZel.Sheet\nZel Sheet";
  // The application's document manager holds the template from here on, and the record finds it
  // there by its resource id.
  AfxGetApp()->AddDocTemplate(pTemplate);
  auto* pInfo = new CXTPMenuBarMDIMenuInfo(bars, kDocMenu);
  EXPECT_EQ(pInfo->m_strDescription, L"Sheet");
  EXPECT_EQ(pInfo->m_strFileType, L"Zel Sheet");
  EXPECT_EQ(pInfo->m_nIDResource, kDocMenu);
  pInfo->InternalRelease();
  // Another id has no template.
  pInfo = new CXTPMenuBarMDIMenuInfo(bars, kMainMenu);
  EXPECT_TRUE(pInfo->m_strDescription.IsEmpty());
  pInfo->InternalRelease();
  if (!pOwnApp) {
    // The program's application keeps the template; take it out again.
    CDocManager* pManager = AfxGetApp()->m_pDocManager;
    // Without a manager the position is null and nothing is removed. The template leaves the list
    // before it is deleted, so the manager is not left with a dangling pointer.
    POSITION pos = pManager ? pManager->m_templateList.Find(pTemplate) : nullptr;
    if (pos) pManager->m_templateList.RemoveAt(pos);
    delete pTemplate;
  }
}

TEST_F(MenuBarTest, MDIMenuRecordsAndTheirMap) {
  auto* pInfo = new CXTPMenuBarMDIMenuInfo(bars, 4711);
  EXPECT_TRUE(pInfo->m_strDescription.IsEmpty());
  EXPECT_TRUE(pInfo->m_strFileType.IsEmpty());
  EXPECT_FALSE(pInfo->m_bChanged);
  EXPECT_EQ(pInfo->m_hIcon, nullptr);
  EXPECT_EQ(pInfo->m_nIDResource, 4711u);
  // A new record comes with an empty set of controls that already knows its command bars, so a
  // caller can add to it without creating one.
  ASSERT_NE(pInfo->m_pControls, nullptr);
  EXPECT_EQ(pInfo->m_pControls->GetCount(), 0);
  EXPECT_EQ(pInfo->m_pControls->GetCommandBars(), bars);

  auto* pMap = new CXTPMenuBarMDIMenus(menu);
  // The map takes over the reference the record was created with, so the caller does not release
  // it.
  pMap->SetAt(4711, pInfo);
  pMap->SetAt(4712, new CXTPMenuBarMDIMenuInfo(bars, 4712));
  pInfo->InternalAddRef();  // held elsewhere too
  EXPECT_EQ(pMap->GetCount(), 2);
  EXPECT_EQ(pMap->Lookup(4711), pInfo);
  EXPECT_EQ(pMap->Lookup(4713), nullptr);
  pMap->InternalRelease();
  // The count went 1 at creation, 2 with the extra reference, and back to 1 when the map was
  // released. The record for 4712 had no other holder and went with the map.
  EXPECT_EQ(pInfo->m_dwRef, 1) << "the map let go of its one reference";
  pInfo->InternalRelease();
}

TEST_F(MenuBarTest, AnotherActiveChildBringsItsOwnSystemMenu) {
  menu->m_dwFlags |= 0x2000;
  HICON hRed = MakeSolidIcon(RGB(255, 0, 0));
  HICON hBlue = MakeSolidIcon(RGB(0, 0, 255));
  CMenuBarTestChild* pFirst = AddChild();
  pFirst->m_hAnswer = hRed;
  // Without a minimise box here, the presence of button 9153 tells which of the two children the
  // bar's controls belong to.
  CMenuBarTestChild* pSecond = AddChild(kChildStyle & ~WS_MINIMIZEBOX);
  pSecond->m_hAnswer = hBlue;
  Maximize(pSecond);
  ASSERT_NE(SysMenuPopup(), nullptr);
  EXPECT_EQ(SysMenuPopup()->m_hSysMenu, ::GetSystemMenu(pSecond->GetSafeHwnd(), FALSE));
  EXPECT_EQ(IconPixels(SysMenuPopup()->m_hIcon), IconPixels(hBlue));
  EXPECT_EQ(menu->GetControls()->FindControl(9153), nullptr);

  // The MDI client keeps the next active child maximised.
  pFirst->MDIActivate();
  PumpTestMessages();
  ASSERT_TRUE(::IsZoomed(pFirst->GetSafeHwnd()));
  EXPECT_EQ(menu->m_hWndActiveChild, pFirst->GetSafeHwnd());
  ASSERT_NE(SysMenuPopup(), nullptr);
  EXPECT_EQ(SysMenuPopup()->m_hSysMenu, ::GetSystemMenu(pFirst->GetSafeHwnd(), FALSE));
  EXPECT_EQ(IconPixels(SysMenuPopup()->m_hIcon), IconPixels(hRed));
  EXPECT_NE(menu->GetControls()->FindControl(9153), nullptr);

  // The hooked child's own restore reaches the bar through its hook.
  ::SendMessageW(pFirst->GetSafeHwnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
  PumpTestMessages();
  // The command went to the child and not through the bar's buttons, and the popup and the three
  // buttons are still gone.
  EXPECT_EQ(Ids().size(), 3u);
  pFirst->MDIDestroy();
  pSecond->MDIDestroy();
  PumpTestMessages();
  // With the last child destroyed the bar must forget its handle, as the system may give the same
  // value to another window.
  EXPECT_EQ(menu->m_hWndActiveChild, nullptr);
  ::DestroyIcon(hRed);
  ::DestroyIcon(hBlue);
}

TEST_F(MenuBarTest, AChildShowingAnActiveDocumentObjectIsNotHooked) {
  struct Row {
    const char* name;
    UINT nItemState;
    bool bHooked;
  } rows[] = {{"loaded item", COleClientItem::loadedState, true},
              {"active in place", COleClientItem::activeState, false},
              {"active with its interface", COleClientItem::activeUIState, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Not pumped: the bar decides in its posted update whether to hook the child, and the document
    // object has to be in place by then.
    CMenuBarTestChild* pChild = AddChild(kChildStyle, FALSE);
    auto* pDoc = new COleDocument;
    // The item adds itself to the document in its constructor, so its pointer need not be kept.
    new CMenuBarTestDocObject(pDoc, row.nItemState);
    auto* pView = new CMenuBarTestView;
    ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pChild,
                              AFX_IDW_PANE_FIRST));
    pDoc->AddView(pView);
    // The active view leads from the child window to its document, and so to the item whose state
    // decides the case.
    pChild->SetActiveView(pView);
    PumpTestMessages();
    // Compared as a truth value, so the two active states must leave the child unhooked just as
    // the loaded one must hook it.
    EXPECT_EQ(menu->m_hWndActiveChild == pChild->GetSafeHwnd(), row.bHooked);
    pChild->MDIDestroy();
    PumpTestMessages();
    delete pDoc;
  }
}

TEST_F(MenuBarTest, TheChildsControlsDrawTheIconAndTheGlyphs) {
  menu->m_dwFlags |= 0x2000;
  HICON hRed = MakeSolidIcon(RGB(255, 0, 0));
  CMenuBarTestChild* pChild = AddChild();
  pChild->m_hAnswer = hRed;
  Maximize(pChild);
  ASSERT_NE(SysMenuPopup(), nullptr);
  zel::testing::DibTarget target(40, 20);
  target.Fill(0xFFFFFFFF);
  zel::testing::DibDC dc(target);
  // The rectangle is 4 pixels larger than the icon each way, so centring leaves a margin of (20 -
  // 16) / 2 = 2 and the icon covers 2 to 18.
  SysMenuPopup()->SetRect(CRect(0, 0, 20, 20));
  SysMenuPopup()->Draw(&dc);
  EXPECT_TRUE(target.IsUniform(CRect(2, 2, 18, 18), RGB(255, 0, 0))) << "centred 16 by 16";
  EXPECT_EQ(target.Pixel(0, 0), RGB(255, 255, 255));
  CXTPControl* pClose = menu->GetControls()->FindControl(9151);
  ASSERT_NE(pClose, nullptr);
  EXPECT_EQ(pClose->GetSize(&dc), CSize(16, 16));
  // Placed in the right part of the target, beside the popup's rectangle, so the two drawings do
  // not overlap.
  pClose->SetRect(CRect(20, 2, 36, 18));
  pClose->Draw(&dc);
  // The reference pixel lies just inside the corner, on the button's ground. If no glyph were
  // drawn the whole rectangle would have that one colour.
  EXPECT_FALSE(target.IsUniform(CRect(20, 2, 36, 18), target.Pixel(21, 3))) << "a glyph drawn";
  ::DestroyIcon(hRed);
}

TEST_F(MenuBarTest, TheFramesMenuUpdateSwitchesTheBar) {
  HMENU hDoc = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kDocMenu));
  CMenuBarTestChild* pChild = AddChild();
  // The frame takes the active child's shared menu when its own update runs, so here the switch
  // comes from the framework and not from a message the test sends.
  pChild->m_hMenuShared = hDoc;
  bars->m_nTemplate = kDocMenu;
  frame->OnUpdateFrameMenu(nullptr);
  EXPECT_EQ(menu->GetCurrentMenuResource(), kDocMenu);
  EXPECT_EQ(Captions().size(), 5u);
  EXPECT_EQ(::GetMenu(hFrame()), nullptr);
  pChild->MDIDestroy();
  PumpTestMessages();
  // With no child left the frame falls back to its default menu. It is given the one the bar took,
  // since the frame itself no longer has it.
  frame->m_hMenuDefault = menu->GetSiteMenu();
  frame->OnUpdateFrameMenu(nullptr);
  EXPECT_EQ(menu->GetCurrentMenuResource(), kMainMenu);
  EXPECT_EQ(Captions().size(), 3u);
  // Cleared before the teardown, so the frame does not hold on to a menu that the bar hands back.
  frame->m_hMenuDefault = nullptr;
  ::DestroyMenu(hDoc);
}

}  // namespace
