// The init data: the block's layout byte for byte, the kept block's life, a
// round trip between two controls, older versions, and blocks of another
// control, cut short or mutated, which must leave the control unchanged.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "controls/edittable/FontRecord.h"
#include "controls/edittable/tests/EditTableFixture.h"
#include "controls/edittable/tests/LayoutReader.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELStringBuffer.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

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
  w.WriteByte(1);  // only while focused, as a new control has them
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

TEST_F(EditTableInitData, TheTipBytesAreTheTwoSettingsAsTheyStand) {
  MakeSmallGrid();
  ASSERT_FALSE(HasFatalFailure());
  // ShowToolTips 0 off, 1 only with the focus (a new control), 2 always.
  struct Case {
    const wchar_t* set;
    BYTE on, focusOnly;
  } cases[] = {{L"1", 1, 1}, {L"2", 1, 0}, {L"0", 0, 1}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Invoke(L"ShowToolTips", DISPATCH_PROPERTYPUT, {c.set}).ok());
    const Bytes got = Take();
    ASSERT_GT(got.size(), 11u);
    EXPECT_EQ(got[9], c.on) << c.set;
    EXPECT_EQ(got[10], c.focusOnly) << "tips only while focused, for " << c.set;
    // A block read in gives the setting back.
    CZELEditTableCtrl* q = Add();
    ASSERT_NE(q, nullptr);
    Give(got, q);
    EXPECT_EQ(q->GetShowToolTips(), ArgToInt(c.set)) << c.set;
  }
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

// A Hyperlink type and the cells' own pictures travel in the block: the
// second control reads the same type text, link settings and whole link
// font, the picture that loads, and for the picture whose file is gone an
// empty one that still carries the stored transparent colour.
TEST_F(EditTableInitData, HyperlinkTypesAndOwnPicturesTravelInTheBlock) {
  zel::testing::TempDir dir;
  const std::wstring strip = dir.Path() + L"\\strip.bmp", gone = dir.Path() + L"\\gone.bmp";
  for (const std::wstring& path : {strip, gone}) {
    const std::string file =
        zel::testing::StripBmp(4, 4, {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)});
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD n = 0;
    ::WriteFile(h, file.data(), static_cast<DWORD>(file.size()), &n, nullptr);
    ::CloseHandle(h);
  }
  Dimension(2, 2);
  std::wstring font = L"Arial";
  for (const wchar_t* item : {L"-17", L"700", L"1", L"1", L"7", L"0", L"34", L"1", L"7", L"4", L"4"})
    font += SVM() + item;
  ASSERT_TRUE(Put(L"CellType", L"1;1",
                  L"Hyperlink" + FM() + font + VM() + L"Green" + VM() + L"0" + VM() + L"1")
                  .ok());
  ASSERT_TRUE(Put(L"CellImage", L"2;1", strip + FM() + L"255").ok());
  ASSERT_TRUE(Put(L"CellImage", L"2;2", gone + FM() + L"None").ok());
  const std::wstring type = Get(L"CellType", L"1;1");
  ASSERT_EQ(type.rfind(L"Hyperlink" + FM() + L"Arial", 0), 0u) << testing::PrintToString(type);
  ASSERT_EQ(Get(L"CellImage", L"2;2"), gone + FM() + L"None");
  auto linkOf = [](CZELEditTableCtrl* p) -> CHyperlinkSettings* {
    POSITION pos = p->GetCell(1, 1)->m_pType;
    return pos ? Access(p).CellTypes().GetAt(pos)->GetHyperlink() : nullptr;
  };
  ASSERT_NE(linkOf(m_p), nullptr);
  LOGFONTW before = {};
  ASSERT_TRUE(GetFontLog(linkOf(m_p)->m_font, before));
  const Bytes block = Take();
  ASSERT_TRUE(::DeleteFileW(gone.c_str()));

  m_p = Add();
  ASSERT_NE(m_p, nullptr);
  Give(block);
  EXPECT_EQ(Get(L"CellType", L"1;1"), type);
  ASSERT_NE(linkOf(m_p), nullptr);
  EXPECT_EQ(linkOf(m_p)->m_bEnabled, 0);
  EXPECT_EQ(linkOf(m_p)->m_bUnlocked, 1);
  LOGFONTW after = {};
  ASSERT_TRUE(GetFontLog(linkOf(m_p)->m_font, after));
  // Every field of the LOGFONT, the face up to its end.
  const LONG longs[][2] = {{before.lfHeight, after.lfHeight},
                           {before.lfWidth, after.lfWidth},
                           {before.lfEscapement, after.lfEscapement},
                           {before.lfOrientation, after.lfOrientation},
                           {before.lfWeight, after.lfWeight}};
  for (const auto& v : longs) EXPECT_EQ(v[0], v[1]) << &v - longs;
  const BYTE bytes[][2] = {{before.lfItalic, after.lfItalic},
                           {before.lfUnderline, after.lfUnderline},
                           {before.lfStrikeOut, after.lfStrikeOut},
                           {before.lfCharSet, after.lfCharSet},
                           {before.lfOutPrecision, after.lfOutPrecision},
                           {before.lfClipPrecision, after.lfClipPrecision},
                           {before.lfQuality, after.lfQuality},
                           {before.lfPitchAndFamily, after.lfPitchAndFamily}};
  for (const auto& v : bytes) EXPECT_EQ(v[0], v[1]) << &v - bytes;
  EXPECT_STREQ(before.lfFaceName, after.lfFaceName);
  EXPECT_EQ(before.lfWeight, 700);
  EXPECT_EQ(before.lfPitchAndFamily, 34);
  EXPECT_EQ(Get(L"CellImage", L"2;1"), strip + FM() + L"255");
  ASSERT_NE(m_p->GetCell(2, 1)->m_pImage, nullptr);
  EXPECT_FALSE(m_p->GetCell(2, 1)->m_pImage->IsEmpty());
  ASSERT_NE(m_p->GetCell(2, 2)->m_pImage, nullptr);
  EXPECT_TRUE(m_p->GetCell(2, 2)->m_pImage->IsEmpty());
  EXPECT_EQ(Get(L"CellImage", L"2;2"), FM() + L"None") << "the stored colour stays";
  ExpectReferencesAudited(m_p);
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

// A version-1 block written here from the layout, with the version-1
// records: appearances stop after their first font, headers have no sizes
// when current, cell types no fills or colour, and the block ends with the
// third selection font. The border is an older code (1: "Bevel Sunken").
Bytes WriteVersion1() {
  CZELBinaryBuffer w;
  auto str = [&w](const wchar_t* s) { w.WriteString(s, TRUE); };
  auto font = [&w](const wchar_t* face, LONG nHeight, LONG nWeight) {
    LOGFONTW lf = {};
    lf.lfHeight = nHeight;
    lf.lfWeight = nWeight;
    wcscpy(lf.lfFaceName, face);
    w.Write(&lf, sizeof(lf));
  };
  w.WriteInt(2);
  w.WriteInt(1);
  for (BYTE b : {1, 1, 0, 1}) w.WriteByte(b);  // keep selection, tips, any time, mouse moves
  w.WriteDWord(0xFFFFF);
  w.WriteInt(2);                                  // fields per record
  for (BYTE b : {3, 2, 5}) w.WriteByte(b);        // steps, minimum cell size
  for (int n : {1, 0, -1, -1, 1, 1, 2, 2, 1, 2})  // freeze, saved, scroll, selection, anchor
    w.WriteInt(n);
  w.WriteByte(0x83);
  w.WriteByte(0x83);
  w.WriteByte(0);
  w.WriteByte(0);
  w.WriteInt(1);
  for (int i = 0; i < 2; ++i) {  // header rows and columns: {0}
    w.WriteInt(1);
    w.WriteInt(0);
  }
  // Appearance 0 for the five header cells, 1 for the two cells of record 1.
  w.WriteInt(2);
  const struct {
    int nRefs;
    const wchar_t *back, *text, *face;
    LONG nHeight;
  } apps[] = {{5, L"3DFace", L"Auto", L"Tahoma", -11}, {2, L"Red", L"Yellow", L"Courier New", -15}};
  for (const auto& a : apps) {
    w.WriteByte(1);
    w.WriteInt(a.nRefs);
    w.WriteDWord(0);
    for (BYTE b : {3, 4, 5, 6, 2}) w.WriteByte(b);  // padding, image gap
    for (const wchar_t* t : {a.back, a.text, L"Auto", L"Auto", L"3DFace", L"Auto", L"Auto", L"",
                             L"", L"Not a name"})
      str(t);
    font(a.face, a.nHeight, FW_BOLD);
  }
  // Types: Text for the headers, Check Box, a Combo list of two rows.
  w.WriteInt(3);
  w.WriteByte(1);
  for (int n : {4, 0, 0}) w.WriteInt(n);
  w.WriteByte(1);
  for (int n : {2, 2, 0}) w.WriteInt(n);
  w.WriteByte(1);
  w.WriteInt(1);
  w.WriteInt(3);
  w.WriteByte(1);
  str((std::wstring(2, g_chVM) + L"x" + g_chSTM + L"y").c_str());
  // The grid: three rows of three cells.
  const struct {
    bool bHeader;
    float fSize;  // width of a column header, height of a row header
    DWORD nFlags;
    const wchar_t* text;
    int nApp, nCombo, nType;
  } cells[3][3] = {
      {{true, 40, 4, L"", 0, -1, 0}, {true, 70, 4, L"Name", 0, -1, 0}, {true, 50, 4, L"Born", 0, -1, 0}},
      {{true, 20, 4, L"", 0, -1, 0}, {false, 0, 4, L"Ada", 1, -1, -1}, {false, 0, 1, L"", 1, -1, 1}},
      {{true, 22, 4, L"", 0, -1, -1}, {false, 0, 0, L"Alan", -1, 0, 2}, {false, 0, 0, L"", -1, -1, 1}},
  };
  w.WriteInt(3);
  for (int r = 0; r < 3; ++r) {
    w.WriteByte(1);
    w.WriteInt(3);
    for (int c = 0; c < 3; ++c) {
      const auto& cell = cells[r][c];
      w.WriteByte(1);
      w.WriteByte(cell.bHeader ? 1 : 0);
      if (cell.bHeader) {
        w.WriteByte(0x83);
        str(L"3DShadow");
        w.WriteInt(0);
        w.WriteFloat(r == 0 ? cell.fSize : 80);
        w.WriteFloat(r == 0 ? 18 : cell.fSize);
      }
      w.WriteInt(static_cast<int>(cell.nFlags));
      str(cell.text);
      w.WriteInt(-1);
      w.WriteChar(0);
      w.WriteChar(0);
      w.WriteBool(false);
      for (int n : {cell.nApp, cell.nCombo, cell.nType}) w.WriteInt(n);
    }
  }
  for (int i = 0; i < 12; ++i) w.WriteInt(i == 1 ? 2 : 0);  // F2 edits
  for (int n : {1, 1, 2, 1}) w.WriteInt(n);
  for (BYTE b : {0, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0}) w.WriteByte(b);
  w.WriteDWord(0);
  for (int n : {0, 2, 2, 1, 0, 0, 1}) w.WriteInt(n);  // ... cancel behaviour, border code
  for (int n : {0, 0}) w.WriteInt(n);
  w.WriteByte(0);
  for (const wchar_t* t : {L"Auto", L"Window", L"Auto", L"Auto", L"Blue", L"Highlight", L"None",
                           L"White", L"HighlightText", L"None", L"Black", L"Green"})
    str(t);
  str(L"");
  w.WriteInt(1);
  str(L"Auto");
  for (int i = 0; i < 3; ++i) font(L"Arial", -12 - i, FW_NORMAL);
  return ToBytes(w);
}

TEST_F(EditTableInitData, VersionOneBlockReadWithDefaultsForWhatItLacks) {
  const Bytes block = WriteVersion1();
  // What a fresh control answers for what version 1 does not carry.
  Dimension(2, 2);
  ASSERT_TRUE(Put(L"CellColors", L"1;1", L"Red").ok()) << "a cell appearance of its own";
  const std::wstring selColours = Get(L"CellSelColors", L"1;1"),
                     selPadding = Get(L"CellSelPadding", L"1;1"),
                     prompt = Get(L"CellPrompt", L"1;1"), caseText = Get(L"CellCase", L"1;1");
  const BYTE frameOverButton = Access(m_p).FrameOverButton();
  const CCellType fresh;

  m_p = Add();
  ASSERT_NE(m_p, nullptr);
  Give(block);
  ASSERT_EQ(GetP(L"Dimension"), L"2" + FM() + L"2") << "the block was refused";
  ExpectReferencesAudited(m_p);
  // What the block carries.
  EXPECT_EQ(Get(L"CellText", L"1;1"), L"Ada");
  EXPECT_EQ(Get(L"CellText", L"1;2"), L"Alan");
  EXPECT_EQ(Get(L"HeaderText", L"3;1"), L"Born");
  EXPECT_EQ(Get(L"CellColors", L"2;1").substr(0, 10), L"Yellow" + FM() + L"Red");
  EXPECT_EQ(Get(L"CellPadding", L"1;1"),
            L"3" + FM() + L"4" + FM() + L"5" + FM() + L"6" + FM() + L"2");
  EXPECT_EQ(Get(L"CellCheck", L"2;1"), L"1");
  EXPECT_EQ(Get(L"CellComboData", L"1;2"), L"x" + std::wstring(1, g_chSTM) + L"y");
  EXPECT_EQ(GetP(L"SelPos"), L"2" + FM() + L"2");
  EXPECT_EQ(GetP(L"FreezePos"), L"1" + FM() + L"0");
  EXPECT_EQ(GetP(L"WorkspaceBkColor"), L"Green");
  EXPECT_EQ(GetP(L"BorderType"), L"Bevel Sunken") << "old code 1";
  auto a = Access(m_p);
  EXPECT_EQ(a.HScrollStep(), 3);
  EXPECT_EQ(a.MinCellSize(), 5);
  EXPECT_EQ(a.FunctionKeys()[1], 2);
  EXPECT_EQ(static_cast<int>(m_p->GetColumnWidth(1, FALSE)), 70);
  EXPECT_EQ(static_cast<int>(m_p->GetRowHeight(2, FALSE)), 22);
  LOGFONT lf = {};
  ASSERT_TRUE(GetFontLog(m_p->GetAppearance(m_p->GetCell(1, 1))->m_font, lf));
  EXPECT_STREQ(lf.lfFaceName, L"Courier New");
  EXPECT_EQ(lf.lfHeight, -15);
  ASSERT_TRUE(GetFontLog(a.SelColFont(), lf));
  EXPECT_EQ(lf.lfHeight, -14);
  // What it lacks: the appearances' second group, the header sizes when
  // current, the types' fills and colour, the frame over the button.
  EXPECT_EQ(Get(L"CellSelColors", L"1;1"), selColours);
  EXPECT_EQ(Get(L"CellSelPadding", L"1;1"), selPadding);
  EXPECT_EQ(Get(L"CellPrompt", L"1;1"), prompt);
  EXPECT_EQ(Get(L"CellCase", L"1;1"), caseText);
  for (int c = 0; c < 3; ++c) {
    const auto* p = static_cast<const CHeader*>(m_p->GetCell(c, 0));
    EXPECT_EQ(p->m_fWidthCurrent, -1.0f) << c;
    EXPECT_EQ(p->m_fHeightCurrent, -1.0f) << c;
  }
  const CCellType* pCheck = m_p->GetCellType(m_p->GetCell(2, 1));
  ASSERT_EQ(pCheck->m_nType, 2);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pCheck->m_fills[i].GetText(), fresh.m_fills[i].GetText()) << "fill " << i;
    EXPECT_EQ(pCheck->m_fills[i].IsNone(), fresh.m_fills[i].IsNone()) << "fill " << i;
  }
  EXPECT_EQ(pCheck->m_typeColor.GetText(), CString(L"Auto"));
  EXPECT_EQ(a.FrameOverButton(), frameOverButton);
}

// --- What a reader of the plain layout makes of our blocks ---

// Two Combo columns with lists of their own, and one cell of each given rows
// of its own, which the plain layout cannot carry.
class EditTablePlainReader : public EditTableInitData {
 protected:
  void SetUp() override {
    EditTableInitData::SetUp();
    if (HasFatalFailure()) return;
    const std::wstring vm = VM(), stm(1, g_chSTM);
    Dimension(3, 3);
    for (int r = 1; r <= 3; ++r)
      ASSERT_TRUE(Put(L"CellText", L"3;" + std::to_wstring(r), L"t" + std::to_wstring(r)).ok());
    ASSERT_TRUE(Put(L"CellType", L"1;All", L"Combo" + FM() + vm + vm + L"a" + stm + L"b").ok());
    ASSERT_TRUE(Put(L"CellType", L"2;All", L"Combo" + FM() + vm + vm + L"c" + stm + L"d").ok());
    ASSERT_TRUE(Put(L"CellComboData", L"1;2", L"p" + stm + L"q").ok());
    ASSERT_TRUE(Put(L"CellComboData", L"2;3", L"r" + stm + L"s").ok());
    ASSERT_TRUE(Put(L"CellColors", L"3;1-2", L"Red").ok());
    ASSERT_TRUE(Put(L"CellMerge", L"3;2", L"1" + FM() + L"2").ok());
    ASSERT_TRUE(Put(L"HeaderText", L"2;0", L"Second").ok());
    ASSERT_TRUE(PutP(L"SelPos", L"2" + FM() + L"3").ok());
    Access(m_p).FrameOverButton() = 1;
    m_block = Take();
  }
  // Whether the cell's rows are its type's own.
  bool HoldsTypeRows(CCell* pCell) {
    const CComboPopup* pPopup = m_p->GetCellType(pCell)->GetComboPopup();
    return pCell->m_pComboData && pPopup &&
           Access(m_p).ComboData().GetAt(pCell->m_pComboData) == pPopup->GetData();
  }
  Bytes m_block;
};

TEST_F(EditTablePlainReader, ResolvesEveryFieldAndNoPerCellRows) {
  const LayoutBlock b = ReadLayout(m_block);
  ASSERT_TRUE(b.ok) << b.error;
  auto a = Access(m_p);
  EXPECT_EQ(b.nId, 2);
  EXPECT_EQ(b.nVersion, 4);
  EXPECT_EQ(b.nFieldCount, 3);
  EXPECT_EQ(b.positions[3][0], a.SelPos().m_nCol);
  EXPECT_EQ(b.positions[3][1], a.SelPos().m_nRow);
  EXPECT_EQ(b.positions[3][1], 3);
  EXPECT_EQ(b.headerRows, std::vector<int>{0});
  EXPECT_EQ(b.headerCols, std::vector<int>{0});
  const struct {
    const char* what;
    long long got, want;
  } fields[] = {
      {"navigation keys", b.navKeys, a.NavKeys()},
      {"horizontal step", b.steps[0], a.HScrollStep()},
      {"vertical step", b.steps[1], a.VScrollStep()},
      {"minimum cell size", b.steps[2], a.MinCellSize()},
      {"freeze column", b.positions[0][0], a.FreezePos().m_nCol},
      {"scroll row", b.positions[2][1], a.ScrollPos().m_nRow},
      {"anchor column", b.positions[4][0], a.AnchorPos().m_nCol},
      {"band mode", b.autoMode, a.AutoColorsMode()},
      {"band size", b.nAutoInterval, a.AutoColorsInterval()},
      {"F4", b.functionKeys[3], a.FunctionKeys()[3]},
      {"row numbers", b.numbers[0], a.RowNumberKind()},
      {"trim output", b.flags[3], a.TrimOutput()},
      {"single escape", b.flags[7], a.SingleEscape()},
      {"selection fonts", b.selFontFlags, a.SelFontFlags()},
      {"multi-line mark", b.ints[1], a.MultilineDelim()},
      {"frame width", b.ints[2], a.FrameWidth()},
      {"new rows", b.ints[3], a.NewRowCount()},
      {"border", b.ints[6], m_p->GetBorderType()},
      {"selection mode", b.selectionMode, a.SelectionMode()},
      {"image frames", b.nImageFrames, a.ImageList().GetFrameCount()},
  };
  for (const auto& f : fields) EXPECT_EQ(f.got, f.want) << f.what;
  EXPECT_EQ(std::wstring(b.texts[4]), std::wstring(a.CurCellFill().GetText()));
  EXPECT_EQ(std::wstring(b.texts[11]), std::wstring(a.WorkspaceFill().GetText()));
  LOGFONT lf = {};
  ASSERT_TRUE(GetFontLog(a.SelColFont(), lf));
  EXPECT_STREQ(b.fonts[2].lfFaceName, lf.lfFaceName);
  EXPECT_EQ(b.frameOverButton, 1) << "the last field";
  // It stops before the tail: the two cells' own rows.
  ASSERT_LT(b.nEnd + 4, m_block.size());
  EXPECT_EQ(IntAt(m_block, b.nEnd), 2);
  EXPECT_EQ(AuditLayoutCounts(b), "");

  ASSERT_EQ(static_cast<int>(b.rows.size()), m_p->GetRowCount());
  int nTypeRows = 0, nOwnRows = 0;
  for (int r = 0; r < m_p->GetRowCount(); ++r) {
    ASSERT_EQ(static_cast<int>(b.rows[r].size()), m_p->GetColCount());
    for (int c = 0; c < m_p->GetColCount(); ++c) {
      SCOPED_TRACE(testing::Message() << "cell " << c << "," << r);
      CCell* pCell = m_p->GetCell(c, r);
      const LayoutCell& lc = b.rows[r][c];
      EXPECT_EQ(lc.bHeader, pCell->IsHeader() != FALSE);
      EXPECT_EQ(lc.text, std::wstring(pCell->m_strText));
      EXPECT_EQ(lc.nMergeCols, pCell->m_nMergeCols);
      EXPECT_EQ(lc.nMergeRows, pCell->m_nMergeRows);
      ASSERT_GE(lc.nAppearance, -1);
      ASSERT_LT(lc.nAppearance, static_cast<int>(b.appearances.size()));
      EXPECT_EQ(lc.nAppearance >= 0 ? b.appearances[lc.nAppearance].texts[0]
                                   : std::wstring(CZELEditTableCtrl::GetDefaultAppearance()
                                                      .m_backFill.GetText()),
                std::wstring(m_p->GetAppearance(pCell)->m_backFill.GetText()));
      ASSERT_GE(lc.nType, -1);
      ASSERT_LT(lc.nType, static_cast<int>(b.types.size()));
      const CCellType* pType = m_p->GetCellType(pCell);
      EXPECT_EQ(lc.nType >= 0 ? b.types[lc.nType].nKind : 0, pType->m_nType);
      const int nData = b.ComboOf(lc);
      if (!pCell->m_pComboData) {
        EXPECT_EQ(nData, -1);
      } else if (HoldsTypeRows(pCell)) {
        ++nTypeRows;
        ASSERT_GE(nData, 0) << "the type's own rows";
        EXPECT_EQ(b.comboOwner[nData], lc.nType) << "another type's rows";
        EXPECT_EQ(b.types[lc.nType].definition,
                  std::wstring(pType->GetComboPopup()->GetDefinition()));
      } else {
        ++nOwnRows;
        EXPECT_EQ(nData, -1) << "rows of its own read as another object";
      }
    }
  }
  EXPECT_EQ(nTypeRows, 4);
  EXPECT_EQ(nOwnRows, 2);
}

// The block without its tail reads as the plain layout says: the cells of
// rows of their own hold none, everything else comes back.
TEST_F(EditTablePlainReader, BlockWithoutTailReadByOurs) {
  const LayoutBlock b = ReadLayout(m_block);
  ASSERT_TRUE(b.ok) << b.error;
  const Bytes cut(m_block.begin(), m_block.begin() + static_cast<long>(b.nEnd));
  const std::wstring list = GetP(L"LIST"), sel = GetP(L"SelPos"), colours = Get(L"CellColors", L"All;All"),
                     merge = Get(L"CellMerge", L"All;All"), types = Get(L"CellType", L"All;All");
  std::vector<std::wstring> rows;
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 2; ++c)
      rows.push_back(Get(L"CellComboData", std::to_wstring(c) + L";" + std::to_wstring(r)));
  m_p = Add();
  ASSERT_NE(m_p, nullptr);
  Give(cut);
  ASSERT_EQ(GetP(L"Dimension"), L"3" + FM() + L"3") << "the block was refused";
  ExpectReferencesAudited(m_p);
  EXPECT_EQ(GetP(L"LIST"), list);
  EXPECT_EQ(Get(L"CellColors", L"All;All"), colours);
  EXPECT_EQ(Get(L"CellMerge", L"All;All"), merge);
  EXPECT_EQ(Get(L"CellType", L"All;All"), types);
  EXPECT_EQ(GetP(L"SelPos"), sel);
  EXPECT_EQ(Access(m_p).FrameOverButton(), 1);
  size_t i = 0;
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 2; ++c, ++i) {
      const bool bOwn = (c == 1 && r == 2) || (c == 2 && r == 3);
      EXPECT_EQ(Get(L"CellComboData", std::to_wstring(c) + L";" + std::to_wstring(r)),
                bOwn ? L"" : rows[i])
          << c << ";" << r;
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
  zel::testing::GuardedBuffer guard;
  zel::testing::FuzzBytes(
      {small, larger},
      [&](const Bytes& b) -> std::string {
        // Placed against a no-access page: a read past the block's size faults.
        const BYTE* p = guard.Place(b);
        m_p->SetInitData(static_cast<long>(reinterpret_cast<INT_PTR>(p)),
                         static_cast<long>(b.size()));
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
