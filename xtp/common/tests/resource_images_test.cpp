// Themes of resource images: the INI reader, the module binding and its
// fallbacks, the change notification, the picture cache, the shared sets,
// and every picture of the library's manifest.
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "xtp/common/XTPNotifyConnection.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImageList.h"
#include "xtp/common/XTPResourceImageSets.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/Fuzz.h"

namespace {

HMODULE TestTheme() {
  static HMODULE hModule = [] {
    wchar_t path[MAX_PATH];
    DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring dir(path, n);
    dir.resize(dir.find_last_of(L"\\/") + 1);
    return ::LoadLibraryW((dir + L"xtp_theme_standin.dll").c_str());
  }();
  return hModule;
}

// Counts the theme's change notifications (any other argument counts 100).
struct ChangeCounter : CXTPNotifySinkBase {
  explicit ChangeCounter(CXTPResourceImages& images) {
    Advise(images.GetConnection(), XTP_NC_RESOURCEIMAGES_CHANGED);
  }
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD dwFlags) override {
    calls += (wParam == 0 && lParam == 0 && dwFlags == 0) ? 1 : 100;
  }
  int calls = 0;
};

class ThemeTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(TestTheme(), nullptr); }
};

TEST_F(ThemeTest, ReadsTheTestIniAsWritten) {
  CXTPResourceImages images;
  EXPECT_TRUE(images.SetResourceModule(TestTheme(), L"TESTTHEME.INI"));
  EXPECT_EQ(images.GetIniName(), CString(L"TESTTHEME_INI"));
  EXPECT_TRUE(images.IsLoaded());
  EXPECT_TRUE(images.IsPremultiplyImages());
  struct Case {
    LPCWSTR section, key, value;
  } cases[] = {
      {L"Colors", L"Blue", L"59 90 130"},
      {L"colors", L"BLUE", L"59 90 130"},  // names in any case
      {L"Colors", L"Noted", L"12"},         // the note after ';' is dropped
      {L"Colors", L"Semi", L"a"},           // a value keeps what is before ';'
      {L"Colors", L"Empty", L""},
      {L"Frame.Active", L"Margin", L"1 2 3 4"},
      {L"Images", L"Alias", L"TestTheme\\NINE3.bmp"},
      {L"Images", L"Nine10", L"TestTheme\\NINE10.bmp"},  // key without its trailing blank
      {L"", L"Stray", L""},                 // before any section: ignored
      {L"Tail", L"Lost", L""},              // the last line has no CR
      {L"Colors", L"NoEquals", L""},
      {nullptr, L"Blue", L""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(images.GetIniValue(c.section, c.key), CString(c.value)) << c.key;
  EXPECT_EQ(images.GetIniString(L"Colors", L"Blue"), CString(L"59 90 130"));
}

TEST_F(ThemeTest, TypedReadersAndTheirDefaults) {
  CXTPResourceImages images;
  images.SetResourceModule(TestTheme(), L"TESTTHEME_INI");
  EXPECT_EQ(images.GetIniColor(L"Colors", L"Blue", 1), RGB(59, 90, 130));
  EXPECT_EQ(images.GetIniColor(L"Colors", L"Hex", 1), RGB(16, 32, 48));
  EXPECT_EQ(images.GetIniColor(L"Colors", L"Wide", 1), RGB(44, 0, 0));
  EXPECT_EQ(images.GetIniColor(L"Colors", L"Short", 1), RGB(7, 0, 0));
  EXPECT_EQ(images.GetIniColor(L"Colors", L"Missing", 0x123456), 0x123456u);
  EXPECT_EQ(images.GetIniInt(L"Colors", L"Blue", -1), 59);
  EXPECT_EQ(images.GetIniInt(L"Colors", L"Empty", -1), -1);
  EXPECT_EQ(images.GetIniInt(L"Colors", L"Semi", -1), 0);
  EXPECT_EQ(images.GetIniRect(L"Frame.Active", L"Margin", CRect()), CRect(1, 2, 3, 4));
  EXPECT_EQ(images.GetFileButtonMargin(CRect(9, 9, 9, 9)), CRect(5, 6, 7, 8));
  EXPECT_EQ(images.GetIniRect(L"Frame.Active", L"None", CRect(9, 8, 7, 6)), CRect(9, 8, 7, 6));
}

TEST(ThemeHash, FoldsCaseAndJoinsSectionAndKey) {
  EXPECT_EQ(CXTPResourceImages::HashSectionKey(L"Ab", L"c"), CXTPResourceImages::HashSectionKey(L"A", L"bc"));
  EXPECT_EQ(CXTPResourceImages::HashSectionKey(L"global", L"premultiplyimages"),
            CXTPResourceImages::HashSectionKey(L"Global", L"PremultiplyImages"));
  EXPECT_EQ(CXTPResourceImages::HashSectionKey(L"Global", nullptr), 0u);
  EXPECT_EQ(CXTPResourceImages::HashSectionKey(L"", L"a"), static_cast<UINT>(L'A'));
  EXPECT_EQ(CXTPResourceImages::HashSectionKey(L"a", L"b"), static_cast<UINT>(L'A') * 33 + L'B');
  // A collision: the later line's value wins for both pairs.
  CXTPResourceImages images;
  const char text[] = "[Ab]\r\nc=first\r\n[A]\r\nbc=second\r\n";
  images.ParseIniText(reinterpret_cast<const BYTE*>(text), sizeof(text) - 1);
  EXPECT_EQ(images.GetIniValue(L"Ab", L"c"), CString(L"second"));
}

TEST(ThemeText, LinesEndAtCarriageReturns) {
  struct Case {
    const char* text;
    LPCWSTR value;  // of [S] k
  } cases[] = {
      {"[S]\r\nk=1\r\n", L"1"},
      {"[S]\rk=1\r", L"1"},        // CR alone ends a line
      {"[S]\r\nk=1", L""},         // no CR: the line is lost
      {"[S]\nk=1\r\n", L""},       // LF alone does not end a line
      {"[S]\r\n\r\nk = \t1 \r\n", L"1"},
      {"[S]  ; note\r\nk=1\r\n", L"1"},
      {"[S\r\nk=1\r\n", L""},      // the header drops its last character: "S" is lost
      {"[S]\r\n=1\r\nk==2\r\n", L"=2"},
      {"[S]\r\nk=\xe9\r\n", L"\xe9"},  // the ANSI code page (1252 here)
  };
  for (const Case& c : cases) {
    CXTPResourceImages images;
    images.ParseIniText(reinterpret_cast<const BYTE*>(c.text), static_cast<DWORD>(strlen(c.text)));
    EXPECT_EQ(images.GetIniValue(L"S", L"k"), CString(c.value)) << c.text;
  }
}

TEST_F(ThemeTest, ExtraIniAddsOverTheFirst) {
  CXTPResourceImages images;
  EXPECT_TRUE(images.SetResourceModule(TestTheme(), L"TESTTHEME_INI", L"TESTEXTRA.INI"));
  EXPECT_EQ(images.GetIniValue(L"Colors", L"Blue"), CString(L"1 2 3"));
  EXPECT_EQ(images.GetIniValue(L"Colors", L"Extra"), CString(L"9"));
  EXPECT_EQ(images.GetIniValue(L"Colors", L"Hex"), CString(L"0x10 0x20 0x30"));
  EXPECT_FALSE(images.SetResourceModule(TestTheme(), L"NOSUCH_INI", L"TESTEXTRA_INI"));
  EXPECT_EQ(images.GetIniValue(L"Colors", L"Extra"), CString(L"9"));
  EXPECT_TRUE(images.SetResourceModule(TestTheme(), L"TESTEXTRA_INI", L"NOSUCH_INI"));
}

TEST_F(ThemeTest, LoadIniFallsBackAndNotifies) {
  CXTPResourceImages images;
  ChangeCounter counter(images);
  // No OFFICE2007BLUE_INI in the test module: the first TEXTFILE is used.
  EXPECT_TRUE(images.SetResourceModule(TestTheme(), nullptr));
  EXPECT_TRUE(images.IsLoaded());
  EXPECT_TRUE(images.GetIniName().IsEmpty());
  EXPECT_EQ(counter.calls, 1);
  // The default INI where the module has it.
  EXPECT_TRUE(images.SetResourceModule(::GetModuleHandleW(nullptr), nullptr));
  EXPECT_EQ(images.GetIniName(), CString(L"OFFICE2007BLUE_INI"));
  EXPECT_EQ(images.GetIniColor(L"TabManager", L"FrameBorder", 0), RGB(59, 97, 156));
  EXPECT_EQ(counter.calls, 2);
  // A missing INI: no values, defaults everywhere, still a notification.
  EXPECT_FALSE(images.LoadIni(L"NOSUCH_INI"));
  EXPECT_FALSE(images.IsLoaded());
  EXPECT_FALSE(images.IsPremultiplyImages());
  EXPECT_EQ(images.GetIniColor(L"TabManager", L"FrameBorder", 5), 5u);
  EXPECT_EQ(counter.calls, 3);
}

TEST_F(ThemeTest, CacheKeepsPicturesByTheNameAskedFor) {
  CXTPResourceImages images;
  images.SetResourceModule(TestTheme(), L"TESTTHEME_INI");
  EXPECT_EQ(images.GetImageResourceName(L"Alias"), CString(L"TestTheme_NINE3_bmp"));
  EXPECT_EQ(images.GetImageResourceName(L"Plain.Name\\x"), CString(L"Plain_Name_x"));
  CXTPResourceImage* pAlias = images.GetImage(L"Alias");
  ASSERT_NE(pAlias, nullptr);
  EXPECT_EQ(images.GetImage(L"Alias"), pAlias);
  EXPECT_EQ(pAlias->GetOwner(), &images);
  EXPECT_EQ(pAlias->GetExtent(), CSize(30, 90));
  EXPECT_NE(images.GetImage(L"NINE3"), pAlias);  // cached by the name asked for
  EXPECT_EQ(images.GetImage(L"NoSuchPicture"), nullptr);
  EXPECT_EQ(images.GetImage(nullptr), nullptr);
  // A reload empties the cache; a holder's reference keeps its picture.
  pAlias->InternalAddRef();
  images.LoadIni(L"TESTTHEME_INI");
  CXTPResourceImage* pAgain = images.GetImage(L"Alias");
  EXPECT_NE(pAgain, nullptr);
  EXPECT_EQ(pAlias->GetWidth(), 30);
  pAlias->InternalRelease();
  // LoadImage does not cache.
  CXTPResourceImage* pLoose = images.LoadImage(L"Alias");
  ASSERT_NE(pLoose, nullptr);
  EXPECT_NE(pLoose, pAgain);
  EXPECT_FALSE(pLoose->IsPremultiplied());
  pLoose->InternalRelease();
}

// Counts the pictures the cache asks the module for.
struct CountingImages : CXTPResourceImages {
  CXTPResourceImage* LoadImage(LPCTSTR lpszName) override {
    ++loads;
    return CXTPResourceImages::LoadImage(lpszName);
  }
  int loads = 0;
};

// A missing picture is searched for once, not on every paint, until the
// INI or the module changes.
TEST_F(ThemeTest, AMissingPictureIsSearchedForOnceUntilTheResourcesChange) {
  CountingImages images;
  images.SetResourceModule(TestTheme(), L"TESTTHEME_INI");
  for (int nPaint = 0; nPaint < 5; ++nPaint) {
    EXPECT_EQ(images.GetImage(L"NoSuchPicture"), nullptr);
    EXPECT_NE(images.GetImage(L"Alias"), nullptr);
  }
  EXPECT_EQ(images.loads, 2);
  images.LoadIni(L"TESTTHEME_INI");
  EXPECT_EQ(images.GetImage(L"NoSuchPicture"), nullptr);
  EXPECT_EQ(images.loads, 3);
  // New INI values may name it.
  const char ini[] = "[Images]\r\nNoSuchPicture=TestTheme\\NINE3.bmp\r\n";
  images.ParseIniText(reinterpret_cast<const BYTE*>(ini), sizeof(ini) - 1);
  CXTPResourceImage* pFound = images.GetImage(L"NoSuchPicture");
  ASSERT_NE(pFound, nullptr);
  EXPECT_EQ(pFound->GetExtent(), CSize(30, 90));
  EXPECT_EQ(images.loads, 4);
  EXPECT_EQ(images.GetImage(L"NoSuchPicture"), pFound);
  images.SetResourceModule(TestTheme(), L"TESTEXTRA_INI");
  EXPECT_EQ(images.GetImage(L"NoSuchPicture"), nullptr);
  EXPECT_EQ(images.GetImage(L"NoSuchPicture"), nullptr);
  EXPECT_EQ(images.loads, 5);
}

TEST_F(ThemeTest, PremultipliesOnlyWhenTheIniSaysSo) {
  CXTPResourceImages images;
  images.SetResourceModule(TestTheme(), L"TESTTHEME_INI");
  CXTPResourceImage* pHalf = images.GetImage(L"HALF");
  ASSERT_NE(pHalf, nullptr);
  ASSERT_TRUE(pHalf->IsAlpha());
  EXPECT_TRUE(pHalf->IsPremultiplied());
  const BYTE* p = pHalf->GetBits();
  EXPECT_EQ(p[3], 128);
  EXPECT_EQ(p[2], 200 * 128 / 255);
  EXPECT_EQ(p[1], 100 * 128 / 255);
  EXPECT_EQ(p[0], 50 * 128 / 255);
  pHalf->PreMultiply();  // only once
  EXPECT_EQ(p[2], 200 * 128 / 255);

  images.SetResourceModule(TestTheme(), L"TESTEXTRA_INI");  // no PremultiplyImages
  CXTPResourceImage* pRaw = images.GetImage(L"TestTheme\\HALF.bmp");
  ASSERT_NE(pRaw, nullptr);
  EXPECT_FALSE(pRaw->IsPremultiplied());
  EXPECT_EQ(pRaw->GetBits()[2], 200);
}

TEST_F(ThemeTest, ImageListKeepsPicturesById) {
  auto* pList = static_cast<CXTPResourceImageList*>(RUNTIME_CLASS(CXTPResourceImageList)->CreateObject());
  ASSERT_NE(pList, nullptr);
  pList->SetResourceModule(TestTheme(), L"TESTTHEME_INI");
  CXTPResourceImage* pImage = pList->LoadImage(L"HALF");
  ASSERT_NE(pImage, nullptr);
  EXPECT_FALSE(pList->SetBitmap(nullptr, 7));
  EXPECT_TRUE(pList->SetBitmap(pImage, 7));
  EXPECT_TRUE(pList->SetBitmap(pImage, 7));  // replacing itself keeps one reference
  EXPECT_EQ(pList->GetBitmap(7), pImage);
  EXPECT_EQ(pList->GetBitmap(8), nullptr);
  delete pList;
  EXPECT_EQ(pImage->InternalRelease(), 0u);  // the list held exactly one, beside ours
}

// An owned module is freed when another replaces it and when the set goes;
// binding it again keeps it loaded; a module not owned is never freed.
TEST_F(ThemeTest, AnOwnedModuleIsFreedWhenReplacedOrDestroyed) {
  const wchar_t kName[] = L"xtp_standin_fr_ca.dll";
  wchar_t path[MAX_PATH];
  DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring file(path, n);
  file.resize(file.find_last_of(L"\\/") + 1);
  file += kName;
  ASSERT_EQ(::GetModuleHandleW(kName), nullptr) << "no other test of this program loads it";
  const HMODULE hMain = ::GetModuleHandleW(nullptr);
  {
    CXTPResourceImages images;
    HMODULE hOwned = ::LoadLibraryW(file.c_str());
    ASSERT_NE(hOwned, nullptr);
    images.SetResourceModule(hOwned, nullptr, nullptr, TRUE);
    images.SetResourceModule(hOwned, nullptr, nullptr, TRUE);
    EXPECT_EQ(::GetModuleHandleW(kName), hOwned) << "bound again, not freed";
    EXPECT_EQ(images.GetResourceModule(), hOwned);
    EXPECT_TRUE(images.SetResourceModule(hMain, L"OFFICE2007BLUE_INI"));
    EXPECT_EQ(::GetModuleHandleW(kName), nullptr) << "replaced";
    hOwned = ::LoadLibraryW(file.c_str());
    ASSERT_NE(hOwned, nullptr);
    images.SetResourceModule(hOwned, nullptr, nullptr, TRUE);
  }
  EXPECT_EQ(::GetModuleHandleW(kName), nullptr) << "the set went";
  HMODULE hLent = ::LoadLibraryW(file.c_str());
  ASSERT_NE(hLent, nullptr);
  {
    CXTPResourceImages images;
    images.SetResourceModule(hLent, nullptr, nullptr, FALSE);
    images.SetResourceModule(hMain, nullptr, nullptr, FALSE);
    images.SetResourceModule(hLent, nullptr, nullptr, FALSE);
  }
  EXPECT_EQ(::GetModuleHandleW(kName), hLent) << "not owned";
  ::FreeLibrary(hLent);
}

TEST_F(ThemeTest, InitResourceModuleBindsTheFrameworkModule) {
  CXTPResourceImages images;
  EXPECT_TRUE(images.InitResourceModule());
  EXPECT_EQ(images.GetResourceModule(), AfxGetResourceHandle());
}

// Outside input: any INI text is read without a crash, a hang or a read
// past its end, and what it stores can be read back.
TEST(ThemeRobustness, DamagedIniTextReadsSafely) {
  const std::string sample =
      "[Global]\r\nPremultiplyImages=1\r\n[Window]\r\nTooltipDark = 201 217 239 ; note\r\n"
      "[Images]\r\nTOOLTIPFRAME=Office2007Blue\\TOOLTIPFRAME\r\n[Frame.Active]\r\nMargin=1 2 3 4\r\n";
  zel::testing::FuzzOptions options;
  options.count = 3000;
  zel::testing::GuardedBuffer buffer;
  zel::testing::FuzzBytes(
      {zel::testing::Bytes(sample.begin(), sample.end())},
      [&](const zel::testing::Bytes& bytes) -> std::string {
        CXTPResourceImages images;
        images.ParseIniText(buffer.Place(bytes), static_cast<DWORD>(bytes.size()));
        images.GetIniColor(L"Window", L"TooltipDark", 0);
        images.GetIniRect(L"Frame.Active", L"Margin", CRect());
        images.GetImageResourceName(L"TOOLTIPFRAME");
        return std::string();
      },
      options);
}

TEST(ThemeSets, OnePointerOneLoadNineDistinctSets) {
  using Accessor = CXTPResourceImages* (*)();
  struct Case {
    Accessor get;
    LPCWSTR ini;
  } cases[] = {
      {GetResourceImagesOffice2010Black, L"OFFICE2010BLACK_INI"},
      {GetResourceImagesOffice2010Silver, L"OFFICE2010SILVER_INI"},
      {GetResourceImagesOffice2010Blue, L"OFFICE2010BLUE_INI"},
      {GetResourceImagesOffice2007Black, L"OFFICE2007BLACK_INI"},
      {GetResourceImagesOffice2007Silver, L"OFFICE2007SILVER_INI"},
      {GetResourceImagesOffice2007Aqua, L"OFFICE2007AQUA_INI"},
      {GetResourceImagesOffice2007Blue, L"OFFICE2007BLUE_INI"},
      {GetResourceImagesWindows7Blue, L"WINDOWS7BLUE_INI"},
  };
  std::vector<CXTPResourceImages*> seen{XTPResourceImages()};
  for (const Case& c : cases) {
    CXTPResourceImages* pSet = c.get();
    ASSERT_NE(pSet, nullptr);
    EXPECT_EQ(pSet->GetIniName(), CString(c.ini));
    EXPECT_TRUE(pSet->IsLoaded()) << c.ini;
    ChangeCounter counter(*pSet);
    EXPECT_EQ(c.get(), pSet);
    EXPECT_EQ(counter.calls, 0) << c.ini << " loaded again";
    for (CXTPResourceImages* pOther : seen) EXPECT_NE(pOther, pSet);
    seen.push_back(pSet);
  }
  // Changing one leaves the others alone.
  GetResourceImagesWindows7Blue()->LoadIni(L"NOSUCH_INI");
  EXPECT_TRUE(GetResourceImagesOffice2007Blue()->IsLoaded());
  GetResourceImagesWindows7Blue()->LoadIni(L"WINDOWS7BLUE_INI");
  EXPECT_EQ(XTPResourceImages()->GetIniName(), CString(L"OFFICE2007BLUE_INI"));
  EXPECT_NE(XTPLoadResourceImage(L"TOOLTIPFRAME"), nullptr);
  EXPECT_EQ(XTPLoadResourceImage(L"NOSUCHPICTURE"), nullptr);
}

// The markup frames draw only under the compatibility their command-bar
// theme asks for; Word's INI is an extra over the white base and must keep
// the base's keys while it changes its own.
TEST_F(ThemeTest, FlatThemeInisNameTheirCompatibility) {
  struct Case {
    const char *ini, *extra;
    LPCWSTR compatibility;
    COLORREF activeBorder, statusBar;
  } cases[] = {
      {"OFFICE2013WHITE_INI", nullptr, L"Office2013", RGB(131, 131, 131), RGB(241, 241, 241)},
      {"OFFICE2013WHITE_INI", "OFFICE2013WORD_INI", L"Office2013", RGB(43, 87, 154), RGB(43, 87, 154)},
      {"VISUALSTUDIO2012DARK_INI", nullptr, L"VisualStudio2012", RGB(0, 122, 204), RGB(0, 122, 204)},
      {"VISUALSTUDIO2012LIGHT_INI", nullptr, L"VisualStudio2012", RGB(0, 122, 204), RGB(0, 122, 204)},
  };
  for (const Case& c : cases) {
    CXTPResourceImages images;
    CString extra = c.extra ? CString(c.extra) : CString();
    ASSERT_TRUE(images.SetResourceModule(::GetModuleHandleW(nullptr), CString(c.ini), c.extra ? extra.GetString() : nullptr))
        << c.ini;
    EXPECT_EQ(images.GetIniString(L"Theme", L"Compatibility"), CString(c.compatibility)) << c.ini;
    EXPECT_EQ(images.GetIniColor(L"Frame.Active", L"BorderColor", CLR_INVALID), c.activeBorder) << c.ini;
    EXPECT_EQ(images.GetIniColor(L"StatusBar", L"BackgroundColor", CLR_INVALID), c.statusBar) << c.ini;
    EXPECT_GT(images.GetIniInt(L"Frame", L"CaptionHeight", 0), 0) << c.ini;
    for (const char* state : {"Inactive", "Active", "Hot", "Pressed"}) {
      CString section = CString(L"Frame.CaptionButton.") + CString(state);
      for (LPCWSTR key : {L"BackgroundColor", L"OutlineColor", L"FillColor"})
        EXPECT_NE(images.GetIniColor(section, key, CLR_INVALID), CLR_INVALID) << c.ini << " " << state;
    }
  }
}

// The Office 2010 INIs mark their flat groups with a GroupSpacing of 0 and
// their seven-row File tab; the others carry neither.
TEST_F(ThemeTest, OnlyOffice2010InisCarryFlatGroupsAndSevenFileRows) {
  for (const char* ini : {"OFFICE2007BLUE_INI", "OFFICE2007BLACK_INI", "OFFICE2007SILVER_INI", "OFFICE2007AQUA_INI",
                          "OFFICE2010BLUE_INI", "OFFICE2010SILVER_INI", "OFFICE2010BLACK_INI", "WINDOWS7BLUE_INI"}) {
    CXTPResourceImages images;
    ASSERT_TRUE(images.SetResourceModule(::GetModuleHandleW(nullptr), CString(ini))) << ini;
    bool office2010 = std::string(ini).find("OFFICE2010") == 0;
    EXPECT_EQ(images.GetIniString(L"Ribbon", L"GroupSpacing"), CString(office2010 ? L"0" : L"")) << ini;
    EXPECT_EQ(images.GetIniInt(L"Ribbon", L"FileButtonImageCount", 3), office2010 ? 7 : 3) << ini;
    CXTPResourceImage* pFile = images.GetImage(L"FILEBUTTON");
    ASSERT_NE(pFile, nullptr) << ini;
    // Every row of the picture is as high as the three-row pictures' rows.
    EXPECT_EQ(pFile->GetHeight(), (office2010 ? 7 : 3) * 24) << ini;
  }
}

TEST_F(ThemeTest, EveryManifestPictureLoadsForItsTheme) {
  HRSRC hRes = ::FindResourceW(TestTheme(), L"THEMEMANIFEST", MAKEINTRESOURCEW(10));
  ASSERT_NE(hRes, nullptr);
  const char* p = static_cast<const char*>(::LockResource(::LoadResource(TestTheme(), hRes)));
  std::istringstream manifest(std::string(p, ::SizeofResource(TestTheme(), hRes)));
  CXTPResourceImages images;
  std::string line, theme;
  int pictures = 0, keys = 0;
  while (std::getline(manifest, line)) {
    std::istringstream words(line);
    std::string kind, name, section, key;
    words >> kind >> name;
    if (kind != "picture" && kind != "key") continue;
    if (name != theme) {
      theme = name;
      const CString strIni((theme + "_INI").c_str());
      if (::FindResourceW(::GetModuleHandleW(nullptr), strIni, L"TEXTFILE"))
        ASSERT_TRUE(images.SetResourceModule(::GetModuleHandleW(nullptr), strIni)) << theme;
      else  // an own set without INI, bound as its control binds it
        images.SetResourceModule(::GetModuleHandleW(nullptr));
    }
    if (kind == "key") {
      std::string type;
      words >> section >> key >> type;
      CString s(section.c_str()), k(key.c_str());
      // Each type read the way its reader reads it; a missing key gives the default.
      if (type == "int") {
        EXPECT_NE(images.GetIniInt(s, k, INT_MIN), INT_MIN) << theme << " " << key;
      } else if (type == "rect") {
        EXPECT_NE(images.GetIniRect(s, k, CRect(-9, -9, -9, -9)), CRect(-9, -9, -9, -9)) << theme << " " << key;
      } else if (type == "text") {
        EXPECT_FALSE(images.GetIniString(s, k).IsEmpty()) << theme << " " << key;
      } else {
        EXPECT_EQ(type, "colour") << key;
        EXPECT_NE(images.GetIniColor(s, k, CLR_INVALID), CLR_INVALID) << theme << " " << key;
      }
      ++keys;
      continue;
    }
    int states = 0;
    words >> key >> states;
    CXTPResourceImage* pImage = images.GetImage(CString(key.c_str()));
    ASSERT_NE(pImage, nullptr) << theme << " " << key;
    EXPECT_TRUE(pImage->IsAlpha());
    EXPECT_TRUE(pImage->IsPremultiplied());
    EXPECT_EQ(pImage->GetHeight() % states, 0) << key;
    ++pictures;
  }
  // And the calendar theme's own set of 12.
  EXPECT_EQ(pictures, 8 * 196 + 12);
  // 8 picture INIs of 187 to 192 keys, the Office 2013 white base (25) with
  // the Word extra (5) and the two Visual Studio 2012 INIs (22 each).
  EXPECT_EQ(keys, 3 * 187 + 2 * 188 + 3 * 192 + 25 + 5 + 2 * 22);
}

}  // namespace
