// Host texts are outside input: index arguments and attribute values made by
// mutating small valid ones (fixed seed, bounded time) never crash, hang or
// break the shared objects, and every answer is well formed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "server/combo/ComboPopup.h"
#include "controls/edittable/tests/EditTableFixture.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

using namespace edittable_test;

namespace {

using Getter = BSTR (CZELEditTableCtrl::*)(LPCTSTR);
using Setter = void (CZELEditTableCtrl::*)(LPCTSTR, LPCTSTR);

// One attribute property, reached through member pointers so that a single loop can drive them all
// with the same index and value texts.
struct Target {
  const char* name;
  Getter get;
  Setter set;
  int nItems;  // items of one value; 0: not counted
  bool bHeaderIndex;
};

// Builds the getter and setter from one name, so a row cannot pair the accessors of two
// properties, and the name printed on failure is the one called.
#define ZEL_TARGET(Name, nItems, bHeader) \
  { #Name, &CZELEditTableCtrl::Get##Name, &CZELEditTableCtrl::Set##Name, nItems, bHeader }
// The number is the item count that the getter check relies on: CellColors has 5, so each value it
// returns holds 4 field marks. It has to change together with the property's format.
const Target kTargets[] = {
    ZEL_TARGET(CellGridLines, 4, false),   ZEL_TARGET(CellColors, 5, false),
    ZEL_TARGET(CellAlignment, 3, false),   ZEL_TARGET(CellMultilined, 2, false),
    ZEL_TARGET(CellPadding, 5, false),     ZEL_TARGET(CellFont, 0, false),
    ZEL_TARGET(CellProtected, 1, false),   ZEL_TARGET(CellReadOnly, 1, false),
    ZEL_TARGET(CellEditMode, 2, false),    ZEL_TARGET(CellCase, 1, false),
    ZEL_TARGET(CellProtection, 1, false),  ZEL_TARGET(CellConv, 0, false),
    ZEL_TARGET(CellImageLayout, 1, false), ZEL_TARGET(CellPrompt, 0, false),
    ZEL_TARGET(CellSelColors, 6, false),   ZEL_TARGET(CellSelPadding, 3, false),
    ZEL_TARGET(HeaderAlignment, 3, true),  ZEL_TARGET(HeaderFont, 0, true),
    ZEL_TARGET(HeaderMultilined, 1, true), ZEL_TARGET(HeaderPadding, 5, true),
    ZEL_TARGET(HeaderColors, 5, true),     ZEL_TARGET(HeaderColumn, 4, false),
    ZEL_TARGET(HeaderRow, 4, false),
};
#undef ZEL_TARGET

// Makes damaged but still plausible texts. The engine's sequence is fixed by the C++ standard and
// no library distribution is used, so a seed gives the same inputs with every compiler.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : m_rng(seed) {}

  // Applies one to four edits, each to the result of the one before, so a text can move several
  // steps away from its sample.
  std::wstring Mutate(std::wstring s) {
    const int nEdits = 1 + Next(4);
    for (int i = 0; i < nEdits; ++i) {
      // The position may equal the length, which lets the insertions append. The erase and replace
      // cases have to test for it, as there is no character at that place.
      const size_t at = s.empty() ? 0 : Next(static_cast<int>(s.size()) + 1);
      switch (Next(5)) {
        case 0:
          s.insert(at, 1, Pick());
          break;
        case 1:
          if (at < s.size()) s.erase(at, 1);
          break;
        case 2:
          if (at < s.size()) s[at] = Pick();
          break;
        case 3:
          // Copies a prefix of the text into itself. The length limit stops runaway growth: a text
          // of 199 characters can become 398 at most and is then not copied again.
          if (!s.empty() && s.size() < 200)
            s.insert(at, s.substr(0, 1 + Next(static_cast<int>(s.size()))));
          break;
        default:
          // The cast makes about half of the draws negative and the remainder keeps the sign, so
          // the inserted numbers run from -99999 to 99999.
          s.insert(at, std::to_wstring(static_cast<int>(m_rng()) % 100000));
          break;
      }
    }
    return s;
  }
  // Returns 0 to n - 1, and n must be above zero. The remainder is taken unsigned, since a
  // negative one would be a bad subscript for the callers.
  int Next(int n) { return static_cast<int>(m_rng() % static_cast<unsigned>(n)); }

 private:
  // Draws from the characters the index and value texts are built of, the delimiter marks
  // included, and from a few odd ones such as a tab, a long dash and U+FFFF.
  wchar_t Pick() {
    static const std::wstring pool = std::wstring(L"0123456789;-,.CcAaLl xX()") + g_chRM + g_chFM +
                                     g_chVM + g_chSVM + g_chTM + g_chSTM + L'\t' + L'\x2013' +
                                     L'\xFFFF' + L'\x00FE';
    return pool[Next(static_cast<int>(pool.size()))];
  }
  std::mt19937 m_rng;
};

// Takes over the string a getter returns and frees it, so the caller must not use the BSTR
// afterwards. The stored length is used, which keeps embedded NULs; a null string gives an empty
// text.
std::wstring Take(BSTR b) {
  std::wstring s = b ? std::wstring(b, ::SysStringLen(b)) : std::wstring();
  ::SysFreeString(b);
  return s;
}

// Counts marks and not items: a text with n marks has n + 1 items, which is why callers add one.
size_t CountOf(const std::wstring& s, wchar_t ch) {
  size_t n = 0;
  for (wchar_t c : s) n += c == ch;
  return n;
}

using EditTableRobustness = EditTableTest;

TEST_F(EditTableRobustness, MutatedIndexesAndValuesNeverBreakTheGrid) {
  Dimension(4, 5);
  // An inserted row and a merged area make the grid uneven, so the ranges below also run over
  // cells that are not plain.
  m_p->InsertRows(1, 1, 1, FALSE, TRUE, FALSE);
  m_p->MergeCells(2, 3, 1, 1);
  // The samples include reversed ranges, a range without an end and texts with one part only, so
  // the mutations start near the limits of the index syntax.
  const std::vector<std::wstring> indexes = {
      L"1;1",  L"All;All", L"1-3;2-4", L"3-1;4-2", L"2;All",
      L"C1;2", L"All;1",   L"2-;4",    L"1",       L"All",
  };
  // The values are not matched to properties. A colour text may go to an alignment setter, which
  // has to cope with it.
  const std::vector<std::wstring> values = {
      L"Red" + FM() + L"Window" + FM() + FM() + L"3DFace",
      L"Top" + FM() + L"Right" + FM() + L"W",
      L"4" + FM() + L"1" + FM() + L"3" + FM() + L"1" + FM() + L"3",
      L"10" + VM() + L"2" + FM() + VM() + L"5",
      L"Arial" + SVM() + L"-12" + SVM() + L"700",
      L"Full",
      L"1",
      L"40" + FM() + L"1" + FM() + L"0" + FM() + L"1",
  };
  Mutator m(0x22);
  const auto start = std::chrono::steady_clock::now();
  constexpr int kInputs = 100000;
  int nDone = 0;
  for (; nDone < kInputs; ++nDone) {
    const Target& t = kTargets[m.Next(static_cast<int>(std::size(kTargets)))];
    const std::wstring index = m.Mutate(indexes[m.Next(static_cast<int>(indexes.size()))]);
    // Writing and reading are mixed at random, so the getters meet whatever state the earlier
    // mutated values left behind.
    if (m.Next(2) == 0) {
      const std::wstring value = m.Mutate(values[m.Next(static_cast<int>(values.size()))]);
      (m_p->*t.set)(index.c_str(), value.c_str());
    } else {
      const std::wstring got = Take((m_p->*t.get)(index.c_str()));
      // Each listed value has the property's item count.
      if (t.nItems > 0 && !got.empty()) {
        // Values are separated by record marks and their items by field marks. Two cells of a
        // property with 5 items give 1 record mark, hence 2 values and 2 * 4 = 8 field marks.
        const size_t nValues = CountOf(got, g_chRM) + 1;
        ASSERT_EQ(CountOf(got, g_chFM), nValues * (t.nItems - 1))
            << t.name << " " << testing::PrintToString(index);
      }
    }
    // The audit and the clock are looked at every 5000 inputs, not each time, to keep the loop
    // fast. A failed audit ends the test here, as later ones would only repeat it.
    if (nDone % 5000 == 0) {
      ExpectReferencesAudited(m_p);
      if (testing::Test::HasFailure()) return;
      // Bounded time: a slow run stops early rather than hang.
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(90)) break;
    }
  }
  // A run cut short by the clock still has to reach its third checkpoint. Stopping at input 0 or
  // 5000 counts as a failure.
  EXPECT_GE(nDone, 10000);
  // Attribute texts must not alter the shape: 5 rows, a header row and the inserted row make 7,
  // and 4 columns with the header column make 5.
  EXPECT_EQ(m_p->GetRowCount(), 7);
  EXPECT_EQ(m_p->GetColCount(), 5);
  std::printf("%d mutated inputs\n", nDone);
}

TEST_F(EditTableRobustness, TextsThatNameNothingChangeNothing) {
  Dimension(3, 3);
  // Counted before the setters run. A setter that creates a shared appearance and then finds no
  // cell for it would raise this number, although no cell looks different.
  const int nBefore = static_cast<int>(Access(m_p).Appearances().GetCount());
  // Positions in the headers or past the 3 by 3 cells, halves left empty, negative and fractional
  // numbers, and words. One bad half is enough to make the whole index name nothing.
  const std::vector<std::wstring> nothing = {
      L"",   L";",  L"0;1",  L"1;0",    L"4;1",  L"1;4", L"x;1",   L"1;y",
      L";1", L"1;", L"-5;2", L"All;-1", L"C2;1", L"9;1", L"1.5;2",
  };
  for (const std::wstring& index : nothing) {
    for (const Target& t : kTargets) {
      // A search backwards from position 0 can match at the start only, so this is a prefix test.
      if (std::string(t.name).rfind("HeaderColumn", 0) == 0 || std::string(t.name) == "HeaderRow")
        continue;
      // Header indexes of their own: the row header of grid row 3, the column
      // header of grid column 3, and "All" taking the corner.
      if (t.bHeaderIndex && (index == L"1;4" || index == L"4;1" || index == L"All;-1")) continue;
      (m_p->*t.set)(index.c_str(), L"Red");
      EXPECT_EQ(Take((m_p->*t.get)(index.c_str())), L"")
          << t.name << " " << testing::PrintToString(index);
    }
  }
  EXPECT_EQ(static_cast<int>(Access(m_p).Appearances().GetCount()), nBefore);
}

// The view's texts: positions, steps, bar modes, numbering, the look and
// the selection look. Each answer leaves the view consistent (positions in
// the grid, steps in range, getters well formed) and the grid paintable.
TEST_F(EditTableRobustness, MutatedViewTextsKeepTheViewConsistent) {
  Dimension(12, 40);
  m_p->MergeCells(2, 3, 1, 2);
  const std::wstring fm = FM(), vm = VM(), svm = SVM();
  using Set = void (CZELEditTableCtrl::*)(LPCTSTR);
  using Get = BSTR (CZELEditTableCtrl::*)();
  // One view property: its accessors, the valid texts the mutations start from, and keywords for
  // the generator to mix in. No words are given where the value is purely numeric.
  struct Text {
    const char* name;
    Set set;
    Get get;
    std::vector<std::wstring> samples;
    std::vector<std::wstring> words;
  };
  // Some samples are already out of range: the steps 0 and 300 lie on either side of the 1 to 128
  // checked below, and a numbering start is the lowest 32-bit integer.
  const std::vector<Text> texts = {
      {"AutoColors",
       &CZELEditTableCtrl::SetAutoColors,
       &CZELEditTableCtrl::GetAutoColors,
       {L"Row(Auto; Window; Auto; 3DFace; 2)", L"Col(Red, Window)", L"Auto; Window"},
       {L"Row", L"Col", L"Gradient", L"None", L"Auto"}},
      {"SelectionStyle",
       &CZELEditTableCtrl::SetSelectionStyle,
       &CZELEditTableCtrl::GetSelectionStyle,
       {L"Red" + vm + L"Window" + vm + L"Arial" + svm + L"9" + fm + fm + fm + L"Blue" + fm + L"3" +
            fm + L"Both" + fm + L"Col" + fm + L"1" + fm + L"0",
        fm + fm + fm + fm + fm + L"Row"},
       {L"None", L"Both", L"Record", L"Column"}},
      {"ScrollPos",
       &CZELEditTableCtrl::SetScrollPosText,
       &CZELEditTableCtrl::GetScrollPosText,
       {L"5" + fm + L"20", fm + L"39", L"100"},
       {}},
      {"FreezePos",
       &CZELEditTableCtrl::SetFreezePos,
       &CZELEditTableCtrl::GetFreezePos,
       {L"2" + fm + L"1", L"0" + fm + L"0", fm + L"3"},
       {}},
      {"SelPos",
       &CZELEditTableCtrl::SetSelPos,
       &CZELEditTableCtrl::GetSelPos,
       {L"3" + fm + L"4", L"12" + fm + L"40", fm + L"2"},
       {}},
      {"ScrollStep",
       &CZELEditTableCtrl::SetScrollStep,
       &CZELEditTableCtrl::GetScrollStep,
       {L"2" + fm + L"3", L"0" + fm + L"300"},
       {}},
      {"ScrollBarsVisible",
       &CZELEditTableCtrl::SetScrollBarsVisible,
       &CZELEditTableCtrl::GetScrollBarsVisible,
       {L"AL" + fm + L"n", L"Auto" + fm + L"Never"},
       {L"Always", L"Auto", L"Never", L"AL"}},
      {"AutoNumbers",
       &CZELEditTableCtrl::SetAutoNumbers,
       &CZELEditTableCtrl::GetAutoNumbers,
       {L"Roman" + vm + L"3" + fm + L"L" + vm + L"5", L"I" + vm + L"-2147483648"},
       {L"Integer", L"Letter", L"Roman", L"None"}},
      {"TextRenderStyle",
       &CZELEditTableCtrl::SetTextRenderStyle,
       &CZELEditTableCtrl::GetTextRenderStyle,
       {L"EditField" + fm + L"NoEllipses", L"classic"},
       {L"EDIT", L"NOELL"}},
  };
  // WM_PRINTCLIENT draws into the device context it is given, so painting can be exercised without
  // waiting for the window to be repainted.
  zel::testing::DibTarget dib(400, 300);
  auto a = Access(m_p);
  int nInput = 0;
  for (const Text& t : texts) {
    zel::testing::FuzzOptions options;
    options.count = 3000;
    options.grammar.words = t.words;
    // The callback answers with an empty string for a text that passed and with a description of
    // what broke otherwise.
    zel::testing::FuzzText(
        t.samples,
        [&](const std::wstring& text) -> std::string {
          (m_p->*t.set)(text.c_str());
          const std::wstring got = Take((m_p->*t.get)());
          // The limits are read again for every input and include the header lines: 12 columns and
          // 40 rows give counts of 13 and 41.
          const int nCols = m_p->GetColCount(), nRows = m_p->GetRowCount();
          const CCellPosition f = a.FreezePos(), sp = a.ScrollPos(), sel = a.SelPos();
          if (f.m_nCol < 0 || f.m_nCol >= nCols || f.m_nRow < 0 || f.m_nRow >= nRows)
            return "the frozen lines left the grid";
          if (sp.m_nCol < 0 || sp.m_nRow < 0) return "no first scrolled line";
          // Checked in both directions: a valid position must be a data cell, and a position on a
          // data cell must count as valid. With these counts 12;40 is the last cell, while a 0 in
          // either half is a header.
          if (sel.IsValid() !=
              (sel.m_nCol >= 1 && sel.m_nRow >= 1 && sel.m_nCol < nCols && sel.m_nRow < nRows))
            return "the current cell lies outside the grid";
          if (a.HScrollStep() < 1 || a.HScrollStep() > 128 || a.VScrollStep() < 1 ||
              a.VScrollStep() > 128)
            return "a step out of range";
          // The number of lines in one colour band. Zero would mean a band that never advances.
          if (a.AutoColorsInterval() < 1) return "a band of no lines";
          if (std::string(t.name) == "SelectionStyle" && CountOf(got, g_chFM) != 8)
            return "the selection look has not nine fields";
          // The remaining properties are pairs, so one field mark is expected even when the text
          // that was set had none or several.
          if (std::string(t.name) != "AutoColors" && std::string(t.name) != "SelectionStyle" &&
              CountOf(got, g_chFM) != 1)
            return "the value has not two parts";
          // Painting costs far more than setting a text, so one input in fifty is painted. The
          // counter runs on across the properties.
          if (++nInput % 50 == 0)
            ::SendMessageW(m_p->GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()),
                           PRF_CLIENT);
          return std::string();
        },
        options);
    // A failure in one property ends the test, so the next one does not start from a broken view.
    if (testing::Test::HasFailure()) return;
    // Back to a plain view for the next text.
    m_p->SetFreezePos((L"0" + fm + L"0").c_str());
    m_p->SetScrollStep((L"1" + fm + L"1").c_str());
  }
  ExpectReferencesAudited(m_p);
}

// --- Host data ---

// What the host's data properties take: the whole-table texts, the indexed
// data, text, picture and merge properties and the record shape.
struct DataTarget {
  const char* name;
  // A plain function pointer, so the entries have to be lambdas without captures. Whole-table
  // entries ignore the index, which lets one loop call both kinds in the same way.
  void (*set)(CZELEditTableCtrl*, const std::wstring& index, const std::wstring& value);
};

#define ZEL_DATA(Name)                                            \
  {                                                               \
#Name, [](CZELEditTableCtrl * p, const std::wstring&,         \
              const std::wstring& v) { p->Set##Name(v.c_str()); } \
  }
#define ZEL_DATA_INDEXED(Name)                                               \
  {                                                                          \
#Name, [](CZELEditTableCtrl * p, const std::wstring& i,                  \
              const std::wstring& v) { p->Set##Name(i.c_str(), v.c_str()); } \
  }
// The last two entries reduce their number to -4 to 4. Negative and small shapes are still tried,
// but a mutated number cannot ask for a vast count of header rows.
const DataTarget kDataTargets[] = {
    ZEL_DATA(LIST),
    ZEL_DATA(ARRAY),
    ZEL_DATA(INVALUE),
    ZEL_DATA(TitleList),
    ZEL_DATA(MultilineDelim),
    ZEL_DATA_INDEXED(RecordData),
    ZEL_DATA_INDEXED(ColumnData),
    ZEL_DATA_INDEXED(DataColumn),
    ZEL_DATA_INDEXED(DataRow),
    ZEL_DATA_INDEXED(CellTextProp),
    ZEL_DATA_INDEXED(CellImage),
    ZEL_DATA_INDEXED(HeaderText),
    ZEL_DATA_INDEXED(HeaderArrow),
    ZEL_DATA_INDEXED(HeaderImage),
    ZEL_DATA_INDEXED(CellMerge),
    ZEL_DATA_INDEXED(HeaderMerge),
    {"RowsToRecords", [](CZELEditTableCtrl* p, const std::wstring&,
                         const std::wstring& v) { p->SetRowsToRecords(ArgToInt(v.c_str()) % 5); }},
    {"HeaderRowCount",
     [](CZELEditTableCtrl* p, const std::wstring&, const std::wstring& v) {
       p->SetHeaderRowCount(ArgToInt(v.c_str()) % 5);
     }},
};
#undef ZEL_DATA
#undef ZEL_DATA_INDEXED

// Runs in a temporary current directory: TitleList leaves its dumps there.
class EditTableDataRobustness : public EditTableTest {
 protected:
  // The directory is changed before the grid exists, and TearDown goes the reverse way, so
  // whatever the control writes during its life lands in the temporary folder.
  void SetUp() override {
    ::GetCurrentDirectoryW(MAX_PATH, m_previous);
    ::SetCurrentDirectoryW(m_dir.Path().c_str());
    EditTableTest::SetUp();
  }
  void TearDown() override {
    // The grid goes first, while the temporary folder is still current. The old directory must be
    // back before the folder object is destroyed, as Windows does not remove a directory that a
    // process has as its current one.
    EditTableTest::TearDown();
    ::SetCurrentDirectoryW(m_previous);
  }
  std::wstring Read(BSTR (CZELEditTableCtrl::*get)()) { return Take((m_p->*get)()); }

  zel::testing::TempDir m_dir;
  wchar_t m_previous[MAX_PATH] = {};
};

TEST_F(EditTableDataRobustness, MutatedHostDataNeverBreaksTheGrid) {
  Dimension(3, 3);
  // A conversion on column 1, a check box and a push button make the incoming data pass through
  // more than plain text cells.
  m_p->SetCellConv(L"1;All", (FM() + L"D").c_str());
  Access(m_p).SetType(2, 2, kCellCheckBox, kCellTypeEnabled);
  Access(m_p).SetType(3, 1, kCellPushButton, 0);
  const std::vector<std::wstring> indexes = {L"1;1", L"All", L"2-3", L"C1;2", L"2;1", L"3;2"};
  const std::vector<std::wstring> samples = {
      L"a" + VM() + L"b" + FM() + L"c",
      L"1" + VM() + L"2" + VM() + L"3" + FM() + VM() + L"x" + FM(),
      L"3" + FM() + L"2",
      L"40" + FM() + L"1" + FM() + L"0" + FM() + L"1" + FM() + L"-1" + FM() + L"1",
      L"Up",
      L"x\r\ny" + std::wstring(1, g_chTM) + L"z",
      L"2",
  };
  size_t nInput = 0;
  zel::testing::FuzzOptions options;
  options.grammar.words = {L"All", L"Up", L"Down", L"None", L"C1"};
  zel::testing::FuzzText(
      samples,
      [&](const std::wstring& value) -> std::string {
        const size_t n = nInput++;
        const DataTarget& t = kDataTargets[n % std::size(kDataTargets)];
        // The target changes with each input and the index after a full round of the 18 targets.
        // Input 40 takes target 4, MultilineDelim, with index 2, the text 2-3; after 108 inputs
        // each pair has had its turn.
        t.set(m_p, indexes[n / std::size(kDataTargets) % indexes.size()], value);
        // The whole-table texts give the grid one record per item (at
        // least one), unless a record shape is set.
        const std::string name = t.name;
        // The control reads the text up to its first NUL.
        const std::wstring text = value.substr(0, value.find(L'\0'));
        if (m_p->GetRowsToRecords() == 0 && (name == "LIST" || name == "ARRAY")) {
          size_t nRecords = text.empty() ? 0 : 1;
          // In LIST the fields are the records, so a value mark inside a field adds nothing: a VM
          // b FM c makes 2 records.
          if (name == "LIST") {
            nRecords += text.empty() ? 0 : CountOf(text, g_chFM);
          } else {
            // In ARRAY the fields are columns and the values in them rows, so the longest column
            // decides. The text a VM b FM c has columns of 2 and 1 values and makes 2 records.
            size_t nValues = 0;
            for (size_t at = 0; at <= text.size() && !text.empty();) {
              // Without a further mark the search gives the largest size_t, which is cut to the
              // text's length here. The step past it then ends the loop.
              const size_t end = std::min(text.find(g_chFM, at), text.size());
              const std::wstring field = text.substr(at, end - at);
              nValues = std::max(nValues, field.empty() ? 0 : CountOf(field, g_chVM) + 1);
              at = end + 1;
            }
            nRecords = nValues;
          }
          // Even an empty text leaves one record, hence the lower limit of 1 on the expected
          // number.
          if (static_cast<size_t>(m_p->GetRecordCount()) != std::max<size_t>(nRecords, 1))
            return name +
                   " did not make one record per item: " + std::to_string(m_p->GetRecordCount()) +
                   " for " + std::to_string(nRecords) + ", " + std::to_string(m_p->GetRowCount()) +
                   " rows, " + std::to_string(m_p->GetHeaderRowCount()) + " header rows";
        }
        // With trimming off the getters have to write out every empty cell, the longest form of
        // the answer. The results are dropped; what counts is that reading works in any state.
        // Trimming is then switched on again for the next input.
        Access(m_p).TrimOutput() = 0;
        Read(&CZELEditTableCtrl::GetLIST);
        Read(&CZELEditTableCtrl::GetARRAY);
        Read(&CZELEditTableCtrl::GetINVALUE);
        Read(&CZELEditTableCtrl::GetTitleList);
        Access(m_p).TrimOutput() = 1;
        // A large grid is brought back, so the run stays quick.
        if (m_p->GetRowCount() > 200 || m_p->GetColCount() > 20) {
          // The record shape is cleared before the grid is dimensioned again, so the fresh 3 by 3
          // grid is not read in the shape a mutated text left.
          m_p->SetRowsToRecords(0);
          Dimension(3, 3);
        }
        if (n % 1000 == 0) {
          ExpectReferencesAudited(m_p);
          if (::testing::Test::HasFailure()) return "the shared objects' counts broke";
        }
        return std::string();
      },
      zel::testing::FromEnvironment(options));
}

TEST_F(EditTableDataRobustness, StrayDelimitersLargeValuesAndManyEmptyRecords) {
  Dimension(3, 1);
  Access(m_p).TrimOutput() = 0;
  // With three columns each record reads back as three values, thus two value marks. Missing
  // values are filled in as empty, and the fourth value y of the second case is dropped. Record
  // and subvalue marks are ordinary text here.
  struct Case {
    std::wstring in;
    std::wstring list;
  } cases[] = {
      {FM() + FM(), Join({VM() + VM(), VM() + VM(), VM() + VM()}, FM())},
      {VM() + VM() + L"x" + VM() + L"y", VM() + VM() + L"x"},
      {L"a" + FM() + FM() + L"b",
       Join({L"a" + VM() + VM(), VM() + VM(), L"b" + VM() + VM()}, FM())},
      {RM() + SVM(), RM() + SVM() + VM() + VM()},
  };
  for (const Case& c : cases) {
    m_p->SetLIST(c.in.c_str());
    EXPECT_EQ(Read(&CZELEditTableCtrl::GetLIST), c.list) << testing::PrintToString(c.in);
  }

  // A value of a megabyte is kept whole, also through a conversion.
  const std::wstring big(1 << 20, L'v');
  m_p->SetLIST(big.c_str());
  EXPECT_EQ(Read(&CZELEditTableCtrl::GetLIST), big + VM() + VM());
  m_p->SetCellConv(L"1;All", (FM() + L"D").c_str());
  m_p->SetINVALUE(big.c_str());
  // Only the presence of a text is asked for, since the converted form may differ from what was
  // sent.
  EXPECT_FALSE(m_p->GetCell(1, 1)->m_strText.IsEmpty());
  m_p->SetTitleList(big.c_str());
  // Row 0 is the header, so the title of column 1 is found in cell 1, 0.
  EXPECT_EQ(m_p->GetCell(1, 0)->m_strText.GetLength(), 1 << 20);

  // 100,000 empty records, read back with and without the trimming.
  m_p->SetCellConv(L"1;All", (FM() + L"None").c_str());
  // 99,999 marks separate 100,000 empty items. Each record has three columns and so two value
  // marks, which gives the 200,000 counted below.
  m_p->SetLIST(std::wstring(99999, g_chFM).c_str());
  EXPECT_EQ(m_p->GetRecordCount(), 100000);
  const std::wstring all = Read(&CZELEditTableCtrl::GetLIST);
  EXPECT_EQ(CountOf(all, g_chFM), 99999u);
  EXPECT_EQ(CountOf(all, g_chVM), 200000u);
  Access(m_p).TrimOutput() = 1;
  // With trimming on, empty values and records at the end are left out, and here that is
  // everything.
  EXPECT_EQ(Read(&CZELEditTableCtrl::GetLIST), L"");
  EXPECT_EQ(Read(&CZELEditTableCtrl::GetARRAY), L"");
  // An empty array still leaves one record, so the grid does not end up without a row.
  m_p->SetARRAY(L"");
  EXPECT_EQ(m_p->GetRecordCount(), 1);
}

}  // namespace

// Definitions of the drop-down list as the host sets them, mutated: the list
// keeps a usable shape and its own text form reads back as the same setup.
TEST(ComboPopupRobustness, MutatedDefinitionsKeepAUsableList) {
  const std::wstring vm(1, g_chVM), tm(1, g_chTM), stm(1, g_chSTM), svm(1, g_chSVM);
  // A full definition, one with missing and empty parts, and one made of marks with a single
  // negative number far behind the usual fields.
  const std::vector<std::wstring> samples = {
      L"Code" + tm + L"Name" + vm + L"Right" + stm + L"40" + tm + L"C" + stm + L"Dyn" + vm + L"1" +
          stm + L"one" + tm + L"2" + stm + L"two" + stm + L"extra" + vm + L"2" + vm + L"1" + vm +
          L"0" + vm + L"5" + vm + vm + vm + vm + L"1" + vm + L"1,3" + svm + L"2",
      vm + vm + L"a" + tm + L"b" + tm + tm + vm + L"9" + vm.substr(0) + std::wstring(19, g_chVM) +
          L"0",
      std::wstring(24, g_chVM) + L"-3",
  };
  CComboPopup popup;
  CComboData* pData = nullptr;
  ASSERT_TRUE(popup.Create(::GetDesktopWindow(), L"", &pData));
  // The data object that Create hands out is owned here. At the end of the test both windows are
  // destroyed explicitly before the owners release the data.
  std::unique_ptr<CComboData> owned(pData);
  CComboPopup echo;
  CComboData* pEcho = nullptr;
  ASSERT_TRUE(echo.Create(::GetDesktopWindow(), L"", &pEcho));
  std::unique_ptr<CComboData> ownedEcho(pEcho);
  zel::testing::FuzzOptions options;
  options.count = 20000;
  zel::testing::FuzzText(
      samples,
      [&](const std::wstring& text) -> std::string {
        // The same popup takes all the texts, so each definition also has to replace whatever the
        // previous one left.
        popup.SetDefinition(text.c_str());
        const int nCols = static_cast<int>(popup.m_columns.GetSize());
        if (nCols < 1) return "no column";
        // The value column and the search columns are subscripts into the column list, so a
        // mutated number must be brought into range or dropped.
        if (popup.m_nValueColumn < 0 || popup.m_nValueColumn >= nCols) return "value column";
        for (INT_PTR i = 0; i < popup.m_searchColumns.GetSize(); ++i)
          if (popup.m_searchColumns[i] < 0 || popup.m_searchColumns[i] >= nCols)
            return "search column";
        if (popup.m_nRowHeight < 1) return "row height below 1";
        // Typing over the rows and moving in them stays within the data.
        popup.FilterByText(text.substr(0, 2).c_str(), FALSE);
        if (popup.GetCurSel() >= pData->GetRowCount()) return "selection beyond the rows";
        popup.ResetFilter(FALSE);
        // The second popup is set up from the text form of the first. Comparing the two setups,
        // and not the texts, allows the input to be written differently from the output.
        echo.SetDefinition(popup.GetDefinition());
        if (!popup.IsSameDefinition(echo)) return "the text form reads back differently";
        return std::string();
      },
      zel::testing::FromEnvironment(options));
  popup.DestroyWindow();
  echo.DestroyWindow();
}

// CellType texts as the host sets them, mutated, on a range of mixed cells:
// the shared objects stay counted, every kind is one a setter makes, and a
// type read back gives the same type when it is set again.
TEST_F(EditTableRobustness, MutatedCellTypeTextsKeepTypesCountedAndReadBackStable) {
  Dimension(4, 3);
  const std::wstring fm = FM(), vm = VM(), svm = SVM(), tm(1, g_chTM), stm(1, g_chSTM);
  m_p->SetCellTypeProp(L"2;2", L"Check Box");
  // The combo cell starts with rows of its own, so the first inputs can already show whether a
  // change of type lets go of them.
  m_p->SetCellTypeProp(L"3;1", (L"Combo" + fm + vm + vm + L"a" + stm + L"b").c_str());
  const std::vector<std::wstring> samples = {
      L"Text",
      L"Option" + fm + L"2" + fm + L"Red" + fm + fm + L"Blue",
      L"check box" + fm + L"1" + vm + L"0",
      L"Combo" + fm + L"Code" + tm + L"Name" + vm + L"Right" + stm + L"40" + vm + L"1" + stm +
          L"2" + tm + L"one" + stm + L"two" + vm + L"2" + vm + L"1" + fm + L"Red",
      L"HYP" + fm + L"Arial" + svm + L"10" + vm + L"Green" + vm + L"1" + vm + L"1",
      L"Push Button" + fm + L"0" + vm + L"1" + vm + L"0" + fm + L"Red" + fm + fm + fm + fm +
          L"Blue",
      L"FLS" + fm + L"Red" + vm + L"500" + vm + L"1",
  };
  zel::testing::DibTarget dib(400, 300);
  auto a = Access(m_p);
  int nInput = 0;
  zel::testing::FuzzOptions options;
  options.count = 3000;
  options.grammar.words = {L"Text",        L"Option",   L"Check Box", L"Combo", L"Hyperlink",
                           L"Push Button", L"Flashing", L"None",      L"Auto"};
  zel::testing::FuzzText(
      samples,
      [&](const std::wstring& text) -> std::string {
        // The two ranges take turns and overlap in cells 2;2 and 3;2. Cell 2;2, which is read back
        // below, is therefore a target of every input.
        const std::wstring index = (nInput % 2) ? L"1-3;1-2" : L"2-4;2-3";
        m_p->SetCellTypeProp(index.c_str(), text.c_str());
        for (POSITION pos = a.CellTypes().GetHeadPosition(); pos;) {
          const int k = a.CellTypes().GetNext(pos)->m_nType;
          // Accepts the kinds 0 to 3 and 7 to 9. The list holds the shared types, so this also
          // covers types that the current input did not touch.
          if (k < 0 || k > 9 || (k >= 4 && k <= 6)) return "a kind no setter makes";
        }
        for (int r = 1; r < m_p->GetRowCount(); ++r)
          for (int c = 1; c < m_p->GetColCount(); ++c)
            if (m_p->GetCell(c, r)->m_pComboData && m_p->GetCellTypeAt(c, r)->m_nType != kCellCombo)
              return "rows held by a cell that is no combo";
        const std::wstring item = Take(m_p->GetCellTypeProp(L"2;2"));
        m_p->SetCellTypeProp(L"2;2", item.c_str());
        const std::wstring again = Take(m_p->GetCellTypeProp(L"2;2"));
        // The input itself is no measure, as a mutated text may be taken in part or not at all.
        // The form read from the cell is: setting it again must give the same text.
        if (again != item)
          return "the type does not read back: " + testing::PrintToString(item) + " then " +
                 testing::PrintToString(again);
        // Header cells read the same texts as links, flashing or plain.
        m_p->SetHeaderType(L"All;1", text.c_str());
        // (A face name may hold any mark, so only the first item is read.)
        const std::wstring headers = Take(m_p->GetHeaderType(L"All;1"));
        // The kind is the first item of the first header, so the text is cut at whichever field or
        // record mark comes first.
        const std::wstring first = headers.substr(0, headers.find_first_of(FM() + RM()));
        if (first != L"Header" && first != L"Hyperlink" && first != L"Flashing")
          return "a header of no kind: " + testing::PrintToString(headers);
        if (++nInput % 50 == 0)
          ::SendMessageW(m_p->GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()),
                         PRF_CLIENT);
        return std::string();
      },
      zel::testing::FromEnvironment(options));
  ExpectReferencesAudited(m_p);
}

// The record methods' texts: INSERT's records, CopyAppearance's and
// CopyType's ranges and source cell, and BlankRowManagement, mutated.
TEST_F(EditTableRobustness, MutatedRecordMethodTextsKeepTheGridWhole) {
  Dimension(3, 3);
  const std::wstring fm = FM(), vm = VM();
  // The samples suit different methods: records to insert, three parts divided by semicolons for
  // the copy methods, and pairs of flags. Each method also receives the texts meant for the
  // others.
  const std::vector<std::wstring> samples = {
      L"a" + vm + L"b" + fm + L"c",
      L"All;1-2;2" + fm + L"1",
      L"2;All;1" + fm + L"3",
      L"1" + fm + L"0",
      L" " + fm + L"1",
  };
  zel::testing::FuzzOptions options;
  options.count = 5000;
  options.grammar.words = {L"All", L"-1", L"0", L"99"};
  auto a = Access(m_p);
  size_t nInput = 0;
  zel::testing::FuzzText(
      samples,
      [&](const std::wstring& text) -> std::string {
        const size_t n = nInput++;
        // Derives the record number from the text's length, so that it varies with the input: -1
        // to 5, where a length of 3 gives 2. In a grid of three records this covers numbers below,
        // inside and past the records.
        const long iRecord = static_cast<long>(text.size() % 7) - 1;
        CStringArgs parts(text.c_str(), L';');
        // The four methods take turns on one grid, so each works on the rows and types the others
        // left.
        switch (n % 4) {
          case 0:
            m_p->INSERT(iRecord, text.c_str());
            break;
          case 1:
            m_p->CopyAppearance(parts.GetAt(0), parts.GetAt(1), parts.GetAt(2));
            break;
          case 2:
            m_p->CopyType(parts.GetAt(0), parts.GetAt(1), parts.GetAt(2));
            break;
          default: {
            m_p->SetBlankRowManagement(text.c_str());
            const std::wstring got = Take(m_p->GetBlankRowManagement());
            // Whatever was set, the answer has one character, a field mark and one character.
            if (got.size() != 3 || got[1] != g_chFM) return "the flags are not two";
            break;
          }
        }
        const CCellPosition sel = a.SelPos();
        // Inserting and deleting records moves the current cell or removes its row, and the
        // position must not be left pointing past the end. Having no current cell is allowed.
        if (sel.IsValid() && (sel.m_nRow >= m_p->GetRowCount() || sel.m_nCol >= m_p->GetColCount()))
          return "the current cell lies outside the grid";
        // INSERT keeps adding records, so the grid is cut back once it has more than 40. This
        // bounds the run and exercises deletion in between.
        if (m_p->GetRecordCount() > 40) m_p->DeleteRecords(1, m_p->GetRecordCount() - 3);
        if (n % 500 == 0) {
          ExpectReferencesAudited(m_p);
          if (::testing::Test::HasFailure()) return "the shared objects' counts broke";
        }
        return std::string();
      },
      zel::testing::FromEnvironment(options));
  // A last audit for the inputs after the final checkpoint inside the loop.
  ExpectReferencesAudited(m_p);
}
