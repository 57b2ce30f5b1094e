// Item styles: defaults, copies, equality, the archive form and the style
// manager's sharing and counts.
#include <gtest/gtest.h>

#include <functional>

#include "TreeTesting.h"
#include "zel/testing/ArchiveBytes.h"

using namespace zel::tree_testing;
using zel::testing::ArchiveBytes;
using zel::testing::Bytes;
using zel::testing::LoadArchive;

namespace {

// Reads the font's description back from GDI. The structure starts zeroed, so a failed call gives
// an empty face name and height 0 instead of stale memory. The result is a copy: changing it
// leaves the style's font as it was.
LOGFONTW LogFontOf(const CZELTreeItemStyle& style) {
  LOGFONTW lf = {};
  ::GetObjectW(style.m_font.m_hObject, sizeof(lf), &lf);
  return lf;
}

TEST(TreeItemStyle, DefaultsAndTheBuiltInStyle) {
  const CZELTreeItemStyle style;
  EXPECT_EQ(style.m_nHeight, 16);
  EXPECT_TRUE(style.m_fillBack.IsNone());
  EXPECT_EQ(style.m_fillBack.GetText(), CString(L"None"));
  EXPECT_EQ(style.m_clrText.GetText(), CString(L"None"));
  EXPECT_EQ(style.m_nFlags, 0x10B1);
  EXPECT_EQ(style.m_nSwatchWidth, 13);
  EXPECT_EQ(style.m_nSwatchHeight, 13);
  EXPECT_TRUE(style.m_strConversion.IsEmpty());
  // DT_LEFT is 0, so this value equals DT_VCENTER alone.
  EXPECT_EQ(style.m_nAlignment, DT_LEFT | DT_VCENTER);
  EXPECT_EQ(style.m_nDataType, 2);
  // A style built directly has no users and is in no manager's list; both change only once a
  // manager takes it, as the manager tests below show.
  EXPECT_EQ(style.GetRefCount(), 0);
  EXPECT_FALSE(style.IsListed());
  // Under Wine the icon-title font is "MS Shell Dlg".
  const LOGFONTW lf = LogFontOf(style);
  EXPECT_STREQ(lf.lfFaceName, L"MS Shell Dlg");
  // A negative height asks GDI for a character height, here 11 units, not a cell height.
  EXPECT_EQ(lf.lfHeight, -11);

  const CZELTreeItemStyle& builtIn = CZELTreeItemStyle::GetDefault();
  // Compares contents, not addresses: the built-in style is a separate object.
  EXPECT_TRUE(builtIn == style);
  EXPECT_FALSE(builtIn.IsListed());
}

// Each change of one member, applied to a copy of a default style.
struct StyleChange {
  // Printed with a failed check, since all the rows run through the same loop.
  const char* name;
  std::function<void(CZELTreeItemStyle&)> apply;
  // The result expected from comparing the changed copy with the unchanged base.
  bool stillEqual;
};

// A GDI font cannot be edited in place, so a new one is made from the changed description. The
// description must be read before DeleteObject, which destroys the handle it comes from, and the
// old font must be gone before Attach, which expects an empty CFont. The callback is a plain
// function pointer, so only lambdas without captures fit.
void SetFontField(CZELTreeItemStyle& style, void (*change)(LOGFONTW&)) {
  LOGFONTW lf = LogFontOf(style);
  change(lf);
  style.m_font.DeleteObject();
  style.m_font.Attach(::CreateFontIndirectW(&lf));
}

// A row that expects inequality must set a value other than the default, such as height 20 against
// 16 or swatch width 9 against 13; setting the default again would leave the styles equal and fail
// the row. A new member that counts in the comparison needs a row of its own here.
const StyleChange kChanges[] = {
    {"height", [](CZELTreeItemStyle& s) { s.m_nHeight = 20; }, false},
    {"fill", [](CZELTreeItemStyle& s) { s.m_fillBack.ParseText(L"Red"); }, false},
    {"text colour", [](CZELTreeItemStyle& s) { s.m_clrText.Parse(L"Blue"); }, false},
    {"flags", [](CZELTreeItemStyle& s) { s.SetFlag(CZELTreeItemStyle::kHyperlink, TRUE); }, false},
    {"swatch width", [](CZELTreeItemStyle& s) { s.m_nSwatchWidth = 9; }, false},
    {"swatch height", [](CZELTreeItemStyle& s) { s.m_nSwatchHeight = 9; }, false},
    {"font height",
     [](CZELTreeItemStyle& s) { SetFontField(s, [](LOGFONTW& lf) { lf.lfHeight = -20; }); }, false},
    {"font weight",
     [](CZELTreeItemStyle& s) { SetFontField(s, [](LOGFONTW& lf) { lf.lfWeight = 700; }); }, false},
    {"font italic",
     [](CZELTreeItemStyle& s) { SetFontField(s, [](LOGFONTW& lf) { lf.lfItalic = 1; }); }, false},
    {"font underline",
     [](CZELTreeItemStyle& s) { SetFontField(s, [](LOGFONTW& lf) { lf.lfUnderline = 1; }); },
     false},
    {"font strike-out",
     [](CZELTreeItemStyle& s) { SetFontField(s, [](LOGFONTW& lf) { lf.lfStrikeOut = 1; }); },
     false},
    {"font face",
     [](CZELTreeItemStyle& s) {
       // lfFaceName holds 32 characters with the terminator; this name takes 7.
       SetFontField(s, [](LOGFONTW& lf) { wcscpy(lf.lfFaceName, L"Tahoma"); });
     },
     false},
    {"conversion", [](CZELTreeItemStyle& s) { s.m_strConversion = L"MD2"; }, false},
    {"alignment", [](CZELTreeItemStyle& s) { s.m_nAlignment = DT_RIGHT | DT_BOTTOM; }, false},
    {"data type", [](CZELTreeItemStyle& s) { s.m_nDataType = 1; }, false},
    // Neither the font's character set nor its width counts.
    {"font charset",
     [](CZELTreeItemStyle& s) {
       SetFontField(s, [](LOGFONTW& lf) { lf.lfCharSet = SYMBOL_CHARSET; });
     },
     true},
    {"font width",
     [](CZELTreeItemStyle& s) { SetFontField(s, [](LOGFONTW& lf) { lf.lfWidth = 7; }); }, true},
};

TEST(TreeItemStyle, EqualityAndCopiesMemberByMember) {
  const CZELTreeItemStyle base;
  for (const StyleChange& change : kChanges) {
    // Each change works on a fresh copy, so base stays at the defaults and no row sees the change
    // of the row before it.
    CZELTreeItemStyle changed(base);
    // The comparison after the change means something only if the copy was equal before it.
    ASSERT_TRUE(changed == base) << change.name;
    change.apply(changed);
    EXPECT_EQ(changed == base, change.stillEqual) << change.name;
    // Copies carry the change, whichever way they are made.
    CZELTreeItemStyle copy(changed);
    EXPECT_TRUE(copy == changed) << change.name;
    // Starts from the defaults, so for a row that breaks equality the next check passes only if
    // CopyFrom really carried the changed member over.
    CZELTreeItemStyle target;
    target.CopyFrom(changed);
    EXPECT_TRUE(target == changed) << change.name;
    // The use count and the listed mark belong to the object and not to the appearance, so a copy
    // starts without either.
    EXPECT_EQ(copy.GetRefCount(), 0);
    EXPECT_FALSE(copy.IsListed());
  }
  // Conversions compare with case.
  CZELTreeItemStyle a, b;
  a.m_strConversion = L"md2";
  b.m_strConversion = L"MD2";
  EXPECT_FALSE(a == b);
}

TEST(TreeItemStyleArchive, StoresVersionTwoAsExactBytes) {
  // The numbers set here differ from the defaults and from each other, so that a field left out or
  // stored in the wrong place shows up in the bytes. 300 does not fit in one byte, which also
  // checks the width of the swatch height.
  CZELTreeItemStyle style;
  style.m_nHeight = 21;
  style.m_nFlags = 0x4123;
  style.m_strConversion = L"MD2";
  style.m_nAlignment = DT_CENTER | DT_BOTTOM;
  style.m_fillBack.ParseText(L"Red");
  style.m_clrText.Parse(L"Blue");
  style.m_nSwatchWidth = 7;
  style.m_nSwatchHeight = 300;

  // The expected order is version, flags, height, conversion, alignment, fill, text colour, swatch
  // width, swatch height. Changing this order, or adding a field without a new version number,
  // makes stored data unreadable.
  Bytes expected;
  AppendInt(expected, 2);
  AppendInt(expected, 0x4123);
  AppendInt(expected, 21);
  AppendString(expected, L"MD2");
  AppendInt(expected, DT_CENTER | DT_BOTTOM);
  // The fill and the colour write their own bytes, so this test fixes their place in the style's
  // record and not their inner format.
  AppendBytes(expected, ArchiveBytes([&](CArchive& ar) { style.m_fillBack.Serialize(ar); }));
  AppendBytes(expected, ArchiveBytes([&](CArchive& ar) { style.m_clrText.Serialize(ar); }));
  AppendInt(expected, 7);
  AppendInt(expected, 300);
  const Bytes stored = ArchiveBytes([&](CArchive& ar) { style.Serialize(ar); });
  EXPECT_EQ(stored, expected);

  // Loading gives the same appearance; the type is not archived.
  CZELTreeItemStyle loaded;
  loaded.m_nDataType = 5;
  // The same Serialize call stores or loads, depending on the mode of the archive.
  LoadArchive(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  loaded.m_nDataType = style.m_nDataType;
  EXPECT_TRUE(loaded == style);
}

// A version 1 record ends after the text colour. The test writes one by hand, because storing a
// style produces version 2.
TEST(TreeItemStyleArchive, VersionOneHasNoSwatchSize) {
  Bytes bytes;
  AppendInt(bytes, 1);
  AppendInt(bytes, 0x0012);
  AppendInt(bytes, 30);
  AppendString(bytes, L"");
  AppendInt(bytes, DT_RIGHT);
  CColorFill fill;
  fill.ParseText(L"Green");
  AppendBytes(bytes, ArchiveBytes([&](CArchive& ar) { fill.Serialize(ar); }));
  CColorString color(L"Red");
  AppendBytes(bytes, ArchiveBytes([&](CArchive& ar) { color.Serialize(ar); }));
  // What follows belongs to the next object and must stay unread.
  AppendInt(bytes, 0x55555555);

  CZELTreeItemStyle loaded;
  int next = 0;
  LoadArchive(bytes, [&](CArchive& ar) {
    loaded.Serialize(ar);
    // Reads on in the same archive. Had the load taken two more integers for a swatch size, the
    // marker would already be used up and this read would not return it.
    ar >> next;
  });
  EXPECT_EQ(next, 0x55555555);
  EXPECT_EQ(loaded.m_nFlags, 0x0012);
  EXPECT_EQ(loaded.m_nHeight, 30);
  EXPECT_EQ(loaded.m_nAlignment, DT_RIGHT);
  EXPECT_TRUE(loaded.m_fillBack == fill);
  EXPECT_TRUE(loaded.m_clrText == color);
  // The record holds no swatch size, so both sides keep the 13 that the constructor gave them.
  EXPECT_EQ(loaded.m_nSwatchWidth, 13);
  EXPECT_EQ(loaded.m_nSwatchHeight, 13);
}

// --- The manager, on a manager of the test's own -----------------------------

TEST(TreeItemStyleManager, AcquireSharesEqualStyles) {
  // A local manager starts empty, so the counts below do not depend on styles used elsewhere.
  CZELTreeItemStyleManager manager;
  CZELTreeItemStyle prototype;
  CZELTreeItemStyle* a = manager.AcquireStyle(prototype);
  // The temporary is gone after this statement, yet b stays usable because it points to the listed
  // style.
  CZELTreeItemStyle* b = manager.AcquireStyle(CZELTreeItemStyle(prototype));
  EXPECT_EQ(a, b);
  // The manager hands out an object of its own, so the caller may go on changing the prototype, as
  // the height change below does, without touching the shared style.
  EXPECT_NE(a, &prototype);
  EXPECT_EQ(a->GetRefCount(), 2);
  EXPECT_TRUE(a->IsListed());
  EXPECT_EQ(manager.GetCount(), 1);

  prototype.m_nHeight = 40;
  CZELTreeItemStyle* c = manager.AcquireStyle(prototype);
  EXPECT_NE(c, a);
  EXPECT_EQ(c->GetRefCount(), 1);
  EXPECT_EQ(manager.GetCount(), 2);
  EXPECT_EQ(manager.GetAt(1), c);
  // An index past the end gives null; the valid ones are 0 and 1 here.
  EXPECT_EQ(manager.GetAt(2), nullptr);

  // Releasing takes the address of the pointer and clears it. c was the only user, so its style
  // leaves the list and the count falls from 2 to 1.
  manager.ReleaseStyle(&c);
  EXPECT_EQ(c, nullptr);
  EXPECT_EQ(manager.GetCount(), 1);
  // Two users share this style, so the first release only lowers its count from 2 to 1 and b
  // remains valid. The second release removes the entry.
  manager.ReleaseStyle(&a);
  EXPECT_EQ(b->GetRefCount(), 1);
  EXPECT_EQ(manager.GetCount(), 1);
  manager.ReleaseStyle(&b);
  EXPECT_EQ(manager.GetCount(), 0);
}

TEST(TreeItemStyleManager, ReplaceAdoptsOrShares) {
  CZELTreeItemStyleManager manager;
  CZELTreeItemStyle* first = nullptr;
  CZELTreeItemStyle* second = nullptr;

  // An empty slot adopts a new style.
  auto* tall = new CZELTreeItemStyle;
  tall->m_nHeight = 30;
  // The manager takes over the object made with new, so the test never deletes a style it has
  // passed in.
  manager.ReplaceStyle(&first, tall);
  EXPECT_EQ(first, tall);
  EXPECT_EQ(tall->GetRefCount(), 1);

  // An equal new style is dropped in favour of the listed one.
  auto* tallToo = new CZELTreeItemStyle(*tall);
  // From here on tallToo must not be used: the slot points to tall, and the object passed in is
  // gone.
  manager.ReplaceStyle(&second, tallToo);
  EXPECT_EQ(second, tall);
  EXPECT_EQ(tall->GetRefCount(), 2);
  EXPECT_EQ(manager.GetCount(), 1);

  // The sole user replacing its style with an equal copy: the count of
  // styles and the count of the style stay.
  auto* other = new CZELTreeItemStyle;
  // The slot gives up its share of tall, whose count falls from 2 to 1, and adopts the new style,
  // so two styles are listed.
  manager.ReplaceStyle(&second, other);
  EXPECT_EQ(manager.GetCount(), 2);
  auto* otherToo = new CZELTreeItemStyle(*other);
  manager.ReplaceStyle(&second, otherToo);
  EXPECT_EQ(manager.GetCount(), 2);
  EXPECT_EQ(second->GetRefCount(), 1);
  // Looks through the slot and not through other or otherToo, since only the slot is sure to point
  // to the style that was kept.
  EXPECT_TRUE(*second == CZELTreeItemStyle());

  // Missing parts: no new style changes nothing; no slot drops the new one.
  manager.ReplaceStyle(&first, nullptr);
  EXPECT_EQ(first, tall);
  manager.ReplaceStyle(nullptr, new CZELTreeItemStyle);
  EXPECT_EQ(manager.GetCount(), 2);

  // A listed style handed in again gains a user and no second entry.
  manager.ReplaceStyle(&second, tall);
  EXPECT_EQ(second, tall);
  EXPECT_EQ(tall->GetRefCount(), 2);
  EXPECT_EQ(manager.GetCount(), 1);
  // Putting a style into the slot that already holds it must balance out: one user gained, one
  // given up, and the count stays 2.
  manager.ReplaceStyle(&second, tall);
  EXPECT_EQ(tall->GetRefCount(), 2);

  manager.ReleaseStyle(&first);
  manager.ReleaseStyle(&second);
  EXPECT_EQ(manager.GetCount(), 0);
}

}  // namespace
