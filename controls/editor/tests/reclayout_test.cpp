// The record layout without a window: entries as records build them, the
// upkeep on inserted and removed lines, the counters, and the cached longest
// entry against a full scan over random operation sequences.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "controls/editor/ZELRecLayout.h"

namespace {

constexpr wchar_t kFM = 0xF0FE, kRM = 0xF0FF, kVM = 0xF0FD;

std::vector<std::wstring> Entries(const CRecLayout& layout) {
  std::vector<std::wstring> out;
  for (int i = 0; i < layout.GetCount(); ++i) out.emplace_back(layout.GetEntry(i).GetString());
  return out;
}

using W = std::vector<std::wstring>;

TEST(RecLayout, RecordsBuildOneEntryPerLine) {
  struct Case {
    std::wstring record;
    WCHAR fm, rm;  // the process's own marks
    std::wstring document;
    W entries;
    BOOL marks;
  } cases[] = {
      {std::wstring(L"A") + kFM + L"B" + kFM + L"C",
       kFM,
       kRM,
       L"A\r\nB\r\nC",
       {L" <1>", L" <2>", L" <3>"},
       FALSE},
      {std::wstring(L"A") + kFM + L"B" + kRM + L"C" + kFM + L"D",
       kFM,
       kRM,
       L"A\r\nB\r\nC\r\nD",
       {L" <1>", L" <2>", L" <1>", L" <2>"},
       TRUE},
      {std::wstring(L"A") + kFM + L"x\r\ny",
       kFM,
       kRM,
       L"A\r\nx\r\ny",
       {L" <1>", L" <2>", L""},
       FALSE},
      {L"", kFM, kRM, L"", {L" <1>"}, FALSE},
      // The lowered set: its own marks split, and the private ones still do.
      {std::wstring(L"A\u00feB\u00ffC") + kFM + L"D",
       0xFE,
       0xFF,
       L"A\r\nB\r\nC\r\nD",
       {L" <1>", L" <2>", L" <1>", L" <2>"},
       TRUE},
      // Values stay in their field's line; a lone CR is text.
      {std::wstring(L"a") + kVM + L"b\rc",
       kFM,
       kRM,
       std::wstring(L"a") + kVM + L"b\rc",
       {L" <1>"},
       FALSE},
  };
  for (const Case& c : cases) {
    CRecLayout layout;
    CString doc;
    EXPECT_EQ(layout.BuildFromRecord(c.record.c_str(), static_cast<int>(c.record.size()), c.fm,
                                     c.rm, &doc),
              c.marks);
    EXPECT_EQ(std::wstring(doc.GetString()), c.document);
    EXPECT_EQ(Entries(layout), c.entries);
  }
  // Built over a layout that held another record, longer or shorter, the
  // entries and the longest one are those of a new layout.
  CRecLayout reused;
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      reused.BuildFromRecord(c.record.c_str(), static_cast<int>(c.record.size()), c.fm, c.rm,
                             nullptr);
      CRecLayout fresh;
      fresh.BuildFromRecord(c.record.c_str(), static_cast<int>(c.record.size()), c.fm, c.rm,
                            nullptr);
      EXPECT_EQ(Entries(reused), Entries(fresh));
      EXPECT_EQ(Entries(reused), c.entries);
      EXPECT_EQ(reused.GetLongestIndex(), fresh.GetLongestIndex());
    }
  }
}

TEST(RecLayout, PositionsFormatAndParseByTheirDeepestLevel) {
  struct Case {
    int c[5];
    const wchar_t* entry;
    int depth;
    int delimiter;
  } cases[] = {
      {{3, 2, 1, 1, 4}, L"     <3,2,1,1,4>", 4, 4},
      {{3, 2, 1, 2, 0}, L"    <3,2,1,2>", 3, 3},
      {{3, 0, 2, 0, 0}, L"   <3,0,2>", 2, 2},
      {{3, 2, 0, 0, 0}, L"  <3,2>", 1, 1},
      {{3, 1, 0, 0, 0}, L"  <3,1>", 1, 0},
      {{3, -1, 0, 0, 0}, L" <3>", 0, 0},
      {{0, 0, 0, 0, 0}, L"", -1, -1},
  };
  for (const Case& c : cases) {
    CRecLayout layout;
    layout.SetPosition(2, c.c);
    EXPECT_EQ(std::wstring(layout.GetEntry(2).GetString()), c.entry);
    EXPECT_EQ(layout.GetCount(), 3) << "grown with empty entries";
    EXPECT_EQ(layout.GetDepth(2), c.depth) << c.entry;
    EXPECT_EQ(layout.GetDelimiterLevel(2), c.delimiter) << c.entry;
  }
  CRecLayout layout;
  layout.SetPosition(0, 3, 2);
  EXPECT_EQ(layout.GetCounter(0, 1), 2);
  EXPECT_EQ(layout.GetCounter(0, 2), 0);
  layout.SetEntry(1, L"");
  EXPECT_EQ(layout.GetCount(), 1) << "an empty text is ignored";
  layout.InsertLines(1, 1, std::vector<int>(5, 0).data());
  EXPECT_EQ(layout.GetCounter(1, 0), -1) << "empty entry";
  EXPECT_EQ(layout.GetCounter(7, 0), -1) << "outside";
  EXPECT_EQ(std::wstring(layout.GetEntry(7).GetString()), L"");
  EXPECT_EQ(std::wstring(layout.GetPaddedEntry(1).GetString()), L"        ");
}

// Values 1 to 4 of field 3, then field 4.
CRecLayout FieldThreeWithFourValues() {
  CRecLayout layout;
  layout.SetPosition(0, 1);
  layout.SetPosition(1, 2);
  for (int v = 1; v <= 4; ++v) layout.SetPosition(1 + v, 3, v);
  layout.SetPosition(6, 4);
  return layout;
}

TEST(RecLayout, InsertedLinesNumberOnUntilTheNextField) {
  // Enter at the end of "  <3,2>": one line added at line 3 (the new line).
  CRecLayout layout = FieldThreeWithFourValues();
  const int line = 3, added = 1;
  int c[5];
  layout.GetPosition(line, c);
  const int d = layout.GetDepth(line);
  layout.BeginBatch();
  layout.InsertLines(line, added, c);
  layout.ShiftAfterInsert(line + added, d, added);
  layout.EndBatch();
  layout.RecalcLongest();
  EXPECT_EQ(Entries(layout), (W{L" <1>", L" <2>", L"  <3,1>", L"  <3,2>", L"  <3,3>", L"  <3,4>",
                                L"  <3,5>", L" <4>"}));
}

TEST(RecLayout, FieldsInsertedStopAtTheNextRecordAndSkipContinuations) {
  CRecLayout layout;
  CString doc;
  const std::wstring record =
      std::wstring(L"a") + kFM + L"b\r\nc" + kFM + L"d" + kRM + L"e" + kFM + L"f";
  layout.BuildFromRecord(record.c_str(), static_cast<int>(record.size()), kFM, kRM, &doc);
  ASSERT_EQ(Entries(layout), (W{L" <1>", L" <2>", L"", L" <3>", L" <1>", L" <2>"}));
  int c[5];
  layout.GetPosition(0, c);
  layout.InsertLines(0, 1, c);
  layout.ShiftAfterInsert(1, 0, 1);
  EXPECT_EQ(Entries(layout), (W{L" <1>", L" <2>", L" <3>", L"", L" <4>", L" <1>", L" <2>"}));
}

TEST(RecLayout, RemovedLinesRenumberUntilTheNextField) {
  CRecLayout layout = FieldThreeWithFourValues();
  // The line "  <3,2>" deleted.
  const int amounts[5] = {0, 1, 0, 0, 0};
  layout.BeginBatch();
  layout.RemoveLines(3, 1);
  layout.RenumberAfterRemoval(3, amounts);
  layout.EndBatch();
  layout.RecalcLongest();
  EXPECT_EQ(Entries(layout), (W{L" <1>", L" <2>", L"  <3,1>", L"  <3,2>", L"  <3,3>", L" <4>"}));
}

TEST(RecLayout, RemovedLinesRenumberPastContinuationLines) {
  // Field 3 holds a line break; deleting the line of field 2 renumbers the
  // fields after the break too, or the margin and GotoField name the wrong
  // fields from there on.
  CRecLayout layout;
  const std::wstring record =
      std::wstring(L"a") + kFM + L"b" + kFM + L"x\r\ny" + kFM + L"c" + kFM + L"d";
  layout.BuildFromRecord(record.c_str(), static_cast<int>(record.size()), kFM, kRM, nullptr);
  ASSERT_EQ(Entries(layout), (W{L" <1>", L" <2>", L" <3>", L"", L" <4>", L" <5>"}));
  const int amounts[5] = {1, 0, 0, 0, 0};
  layout.BeginBatch();
  layout.RemoveLines(1, 1);
  layout.RenumberAfterRemoval(1, amounts);
  layout.EndBatch();
  layout.RecalcLongest();
  EXPECT_EQ(Entries(layout), (W{L" <1>", L" <2>", L"", L" <3>", L" <4>"}));
}

// A position of 0 to 5 levels (none at depth -1), the last level 1 ... 120.
template <class Pick>
void RandomPosition(Pick& pick, int (&c)[5]) {
  const int depth = pick(6) - 1;
  for (int k = 0; k <= depth; ++k) c[k] = pick(k == depth ? 120 : 12) + (k == depth ? 1 : 0);
}

int LongestByScan(const CRecLayout& layout) {
  int best = -1, len = -1;
  for (int i = 0; i < layout.GetCount(); ++i)
    if (layout.GetEntry(i).GetLength() > len) {
      len = layout.GetEntry(i).GetLength();
      best = i;
    }
  return best;
}

TEST(RecLayout, TheCachedLongestEntryMatchesAFullScan) {
  std::mt19937 rng(31);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 200; ++round) {
    CRecLayout layout;
    for (int step = 0; step < 60; ++step) {
      int c[5] = {};
      RandomPosition(pick, c);
      const int n = layout.GetCount();
      const bool batch = pick(4) == 0;
      if (batch) layout.BeginBatch();
      switch (pick(7)) {
        case 0:
          layout.SetPosition(pick(n + 3), c);
          break;
        case 1:
          layout.InsertPosition(pick(n + 3) - 1, c);
          break;
        case 2:
          layout.InsertLines(pick(n + 3) - 1, 1 + pick(3), c);
          break;
        case 3:
          layout.RemoveLines(pick(n + 1), 1 + pick(3));
          break;
        case 4:
          layout.SetEntry(pick(n + 2), CRecLayout::FormatPosition(c));
          break;
        case 5:
          layout.RenumberAfterRemoval(pick(n + 1), c);
          break;
        default:
          layout.ShiftAfterInsert(pick(n + 1), pick(5), 1 + pick(2));
          break;
      }
      if (batch) {
        layout.EndBatch();
        layout.RecalcLongest();
      }
      const int scan = LongestByScan(layout);
      ASSERT_EQ(layout.GetLongestEntry().GetLength(),
                scan < 0 ? 0 : layout.GetEntry(scan).GetLength())
          << "round " << round << " step " << step;
      if (scan >= 0 && layout.GetEntry(scan).GetLength() > 0) {
        ASSERT_EQ(layout.GetLongestIndex(), scan) << "the first of the longest";
      }
    }
  }
}

// The edits of one document change as the control makes them: lines in
// and the positions after them shifted, or lines out and renumbered, in
// one batch; the longest entry kept on the way is that of a full scan.
TEST(RecLayout, TheLongestEntryKeptThroughABatchMatchesAFullScan) {
  std::mt19937 rng(57);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 200; ++round) {
    CRecLayout layout;
    for (int step = 0; step < 60; ++step) {
      int c[5] = {};
      RandomPosition(pick, c);
      const int n = layout.GetCount();
      if (n == 0 || pick(8) == 0) {
        layout.SetPosition(pick(n + 3), c);
        continue;
      }
      layout.BeginBatch();
      const int nLine = pick(n + 1);
      if (pick(2) == 0) {
        const int nCount = 1 + pick(3);
        layout.InsertLines(nLine, nCount, c);
        if (pick(2) == 0) layout.ShiftAfterInsert(nLine + nCount, pick(5), nCount);
      } else {
        layout.RemoveLines(nLine, 1 + pick(3));
        if (pick(2) == 0) layout.RenumberAfterRemoval(nLine, c);
      }
      if (pick(4) == 0) layout.SetEntry(pick(n + 2), CRecLayout::FormatPosition(c));
      layout.EndBatch();
      layout.UpdateLongest();
      const int scan = LongestByScan(layout);
      ASSERT_EQ(layout.GetLongestEntry(), scan < 0 ? CString() : layout.GetEntry(scan))
          << "round " << round << " step " << step;
    }
  }
}

}  // namespace
