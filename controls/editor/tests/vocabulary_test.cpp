// The vocabulary without a window: the word lists and their order, the
// window descriptions, the six fixed vocabularies, the signature text read
// through its seam, the keyword list, the block ends, the host's insert and
// keyword members, and mutated host texts.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "controls/editor/ZELEditorCtrl.h"
#include "controls/editor/ZELEditorVocabulary.h"
#include "controls/editor/ZELWordList.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Fuzz.h"

// Makes a failed CString comparison readable in the test output. Printable ASCII goes out as it is
// and every other code unit as its decimal value in angle brackets, so a tab shows as 9 and U+00E9
// as 233 between them. Invisible delimiters can then be told apart.
void PrintTo(const CString& s, std::ostream* os) {
  std::string out;
  for (int i = 0; i < s.GetLength(); ++i) {
    const WCHAR ch = s[i];
    if (ch >= 32 && ch < 127)
      out += static_cast<char>(ch);
    else
      out += "<" + std::to_string(ch) + ">";
  }
  *os << '"' << out << '"';
}

namespace {

// Copies the words in list order, so one EXPECT_EQ checks content, spelling and order together.
std::vector<CString> Words(const CZELWordList& list) {
  std::vector<CString> out;
  for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetAt(i));
  return out;
}

CString Utf8(const char* psz) {
  // The length -1 makes cch count the terminating null as well; a failed conversion gives 0.
  const int cch = ::MultiByteToWideChar(CP_UTF8, 0, psz, -1, nullptr, 0);
  // At least one null character is kept, so a failed conversion ends as an empty CString. Reading
  // through c_str() below also drops the extra null that a good conversion writes.
  std::wstring w(static_cast<size_t>(std::max(cch, 1)), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, psz, -1, w.data(), cch);
  return CString(w.c_str());
}

std::vector<CString> Split(const CString& text, WCHAR ch) {
  CStringArray parts;
  SplitString(text, ch, parts);
  std::vector<CString> out;
  for (INT_PTR i = 0; i < parts.GetSize(); ++i) out.push_back(parts[i]);
  return out;
}

// What a sequence of single insertions gives: the reference for AddWords.
std::vector<CString> OneByOne(const std::vector<CString>& start, const std::vector<CString>& add,
                              bool bReplace) {
  std::vector<CString> words = start;
  for (const CString& w : add) {
    // The search yields the first word that is not less than w. If the same word is present in
    // another case, it is the one found here, and a single comparison settles it.
    auto at = std::lower_bound(
        words.begin(), words.end(), w,
        [](const CString& a, const CString& b) { return CompareWordsNoCase(&a, &b) < 0; });
    if (at != words.end() && CompareWordsNoCase(&*at, &w) == 0) {
      // Both spellings are equal under the order, so a swap in place cannot unsort the vector.
      if (bReplace) *at = w;
    } else {
      // Inserting before the first greater word keeps the vector sorted, which the next
      // lower_bound relies on.
      words.insert(at, w);
    }
  }
  return words;
}

// Every list shape a test leaves behind is undone here.
class Vocabulary : public ::testing::Test {
 protected:
  // The keyword list and the block ends are globals that the tests below overwrite or have
  // respelled, so their values are saved before each test.
  void SetUp() override {
    m_strKeywords = g_strKeywordList;
    for (int i = 0; i < kBlockEndCount; ++i) m_blockEnds[i] = g_strBlockEnd[i];
  }
  // ReleaseVocabulary leaves the keyword list as it is, so the saved texts must be put back by
  // hand, after the lists are gone. The signature source is reset as well, or a later test would
  // still read the text of this one.
  void TearDown() override {
    SetSignatureSource(nullptr);
    ReleaseVocabulary();
    g_strKeywordList = m_strKeywords;
    for (int i = 0; i < kBlockEndCount; ++i) g_strBlockEnd[i] = m_blockEnds[i];
  }
  // The source is handed over as a plain function pointer, which can carry no state. The text
  // therefore travels from Build to FromSource through this static.
  static CStringA& Source() {
    static CStringA s;
    return s;
  }
  static BOOL FromSource(CStringA* pBytes) {
    *pBytes = Source();
    return TRUE;
  }
  // Stands for a source that cannot deliver: it reports failure and leaves the buffer untouched.
  static BOOL NoResource(CStringA*) { return FALSE; }
  // The text and the source must be in place before BuildWordLists, which reads the signatures
  // during the call.
  void Build(const char* pszSignatures, BOOL bLevelOne) {
    Source() = pszSignatures;
    SetSignatureSource(&FromSource);
    BuildWordLists(bLevelOne);
  }

  CString m_strKeywords;
  CString m_blockEnds[kBlockEndCount];
};

// Words that differ only in ASCII case are one entry, so "b a B" gives two words, and the flag
// decides whether b or B survives. An empty text still counts as one empty word, not as no words.
TEST(WordList, AddWordsKeepsTheFirstSpellingUnlessReplacing) {
  struct Case {
    const wchar_t* text;
    BOOL replace;
    std::vector<CString> words;
  } cases[] = {
      {L"b a B", FALSE, {L"a", L"b"}},
      {L"b a B", TRUE, {L"a", L"B"}},
      {L"x  x", FALSE, {L"", L"x"}},  // two separators: an empty word
      {L"", FALSE, {L""}},
      {L"Zed _u apple", FALSE, {L"_u", L"apple", L"Zed"}},
  };
  for (const Case& c : cases) {
    CZELWordList list;
    list.AddWords(c.text, c.replace);
    EXPECT_EQ(Words(list), c.words) << testing::PrintToString(CString(c.text)) << c.replace;
  }
}

TEST(WordList, ManyWordsAtOnceGiveWhatOneInsertionAfterAnotherGives) {
  // A fixed seed makes a failure repeatable. Eight stems with 40 numbers give 320 different words
  // before the case is varied, so 300 additions bring many duplicates.
  std::mt19937 rng(29);
  const wchar_t* stems[] = {L"get", L"Set", L"_x",   L"list",
                            L"Z",   L"a.b", L"ITEM", L"\u00e9t\u00e9"};
  auto word = [&] {
    CString w = stems[rng() % 8];
    w.AppendFormat(L"%u", static_cast<unsigned>(rng() % 40));
    // Only a to z are flipped, by subtracting 32, since only ASCII letters are folded by the
    // order. In the last stem the t may change but the accented letters stay.
    for (int i = 0; i < w.GetLength(); ++i)
      if (rng() % 2 && w[i] >= L'a' && w[i] <= L'z') w.SetAt(i, static_cast<wchar_t>(w[i] - 32));
    return w;
  };
  for (BOOL bReplace : {FALSE, TRUE}) {
    std::vector<CString> start, add;
    for (int i = 0; i < 60; ++i) start.push_back(word());
    for (int i = 0; i < 300; ++i) add.push_back(word());
    // The generated words contain dots and underscores but no bar, so the joined text splits back
    // into exactly the words that were joined.
    CZELWordList list(L'|', L'|');
    for (const CString& w : start) list.AddWords(w, FALSE);
    CString text;
    for (size_t i = 0; i < add.size(); ++i) text += (i ? L"|" : L"") + add[i];
    list.AddWords(text, bReplace);
    // The start words went in one per call without replacing, so the expected list is built in the
    // same two steps.
    EXPECT_EQ(Words(list), OneByOne(OneByOne({}, start, false), add, bReplace)) << bReplace;
  }
}

// The underscore is 95, above Z at 90 but below a at 97. The first case therefore holds for a
// comparison in lower case and would fail for one in upper case.
TEST(WordList, TheOrderFoldsOnlyAsciiLettersAndKeepsDistinctWords) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    int sign;  // 2: either way, but not equal
  } cases[] = {
      {L"Get_Property", L"GetANSIToUnicode", -1},  // "_" before letters
      {L"abc", L"ABC", 0},
      {L"ab", L"abc", -1},
      {L"", L"a", -1},
      {L"Zed", L"apple", 1},
      {L"x\u0101", L"xa", 2},  // no best fit: not the same word
      {L"\u03b1", L"\u03b2", 2},
      {L"\u03b1", L"\u03b1", 0},
  };
  for (const Case& c : cases) {
    const CString a(c.a), b(c.b);
    const int r = CompareWordsNoCase(&a, &b);
    const int back = CompareWordsNoCase(&b, &a);
    // For letters outside ASCII the test fixes no order, only that two different words never
    // compare equal; otherwise one would be dropped as a duplicate.
    if (c.sign == 2)
      EXPECT_NE(r, 0) << testing::PrintToString(a) << testing::PrintToString(b);
    else
      EXPECT_EQ((r > 0) - (r < 0), c.sign)
          << testing::PrintToString(a) << testing::PrintToString(b);
    // Swapping the arguments must flip the sign. Only signs are compared, because the size of the
    // result carries no meaning. A sorted list with binary search depends on this symmetry.
    EXPECT_EQ((back > 0) - (back < 0), -((r > 0) - (r < 0)));
  }
  CZELWordList list;
  list.AddWords(L"\u03b1 \u03b2 \u0101 a", FALSE);
  EXPECT_EQ(list.GetCount(), 4);
}

TEST(WordList, TheListTextIsCachedPerQuote) {
  CZELWordList list(L' ', L'|');
  list.AddWords(L"beta Alpha", FALSE);
  // EXPECT_STREQ compares the text, while EXPECT_EQ on two char pointers compares addresses, which
  // is what shows that the buffer is reused. After a different quote is asked for, the test
  // fetches the pointer again instead of reading through this one.
  const char* plain = list.GetList(0);
  EXPECT_STREQ(plain, "Alpha|beta");
  EXPECT_EQ(list.GetList(0), plain) << "the same buffer while nothing changes";
  EXPECT_STREQ(list.GetList(L'"'), "\"Alpha\"|\"beta\"");
  EXPECT_STREQ(list.GetList(0), "Alpha|beta");
  // Adding a word must outdate the cached text, as must RemoveAll below. The list text is UTF-8,
  // so it is decoded before the comparison.
  list.AddWord(L"\u00e9t\u00e9");
  EXPECT_EQ(Utf8(list.GetList(0)), CString(L"Alpha|beta|\u00e9t\u00e9"));
  list.RemoveAll();
  EXPECT_STREQ(list.GetList(0), "");
  EXPECT_FALSE(list.Contains(L"Alpha"));
}

TEST(WordList, ContainsAndPrefixesIgnoreCase) {
  // Many words share the starts "Get" and "Get_", so a search has to find its place among close
  // neighbours. The empty prefix is found in this list but not in an empty one.
  CZELWordList list(L'|', L'|');
  list.AddWords(
      L"Get_Property|GetANSIToUnicode|Get_Printer|GetEntity|Get.RecCount|Get_App_Info|GetValue|"
      L"Get_XML_Value|GetMenu|Get_Env|GetReply|Go",
      FALSE);
  EXPECT_TRUE(list.HasPrefix(L"get_p"));
  EXPECT_TRUE(list.Contains(L"GET_PROPERTY"));
  EXPECT_FALSE(list.Contains(L"Get_Propert"));
  // Every prefix of every word is found; a few others are not.
  for (const CString& w : Words(list))
    for (int n = 0; n <= w.GetLength(); ++n)
      EXPECT_TRUE(list.HasPrefix(UpperAscii(w.Left(n)))) << testing::PrintToString(w.Left(n));
  // These misses cover the ends and the gaps: "_" sorts before the first word, "h" after the last,
  // "get_q" between two entries, and the other two run past a whole word.
  for (const wchar_t* p : {L"get_q", L"gox", L"h", L"Get_Property1", L"_"})
    EXPECT_FALSE(list.HasPrefix(p)) << testing::PrintToString(CString(p));
  CZELWordList empty;
  EXPECT_FALSE(empty.HasPrefix(L""));
}

TEST(WindowWordList, ControlsMenuItemsAndTypesComeFromTheDescription) {
  const CString fm(g_chFM), vm(g_chVM), svm(g_chSVM);
  // A menu entry holds its type in the first subvalue and its name in the third; the middle one is
  // filler.
  auto item = [&](const wchar_t* type, const wchar_t* name) {
    return CString(type) + svm + L"x" + svm + name;
  };
  // The first field gives the window name. In a later field value 1 is the full name and value 3
  // the type, and a menu has its entries from value 5 on. "MYWIN.BTN_OK" is filed as BTN_OK, but a
  // name with nothing after the dot stays whole. Only entries of type ITEM, in either case, give
  // words; the popup and the menu itself do not. Reading ends at the record mark, so neither
  // SECOND nor NOT.READ appears.
  const CString data = L"MYWIN" + vm + L"ignored" + fm +                 //
                       L"MYWIN.BTN_OK" + vm + vm + L"PUSHBUTTON" + fm +  //
                       L"MYWIN." + vm + vm + L"EDITFIELD" + fm +         //
                       L"MYWIN.MENU" + vm + L"a" + vm + L"MENU" + vm + L"b" + vm +
                       item(L"ITEM", L"MYWIN.MENU.FILE.OPEN") + vm +
                       item(L"POPUP", L"MYWIN.MENU.FILE") + vm + item(L"item", L"CLOSE") + fm +  //
                       L"LONELY" + CString(g_chRM) + L"SECOND" + fm + L"NOT.READ";
  CWindowWordList w;
  w.Load(data);
  EXPECT_EQ(w.GetWindowName(), CString(L"MYWIN"));
  EXPECT_EQ(Words(w.GetWords()), (std::vector<CString>{L"BTN_OK", L"CLOSE", L"LONELY",
                                                       L"MENU.FILE.OPEN", L"MYWIN.", L"WINDOW"}));
  // The lookup ignores case. An empty type means either an unknown name, like READ, or a known one
  // without a type, like LONELY.
  struct Case {
    const wchar_t* word;
    const wchar_t* type;
  } types[] = {{L"btn_ok", L"PUSHBUTTON"},   {L"MYWIN.", L"EDITFIELD"},
               {L"MENU.FILE.OPEN", L"MENU"}, {L"CLOSE", L"MENU"},
               {L"WINDOW", L"WINDOW"},       {L"LONELY", L""},
               {L"MENU.FILE", L""},          {L"READ", L""}};
  for (const Case& c : types)
    EXPECT_EQ(w.GetType(c.word), CString(c.type)) << testing::PrintToString(CString(c.word));

  // A second Load replaces the first. WINDOW is present even for an empty description.
  w.Load(L"");
  EXPECT_TRUE(w.GetWindowName().IsEmpty());
  EXPECT_EQ(Words(w.GetWords()), std::vector<CString>{L"WINDOW"});
  EXPECT_EQ(w.GetType(L"BTN_OK"), CString());
}

TEST_F(Vocabulary, TheSixFixedVocabulariesHoldTheirWords) {
  Build("", FALSE);
  // The counts follow the vocabulary index. Adding or removing a fixed word means changing its
  // number here.
  const int counts[kVocabularyCount] = {99, 46, 53, 6, 7, 7};
  for (int i = 0; i < kVocabularyCount; ++i) EXPECT_EQ(g_aWordLists[i].GetCount(), counts[i]) << i;
  EXPECT_TRUE(g_aWordLists[kVocabularyOperators].Contains(L"\t"));
  EXPECT_TRUE(g_aWordLists[kVocabularyOperators].Contains(L"_gec"));
  EXPECT_TRUE(g_aWordLists[kVocabularySystemVariables].Contains(L"@Fole_Error_Mode"));
  EXPECT_TRUE(g_aWordLists[kVocabularyKeywords].Contains(L"$insert"));
  EXPECT_FALSE(g_aWordLists[kVocabularyKeywords].Contains(L"SERVICE"));
  EXPECT_STREQ(g_aWordLists[kVocabularyDelimiters].GetList(0), "@FM @RM @STM @SVM @TM @VM");
  EXPECT_STREQ(g_aWordLists[kVocabularyPragmaWords].GetList(0),
               "COMMENTCOLLAPSE COMMENTS LMCOLLAPSE OFF ON OUTPUT PRECOMP");
}

TEST_F(Vocabulary, SignatureLinesFileTheirNamesUpToTheFirstEmptyLine) {
  struct Case {
    const char* text;
    std::vector<const wchar_t*> names;  // signature keys present
    std::vector<const wchar_t*> absent;
  } cases[] = {
      {"Abs(Expression)\r\nYield()", {L"ABS", L"YIELD"}, {}},
      {"  Len(Text)  \r\nNoParen\r\nget_x(A)\r\n", {L"LEN", L"GET_X"}, {L"NOPAREN"}},
      {"A(x)\r\n\r\nB(y)", {L"A"}, {L"B"}},
      {"", {}, {L"ABS"}},
  };
  for (const Case& c : cases) {
    Build(c.text, FALSE);
    // The exact count shows that a line without a parenthesis adds no entry. PLookup only looks,
    // whereas operator[] on an MFC map would insert a missing key and spoil the count.
    EXPECT_EQ(g_mapFunctionSignatures.GetCount(), static_cast<INT_PTR>(c.names.size())) << c.text;
    for (const wchar_t* n : c.names)
      EXPECT_NE(g_mapFunctionSignatures.PLookup(n), nullptr) << c.text;
    for (const wchar_t* n : c.absent)
      EXPECT_EQ(g_mapFunctionSignatures.PLookup(n), nullptr) << c.text;
  }
  Build("  Len(Text)  \r\nget_x(A)\r\nYield()", FALSE);
  // The key is upper case, while the stored text keeps its own spelling and loses only the outer
  // spaces.
  EXPECT_EQ(g_mapFunctionSignatures[L"LEN"], CString(L"Len(Text)"));
  ASSERT_NE(GetFunctionList(L'Y'), nullptr);
  EXPECT_STREQ(GetFunctionList(L'Y')->GetList(0), "Yield");
  ASSERT_NE(GetFunctionList(L'G'), nullptr) << "a lower-case first letter files under its capital";
  EXPECT_STREQ(GetFunctionList(L'G')->GetList(0), "get_x");

  // The previous build left entries in both maps, so the zero counts also prove that a failed
  // source does not leave old ones behind.
  SetSignatureSource(&NoResource);
  BuildWordLists(FALSE);
  EXPECT_EQ(g_mapFunctionSignatures.GetCount(), 0);
  EXPECT_EQ(g_mapFunctionLists.GetCount(), 0);
  EXPECT_EQ(g_aWordLists[kVocabularyKeywords].GetCount(), 99) << "the fixed lists all the same";
}

TEST_F(Vocabulary, TheKeywordListKeepsItsEntriesAndTakesOnlySpellings) {
  // "NoSuchWord" matches no entry and is dropped, so the number of entries stays at 178.
  const CString merged = MergeKeywordList(GetDefaultKeywordList(), L"END CASE|WHILE|NoSuchWord");
  const std::vector<CString> defaults = Split(GetDefaultKeywordList(), L'|');
  const std::vector<CString> entries = Split(merged, L'|');
  // A fatal check, because the loop below indexes both vectors with the same i.
  ASSERT_EQ(defaults.size(), 178u);
  ASSERT_EQ(entries.size(), 178u);
  for (size_t i = 0; i < entries.size(); ++i) {
    if (defaults[i] == L"End Case" || defaults[i] == L"While")
      EXPECT_EQ(entries[i], UpperAscii(defaults[i]));
    else
      EXPECT_EQ(entries[i], defaults[i]);
  }
  // Later merges start from the current spellings.
  const CString again = MergeKeywordList(merged, L"while");
  // The bars on both sides match a whole entry only, and Find is case-sensitive, so this proves
  // that the first merge's spelling survived the second.
  EXPECT_NE(again.Find(L"|END CASE|"), -1);
  EXPECT_NE(again.Find(L"|while|"), -1);
}

TEST_F(Vocabulary, LevelOneRespellsTheBlockEndsAndFilesTheKeywords) {
  g_strKeywordList = MergeKeywordList(g_strKeywordList, L"RETURN|END CASE|END API|NEXT");
  Build("", FALSE);
  EXPECT_EQ(g_strBlockEnd[kBlockEndReturn], CString(L"return")) << "not without level 1";
  EXPECT_EQ(GetFunctionList(L'R'), nullptr);

  Build("", TRUE);
  const wchar_t* expected[kBlockEndCount] = {L"end",       L"END API",     L"End Case",
                                             L"end event", L"end service", L"end test",
                                             L"NEXT",      L"Repeat",      L"RETURN"};
  for (int i = 0; i < kBlockEndCount; ++i) EXPECT_EQ(g_strBlockEnd[i], CString(expected[i])) << i;
  // Function lists are keyed by first character, not only by letter: system variables go under the
  // at sign. Contains ignores case, so these checks show that a word is filed, not how it is
  // spelled.
  ASSERT_NE(GetFunctionList(L'@'), nullptr);
  EXPECT_TRUE(GetFunctionList(L'@')->Contains(L"@Fole_Error_Mode"));
  ASSERT_NE(GetFunctionList(L'E'), nullptr);
  EXPECT_TRUE(GetFunctionList(L'E')->Contains(L"END CASE"));
  EXPECT_TRUE(GetFunctionList(L'R')->Contains(L"RETURN"));

  g_strKeywordList = GetDefaultKeywordList();
  Build("", FALSE);
  EXPECT_EQ(g_strBlockEnd[kBlockEndReturn], CString(L"RETURN"))
      << "a rebuild without level 1 keeps them";
}

TEST_F(Vocabulary, TheLastEditorTakesTheSharedListsWithIt) {
  Build("Abs(Expression)", TRUE);
  g_insertWords.AddWords(L"A|B", FALSE);
  g_windowWords.AddWords(L"W1", FALSE);
  g_mapSuppliedSignatures.SetAt(L"FOO", L"Foo(x)");
  const CString keywords = g_strKeywordList;
  ReleaseVocabulary();
  EXPECT_EQ(g_mapFunctionLists.GetCount(), 0);
  EXPECT_EQ(g_mapFunctionSignatures.GetCount(), 0);
  EXPECT_EQ(g_mapSuppliedSignatures.GetCount(), 0);
  for (const CZELWordList& list : g_aWordLists) EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(g_insertWords.GetCount(), 0);
  EXPECT_TRUE(g_windowWords.Contains(L"W1")) << "window names stay";
  EXPECT_EQ(g_strKeywordList, keywords);
  // ReleaseVocabulary keeps the window words, and so does TearDown, so W1 would otherwise leak
  // into later tests.
  g_windowWords.RemoveAll();
}

// A capital starts the text and follows an underscore, dot, space or tab; other letters are
// lowered. "zel" becomes ZEL even inside a word, and a leading digit takes the place of the
// capital.
TEST_F(Vocabulary, AddedKeywordsAreRecasedAndInsertsReadBackSorted) {
  struct Case {
    const wchar_t* name;
    const wchar_t* filed;
  } cases[] = {
      {L"MY_FUNC.GET value", L"My_Func.Get Value"},
      {L"zel_utility", L"ZEL_Utility"},
      {L"myzelthing\tx", L"MyZELthing\tX"},
      {L"9lives", L"9lives"},
  };
  for (const Case& c : cases) EXPECT_EQ(RecaseKeyword(c.name), CString(c.filed));

  // No window is created. The object is reference counted and goes away through ExternalRelease at
  // the end, not through delete.
  CZELEditorCtrl* pEditor = new CZELEditorCtrl;
  pEditor->AddKeywords(CString(L"MY_FUNC.GET value") + g_chFM + L"zel_utility" + g_chFM);
  ASSERT_NE(GetFunctionList(L'M'), nullptr);
  EXPECT_EQ(Words(*GetFunctionList(L'M')), std::vector<CString>{L"My_Func.Get Value"});
  EXPECT_EQ(Words(*GetFunctionList(L'Z')), std::vector<CString>{L"ZEL_Utility"});
  EXPECT_EQ(g_mapFunctionLists.GetCount(), 2) << "the empty last name is ignored";

  pEditor->SetInserts(L"ZZ|aa|Mm");
  // The caller owns the returned BSTR, so each one is freed before the variable is used again.
  BSTR inserts = pEditor->GetInserts();
  EXPECT_STREQ(inserts, L"aa|Mm|ZZ");
  ::SysFreeString(inserts);
  pEditor->SetInserts(L"b");
  inserts = pEditor->GetInserts();
  EXPECT_STREQ(inserts, L"b") << "a put replaces the names";
  ::SysFreeString(inserts);

  // Without a window there is no completion level: the list is not respelled.
  pEditor->SetKeywordList(L"END CASE");
  EXPECT_EQ(g_strKeywordList, CString(GetDefaultKeywordList()));
  pEditor->ExternalRelease();
}

TEST(VocabularyRobustness, MutatedHostTextsKeepTheListsInOrder) {
  const CString fm(g_chFM), vm(g_chVM), svm(g_chSVM);
  zel::testing::FuzzOptions options;
  options.count = 20000;
  // The delimiters are those the parsers split at, so mutations change the structure of a text and
  // not just its letters.
  options.grammar.delimiters = CString(L"| ") + fm + vm + svm + g_chRM + L".";
  options.grammar.words = {L"MENU", L"ITEM", L"WINDOW", L"zel", L"End Case", L"\t"};
  const std::vector<std::wstring> samples = {
      L"ZZ|aa|Mm",
      std::wstring(L"WIN") + vm.GetString() + fm.GetString() + L"WIN.MENU" + vm.GetString() +
          vm.GetString() + vm.GetString() + vm.GetString() + L"ITEM" + svm.GetString() +
          svm.GetString() + L"WIN.MENU.OPEN",
      L"END CASE|WHILE|return",
  };
  zel::testing::FuzzText(
      samples,
      [](const std::wstring& text) -> std::string {
        // The same text is split at bars and at spaces. Adding it a second time with replacing may
        // change spellings but must not add words.
        for (WCHAR sep : {L'|', L' '}) {
          CZELWordList list(sep, L'|');
          list.AddWords(text.c_str(), FALSE);
          list.AddWords(text.c_str(), TRUE);
          // A result of zero fails too, so this catches duplicates as well as wrong order.
          for (int i = 1; i < list.GetCount(); ++i)
            if (CompareWordsNoCase(&list.GetAt(i - 1), &list.GetAt(i)) >= 0)
              return "words out of order";
          CString joined;
          for (int i = 0; i < list.GetCount(); ++i) joined += (i ? L"|" : L"") + list.GetAt(i);
          // Lone surrogates have no UTF-8 form: compare only texts that do.
          if (::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, joined, -1, nullptr, 0, nullptr,
                                    nullptr) > 0 &&
              Utf8(list.GetList(0)) != joined)
            return "the list text differs from the words";
        }
        CWindowWordList window;
        window.Load(text.c_str());
        if (!window.GetWords().Contains(L"WINDOW")) return "no WINDOW word";
        const CString merged = MergeKeywordList(GetDefaultKeywordList(), text.c_str());
        const std::vector<CString> entries = Split(merged, L'|');
        const std::vector<CString> defaults = Split(GetDefaultKeywordList(), L'|');
        // The sizes are compared first, since the loop indexes both vectors.
        if (entries.size() != defaults.size()) return "the keyword list lost or gained entries";
        for (size_t i = 0; i < entries.size(); ++i)
          if (UpperAscii(entries[i]) != UpperAscii(defaults[i]))
            return "an entry changed beyond its spelling";
        // The result is not looked at; the call only has to get through every mutated text.
        RecaseKeyword(text.c_str());
        return std::string();
      },
      options);
}

}  // namespace
