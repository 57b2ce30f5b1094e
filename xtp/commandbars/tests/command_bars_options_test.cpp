// The command-bar options as a stored format: the archive byte for byte,
// the INI and registry stores, the schema conditions, the command-id sets,
// the keyboard-cue modes, and damaged archives.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "mfc/Core.h"
#include "xtp/common/XTPPropExchangeIniFile.h"
#include "xtp/common/XTPPropExchangeRegistry.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::Bytes;

// Little-endian values as the archive writes them.
class Stream {
 public:
  // Shifts the value as unsigned, so a negative number keeps its bit pattern: Int(39) appends 27
  // 00 00 00 and Int(-1) appends four FF bytes.
  Stream& Int(int n) {
    for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<BYTE>(static_cast<unsigned>(n) >> (8 * i)));
    return *this;
  }
  // Two bytes, low byte first. The streams here use it for the count in front of a command set.
  Stream& Word(WORD w) {
    m_bytes.push_back(static_cast<BYTE>(w));
    m_bytes.push_back(static_cast<BYTE>(w >> 8));
    return *this;
  }
  // The archive holds a BOOL as a full four-byte integer, so Bools({1, 0}) adds eight bytes, not
  // two.
  Stream& Bools(std::initializer_list<int> values) {
    for (int n : values) Int(n);
    return *this;
  }
  Stream& Size(int cx, int cy) { return Int(cx).Int(cy); }
  const Bytes& bytes() const { return m_bytes; }

 private:
  Bytes m_bytes;
};

// The stream of options at their defaults, with the three icon options.
Bytes DefaultStream(int nIconsWithShadow, int nUseDisabledIcons, int nUseFadedIcons,
                    int nFirstSync = 1, int nSecondSync = 1) {
  // The calls follow the order of the archive, and nothing in the stream names a field, so moving
  // one line here shifts the meaning of everything after it. With both sets empty the result is
  // 116 bytes long. The sync pair appears twice, and the two arguments let a test give its first
  // value differently in each copy.
  return Stream()
      .Int(39)
      .Bools({1, 1, 1, 0, 0})
      .Word(0)  // no used commands
      .Int(0)   // animation
      .Bools({nFirstSync, 1})
      .Size(0, 0)
      .Size(0, 0)
      .Word(0)  // no hidden commands
      .Bools({nIconsWithShadow, nUseDisabledIcons, nUseFadedIcons})
      .Bools({nSecondSync, 1})
      .Bools({0, 0, 1, 1})
      .Size(0, 0)
      .Int(1)  // keyboard cues use
      .Int(0)  // keyboard cues show
      .Bools({1, 0})
      .bytes();
}

// Runs Serialize on a storing archive and returns what it wrote; Load runs the same method on a
// loading archive, so the two together check both directions of one function.
Bytes Store(CXTPCommandBarsOptions& options) {
  return zel::testing::ArchiveBytes([&](CArchive& ar) { options.Serialize(ar); });
}

void Load(CXTPCommandBarsOptions& options, const Bytes& bytes) {
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) { options.Serialize(ar); });
}

// Lists the keys in the order in which the map walks them, which is not numeric. Comparing two
// results directly therefore also compares the walking order; a test with a fixed list of several
// ids has to sort first.
std::vector<UINT> Ids(const CXTPCommandIdSet& set) {
  std::vector<UINT> ids;
  for (const auto* p = set.PGetFirstAssoc(); p; p = set.PGetNextAssoc(p)) ids.push_back(p->key);
  return ids;
}

class OptionsTest : public ::testing::Test {
 protected:
  // Tests install a process-wide paint manager and do not take it down themselves. Resetting it
  // here lets the next test start without one, which the first check of the default stream depends
  // on.
  void TearDown() override { CXTPPaintManager::SetGlobalTheme(nullptr); }
};

TEST_F(OptionsTest, DefaultsInTheArchiveByteForByte) {
  CXTPCommandBarsOptions options;
  // Has to run before a paint manager is installed: the icon values 0, 1, 1 come from the exchange
  // only while there is none.
  EXPECT_EQ(Store(options), DefaultStream(0, 1, 1)) << "no paint manager: the exchange defaults";

  auto* pPaintManager = new CXTPTestPaintManager();
  CXTPPaintManager::SetGlobalTheme(pPaintManager);
  // The three flags are the exact opposite of the defaults 0, 1, 1, so an icon value still taken
  // from the defaults would show in the bytes.
  pPaintManager->m_bEnableIconsShadow = TRUE;
  pPaintManager->m_bUseDisabledIcons = FALSE;
  pPaintManager->m_bEnableFadedIcons = FALSE;
  EXPECT_EQ(Store(options), DefaultStream(1, 0, 0)) << "the icon options are the paint manager's";
}

TEST_F(OptionsTest, ReadingConsumesBothCopiesOfTheDoubledValuesInOrder) {
  auto* pPaintManager = new CXTPTestPaintManager();
  CXTPPaintManager::SetGlobalTheme(pPaintManager);
  CXTPCommandBarsOptions options;
  // Starts as TRUE, and the first copy in the stream is 1 as well, so the FALSE expected below can
  // come from nowhere but the second copy.
  options.bSyncFloatingBars = TRUE;
  Bytes bytes = DefaultStream(1, 1, 0, /*first*/ 1, /*second*/ 0);
  Load(options, bytes);
  EXPECT_FALSE(options.bSyncFloatingBars) << "the second copy is read last";
  EXPECT_TRUE(pPaintManager->m_bEnableIconsShadow);
  EXPECT_TRUE(pPaintManager->m_bUseDisabledIcons);
  EXPECT_FALSE(pPaintManager->m_bEnableFadedIcons);
  // This value lies behind the second sync pair. A reader that skipped the pair would be eight
  // bytes out of step and take its values from the wrong places.
  EXPECT_TRUE(options.bAutoScaleDpiGalleryItems) << "the values after them stay in step";
  EXPECT_EQ(options.keyboardCuesUse, 1);

  // One byte short: the archive reports the end of its data.
  bytes.pop_back();
  // Of the 116 bytes 115 are left, so all values but the last can be read and the last finds three
  // of its four bytes.
  EXPECT_EQ(zel::testing::ArchiveCause([&] { Load(options, bytes); }), CArchiveException::endOfFile);
}

TEST_F(OptionsTest, SetsAndValuesSurviveTheArchive) {
  CXTPCommandBarsOptions saved;
  // The ids reach from 1 to nearly the top of 32 bits, so a key cut to 16 bits on the way would be
  // noticed: 0xFFFFFFF0 would come back as 0xFFF0.
  for (UINT id : {1u, 100u, 35000u, 0xFFFFFFF0u}) saved.m_mapUsedCommands[id] = TRUE;
  saved.m_mapHiddenCommands[9155] = TRUE;
  // The values from here on differ from the defaults, so a field that was not stored or not loaded
  // would show up as its default in the second object.
  saved.animationType = xtpAnimateFade;
  saved.szIcons = CSize(24, 24);
  saved.szPopupIcons = CSize(20, 18);
  saved.bDblClickFloat = TRUE;
  saved.keyboardCuesUse = 2;
  saved.keyboardCuesShow = xtpKeyboardCuesShowNever;
  saved.bAutoScaleDpiToolbarIcons = TRUE;
  const Bytes bytes = Store(saved);

  CXTPCommandBarsOptions loaded;
  Load(loaded, bytes);
  EXPECT_EQ(Ids(loaded.m_mapUsedCommands), Ids(saved.m_mapUsedCommands));
  EXPECT_EQ(Ids(loaded.m_mapHiddenCommands), std::vector<UINT>{9155});
  EXPECT_EQ(loaded.animationType, xtpAnimateFade);
  EXPECT_EQ(loaded.szIcons, CSize(24, 24));
  EXPECT_EQ(loaded.szPopupIcons, CSize(20, 18));
  EXPECT_TRUE(loaded.bDblClickFloat);
  EXPECT_EQ(loaded.keyboardCuesUse, 2);
  EXPECT_EQ(loaded.keyboardCuesShow, xtpKeyboardCuesShowNever);
  EXPECT_TRUE(loaded.bAutoScaleDpiToolbarIcons);
  // Storing the loaded object again covers the fields without a check of their own, and the
  // walking order of both sets.
  EXPECT_EQ(Store(loaded), bytes);
}

// Counts beyond the command-id range are refused before anything is read.
TEST_F(OptionsTest, ASetCountBeyondTheCommandIdRangeIsRefused) {
  // Ends right where the count of the used commands begins, after 4 + 20 = 24 bytes, so the bytes
  // appended in the loop are read as that set.
  const Bytes prefix = Stream().Int(39).Bools({1, 1, 1, 0, 0}).bytes();
  const struct {
    DWORD nCount;
    int nCause;
  } cases[] = {{0x10001, CArchiveException::genericException},
               {0xFFFFFFFF, CArchiveException::genericException},
               {0x10000, CArchiveException::endOfFile}};  // allowed, but the pairs are missing
  for (const auto& c : cases) {
    Bytes bytes = prefix;
    // The word 0xFFFF announces that the real count follows as 32 bits. After it comes one
    // complete pair, id 5 with the value 1, whatever the count claims.
    Bytes count = Stream().Word(0xFFFF).Int(static_cast<int>(c.nCount)).Int(5).Int(1).bytes();
    bytes.insert(bytes.end(), count.begin(), count.end());
    CXTPCommandBarsOptions options;
    EXPECT_EQ(zel::testing::ArchiveCause([&] { Load(options, bytes); }), c.nCause) << c.nCount;
    // A refused count leaves the set empty. The allowed 0x10000 reads the pair for id 5 and meets
    // the end of the data at the second, so one entry may remain.
    EXPECT_LE(options.m_mapUsedCommands.GetCount(), 1);
  }
}

// --- Text and registry stores ---------------------------------------------------

class OptionsIniTest : public OptionsTest {
 protected:
  // The new exchange goes straight into a CXTPPropExchangeSection in each test, and no test
  // deletes it. FALSE opens it for storing, TRUE for loading.
  CXTPPropExchangeIniFile* Open(BOOL bLoading) {
    auto* p = new CXTPPropExchangeIniFile(bLoading, nullptr, L"Options");
    p->AssignFile(Path().c_str());
    return p;
  }
  std::wstring Path() const { return m_dir / L"options.ini"; }
  std::string File() const { return m_dir.Read(L"options.ini"); }
  // GoogleTest makes a new fixture object for each test, so every test starts with a directory of
  // its own and no options.ini from another.
  zel::testing::TempDir m_dir;
};

TEST_F(OptionsIniTest, UserOptionsOnlyWriteTheUserValues) {
  CXTPCommandBarsOptions options;
  options.bLargeIcons = TRUE;
  {
    // The inner scope ends the section before File() looks at the stored text.
    CXTPPropExchangeSection px(Open(FALSE));
    // The second argument restricts the exchange to the user options; the calls without it
    // exchange the full set.
    options.DoPropExchange(px, TRUE);
  }
  // Compares the whole text, so it also proves what is absent: no SyncFloatingBars, no icon sizes,
  // and no section for the used commands while that set is empty.
  EXPECT_EQ(File(),
            "[Options]\r\nSchema=39\r\nAlwaysShowFullMenus=1\r\nShowFullAfterDelay=1\r\n"
            "ToolBarScreenTips=1\r\nToolBarAccelTips=0\r\nLargeIcons=1\r\nAnimation=0\r\n");

  // Both sets now hold an id, so the missing HiddenCommands section below is due to the
  // user-options restriction and not to an empty set.
  options.m_mapUsedCommands[42] = TRUE;
  options.m_mapHiddenCommands[43] = TRUE;  // not a user option
  ::DeleteFileW(Path().c_str());
  {
    // The file was deleted just before, so the text compared next comes from this second save
    // alone.
    CXTPPropExchangeSection px(Open(FALSE));
    options.DoPropExchange(px, TRUE);
  }
  EXPECT_EQ(File(),
            "[Options]\r\nSchema=39\r\nAlwaysShowFullMenus=1\r\nShowFullAfterDelay=1\r\n"
            "ToolBarScreenTips=1\r\nToolBarAccelTips=0\r\nLargeIcons=1\r\nAnimation=0\r\n"
            "[Options\\UsedCommands]\r\nCount=1\r\nItem0=42\r\n");
}

TEST_F(OptionsIniTest, TheSetsGoThroughCountAndItems) {
  CXTPCommandBarsOptions saved;
  for (UINT id : {7u, 35001u, 59392u}) saved.m_mapHiddenCommands[id] = TRUE;
  {
    CXTPPropExchangeSection px(Open(FALSE));
    saved.DoPropExchange(px);
  }
  // The search stops at "Item0=" because the map's walking order decides which of the three ids is
  // written first.
  EXPECT_NE(File().find("[Options\\HiddenCommands]\r\nCount=3\r\nItem0="), std::string::npos);
  EXPECT_EQ(File().find("UsedCommands"), std::string::npos) << "an empty set writes nothing";

  CXTPCommandBarsOptions loaded;
  // Id 1 is not in the file. If loading merged into the set instead of replacing it, the id would
  // turn up in the comparison.
  loaded.m_mapHiddenCommands[1] = TRUE;  // emptied first
  CXTPPropExchangeSection px(Open(TRUE));
  loaded.DoPropExchange(px);
  EXPECT_EQ(Ids(loaded.m_mapHiddenCommands), Ids(saved.m_mapHiddenCommands));
}

// Schema 7 predates the guarded values: only the hidden commands of them are
// read, and the options concerned keep their values.
TEST_F(OptionsIniTest, SchemaSevenReadsOnlyTheHiddenCommandsOfTheGuardedValues) {
  // The values in this text differ from those a new options object holds, for example
  // KeyboardCuesUse=2 against 1 and AltDragCustomization=0 against TRUE, so each guarded value
  // that was read after all would fail its check.
  m_dir.Write(L"options.ini",
              "[Options]\r\nSchema=7\r\nLargeIcons=1\r\nSyncFloatingBars=0\r\nAnimation=3\r\n"
              "DblClickFloat=1\r\nShowTextBelowIcons=1\r\nAltDragCustomization=0\r\n"
              "KeyboardCuesUse=2\r\nKeyboardCuesShow=1\r\nAutoScaleDpiGalleryItems=0\r\n"
              "[Options\\UsedCommands]\r\nCount=1\r\nItem0=5\r\n"
              "[Options\\HiddenCommands]\r\nCount=2\r\nItem0=9\r\nItem1=10\r\n");
  CXTPCommandBarsOptions options;
  // The file lists id 5 for this set. Finding 77 alone afterwards shows that the set was neither
  // emptied nor filled.
  options.m_mapUsedCommands[77] = TRUE;
  CXTPPropExchangeSection px(Open(TRUE));
  options.DoPropExchange(px);
  EXPECT_TRUE(options.bLargeIcons);
  EXPECT_FALSE(options.bSyncFloatingBars) << "read whatever the schema";
  EXPECT_EQ(Ids(options.m_mapHiddenCommands).size(), 2u);
  EXPECT_EQ(Ids(options.m_mapUsedCommands), std::vector<UINT>{77});
  EXPECT_EQ(options.animationType, xtpAnimateWindowsDefault);
  EXPECT_FALSE(options.bDblClickFloat);
  EXPECT_FALSE(options.bShowTextBelowIcons);
  EXPECT_TRUE(options.bAltDragCustomization);
  EXPECT_EQ(options.keyboardCuesUse, 1);
  EXPECT_EQ(options.keyboardCuesShow, xtpKeyboardCuesShowAlways);
  EXPECT_TRUE(options.bAutoScaleDpiGalleryItems);
}

TEST_F(OptionsIniTest, AbsentValuesKeepTheOptions) {
  m_dir.Write(L"options.ini", "[Options]\r\nToolBarAccelTips=1\r\n");
  CXTPCommandBarsOptions options;
  // These values are set away from the defaults, such as FALSE against TRUE and 2 against 1, so a
  // load that reset absent values to their defaults would be told apart from one that leaves them
  // alone.
  options.bAlwaysShowFullMenus = FALSE;
  options.animationType = xtpAnimateSlide;
  options.szLargeIcons = CSize(40, 40);
  options.keyboardCuesUse = 2;
  CXTPPropExchangeSection px(Open(TRUE));
  options.DoPropExchange(px);
  EXPECT_TRUE(options.bToolBarAccelTips);
  EXPECT_FALSE(options.bAlwaysShowFullMenus);
  EXPECT_EQ(options.animationType, xtpAnimateSlide) << "no schema reads as 39";
  EXPECT_EQ(options.szLargeIcons, CSize(40, 40));
  EXPECT_EQ(options.keyboardCuesUse, 2);
}

// Damaged counts and numbers from a store: bounded, and nothing out of range.
TEST_F(OptionsIniTest, DamagedCountsAndAnimationsAreBounded) {
  // Taken as unsigned, the count -1 is 4294967295. The load has to end at the first missing item;
  // working through the whole count would break the time limit below.
  m_dir.Write(L"options.ini",
              "[Options]\r\nAnimation=77\r\n[Options\\HiddenCommands]\r\nCount=-1\r\nItem0=12\r\n");
  CXTPCommandBarsOptions options;
  options.animationType = xtpAnimateUnfold;
  const auto start = std::chrono::steady_clock::now();
  CXTPPropExchangeSection px(Open(TRUE));
  options.DoPropExchange(px);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  // 77 is not an animation the options accept, so the value set before the load stays.
  EXPECT_EQ(options.animationType, xtpAnimateUnfold);
  std::vector<UINT> ids = Ids(options.m_mapHiddenCommands);
  EXPECT_EQ(ids.size(), 2u) << "12, and 0 for the first missing item";
}

// A store with a gap in its items: the item before the gap, and 0.
TEST_F(OptionsIniTest, AMissingItemGivesCommandIdZero) {
  m_dir.Write(L"options.ini",
              "[Options\\HiddenCommands]\r\nCount=3\r\nItem0=-2147483648\r\nItem2=2147483647\r\n");
  // Item0 becomes 0x80000000. Item1 is missing, adds id 0 and ends the set, so Item2, which would
  // be 0x7FFFFFFF, does not appear in the result.
  CXTPCommandBarsOptions options;
  CXTPPropExchangeSection px(Open(TRUE));
  options.DoPropExchange(px);
  std::vector<UINT> ids = Ids(options.m_mapHiddenCommands);
  // The map does not walk its keys in numeric order, so the ids are sorted before they meet the
  // fixed list.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<UINT>{0u, 0x80000000u}));
}

// Text stores are read through the same exchange: mutated INI texts load or
// keep values, in bounded time. Each input is a file, so fewer of them.
TEST_F(OptionsIniTest, DamagedIniTextsLoadInBoundedTime) {
  CXTPCommandBarsOptions saved;
  for (UINT id : {7u, 35001u}) saved.m_mapHiddenCommands[id] = TRUE;
  saved.m_mapUsedCommands[12] = TRUE;
  {
    CXTPPropExchangeSection px(Open(FALSE));
    saved.DoPropExchange(px);
  }
  // The seed is a complete store with entries in both sets, so the mutations start from text that
  // reaches the count and item reading.
  const std::string strValid = File();
  zel::testing::FuzzOptions fuzz;
  fuzz.count = 150;
  // The delimiters and words aim the mutations at the structure of the file: section brackets, key
  // names, and counts at or beyond the limit, such as 65536 and 4294967295.
  fuzz.grammar.delimiters = L"=[]\\\r\n";
  fuzz.grammar.brackets = L"[]";
  fuzz.grammar.words = {L"Count", L"Item0", L"HiddenCommands", L"UsedCommands", L"Schema",
                        L"4294967295", L"-1", L"65536"};
  // The fuzzer works on wide text while the store is bytes. Each character is widened here and
  // narrowed again before the file is written.
  zel::testing::FuzzText({std::wstring(strValid.begin(), strValid.end())},
                         [this](const std::wstring& text) -> std::string {
                           m_dir.Write(L"options.ini", std::string(text.begin(), text.end()));
                           CXTPCommandBarsOptions options;
                           CXTPPropExchangeSection px(Open(TRUE));
                           options.DoPropExchange(px);
                           // 0x10000 is the same limit the archive form puts on a set's count. A
                           // returned text reports a broken rule; the empty result means the input
                           // passed.
                           if (options.m_mapHiddenCommands.GetCount() > 0x10000)
                             return "more ids than the command-id range";
                           return {};
                         },
                         fuzz);
}

class OptionsRegistryTest : public OptionsTest {
 protected:
  void SetUp() override {
    wchar_t name[96];
    // The process id keeps test processes that run at the same time out of each other's keys. The
    // name needs at most 36 + 10 characters and the terminator, so 96 is ample.
    swprintf(name, 96, L"Software\\ZelTests\\CommandBarsOptions%lu", GetCurrentProcessId());
    m_path = name;
    // Removes what an earlier run with the same process id may have left behind when it ended
    // before TearDown.
    AfxDelRegTreeHelper(HKEY_CURRENT_USER, m_path.c_str());
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &m_hKey, nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    // Windows removes a deleted key once its last handle is closed, so the handle goes first and
    // the tree after it.
    RegCloseKey(m_hKey);
    AfxDelRegTreeHelper(HKEY_CURRENT_USER, m_path.c_str());
    OptionsTest::TearDown();
  }
  // The value's type and bytes; type 0 when it is missing.
  Bytes Value(const wchar_t* pszName, DWORD* pType) {
    HKEY hKey = nullptr;
    Bytes data(256);
    DWORD cb = static_cast<DWORD>(data.size());
    *pType = 0;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, (m_path + L"\\Options").c_str(), 0, KEY_READ, &hKey))
      return {};
    // The query can fill in the type even when it fails, for instance when a value is larger than
    // the 256 bytes offered. Setting it back to 0 makes such a value count as missing.
    if (RegQueryValueExW(hKey, pszName, nullptr, pType, data.data(), &cb)) *pType = 0;
    RegCloseKey(hKey);
    data.resize(*pType ? cb : 0);
    return data;
  }
  std::wstring m_path;
  HKEY m_hKey = nullptr;
};

TEST_F(OptionsRegistryTest, SetsAreBinaryValuesAndEmptySetsAreLeftOut) {
  CXTPCommandBarsOptions options;
  options.m_mapUsedCommands[0x1234] = TRUE;
  {
    CXTPPropExchangeSection px(new CXTPPropExchangeRegistry(FALSE, m_hKey, L"Options"));
    options.DoPropExchange(px);
  }
  DWORD dwType = 0;
  Value(L"HiddenCommands", &dwType);
  EXPECT_EQ(dwType, 0u) << "an empty set writes no value";
  const Bytes used = Value(L"UsedCommands", &dwType);
  EXPECT_EQ(dwType, static_cast<DWORD>(REG_BINARY));
  // Ten bytes: the count 1 as a word, then the id and its value as four bytes each, that is 01 00,
  // 34 12 00 00, 01 00 00 00. This is the layout of a set in the archive too.
  EXPECT_EQ(used, (Stream().Word(1).Int(0x1234).Int(1).bytes())) << "the map's own form";

  CXTPCommandBarsOptions loaded;
  CXTPPropExchangeSection px(new CXTPPropExchangeRegistry(TRUE, m_hKey, L"Options"));
  loaded.DoPropExchange(px);
  EXPECT_EQ(Ids(loaded.m_mapUsedCommands), std::vector<UINT>{0x1234});
  EXPECT_TRUE(loaded.m_mapHiddenCommands.IsEmpty());
}

// --- Keyboard cues --------------------------------------------------------------

class KeyboardCuesTest : public OptionsIniTest {
 protected:
  // The cue setting belongs to the whole system, so the current value is kept here and put back in
  // TearDown.
  void SetUp() override { ::SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &m_bSaved, 0); }
  void TearDown() override {
    SetSystemCues(m_bSaved);
    OptionsIniTest::TearDown();
  }
  // This setting is passed by value in the pointer argument, hence the cast. The final 0 leaves
  // the user's profile unchanged and sends no change message.
  static void SetSystemCues(BOOL bShown) {
    ::SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(bShown)), 0);
  }
  BOOL m_bSaved = FALSE;
};

TEST_F(KeyboardCuesTest, ModesGiveTheManagersCueFlags) {
  // Mode 0 shows the cues even when the system hides them, mode 1 hides them either way, and mode
  // 2 follows the system. If the system hides them in mode 2, they are to appear on keyboard use
  // instead.
  const struct {
    int nShow;
    BOOL bSystemShows;
    BOOL bShown;
    BOOL bOnKeyboardUse;
  } cases[] = {{0, FALSE, TRUE, FALSE}, {1, TRUE, FALSE, FALSE}, {1, FALSE, FALSE, FALSE},
               {2, TRUE, TRUE, FALSE},  {2, FALSE, FALSE, TRUE}};
  for (const auto& c : cases) {
    SetSystemCues(c.bSystemShows);
    // Starts as the opposite of the wanted value, so a query that fails and writes nothing leads
    // to the skip and does not pass for a match.
    BOOL bSystem = !c.bSystemShows;
    ::SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &bSystem, 0);
    if (bSystem != c.bSystemShows) GTEST_SKIP() << "the system keeps its keyboard-cue setting";
    // -1 is neither TRUE nor FALSE, so a flag the function left unwritten would fail the
    // comparison.
    BOOL bShown = -1, bOnKeyboardUse = -1;
    CXTPCommandBarsOptions::GetKeyboardCuesFlags(c.nShow, &bShown, &bOnKeyboardUse);
    EXPECT_EQ(bShown, c.bShown) << c.nShow << "/" << c.bSystemShows;
    EXPECT_EQ(bOnKeyboardUse, c.bOnKeyboardUse) << c.nShow << "/" << c.bSystemShows;
  }
}

TEST_F(KeyboardCuesTest, LoadingTheWindowsDefaultModeShowsItThroughTheSystem) {
  m_dir.Write(L"options.ini", "[Options]\r\nSchema=39\r\nKeyboardCuesShow=2\r\n");
  CXTPCommandBarsOptions options;
  CXTPPropExchangeSection px(Open(TRUE));
  options.DoPropExchange(px);
  // Options without a manager start in mode 0, as the default stream shows, so mode 2 here comes
  // from the file.
  EXPECT_EQ(options.keyboardCuesShow, xtpKeyboardCuesShowWindowsDefault);
}

// --- Robustness -------------------------------------------------------------------

TEST_F(OptionsTest, DamagedArchivesEndInTheArchiveExceptionOrLoad) {
  CXTPCommandBarsOptions full;
  for (UINT id : {3u, 300u, 30000u}) full.m_mapUsedCommands[id] = TRUE;
  full.m_mapHiddenCommands[57616] = TRUE;
  // Three starting points: both sets empty, both sets filled, and a count of 0xFFFFFFFF in its
  // long form with no pairs behind it.
  const std::vector<Bytes> samples = {DefaultStream(0, 1, 1), Store(full),
                                      Stream().Int(39).Bools({1, 1, 1, 0, 0}).Word(0xFFFF).Int(-1).bytes()};
  zel::testing::FuzzOptions fuzz;
  // These inputs stay in memory, so there can be far more of them than in the INI test with its
  // file for each input.
  fuzz.count = 20000;
  zel::testing::FuzzBytes(samples, [](const Bytes& bytes) -> std::string {
    CXTPCommandBarsOptions options;
    try {
      Load(options, bytes);
    } catch (CArchiveException* e) {
      // The archive exception derives from CException, so its handler has to stand first or the
      // general one would catch it too. Framework exceptions are caught by pointer and released
      // with Delete.
      e->Delete();
    } catch (CException* e) {
      e->Delete();
      return "a framework exception other than the archive's";
    }
    return {};
  }, fuzz);
}

}  // namespace
