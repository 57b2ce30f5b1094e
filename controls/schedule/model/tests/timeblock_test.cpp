// Time blocks and new time blocks: defaults, definitions read and written
// back, the range test, copies and the stored forms.
#include <gtest/gtest.h>

#include "ScheduleTesting.h"
#include "controls/schedule/model/ZELScheduleNewTimeBlock.h"
#include "controls/schedule/model/ZELScheduleTimeBlock.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"
#include "core/helpers/ZELStringBuffer.h"
#include "zel/testing/ArchiveBytes.h"

using namespace zel::schedule_testing;
using zel::testing::ArchiveBytes;
using zel::testing::Bytes;
using zel::testing::LoadArchive;

namespace {

// Reading and writing take the delimiter as an argument, so both must use this one, and no sample
// text may contain it.
const WCHAR kDelimiter = L'|';

CString Definition(const CZELScheduleTimeBlock& block) {
  CZELStringBuffer buffer;
  block.GetDefinition(buffer, kDelimiter);
  return buffer.GetString();
}

CString Definition(const CZELScheduleNewTimeBlock& block) {
  CZELStringBuffer buffer;
  block.GetDefinition(buffer, kDelimiter);
  return buffer.GetString();
}

}  // namespace

// Fields missing at the end of a definition leave their members alone. The fill and text colour
// keep the text "Auto", yet each resolves to a system colour of its own: the window colour for the
// fill, the button face for the text.
TEST(ScheduleTimeBlock, TwoFieldsSetTheTimesAndLeaveTheRest) {
  CZELScheduleTimeBlock block;
  block.SetDefinition(L"28800|43200", kDelimiter);
  EXPECT_EQ(block.m_tmStart.GetInternal(), L"28800");
  EXPECT_EQ(block.m_tmEnd.GetInternal(), L"43200");
  EXPECT_EQ(block.m_fillBack.GetText(), L"Auto");
  EXPECT_EQ(block.m_fillBack.GetFirstColor(), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(block.GetTextColor().GetText(), L"Auto");
  EXPECT_EQ(block.GetTextColor().GetColor(), GetSysColor(COLOR_BTNFACE));
  EXPECT_TRUE(block.m_date.IsNull());
  EXPECT_EQ(block.GetText(), L"");
  // Always six fields: a null date and no text leave the last two empty.
  EXPECT_EQ(Definition(block), L"28800|43200|Auto|Auto||");
}

TEST(ScheduleTimeBlock, DefinitionReadsBackAndEmptyFieldsKeep) {
  CZELScheduleTimeBlock block;
  block.SetDefinition(L"3600|7200|Red|Blue|21245|Lunch", kDelimiter);
  // Taken from the block because a colour's text is kept in the form its parse gives it, which
  // need not be "Red" or "Blue" as written above.
  const CString fill = block.m_fillBack.GetText(), colour = block.m_clrText.GetText();
  const CString written = L"3600|7200|" + fill + L"|" + colour + L"|21245|Lunch";
  EXPECT_EQ(Definition(block), written);
  // Four delimiters make five empty fields and the sixth is missing. Neither an empty nor a
  // missing field clears a value, so a definition cannot be used to reset one.
  block.SetDefinition(L"||||", kDelimiter);
  EXPECT_EQ(Definition(block), written);
  // Changes the end alone: the start field is empty and the others are missing.
  block.SetDefinition(L"|10800", kDelimiter);
  EXPECT_EQ(block.m_tmStart.GetInternal(), L"3600");
  EXPECT_EQ(block.m_tmEnd.GetInternal(), L"10800");
  EXPECT_EQ(block.GetText(), L"Lunch");

  // Starts from the defaults, so equality shows that the written form carries all six fields.
  CZELScheduleTimeBlock copy;
  copy.SetDefinition(written, kDelimiter);
  EXPECT_EQ(Definition(copy), written);
}

TEST(ScheduleNewTimeBlock, NewBlockHasTheDefaults) {
  CZELScheduleNewTimeBlock block;
  EXPECT_TRUE(block.IsNewTimeBlock());
  EXPECT_EQ(block.m_hTreeItem, nullptr);
  EXPECT_EQ(block.m_nEntityIndex, -1);
  EXPECT_TRUE(block.m_dtStart.IsNull());
  EXPECT_TRUE(block.m_dtEnd.IsNull());
  EXPECT_EQ(block.GetTextColor().GetColor(), GetSysColor(COLOR_HIGHLIGHTTEXT));
  // The default fill is written as "Auto" but must look like "S L=90", so the colours are compared
  // and not the texts.
  CColorFill fill(nullptr);
  fill.ParseText(L"S L=90");
  EXPECT_EQ(block.GetFill().GetFirstColor(), fill.GetFirstColor());
  EXPECT_EQ(Definition(block), L"|||Auto|Auto||");
}

TEST(ScheduleNewTimeBlock, DefinitionReadsBackAndEmptyFieldsKeep) {
  CZELScheduleNewTimeBlock block;
  block.SetDefinition(L"|21250.5|21250.75", kDelimiter);  // no identifier: it stays empty
  EXPECT_EQ(block.GetID(), L"");
  // The fraction is the part of the day: .5 is 12:00, and 21250 is four days after the day the
  // helper counts from.
  EXPECT_EQ(Text(block.m_dtStart), L"+4 12:00");
  block.SetDefinition(L"TB1|21250.5|21250.75|Green|White|Training|Room 2", kDelimiter);
  // The dates come back with six decimals whatever the input had, so 21250.5 is written as
  // 21250.500000. The form is stable only from the first write on.
  const CString written = L"TB1|21250.500000|21250.750000|" + block.m_fillBack.GetText() + L"|" +
                          block.m_clrText.GetText() + L"|Training|Room 2";
  EXPECT_EQ(Definition(block), written);
  // An empty text and seven empty fields must both change nothing. Both run before the one check
  // below, which then covers the two.
  block.SetDefinition(L"", kDelimiter);
  block.SetDefinition(L"||||||", kDelimiter);
  EXPECT_EQ(Definition(block), written);
  block.SetDefinition(L"TB2", kDelimiter);
  EXPECT_EQ(block.GetID(), L"TB2");
  EXPECT_EQ(block.m_strText2, L"Room 2");
}

// Touching at a single moment counts as in range; missing it by one minute, 7:59 or 12:01, does
// not. With a null start, an end inside the range is enough, but a block with neither time is in
// no range.
TEST(ScheduleNewTimeBlock, RangeTestIsClosed) {
  struct Case {
    CZELDataDateTime start, end;
    bool in;
  } cases[] = {
      {At(7, 0), At(8, 0), true},     // ends at the range start
      {At(12, 0), At(13, 0), true},   // starts at the range end
      {At(7, 0), At(13, 0), true},    // around
      {At(9, 0), At(10, 0), true},    // inside
      {At(6, 0), At(7, 59), false},
      {At(12, 1), At(13, 0), false},
      {Null(), At(9, 0), true},
      {Null(), Null(), false},
  };
  for (const Case& c : cases) {
    CZELScheduleNewTimeBlock block;
    block.m_dtStart = c.start;
    block.m_dtEnd = c.end;
    EXPECT_EQ(block.IsInRange(At(8, 0), At(12, 0)), c.in) << Text(c.start) << "-" << Text(c.end);
  }
}

TEST(ScheduleNewTimeBlock, CopyStaysDetached) {
  CZELScheduleEntity entity;
  CZELScheduleNewTimeBlock source, copy;
  source.SetDefinition(L"TB|21245|21246|Red|Blue|One|Two", kDelimiter);
  source.m_nLevel = 2;
  // Comes before the assignment, so that the source already has a place in an entity which the
  // copy could wrongly take over.
  entity.AddNewTimeBlock(&source);
  // Assignment takes what the definition holds, not the place in the tree: parent, entity index,
  // level and tree item stay those of a new block, even with the source's level at 2. The entity
  // still lists one block.
  copy = source;
  EXPECT_EQ(Definition(copy), Definition(source));
  EXPECT_EQ(copy.m_pParent, nullptr);
  EXPECT_EQ(copy.m_nEntityIndex, -1);
  EXPECT_EQ(copy.m_nLevel, 0);
  EXPECT_EQ(copy.m_hTreeItem, nullptr);
  EXPECT_EQ(entity.m_arrNewTimeBlocks.GetSize(), 1);
}

TEST(ScheduleNewTimeBlock, StoredFormsRoundTripWithNulls) {
  CZELScheduleNewTimeBlock source;
  source.SetDefinition(L"TB|21245.25||Vertical(Gradient(Red, Blue))|None|Text|Second", kDelimiter);
  ASSERT_TRUE(source.m_dtEnd.IsNull());
  CZELBinaryBuffer buffer(4096);
  source.Write(buffer);
  Bytes bytes(buffer.m_nByteCount);
  buffer.CopyTo(bytes.data(), static_cast<UINT>(bytes.size()));
  // Three item texts, fill and colour texts, then two values of nine bytes.
  const size_t fill = static_cast<size_t>(source.m_fillBack.GetText().GetLength());
  // Each text is a four-byte prefix and two bytes per character: "Text" 8, "Second" 12, "TB" 4,
  // the fill's own length, "None" 8. The null end still takes its nine bytes, so nulls do not
  // shorten the block. The sum holds while the fill text stays under 255 characters, where the
  // prefix grows.
  EXPECT_EQ(bytes.size(), (4 + 8) + (4 + 12) + (4 + 4) + (4 + 2 * fill) + (4 + 8) + 18);

  CZELScheduleNewTimeBlock copy;
  // Set beforehand so that the null must come from the block: a read that skipped null values
  // would leave this time standing.
  copy.m_dtEnd = At(1, 0);
  CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
  copy.Read(reader);
  EXPECT_EQ(reader.GetBytesLeft(), 0u);
  EXPECT_EQ(Definition(copy), Definition(source));
  EXPECT_TRUE(copy.m_dtEnd.IsNull());
  EXPECT_TRUE(copy.m_clrText.IsNone());

  CZELScheduleNewTimeBlock loaded;
  // The archive form is written and loaded apart from the binary one and must keep the same
  // definition, the empty end included.
  LoadArchive(ArchiveBytes([&](CArchive& ar) { source.Serialize(ar); }),
              [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(Definition(loaded), Definition(source));
}
