// Items and groups: the first line of the text, the kind questions, the
// child list and the three texts in the archive and binary forms.
#include <gtest/gtest.h>

#include <vector>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleGroup.h"
#include "controls/schedule/model/ZELScheduleNewTimeBlock.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"
#include "ScheduleTesting.h"
#include "zel/testing/ArchiveBytes.h"

using zel::schedule_testing::BytesOf;
using zel::testing::ArchiveBytes;
using zel::testing::Bytes;
using zel::testing::LoadArchive;

namespace {

// Copies the child pointers in list order, so a test can compare order and duplicates in one
// check. An emptied list gives a null start and size 0, which makes an empty range and so an empty
// vector.
std::vector<CZELScheduleItem*> Children(const CZELScheduleGroup& group) {
  return std::vector<CZELScheduleItem*>(group.m_arrChildren.GetData(),
                                        group.m_arrChildren.GetData() + group.m_arrChildren.GetSize());
}

}  // namespace

// The expected lines show two searches over the whole text: first for CR LF, then, if there is
// none, for a lone LF. In "A\nBC\r\nD" the pair is at index 4, so the first four characters are
// the line. A CR without an LF after it is ordinary text.
TEST(ScheduleItem, FirstLineEndsAtTheFirstLineBreak) {
  struct Case {
    const wchar_t* text;
    const wchar_t* line;
  } cases[] = {
      {L"A\r\nB", L"A"},        {L"A\nB", L"A"},          {L"A\rB", L"A\rB"},
      {L"\nB", L""},            {L"Whole", L"Whole"},      {L"", L""},
      {L"A\nBC\r\nD", L"A\nBC"},  // a CR LF pair wins over an earlier LF
      {L"A\r\rB\r\n", L"A\r\rB"},
  };
  for (const Case& c : cases) {
    CZELScheduleEntity entity;
    entity.m_strText = c.text;
    EXPECT_EQ(entity.GetFirstLine(), c.line);
  }
}

TEST(ScheduleItem, KindsAnswerTheirQuestions) {
  CZELScheduleGroup group;
  CZELScheduleEntity entity;
  CZELScheduleNewTimeBlock block;
  // Reference members avoid slicing, so each question is asked of the real object through the base
  // type. A new time block answers yes to both IsNewTimeBlock and IsEntity, so code that must tell
  // them apart has to ask the narrower question first.
  const struct {
    const CZELScheduleItem& item;
    bool group, appt, newTimeBlock, entity;
    // A new time block starts with a null tree handle, while the other two kinds start at
    // TVI_ROOT.
    HTREEITEM tree;
  } cases[] = {
      {group, true, false, false, false, TVI_ROOT},
      {entity, false, false, false, true, TVI_ROOT},
      {block, false, false, true, true, nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.item.IsGroup(), c.group);
    EXPECT_EQ(c.item.IsAppt(), c.appt);
    EXPECT_EQ(c.item.IsNewTimeBlock(), c.newTimeBlock);
    EXPECT_EQ(c.item.IsEntity(), c.entity);
    EXPECT_EQ(c.item.m_hTreeItem, c.tree);
    EXPECT_EQ(c.item.m_nLevel, 0);
    EXPECT_EQ(c.item.m_nIndex, -1);
    EXPECT_EQ(c.item.m_pParent, nullptr);
  }
}

TEST(ScheduleGroup, InsertsBeforeAChildOrAppends) {
  CZELScheduleGroup group, stranger;
  CZELScheduleEntity a, b, c, d;
  EXPECT_FALSE(group.InsertChildBefore(nullptr, nullptr));
  EXPECT_TRUE(group.InsertChildBefore(nullptr, &a));         // empty list
  EXPECT_TRUE(group.InsertChildBefore(&stranger, &b));       // not a child: appended
  EXPECT_TRUE(group.InsertChildBefore(&a, &c));              // before the first
  EXPECT_TRUE(group.InsertChildBefore(&b, &d));
  // The list grows as a, then a b, then c a b, then c a d b.
  EXPECT_EQ(Children(group), (std::vector<CZELScheduleItem*>{&c, &a, &d, &b}));
  // Inserting does not look for an earlier entry of the same item, so a move within a group needs
  // RemoveChild first or the item stays in both places.
  EXPECT_TRUE(group.InsertChildBefore(&a, &b));              // listed twice
  EXPECT_EQ(Children(group), (std::vector<CZELScheduleItem*>{&c, &b, &a, &d, &b}));
  // The moved item's own fields are the caller's.
  EXPECT_EQ(b.m_pParent, nullptr);
  EXPECT_EQ(b.m_nLevel, 0);
}

// Starting from a b a, the first removal of a leaves b a, the second leaves b, and the third finds
// nothing and returns false.
TEST(ScheduleGroup, RemovesTheFirstMatchOnly) {
  CZELScheduleGroup group;
  CZELScheduleEntity a, b;
  EXPECT_FALSE(group.RemoveChild(&a));
  group.InsertChildBefore(nullptr, &a);
  group.InsertChildBefore(nullptr, &b);
  group.InsertChildBefore(nullptr, &a);
  EXPECT_FALSE(group.RemoveChild(nullptr));
  EXPECT_TRUE(group.RemoveChild(&a));
  EXPECT_EQ(Children(group), (std::vector<CZELScheduleItem*>{&b, &a}));
  EXPECT_TRUE(group.RemoveChild(&a));
  EXPECT_FALSE(group.RemoveChild(&a));
  EXPECT_EQ(Children(group), (std::vector<CZELScheduleItem*>{&b}));
}

TEST(ScheduleGroup, EmptyingGoesDepthFirstAndDeletesNothing) {
  CZELScheduleGroup root, inner, innermost;
  CZELScheduleEntity a, b, c;
  root.InsertChildBefore(nullptr, &a);
  root.InsertChildBefore(nullptr, &inner);
  inner.InsertChildBefore(nullptr, &b);
  inner.InsertChildBefore(nullptr, &innermost);
  innermost.InsertChildBefore(nullptr, &c);
  innermost.InsertChildBefore(nullptr, &root);  // a loop ends the walk all the same
  // Set by hand, because inserting leaves the parent alone; the check after the walk then shows
  // that emptying does not clear it either.
  b.m_pParent = &inner;
  root.RemoveAllChildren();
  for (const CZELScheduleGroup* group : {&root, &inner, &innermost}) {
    // The children are stack objects, so a walk that deleted them would corrupt memory. The null
    // data pointer checked next means the storage is released as well, not just the count reset.
    EXPECT_EQ(group->m_arrChildren.GetSize(), 0);
    EXPECT_EQ(group->m_arrChildren.GetData(), nullptr);
  }
  EXPECT_EQ(b.m_pParent, &inner);
  b.m_strText = L"still here";
  EXPECT_EQ(b.GetFirstLine(), L"still here");
}

TEST(ScheduleItem, TextsRoundTripInBothForms) {
  for (const wchar_t* text : {L"", L"Room 1\r\nfirst floor", L"\x20AC"}) {
    CZELScheduleEntity source;
    source.m_strText = text;
    source.m_strText2 = L"";
    source.m_strId = L"ID";
    // A level other than the default, so that the 0 expected in the copy proves the level is not
    // stored.
    source.m_nLevel = 3;
    CZELBinaryBuffer buffer(4096);
    source.Write(buffer);
    const Bytes bytes = BytesOf(buffer);
    // The binary form is the archive's.
    EXPECT_EQ(bytes, ArchiveBytes([&](CArchive& ar) { source.Serialize(ar); }));

    // An entity's bytes are read into a group: the shared form holds just the three texts and no
    // mark of the kind, so the reader must already know what to create.
    CZELScheduleGroup copy;
    // Reading must replace this with the stored empty text, not skip it.
    copy.m_strText2 = L"old";
    CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
    copy.Read(reader);
    EXPECT_EQ(reader.GetBytesLeft(), 0u);
    EXPECT_EQ(copy.m_strText, text);
    EXPECT_EQ(copy.m_strText2, L"");
    EXPECT_EQ(copy.m_strId, L"ID");
    EXPECT_EQ(copy.m_nLevel, 0);

    CZELScheduleGroup loaded;
    LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.m_strText, text);
    EXPECT_EQ(loaded.m_strId, L"ID");
  }
  // An empty text is the Unicode marker and a length of 0.
  CZELScheduleGroup empty;
  CZELBinaryBuffer buffer(4096);
  empty.Write(buffer);
  // Four bytes for each of the three texts, 12 in all.
  EXPECT_EQ(BytesOf(buffer), (Bytes{0xFF, 0xFE, 0xFF, 0, 0xFF, 0xFE, 0xFF, 0, 0xFF, 0xFE, 0xFF, 0}));
}

// Both lists still hold the deleted entity when their groups go. A group's destructor therefore
// has to drop its pointers without following them, which rules out the descending walk of
// RemoveAllChildren there.
TEST(ScheduleGroup, OutlivingItsChildrenIsSafe) {
  auto* group = new CZELScheduleGroup;
  auto* inner = new CZELScheduleGroup;
  auto* entity = new CZELScheduleEntity;
  group->InsertChildBefore(nullptr, inner);
  group->InsertChildBefore(nullptr, entity);
  inner->InsertChildBefore(nullptr, entity);
  delete entity;
  delete inner;
  delete group;  // must not reach the deleted children
  SUCCEED();
}
