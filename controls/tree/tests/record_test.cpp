// The item record and the item properties: default texts, round trips,
// each field's input, sharing of styles through records, images and fields.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "TreeTesting.h"
// After windows.h.
#include <FreeImage.h>

#include "core/graphics/ZELImage.h"
#include "core/helpers/StringArgs.h"
#include "core/values/ZELData.h"
#include "zel/testing/TempDir.h"

using namespace zel::tree_testing;
using Item = CZELTreeItem;

namespace {

CZELTreeItemStyleManager& Manager() { return CZELTreeItemStyleManager::Get(); }

// The record field (from 0) of the item's record with delimiter d.
CString FieldOf(const CZELTreeItem& item, int index, WCHAR d) {
  CStringArgs fields(Format(item, d), d);
  EXPECT_EQ(fields.GetCount(), 17);
  return fields.GetAt(index);
}

// A record that sets only the field (from 0).
CString RecordWith(int index, const CString& text, WCHAR d) {
  CString record;
  for (int i = 0; i < 17; ++i) {
    if (i) record += d;
    if (i == index) record += text;
  }
  return record;
}

TEST(TreeItemRecord, DefaultRecordWithFieldMarks) {
  std::unique_ptr<Item> item(NewItem(L"K"));
  const CString font = DefaultFontText();
  // The font fields are always at @SVM: the Wine icon-title font at -11.
  EXPECT_EQ(font.Find(CString(L"MS Shell Dlg") + g_chSVM + L"-11" + g_chSVM), 0);
  const CString expected = Join(
      {L"", Sub({L"Text", L""}), L"", L"", Sub({L"None", L"None"}), font, Sub({L"Left", L"Center"}),
       L"N", L"None", L"1", L"16", L"0", L"1", L"None", L"Left", Sub({L"13", L"13"}), L""},
      g_chFM);
  EXPECT_EQ(Format(*item, g_chFM), expected);
  EXPECT_EQ(Get(*item, Item::propItem), expected);

  // The root's default style writes the same; so does a list record, one
  // delimiter lower, with the font still at @SVM.
  CZELTreeItem root;
  EXPECT_EQ(Format(root, g_chFM), expected);
  CStringArgs listFields(Format(root, g_chVM), g_chVM);
  EXPECT_EQ(listFields.GetCount(), 17);
  EXPECT_EQ(listFields.GetAt(1), Join({L"Text", L""}, g_chSVM));
  EXPECT_EQ(listFields.GetAt(5), font);
  EXPECT_EQ(listFields.GetAt(15), Join({L"13", L"13"}, g_chSVM));
}

// Every field set to something other than its default.
CString FullRecord(WCHAR d) {
  const WCHAR sub = static_cast<WCHAR>(d - 1);
  const WCHAR subsub = static_cast<WCHAR>(d - 2);
  const CString font = Join({L"Tahoma", L"12", L"700", L"1", L"", L"", L"", L"", L"1"}, g_chSVM);
  return Join({L"12.5", Join({L"Number", L"MD2"}, sub), L"Folder", L"folder-image",
               Join({L"Red", L"Blue"}, sub), font, Join({L"Right", L"Bottom"}, sub), L"Descending",
               L"Right", L"0", L"24", L"1", L"0", L"Green", L"Right", Join({L"9", L"8"}, sub),
               Join({Join({L"one", L"1"}, subsub), Join({L"two", L"2"}, subsub)}, sub)},
              d);
}

TEST(TreeItemRecord, RoundTripsEndOnOneSharedStyle) {
  for (const WCHAR d : {g_chFM, g_chVM}) {
    std::unique_ptr<Item> first(NewItem(L"A"));
    first->Parse(FullRecord(d), d);
    const CString text = Format(*first, d);
    std::unique_ptr<Item> second(NewItem(L"B"));
    second->Parse(text, d);
    EXPECT_EQ(Format(*second, d), text);
    EXPECT_EQ(second->GetSharedStyle(), first->GetSharedStyle());
    EXPECT_EQ(first->GetSharedStyle()->GetRefCount(), 2);
    EXPECT_EQ(second->GetClass(), CString(L"Folder"));
    EXPECT_EQ(second->GetImageName(), CString(L"folder-image"));
    EXPECT_EQ(second->GetField(L"ONE"), CString(L"1"));
    EXPECT_EQ(second->GetValue()->GetType(), static_cast<int>(CZELData::typeNumber));
    EXPECT_EQ(second->GetSwatchColor().GetText(), first->GetSwatchColor().GetText());
    EXPECT_FALSE(second->GetSwatchColor().IsNone());

    // What the record does not carry keeps styles apart.
    std::unique_ptr<Item> disabled(NewItem(L"C"));
    Set(*disabled, Item::propEnabled, L"0");
    disabled->Parse(text, d);
    EXPECT_EQ(Format(*disabled, d), text);
    EXPECT_NE(disabled->GetSharedStyle(), first->GetSharedStyle());
  }
}

TEST(TreeItemRecord, MissingFieldsChangeNothing) {
  std::unique_ptr<Item> item(NewItem(L"A"));
  item->Parse(FullRecord(g_chFM), g_chFM);
  const CString before = Format(*item, g_chFM);
  CZELTreeItemStyle* style = item->GetSharedStyle();

  const int count = style->GetRefCount();
  const int listed = Manager().GetCount();
  item->Parse(L"7", g_chFM);
  CStringArgs after(Format(*item, g_chFM), g_chFM);
  CStringArgs was(before, g_chFM);
  for (int i = 0; i < 17; ++i)
    EXPECT_EQ(after.GetAt(i), i == 0 ? CString(L"7") : was.GetAt(i)) << i;
  // The sole user may move to an equal new object; nothing else changes.
  EXPECT_EQ(item->GetSharedStyle()->GetRefCount(), count);
  EXPECT_EQ(Manager().GetCount(), listed);

  // Empty, null, all-empty and over-long records.
  for (const CString& record :
       {CString(), RecordWith(-1, L"", g_chFM), RecordWith(-1, L"", g_chFM) + g_chFM + L"x"}) {
    item->Parse(record, g_chFM);
    EXPECT_EQ(Format(*item, g_chFM), after.GetAt(0) + before.Mid(before.Find(g_chFM)));
  }
  item->Parse(nullptr, g_chFM);
  EXPECT_EQ(item->GetText(), Item(*item).GetText());

  // An empty record sorts the children again when the style sorts.
  CZELTreeItem parent(L"P", nullptr, FALSE);
  Set(parent, Item::propSort, L"A");
  for (const wchar_t* t : {L"c", L"a", L"b"}) parent.InsertChild(0, NewItem(t, t), TRUE);
  EXPECT_EQ(parent.GetChild(0)->GetText(), CString(L"b"));
  parent.Parse(L"", g_chFM);
  EXPECT_EQ(parent.GetChild(0)->GetText(), CString(L"a"));
  EXPECT_EQ(parent.GetChild(2)->GetText(), CString(L"c"));
}

TEST(TreeItemRecord, ARecordCutShortIsReadUpToTheCut) {
  // An item list hands each record over where it stands in the whole text:
  // what follows the record's length must not be read.
  const CString full = FullRecord(g_chFM) + g_chFM + L"beyond";
  for (int n = 0; n <= full.GetLength(); ++n) {
    std::unique_ptr<Item> cut(NewItem(L"A"));
    std::unique_ptr<Item> copy(NewItem(L"A"));
    cut->Parse(full.GetString(), n, g_chFM);
    copy->Parse(full.Left(n), g_chFM);
    ASSERT_EQ(Format(*cut, g_chFM), Format(*copy, g_chFM)) << n;
    ASSERT_EQ(cut->GetSharedStyle(), copy->GetSharedStyle()) << n;
  }
}

TEST(TreeItemRecord, RecordsWithoutStyleFieldsKeepTheStyle) {
  // The value, class, image, swatch and named fields live in the item.
  const CString records[] = {
      RecordWith(0, L"7", g_chFM),
      RecordWith(2, L"Folder", g_chFM),
      RecordWith(3, L"folder-image", g_chFM),
      RecordWith(13, L"Green", g_chFM),
      RecordWith(16, Join({L"one", L"1"}, g_chVM), g_chFM),
      Join({L"7", L"", L"Folder"}, g_chFM),
  };
  for (const CString& record : records) {
    std::unique_ptr<Item> item(NewItem(L"A"));
    // The item alone uses this style: were it replaced by an equal copy,
    // the old one would go.
    item->Parse(FullRecord(g_chFM), g_chFM);
    CZELTreeItemStyle* style = item->GetSharedStyle();
    const CString before = Format(*item, g_chFM);
    ASSERT_EQ(style->GetRefCount(), 1);
    const int listed = Manager().GetCount();
    item->Parse(record, g_chFM);
    EXPECT_EQ(item->GetSharedStyle(), style);
    EXPECT_EQ(style->GetRefCount(), 1);
    EXPECT_EQ(Manager().GetCount(), listed);
    CStringArgs after(Format(*item, g_chFM), g_chFM);
    CStringArgs was(before, g_chFM);
    for (int i : {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}) EXPECT_EQ(after.GetAt(i), was.GetAt(i));
  }
  // An item on the built-in default style is given a listed one.
  CZELTreeItem root;
  ASSERT_EQ(root.GetSharedStyle(), nullptr);
  root.Parse(RecordWith(0, L"7", g_chFM), g_chFM);
  ASSERT_NE(root.GetSharedStyle(), nullptr);
  EXPECT_TRUE(*root.GetSharedStyle() == CZELTreeItemStyle::GetDefault());
}

TEST(TreeItemRecord, EachFieldReadsItsInput) {
  CColorString red(L"Red");
  CColorFill blue;
  blue.ParseText(L"Blue");
  CColorFill green;
  green.ParseText(L"Green");
  struct {
    int field;  // from 0
    CString input;
    CString output;
  } cases[] = {
      {1, L"Number", Sub({L"Number", L""})},
      {1, L"nosuch", Sub({L"Text", L""})},
      {1, Sub({L"", L"MD2"}), Sub({L"Text", L"MD2"})},
      {2, L"Folder", L"Folder"},
      {4, L"Red", Sub({red.GetText(), L"None"})},
      {4, Sub({L"", L"Blue"}), Sub({L"None", blue.GetText()})},
      {6, Sub({L"Right", L"Bottom"}), Sub({L"Right", L"Bottom"})},
      {6, L"center", Sub({L"Center", L"Center"})},
      {6, Sub({L"", L"Top"}), Sub({L"Left", L"Top"})},
      {6, Sub({L"bogus", L"bogus"}), Sub({L"Left", L"Top"})},
      {7, L"A", L"A"},
      {7, L"ascending", L"A"},
      {7, L"d", L"D"},
      {7, L"Descending", L"D"},
      {7, L"x", L"N"},
      {7, L"None", L"N"},
      {8, L"L", L"Left"},
      {8, L"left", L"Left"},
      {8, L"1", L"Left"},
      {8, L"-3", L"Left"},
      {8, L"R", L"Right"},
      {8, L"r", L"Right"},
      {8, L"0", L"None"},
      {8, L"n", L"None"},
      {8, L"x", L"None"},
      {9, L"0", L"0"},
      {9, L"x", L"0"},
      {9, L" 7", L"1"},
      {10, L"20", L"20"},
      {10, L" 12px", L"12"},
      {10, L"-4", L"-4"},
      {10, L"abc", L"0"},
      {11, L"1", L"1"},
      {11, L"-1", L"1"},
      {12, L"0", L"0"},
      {13, L"Green", green.GetText()},
      {14, L"r", L"Right"},
      {14, L"Left", L"Left"},
      {14, L"x", L"Left"},
      {15, L"20", Sub({L"20", L"13"})},
      {15, Sub({L"", L"7"}), Sub({L"13", L"7"})},
      {15, Sub({L"5", L"6", L"99"}), Sub({L"5", L"6"})},
  };
  for (const auto& c : cases) {
    std::unique_ptr<Item> item(NewItem(L"K"));
    item->Parse(RecordWith(c.field, c.input, g_chFM), g_chFM);
    EXPECT_EQ(FieldOf(*item, c.field, g_chFM), c.output)
        << c.field << " " << CStringA(c.input).GetString();
  }
}

TEST(TreeItemRecord, FontFieldsKeepWhatIsEmpty) {
  std::unique_ptr<Item> item(NewItem(L"K"));
  // Size 12 points is -16 at 96 pixels per inch; weight and italic set.
  item->Parse(RecordWith(5, Join({L"", L"12", L"700", L"1"}, g_chSVM), g_chFM), g_chFM);
  CStringArgs font(FieldOf(*item, 5, g_chFM), g_chSVM);
  EXPECT_EQ(font.GetCount(), 12);
  EXPECT_EQ(font.GetAt(0), CString(L"MS Shell Dlg"));
  EXPECT_EQ(font.GetAt(1), CString(L"-16"));
  EXPECT_EQ(font.GetAt(2), CString(L"700"));
  EXPECT_EQ(font.GetAt(3), CString(L"1"));
  EXPECT_EQ(Get(*item, Item::propFont), FieldOf(*item, 5, g_chFM));
  // The property takes the same text.
  Set(*item, Item::propFont, Join({L"Tahoma"}, g_chSVM));
  EXPECT_EQ(CStringArgs(Get(*item, Item::propFont), g_chSVM).GetAt(0), CString(L"Tahoma"));
  EXPECT_EQ(CStringArgs(Get(*item, Item::propFont), g_chSVM).GetAt(2), CString(L"700"));
}

TEST(TreeItemProperties, EachPropertyReadsItsInput) {
  struct {
    int index;
    CString input;
    CString output;
  } cases[] = {
      {Item::propChecked, L"2", L"2"},
      {Item::propChecked, L"5", L"1"},
      {Item::propChecked, L"-1", L"1"},
      {Item::propChecked, L"abc", L"0"},
      {Item::propChecked, L"0", L"0"},
      {Item::propDraggable, L"Always", L"Always"},
      {Item::propDraggable, L"a", L"Always"},
      {Item::propDraggable, L"3", L"Always"},
      {Item::propDraggable, L"Never", L"Never"},
      {Item::propDraggable, L"n", L"Never"},
      {Item::propDraggable, L"x", L"Default"},
      {Item::propDraggable, L"0", L"Default"},
      {Item::propDroppable, L"always", L"Always"},
      {Item::propDroppable, L"NEVER", L"Never"},
      {Item::propDroppable, L"Default", L"Default"},
      {Item::propExpandable, L"0", L"0"},
      {Item::propHeight, L"31", L"31"},
      {Item::propHyperlink, L"1", L"1"},
      {Item::propSelectable, L"0", L"0"},
      {Item::propEnabled, L"0", L"0"},
      {Item::propExpanded, L"1", L"1"},
      {Item::propVisible, L"0", L"0"},
      {Item::propCloseButton, L"2", L"1"},
      {Item::propClass, L"Leaf", L"Leaf"},
      {Item::propSort, L"d", L"D"},
      {Item::propCheckBox, L"right", L"Right"},
      {Item::propSwatchPosition, L"Right", L"Right"},
      {Item::propSwatchSize, Join({L"4", L"5"}, g_chFM), Join({L"4", L"5"}, g_chFM)},
      {Item::propAlignment, Join({L"Right", L"Top"}, g_chFM), Join({L"Right", L"Top"}, g_chFM)},
      {Item::propType, Join({L"Number", L"MD2"}, g_chFM), Join({L"Number", L"MD2"}, g_chFM)},
      {Item::propColors, Join({L"None", L"None"}, g_chFM), Join({L"None", L"None"}, g_chFM)},
      {Item::propText, L"abc", L"abc"},
      {Item::propSwatchColor, L"None", L"None"},
  };
  for (const auto& c : cases) {
    std::unique_ptr<Item> item(NewItem(L"K"));
    Set(*item, c.index, c.input);
    EXPECT_EQ(Get(*item, c.index), c.output) << c.index << " " << CStringA(c.input).GetString();
  }
}

TEST(TreeItemProperties, DefaultsAndGetOnlyIndexes) {
  std::unique_ptr<Item> item(NewItem(L"K"));
  struct {
    int index;
    const wchar_t* value;
  } defaults[] = {{Item::propDraggable, L"Default"},
                  {Item::propDroppable, L"Default"},
                  {Item::propEnabled, L"1"},
                  {Item::propVisible, L"1"},
                  {Item::propCloseButton, L"0"},
                  {Item::propChecked, L"0"},
                  {Item::propExpanded, L"0"},
                  {Item::propDragging, L"0"},
                  {Item::propHot, L"0"},
                  {Item::propSelected, L"0"},
                  {Item::propNone, L""},
                  {-1, L""},
                  {Item::kPropertyCount, L""}};
  for (const auto& d : defaults) EXPECT_EQ(Get(*item, d.index), CString(d.value)) << d.index;

  // Setting what can only be read changes nothing.
  const CString record = Format(*item, g_chFM);
  CZELTreeItemStyle* style = item->GetSharedStyle();
  for (const int index : {int(Item::propNone), int(Item::propDragging), int(Item::propHot),
                          int(Item::propSelected), -1, int(Item::kPropertyCount), 1000}) {
    Set(*item, index, L"1");
    EXPECT_EQ(item->GetStates(), 0) << index;
  }
  EXPECT_EQ(Format(*item, g_chFM), record);
  EXPECT_EQ(item->GetSharedStyle(), style);

  // The two drag settings keep their own bits.
  Set(*item, Item::propDraggable, L"Always");
  Set(*item, Item::propDroppable, L"Never");
  EXPECT_EQ(Get(*item, Item::propDraggable), CString(L"Always"));
  EXPECT_EQ(Get(*item, Item::propDroppable), CString(L"Never"));
  Set(*item, Item::propDraggable, L"x");
  EXPECT_EQ(Get(*item, Item::propDraggable), CString(L"Default"));
  EXPECT_EQ(Get(*item, Item::propDroppable), CString(L"Never"));
  EXPECT_EQ(item->GetStyle().m_nFlags & 0x0F00, CZELTreeItemStyle::kDropNever);

  // A null swatch position changes nothing; an empty one is Left.
  Set(*item, Item::propSwatchPosition, L"Right");
  item->SetProperty(Item::propSwatchPosition, nullptr, nullptr, g_chFM);
  EXPECT_EQ(Get(*item, Item::propSwatchPosition), CString(L"Right"));
  Set(*item, Item::propSwatchPosition, L"");
  EXPECT_EQ(Get(*item, Item::propSwatchPosition), CString(L"Left"));

  // Sorting set through the property sorts the children at once.
  Set(*item, Item::propSort, L"N");
  for (const wchar_t* t : {L"b", L"c", L"a"}) item->AddChild(NewItem(t, t));
  Set(*item, Item::propSort, L"D");
  EXPECT_EQ(item->GetChild(0)->GetText(), CString(L"c"));
  EXPECT_EQ(item->GetChild(2)->GetText(), CString(L"a"));
}

TEST(TreeItemProperties, TypeChangesCarryTheText) {
  std::unique_ptr<CZELData> number(CZELData::CreateByType(CZELData::typeNumber));
  number->SetInternal(L"007");
  std::unique_ptr<Item> item(NewItem(L"K", L"007"));
  Set(*item, Item::propType, L"Number");
  EXPECT_EQ(item->GetValue()->GetType(), static_cast<int>(CZELData::typeNumber));
  EXPECT_EQ(Get(*item, Item::propText), number->GetInternal());
  EXPECT_EQ(item->GetStyle().m_nDataType, static_cast<int>(CZELData::typeNumber));
  // Type and conversion back at the property's own delimiter.
  EXPECT_EQ(Get(*item, Item::propType), Join({L"Number", L""}, g_chFM));

  // A name no type has gives text.
  Set(*item, Item::propType, L"Colour");
  EXPECT_EQ(item->GetValue()->GetType(), static_cast<int>(CZELData::typeText));
  EXPECT_EQ(Get(*item, Item::propType), Join({L"Text", L""}, g_chFM));

  // In a record the text goes first, into the old type, and then moves.
  std::unique_ptr<Item> other(NewItem(L"L"));
  other->Parse(Join({L"007", L"Number"}, g_chFM), g_chFM);
  EXPECT_EQ(other->GetValue()->GetType(), static_cast<int>(CZELData::typeNumber));
  EXPECT_EQ(Get(*other, Item::propText), number->GetInternal());
}

std::wstring WritePng(const zel::testing::TempDir& dir) {
  // FreeImage is ready while an image lives.
  CZELImage keepsFreeImageReady;
  FIBITMAP* dib = FreeImage_Allocate(4, 4, 24);
  const std::wstring path = dir / L"item.png";
  const BOOL saved = FreeImage_SaveU(FIF_PNG, dib, path.c_str(), 0);
  FreeImage_Unload(dib);
  return saved ? path : std::wstring();
}

TEST(TreeItemProperties, ImagesAndImageNames) {
  zel::testing::TempDir dir;
  const std::wstring png = WritePng(dir);
  ASSERT_FALSE(png.empty());
  std::unique_ptr<Item> item(NewItem(L"K"));

  // Not a loadable image: the name of an image-list entry.
  Set(*item, Item::propImage, L"folder");
  EXPECT_EQ(item->GetImage(), nullptr);
  EXPECT_EQ(Get(*item, Item::propImage), CString(L"folder"));

  // A loadable file keeps its source and transparent colour; the image
  // name stays as it was.
  Set(*item, Item::propImage, Join({png.c_str(), L"None"}, g_chFM));
  ASSERT_NE(item->GetImage(), nullptr);
  EXPECT_EQ(Get(*item, Item::propImage), Join({png.c_str(), L"None"}, g_chFM));
  EXPECT_EQ(item->GetImageName(), CString(L"folder"));
  EXPECT_EQ(FieldOf(*item, 3, g_chFM), Join({png.c_str(), L"None"}, g_chVM));

  // Copies have their own image.
  {
    Item copy(*item);
    ASSERT_NE(copy.GetImage(), nullptr);
    EXPECT_NE(copy.GetImage(), item->GetImage());
    EXPECT_EQ(Get(copy, Item::propImage), Get(*item, Item::propImage));
  }

  // An empty record field keeps the image; the property always replaces.
  item->Parse(L"", g_chFM);
  EXPECT_NE(item->GetImage(), nullptr);
  Set(*item, Item::propImage, L"");
  EXPECT_EQ(item->GetImage(), nullptr);
  EXPECT_EQ(Get(*item, Item::propImage), CString());

  // In a record the transparent colour is a sub-field.
  item->Parse(RecordWith(3, Sub({png.c_str(), L"Auto"}), g_chFM), g_chFM);
  ASSERT_NE(item->GetImage(), nullptr);
  EXPECT_EQ(Get(*item, Item::propImage), Join({png.c_str(), L"Auto"}, g_chFM));
}

TEST(TreeItemProperties, NamedFields) {
  std::unique_ptr<Item> item(NewItem(L"K"));
  Set(*item, Item::propFields, Join({Sub({L"b", L"2"}), Sub({L"  a ", L"1"}), L"c"}, g_chFM));
  const CZELStringMap& fields = item->GetFields();
  EXPECT_EQ(fields.GetCount(), 3);
  EXPECT_EQ(item->GetField(L"a"), CString(L"1"));
  EXPECT_EQ(item->GetField(L"B"), CString(L"2"));
  EXPECT_TRUE(fields.Exists(L"C"));

  // Out in the map's own order, names upper-cased.
  CString expected;
  POSITION pos = fields.GetStartPosition();
  std::map<std::wstring, std::wstring> seen;
  while (pos) {
    CString name, value;
    fields.GetNextAssoc(pos, name, value);
    if (!expected.IsEmpty()) expected += g_chFM;
    expected += name + g_chVM + value;
    seen[name.GetString()] = value.GetString();
  }
  EXPECT_EQ(seen, (std::map<std::wstring, std::wstring>{{L"A", L"1"}, {L"B", L"2"}, {L"C", L""}}));
  EXPECT_EQ(Get(*item, Item::propFields), expected);
  CString inRecord = expected;
  inRecord.Replace(g_chVM, g_chSVM);
  inRecord.Replace(g_chFM, g_chVM);
  EXPECT_EQ(FieldOf(*item, 16, g_chFM), inRecord);

  // One field by name, in any case; a missing one reads empty.
  Set(*item, Item::propField, L"3", L"b");
  EXPECT_EQ(Get(*item, Item::propField, L"B"), CString(L"3"));
  EXPECT_EQ(Get(*item, Item::propField, L"missing"), CString());

  // An empty text removes every field.
  Set(*item, Item::propFields, L"");
  EXPECT_EQ(item->GetFields().GetCount(), 0);
  EXPECT_EQ(Get(*item, Item::propFields), CString());
}

TEST(TreeItemStyleSharing, RecordsAndPropertiesShareStyles) {
  const int before = Manager().GetCount();
  std::unique_ptr<Item> a(NewItem(L"A"));
  std::unique_ptr<Item> b(NewItem(L"B"));
  const CString colors = RecordWith(4, Sub({L"Red", L"Yellow"}), g_chFM);
  a->Parse(colors, g_chFM);
  b->Parse(colors, g_chFM);
  ASSERT_EQ(a->GetSharedStyle(), b->GetSharedStyle());
  CZELTreeItemStyle* shared = a->GetSharedStyle();
  EXPECT_EQ(shared->GetRefCount(), 2);
  const int withColors = Manager().GetCount();

  // Setting a value the item already has keeps the very same style.
  Set(*a, Item::propColors, Join({L"Red", L"Yellow"}, g_chFM));
  Set(*a, Item::propHeight, L"16");
  a->Parse(colors, g_chFM);
  EXPECT_EQ(a->GetSharedStyle(), shared);
  EXPECT_EQ(shared->GetRefCount(), 2);
  EXPECT_EQ(Manager().GetCount(), withColors);

  // A charset-only difference still shares.
  Set(*a, Item::propFont, Join({L"", L"", L"", L"", L"", L"", L"2"}, g_chSVM));
  EXPECT_EQ(a->GetSharedStyle(), shared);
  EXPECT_EQ(shared->GetRefCount(), 2);

  // A font change splits them.
  Set(*b, Item::propFont, Join({L"", L"", L"700"}, g_chSVM));
  EXPECT_NE(b->GetSharedStyle(), shared);
  EXPECT_EQ(shared->GetRefCount(), 1);
  EXPECT_EQ(Manager().GetCount(), withColors + 1);

  // The sole user setting a value it has: as many styles, the same count.
  const CString boldRecord = Format(*b, g_chFM);
  Set(*b, Item::propHeight, L"16");
  EXPECT_EQ(Manager().GetCount(), withColors + 1);
  EXPECT_EQ(b->GetSharedStyle()->GetRefCount(), 1);
  EXPECT_EQ(Format(*b, g_chFM), boldRecord);

  // The last user of a style takes it with it.
  b.reset();
  EXPECT_EQ(Manager().GetCount(), withColors);
  a.reset();
  EXPECT_EQ(Manager().GetCount(), before);
}

}  // namespace
