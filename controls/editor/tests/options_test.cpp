// The shared options block without a window: its defaults, the property
// text in both directions with its clamps, the style entry texts, the style
// names, and the named mapping shared between openers.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "controls/editor/ZELEditorOptions.h"
#include "controls/editor/ZELEditorOptionsBlock.h"
#include "controls/editor/ZELEditorStyleNames.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/SplitText.h"

// Texts in failure messages, delimiters as <FM>, <VM>, <SVM>.
void PrintTo(const CString& s, std::ostream* os) {
  // The delimiters are tested before the printable range, and what is left is shown as its decimal
  // code, so a failure message stays plain ASCII: \x00FC prints as <252>.
  std::string out;
  for (int i = 0; i < s.GetLength(); ++i) {
    const WCHAR ch = s[i];
    if (ch == g_chFM)
      out += "<FM>";
    else if (ch == g_chVM)
      out += "<VM>";
    else if (ch == g_chSVM)
      out += "<SVM>";
    else if (ch >= 32 && ch < 127)
      out += static_cast<char>(ch);
    else
      out += "<" + std::to_string(ch) + ">";
  }
  *os << '"' << out << '"';
}

namespace {

std::vector<CString> Split(const CString& text, WCHAR ch) {
  CStringArgs args(text, ch);
  std::vector<CString> out;
  for (int i = 0; i < args.GetCount(); ++i) out.push_back(args.GetAt(i));
  return out;
}

// Puts a mark after the last field too, which is the form StyleToText writes. The result therefore
// serves both as input and as the expected text.
CString Svm(std::initializer_list<const wchar_t*> fields) {
  CString s;
  for (const wchar_t* f : fields) {
    s += f;
    s += g_chSVM;
  }
  return s;
}

// The block is zeroed before InitEditorOptions, so whatever that leaves alone is zero and not
// stack content.
EDITOR_OPTIONS Defaults() {
  EDITOR_OPTIONS o{};
  InitEditorOptions(o);
  return o;
}

// The default block's text with one field replaced (1-based).
CString WithField(int nField, const CString& value) {
  // A full text is needed even to test one field, because OptionsFromText resets the fields a text
  // leaves out. Starting from the defaults keeps the other twenty at known values.
  EDITOR_OPTIONS o = Defaults();
  std::vector<CString> fields = Split(OptionsToText(o, o.styles), g_chFM);
  fields[nField - 1] = value;
  const std::vector<std::wstring> parts(fields.begin(), fields.end());
  return zel::testing::Join(parts, g_chFM).c_str();
}

TEST(EditorOptionsText, ANewBlockReadsAsTheDefaults) {
  const EDITOR_OPTIONS o = Defaults();
  const std::vector<CString> fields = Split(OptionsToText(o, o.styles), g_chFM);
  // Fatal on a wrong count, since the loop below indexes all 21 fields.
  ASSERT_EQ(fields.size(), 21u);
  // The null entry is field 14, the style table, which is split again and checked by itself below.
  const wchar_t* expected[21] = {L"Never",    L"4",    L"1", L"1",        L"None",    L"72",
                                 L"14671871", L"1",    L"0", L"16777215", L"6993407", L"0",
                                 L"16768991", nullptr, L"1", L"0",        L"2",       L"0",
                                 L"0",        L"1",    L"0"};
  for (int i = 0; i < 21; ++i) {
    if (expected[i] != nullptr) {
      EXPECT_EQ(fields[i], expected[i]) << "field " << i + 1;
    }
  }
  const std::vector<CString> styles = Split(fields[13], g_chVM);
  ASSERT_EQ(styles.size(), 32u);
  EXPECT_EQ(styles[0], Svm({L"0", L"16777215", L"Courier New", L"10", L"0", L"0", L"0", L"0"}));
  // An entry that sets nothing is written as eight empty fields, not as zeros, so it can be told
  // from one that sets black or a flag of 0.
  EXPECT_EQ(styles[7], Svm({L"", L"", L"", L"", L"", L"", L"", L""}));
  EXPECT_EQ(styles[10], Svm({L"255", L"", L"", L"", L"", L"", L"1", L""}));
  EXPECT_EQ(styles[22], Svm({L"0", L"15790320", L"", L"", L"", L"", L"", L""}));
  EXPECT_EQ(styles[25], Svm({L"", L"", L"Tahoma", L"", L"", L"", L"", L""}));
}

TEST(EditorOptionsText, WrittenFieldsAreConvertedAndClamped) {
  struct Case {
    int nField;
    const wchar_t* text;
    // A pointer to member lets one loop check whichever int field a row names.
    int EDITOR_OPTIONS::*pField;
    int nExpected;
  };
  const Case cases[] = {
      {1, L"always", &EDITOR_OPTIONS::nViewWhitespace, 1},
      {1, L"AFTER INDENT", &EDITOR_OPTIONS::nViewWhitespace, 2},
      {1, L"sometimes", &EDITOR_OPTIONS::nViewWhitespace, 0},
      {2, L"0", &EDITOR_OPTIONS::nTabWidth, 1},
      {2, L"50", &EDITOR_OPTIONS::nTabWidth, 32},
      {2, L"-7", &EDITOR_OPTIONS::nTabWidth, 1},
      {2, L"  12abc", &EDITOR_OPTIONS::nTabWidth, 12},
      {2, L"", &EDITOR_OPTIONS::nTabWidth, 1},
      {5, L"background", &EDITOR_OPTIONS::nEdgeMode, 2},
      {5, L"LINE", &EDITOR_OPTIONS::nEdgeMode, 1},
      {5, L"Lines", &EDITOR_OPTIONS::nEdgeMode, 0},
      {6, L"0", &EDITOR_OPTIONS::nEdgeColumn, 1},
      {6, L"+80", &EDITOR_OPTIONS::nEdgeColumn, 80},
      {17, L"7", &EDITOR_OPTIONS::nAutoCompleteLevel, 3},
      {17, L"1", &EDITOR_OPTIONS::nAutoCompleteLevel, 1},
      {17, L"-1", &EDITOR_OPTIONS::nAutoCompleteLevel, 0},
  };
  for (const Case& c : cases) {
    // A fresh block for each row, so a value from one row cannot satisfy the next.
    EDITOR_OPTIONS o = Defaults();
    OptionsFromText(WithField(c.nField, c.text), o);
    // Numbers skip leading blanks, stop at the first other character and are then clamped: "
    // 12abc" gives 12, "50" gives 32 and an empty text gives 0, raised to 1. Words must match
    // whole but in any case, so "LINE" is 1 while "Lines" falls back to 0.
    EXPECT_EQ(o.*c.pField, c.nExpected)
        << "field " << c.nField << " \"" << CStringA(c.text).GetString() << "\"";
  }
  EDITOR_OPTIONS o = Defaults();
  OptionsFromText(WithField(12, L"5"), o);
  // Flags are stored as 0 or 1, whatever nonzero number the text holds.
  EXPECT_EQ(o.bCaretLineVisible, 1);
  OptionsFromText(WithField(7, L"255"), o);
  // A colour is a COLORREF with red in the low byte, so decimal 255 is pure red.
  EXPECT_EQ(o.clrEdge, 0x0000FFu);
  // Every colour the text is written with reads back.
  OptionsFromText(WithField(7, L"4278251761"), o);
  // This value is above 2147483647, so it survives only if the number is read as unsigned.
  EXPECT_EQ(o.clrEdge, 4278251761u);
}

// The result tells whether the level changed, compared after clamping. The default 2 becomes 3,
// which is reported; 9 is then clamped to 3, equal to what is stored, and is not.
TEST(EditorOptionsText, OnlyAChangedLevelIsReported) {
  EDITOR_OPTIONS o = Defaults();
  EXPECT_TRUE(OptionsFromText(WithField(17, L"3"), o));
  EXPECT_FALSE(OptionsFromText(WithField(17, L"9"), o));
  EXPECT_EQ(o.nAutoCompleteLevel, 3);
}

// Missing fields are read as empty ones: they become 0 and are then clamped, so the tab width goes
// from 4 to 1 and the edge column from 72 to 1. The style table is the exception and stays byte
// for byte when its field is missing.
TEST(EditorOptionsText, AShortTextZeroesTheRestAndKeepsTheStyles) {
  EDITOR_OPTIONS o = Defaults();
  const EDITOR_OPTIONS before = o;
  OptionsFromText(L"Always", o);
  EXPECT_EQ(o.nViewWhitespace, 1);
  EXPECT_EQ(o.nTabWidth, 1);
  EXPECT_EQ(o.nEdgeColumn, 1);
  EXPECT_EQ(o.bAutoIndent, 0);
  EXPECT_EQ(o.bUseSelBack, 0);
  EXPECT_EQ(o.nAutoCompleteLevel, 0);
  EXPECT_EQ(std::memcmp(o.styles, before.styles, sizeof(o.styles)), 0);
}

TEST(EditorOptionsText, TheTextReadsBackAsWritten) {
  EDITOR_OPTIONS o = Defaults();
  OptionsFromText(WithField(1, L"After Indent"), o);
  o.styles[3].clrFore = 0x123456;
  SetStyleFace(o.styles[4], L"Lucida Console");
  const CString text = OptionsToText(o, o.styles);
  // Starts from zeros and not from the defaults, so a field that the text failed to carry would
  // show up as a difference.
  EDITOR_OPTIONS copy{};
  OptionsFromText(text, copy);
  EXPECT_EQ(OptionsToText(copy, copy.styles), text);
}

// Another process can write the shared block directly, past the clamps of OptionsFromText. The
// getters therefore clamp at each read and leave the stored value alone.
TEST(EditorOptionsBlockFields, AForeignBlockIsClampedWhereUsed) {
  EDITOR_OPTIONS o = Defaults();
  o.nTabWidth = 0;
  EXPECT_EQ(GetTabWidth(o), 1);
  o.nTabWidth = 99;
  EXPECT_EQ(GetTabWidth(o), 32);
  o.nEdgeColumn = -3;
  EXPECT_EQ(GetEdgeColumn(o), 1);
  o.nAutoCompleteLevel = 9;
  EXPECT_EQ(GetAutoCompleteLevel(o), 3);
  // Read back as the text of an unknown level; the stored bytes stay.
  EXPECT_EQ(Split(OptionsToText(o, o.styles), g_chFM)[16], L"0");
  EXPECT_EQ(o.nAutoCompleteLevel, 9);
}

// With TRUE as the last argument, empty and missing fields reset the entry instead of keeping its
// values. What they reset to depends on the entry, which is why entries 3 and 0 get the same text.
TEST(EditorStyleText, EmptyFieldsGiveTheEntrysResetValues) {
  EDITOR_STYLE table[ZEL_EDITOR_STYLE_COUNT];
  InitStyleTable(table);
  // Holds three of the eight fields, the second one empty: foreground 255, no background, face
  // Tahoma.
  const CString item = CString(L"255") + g_chSVM + g_chSVM + L"Tahoma";
  StyleFromText(item, table, 3, TRUE);
  EXPECT_EQ(table[3].clrFore, 0x0000FFu);
  // An entry other than 0 falls back to the inherit colour and to -1, both meaning that it sets no
  // value of its own.
  EXPECT_EQ(table[3].clrBack, ZEL_EDITOR_INHERIT_COLOR);
  EXPECT_EQ(GetStyleFace(table[3]), "Tahoma");
  EXPECT_EQ(table[3].nSize, -1);
  EXPECT_EQ(table[3].nBold, -1);
  EXPECT_EQ(table[3].nItalic, -1);

  StyleFromText(item, table, 0, TRUE);
  EXPECT_EQ(table[0].clrFore, 0x0000FFu);
  // Entry 0 falls back to real values: white, size 10 and flags of 0.
  EXPECT_EQ(table[0].clrBack, 0xFFFFFFu);
  EXPECT_EQ(GetStyleFace(table[0]), "Tahoma");
  EXPECT_EQ(table[0].nSize, 10);
  EXPECT_EQ(table[0].nCase, 0);
  EXPECT_EQ(table[0].nUnderline, 0);
  EXPECT_EQ(table[0].nBold, 0);
  EXPECT_EQ(table[0].nItalic, 0);
}

// With FALSE an empty field leaves the stored value as it is. A "0" is not empty: the seventh
// field goes from 1 to 0 while its empty neighbours stay 1.
TEST(EditorStyleText, MergeKeepsWhatIsEmpty) {
  EDITOR_STYLE table[ZEL_EDITOR_STYLE_COUNT];
  InitStyleTable(table);
  StyleFromText(Svm({L"1", L"2", L"Arial", L"12", L"1", L"1", L"1", L"1"}), table, 5, TRUE);
  StyleFromText(Svm({L"", L"99", L"", L"", L"", L"", L"0", L""}), table, 5, FALSE);
  EXPECT_EQ(StyleToText(table[5]), Svm({L"1", L"99", L"Arial", L"12", L"1", L"1", L"0", L"1"}));
  // Entries outside the table are not touched.
  const EDITOR_STYLE before = table[31];
  // Valid entries are 0 to 31, so 32 and -1 are the nearest indexes outside on either side.
  StyleFromText(Svm({L"7"}), table, 32, TRUE);
  StyleFromText(Svm({L"7"}), table, -1, FALSE);
  EXPECT_EQ(std::memcmp(&before, &table[31], sizeof(before)), 0);
}

// The face is kept as UTF-8 in a field of 32 bytes, the last one reserved for the terminator, so
// 40 characters of one byte are cut to 31.
TEST(EditorStyleText, TheFaceStaysInsideItsField) {
  EDITOR_STYLE style{};
  SetStyleFace(style, CString(L'x', 40));
  EXPECT_EQ(GetStyleFace(style).size(), 31u);
  // Two-byte characters are never cut in half.
  SetStyleFace(style, CString(L'\x00FC', 20));
  // Each character takes two bytes, so 31 bytes hold 15 whole ones, which is 30 bytes; the odd
  // byte stays unused.
  EXPECT_EQ(GetStyleFace(style).size(), 30u);
  // A foreign writer's face without its terminator is read within the field.
  std::memset(style.szFace, 'A', sizeof(style.szFace));
  // Fills nSize with nonzero bytes, the letter B as text, so a read that ran on into it would find
  // no terminator there and show up in the result.
  style.nSize = 0x42424242;
  EXPECT_EQ(GetStyleFace(style), std::string(32, 'A'));
  EXPECT_EQ(Split(StyleToText(style), g_chSVM)[2], CString(L'A', 32));
}

// The range includes both ends. 32 entries need 31 marks, one between neighbours and none after
// the last, so a range of one entry equals StyleToText alone.
TEST(EditorStyleText, AllEntriesAreSeparatedByValueMarks) {
  EDITOR_STYLE table[ZEL_EDITOR_STYLE_COUNT];
  InitStyleTable(table);
  const CString text = StylesToText(table, 0, 31);
  int nMarks = 0;
  for (int i = 0; i < text.GetLength(); ++i) nMarks += text[i] == g_chVM ? 1 : 0;
  EXPECT_EQ(nMarks, 31);
  EXPECT_EQ(StylesToText(table, 5, 5), StyleToText(table[5]));
}

TEST(EditorStyleNames, NamesInAnyCase) {
  struct Case {
    const wchar_t* name;
    // Differs from nIndex for Delimiter, which has index 1 but is given as 0 here. Unknown and
    // empty names give 0 in both.
    int nFromName;
    int nIndex;
  };
  const Case cases[] = {
      {L"Keyword", 2, 2},       {L"keyword", 2, 2},        {L"KEYWORD", 2, 2},  {L"kEyWoRd", 2, 2},
      {L"Delimiter", 0, 1},     {L"delimiter", 0, 1},      {L"Default", 0, 0},  {L"", 0, 0},
      {L"no such", 0, 0},       {L"Comment - Star", 5, 5}, {L"margin", 22, 22}, {L"@stm", 31, 31},
      {L"Identifier%", 20, 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EditorStyleFromName(c.name), c.nFromName) << CStringA(c.name).GetString();
    EXPECT_EQ(EditorStyleIndexFromName(c.name), c.nIndex) << CStringA(c.name).GetString();
  }
  EXPECT_EQ(EditorStyleFromName(nullptr), 0);
  EXPECT_STREQ(GetEditorStyleName(25), L"Autocomplete");
  // 31 is the last named style; one past it gives null, not an empty name.
  EXPECT_EQ(GetEditorStyleName(32), nullptr);
}

// Mutations of a valid text: characters removed, replaced or inserted
// (delimiters, digits, signs, letters), and parts repeated or cut off.
class Mutator {
 public:
  // The fixed seed makes a run repeatable: the output of std::mt19937 is set by the standard, so a
  // failing iteration can be reached again.
  explicit Mutator(unsigned seed) : m_rng(seed) {}
  CString Mutate(CString s) {
    // Besides delimiters and digits this holds a character of two UTF-8 bytes, a lone surrogate
    // and a control character. There is no NUL, so an edit never ends the text early for a reader
    // of C strings.
    const wchar_t alphabet[] = {g_chFM, g_chVM, g_chSVM,   g_chRM,    L'0',      L'9', L'-', L'+',
                                L' ',   L'A',   L'\x00FC', L'\xD800', L'\0' + 1, L'4', L'2', L'7'};
    const int nEdits = 1 + Pick(6);
    for (int i = 0; i < nEdits; ++i) {
      const int nLen = s.GetLength();
      // Earlier edits can empty the text, and then 0 is the one valid position; the cases that
      // need an existing character test nLen again.
      const int nAt = nLen > 0 ? Pick(nLen) : 0;
      switch (Pick(5)) {
        case 0:
          // May ask for more characters than are left; CString::Delete stops at the end.
          if (nLen > 0) s.Delete(nAt, 1 + Pick(8));
          break;
        case 1:
          if (nLen > 0) s.SetAt(nAt, alphabet[Pick(sizeof(alphabet) / sizeof(alphabet[0]))]);
          break;
        case 2:
          s.Insert(nAt, alphabet[Pick(sizeof(alphabet) / sizeof(alphabet[0]))]);
          break;
        case 3:
          // Copies up to 63 characters from a random place to another, which can repeat whole
          // fields. A start equal to the length gives an empty piece.
          s.Insert(nAt, s.Mid(Pick(nLen + 1), Pick(64)));
          break;
        default:
          s = s.Left(nAt);
          break;
      }
    }
    return s;
  }
  // Returns 0 to n - 1, and 0 for an n of 0 or less, which would otherwise divide by zero.
  int Pick(int n) { return n <= 0 ? 0 : static_cast<int>(m_rng() % static_cast<unsigned>(n)); }

 private:
  std::mt19937 m_rng;
};

// A failed ASSERT leaves this function but not the caller, so the calling loop goes on. The upper
// end of the edge column is not checked, as the text sets no limit that these tests know of.
void ExpectSane(const EDITOR_OPTIONS& o) {
  ASSERT_GE(o.nTabWidth, 1);
  ASSERT_LE(o.nTabWidth, 32);
  ASSERT_GE(o.nEdgeColumn, 1);
  ASSERT_GE(o.nAutoCompleteLevel, 0);
  ASSERT_LE(o.nAutoCompleteLevel, 3);
  for (const EDITOR_STYLE& s : o.styles) ASSERT_EQ(s.szFace[sizeof(s.szFace) - 1], '\0');
}

TEST(EditorOptionsRobustness, MutatedTextsNeverBreakTheBlock) {
  Mutator mutator(2812);
  EDITOR_OPTIONS base = Defaults();
  base.styles[4].clrFore = 0x00FF00;
  SetStyleFace(base.styles[6], L"Segoe UI");
  const CString valid = OptionsToText(base, base.styles);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 3000; ++i) {
    // Restarts from the same block, so a failure at i does not depend on what earlier texts
    // stored.
    EDITOR_OPTIONS o = base;
    OptionsFromText(mutator.Mutate(valid), o);
    ExpectSane(o);
    // What was stored reads and writes again.
    const CString again = OptionsToText(o, o.styles);
    EDITOR_OPTIONS copy = base;
    OptionsFromText(again, copy);
    // The first read may clamp or drop parts of the mutated text, so that text is no yardstick.
    // Once stored, though, writing and reading again must change nothing.
    ASSERT_EQ(OptionsToText(copy, copy.styles), again) << i;
  }
  // A wide limit that catches a text on which the parsing gets stuck or blows up, not small
  // changes of speed.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

TEST(EditorOptionsRobustness, MutatedStyleTextsStayInTheirEntry) {
  Mutator mutator(60113);
  EDITOR_STYLE table[ZEL_EDITOR_STYLE_COUNT];
  InitStyleTable(table);
  const CString valid = Svm({L"255", L"16777215", L"Consolas", L"11", L"1", L"0", L"1", L"0"});
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 3000; ++i) {
    const int nEntry = mutator.Pick(34) - 1;  // -1 .. 32
    EDITOR_STYLE copy[ZEL_EDITOR_STYLE_COUNT];
    std::memcpy(copy, table, sizeof(copy));
    StyleFromText(mutator.Mutate(valid), copy, nEntry, mutator.Pick(2) == 0);
    for (int n = 0; n < ZEL_EDITOR_STYLE_COUNT; ++n) {
      // For -1 and 32 no entry is left out of the comparison, so the whole table must be
      // unchanged.
      if (n != nEntry) {
        ASSERT_EQ(std::memcmp(&copy[n], &table[n], sizeof(EDITOR_STYLE)), 0) << i;
      }
      ASSERT_EQ(copy[n].szFace[sizeof(copy[n].szFace) - 1], '\0');
    }
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

// Named mappings are visible to other processes, so the process id keeps test runs at the same
// time from opening each other's block.
std::wstring UniqueName(const wchar_t* what) {
  return std::wstring(L"ZelEditorOptionsTest.") + what + L"." +
         std::to_wstring(::GetCurrentProcessId());
}

TEST(EditorOptionsBlock, OpenersShareOneBlockUntilTheLastCloses) {
  const std::wstring name = UniqueName(L"shared");
  CZELEditorOptionsBlock first;
  ASSERT_NE(first.Open(name.c_str()), nullptr);
  EXPECT_TRUE(first.IsNew());
  EXPECT_FALSE(first.IsPrivate());
  first.Get()->nTabWidth = 7;
  {
    CZELEditorOptionsBlock second;
    ASSERT_NE(second.Open(name.c_str()), nullptr);
    EXPECT_FALSE(second.IsNew());
    EXPECT_EQ(second.Get()->nTabWidth, 7);
    // Written through the second opener and read through the first after this scope ends, which
    // shows that both see the same memory and that one closing leaves it alive.
    second.Get()->nEdgeColumn = 99;
  }
  EXPECT_EQ(first.Get()->nEdgeColumn, 99);
  // This was the last opener, so the named mapping goes away with it. The next Open creates a new
  // one with the default width 4 instead of the 7 stored above.
  first.Close();
  EXPECT_EQ(first.Get(), nullptr);
  CZELEditorOptionsBlock again;
  ASSERT_NE(again.Open(name.c_str()), nullptr);
  EXPECT_TRUE(again.IsNew());
  EXPECT_EQ(again.Get()->nTabWidth, 4);
}

TEST(EditorOptionsBlock, WithoutTheMappingAPrivateZeroFilledBlockHasTheDefaults) {
  // An object of another kind under the name makes the mapping fail.
  const std::wstring name = UniqueName(L"taken");
  // Windows keeps events and file mappings in one namespace, so a mapping cannot be created while
  // an event holds the name. The event must stay open until Open has been called.
  HANDLE hEvent = ::CreateEventW(nullptr, TRUE, FALSE, name.c_str());
  ASSERT_NE(hEvent, nullptr);
  CZELEditorOptionsBlock block;
  EDITOR_OPTIONS* p = block.Open(name.c_str());
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(block.IsPrivate());
  // A private block has no earlier opener to take values from, so it counts as new and gets the
  // defaults.
  EXPECT_TRUE(block.IsNew());
  EXPECT_EQ(p->nTabWidth, 4);
  EXPECT_EQ(p->nEdgeColumn, 72);
  for (BYTE b : p->reserved1) EXPECT_EQ(b, 0);
  for (BYTE b : p->reserved2) EXPECT_EQ(b, 0);
  for (BYTE b : p->reserved3) EXPECT_EQ(b, 0);
  for (BYTE b : p->reserved4) EXPECT_EQ(b, 0);
  block.Close();
  ::CloseHandle(hEvent);
}

}  // namespace
