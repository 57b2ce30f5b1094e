// The module parts of the COM server: the control table, file version
// resources and the translation they are read in, the form-hook map, the
// control factory's registration row and the ControlInfo member list.
#include <gtest/gtest.h>

#include <windows.h>

#include <oleauto.h>

#include <ostream>
#include <string>
#include <vector>

#include "server/FileVersionInfo.h"
#include "server/ZELControlInfo.h"
#include "server/ZELControlTable.h"
#include "server/ZELFactories.h"
#include "server/formsite/ZELParentWnd.h"
#include "core/graphics/ColorString.h"
#include "xtp/base/XTPColorManager.h"
#include "mfc/ole/Control.h"
#include "mfc/ole/TypeInfo.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/ProcessRunner.h"
#include "zel/testing/Registry.h"

namespace {


// ---- control table ----------------------------------------------------------

struct TableRow {
  int id;
  const wchar_t* name;
  const wchar_t* progId;
};

// The ids skip 15, 18, 19, 21 and 24. Those rows exist in the table too, and a later test checks
// that their texts match none of the ones here.
const TableRow kControls[] = {
    {0, L"ZEL Button Control", L"ZEL.Button.1"},
    {1, L"ZEL Editor Control", L"ZEL.Editor.1"},
    {2, L"ZEL EditTable Control", L"ZEL.EditTable.1"},
    {3, L"ZEL Hyperlink Control", L"ZEL.HyperLink.1"},
    {4, L"ZEL Picture Control", L"ZEL.Picture.1"},
    {5, L"ZEL StatusBar Control", L"ZEL.StatusBar.1"},
    {6, L"ZEL Tab Control", L"ZEL.Tab.1"},
    {7, L"ZEL ShortcutBar Control", L"ZEL.ShortcutBar.1"},
    {8, L"ZEL ReportTable Control", L"ZEL.ReportTable.1"},
    {9, L"ZEL Popup Control", L"ZEL.Popup.1"},
    {10, L"ZEL Launcher Control", L"ZEL.Launcher.1"},
    {11, L"ZEL Subclass Control", L"ZEL.Subclass.1"},
    {12, L"ZEL Schedule Control", L"ZEL.Schedule.1"},
    {13, L"ZEL DatePicker Control", L"ZEL.DatePicker.1"},
    {14, L"ZEL Tree Control", L"ZEL.Tree.1"},
    {16, L"ZEL DirectConnect Control", L"ZEL.DirectConnect.1"},
    {17, L"ZEL Splitter Control", L"ZEL.Splitter.1"},
    {20, L"ZEL Panel Control", L"ZEL.Panel.1"},
    {22, L"ZEL Sketch Control", L"ZEL.Sketch.1"},
    {23, L"ZEL Signature Control", L"ZEL.Signature.1"},
    {25, L"ZEL Calendar Control", L"ZEL.Calendar.1"},
    {26, L"ZEL Ribbon Control", L"ZEL.Ribbon.1"},
    {27, L"ZEL Preview Control", L"ZEL.Preview.1"},
};

// The server's objects install the colour manager as the lookup of the
// core's colour texts: no start-up call of the test's own.
TEST(ZELColorLookup, ColourTextsResolveTheColourManagersIndexes) {
  struct Case {
    LPCWSTR text;
    // Taken from the colour manager or the system at run time, so the test assumes no fixed RGB
    // value.
    COLORREF expected;
  } const cases[] = {
      {L"OfficeSelect", CXTPColorManager::GetColor(31)},
      {L"OfficeStaticFrame", CXTPColorManager::GetColor(57)},
      {L"3DFace", ::GetSysColor(COLOR_BTNFACE)},
  };
  for (const auto& c : cases) EXPECT_EQ(CColorString(c.text).GetColor(), c.expected) << c.text;
}

TEST(ZELControlTable, EveryControlRowHasItsNameAndProgId) {
  for (const TableRow& row : kControls) {
    EXPECT_STREQ(GetControlTableName(row.id).GetString(), row.name) << row.id;
    EXPECT_STREQ(GetControlTableProgId(row.id).GetString(), row.progId) << row.id;
  }
}

TEST(ZELControlTable, RowsWithoutAControlHaveTheFormsOfTheOthersButNoRealName) {
  for (int id : {15, 18, 19, 21, 24}) {
    const std::wstring name = GetControlTableName(id).GetString();
    const std::wstring progId = GetControlTableProgId(id).GetString();
    // rfind from position 0 can only match at the very start, so 0 means the prefix is there.
    EXPECT_EQ(name.rfind(L"ZEL ", 0), 0u) << id;
    // The last 8 characters are the space and the word Control.
    EXPECT_EQ(name.substr(name.size() - 8), L" Control") << id;
    EXPECT_EQ(progId.rfind(L"ZEL.", 0), 0u) << id;
    EXPECT_EQ(progId.substr(progId.size() - 2), L".1") << id;
    for (const TableRow& row : kControls) {
      EXPECT_NE(name, row.name) << id;
      EXPECT_NE(progId, row.progId) << id;
    }
  }
}

TEST(ZELControlTable, IdsOutsideTheTableGiveEmptyTexts) {
  // -1 and 28 lie directly beside the valid range of 0 to 27; the INT limits cover the extremes.
  for (int id : {-1, 28, 99, INT_MIN, INT_MAX}) {
    EXPECT_TRUE(GetControlTableName(id).IsEmpty()) << id;
    EXPECT_TRUE(GetControlTableProgId(id).IsEmpty()) << id;
  }
}

TEST(ZELControlTable, FieldsFitTheirFixedWidths) {
  for (const ZEL_CONTROL_TABLE_ROW& row : g_ZELControlTable) {
    // wcsnlen returns the given width when it meets no NUL, so a result below 64 proves that the
    // name ends inside its field.
    EXPECT_LT(wcsnlen(row.szName, 64), 64u);
    EXPECT_LT(wcsnlen(row.szProgId, 32), 32u);
  }
}

TEST(ZELControlTable, VersionTexts) {
  // Both texts are compared literally, so a change of the library's version or build text has to
  // be made here as well.
  EXPECT_STREQ(GetLibraryVersionText().GetString(), L"4.1.11.0");
  EXPECT_STREQ(GetLibraryBuildText().GetString(), L"09/8/2020 10:52AM");
}

// ---- file version resources -------------------------------------------------

std::wstring Fixture(int table) {
  // Table 1 becomes versionfixtures\table1.dll below the test program's folder. Nothing here
  // checks that the file exists.
  return zel::testing::BesideTest(L"") + L"versionfixtures\\table" + std::to_wstring(table) + L".dll";
}

TEST(FileVersionInfo, ReadsTheFixedBlockAndEveryStringKey) {
  CFileVersionInfo info;
  ASSERT_TRUE(info.ReadFile(Fixture(1).c_str()));
  const VS_FIXEDFILEINFO& fixed = info.GetFixedInfo();
  EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed.dwFileVersionMS, 0x00080000u);
  EXPECT_EQ(fixed.dwFileVersionLS, 0x00010002u);
  EXPECT_EQ(fixed.dwProductVersionMS, 0x00070001u);
  EXPECT_EQ(fixed.dwProductVersionLS, 0x00030004u);
  EXPECT_EQ(fixed.dwFileFlags, 2u);
  EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_DLL));

  // In the order of the StringKey values, because the loop index is cast to the key. A key
  // inserted in the middle shifts all later texts, and a larger stringKeyCount leaves null
  // pointers at the end, which EXPECT_STREQ reports as different from a text.
  const wchar_t* expected[CFileVersionInfo::stringKeyCount] = {
      L"Firma",   L"Deutsch", L"8.0.1.2",   L"intern", L"Rechte", L"original.dll",
      L"Produkt", L"7.1.3.4", L"Kommentar", L"Marken", L"privat", L"sonder"};
  for (int i = 0; i < CFileVersionInfo::stringKeyCount; ++i) {
    const auto key = static_cast<CFileVersionInfo::StringKey>(i);
    EXPECT_STREQ(info.GetString(key).GetString(), expected[i])
        << CFileVersionInfo::GetStringKeyName(key);
  }
}

TEST(FileVersionInfo, MissingKeysStayEmpty) {
  CFileVersionInfo info;
  ASSERT_TRUE(info.ReadFile(Fixture(3).c_str()));
  // The one key that is present shows that a string table was read, so the empty results below
  // mean absent keys and not a failed read.
  EXPECT_FALSE(info.GetString(CFileVersionInfo::fileDescription).IsEmpty());
  EXPECT_TRUE(info.GetString(CFileVersionInfo::companyName).IsEmpty());
  EXPECT_TRUE(info.GetString(CFileVersionInfo::productName).IsEmpty());
}

TEST(FileVersionInfo, WithoutAResourceTheReadFailsAndResets) {
  CFileVersionInfo info;
  // Fills the object first. The zeros and empty texts checked below can then only come from the
  // failed read resetting it.
  ASSERT_TRUE(info.ReadFile(Fixture(1).c_str()));
  EXPECT_FALSE(info.ReadFile(Fixture(0).c_str()));
  EXPECT_EQ(info.GetFixedInfo().dwSignature, 0u);
  EXPECT_EQ(info.GetProductVersionMS(), 0u);
  for (int i = 0; i < CFileVersionInfo::stringKeyCount; ++i)
    EXPECT_TRUE(info.GetString(static_cast<CFileVersionInfo::StringKey>(i)).IsEmpty()) << i;
  EXPECT_FALSE(info.ReadFile((zel::testing::BesideTest(L"") + L"versionfixtures\\missing.dll").c_str()));
}

// The version block of a fixture, as GetFileVersionInfo gives it.
std::vector<BYTE> VersionBlock(int table) {
  const std::wstring path = Fixture(table);
  DWORD dwHandle = 0;
  // The size query gives 0 on failure, which leaves the vector empty and skips the second call.
  std::vector<BYTE> block(::GetFileVersionInfoSizeW(path.c_str(), &dwHandle));
  if (!block.empty() &&
      !::GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()))
    block.clear();
  // Empty after either failure, so a caller can test the size alone.
  return block;
}

// A block whose lengths do not nest is refused before the system's queries
// walk it; a sound one reads as from the file.
TEST(FileVersionInfo, BlocksWhoseNodesDoNotFitAreRefused) {
  const std::vector<BYTE> sound = VersionBlock(1);
  ASSERT_GT(sound.size(), 64u);
  // A version block starts with three WORDs: the root node's length, the length of its value and
  // its type.
  const WORD wRoot = *reinterpret_cast<const WORD*>(sound.data());
  struct Case {
    const char* name;
    size_t at;  // where a WORD is written
    WORD value;
    DWORD size;  // the size given; 0: the block's
    bool reads;
  };
  // Offsets 0, 2 and 4 are the root's length, value length and type. In the 16-bit layout the key
  // follows the two lengths directly, so offset 4 holds its V, 0x56. The first child starts at
  // 0x5C: 6 bytes of header, 32 of key with its NUL, 2 of padding and 52 of VS_FIXEDFILEINFO make
  // 92.
  const Case cases[] = {
      {"sound", 0, wRoot, 0, true},
      {"root past the size", 0, wRoot, wRoot - 2u, false},
      {"root shorter than its header", 0, 4, 0, false},
      {"the 16-bit layout", 4, 0x56, 0, false},
      {"fixed value past the root", 2, 0xFFF0, 0, false},
      {"first child past the root", 0x5C, 0xFFF0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BYTE> block = sound;
    // Each case damages one WORD of a fresh copy. The sound case writes the root's own length
    // back, so its block stays unchanged.
    memcpy(block.data() + c.at, &c.value, 2);
    CFileVersionInfo info;
    EXPECT_EQ(!!info.ReadBlock(block.data(), c.size ? c.size : static_cast<DWORD>(block.size())),
              c.reads);
    // The text must be there exactly when the read succeeds: a refused block may not leave a
    // partly filled object.
    EXPECT_EQ(info.GetString(CFileVersionInfo::fileDescription) == L"Deutsch", c.reads);
  }
  // A key without its NUL.
  std::vector<BYTE> unterminated(sound.begin(), sound.begin() + 38);
  // 38 bytes are the 6 of the header and the 16 wide characters of VS_VERSION_INFO with its NUL,
  // so the root ends right behind its key. Bytes 36 and 37 were that NUL; they become the
  // character 0x0158, and a search for the end of the key would leave the block.
  const WORD wShort = 38;
  memcpy(unterminated.data(), &wShort, 2);
  unterminated[36] = 'X';
  unterminated[37] = 0x01;
  CFileVersionInfo info;
  EXPECT_FALSE(info.ReadBlock(unterminated.data(), static_cast<DWORD>(unterminated.size())));
}

// Mutated blocks, each placed against a guard page: read or refused, never
// read past.
TEST(FileVersionInfo, MutatedBlocksAreReadOrRefused) {
  zel::testing::GuardedBuffer buffer;
  zel::testing::FuzzBytes(
      {VersionBlock(1), VersionBlock(2)}, [&](const zel::testing::Bytes& bytes) {
        CFileVersionInfo info;
        const BYTE* block = buffer.Place(bytes);
        // Both outcomes are allowed for a mutated block. Only a refused one is examined further,
        // since the texts of an accepted one cannot be predicted.
        if (!info.ReadBlock(block, static_cast<DWORD>(bytes.size()))) {
          for (int i = 0; i < CFileVersionInfo::stringKeyCount; ++i)
            if (!info.GetString(static_cast<CFileVersionInfo::StringKey>(i)).IsEmpty())
              return std::string("a refused block left a string");
        }
        return std::string();
      });
}

TEST(FileVersionInfo, ReadModuleReadsTheFileTheModuleCameFrom) {
  // The fixture has to be a loadable DLL for this, not merely a file with a version resource.
  HMODULE hModule = ::LoadLibraryW(Fixture(1).c_str());
  ASSERT_NE(hModule, nullptr);
  CFileVersionInfo info;
  EXPECT_TRUE(info.ReadModule(hModule));
  EXPECT_STREQ(info.GetString(CFileVersionInfo::fileDescription).GetString(), L"Deutsch");
  ::FreeLibrary(hModule);
  // The null handle reads the test program, which has no version resource.
  EXPECT_FALSE(info.ReadModule(nullptr));
  // The object still held the text of the read above, so this also shows that a failed ReadModule
  // clears it.
  EXPECT_TRUE(info.GetString(CFileVersionInfo::fileDescription).IsEmpty());
}

// Which translation ReadFile picks for the user's language. Cases for another
// user language skip; the test run with LC_ALL=en_GB.UTF-8 covers 0x0809.
struct TranslationCase {
  const char* name;
  int table;
  LANGID userLanguage;  // 0: any
  // The file description differs between the entries of a fixture, so it tells which entry was
  // picked.
  const wchar_t* expected;
};

// Together the rows fix the order of choice: exact language, same primary language, neutral, then
// the first entry.
const TranslationCase kTranslations[] = {
    // Nothing matches English: the first (German) entry.
    {"GermanOnlyUS", 1, 0x0409, L"Deutsch"},
    {"GermanOnlyUK", 1, 0x0809, L"Deutsch"},
    // The exact language comes before earlier entries.
    {"ExactUS", 2, 0x0409, L"English"},
    // UK English matches US English by primary language, before neutral.
    {"PrimaryLanguageBeforeNeutralUK", 2, 0x0809, L"English"},
    // No English entry: the neutral one before the first.
    {"NeutralUS", 3, 0x0409, L"Neutral"},
    {"NeutralUK", 3, 0x0809, L"Neutral"},
    // Another English by primary language.
    {"AustralianForUS", 4, 0x0409, L"Australian"},
    {"AustralianForUK", 4, 0x0809, L"Australian"},
};

// gtest finds this overload by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const TranslationCase& c, std::ostream* os) { *os << c.name; }

class FileVersionTranslation : public testing::TestWithParam<TranslationCase> {};

TEST_P(FileVersionTranslation, PicksTheEntryForTheUserLanguage) {
  const TranslationCase& c = GetParam();
  // The rows above all name a language, so with a user language other than 0x0409 or 0x0809 each
  // of them skips.
  if (c.userLanguage && ::GetUserDefaultLangID() != c.userLanguage)
    GTEST_SKIP() << "needs user language " << std::hex << c.userLanguage << ", running with "
                 << ::GetUserDefaultLangID();
  CFileVersionInfo info;
  ASSERT_TRUE(info.ReadFile(Fixture(c.table).c_str()));
  EXPECT_STREQ(info.GetString(CFileVersionInfo::fileDescription).GetString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Tables, FileVersionTranslation, testing::ValuesIn(kTranslations),
                         [](const testing::TestParamInfo<TranslationCase>& info) {
                           // gtest allows only letters, digits and underscores in these names and
                           // needs each to be unique within the suite.
                           return std::string(info.param.name);
                         });

TEST(FileVersionInfo, FindTranslationExactThenPrimaryLanguage) {
  // An entry holds the language in its low word and the code page in its high word: 0x0407 with
  // 1200 is 0x04B00407. The primary language is the low 10 bits of the language, so 0x0C09, 0x0409
  // and 0x0809 all give 0x09, while 0x040C gives 0x0C.
  const DWORD table[] = {MAKELONG(0x0407, 1200), MAKELONG(0x0C09, 1252), MAKELONG(0x0409, 1200)};
  DWORD entry = 0;
  // The last argument selects the comparison: FALSE wants the whole language id, TRUE only the
  // same primary language.
  EXPECT_TRUE(CFileVersionInfo::FindTranslation(table, 3, 0x0409, &entry, FALSE));
  EXPECT_EQ(entry, table[2]);
  // The first entry of the same primary language, not the later exact one.
  EXPECT_TRUE(CFileVersionInfo::FindTranslation(table, 3, 0x0809, &entry, TRUE));
  EXPECT_EQ(entry, table[1]);
  // Cleared so that the last check can show that neither failed lookup wrote an entry.
  entry = 0;
  EXPECT_FALSE(CFileVersionInfo::FindTranslation(table, 3, 0x0809, &entry, FALSE));
  EXPECT_FALSE(CFileVersionInfo::FindTranslation(table, 3, 0x040C, &entry, TRUE));
  EXPECT_EQ(entry, 0u);
}

// ---- form hooks ---------------------------------------------------------------

struct CountedParentWnd : CZELParentWnd {
  explicit CountedParentWnd(int* pDeleted) : m_pDeleted(pDeleted) {}
  // Counts in a variable of the test, which outlives the object. DeleteAll deletes through the
  // base class, so the count also depends on the base destructor being virtual.
  ~CountedParentWnd() override { ++*m_pDeleted; }
  int* m_pDeleted;
};

TEST(ZELParentWnd, DeleteAllDeletesEveryObjectAndEmptiesTheMap) {
  CZELParentWnd::DeleteAll();  // an empty map
  EXPECT_EQ(CZELParentWnd::s_mapForms.GetCount(), 0);

  int nDeleted = 0;
  // The handles serve only as map keys and belong to no window made here. They must differ,
  // because SetAt on an existing key replaces its value and the first object would be lost.
  CZELParentWnd::s_mapForms.SetAt(reinterpret_cast<HWND>(0x1000), new CountedParentWnd(&nDeleted));
  CZELParentWnd::s_mapForms.SetAt(reinterpret_cast<HWND>(0x2000), new CountedParentWnd(&nDeleted));
  CZELParentWnd::DeleteAll();
  EXPECT_EQ(nDeleted, 2);
  EXPECT_EQ(CZELParentWnd::s_mapForms.GetCount(), 0);
  // A second run must find nothing: had the map kept its pointers, the objects would be deleted
  // twice.
  CZELParentWnd::DeleteAll();
  EXPECT_EQ(nDeleted, 2);
}

// ---- a control factory's registration ---------------------------------------

// A control with a factory row, declared as the library's controls are.
class CZELOledllTestCtrl : public COleControl {
  DECLARE_DYNCREATE(CZELOledllTestCtrl)
  DECLARE_ZEL_CONTROL_FACTORY(CZELOledllTestCtrl)
};

// {3E9C2A41-7B5D-4C1E-8F60-1A2B3C4D5E61}
const CLSID kTestClsid = {
    0x3E9C2A41, 0x7B5D, 0x4C1E, {0x8F, 0x60, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E, 0x61}};

// The row gives the ProgID, the CLSID, the type name id 101, the bitmap id 5 and the status flags.
// The two tests below expect these same values in the registry and from a created control.
IMPLEMENT_DYNCREATE(CZELOledllTestCtrl, COleControl)
IMPLEMENT_ZEL_CONTROL_FACTORY(CZELOledllTestCtrl, "ZelTest.OledllControl.1", kTestClsid, 101, 5,
                              ZEL_EDITOR_MISC_STATUS)
const wchar_t kTestProgId[] = L"ZelTest.OledllControl.1";

std::wstring GuidText(REFGUID guid) {
  // A GUID's text has 38 characters, 32 digits with 4 hyphens and 2 braces, and the NUL makes 39.
  wchar_t text[39];
  ::StringFromGUID2(guid, text, 39);
  return text;
}

std::wstring ClsidKey() { return L"CLSID\\" + GuidText(kTestClsid); }

// A value of HKCR\path (by default its default value), or "<missing>".
std::wstring ReadClassesValue(const std::wstring& path, const wchar_t* name = nullptr) {
  // The marker keeps an absent key or value apart from one that exists with an empty text.
  return zel::testing::RegistryString(HKEY_CLASSES_ROOT, path, name).value_or(L"<missing>");
}

TEST(ZELControlFactory, RegistersTheRowsValuesAndRemovesThem) {
  CZELOledllTestCtrl::CZELOledllTestCtrlFactory& factory = CZELOledllTestCtrl::factory;
  EXPECT_TRUE(IsEqualCLSID(factory.GetClassID(), kTestClsid));
  EXPECT_TRUE(IsEqualCLSID(CZELOledllTestCtrl::guid, kTestClsid));
  EXPECT_STREQ(factory.GetProgID(), kTestProgId);
  EXPECT_EQ(factory.GetTypeNameId(), 101u);
  EXPECT_EQ(factory.GetMiscStatus(), 0x220191u);
  // Writes real keys under HKEY_CLASSES_ROOT, which UpdateRegistry(FALSE) removes further down.
  // The checks in between are EXPECTs, so a wrong value does not end the test before the removal.
  ASSERT_TRUE(factory.UpdateRegistry(TRUE));
  const std::wstring key = ClsidKey();
  wchar_t path[MAX_PATH];
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);

  EXPECT_EQ(ReadClassesValue(key), L"Zel Oledll Test Control");
  EXPECT_EQ(ReadClassesValue(key + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
  EXPECT_EQ(ReadClassesValue(key + L"\\ProgID"), kTestProgId);
  // The status 0x220191 as decimal text: 0x22 * 65536 + 0x191 is 2228224 + 401.
  EXPECT_EQ(ReadClassesValue(key + L"\\MiscStatus\\1"), L"2228625");
  // The factory is compiled into the test program, so that program's path stands before the bitmap
  // id, not the path of ZelControls.dll.
  EXPECT_EQ(ReadClassesValue(key + L"\\ToolboxBitmap32"), std::wstring(path) + L", 5");
  EXPECT_EQ(ReadClassesValue(key + L"\\TypeLib"), GuidText(LIBID_ZelControlsLib));
  EXPECT_EQ(ReadClassesValue(key + L"\\Version"), L"1.0");
  EXPECT_TRUE(zel::testing::RegistryKeyExists(HKEY_CLASSES_ROOT, key + L"\\Control"));
  // substr(6) drops the leading CLSID and its backslash and leaves the GUID in braces.
  EXPECT_EQ(ReadClassesValue(std::wstring(kTestProgId) + L"\\CLSID"), key.substr(6));

  ASSERT_TRUE(factory.UpdateRegistry(FALSE));
  EXPECT_EQ(ReadClassesValue(key), L"<missing>");
  EXPECT_EQ(ReadClassesValue(kTestProgId), L"<missing>");
}

TEST(ZELControlFactory, CreatesItsControlWhichAnswersFromTheRow) {
  IUnknown* pUnknown = nullptr;
  // CreateInstance and each QueryInterface below hand out a reference of their own, so each of the
  // three pointers needs its own Release.
  ASSERT_EQ(CZELOledllTestCtrl::factory.GetClassFactory()->CreateInstance(
                nullptr, IID_IUnknown, reinterpret_cast<void**>(&pUnknown)),
            S_OK);
  IPersist* pPersist = nullptr;
  ASSERT_EQ(pUnknown->QueryInterface(IID_IPersist, reinterpret_cast<void**>(&pPersist)), S_OK);
  CLSID clsid{};
  EXPECT_EQ(pPersist->GetClassID(&clsid), S_OK);
  EXPECT_TRUE(IsEqualCLSID(clsid, kTestClsid));
  pPersist->Release();
  IOleObject* pOleObject = nullptr;
  ASSERT_EQ(pUnknown->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&pOleObject)), S_OK);
  DWORD dwStatus = 0;
  EXPECT_EQ(pOleObject->GetMiscStatus(DVASPECT_CONTENT, &dwStatus), S_OK);
  EXPECT_EQ(dwStatus, ZEL_EDITOR_MISC_STATUS);
  // GetUserType allocates the text with the COM task allocator and leaves freeing it to the
  // caller.
  LPOLESTR pszType = nullptr;
  EXPECT_EQ(pOleObject->GetUserType(USERCLASSTYPE_FULL, &pszType), S_OK);
  EXPECT_STREQ(pszType, L"Zel Oledll Test Control");
  ::CoTaskMemFree(pszType);
  pOleObject->Release();
  pUnknown->Release();
}

// ---- ControlInfo --------------------------------------------------------------

TEST(ZELControlInfo, MemberListMatchesTheLibrarysTypeLibrary) {
  ITypeLib* pLib = nullptr;
  // REGKIND_NONE loads the type library without registering it, so the test leaves the registry
  // alone.
  ASSERT_EQ(::LoadTypeLibEx((zel::testing::BesideTest(L"") + L"ZelControls.dll").c_str(), REGKIND_NONE, &pLib),
            S_OK);
  ITypeInfo* pInfo = nullptr;
  ASSERT_EQ(pLib->GetTypeInfoOfGuid(IID_IZELControlInfo, &pInfo), S_OK);
  TYPEATTR* pAttr = nullptr;
  ASSERT_EQ(pInfo->GetTypeAttr(&pAttr), S_OK);
  EXPECT_EQ(pAttr->typekind, TKIND_DISPATCH);
  EXPECT_EQ(pAttr->cFuncs, 5);
  // The attributes belong to pInfo and have to be given back before its last Release.
  pInfo->ReleaseTypeAttr(pAttr);

  std::vector<std::wstring> problems;
  // The comparison returns an HRESULT and collects the single differences as text, which the loop
  // below reports one by one.
  EXPECT_EQ(zel::mfc::CheckDispatchMapAgainstTypeInfo(CZELControlInfo::GetThisDispatchMap(), pInfo,
                                                      &problems),
            S_OK);
  // PrintToString turns the wide text into a narrow one that a failure message can take.
  for (const std::wstring& p : problems) ADD_FAILURE() << testing::PrintToString(p);
  pInfo->Release();
  pLib->Release();
}

TEST(ZELControlInfo, HoldsTheApplicationLockWhileItLives) {
  // The lock count belongs to the whole process. It has to be zero here, or a lock held elsewhere
  // would hide what this object does.
  ASSERT_TRUE(AfxOleCanExitApp());
  auto* pInfo = new CZELControlInfo;
  EXPECT_FALSE(AfxOleCanExitApp());
  // Drops the one reference the object was constructed with. It then deletes itself, so no delete
  // follows and pInfo must not be used again.
  pInfo->ExternalRelease();
  EXPECT_TRUE(AfxOleCanExitApp());
}

}  // namespace
