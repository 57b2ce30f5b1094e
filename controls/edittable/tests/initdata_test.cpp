// The init data: the block's layout byte for byte, the kept block's life, a
// round trip between two controls, older versions, and blocks of another
// control, cut short or mutated, which must leave the control unchanged.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "controls/edittable/FontRecord.h"
#include "controls/edittable/tests/EditTableFixture.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELStringBuffer.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"

using namespace edittable_test;
using Bytes = std::vector<BYTE>;

namespace {

Bytes ToBytes(const CZELBuffer& b) {
  Bytes out(b.m_nByteCount);
  if (!out.empty()) b.CopyTo(out.data(), b.m_nByteCount);
  return out;
}

int IntAt(const Bytes& b, size_t at) {
  int n = 0;
  memcpy(&n, b.data() + at, 4);
  return n;
}

class EditTableInitData : public EditTableTest {
 protected:
  Bytes Take(CZELEditTableCtrl* p = nullptr) {
    if (!p) p = m_p;
    const auto* data = reinterpret_cast<const BYTE*>(static_cast<INT_PTR>(p->GetInitData()));
    const long n = p->GetInitDataSize();
    return Bytes(data, data + n);
  }
  void Give(const Bytes& b, CZELEditTableCtrl* p = nullptr) {
    (p ? p : m_p)
        ->SetInitData(static_cast<long>(reinterpret_cast<INT_PTR>(b.data())),
                      static_cast<long>(b.size()));
  }

  // Two columns and two records, a two-cell merge, one appearance shared by
  // two cells, a Combo column, rows given to one cell.
  void MakeSmallGrid() {
    Dimension(2, 2);
    ASSERT_TRUE(Put(L"CellText", L"1;1", L"one").ok());
    ASSERT_TRUE(Put(L"CellText", L"1;2", L"two").ok());
    ASSERT_TRUE(Put(L"CellColors", L"1;1-2", L"Red").ok());
    ASSERT_TRUE(Put(L"CellMerge", L"1;1", L"2").ok());
    ASSERT_TRUE(Put(L"CellType", L"2;2", L"Combo" + FM() + L"").ok());
    ASSERT_TRUE(Put(L"CellComboData", L"2;2", L"a" + std::wstring(1, g_chSTM) + L"b").ok());
    ASSERT_TRUE(Put(L"HeaderText", L"1;0", L"Name").ok());
  }

  // Every getter a host would compare, for the whole grid.
  std::wstring Snapshot() {
    std::wstring s;
    for (const wchar_t* name : {L"Dimension", L"LIST", L"SelPos", L"FreezePos", L"ScrollPos",
                                L"ScrollStep", L"AutoColors", L"AutoNumbers", L"SelectionStyle",
                                L"WorkspaceBkColor", L"ScrollBarsVisible", L"BorderType"})
      s += std::wstring(name) + L"=" + GetP(name) + L"\n";
    const std::wstring all = L"0-" + std::to_wstring(m_p->GetColCount() - 1) + L";0-" +
                             std::to_wstring(m_p->GetRowCount() - 1);
    for (const wchar_t* name : {L"CellText", L"CellColors", L"CellMerge", L"CellType", L"CellFont",
                                L"CellAlignment", L"CellComboData"})
      s += std::wstring(name) + L"=" + Get(name, all) + L"\n";
    return s;
  }
};

// --- The writer ---

TEST_F(EditTableInitData, KeptBlockLivesUntilTheNextCall) {
  EXPECT_EQ(m_p->GetInitDataSize(), 0);
  const Bytes first = Take();
  ASSERT_GT(first.size(), 71u);
  EXPECT_EQ(m_p->GetInitDataSize(), static_cast<long>(first.size()));
  ASSERT_TRUE(Put(L"CellText", L"1;1", L"longer text than before").ok());
  const Bytes second = Take();
  EXPECT_GT(second.size(), first.size()) << "the second call built a new block";
  Give(second);
  EXPECT_EQ(m_p->GetInitDataSize(), 0);
}

// The block of the control's state, written here field by field from the
// layout (the records by their classes), for version 4 or, with a cell-type
// record cut to its older form, versions 2 and 3. The grid must be the small
// one: its one Combo cell's rows come from the tail.
Bytes WriteByHand(CZELEditTableCtrl* p, int v, int nBorder) {
  auto a = Access(p);
  CZELBinaryBuffer w;
  w.WriteInt(2);
  w.WriteInt(v);
  w.WriteByte(a.KeepSelection());
  w.WriteByte(1);  // tips on
  w.WriteByte(0);  // not only while focused
  w.WriteByte(0);  // no mouse-move events
  w.WriteDWord(a.NavKeys());
  w.WriteInt(a.FieldCount());
  for (BYTE b : {a.HScrollStep(), a.VScrollStep(), a.MinCellSize()}) w.WriteByte(b);
  for (const CCellPosition& pos :
       {a.FreezePos(), CCellPosition(-1, -1), a.ScrollPos(), a.SelPos(), a.AnchorPos()}) {
    w.WriteInt(pos.m_nCol);
    w.WriteInt(pos.m_nRow);
  }
  w.WriteByte(a.ColHeaderRowFlags());
  w.WriteByte(a.RowHeaderColFlags());
  w.WriteByte(0);
  w.WriteByte(static_cast<BYTE>(a.AutoColorsMode()));
  w.WriteInt(a.AutoColorsInterval());
  EXPECT_EQ(w.m_nByteCount, 71u);
  for (int i = 0; i < 2; ++i) {  // the header row and column lists: {0}
    w.WriteInt(1);
    w.WriteInt(0);
  }
  w.WriteInt(static_cast<int>(a.Appearances().GetCount()));
  for (POSITION pos = a.Appearances().GetHeadPosition(); pos;) {
    w.WriteByte(1);
    a.Appearances().GetNext(pos)->Write(w);
  }
  w.WriteInt(static_cast<int>(a.CellTypes().GetCount()));
  for (POSITION pos = a.CellTypes().GetHeadPosition(); pos;) {
    CCellType* pType = a.CellTypes().GetNext(pos);
    w.WriteByte(1);
    CZELBinaryBuffer record;
    pType->Write(record);
    Bytes bytes = ToBytes(record);
    // Before version 4 the record ends before the fourth fill and the colour.
    if (v < 4)
      bytes.resize(
          bytes.size() - 8 -
          2 * (pType->m_fills[3].GetText().GetLength() + pType->m_typeColor.GetText().GetLength()));
    w.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  }
  auto indexIn = [](auto& list, POSITION at) {
    int n = 0;
    for (POSITION pos = list.GetHeadPosition(); pos; ++n) {
      if (pos == at) return n;
      list.GetNext(pos);
    }
    return -1;
  };
  w.WriteInt(p->GetRowCount());
  for (int r = 0; r < p->GetRowCount(); ++r) {
    w.WriteByte(1);
    w.WriteInt(p->GetColCount());
    for (int c = 0; c < p->GetColCount(); ++c) {
      CCell* pCell = p->GetCell(c, r);
      w.WriteByte(1);
      w.WriteByte(r == 0 || c == 0 ? 1 : 0);
      pCell->Write(w);
      w.WriteInt(indexIn(a.Appearances(), pCell->m_pAppearance));
      // The Combo type's own rows are 0, the first of the tail 1.
      w.WriteInt(pCell->m_pComboData ? 1 : -1);
      w.WriteInt(indexIn(a.CellTypes(), pCell->m_pType));
    }
  }
  for (int i = 0; i < 12; ++i) w.WriteInt(a.FunctionKeys()[i]);
  for (int n : {a.RowNumberKind(), a.RowNumberStart(), a.ColNumberKind(), a.ColNumberStart()})
    w.WriteInt(n);
  // AllowDeletions ... BlankRowManagement, as a new control has them.
  for (BYTE b : {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}) w.WriteByte(b);
  w.WriteDWord(a.SelFontFlags());
  for (int n : {0, a.MultilineDelim(), a.FrameWidth(), static_cast<int>(a.NewRowCount()),
                a.RowsToRecords(), 0, nBorder, 0, 0})
    w.WriteInt(n);
  w.WriteByte(static_cast<BYTE>(a.SelectionMode()));
  for (const CString& t :
       {a.AutoFill1().GetText(), a.AutoFill2().GetText(), a.AutoText1().GetText(),
        a.AutoText2().GetText(), a.CurCellFill().GetText(), a.SelRowFill().GetText(),
        a.SelColFill().GetText(), a.CurCellText().GetText(), a.SelRowText().GetText(),
        a.SelColText().GetText(), a.FrameColor().GetText(), a.WorkspaceFill().GetText()})
    w.WriteString(t, TRUE);
  w.WriteString(a.ImageList().GetSource(), TRUE);
  w.WriteInt(a.ImageList().GetFrameCount());
  w.WriteString(a.ImageList().GetTransparentColor(), TRUE);
  for (CFont* f : {&a.CurCellFont(), &a.SelRowFont(), &a.SelColFont()}) WriteFontRecord(w, *f);
  w.WriteByte(a.FrameOverButton());
  if (v == 4) {
    // The tail: the one cell's rows, column-oriented.
    w.WriteInt(1);
    w.WriteByte(1);
    w.WriteString(CString(L"a") + g_chSTM + L"b", TRUE);
  }
  return ToBytes(w);
}

TEST_F(EditTableInitData, SmallGridBlockFollowsTheLayout) {
  MakeSmallGrid();
  ASSERT_FALSE(HasFatalFailure());
  const Bytes got = Take();
  EXPECT_EQ(got, WriteByHand(m_p, 4, m_p->GetBorderType()));
  EXPECT_EQ(IntAt(got, 16), 2) << "fields per record";
  EXPECT_EQ(IntAt(got, 71), 1) << "one header row";
}

// --- The reader ---

TEST_F(EditTableInitData, RoundTripBetweenTwoControls) {
  MakeSmallGrid();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(PutP(L"FreezePos", L"1" + FM() + L"1").ok());
  ASSERT_TRUE(PutP(L"SelPos", L"2" + FM() + L"2").ok());
  ASSERT_TRUE(PutP(L"AutoColors", L"Row( Red; Blue; Black; White; 1 )").ok());
  ASSERT_TRUE(PutP(L"WorkspaceBkColor", L"Green").ok());
  ASSERT_TRUE(PutP(L"BorderType", L"Flat").ok());
  ASSERT_TRUE(Put(L"CellCheck", L"1;2", L"1").ok());
  ASSERT_TRUE(Put(L"CellType", L"2;1", L"Flashing").ok());
  ASSERT_EQ(Access(m_p).FlashingTypes().GetCount(), 1);
  const std::wstring before = Snapshot();
  const Bytes block = Take();

  CZELEditTableCtrl* pSource = m_p;
  m_p = Add();
  ASSERT_NE(m_p, nullptr);
  Give(block);
  EXPECT_EQ(Snapshot(), before);
  const Bytes copy = Take();
  EXPECT_EQ(copy.size(), block.size());
  for (size_t i = 0; i < copy.size() && i < block.size(); ++i)
    if (copy[i] != block[i]) {
      ADD_FAILURE() << "the copy's block differs first at byte " << i << " of " << block.size();
      break;
    }
  ExpectReferencesAudited(m_p);
  // Shared objects are shared again: both coloured cells name one appearance.
  EXPECT_EQ(m_p->GetCell(1, 1)->m_pAppearance, m_p->GetCell(1, 2)->m_pAppearance);
  EXPECT_EQ(Access(m_p).DefaultHeader(), m_p->GetCell(0, 0));
  EXPECT_EQ(Access(m_p).FlashingTypes().GetCount(), 1) << "the restored type flashes";
  EXPECT_EQ(Get(L"CellComboData", L"2;2"), L"a" + std::wstring(1, g_chSTM) + L"b");
  ExpectReferencesAudited(pSource);
}

// Blocks refused whole: the control writes the same block after them.
TEST_F(EditTableInitData, RefusedBlocksChangeNothing) {
  MakeSmallGrid();
  ASSERT_FALSE(HasFatalFailure());
  const Bytes block = Take();
  struct Case {
    const char* what;
    Bytes bytes;
  };
  auto with = [&](size_t at, int value) {
    Bytes b = block;
    memcpy(b.data() + at, &value, 4);
    return b;
  };
  const Case cases[] = {
      {"another control's id", with(0, 3)},
      {"version 0", with(4, 0)},
      {"version 5", with(4, 5)},
      {"fewer than 4 bytes", Bytes(block.begin(), block.begin() + 3)},
      {"a header list not starting at 0", with(75, 1)},
      {"a header list longer than the block", with(71, 0x10000000)},
  };
  for (const Case& c : cases) {
    Give(c.bytes);
    EXPECT_EQ(Take(), block) << c.what;
  }
  m_p->SetInitData(0, 100);
  m_p->SetInitData(static_cast<long>(reinterpret_cast<INT_PTR>(block.data())), -1);
  EXPECT_EQ(Take(), block) << "a null address or a negative size";
}

TEST_F(EditTableInitData, BlockCutAtEveryLengthIsRefused) {
  MakeSmallGrid();
  ASSERT_FALSE(HasFatalFailure());
  const Bytes block = Take();
  // A block cut right before the tail of combo rows is one without a tail;
  // anything else shorter is refused.
  const size_t nTail = 4 + 1 + 4 + 3 * 2;
  for (size_t n = 0; n < block.size(); ++n) {
    if (n == block.size() - nTail) continue;
    Give(Bytes(block.begin(), block.begin() + static_cast<long>(n)));
    const Bytes now = Take();
    if (now != block) {
      ADD_FAILURE() << "a block cut to " << n << " of " << block.size() << " bytes was taken";
      return;
    }
  }
}

// Versions 2 and 3 read their shorter cell-type records and no tail; before
// 3 the border is an older code (3 was "Flat", 4 "XP").
TEST_F(EditTableInitData, OlderVersionsRead) {
  MakeSmallGrid();
  ASSERT_FALSE(HasFatalFailure());
  const std::wstring list = GetP(L"LIST");
  CZELEditTableCtrl* pSource = m_p;
  const struct {
    int v, nBorder;
    const wchar_t* border;
  } cases[] = {{3, 7, L"Flat"}, {2, 3, L"Flat"}, {2, 0, L"None"}, {2, 9, nullptr}};
  for (const auto& c : cases) {
    const Bytes block = WriteByHand(pSource, c.v, c.nBorder);
    m_p = Add();
    ASSERT_NE(m_p, nullptr);
    // Codes without a type leave the border as it was.
    const std::wstring was = GetP(L"BorderType");
    Give(block);
    EXPECT_EQ(GetP(L"BorderType"), c.border ? c.border : was)
        << "version " << c.v << " code " << c.nBorder;
    EXPECT_EQ(GetP(L"LIST"), list) << c.v;
    EXPECT_EQ(Get(L"CellColors", L"1;2"), Get(L"CellColors", L"1;1")) << c.v;
    EXPECT_EQ(Get(L"CellComboData", L"2;2"), L"") << "no tail in version " << c.v;
    ExpectReferencesAudited(m_p);
  }
}

// --- Mutated blocks ---

TEST_F(EditTableInitData, MutatedBlocksNeverBreakTheControl) {
  MakeSmallGrid();
  ASSERT_FALSE(HasFatalFailure());
  const Bytes small = Take();
  ASSERT_TRUE(PutP(L"Dimension", L"4" + FM() + L"3").ok());
  ASSERT_TRUE(Put(L"CellType", L"3;1-2", L"Check Box").ok());
  ASSERT_TRUE(PutP(L"FreezePos", L"2" + FM() + L"1").ok());
  const Bytes larger = Take();
  zel::testing::DibTarget dib(400, 300);
  zel::testing::FuzzOptions options;
  options.count = 3000;
  options = zel::testing::FromEnvironment(options);
  Bytes last = larger;
  zel::testing::FuzzBytes(
      {small, larger},
      [&](const Bytes& b) -> std::string {
        Give(b);
        const Bytes now = Take();
        if (now == last) return std::string();  // refused, or the same state
        last = now;
        ExpectReferencesAudited(m_p);
        if (HasFailure()) return "the references do not add up";
        ::SendMessageW(m_p->GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()),
                       PRF_CLIENT);
        ::SendMessageW(m_p->GetSafeHwnd(), WM_VSCROLL, SB_PAGEDOWN, 0);
        ::SendMessageW(m_p->GetSafeHwnd(), WM_HSCROLL, SB_PAGERIGHT, 0);
        return std::string();
      },
      options);
}

}  // namespace
