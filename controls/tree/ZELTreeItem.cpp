/*
 * Holds one node of the tree: its value, image, style, state bits and its links to parent and
 * children. An item owns its children, and each child carries its parent, its index in the
 * parent's list and its level; these must agree with the list, so the methods that change the list
 * also renumber and relink. New children pass CanAdopt and then AttachAt, whether they come
 * through AddChild, which respects sorting, or InsertChild. Walks down a subtree use an explicit
 * stack instead of recursion, so depth cannot exhaust the call stack. Check states are pushed down
 * by SetChildrenChecked and up by UpdateAncestorChecks.
 */
#include "controls/tree/ZELTreeItem.h"

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "controls/tree/ZELTreeItemStyleManager.h"
#include "core/graphics/ZELImage.h"
#include "core/values/ZELData.h"

// Lets CArchive create items by class, which needs the default constructor.
IMPLEMENT_SERIAL(CZELTreeItem, CObject, 1)

namespace {

// The array holds pointers, so qsort passes pointers to pointers, hence the extra dereference.
int CompareAscending(const void* a, const void* b) {
  return CZELTreeItem::CompareItems(*static_cast<CZELTreeItem* const*>(a),
                                    *static_cast<CZELTreeItem* const*>(b));
}

// Negating is exact because CompareItems returns only -1, 0 or 1.
int CompareDescending(const void* a, const void* b) {
  return -CZELTreeItem::CompareItems(*static_cast<CZELTreeItem* const*>(a),
                                     *static_cast<CZELTreeItem* const*>(b));
}

// The archive form of an item's own image: its source and its transparent
// colour; loading loads the source again.
void StoreImage(CArchive& ar, const CZELImage& image) {
  // LoadImage must read these two strings in the same order.
  ar << image.GetSource();
  ar << image.GetTransparentColor();
}

// Null when the source no longer loads.
CZELImage* LoadImage(CArchive& ar) {
  // Both strings are read before loading is tried, so a source that fails still leaves the archive
  // at the next field.
  CString source, transparent;
  ar >> source;
  ar >> transparent;
  std::unique_ptr<CZELImage> image(new CZELImage);
  if (!image->Load(source)) return nullptr;
  if (!transparent.IsEmpty()) image->SetTransparentColor(transparent);
  return image.release();
}

}  // namespace

// --- Construction and life ---------------------------------------------------

CZELTreeItem::CZELTreeItem() { Reset(); }

CZELTreeItem::CZELTreeItem(LPCWSTR key, const CZELTreeItemStyle* prototype, BOOL expanded)
    : m_strKey(key ? key : L"") {
  // The style must be in place before Reset, which creates the value with the style's data type.
  m_pStyle = CZELTreeItemStyleManager::Get().AcquireStyle(
      prototype ? *prototype : CZELTreeItemStyle::GetDefault());
  Reset();
  // Must follow Reset, which zeroes the state bits and would lose the expanded bit.
  SetExpanded(expanded);
}

// Copies the item's content, not its place: value, image and swatch are duplicated, so the two
// items can be deleted independently. Children, parent, index, level, row and state bits are not
// taken from the source, so the copy of a branch comes without its subtree.
CZELTreeItem::CZELTreeItem(const CZELTreeItem& source)
    : CObject(),
      IZELConditionValueProvider(),
      m_strKey(source.m_strKey),
      m_pSwatch(source.m_pSwatch ? std::make_unique<CColorFill>(*source.m_pSwatch) : nullptr),
      m_strImageName(source.m_strImageName),
      m_strClass(source.m_strClass) {
  m_pValue = CZELData::Clone(source.m_pValue);
  m_pImage = source.m_pImage ? source.m_pImage->Clone() : nullptr;
  if (source.m_pStyle) CZELTreeItemStyleManager::Get().ReplaceStyle(&m_pStyle, source.m_pStyle);
  POSITION pos = source.m_mapFields.GetStartPosition();
  while (pos) {
    CString name, value;
    source.m_mapFields.GetNextAssoc(pos, name, value);
    m_mapFields.SetAt(name, value);
  }
}

CZELTreeItem::~CZELTreeItem() { Clear(); }

// Gives the item a fresh value of the type its style names, text when it has no style. Key, class,
// style and children stay, but the parent link is simply dropped; the parent's list is not told,
// so this is no substitute for Detach.
void CZELTreeItem::Reset() {
  delete m_pValue;
  m_pValue = nullptr;
  delete m_pImage;
  m_pImage = nullptr;
  m_pValue = CZELData::CreateByType(m_pStyle ? m_pStyle->m_nDataType
                                             : static_cast<int>(CZELData::typeText));
  m_strImageName.Empty();
  m_nIndex = -1;
  m_nLevel = -1;
  m_nRow = -1;
  m_pParent = nullptr;
  m_pLocale = nullptr;
  m_nStates = 0;
  m_nWidth = 0;
}

// Goes further than Reset: children and style go too and no value is created, so GetText then
// answers an empty string. It does not take the item out of its parent's list, so an attached item
// must be detached before it is deleted, or the parent keeps a dangling pointer.
void CZELTreeItem::Clear() {
  DeleteChildren();
  delete m_pValue;
  m_pValue = nullptr;
  delete m_pImage;
  m_pImage = nullptr;
  m_strImageName.Empty();
  CZELTreeItemStyleManager::Get().ReleaseStyle(&m_pStyle);
  m_nIndex = -1;
  m_nLevel = -1;
  m_nRow = -1;
  m_pParent = nullptr;
  m_pLocale = nullptr;
}

void CZELTreeItem::DeleteChildren() {
  // Each item on the stack has lost its list already, so its destructor
  // finds no children: deleting a subtree of any depth uses this stack only.
  std::vector<CZELTreeItem*> pending(m_arrChildren.GetData(),
                                     m_arrChildren.GetData() + m_arrChildren.GetSize());
  m_arrChildren.RemoveAll();
  while (!pending.empty()) {
    CZELTreeItem* item = pending.back();
    pending.pop_back();
    pending.insert(pending.end(), item->m_arrChildren.GetData(),
                   item->m_arrChildren.GetData() + item->m_arrChildren.GetSize());
    item->m_arrChildren.RemoveAll();
    delete item;
  }
}

// --- Reading -----------------------------------------------------------------

const CZELTreeItemStyle& CZELTreeItem::GetStyle() const {
  // An item without a style reads as the default one, so callers need no null check.
  return m_pStyle ? *m_pStyle : CZELTreeItemStyle::GetDefault();
}

// A new heap copy to edit, which CommitStyle then puts in place of the item's style.
CZELTreeItemStyle* CZELTreeItem::CopyStyle() const { return new CZELTreeItemStyle(GetStyle()); }

void CZELTreeItem::CommitStyle(CZELTreeItemStyle* edited) {
  CZELTreeItemStyleManager::Get().ReplaceStyle(&m_pStyle, edited);
}

CString CZELTreeItem::GetText() const {
  if (!m_pValue) return CString();
  return m_pValue->Format(GetStyle().m_strConversion);
}

CString CZELTreeItem::GetParentClass() const {
  return m_pParent ? m_pParent->m_strClass : CString();
}

CString CZELTreeItem::GetParentKey() const { return m_pParent ? m_pParent->m_strKey : CString(); }

int CZELTreeItem::GetCheckState() const {
  // The checked bit is tested first and would win if both were set; SetCheckState never sets both.
  if (m_nStates & kChecked) return kCheckedState;
  if (m_nStates & kPartlyChecked) return kPartlyCheckedState;
  return kUnchecked;
}

// Clears the check bits first so that at most one is set afterwards. Any nonzero state other than
// partly checked counts as checked.
void CZELTreeItem::SetCheckState(int state) {
  m_nStates = static_cast<WORD>(m_nStates & ~kCheckMask);
  if (state == kPartlyCheckedState)
    m_nStates = static_cast<WORD>(m_nStates | kPartlyChecked);
  else if (state != 0)
    m_nStates = static_cast<WORD>(m_nStates | kChecked);
}

void CZELTreeItem::SetState(WORD bits, BOOL on) {
  if (on)
    m_nStates = static_cast<WORD>(m_nStates | bits);
  else
    m_nStates = static_cast<WORD>(m_nStates & ~bits);
}

void CZELTreeItem::SetExpanded(BOOL expanded) { SetState(kExpanded, expanded); }

BOOL CZELTreeItem::IsEnabled() const { return GetStyle().HasFlag(CZELTreeItemStyle::kEnabled); }

// Starts at the parent, so a collapsed item is not itself hidden, only its descendants are. One
// collapsed ancestor at any height is enough.
BOOL CZELTreeItem::IsHidden() const {
  for (const CZELTreeItem* item = m_pParent; item; item = item->m_pParent)
    if (!item->IsExpanded()) return TRUE;
  return FALSE;
}

// Looks at direct children only. An item without children answers FALSE here and in HasOnlyLeaves,
// and so does one that mixes branches and leaves.
BOOL CZELTreeItem::HasOnlyBranches() const {
  if (m_arrChildren.IsEmpty()) return FALSE;
  for (INT_PTR i = 0; i < m_arrChildren.GetSize(); ++i)
    if (m_arrChildren[i]->m_arrChildren.IsEmpty()) return FALSE;
  return TRUE;
}

BOOL CZELTreeItem::HasOnlyLeaves() const {
  if (m_arrChildren.IsEmpty()) return FALSE;
  for (INT_PTR i = 0; i < m_arrChildren.GetSize(); ++i)
    if (!m_arrChildren[i]->m_arrChildren.IsEmpty()) return FALSE;
  return TRUE;
}

CZELTreeItem* CZELTreeItem::GetChild(int index) const {
  if (index < 0 || index >= GetChildCount()) return nullptr;
  return m_arrChildren[index];
}

// --- Children ----------------------------------------------------------------

bool CZELTreeItem::CanAdopt(const CZELTreeItem* child) const {
  // A child that already has a parent must be detached first, or two lists would own and delete
  // it. Adopting an ancestor would close a loop that the walks up and down never leave.
  if (!child || child == this || child->m_pParent) return false;
  // Only an item with children can be an ancestor: building a deep chain of
  // new leaves walks nothing.
  if (!child->m_arrChildren.IsEmpty())
    for (const CZELTreeItem* item = m_pParent; item; item = item->m_pParent)
      if (item == child) return false;
  return true;
}

// Expects a child that CanAdopt accepted and an index from 0 to the child count.
void CZELTreeItem::AttachAt(int index, CZELTreeItem* child) {
  m_arrChildren.InsertAt(index, child);
  child->SetParent(this);
  // The count already includes the new child: appended to three children it has index 3 and the
  // count is 4, so only its own number is set. Anywhere else the later children have shifted and
  // all are renumbered.
  if (index == GetChildCount() - 1)
    child->m_nIndex = index;
  else
    RenumberChildren();
}

int CZELTreeItem::AddChild(CZELTreeItem* child) {
  if (!CanAdopt(child)) return -1;
  // The binary search relies on the present children being in the style's order. Ascending 10, 20,
  // 30 with a new 25: 25 is above 20, then below 30, so the position is 2. A new 20 meets its
  // equal at index 1 and goes in before it.
  if (GetStyle().HasFlag(CZELTreeItemStyle::kSorted) && !m_arrChildren.IsEmpty()) {
    int position = 0;
    const int equal = FindSortedPosition(child, position);
    return InsertChild(equal >= 0 ? equal : position, child, TRUE);
  }
  AttachAt(GetChildCount(), child);
  return child->m_nIndex;
}

// Places the child as told, without regard to the sorted flag. Among three children, position 1
// gives index 1 before and index 2 after; a position outside 0 to 2 appends. Returns the new
// index, or -1 when the child is refused.
int CZELTreeItem::InsertChild(int position, CZELTreeItem* child, BOOL bBefore) {
  if (!CanAdopt(child)) return -1;
  const int count = GetChildCount();
  int index = count;
  if (count > 0 && position >= 0 && position < count) index = bBefore ? position : position + 1;
  AttachAt(index, child);
  return child->m_nIndex;
}

void CZELTreeItem::RemoveAllChildren(BOOL bDelete) {
  if (bDelete) {
    DeleteChildren();
    return;
  }
  // The children outlive the call as parentless items that nobody here owns, so the caller must
  // already hold their pointers.
  for (INT_PTR i = 0; i < m_arrChildren.GetSize(); ++i) {
    CZELTreeItem* child = m_arrChildren[i];
    child->SetParent(nullptr);
    child->m_nIndex = -1;
  }
  m_arrChildren.RemoveAll();
}

// Removes by m_nIndex without a search, so a stale index would take out a sibling. The caller owns
// the item and its subtree afterwards. FALSE means that it had no parent.
BOOL CZELTreeItem::Detach() {
  CZELTreeItem* parent = m_pParent;
  if (parent == nullptr) return FALSE;
  parent->m_arrChildren.RemoveAt(m_nIndex);
  parent->RenumberChildren();
  SetParent(nullptr);
  m_nIndex = -1;
  return TRUE;
}

// Reading an unset swatch answers a shared empty colour and allocates nothing; Swatch creates the
// item's own on first use.
const CColorFill& CZELTreeItem::GetSwatchColor() const {
  static const CColorFill s_none;
  return m_pSwatch ? *m_pSwatch : s_none;
}

CColorFill& CZELTreeItem::Swatch() {
  if (!m_pSwatch) m_pSwatch = std::make_unique<CColorFill>();
  return *m_pSwatch;
}

// Takes out many children in one pass instead of renumbering after each. Of A, B, C, D with B and
// D in the set, A keeps index 0, C moves to 1, the list shrinks to two and the result is 2. The
// write place never passes the read place, so no unread child is overwritten. Removed items are
// not deleted; they pass to the caller.
int CZELTreeItem::DetachChildren(const CZELTreeItemSet& which) {
  INT_PTR kept = 0;
  const INT_PTR count = m_arrChildren.GetSize();
  for (INT_PTR i = 0; i < count; ++i) {
    CZELTreeItem* child = m_arrChildren[i];
    if (which.Contains(child)) {
      child->SetParent(nullptr);
      child->m_nIndex = -1;
    } else {
      child->m_nIndex = static_cast<int>(kept);
      m_arrChildren[kept++] = child;
    }
  }
  m_arrChildren.SetSize(kept);
  return static_cast<int>(count - kept);
}

void CZELTreeItem::RenumberChildren() {
  for (INT_PTR i = 0; i < m_arrChildren.GetSize(); ++i)
    m_arrChildren[i]->m_nIndex = static_cast<int>(i);
}

// Moves only the pointers; the items stay where they are in memory. qsort is not stable, so
// children with equal values may change places. The indexes are stale until the renumbering.
void CZELTreeItem::SortOwnChildren(BOOL bAscending) {
  if (m_arrChildren.GetSize() > 1)
    qsort(m_arrChildren.GetData(), static_cast<size_t>(m_arrChildren.GetSize()),
          sizeof(CZELTreeItem*), bAscending ? CompareAscending : CompareDescending);
  RenumberChildren();
}

void CZELTreeItem::SortChildren() {
  const CZELTreeItemStyle& style = GetStyle();
  if (style.HasFlag(CZELTreeItemStyle::kSorted))
    SortOwnChildren(style.HasFlag(CZELTreeItemStyle::kSortAscending));
}

// Takes the direction from the caller and ignores the styles' sort flags. The recursive form sorts
// this item's children and then those of every descendant.
void CZELTreeItem::SortChildrenBy(BOOL bAscending, BOOL bRecursive) {
  if (!bRecursive) {
    SortOwnChildren(bAscending);
    return;
  }
  std::vector<CZELTreeItem*> pending(1, this);
  while (!pending.empty()) {
    CZELTreeItem* item = pending.back();
    pending.pop_back();
    item->SortOwnChildren(bAscending);
    pending.insert(pending.end(), item->m_arrChildren.GetData(),
                   item->m_arrChildren.GetData() + item->m_arrChildren.GetSize());
  }
}

// Sets the child's side of the link only; the caller updates the parent's list. A parent at level
// -1 gives its child level 0, and no parent gives -1.
void CZELTreeItem::SetParent(CZELTreeItem* parent) {
  m_pParent = parent;
  SetLevel(parent ? parent->m_nLevel + 1 : -1);
}

void CZELTreeItem::SetLevel(int level) {
  // A leaf, the usual case, needs no stack.
  if (m_arrChildren.GetSize() == 0) {
    m_nLevel = level;
    return;
  }
  std::vector<std::pair<CZELTreeItem*, int>> pending(1, {this, level});
  while (!pending.empty()) {
    auto [item, itemLevel] = pending.back();
    pending.pop_back();
    item->m_nLevel = itemLevel;
    // A detached subtree has -1 throughout instead of counting up from it. Otherwise levels grow
    // by one: an item at 2 has children at 3 and grandchildren at 4.
    const int childLevel = itemLevel < 0 ? -1 : itemLevel + 1;
    for (INT_PTR i = 0; i < item->m_arrChildren.GetSize(); ++i)
      pending.emplace_back(item->m_arrChildren[i], childLevel);
  }
}

// A missing item sorts before a present one, and an item without a value before one with a value;
// two missing ones are equal. The value's own result is cut down to -1, 0 or 1.
int CZELTreeItem::CompareItems(const CZELTreeItem* a, const CZELTreeItem* b) {
  if (!a || !b) return a ? 1 : (b ? -1 : 0);
  if (!a->m_pValue || !b->m_pValue) return a->m_pValue ? 1 : (b->m_pValue ? -1 : 0);
  const int result = a->m_pValue->Compare(b->m_pValue);
  return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

// Returns the index of an equal child and leaves position untouched, or returns -1 and sets
// position to where the child belongs.
int CZELTreeItem::FindSortedPosition(const CZELTreeItem* child, int& position) const {
  const bool ascending = GetStyle().HasFlag(CZELTreeItemStyle::kSortAscending) != FALSE;
  int low = 0;
  int high = GetChildCount() - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int result = CompareItems(child, m_arrChildren[middle]);
    if (result == 0) return middle;
    // One test serves both directions. Descending 30, 20, 10 with a new 25: it is above 20, so the
    // search goes left; it is below 30, so it goes right, and low ends at 1, between 30 and 20.
    if ((result < 0) == ascending)
      high = middle - 1;
    else
      low = middle + 1;
  }
  position = low;
  return -1;
}

// --- Check propagation -------------------------------------------------------

void CZELTreeItem::SetChildrenChecked(BOOL bChecked) {
  // Starts with the children, so the item's own state is not changed, nor that of its ancestors;
  // UpdateAncestorChecks handles those.
  std::vector<CZELTreeItem*> pending(m_arrChildren.GetData(),
                                     m_arrChildren.GetData() + m_arrChildren.GetSize());
  while (!pending.empty()) {
    CZELTreeItem* item = pending.back();
    pending.pop_back();
    item->SetCheckState(bChecked ? kCheckedState : kUnchecked);
    pending.insert(pending.end(), item->m_arrChildren.GetData(),
                   item->m_arrChildren.GetData() + item->m_arrChildren.GetSize());
  }
}

namespace {

// Some item of the subtrees below the given roots (the roots included) has
// a check state other than state.
bool AnyStateDiffers(std::vector<const CZELTreeItem*>& pending, int state) {
  // Uses up the caller's list and may return with items still in it, so the caller clears it
  // before the next use.
  while (!pending.empty()) {
    const CZELTreeItem* item = pending.back();
    pending.pop_back();
    if (item->GetCheckState() != state) return true;
    for (int i = 0; i < item->GetChildCount(); ++i) pending.push_back(item->GetChild(i));
  }
  return false;
}

}  // namespace

void CZELTreeItem::UpdateAncestorChecks() {
  // Each ancestor compares all its descendants with the state; the
  // descendants below the previous ancestor were compared already (and that
  // ancestor has just taken the state), so each item is looked at once.
  int state = GetCheckState();
  // The item's own descendants join the first comparison, since they too lie below the first
  // ancestor.
  std::vector<const CZELTreeItem*> pending;
  for (int i = 0; i < GetChildCount(); ++i) pending.push_back(m_arrChildren[i]);
  const CZELTreeItem* below = this;
  for (CZELTreeItem* ancestor = m_pParent; ancestor;
       below = ancestor, ancestor = ancestor->m_pParent) {
    // Once the state is partly checked, all higher ancestors take it without another scan, as they
    // contain the same mixture.
    if (state < kPartlyCheckedState) {
      for (int i = 0; i < ancestor->GetChildCount(); ++i)
        if (ancestor->m_arrChildren[i] != below) pending.push_back(ancestor->m_arrChildren[i]);
      // If the item was just checked and a sibling is unchecked, the parent becomes partly
      // checked; if all are checked, it becomes checked and the next ancestor is compared with
      // that.
      if (AnyStateDiffers(pending, state)) state = kPartlyCheckedState;
      pending.clear();
    }
    ancestor->SetCheckState(state);
  }
}

// --- Archive -----------------------------------------------------------------

void CZELTreeItem::Serialize(CArchive& ar) {
  // The fields have no tags, so loading must read them in exactly the order and types written
  // here. Image and style each follow a flag of 0 or 1, so an item without them stores only the
  // flag. Children and the parent link are not written.
  if (ar.IsStoring()) {
    ar << static_cast<int>(1);
    ar << m_strKey;
    ar << m_strClass;
    ar << static_cast<int>(m_nStates);
    ar << m_strImageName;
    CZELData::SerializePtr(ar, m_pValue);
    ar << static_cast<int>(m_pImage ? 1 : 0);
    if (m_pImage) StoreImage(ar, *m_pImage);
    ar << static_cast<int>(m_pStyle ? 1 : 0);
    if (m_pStyle) m_pStyle->Serialize(ar);
    return;
  }
  // Frees the old value, image, style and children before the members are overwritten.
  Clear();
  int version = 0, states = 0, flag = 0;
  ar >> version;
  ar >> m_strKey;
  ar >> m_strClass;
  ar >> states;
  m_nStates = static_cast<WORD>(states);
  ar >> m_strImageName;
  CZELData::SerializePtr(ar, m_pValue);
  ar >> flag;
  // The image stays null when its source does not load; the rest of the item is still read.
  if (flag == 1) m_pImage = LoadImage(ar);
  ar >> flag;
  if (flag == 1) {
    // The unique_ptr frees the style if reading throws; release ends that hold once the style is
    // complete.
    std::unique_ptr<CZELTreeItemStyle> style(new CZELTreeItemStyle);
    style->Serialize(ar);
    CZELTreeItemStyleManager::Get().ReplaceStyle(&m_pStyle, style.release());
  }
}
