// The resource manager over stand-in modules: language choice, the own
// string-table reader, every loader with its fallback to the framework's
// resource module, message-box flags, code-page conversion.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "mfc/win/ToolBar.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/tests/standin/StandInResources.h"
#include "zel/testing/Fuzz.h"

namespace {

// The path comes from the running executable: everything after the last backslash is cut, so
// `C:\t\a.exe` gives `C:\t\` and then `C:\t\` plus the name. The +1 keeps the backslash itself. A
// failed load comes back as null and is caught by the asserts in SetUp.
HMODULE LoadBeside(const wchar_t* name) {
  wchar_t path[MAX_PATH];
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring dir(path);
  dir.resize(dir.find_last_of(L'\\') + 1);
  return ::LoadLibraryW((dir + name).c_str());
}

// The member initializers load the modules, and nothing here frees them, so the handles can be
// compared and reused from one test to the next.
struct StandIns {
  HMODULE hEnDe = LoadBeside(L"xtp_standin_en_de.dll");
  HMODULE hEn = LoadBeside(L"xtp_standin_en.dll");
  HMODULE hFrCa = LoadBeside(L"xtp_standin_fr_ca.dll");
};
// The function-local static delays loading until the first call and does it once for the whole
// run.
const StandIns& Modules() {
  static StandIns modules;
  return modules;
}

// The process-wide module R and the framework's module C for one test.
class ResourceManager : public ::testing::Test {
 protected:
  // R starts as the English and German module while C keeps the handle it had. A test that needs
  // another pairing calls Use itself and leaves the undoing to TearDown.
  void SetUp() override {
    ASSERT_NE(Modules().hEnDe, nullptr);
    ASSERT_NE(Modules().hEn, nullptr);
    ASSERT_NE(Modules().hFrCa, nullptr);
    m_hOldCurrent = AfxGetResourceHandle();
    Use(Modules().hEnDe, m_hOldCurrent);
  }
  // R, C and the language of the shared manager outlive a test, so all three are put back here.
  // Without the last line the Russian code page chosen in the conversion test would carry over
  // into later tests.
  void TearDown() override {
    XTPSetResourceModule(nullptr);
    AfxSetResourceHandle(m_hOldCurrent);
    XTPResourceManager()->SelectLanguage(0x0409);
  }
  static void Use(HMODULE hResource, HMODULE hCurrent) {
    XTPSetResourceModule(hResource);
    AfxSetResourceHandle(hCurrent);
  }
  HINSTANCE m_hOldCurrent = nullptr;
  // GoogleTest builds a new fixture for each test, so languages selected on this manager do not
  // leak. It is not the object that XTPResourceManager() returns.
  CXTPResourceManager m_manager;
};

TEST_F(ResourceManager, ConstructedForEnglishWithTheIconFontCharSet) {
  LOGFONTW lf{};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  CXTPResourceManager manager;
  ASSERT_NE(manager.m_pLanguage, nullptr);
  EXPECT_EQ(manager.GetLanguageId(), 0x0409);
  EXPECT_EQ(manager.m_nSystemCharSet, lf.lfCharSet);
  EXPECT_FALSE(manager.m_bUseLanguageCharSet);
  EXPECT_EQ(manager.m_hLanguageModule, nullptr);
  EXPECT_EQ(manager.GetFontCharSet(), lf.lfCharSet);
  // Two calls must give the same pointer, since the free functions and the conversion class depend
  // on one shared manager.
  EXPECT_EQ(XTPResourceManager(), XTPResourceManager());
}

TEST_F(ResourceManager, CloseFreesTheLanguageModule) {
  // The DLL must not be loaded beforehand. GetModuleHandleW takes no reference, so a null result
  // later proves that the manager released the last one.
  ASSERT_EQ(::GetModuleHandleW(L"msacm32.dll"), nullptr);
  {
    // This block checks release by the destructor; the lines after it check release by an explicit
    // Close.
    CXTPResourceManager manager;
    manager.m_hLanguageModule = ::LoadLibraryW(L"msacm32.dll");
    ASSERT_NE(manager.m_hLanguageModule, nullptr);
  }
  EXPECT_EQ(::GetModuleHandleW(L"msacm32.dll"), nullptr);
  CXTPResourceManager manager;
  manager.m_hLanguageModule = ::LoadLibraryW(L"msacm32.dll");
  manager.Close();
  // Close has to clear the handle as well as free it, because the destructor frees whatever handle
  // is still set when the manager goes out of scope.
  EXPECT_EQ(manager.m_hLanguageModule, nullptr);
  EXPECT_EQ(::GetModuleHandleW(L"msacm32.dll"), nullptr);
}

TEST_F(ResourceManager, TheLanguageTable) {
  int nCount = 0;
  const XTP_RESOURCEMANAGER_LANGINFO* pTable = XTPResourceLanguages(&nCount);
  ASSERT_EQ(nCount, 35);
  // The set drops duplicates, so a size equal to the row count proves that no language id occurs
  // twice.
  std::set<WORD> ids;
  for (int i = 0; i < nCount; ++i) ids.insert(pTable[i].wLanguage);
  EXPECT_EQ(ids.size(), 35u);
  EXPECT_EQ(pTable[0].wLanguage, 0x0419);
  EXPECT_EQ(pTable[34].wLanguage, 0x0404);
  struct Case {
    WORD id;
    UINT codePage;
    BYTE charSet;
    const wchar_t* caption;
  } cases[] = {
      {0x0409, 0, 0, L"English (United States)"}, {0x040D, 1255, 177, L"Hebrew"},
      {0x0411, 932, 128, L"Japanese"},           {0x0422, 1251, 204, L"Ukrainian "},
      {0x0804, 936, 134, L"Chinese (PRC)"},
  };
  // Code page 0 is CP_ACP, the system's ANSI code page, so the English row names no page of its
  // own. Captions are compared exactly, including the trailing blank of the Ukrainian one.
  for (const Case& c : cases) {
    m_manager.SelectLanguage(c.id);
    ASSERT_EQ(m_manager.GetLanguageId(), c.id);
    EXPECT_EQ(m_manager.m_pLanguage->nCodePage, c.codePage);
    EXPECT_EQ(m_manager.m_pLanguage->nFontCharSet, c.charSet);
    EXPECT_STREQ(m_manager.m_pLanguage->lpszCaption, c.caption);
  }
  // The loop leaves 0x0804 selected, so getting 0x0409 shows that an unknown id selects English
  // rather than keeping the previous language.
  m_manager.SelectLanguage(0x0C0C);
  EXPECT_EQ(m_manager.GetLanguageId(), 0x0409) << "not in the table";
}

TEST_F(ResourceManager, LanguageChoiceOverTheModulesResources) {
  struct Case {
    HMODULE hModule;
    WORD expected;
    const char* what;
  } cases[] = {
      {Modules().hEnDe, 0x0407, "English and one German block"},
      {Modules().hEn, 0x0409, "English only"},
      {Modules().hFrCa, 0x0409, "only a language the table lacks"},
      {nullptr, 0x0409, "no module"},
  };
  // Japanese is selected before both calls because no case expects it; a call that changed nothing
  // would then fail instead of passing on a leftover value. For the first module, a single German
  // block is enough to outweigh the English ones.
  for (const Case& c : cases) {
    XTPSetResourceModule(c.hModule);
    m_manager.SelectLanguage(0x0411);
    m_manager.DetectLanguage();
    EXPECT_EQ(m_manager.GetLanguageId(), c.expected) << c.what;
    m_manager.SelectLanguage(0x0411);
    m_manager.SelectResourceLanguage();
    EXPECT_EQ(m_manager.GetResourcesLangID(), c.expected) << c.what;
  }
}

// Windows stores strings in blocks of 16: the block is (id >> 4) + 1 and the index is id & 15. Id
// 0x1234 therefore lies in block 0x124 at index 4.
TEST_F(ResourceManager, StringBlockAndIndex) {
  struct Case {
    UINT id;
    const wchar_t* text;  // null: not found
  } cases[] = {
      {IDS_STANDIN_BLOCK, L"Block 0x124, index 4"}, {IDS_STANDIN_BEFORE, L"Before"},
      {IDS_STANDIN_AFTER, L"After"},                {IDS_STANDIN_EMPTY, nullptr},
      {IDS_STANDIN_ENGLISH, L"English text"},       {IDS_STANDIN_ONLY_GERMAN, L"Deutscher Text"},
      {IDS_STANDIN_FRENCH, nullptr},                {0xFFFF, nullptr},
  };
  for (const Case& c : cases) {
    // The old text shows that a failed read empties the output string instead of leaving it alone.
    CString str(L"old");
    const int nLength = m_manager.ReadStringTable(Modules().hEnDe, c.id, &str);
    EXPECT_EQ(nLength, c.text ? int(wcslen(c.text)) : 0) << c.id;
    EXPECT_STREQ(str, c.text ? c.text : L"") << c.id;
    BOOL bError = FALSE;
    EXPECT_STREQ(m_manager.LoadString(c.id, &bError), c.text ? c.text : L"") << c.id;
    // A string stored with length 0 is reported as an error just like a missing one, which is why
    // the empty entry has null as its expected text.
    EXPECT_EQ(bError, c.text == nullptr) << c.id;
  }
  // Index 4 of block 0x124 in a block of its own making.
  const WORD block[] = {0, 1, L'a', 0, 0, 2, L'x', L'y', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  CString str;
  // Each entry is a length word followed by that many characters, with no terminator. The reader
  // steps over 0, then 1 and 'a', then 0 and 0, and reaches length 2 with "xy" at index 4.
  EXPECT_EQ(XTPReadStringBlock(block, sizeof(block), 4, &str), 2);
  EXPECT_STREQ(str, L"xy");
  EXPECT_EQ(XTPReadStringBlock(block, sizeof(block), 1, &str), 1);
  // Eight bytes are four words: 0, 1, 'a', 0. They hold entries 0 to 2, so index 4 lies beyond the
  // end.
  EXPECT_EQ(XTPReadStringBlock(block, 8, 4, &str), 0) << "the block ends first";
  // A block has indexes 0 to 15, so 16 is refused even though the buffer is complete.
  EXPECT_EQ(XTPReadStringBlock(block, sizeof(block), 16, &str), 0);
}

TEST_F(ResourceManager, StringsFallBackToTheFrameworksModule) {
  // The French module lacks the English string, which must then come from C. The texts differ
  // between modules ("English only" here, "English text" in the other), so the result also tells
  // which module answered.
  Use(Modules().hFrCa, Modules().hEn);
  CString str;
  EXPECT_TRUE(m_manager.LoadString(&str, IDS_STANDIN_ENGLISH));
  EXPECT_STREQ(str, L"English only");
  EXPECT_TRUE(m_manager.LoadString(&str, IDS_STANDIN_FRENCH));
  EXPECT_STREQ(str, L"Texte canadien");
  EXPECT_FALSE(m_manager.LoadString(&str, IDS_STANDIN_BLOCK));
  EXPECT_FALSE(m_manager.LoadString(nullptr, IDS_STANDIN_FRENCH));
  EXPECT_STREQ(XTPLoadResourceString(IDS_STANDIN_FRENCH), L"Texte canadien");
}

TEST_F(ResourceManager, StringBlockReaderRobustness) {
  const WORD block[] = {3, L'a', L'b', L'c', 0, 1, L'z', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  zel::testing::Bytes sample(reinterpret_cast<const BYTE*>(block),
                             reinterpret_cast<const BYTE*>(block) + sizeof(block));
  zel::testing::FuzzOptions options;
  options.count = 20000;
  zel::testing::GuardedBuffer guarded;
  // The lambda returns a text naming the broken rule, or an empty string when the input was
  // handled properly.
  zel::testing::FuzzBytes({sample}, [&](const zel::testing::Bytes& bytes) -> std::string {
    const BYTE* p = guarded.Place(bytes);
    // The loop goes one past the last valid index, 15, so the range check is exercised on damaged
    // data too.
    for (UINT i = 0; i < 17; ++i) {
      CString str;
      const int n = XTPReadStringBlock(p, DWORD(bytes.size()), i, &str);
      // The result counts characters of two bytes each, hence the doubling before it is compared
      // with the input size.
      if (n < 0 || DWORD(n) * 2 > bytes.size()) return "length beyond the block";
      if (str.GetLength() != n) return "text and length differ";
    }
    return {};
  }, options);
}

TEST_F(ResourceManager, MenusAndTheirStrings) {
  CMenu menu;
  ASSERT_TRUE(m_manager.LoadMenu(&menu, IDR_STANDIN_MENU));
  struct Case {
    UINT position;
    const wchar_t* text;
  } cases[] = {{0, L"&File"}, {1, L"E&xit && close"}, {2, L""}, {9, L""}};
  // Texts come back raw, with their ampersands undecoded. Position 2 has no text and position 9
  // does not exist; both return 0 and clear the string.
  for (const Case& c : cases) {
    CString str(L"old");
    EXPECT_EQ(m_manager.GetMenuString(&menu, c.position, str), int(wcslen(c.text)));
    EXPECT_STREQ(str, c.text);
  }
  CString str;
  EXPECT_EQ(m_manager.GetMenuString(nullptr, 0, str), 0);
  CMenu empty;
  // This CMenu object exists but has no menu handle attached, unlike the null pointer above.
  EXPECT_EQ(m_manager.GetMenuString(&empty, 0, str), 0);
  EXPECT_FALSE(m_manager.LoadMenu(&menu, IDR_STANDIN_MENU)) << "a menu is attached already";

  Use(Modules().hFrCa, Modules().hEnDe);
  CMenu fromCurrent;
  EXPECT_TRUE(m_manager.LoadMenu(&fromCurrent, IDR_STANDIN_MENU));
  // Neither module has the menu now, so the fallback fails as well.
  Use(Modules().hFrCa, Modules().hEn);
  CMenu none;
  EXPECT_FALSE(m_manager.LoadMenu(&none, IDR_STANDIN_MENU));
}

TEST_F(ResourceManager, BitmapsCursorsAndIcons) {
  CBitmap bitmap;
  ASSERT_TRUE(m_manager.LoadBitmap(&bitmap, IDB_STANDIN_BITMAP));
  BITMAP bm{};
  bitmap.GetObject(sizeof(bm), &bm);
  EXPECT_EQ(bm.bmWidth, 48);
  EXPECT_EQ(bm.bmHeight, 15);
  CBitmap missing;
  EXPECT_FALSE(m_manager.LoadBitmap(&missing, 9999));

  EXPECT_NE(m_manager.LoadCursor(IDC_STANDIN_CURSOR), nullptr);
  Use(Modules().hFrCa, Modules().hEn);
  EXPECT_NE(m_manager.LoadCursor(IDC_STANDIN_CURSOR), nullptr) << "from the framework's module";
  EXPECT_NE(XTPLoadResourceCursor(IDC_STANDIN_CURSOR), nullptr);
  Use(Modules().hFrCa, Modules().hFrCa);
  EXPECT_EQ(m_manager.LoadCursor(IDC_STANDIN_CURSOR), nullptr);
  EXPECT_EQ(XTPLoadResourceCursor(IDC_STANDIN_CURSOR), nullptr);
  // Win32 takes a null module in LoadCursor as a request for a predefined cursor, and 32512 is the
  // number of IDC_ARROW. With C null, a fallback that passed the handle straight on would return
  // the arrow.
  Use(Modules().hEnDe, nullptr);
  EXPECT_EQ(m_manager.LoadCursor(32512), nullptr) << "never the system cursor of that number";

  for (int size : {16, 32, 48}) {
    for (bool bOfSize : {false, true}) {
      HICON hIcon = bOfSize ? m_manager.LoadIconOfSize(Modules().hEnDe,
                                                       MAKEINTRESOURCEW(IDI_STANDIN_ICON), size, size)
                            : m_manager.LoadIcon(IDI_STANDIN_ICON, size, size);
      ASSERT_NE(hIcon, nullptr) << size;
      ICONINFO info{};
      // GetIconInfo creates copies of the bitmaps that the caller must delete; without the deletes
      // below, every pass would leak GDI objects.
      ASSERT_TRUE(::GetIconInfo(hIcon, &info));
      BITMAP bmIcon{};
      ::GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bmIcon), &bmIcon);
      // Only the width is compared: for a monochrome icon there is no colour bitmap, and the mask
      // that stands in for it has double height.
      EXPECT_EQ(bmIcon.bmWidth, size) << size << (bOfSize ? " of size" : "");
      if (info.hbmColor) ::DeleteObject(info.hbmColor);
      ::DeleteObject(info.hbmMask);
      ::DestroyIcon(hIcon);
    }
  }
  EXPECT_EQ(m_manager.LoadIconOfSize(Modules().hEnDe, MAKEINTRESOURCEW(9999), 16, 16), nullptr);
  EXPECT_EQ(m_manager.LoadIcon(9999, 16, 16), nullptr);
}

TEST_F(ResourceManager, DialogTemplatesAndHtml) {
  // The cast makes 0 a plain number; a literal 0 is also a null pointer constant.
  EXPECT_EQ(m_manager.LoadDialogTemplate(UINT(0)), nullptr);
  const auto* pTemplate = reinterpret_cast<const WORD*>(m_manager.LoadDialogTemplate(IDD_STANDIN_DIALOG));
  ASSERT_NE(pTemplate, nullptr);
  EXPECT_EQ(pTemplate[0], 1);       // DIALOGEX version
  EXPECT_EQ(pTemplate[1], 0xFFFF);  // and signature
  EXPECT_EQ(m_manager.LoadDialogTemplate(9999u), nullptr);
  // An unset R is skipped and C is still searched; with both null the load fails.
  Use(nullptr, Modules().hEnDe);
  EXPECT_NE(m_manager.LoadDialogTemplate(IDD_STANDIN_DIALOG), nullptr);
  Use(nullptr, nullptr);
  EXPECT_EQ(m_manager.LoadDialogTemplate(IDD_STANDIN_DIALOG), nullptr);

  Use(Modules().hEnDe, nullptr);
  CString str;
  EXPECT_TRUE(m_manager.LoadHtmlText(&str, IDH_STANDIN_HTML));
  EXPECT_STREQ(str, L"<b>Stand-in</b> text");
  EXPECT_FALSE(m_manager.LoadHtmlText(nullptr, IDH_STANDIN_HTML));
  EXPECT_FALSE(m_manager.LoadHtmlText(&str, 9999u));
  Use(Modules().hFrCa, Modules().hEnDe);
  EXPECT_TRUE(m_manager.LoadHtmlText(&str, MAKEINTRESOURCEW(IDH_STANDIN_HTML)));
}

TEST_F(ResourceManager, ToolBarFromTheResourceModule) {
  const HINSTANCE hCurrent = AfxGetResourceHandle();
  CToolBar toolBar;
  ASSERT_TRUE(m_manager.LoadToolBar(&toolBar, IDR_STANDIN_TOOLBAR));
  EXPECT_EQ(AfxGetResourceHandle(), hCurrent) << "the framework's module comes back";
  // The separator counts as an item with id 0, so the third command sits at index 3, not 2.
  ASSERT_EQ(toolBar.GetCount(), 4);
  EXPECT_EQ(toolBar.GetItemID(0), UINT(ID_STANDIN_CMD1));
  EXPECT_EQ(toolBar.GetItemID(1), UINT(ID_STANDIN_CMD2));
  EXPECT_EQ(toolBar.GetItemID(2), 0u);
  EXPECT_EQ(toolBar.GetItemID(3), UINT(ID_STANDIN_CMD3));
  EXPECT_EQ(toolBar.CommandToIndex(ID_STANDIN_CMD3), 3);
  EXPECT_EQ(toolBar.GetImageSize(), CSize(16, 15));
  // The button is the image plus 7 in width and 7 in height: 16 + 7 = 23 and 15 + 7 = 22.
  EXPECT_EQ(toolBar.GetButtonSize(), CSize(23, 22));
  EXPECT_NE(toolBar.GetBitmap(), nullptr);
  CToolBar none;
  EXPECT_FALSE(m_manager.LoadToolBar(&none, 9999));
  EXPECT_EQ(none.GetCount(), 0);
  EXPECT_FALSE(m_manager.LoadToolBar(nullptr, IDR_STANDIN_TOOLBAR));
}

TEST_F(ResourceManager, MessageBoxFlagsByLanguage) {
  struct Case {
    WORD language;
    bool rtl;
  } cases[] = {{0x040D, true}, {0x0401, true}, {0x0411, false}, {0x0409, false}, {0x0419, false}};
  for (const Case& c : cases) {
    m_manager.SelectLanguage(c.language);
    // The capture is created inside the loop, so the request indexes 0 and 1 start afresh for each
    // language. It supplies the answer: IDNO comes back even from the MB_OK box, which has no such
    // button.
    zel::mfc::MessageBoxCapture capture(IDNO);
    EXPECT_EQ(m_manager.ShowMessageBox(IDS_STANDIN_ENGLISH, MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(m_manager.ShowMessage(L"Direct", MB_OK), IDNO);
    ASSERT_EQ(capture.Requests().size(), 2u);
    // For Hebrew and Arabic the reading flag is added to the caller's flags, which must otherwise
    // arrive unchanged.
    const UINT rtl = c.rtl ? MB_RTLREADING : 0;
    EXPECT_EQ(capture.Requests()[0].nType, UINT(MB_YESNO | MB_ICONQUESTION) | rtl) << c.language;
    EXPECT_STREQ(capture.Requests()[0].strText, L"English text");
    EXPECT_EQ(capture.Requests()[1].nType, UINT(MB_OK) | rtl) << c.language;
    EXPECT_STREQ(capture.Requests()[1].strText, L"Direct");
  }
}

TEST_F(ResourceManager, WideToMultiByteInTheLanguagesCodePage) {
  // The converter is given no manager, so the language has to be set on the shared one; m_manager
  // would have no effect.
  CXTPResourceManager* pManager = XTPResourceManager();
  pManager->SelectLanguage(0x0409);
  {
    CXTPWideToMultiByte text(L"plain");
    EXPECT_STREQ(text, "plain");
    EXPECT_EQ(text.GetLength(), 5);
  }
  pManager->SelectLanguage(0x0419);  // windows-1251
  {
    // U+0416 and U+0436 are 0xC6 and 0xE6 in windows-1251, one byte each, so the length is 2.
    CXTPWideToMultiByte text(L"\x0416\x0436");
    EXPECT_STREQ(text, "\xC6\xE6");
    EXPECT_EQ(text.GetLength(), 2);
  }
  CXTPWideToMultiByte empty(nullptr);
  EXPECT_STREQ(empty, "");
}

TEST_F(ResourceManager, ModuleScopeSwitchesOnlyWhenSet) {
  const HINSTANCE hBefore = AfxGetResourceHandle();
  {
    // The scope makes R the framework's module while it lives and restores the earlier handle when
    // it ends.
    CXTPResourceModuleScope scope;
    EXPECT_EQ(AfxGetResourceHandle(), Modules().hEnDe);
  }
  EXPECT_EQ(AfxGetResourceHandle(), hBefore);
  XTPSetResourceModule(nullptr);
  {
    // With R unset the scope must leave the handle alone; switching anyway would set the
    // framework's module to null.
    CXTPResourceModuleScope scope;
    EXPECT_EQ(AfxGetResourceHandle(), hBefore);
  }
}

}  // namespace
