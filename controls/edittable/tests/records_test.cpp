// The shared objects and header cells on their own: the appearance's text
// forms, equality and paddings; the records of appearances, cell types and
// headers by version; the sorted header line list.
#include <gtest/gtest.h>
#include <windows.h>

#include <random>
#include <string>
#include <vector>

#include "controls/edittable/Appearance.h"
#include "controls/edittable/CellType.h"
#include "controls/edittable/GridLines.h"
#include "controls/edittable/Header.h"
#include "controls/edittable/HeaderLocationList.h"
#include "core/graphics/ZELImage.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/TempDir.h"

namespace {

// A one-character string rather than a bare character, so that L"255" + VM() joins text; a wchar_t
// added to a literal would only move the pointer.
std::wstring VM() { return std::wstring(1, g_chVM); }

// The bytes written, for a reader.
std::vector<BYTE> Bytes(CZELBinaryBuffer& buffer) {
  std::vector<BYTE> v(buffer.m_nByteCount);
  // An empty vector may give a null data pointer, so nothing is copied when the buffer holds no
  // bytes.
  if (!v.empty()) buffer.CopyTo(v.data(), static_cast<UINT>(v.size()));
  return v;
}

// A fresh appearance is read through GetAttribute alone, so each row ties a group and bit to the
// text shown for an attribute nobody has set. A changed default in the constructor fails here by
// name.
TEST(EditTableAppearance, DefaultsReadAsTheCellPropertiesShowThem) {
  CAppearance a;
  struct Case {
    int group;
    DWORD bit;
    std::wstring text;
  };
  const Case cases[] = {
      {0, kAttrMultiline, L"0"},
      {0, kAttrMultiline2, L"1"},
      {0, kAttrProtected, L"0"},
      {0, kAttrProtection, L"None"},
      {0, kAttrVertAlign, L"Center"},
      {0, kAttrHorzAlign, L"Left"},
      {0, kAttrImagePos, L"Left"},
      {0, kAttrPadLeft, L"4"},
      {0, kAttrPadTop, L"1"},
      {0, kAttrPadRight, L"3"},
      {0, kAttrPadBottom, L"1"},
      {0, kAttrImageGap, L"3"},
      {0, kAttrTextColor, L"None"},
      {0, kAttrBackFill, L"None"},
      {0, kAttrRightLine, L"Auto"},
      {0, kAttrBottomLine, L"Auto"},
      {0, kAttrEditMode, L"Current"},
      {0, kAttrTypingMode, L"Overwrite"},
      {0, kAttrPattern, L"None"},
      {0, kAttrConversion, L"None"},
      {0, kAttrMessage, L""},
      {0, kAttrShowMessage, L"1"},
      {0, kAttrCancel2, L"1"},
      {0, kAttrValidationOff, L"0"},
      {0, kAttrFlatHeader, L"0"},
      {4, kAttr2ImageLayout, L"Clip"},
      {4, kAttr2PromptHorz, L"Left"},
      {4, kAttr2PromptVert, L"Top"},
      {4, kAttr2PromptVisibility, L"None"},
      {4, kAttr2Case, L"None"},
      {4, kAttr2CurFill, L"None"},
      {4, kAttr2CurText, L"None"},
      {4, kAttr2CurPadding, L"255" + VM() + L"255" + VM() + L"255" + VM() + L"255"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::wstring(a.GetAttribute(c.group, c.bit)), c.text)
        << c.group << " 0x" << std::hex << c.bit;
  // The packed word is pinned as a whole as well: a default that moved to another bit could still
  // read back the right text, and the flags are part of what Write stores.
  EXPECT_EQ(a.m_dwFlags, 0x01890A22u);
}

// Each set text and what it reads back; names in any case and short forms.
TEST(EditTableAppearance, TextFormsRoundTrip) {
  struct Case {
    int group;
    DWORD bit;
    std::wstring set;
    std::wstring read;
  };
  // Unknown text does not simply keep the default. An empty horizontal alignment reads Center
  // though a fresh appearance says Left, and edit mode x reads Navigation though the default is
  // Current. Paddings and the image gap are kept in one byte: 300 becomes 300 - 256 = 44, and -1
  // becomes 255. One letter T means Tile, so Thumbnail needs at least th. Multiline takes x as on,
  // while the flat header flag takes abc as off.
  const Case cases[] = {
      {0, kAttrMultiline, L"x", L"1"},
      {0, kAttrMultiline, L"0", L"0"},
      {0, kAttrProtection, L"sel", L"Selectable"},
      {0, kAttrProtection, L"3", L"Read Only"},
      {0, kAttrProtection, L"FUL", L"Full"},
      {0, kAttrProtection, L"what", L"None"},
      {0, kAttrVertAlign, L"b", L"Bottom"},
      {0, kAttrVertAlign, L"up", L"Center"},
      {0, kAttrHorzAlign, L"R", L"Right"},
      {0, kAttrHorzAlign, L"", L"Center"},
      {0, kAttrImagePos, L"w", L"Watermark"},
      {0, kAttrImagePos, L"nowhere", L"Left"},
      {0, kAttrPadLeft, L"300", L"44"},
      {0, kAttrImageGap, L"-1", L"255"},
      {0, kAttrTextColor, L"Red", L"Red"},
      {0, kAttrBackFill, L"3DFace", L"3DFace"},
      {0, kAttrEditMode, L"E", L"Edit"},
      {0, kAttrEditMode, L"x", L"Navigation"},
      {0, kAttrTypingMode, L"i", L"Insert"},
      {0, kAttrPattern, L"none", L"None"},
      {0, kAttrPattern, L"(MD2)", L"(MD2)"},
      {0, kAttrMessage, L"Bad", L"Bad"},
      {0, kAttrShowMessage, L"0", L"0"},
      {0, kAttrValidationOff, L"7", L"1"},
      {0, kAttrFlatHeader, L"abc", L"0"},
      {4, kAttr2ImageLayout, L"th", L"Thumbnail"},
      {4, kAttr2ImageLayout, L"T", L"Tile"},
      {4, kAttr2PromptText, L"Type here", L"Type here"},
      {4, kAttr2PromptHorz, L"c", L"Center"},
      {4, kAttr2PromptVert, L"B", L"Bottom"},
      {4, kAttr2PromptOnlyEmpty, L"1", L"1"},
      {4, kAttr2PromptVisibility, L"both", L"Both"},
      {4, kAttr2PromptVisibility, L"Col", L"Col"},
      {4, kAttr2PromptVisibility, L"row", L"Row"},
      {4, kAttr2PromptVisibility, L"?", L"None"},
      {4, kAttr2Case, L"l", L"Lower"},
      {4, kAttr2Case, L"Upper", L"Upper"},
      {4, kAttr2Case, L"mixed", L"None"},
      {4, kAttr2RowFill, L"Red", L"Red"},
  };
  for (const Case& c : cases) {
    // A new object for each row, so that no row leans on what an earlier one set.
    CAppearance a;
    a.SetAttribute(c.group, c.bit, c.set.c_str());
    EXPECT_EQ(std::wstring(a.GetAttribute(c.group, c.bit)), c.read)
        << c.group << " 0x" << std::hex << c.bit << " " << testing::PrintToString(c.set);
  }
}

// Several attributes are views of one state, so setting one must clear the bits of the others.
// Each step writes a second value over a first and would fail if the setter only added bits.
TEST(EditTableAppearance, ExclusiveGroupsReplaceEachOther) {
  CAppearance a;
  a.SetAttribute(0, kAttrProtection, L"SEL");
  // Protection is written through one attribute and read through another: ReadOnly replaces the
  // Selectable set before it, and Protected then reads 0 because it stands for full protection
  // only.
  a.SetAttribute(0, kAttrReadOnly, L"1");
  EXPECT_EQ(a.GetAttribute(0, kAttrProtection), L"Read Only");
  EXPECT_EQ(a.GetAttribute(0, kAttrProtected), L"0");
  a.SetAttribute(0, kAttrProtected, L"1");
  EXPECT_EQ(a.GetAttribute(0, kAttrProtection), L"Full");
  a.SetAttribute(4, kAttr2PromptHorz, L"Right");
  a.SetAttribute(4, kAttr2PromptHorz, L"Center");
  EXPECT_EQ(a.GetAttribute(4, kAttr2PromptHorz), L"Center");
  // Left is the default alignment, so this step passes only if setting it removes the Center bit
  // set just before.
  a.SetAttribute(4, kAttr2PromptHorz, L"Left");
  EXPECT_EQ(a.GetAttribute(4, kAttr2PromptHorz), L"Left");
  a.SetAttribute(4, kAttr2Case, L"U");
  a.SetAttribute(4, kAttr2Case, L"L");
  // Lower must displace the Upper set before it; GetCase gives 1 for lower.
  EXPECT_EQ(a.GetCase(), 1);
}

TEST(EditTableAppearance, SelectionPaddingsSetOneSideAndResolveInOrder) {
  CAppearance a;
  // Four sides are offered but only the first piece that holds a value is taken. The left side
  // becomes 10 and the other three stay at 255, which marks a side as not set.
  a.SetAttribute(4, kAttr2CurPadding, (L"10" + VM() + L"10" + VM() + L"10" + VM() + L"10").c_str());
  EXPECT_EQ(std::wstring(a.GetAttribute(4, kAttr2CurPadding)),
            L"10" + VM() + L"255" + VM() + L"255" + VM() + L"255");
  // An empty piece skips its side, so one leading delimiter puts the 7 on the top. The left side
  // keeps the 10 from the call before, as the lookups below rely on.
  a.SetAttribute(4, kAttr2CurPadding, (VM() + L"7").c_str());
  EXPECT_EQ(a.m_curPadding[kPadTop], 7);
  // Two delimiters reach the right side and three the bottom. Row and column thus each hold one
  // side that the current cell leaves at 255.
  a.SetAttribute(4, kAttr2RowPadding, (VM() + VM() + L"9").c_str());
  a.SetAttribute(4, kAttr2ColPadding, (VM() + VM() + VM() + L"6").c_str());
  // The current cell: its own, then the row's, then the column's, then base.
  EXPECT_EQ(a.GetPadding(kPadLeft, TRUE, TRUE), 10);
  // The two flags say whether the cell lies in the current row and in the current column; both
  // together mean the current cell. Its own right side is 255, so the row's 9 is used.
  EXPECT_EQ(a.GetPadding(kPadRight, TRUE, TRUE), 9);
  // Neither the current cell nor the row sets the bottom, so the search goes on to the column's 6.
  EXPECT_EQ(a.GetPadding(kPadBottom, TRUE, TRUE), 6);
  // With the column flag alone the current cell's 10 must not apply. The column leaves its left
  // side unset, so the base padding of 4 answers.
  EXPECT_EQ(a.GetPadding(kPadLeft, FALSE, TRUE), 4);
  EXPECT_EQ(a.GetPadding(kPadBottom, FALSE, TRUE), 6);
  EXPECT_EQ(a.GetPadding(kPadRight, TRUE, FALSE), 9);
  // A side number outside the four gives 0 instead of reading past the padding arrays.
  EXPECT_EQ(a.GetPadding(9, TRUE, TRUE), 0);
  RECT rc = {0, 0, 100, 50};
  // With both flags off the base paddings 4, 1, 3 and 1 move the edges inwards: left 0 + 4, top 0
  // + 1, right 100 - 3 = 97, bottom 50 - 1 = 49.
  a.ApplyPadding(rc, FALSE, FALSE);
  EXPECT_EQ(rc.left, 4);
  EXPECT_EQ(rc.top, 1);
  EXPECT_EQ(rc.right, 97);
  EXPECT_EQ(rc.bottom, 49);
}

TEST(EditTableAppearance, EqualityIgnoresTheCountAndSeesEveryAttribute) {
  CAppearance a, b;
  // The count tells how many use the object, not how it looks. Comparing it would make equal
  // appearances differ as soon as one of them was shared.
  a.m_nRefs = 5;
  EXPECT_TRUE(a == b);
  CAppearance copy(a);
  // A copy starts at 0 instead of taking over the 5, since nobody refers to the new object yet.
  EXPECT_EQ(copy.m_nRefs, 0);
  EXPECT_TRUE(copy == a);
  struct Change {
    int group;
    DWORD bit;
    const wchar_t* value;
  };
  // The rows span colours, fills, fonts, texts and paddings from both groups. Every value differs
  // from its default; the image gap, for one, goes from 3 to 0.
  const Change changes[] = {
      {0, kAttrTextColor, L"Red"}, {0, kAttrPadTop, L"9"},          {0, kAttrFont, L"Arial"},
      {0, kAttrMessage, L"m"},     {4, kAttr2PromptFont, L"Arial"}, {4, kAttr2ColFill, L"Red"},
      {4, kAttr2ColPadding, L"3"}, {0, kAttrImageGap, L"0"},        {4, kAttr2PromptText, L"p"},
  };
  // Each object differs from the default in a single attribute, so a field left out of operator==
  // shows up as a false match. The copy made below checks that the copy constructor carries that
  // same field.
  for (const Change& c : changes) {
    CAppearance changed;
    changed.SetAttribute(c.group, c.bit, c.value);
    EXPECT_FALSE(changed == b) << "0x" << std::hex << c.bit;
    CAppearance again(changed);
    EXPECT_TRUE(again == changed) << "0x" << std::hex << c.bit;
  }
}

TEST(EditTableAppearance, RecordsRoundTripByVersion) {
  CAppearance a;
  // Unlike a copy, a record keeps the count: the 3 is expected back after the full read.
  a.m_nRefs = 3;
  a.SetAttribute(0, kAttrTextColor, L"Red");
  a.SetAttribute(0, kAttrBackFill, L"Vertical(Gradient(White, Blue))");
  a.SetAttribute(0, kAttrPattern, L"(MD2)");
  a.SetAttribute(0, kAttrPadLeft, L"12");
  // The font goes in as one text whose pieces are joined by g_chSVM, the face first. The
  // std::wstring on the left makes each + append a character.
  a.SetAttribute(0, kAttrFont,
                 (std::wstring(L"Courier New") + g_chSVM + L"-20" + g_chSVM + L"700").c_str());
  a.SetAttribute(4, kAttr2CurText, L"Blue");
  a.SetAttribute(4, kAttr2PromptText, L"prompt");
  a.SetAttribute(4, kAttr2Case, L"Upper");
  a.SetAttribute(4, kAttr2RowPadding, L"2");
  CZELBinaryBuffer buffer;
  ASSERT_TRUE(a.Write(buffer));
  const std::vector<BYTE> bytes = Bytes(buffer);
  {
    CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
    CAppearance b;
    b.Read(reader, 2);
    EXPECT_TRUE(b == a);
    EXPECT_EQ(b.m_nRefs, 3);
    // Nothing may be left over: records follow one another in a stream, so a Read that took fewer
    // bytes than Write produced would put the next one out of step.
    EXPECT_EQ(reader.GetBytesLeft(), 0u);
  }
  {
    // Version 1 keeps the group 2 defaults (the case is a group 1 bit).
    CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
    CAppearance b;
    // The very same bytes are read under the older number. Bytes left are not checked, because
    // this version does not take everything that Write stored.
    b.Read(reader, 1);
    CAppearance defaults;
    EXPECT_EQ(b.GetAttribute(0, kAttrTextColor), L"Red");
    EXPECT_EQ(b.GetAttribute(0, kAttrPattern), L"(MD2)");
    EXPECT_EQ(b.GetAttribute(0, kAttrFont), a.GetAttribute(0, kAttrFont));
    EXPECT_EQ(b.GetAttribute(4, kAttr2CurText), L"None");
    EXPECT_EQ(b.GetAttribute(4, kAttr2PromptText), L"");
    EXPECT_EQ(b.GetAttribute(4, kAttr2RowPadding), defaults.GetAttribute(4, kAttr2RowPadding));
  }
  // A record cut short reads what is there and keeps the rest.
  for (size_t n : {size_t(0), size_t(7), bytes.size() / 2, bytes.size() - 1}) {
    CZELBinaryReader reader(bytes.data(), static_cast<UINT>(n));
    // No value is asserted. The loop passes when Read returns without a crash or an exception for
    // an empty record, one cut inside its first fields, one cut in half and one short of a single
    // byte.
    CAppearance b;
    b.Read(reader, 2);
  }
}

TEST(EditTableCellType, RecordsRoundTripByVersion) {
  CCellType link;
  link.m_nType = kCellHyperlink;
  // For this kind m_data holds a pointer to the settings, stored as an integer. Both objects
  // therefore go through DeleteSettings once the checks are done.
  auto* pLink = new CHyperlinkSettings;
  pLink->m_bEnabled = 0;
  pLink->m_bUnlocked = 1;
  pLink->m_linkColor.Parse(L"Green");
  // CreateFont attaches a new handle to the same object, so the font it held before is deleted
  // first.
  pLink->m_font.DeleteObject();
  pLink->m_font.CreateFont(-17, 0, 0, 0, 700, TRUE, TRUE, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial");
  link.m_data = reinterpret_cast<INT_PTR>(pLink);
  link.m_fills[1].ParseText(L"Red");
  link.m_typeColor.Parse(L"Blue");
  CZELBinaryBuffer buffer;
  ASSERT_TRUE(link.Write(buffer));
  const std::vector<BYTE> bytes = Bytes(buffer);
  CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
  CCellType back;
  back.Read(reader, 4);
  ASSERT_NE(back.GetHyperlink(), nullptr);
  // The record must carry the settings themselves, not the pointer value. If Read gave back the
  // stored address, both objects would share one block and the two DeleteSettings calls below
  // would release it twice.
  EXPECT_NE(back.GetHyperlink(), pLink);
  EXPECT_TRUE(back.IsEqual(link));
  // The description is asked from GDI through the handle, which proves that a real font was
  // created from the record.
  LOGFONT lf = {};
  ::GetObjectW(back.GetHyperlink()->m_font.GetSafeHandle(), sizeof(lf), &lf);
  EXPECT_EQ(lf.lfHeight, -17);
  EXPECT_EQ(lf.lfWeight, 700);
  EXPECT_TRUE(lf.lfItalic);
  EXPECT_TRUE(lf.lfUnderline);
  EXPECT_STREQ(lf.lfFaceName, L"Arial");
  EXPECT_EQ(back.GetHyperlink()->m_bEnabled, 0);
  EXPECT_EQ(back.GetHyperlink()->m_bUnlocked, 1);
  EXPECT_EQ(back.m_fills[1].GetText(), L"Red");
  EXPECT_EQ(back.m_typeColor.GetText(), L"Blue");
  back.DeleteSettings();
  link.DeleteSettings();

  // Old versions keep the default fills and colour.
  CCellType button;
  button.m_nType = kCellPushButton;
  // A push button keeps plain flag bits in m_data, not a pointer, so this object needs no
  // DeleteSettings.
  button.m_data = kCellTypeEnabled | kButtonCaptionCopied;
  // Every fill gets a colour other than the default, so one that still says None after the read
  // was not taken from the record.
  for (CColorFill& f : button.m_fills) f.ParseText(L"Red");
  button.m_typeColor.Parse(L"Red");
  CZELBinaryBuffer b2;
  ASSERT_TRUE(button.Write(b2));
  const std::vector<BYTE> bytes2 = Bytes(b2);
  struct Case {
    int version;
    const wchar_t* fill0;
    const wchar_t* fill3;
    const wchar_t* colour;
  };
  // Type and data come back under every number tried. Version 2 adds the first fill, while the
  // fourth fill and the type colour still keep their defaults there; version 4 brings all of them.
  for (const Case& c : {Case{1, L"None", L"None", L"Auto"}, Case{2, L"Red", L"None", L"Auto"},
                        Case{4, L"Red", L"Red", L"Red"}}) {
    CZELBinaryReader r(bytes2.data(), static_cast<UINT>(bytes2.size()));
    CCellType t;
    t.Read(r, c.version);
    EXPECT_EQ(t.m_nType, kCellPushButton);
    EXPECT_EQ(t.m_data, static_cast<INT_PTR>(kCellTypeEnabled | kButtonCaptionCopied));
    EXPECT_EQ(t.m_fills[0].GetText(), c.fill0) << c.version;
    EXPECT_EQ(t.m_fills[3].GetText(), c.fill3) << c.version;
    EXPECT_EQ(t.m_typeColor.GetText(), c.colour) << c.version;
  }
}

// A Hyperlink record brings back enabled, unlocked, the link colour and the
// link font's whole LOGFONT, not only the fields the equality compares.
TEST(EditTableCellType, HyperlinkRecordsKeepEverySettingAndTheWholeFont) {
  struct Case {
    BYTE bEnabled, bUnlocked;
    const wchar_t* colour;
    LOGFONTW lf;
  };
  // The parameters follow the member order of LOGFONTW, because the initializer in the body is
  // positional.
  auto font = [](const wchar_t* face, LONG h, LONG w, LONG esc, LONG orient, LONG weight,
                 BYTE italic, BYTE underline, BYTE strike, BYTE charset, BYTE out, BYTE clip,
                 BYTE quality, BYTE pitch) {
    // The empty braces fill the face array with zeros and wcscpy then writes only the name. The
    // memcmp calls below also compare the characters after the name, so these must not be left
    // undefined.
    LOGFONTW lf = {h, w, esc, orient, weight, italic, underline, strike,
                   charset, out, clip, quality, pitch, {}};
    wcscpy(lf.lfFaceName, face);
    return lf;
  };
  // Enabled and unlocked are 0, 1 in the first row and 1, 0 in the second, so a Read or Write that
  // swaps the two bytes cannot pass.
  const Case cases[] = {
      {0, 1, L"Green", font(L"Arial", -17, 7, 900, 900, 700, 1, 1, 1, ANSI_CHARSET,
                            OUT_TT_PRECIS, CLIP_STROKE_PRECIS, ANTIALIASED_QUALITY,
                            FIXED_PITCH | FF_MODERN)},
      {1, 0, L"RGB{1, 2, 3}", font(L"Courier New", 20, 0, 0, 0, 400, 0, 0, 1, SYMBOL_CHARSET,
                                   OUT_DEVICE_PRECIS, CLIP_LH_ANGLES, PROOF_QUALITY,
                                   VARIABLE_PITCH | FF_ROMAN)},
      {1, 1, L"Auto", font(L"Tahoma", -11, 0, 0, 0, 400, 0, 1, 0, DEFAULT_CHARSET, 0, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    CCellType link;
    link.m_nType = kCellHyperlink;
    auto* pLink = new CHyperlinkSettings;
    pLink->m_bEnabled = c.bEnabled;
    pLink->m_bUnlocked = c.bUnlocked;
    pLink->m_linkColor.Parse(c.colour);
    pLink->m_font.DeleteObject();
    ASSERT_TRUE(pLink->m_font.CreateFontIndirect(&c.lf));
    link.m_data = reinterpret_cast<INT_PTR>(pLink);
    CZELBinaryBuffer buffer;
    ASSERT_TRUE(link.Write(buffer));
    const std::vector<BYTE> bytes = Bytes(buffer);
    // Count, kind, the settings flag, enabled, unlocked, the colour, then
    // the LOGFONT's 92 bytes as they are.
    const size_t nColour = 4 + 2 * wcslen(pLink->m_linkColor.GetText());
    // With a five-letter colour text such as Green, nColour is 4 + 2 * 5 = 14 and nFont is 4 + 4 +
    // 1 + 1 + 1 + 14 = 25. The LOGFONT then fills bytes 25 to 116.
    const size_t nFont = 4 + 4 + 1 + 1 + 1 + nColour;
    // At least this many, not exactly: the record goes on with fields such as the fills and the
    // type colour. The assertion also keeps the memcmp below inside the vector.
    ASSERT_GE(bytes.size(), nFont + sizeof(LOGFONTW));
    // Count and kind take bytes 0 to 7 and the settings flag byte 8, so enabled sits at 9 and
    // unlocked at 10.
    EXPECT_EQ(bytes[9], c.bEnabled) << c.lf.lfFaceName;
    EXPECT_EQ(bytes[10], c.bUnlocked) << c.lf.lfFaceName;
    EXPECT_EQ(memcmp(bytes.data() + nFont, &c.lf, sizeof(LOGFONTW)), 0) << c.lf.lfFaceName;

    CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
    CCellType back;
    back.Read(reader, 4);
    EXPECT_EQ(reader.GetBytesLeft(), 0u);
    ASSERT_NE(back.GetHyperlink(), nullptr);
    EXPECT_EQ(back.GetHyperlink()->m_bEnabled, c.bEnabled);
    EXPECT_EQ(back.GetHyperlink()->m_bUnlocked, c.bUnlocked);
    EXPECT_EQ(back.GetHyperlink()->m_linkColor.GetText(), pLink->m_linkColor.GetText());
    EXPECT_TRUE(back.GetHyperlink()->m_linkColor == pLink->m_linkColor) << c.colour;
    LOGFONTW lf = {};
    // GetObjectW returns the number of bytes it stored, or 0 on failure. Anything but the full
    // size stops the test before the structure is compared.
    ASSERT_EQ(::GetObjectW(back.GetHyperlink()->m_font.GetSafeHandle(), sizeof(lf), &lf),
              static_cast<int>(sizeof(lf)));
    EXPECT_EQ(memcmp(&lf, &c.lf, sizeof(lf)), 0) << "the font of " << c.lf.lfFaceName;
    back.DeleteSettings();
    link.DeleteSettings();
  }
}

TEST(EditTableCellType, EqualityByKind) {
  CCellType a, b;
  EXPECT_TRUE(a.IsEqual(b));
  b.m_nType = kCellOption;
  // An option keeps a plain number in m_data, so the value itself is compared.
  b.m_data = -1;
  EXPECT_FALSE(a.IsEqual(b));
  a.m_nType = kCellOption;
  a.m_data = -1;
  EXPECT_TRUE(a.IsEqual(b));
  // The fills belong to the type too: one changed fill makes two otherwise equal options differ.
  a.m_fills[2].ParseText(L"Red");
  EXPECT_FALSE(a.IsEqual(b));
  // Two links that differ only in the face are different types.
  CCellType l1, l2;
  l1.m_nType = l2.m_nType = kCellHyperlink;
  auto* p1 = new CHyperlinkSettings;
  auto* p2 = new CHyperlinkSettings;
  l1.m_data = reinterpret_cast<INT_PTR>(p1);
  l2.m_data = reinterpret_cast<INT_PTR>(p2);
  // The two pointers differ, yet the types are equal: for this kind the settings behind m_data are
  // compared, not the addresses.
  EXPECT_TRUE(l1.IsEqual(l2));
  p2->m_font.DeleteObject();
  p2->m_font.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
  EXPECT_FALSE(l1.IsEqual(l2));
  l1.DeleteSettings();
  l2.DeleteSettings();
  CCellType f1, f2;
  f1.m_nType = f2.m_nType = kCellFlashing;
  auto* q1 = new CFlashingSettings;
  auto* q2 = new CFlashingSettings;
  f1.m_data = reinterpret_cast<INT_PTR>(q1);
  f2.m_data = reinterpret_cast<INT_PTR>(q2);
  q2->m_nElapsed = 99;  // the phase is not part of the type
  EXPECT_TRUE(f1.IsEqual(f2));
  // The interval, unlike the elapsed time, is a setting, so changing it alone makes the types
  // differ.
  q2->m_nInterval = 100;
  EXPECT_FALSE(f1.IsEqual(f2));
  f1.DeleteSettings();
  f2.DeleteSettings();
}

TEST(EditTableHeader, RecordsKeepEverySizeAndOldOnesNoCurrentSizes) {
  CHeader h;
  h.m_nHeaderFlags = 0x2D;
  h.m_lineColor.Parse(L"Red");
  h.m_nToolNumber = 7;
  // 55.5 and the other sizes have exact binary forms, so the floats can be compared for equality
  // after the round trip.
  h.m_fWidth = 55.5f;
  h.m_fHeight = 21;
  h.m_fWidthCurrent = 80;
  h.m_fHeightCurrent = 30;
  h.m_strText = L"Title";
  // The text and the merge count live in the cell part of the header, so they show that the cell's
  // record is read from the right place after the header's own fields.
  h.m_nMergeCols = 2;
  CZELBinaryBuffer buffer;
  ASSERT_TRUE(h.Write(buffer));
  const std::vector<BYTE> bytes = Bytes(buffer);
  CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
  CHeader back;
  back.Read(reader, 2);
  EXPECT_EQ(back.m_nHeaderFlags, 0x2D);
  EXPECT_EQ(back.m_lineColor.GetText(), L"Red");
  EXPECT_EQ(back.m_nToolNumber, 7);
  EXPECT_EQ(back.m_fWidth, 55.5f);
  EXPECT_EQ(back.m_fHeight, 21.0f);
  EXPECT_EQ(back.m_fWidthCurrent, 80.0f);
  EXPECT_EQ(back.m_fHeightCurrent, 30.0f);
  EXPECT_EQ(back.m_strText, L"Title");
  EXPECT_EQ(back.m_nMergeCols, 2);
  EXPECT_EQ(reader.GetBytesLeft(), 0u);

  // Version 1 has no sizes when current: its cell record follows the sizes.
  CZELBinaryBuffer old;
  // The old layout is built by hand, as Write stores the current sizes too: flags, line colour,
  // tool number, width, height and then the cell.
  old.WriteByte(0x83);
  old.WriteString(L"Auto", TRUE);
  old.WriteInt(0);
  old.WriteFloat(10);
  old.WriteFloat(12);
  CCell cell;
  cell.m_strText = L"old";
  cell.Write(old);
  const std::vector<BYTE> oldBytes = Bytes(old);
  CZELBinaryReader r1(oldBytes.data(), static_cast<UINT>(oldBytes.size()));
  CHeader h1;
  h1.Read(r1, 1);
  // -1 marks a size when current as not given. Had Read looked for these floats, it would have
  // eaten the start of the cell record and the text below would be wrong.
  EXPECT_EQ(h1.m_fWidthCurrent, -1.0f);
  EXPECT_EQ(h1.m_fHeightCurrent, -1.0f);
  EXPECT_EQ(h1.m_fHeight, 12.0f);
  EXPECT_EQ(h1.m_strText, L"old");

  // Widths: hidden is 0; current takes the larger.
  EXPECT_EQ(back.GetWidth(FALSE), 55);
  // The current width of 80 beats the normal 55.5. Without the current flag that 55.5 is cut to
  // 55, not rounded up.
  EXPECT_EQ(back.GetWidth(TRUE), 80);
  back.m_nHeaderFlags &= ~kHeaderShown;
  // Hidden wins over everything: without the shown bit even the current width of 80 gives 0.
  EXPECT_EQ(back.GetWidth(TRUE), 0);
  // The copy keeps every header field and the cell's picture number.
  h.m_nImageIndex = 4;
  CHeader copy(h);
  EXPECT_EQ(copy.m_fWidthCurrent, 80.0f);
  EXPECT_EQ(copy.m_nImageIndex, 4);
  // The text is not copied, so a header made from another takes its layout and starts without a
  // title.
  EXPECT_TRUE(copy.m_strText.IsEmpty());
}

TEST(EditTableHeader, CellCopyClearsTheCheckAndKeepsPicturesOnlyWhenAsked) {
  CCell source;
  source.m_strText = L"x";
  source.m_nFlags = 7;
  source.m_nImageIndex = 3;
  // A negative merge count is a legal value and must pass through the copy with its sign.
  source.m_nMergeRows = -1;
  CCell plain(source, FALSE);
  EXPECT_TRUE(plain.m_strText.IsEmpty());
  // 7 is binary 111 and 4 is binary 100: the two lowest bits are cleared and the third is kept.
  EXPECT_EQ(plain.m_nFlags, 4u);
  // -1 stands for no picture number.
  EXPECT_EQ(plain.m_nImageIndex, -1);
  EXPECT_EQ(plain.m_nMergeRows, -1);
  CCell kept(source, TRUE);
  EXPECT_EQ(kept.m_nImageIndex, 3);
}

TEST(EditTableHeader, CellRecordsKeepAPictureThatNoLongerLoads) {
  // The record is laid out by hand in the order Read takes it: flags, text, picture number, two
  // merge counts, and a flag that tells whether a picture's source, frame count and colour follow.
  auto record = [](bool bPicture) {
    CZELBinaryBuffer b;
    b.WriteInt(5);
    b.WriteString(L"text", TRUE);
    b.WriteInt(2);
    b.WriteChar(1);
    b.WriteChar(0);
    b.WriteBool(bPicture);
    if (bPicture) {
      b.WriteString(L"Z:\\no\\such\\picture.png", TRUE);
      b.WriteInt(3);
      b.WriteString(L"None", TRUE);
    }
    return Bytes(b);
  };
  for (bool bPicture : {false, true}) {
    const std::vector<BYTE> bytes = record(bPicture);
    CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
    CCell cell;
    cell.Read(reader, 4);
    EXPECT_EQ(cell.m_nFlags, 5u);
    EXPECT_EQ(cell.m_strText, L"text");
    EXPECT_EQ(cell.m_nImageIndex, 2);
    EXPECT_EQ(cell.m_nMergeCols, 1);
    EXPECT_EQ(reader.GetBytesLeft(), 0u);
    if (!bPicture) {
      // Without the flag nothing more is read and the cell keeps a null picture pointer, so code
      // that uses m_pImage has to check it.
      EXPECT_EQ(cell.m_pImage, nullptr);
      continue;
    }
    ASSERT_NE(cell.m_pImage, nullptr) << "an empty picture keeps its settings";
    EXPECT_EQ(cell.m_pImage->GetHeight(), 0);
    // Written again it has no source: a picture names only what last loaded.
    CZELBinaryBuffer again;
    ASSERT_TRUE(cell.Write(again));
    // The path has 22 characters of two bytes, so the new record is 44 bytes shorter. Its length
    // prefix stays, and so do the frame count and the colour; dropping either would shrink the
    // record further.
    EXPECT_EQ(Bytes(again).size(), bytes.size() - 2 * wcslen(L"Z:\\no\\such\\picture.png"));
  }
}

// A cell record with its own picture: a strip that loads comes back with its
// source, frame count and transparent colour; one whose file is gone comes
// back as an empty picture that still carries the stored frame count and
// colour, so that the cell's next record and its CellImage text keep them.
TEST(EditTableHeader, CellRecordsCarryTheirOwnPicture) {
  zel::testing::TempDir dir;
  const std::wstring strip = dir.Path() + L"\\strip.bmp";
  struct Case {
    bool bGone;
    int nFrames;
    const wchar_t* colour;
  };
  const Case cases[] = {{false, 3, L"None"}, {false, 2, L"255"}, {false, 1, L"Auto"},
                        {true, 3, L"None"},  {true, 2, L"255"}};
  for (const Case& c : cases) {
    // Six squares 4 pixels wide make a strip of 24, which divides evenly into 1, 2 or 3 frames:
    // 24, 12 or 8 pixels each.
    const std::string file = zel::testing::StripBmp(4, 4, {RGB(255, 0, 0), RGB(0, 255, 0),
                                                          RGB(0, 0, 255), RGB(9, 9, 9),
                                                          RGB(1, 2, 3), RGB(4, 5, 6)});
    // The strip is written anew for every row, because the rows marked as gone delete it.
    HANDLE h = ::CreateFileW(strip.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD n = 0;
    ::WriteFile(h, file.data(), static_cast<DWORD>(file.size()), &n, nullptr);
    ::CloseHandle(h);
    CCell source;
    source.m_strText = L"pic";
    source.m_pImage = new CZELImage;
    ASSERT_TRUE(source.m_pImage->Load(strip.c_str()));
    source.m_pImage->SetFrameCount(c.nFrames);
    source.m_pImage->SetTransparentColor(c.colour);
    // The setters are checked before anything is written, so a later mismatch can only come from
    // the record.
    ASSERT_EQ(source.m_pImage->GetFrameCount(), c.nFrames);
    ASSERT_EQ(source.m_pImage->GetTransparentColor(), c.colour);
    CZELBinaryBuffer buffer;
    ASSERT_TRUE(source.Write(buffer));
    const std::vector<BYTE> bytes = Bytes(buffer);
    // The order matters: the picture has to load and be written while the file exists, and only
    // the read may find it missing.
    if (c.bGone) {
      ASSERT_TRUE(::DeleteFileW(strip.c_str()));
    }

    CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
    CCell cell;
    cell.Read(reader, 4);
    EXPECT_EQ(reader.GetBytesLeft(), 0u);
    EXPECT_EQ(cell.m_strText, L"pic");
    ASSERT_NE(cell.m_pImage, nullptr);
    const std::wstring what = std::to_wstring(c.nFrames) + L" " + c.colour + (c.bGone ? L" gone" : L"");
    if (c.bGone) {
      EXPECT_TRUE(cell.m_pImage->IsEmpty()) << what;
      EXPECT_EQ(cell.m_pImage->GetHeight(), 0) << what;
    } else {
      EXPECT_FALSE(cell.m_pImage->IsEmpty()) << what;
      EXPECT_EQ(std::wstring(cell.m_pImage->GetSource()), strip) << what;
      EXPECT_EQ(cell.m_pImage->GetFrameCount(), c.nFrames) << what;
      EXPECT_EQ(cell.m_pImage->GetFrameWidth(), 24 / c.nFrames) << what;
    }

    // The next record, of the cell and of a copy that keeps its content.
    CCell copy(cell, TRUE);
    // The copy is written too, since it has to carry the picture's settings even when there is no
    // image behind them.
    for (CCell* p : {&cell, &copy}) {
      CZELBinaryBuffer again;
      ASSERT_TRUE(p->Write(again));
      const std::vector<BYTE> next = Bytes(again);
      CZELBinaryReader r(next.data(), static_cast<UINT>(next.size()));
      // A record has no field marks, so the flags, text, picture number and both merge counts are
      // read in order just to reach the picture flag.
      r.ReadInt();
      r.ReadString();
      r.ReadInt();
      r.ReadChar();
      r.ReadChar();
      ASSERT_TRUE(r.ReadBool()) << what;
      EXPECT_EQ(std::wstring(r.ReadString()), c.bGone ? L"" : strip) << what;
      EXPECT_EQ(r.ReadInt(), c.nFrames) << what;
      EXPECT_EQ(std::wstring(r.ReadString()), c.colour) << what;
      EXPECT_EQ(r.GetBytesLeft(), 0u) << what;
    }
  }
}

TEST(EditTableHeaderLocations, FindAndEditKeepTheOrder) {
  CHeaderLocationList list;
  // A new list is not empty: it starts with the single entry 0.
  EXPECT_EQ(list.GetSize(), 1);
  EXPECT_EQ(list.GetAt(0), 0);
  for (int v : {5, 2, 9, 2}) list.Insert(v);
  // Inserting 5, 2, 9 and 2 gives 0, 2, 5, 9: the entries are sorted and the second 2 is dropped.
  EXPECT_EQ(list.GetSize(), 4);
  struct Case {
    int value;
    int index;
    int atOrBefore;
    bool contains;
  };
  // Find gives the index of the last entry not above the value: 4 lies between 2 and 5, so it
  // gives index 1 and entry 2. Past the end, 100 gives the last entry. A value below all entries,
  // such as -3, still gives the first one, so only Contains tells whether the value is there.
  for (const Case& c :
       {Case{0, 0, 0, true}, Case{1, 0, 0, false}, Case{2, 1, 2, true}, Case{4, 1, 2, false},
        Case{5, 2, 5, true}, Case{100, 3, 9, false}, Case{-3, 0, 0, false}}) {
    EXPECT_EQ(list.Find(c.value), c.index) << c.value;
    EXPECT_EQ(list.FindAtOrBefore(c.value), c.atOrBefore) << c.value;
    EXPECT_EQ(list.Contains(c.value), c.contains) << c.value;
  }
  // Remove reports whether the value was found, so the second call returns false. The list is now
  // 0, 2, 9.
  EXPECT_TRUE(list.Remove(5));
  EXPECT_FALSE(list.Remove(5));
  EXPECT_EQ(list.GetAt(2), 9);
  bool bThrown = false;
  try {
    // Three entries are left, so index 3 is the first one out of range, and GetAt throws instead
    // of giving a default.
    list.GetAt(3);
  } catch (CException* e) {
    // The exception arrives by pointer, and the catcher releases it with Delete, as MFC exceptions
    // require.
    e->Delete();
    bThrown = true;
  }
  EXPECT_TRUE(bThrown);
  CZELBinaryBuffer buffer;
  ASSERT_TRUE(list.Write(buffer));
  const std::vector<BYTE> bytes = Bytes(buffer);
  CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
  CHeaderLocationList back;
  back.Read(reader);
  // The new list already held its own 0, so a size of 3 shows that Read replaces the entries and
  // does not add to them.
  EXPECT_EQ(back.GetSize(), 3);
  EXPECT_EQ(back.GetAt(1), 2);
  // A count larger than the record reads what is there.
  const BYTE huge[] = {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0};
  // The first four bytes, lowest first, are a count of 0x7FFFFFFF, with a single int behind them.
  // Read must not trust the count for its loop or for reserving memory.
  CZELBinaryReader r2(huge, sizeof(huge));
  back.Read(r2);
  EXPECT_EQ(back.GetSize(), 1);
}

TEST(EditTableGridLines, LookupsPastTheEndGiveTheDefaultEntry) {
  CGridLines lines;
  // GetLast on an empty list gives the default entry, whose index -1 tells it from a real line.
  EXPECT_EQ(lines.GetLast().m_nIndex, -1);
  lines.Add(CGridLine(40, 0));
  lines.Add(CGridLine(100, 3));
  EXPECT_EQ(lines.GetLast().m_nPosition, 100);
  EXPECT_EQ(lines.GetAt(1).m_nIndex, 3);
  // Index 2 is the first past the two lines. Position 0 alone could be a real line, so callers
  // have to look at the index.
  EXPECT_EQ(lines.GetAt(2).m_nPosition, 0);
  EXPECT_EQ(lines.GetAt(2).m_nIndex, -1);
}

}  // namespace

namespace {

// Records come from the host's init data: mutated bytes of valid records,
// read at every version, never crash and leave usable objects.
TEST(EditTableRecords, MutatedRecordsReadWithoutHarm) {
  // The order of the seeds matters: the appearance is first, the header last and the cell types
  // lie between. The loop below picks the class to read with from the seed's place alone.
  std::vector<std::vector<BYTE>> seeds;
  {
    CAppearance a;
    a.SetAttribute(0, kAttrTextColor, L"Red");
    a.SetAttribute(4, kAttr2PromptText, L"p");
    CZELBinaryBuffer b;
    a.Write(b);
    seeds.push_back(Bytes(b));
  }
  for (int kind : {kCellText, kCellCheckBox, kCellHyperlink, kCellFlashing, kCellCombo}) {
    CCellType t;
    t.m_nType = kind;
    // These two kinds keep a settings object behind m_data, so one is supplied before Write; the
    // other kinds leave m_data at its default.
    if (kind == kCellHyperlink) t.m_data = reinterpret_cast<INT_PTR>(new CHyperlinkSettings);
    if (kind == kCellFlashing) t.m_data = reinterpret_cast<INT_PTR>(new CFlashingSettings);
    CZELBinaryBuffer b;
    t.Write(b);
    // The settings can go now, since the bytes are already in the buffer.
    t.DeleteSettings();
    seeds.push_back(Bytes(b));
  }
  {
    CHeader h;
    h.m_strText = L"Title";
    CZELBinaryBuffer b;
    h.Write(b);
    seeds.push_back(Bytes(b));
  }
  // A fixed seed gives the same sequence on every run, so a failing round can be repeated.
  std::mt19937 rng(0x22);
  for (int i = 0; i < 20000; ++i) {
    const size_t nSeed = rng() % seeds.size();
    std::vector<BYTE> bytes = seeds[nSeed];
    // One to six changes for each record. Removals can use up all the bytes, and the empty check
    // then prevents a remainder by zero.
    for (int k = 1 + static_cast<int>(rng() % 6); k > 0 && !bytes.empty(); --k) {
      const size_t at = rng() % bytes.size();
      // A byte is overwritten, removed or inserted. The last two shift everything behind them, so
      // Read takes lengths, counts and flags from bytes that meant something else.
      switch (rng() % 3) {
        case 0:
          bytes[at] = static_cast<BYTE>(rng());
          break;
        case 1:
          bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
          break;
        default:
          bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<BYTE>(rng()));
          break;
      }
    }
    // The version is drawn apart from the record, so data is also read under numbers it was not
    // written for.
    const int nVersion = 1 + static_cast<int>(rng() % 4);
    CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
    if (nSeed == 0) {
      CAppearance a;
      a.Read(reader, nVersion);
      CAppearance copy(a);
      // Even values from damaged bytes must survive a copy and compare equal to their source.
      ASSERT_TRUE(copy == a);
    } else if (nSeed == seeds.size() - 1) {
      CHeader h;
      h.Read(reader, nVersion);
      CHeader copy(h);
      ASSERT_EQ(copy.m_nHeaderFlags, h.m_nHeaderFlags);
    } else {
      CCellType t;
      t.Read(reader, nVersion);
      // Whatever the bytes say, Read must leave a kind from 0 to 9 other than 4, 5 and 6. The kind
      // decides whether m_data is a number or a pointer, so an unknown one must not get through.
      ASSERT_TRUE(t.m_nType >= 0 && t.m_nType <= 9 && !(t.m_nType >= 4 && t.m_nType <= 6));
      ASSERT_TRUE(t.IsEqual(t));
      // Each round releases its settings. Hyperlink settings hold a font, and thousands of rounds
      // without this could use up the GDI handles a process may have.
      t.DeleteSettings();
    }
  }
}

}  // namespace
