// The kit's ribbon resources as the library carries them: the three style
// archives, the quick access menus with their items in order, the tooltip
// and customise strings, and the system menu's pin strip.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/themes/XTPThemesIds.h"

namespace {

// Checks resources of the running module against fixed lists, partly as raw bytes and partly as
// the library loads them. Archives and the pin strip are found through FindKitResource, which
// returns a pointer into the module that nobody frees, or null and size 0 when there is no such
// resource. ZipEntryNames then reads an archive's directory without unpacking anything. Menus and
// strings go through the resource manager, and the pin strip is also loaded into an image manager,
// with the resource module set for that time.
struct KitResource {
  const BYTE* pData = nullptr;
  DWORD nSize = 0;
};

KitResource FindKitResource(LPCWSTR lpszName, LPCWSTR lpszType) {
  KitResource res;
  HMODULE hModule = ::GetModuleHandleW(nullptr);
  HRSRC hRes = ::FindResourceW(hModule, lpszName, lpszType);
  if (!hRes) return res;
  res.nSize = ::SizeofResource(hModule, hRes);
  res.pData = static_cast<const BYTE*>(::LockResource(::LoadResource(hModule, hRes)));
  return res;
}

// Built byte by byte, so p need not be aligned: 50 4B 05 06 gives 0x06054B50. The top byte is
// widened to DWORD before the shift, as a value from 0x80 up would reach the sign bit of an int.
DWORD ReadLE32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (DWORD(p[3]) << 24); }
WORD ReadLE16(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }

// The entry names of a zip archive, from its central directory.
std::vector<std::string> ZipEntryNames(const KitResource& res) {
  std::vector<std::string> names;
  // 22 bytes is the end record of a zip without an archive comment. The record is looked for at
  // that one place, so an archive with a comment after it gives no names.
  if (res.nSize < 22) return names;
  const BYTE* pEnd = res.pData + res.nSize - 22;
  if (ReadLE32(pEnd) != 0x06054B50) return names;
  // The end record holds the total number of entries at offset 10 and the start of the central
  // directory at offset 16.
  const WORD nEntries = ReadLE16(pEnd + 10);
  DWORD nPos = ReadLE32(pEnd + 16);
  // 46 is the fixed part of a directory entry. It must lie within the resource before any of its
  // fields is read; a damaged entry ends the walk with the names found so far.
  for (WORD i = 0; i < nEntries && nPos + 46 <= res.nSize; ++i) {
    const BYTE* p = res.pData + nPos;
    if (ReadLE32(p) != 0x02014B50) break;
    const WORD nName = ReadLE16(p + 28);
    if (nPos + 46 + nName > res.nSize) break;
    // The name has no terminating zero in the archive, so its length is passed along.
    names.emplace_back(reinterpret_cast<const char*>(p + 46), nName);
    // The name is followed by an extra field and a comment, whose lengths stand at 30 and 32. For
    // "Frame/BorderLeft.xaml", 21 characters with neither, the next entry is 67 bytes on.
    nPos += 46 + nName + ReadLE16(p + 30) + ReadLE16(p + 32);
  }
  return names;
}

// Compares the whole path, with its folder and in exact case.
bool HasEntry(const std::vector<std::string>& names, const char* pszName) {
  for (const std::string& name : names)
    if (name == pszName) return true;
  return false;
}

TEST(KitResources, EachStyleArchiveIsAZipOfItsParts) {
  // A few parts each painter cannot do without, and the count of each archive.
  const struct {
    LPCWSTR lpszName;
    size_t nParts;
    std::vector<const char*> required;
  } cases[] = {
      {L"XTP_IDR_OFFICE2007SYSTEM_STYLE", 78,
       {"RibbonFrameCaptionActive.xaml", "RibbonGroupNormal.xaml", "RibbonTabSelectedFocusedRed.xaml",
        "Frame/BorderLeftCaptionActive.xaml", "Frame/GlyphClose9.xaml", "Frame/GlyphClose11.xaml"}},
      {L"XTP_IDR_OFFICE2013_STYLE", 64,
       {"RibbonFrameSystemMenuNormal.xaml", "RibbonGroupPopupToolBar.xaml", "Frame/BorderTop.xaml",
        "Frame/ButtonRestore.xaml"}},
      {L"XTP_IDR_VS2012_STYLE", 8, {"Frame/BorderLeft.xaml", "Frame/ButtonClose.xaml"}},
  };
  for (const auto& c : cases) {
    KitResource res = FindKitResource(c.lpszName, L"STYLE");
    ASSERT_NE(res.pData, nullptr) << c.nParts;
    ASSERT_GE(res.nSize, 4u);
    // A zip with entries begins with the header of its first file, the bytes 50 4B 03 04.
    EXPECT_EQ(ReadLE32(res.pData), 0x04034B50u) << "no local file header first";
    std::vector<std::string> names = ZipEntryNames(res);
    // The count also catches a directory walk that broke off early, since ZipEntryNames then
    // returns fewer names.
    EXPECT_EQ(names.size(), c.nParts);
    for (const char* pszName : c.required) EXPECT_TRUE(HasEntry(names, pszName)) << pszName;
  }
  // The modern frames' parts are not in the Office 2007 system archive.
  EXPECT_FALSE(HasEntry(ZipEntryNames(FindKitResource(L"XTP_IDR_OFFICE2007SYSTEM_STYLE", L"STYLE")),
                        "Frame/ButtonClose.xaml"));
}

struct MenuEntry {
  UINT nId;  // 0 for a separator
  const wchar_t* pszText;
};

// The menu resource must be a bar with one entry, whose submenu holds the items. A failed ASSERT
// leaves this helper only; the calling test goes on.
void ExpectPopup(UINT nIdMenu, const std::vector<MenuEntry>& entries) {
  CMenu menu;
  ASSERT_TRUE(XTPResourceManager()->LoadMenu(&menu, nIdMenu)) << nIdMenu;
  HMENU hBar = menu.GetSafeHmenu();
  ASSERT_EQ(::GetMenuItemCount(hBar), 1) << nIdMenu;
  wchar_t szText[128] = {};
  ::GetMenuStringW(hBar, 0, szText, 128, MF_BYPOSITION);
  EXPECT_STREQ(szText, L"Quick Access") << nIdMenu;
  HMENU hPopup = ::GetSubMenu(hBar, 0);
  ASSERT_NE(hPopup, nullptr);
  ASSERT_EQ(::GetMenuItemCount(hPopup), static_cast<int>(entries.size())) << nIdMenu;
  for (size_t i = 0; i < entries.size(); ++i) {
    MENUITEMINFOW info = {sizeof(info)};
    info.fMask = MIIM_FTYPE | MIIM_ID;
    ASSERT_TRUE(::GetMenuItemInfoW(hPopup, static_cast<UINT>(i), TRUE, &info));
    // A separator is known by its type alone; its id and text are not compared.
    if (!entries[i].nId) {
      EXPECT_TRUE(info.fType & MFT_SEPARATOR) << nIdMenu << " at " << i;
      continue;
    }
    EXPECT_EQ(info.wID, entries[i].nId) << nIdMenu << " at " << i;
    // Cleared so that the text of the item before cannot pass for this one if the call writes
    // nothing.
    szText[0] = 0;
    ::GetMenuStringW(hPopup, static_cast<UINT>(i), szText, 128, MF_BYPOSITION);
    EXPECT_STREQ(szText, entries[i].pszText) << nIdMenu << " at " << i;
  }
}

TEST(KitResources, CustomizeMenuHoldsItsItemsInOrder) {
  ExpectPopup(XTP_IDR_QUICKACCESS_CUSTOMIZE_MENU, {{9614, L"&Customize Quick Access Toolbar"},
                                                   {9613, L"[Commands]"},
                                                   {0, nullptr},
                                                   {9616, L"&More Commands..."},
                                                   {9617, L"&Show Below the Ribbon"},
                                                   {9618, L"&Show Above the Ribbon"},
                                                   {0, nullptr},
                                                   {9612, L"Mi&nimize the Ribbon"}});
}

TEST(KitResources, ContextMenuHoldsItsItemsInOrder) {
  ExpectPopup(XTP_IDR_QUICKACCESS_CONTEXT_MENU, {{9605, L"&Remove from Quick Access Toolbar"},
                                                 {9606, L"&Add to Quick Access Toolbar"},
                                                 {9608, L"&Show Quick Access Toolbar Below the Ribbon"},
                                                 {9610, L"&Show Quick Access Toolbar Above the Ribbon"},
                                                 {0, nullptr},
                                                 {9612, L"Mi&nimize the Ribbon"}});
}

TEST(KitResources, StringsAreTheTooltipsAndTheCustomizeCaption) {
  // MFC splits a command's string at the line break into a status bar prompt and a tooltip. A
  // leading \n means an empty prompt, and the tooltip follows.
  const struct {
    UINT nId;
    const wchar_t* pszText;
  } cases[] = {
      {9603, L"\nCustomize Quick Access Toolbar"},
      {9611, L"\nMore controls"},
      {9161, L"Customize"},
  };
  for (const auto& c : cases) {
    CString str;
    ASSERT_TRUE(XTPResourceManager()->LoadString(&str, c.nId)) << c.nId;
    EXPECT_STREQ(static_cast<LPCWSTR>(str), c.pszText) << c.nId;
  }
  // Ties the constant to the number used in the table above.
  EXPECT_EQ(XTP_IDS_CUSTOMIZE, 9161);
}

TEST(KitResources, CustomizeCaptionReplacesAControlsCaption) {
  CXTPControlButton button;
  button.SetCaption(L"&Options...");
  // Takes no text: the caption set before is replaced by the same word as string 9161.
  button.SetCustomizeCaption();
  EXPECT_STREQ(static_cast<LPCWSTR>(button.GetCaption()), L"Customize");
}

TEST(KitResources, PinStripIsA48By16RgbaPngOfThreeIcons) {
  KitResource res = FindKitResource(MAKEINTRESOURCEW(XTP_IDB_SYSTEMMENU_PINS), L"PNG");
  ASSERT_NE(res.pData, nullptr);
  // The 8 byte signature and the whole IHDR chunk: 4 bytes length, 4 type, 13 data and 4 checksum
  // make 25 more, 33 in all.
  ASSERT_GE(res.nSize, 33u);
  EXPECT_EQ(std::memcmp(res.pData, "\x89PNG\r\n\x1a\n", 8), 0);
  EXPECT_EQ(std::memcmp(res.pData + 12, "IHDR", 4), 0);
  // PNG stores its numbers with the high byte first, so ReadLE32 does not fit here: 00 00 00 30 is
  // 48.
  auto be32 = [&](int at) {
    return (DWORD(res.pData[at]) << 24) | (res.pData[at + 1] << 16) | (res.pData[at + 2] << 8) |
           res.pData[at + 3];
  };
  // The IHDR data starts at 16, after signature, length and type: width, height at 20, bit depth
  // at 24 and colour type at 25.
  EXPECT_EQ(be32(16), 48u);
  EXPECT_EQ(be32(20), 16u);
  EXPECT_EQ(res.pData[24], 8) << "bit depth";
  EXPECT_EQ(res.pData[25], 6) << "RGBA";

  // As the pinable items load it: no ids, three icons, no size given, from
  // the resource module that the library's start-up sets to itself.
  HMODULE hPrevious = XTPGetResourceModule();
  XTPSetResourceModule(::GetModuleHandleW(nullptr));
  CXTPImageManager* pImages = new CXTPImageManager();
  ASSERT_TRUE(pImages->SetIconsFromResource(XTP_IDB_SYSTEMMENU_PINS, nullptr, 3, CSize(0, 0)));
  // With null for the ids the icons are numbered from 0. The strip of 48 pixels divided by three
  // gives icons 16 wide, and number 3 must not exist.
  for (UINT nId = 0; nId < 3; ++nId) {
    CXTPImageManagerIcon* pIcon = pImages->GetImage(nId, 16);
    ASSERT_NE(pIcon, nullptr) << nId;
    EXPECT_EQ(pIcon->GetWidth(), 16) << nId;
    EXPECT_EQ(pIcon->GetHeight(), 16) << nId;
  }
  EXPECT_EQ(pImages->GetImage(3, 16), nullptr);
  pImages->InternalRelease();
  XTPSetResourceModule(hPrevious);
}

}  // namespace
