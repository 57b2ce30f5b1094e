// CZELTreeItem: one node of a Tree control's item tree. It holds its own
// data (key, typed value, class, image, swatch colour, named fields, user
// states) and a counted reference to a shared CZELTreeItemStyle for what
// many items have in common (null: the built-in default style). It owns its
// children and answers the Tree's conditions as a value provider.
//
// The host can make the tree as deep as it likes: nothing here recurses
// over the tree; walks keep their own stacks.
//
// Construction, children, sorting and checks: ZELTreeItem.cpp; the record
// and item properties: ZELTreeItemRecord.cpp; condition values and the
// filter: ZELTreeItemConditions.cpp. User-interface thread only.
#pragma once

#include <windows.h>

#include <memory>

#include "controls/tree/ZELTreeItemSet.h"
#include "controls/tree/ZELTreeItemStyle.h"
#include "core/graphics/ColorFill.h"
#include "core/helpers/ZELMap.h"
#include "core/values/ZELCondition.h"
#include "core/values/ZELConditionEngine.h"
#include "core/values/ZELConditionValueProvider.h"
#include "mfc/Core.h"

class CZELData;
class CZELImage;
class CZELStringBuffer;
class CZELTreeLocale;

class CZELTreeItem : public CObject, public IZELConditionValueProvider {
  DECLARE_SERIAL(CZELTreeItem)

 public:
  // State bits.
  enum : WORD {
    kChecked = 0x0001,
    kPartlyChecked = 0x0002,  // some descendants differ
    kDragging = 0x0004,
    kHot = 0x0010,
    kSelected = 0x0020,
    kDragCheckValue = 0x0040,    // the check value a row in a check drag takes
    kInDragCheckRange = 0x0080,  // the row is inside a check drag's range
    kExpanded = 0x0100,
    kInDragCloseRange = 0x0200,  // the row is inside a close-button drag's range
  };
  static constexpr WORD kCheckMask = kChecked | kPartlyChecked;

  // Check states as read and set.
  enum { kUnchecked = 0, kCheckedState = 1, kPartlyCheckedState = 2 };

  // The item property indexes of the tree control's item properties.
  enum Property {
    propItem = 0,
    propType = 1,
    propText = 2,  // ItemText and ItemData
    propImage = 3,
    propNone = 4,
    propColors = 5,
    propFont = 6,
    propAlignment = 7,
    propSort = 8,
    propCheckBox = 9,
    propDraggable = 10,
    propDroppable = 11,
    propExpandable = 12,
    propHeight = 13,
    propHyperlink = 14,
    propSelectable = 15,
    propChecked = 16,
    propDragging = 17,
    propEnabled = 18,
    propExpanded = 19,
    propHot = 20,
    propSelected = 21,
    propVisible = 22,
    propClass = 23,
    propSwatchColor = 24,
    propSwatchPosition = 25,
    propSwatchSize = 26,
    propField = 27,
    propFields = 28,
    propCloseButton = 29,
    kPropertyCount = 30,
  };

  // Fields of the item record, from 0.
  static constexpr int kRecordFieldCount = 17;

  // The names the Tree's conditions know; an item is asked for a value by
  // the name's position here, so the order is part of the contract.
  static constexpr LPCWSTR kConditionNames =
      L"Checked,Hot,Enabled,Selected,Expanded,HasChildren,HasOnlyBranches,HasOnlyLeaves,Level,"
      L"Class,"
      L"ParentClass,Key,ParentKey,Text";
  enum ConditionName {
    condChecked = 0,
    condHot,
    condEnabled,
    condSelected,
    condExpanded,
    condHasChildren,
    condHasOnlyBranches,
    condHasOnlyLeaves,
    condLevel,
    condClass,
    condParentClass,
    condKey,
    condParentKey,
    condText,
  };

  // The root form: no style, empty key.
  CZELTreeItem();
  // A detached item sharing a style equal to the prototype (the built-in
  // default style when null).
  CZELTreeItem(LPCWSTR key, const CZELTreeItemStyle* prototype, BOOL expanded);
  // Key, swatch, value, image, style (one more reference), image name, class
  // and fields; no children, no states, detached.
  CZELTreeItem(const CZELTreeItem& source);
  CZELTreeItem& operator=(const CZELTreeItem&) = delete;
  // Deletes the subtree and releases the style.
  ~CZELTreeItem() override;

  // A fresh empty value of the style's type; no image or image name;
  // detached, states and width 0. Key, class, swatch, fields, children and
  // style stay.
  void Reset();
  // Deletes children, value and image, releases the style; detached.
  void Clear();

  // --- Reading ---------------------------------------------------------------
  // The value formatted with the style's conversion; empty without value.
  CString GetText() const;
  const CString& GetKey() const { return m_strKey; }
  void SetKey(LPCWSTR key) { m_strKey = key ? key : L""; }
  CString GetClass() const { return m_strClass; }
  CString GetParentClass() const;
  CString GetParentKey() const;
  // 1 when checked, else 2 when partly checked, else 0.
  int GetCheckState() const;
  // 2 partly checked, any other non-zero checked, 0 neither.
  void SetCheckState(int state);
  // Some ancestor up to the root is collapsed.
  BOOL IsHidden() const;
  // False without children.
  BOOL HasOnlyBranches() const;
  BOOL HasOnlyLeaves() const;
  // The style's Enabled flag alone.
  BOOL IsEnabled() const;
  // The expanded bit alone (no event, no redraw).
  void SetExpanded(BOOL expanded);
  BOOL IsExpanded() const { return HasState(kExpanded); }

  WORD GetStates() const { return m_nStates; }
  BOOL HasState(WORD bits) const { return (m_nStates & bits) != 0; }
  void SetState(WORD bits, BOOL on);

  // The style in force: the item's own, else the built-in default style.
  const CZELTreeItemStyle& GetStyle() const;
  // The item's own style reference; null for the default style.
  CZELTreeItemStyle* GetSharedStyle() const { return m_pStyle; }
  // Copy-on-write: a copy of the style in force for an edit, to be handed
  // back through CommitStyle.
  CZELTreeItemStyle* CopyStyle() const;
  void CommitStyle(CZELTreeItemStyle* edited);

  CZELData* GetValue() const { return m_pValue; }
  CZELImage* GetImage() const { return m_pImage; }
  const CString& GetImageName() const { return m_strImageName; }
  // None until a swatch is given.
  const CColorFill& GetSwatchColor() const;
  const CZELStringMap& GetFields() const { return m_mapFields; }
  // A field's value; empty when the item has no such field.
  CString GetField(LPCWSTR name) const { return m_mapFields.GetValue(name ? name : L""); }

  // --- Tree links ------------------------------------------------------------
  CZELTreeItem* GetParent() const { return m_pParent; }
  int GetIndex() const { return m_nIndex; }
  int GetLevel() const { return m_nLevel; }
  int GetChildCount() const { return static_cast<int>(m_arrChildren.GetSize()); }
  // Null outside 0 to count-1.
  CZELTreeItem* GetChild(int index) const;

  // Owned by the tree control.
  int GetRowNumber() const { return m_nRow; }
  void SetRowNumber(int row) { m_nRow = row; }
  CZELTreeLocale* GetLocale() const { return m_pLocale; }
  void SetLocale(CZELTreeLocale* locale) { m_pLocale = locale; }
  int GetMeasuredWidth() const { return m_nWidth; }
  void SetMeasuredWidth(int width) { m_nWidth = width; }

  // --- Children --------------------------------------------------------------
  // The child's new index: at its sorted place when the style sorts and
  // there are children, else appended. -1 (nothing changes) for a null
  // child, this item, an ancestor of it, or a child still attached to a
  // parent (detach it first).
  int AddChild(CZELTreeItem* child);
  // Before (or after, bBefore false) the position; appended when the list is
  // empty, the position is outside it, or after the last one. The child's
  // index; refused as AddChild.
  int InsertChild(int position, CZELTreeItem* child, BOOL bBefore);
  // Empties the list; bDelete deletes the children with their subtrees,
  // otherwise they are detached and the caller keeps them.
  void RemoveAllChildren(BOOL bDelete);
  // Takes this item off its parent's list (the siblings renumbered); the
  // caller keeps it. False when it has no parent.
  BOOL Detach();
  // Takes every child in the set off the list in one pass, the others
  // renumbered once; the caller keeps them. The number taken.
  int DetachChildren(const CZELTreeItemSet& which);
  void RenumberChildren();
  // By value in the style's direction when the style sorts.
  void SortChildren();
  // By value regardless of the style; recursive: in every descendant too.
  void SortChildrenBy(BOOL bAscending, BOOL bRecursive);
  // Parent and level (-1 without a parent), levels passed down the subtree.
  void SetParent(CZELTreeItem* parent);
  // Every child one level deeper; a negative level gives the subtree -1.
  void SetLevel(int level);

  // The index of a child equal to child, else -1 with position the place
  // where it belongs.
  int FindSortedPosition(const CZELTreeItem* child, int& position) const;
  // Null before non-null, no value before a value, else the values' order.
  static int CompareItems(const CZELTreeItem* a, const CZELTreeItem* b);

  // --- Check propagation -----------------------------------------------------
  // Every descendant (not this item) unchecked, or checked.
  void SetChildrenChecked(BOOL bChecked);
  // Every ancestor checked, unchecked or partly checked from this item's
  // state and all their descendants'.
  void UpdateAncestorChecks();

  // --- Record and item properties (ZELTreeItemRecord.cpp) --------------------
  // Applies a record of 17 fields separated by d (sub-fields by d-1 and
  // d-2); missing and empty fields change nothing. Null is empty.
  void Parse(LPCWSTR record, WCHAR d);
  // The same for the first length units of record.
  void Parse(LPCWSTR record, int length, WCHAR d);
  // Appends the record: 17 fields, 16 delimiters d.
  void Format(CZELStringBuffer& out, WCHAR d) const;
  // Applies one item property; unknown and get-only indexes do nothing. The
  // field name serves propField only.
  void SetProperty(int index, LPCWSTR field, LPCWSTR value, WCHAR d);
  // Appends one item property. The filter (null: none) serves propVisible.
  void GetProperty(int index, LPCWSTR field, CZELStringBuffer& out, WCHAR d,
                   const CZELCondition* filter);
  // The properties kept in the style, on a style alone (the tree's defaults
  // for new items): the same texts; false for any other index. A type name
  // sets only the style's data type.
  static BOOL ApplyStyleProperty(int index, LPCWSTR value, WCHAR d, CZELTreeItemStyle& style);
  static BOOL WriteStyleProperty(int index, const CZELTreeItemStyle& style, CZELStringBuffer& out,
                                 WCHAR d);

  // --- Conditions (ZELTreeItemConditions.cpp) --------------------------------
  CZELConditionValue GetConditionValue(int id, int context) override;
  // The item's own field, else the nearest ancestor's; false when none.
  CZELConditionValue GetFieldValue(LPCWSTR name, int context) override;
  // An empty filter (no text, or a text that did not compile) is none.
  static bool HasFilter(const CZELCondition* filter);
  // Shown: the Visible flag, and with a filter the item or a descendant
  // satisfies it (an evaluation that fails never hides).
  BOOL IsVisible(const CZELCondition* filter);
  // Some descendant satisfies the filter (below a failing one nothing is
  // searched); false without a filter.
  BOOL AnyDescendantMatches(const CZELCondition* filter);
  // Some ancestor, the root included, is not shown.
  BOOL HasHiddenAncestor(const CZELCondition* filter);
  // Some descendant is shown.
  BOOL HasVisibleDescendant(const CZELCondition* filter);

  // The process-wide engine that compiles every Tree condition.
  static CZELConditionEngine& GetConditionEngine();

  // Version 1: key, class, states, image name, value, image, style.
  // Children are not archived.
  void Serialize(CArchive& ar) override;

 private:
  // One evaluation of the filter for this item: 0 false, 1 true, -1 failed.
  int Evaluate(const CZELCondition& filter);
  // The item satisfies the filter, or a descendant does.
  bool Matches(const CZELCondition& filter);
  // AnyDescendantMatches without the child skip's subtree.
  bool AnyChildMatches(const CZELCondition& filter, const CZELTreeItem* skip);
  // Takes the children off the list and deletes their subtrees.
  void DeleteChildren();
  bool CanAdopt(const CZELTreeItem* child) const;
  void AttachAt(int index, CZELTreeItem* child);
  void SortOwnChildren(BOOL bAscending);

  CColorFill& Swatch();

  // Record helpers (ZELTreeItemRecord.cpp).
  void EnsureValue();
  void ChangeType(const CString& typeName, CZELTreeItemStyle& style);
  void ApplyType(const CString& text, WCHAR sub, CZELTreeItemStyle& style);
  void ReplaceImage(const CString& text, WCHAR sub);
  void ReplaceFields(const CString& text, WCHAR entries, WCHAR names);
  void WriteType(CZELStringBuffer& out, WCHAR sub) const;
  void WriteImage(CZELStringBuffer& out, WCHAR sub) const;
  void WriteFields(CZELStringBuffer& out, WCHAR entries, WCHAR names) const;
  BOOL SetStyleProperty(int index, const CString& value, WCHAR d, CZELTreeItemStyle& style);

  CString m_strKey;
  // Made on the first swatch: a fill costs more to make than the rest of
  // an item, and most items have none.
  std::unique_ptr<CColorFill> m_pSwatch;
  CZELData* m_pValue = nullptr;
  CZELImage* m_pImage = nullptr;
  CZELTreeItemStyle* m_pStyle = nullptr;
  CString m_strImageName;
  CString m_strClass;
  CZELStringMap m_mapFields;
  CArray<CZELTreeItem*, CZELTreeItem*> m_arrChildren;
  int m_nIndex = -1;
  int m_nLevel = -1;
  CZELTreeItem* m_pParent = nullptr;
  int m_nRow = -1;
  CZELTreeLocale* m_pLocale = nullptr;
  WORD m_nStates = 0;
  int m_nWidth = 0;
};
