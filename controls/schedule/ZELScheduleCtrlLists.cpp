// The Schedule control's list properties (appointments, the group tree,
// time blocks, the selected appointment) and its indexed properties of one
// appointment, one entity or one tree item. Ids are exact; "ALL" in any
// case names every entity or tree item where the property allows it.
#include <algorithm>
#include <vector>

#include "controls/schedule/ZELScheduleCtrl.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleGroup.h"
#include "controls/schedule/model/ZELScheduleMsg.h"
#include "controls/schedule/model/ZELScheduleNewTimeBlock.h"
#include "controls/schedule/model/ZELScheduleTimeBlock.h"
#include "controls/schedule/views/ZELSchedule.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "mfc/win/App.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// Moves the control's appointments, time blocks and tree items in and out as delimited text: in
// the list properties g_chFM parts the records and g_chVM the fields inside one. The whole-list
// setters clear what is there and rebuild it with a view present, the appointment and time block
// ones under m_bLoading so that the additions are not broadcast as changes. The setters of one
// appointment find it by id, change it in place, hand a CZELScheduleMsg to Broadcast and then have
// the view redrawn. Getters answer an unknown id with an empty string or 0, and setters leave the
// model as it is.
constexpr int kGroupImage = 0;
constexpr int kEntityImage = 1;
// The floor that SetEntitySize applies: 5 or a negative number is stored as 16, 200 stays 200.
constexpr int kMinEntitySize = 16;

// The null test comes first because _wcsicmp needs a real string. Blanks count, so " ALL" is taken
// as an ordinary id.
bool IsAll(LPCTSTR lpszIndex) { return lpszIndex && _wcsicmp(lpszIndex, L"ALL") == 0; }

// Turns a null argument into an empty string, so callers can search, cut and look up without
// testing. A null appointment index thereby ends as "not found", since FindAppt refuses an empty
// id.
CString Text(LPCTSTR lpsz) { return CString(lpsz ? lpsz : L""); }

// TVI_ROOT is a pseudo handle and no real node; deleting it, for one, would empty the whole tree.
// Code that is about to touch a node asks here first. pItem must not be null.
bool HasTreeItem(const CZELScheduleItem* pItem) {
  return pItem->m_hTreeItem && pItem->m_hTreeItem != TVI_ROOT;
}

// "id;rest": the id and what follows the first ";" (empty without one).
void SplitIndex(const CString& strIndex, CString& strId, CString& strRest) {
  // Only the first ";" splits: "A1;x;y" gives the id "A1" and the rest "x;y".
  const int n = strIndex.Find(L';');
  strId = n < 0 ? strIndex : strIndex.Left(n);
  strRest = n < 0 ? CString() : strIndex.Mid(n + 1);
}

// The bit of flag number n (1 to 32); 0 for other numbers.
DWORD FlagBit(int n) { return n >= 1 && n <= 32 ? (1u << (n - 1)) : 0; }

}  // namespace

// --- Whole lists ---

BSTR CZELScheduleCtrl::GetAppointmentList() {
  CZELStringBuffer out;
  for (INT_PTR i = 0; i < m_arrAppts.GetSize(); ++i) {
    const CZELScheduleAppt* pAppt = m_arrAppts[i];
    if (i) out.WriteWChar(g_chFM);
    // An appointment without an entity leaves this field empty, but the separator after it is
    // still written, so the later fields keep their positions.
    if (const CZELScheduleEntity* pEntity = pAppt->GetEntity()) out.WriteString(pEntity->m_strId);
    out.WriteWChar(g_chVM);
    pAppt->FormatRecord(out, g_chVM, TRUE);
  }
  return out.AllocSysString();
}

// Replaces the whole list. Without a view the value is ignored and the present appointments stay.
void CZELScheduleCtrl::SetAppointmentList(LPCTSTR lpszValue) {
  if (!m_pView) return;
  ClearAppts();
  // While this is set CanBroadcast answers false, and the listener is told of it with each record.
  // It has to go back to 0 after the load, or later edits would still count as loading.
  m_bLoading = 1;
  AddAppts(lpszValue);
  m_bLoading = 0;
}

BSTR CZELScheduleCtrl::GetTimeBlockList() {
  CZELStringBuffer out;
  for (INT_PTR i = 0; i < m_arrTimeBlocks.GetSize(); ++i) {
    const CZELScheduleNewTimeBlock* pBlock = m_arrTimeBlocks[i];
    if (i) out.WriteWChar(g_chFM);
    // The first field is filled only when the block's parent is an entity; a block under a group
    // or under nothing gets an empty one.
    if (pBlock->m_pParent && pBlock->m_pParent->IsEntity())
      out.WriteString(pBlock->m_pParent->m_strId);
    out.WriteWChar(g_chVM);
    pBlock->GetDefinition(out, g_chVM);
  }
  return out.AllocSysString();
}

// Works as SetAppointmentList does: nothing happens without a view, the old blocks go first, and
// m_bLoading covers the additions.
void CZELScheduleCtrl::SetTimeBlockList(LPCTSTR lpszValue) {
  if (!m_pView) return;
  ClearTimeBlocks();
  m_bLoading = 1;
  AddTimeBlocks(lpszValue);
  m_bLoading = 0;
}

// Writes kind, level, id and the two texts of each item. The tree's shape survives in a flat list
// because the items stand in list order and each carries its level, which is what SetEntityList
// rebuilds the parents from.
BSTR CZELScheduleCtrl::GetEntityList() {
  CString s;
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    const CZELScheduleItem* pItem = m_arrItems[i];
    CString item;
    // GetString is needed because Format takes variable arguments, where a plain character pointer
    // must be passed for %s.
    item.Format(L"%s%c%d%c%s%c%s%c%s", pItem->IsGroup() ? L"Group" : L"Entity", g_chVM,
                pItem->m_nLevel, g_chVM, pItem->m_strId.GetString(), g_chVM,
                pItem->m_strText.GetString(), g_chVM, pItem->m_strText2.GetString());
    if (i) s += g_chFM;
    s += item;
  }
  return s.AllocSysString();
}

// Rebuilds groups and entities from a flat list in which a group must come before its members. The
// fields are kind, level, id, text, second text, and for entities an optional text colour and
// background.
void CZELScheduleCtrl::SetEntityList(LPCTSTR lpszValue) {
  if (!m_pView) return;
  ClearAll();
  m_pRootGroup = new CZELScheduleGroup;
  // The root group stands for the tree's invisible root. It is not added to m_arrItems, so
  // GetEntityList does not write it.
  m_pRootGroup->m_hTreeItem = TVI_ROOT;
  // stack[k] is the last group read at level k, with the root at 0. An item of level n therefore
  // has stack[n - 1] as its parent.
  std::vector<CZELScheduleGroup*> stack{m_pRootGroup};
  CWinApp* pApp = AfxGetApp();
  const bool bTree = m_wndTree.GetSafeHwnd() != nullptr;
  CStringArgs items(Text(lpszValue), g_chFM);
  for (int i = 0; i < items.GetCount(); ++i) {
    CStringArgs fields(items.GetAt(i), g_chVM);
    const CString strKind = fields.GetAt(0);
    // A record without a kind, such as the one a doubled separator leaves, is skipped and creates
    // nothing.
    if (strKind.IsEmpty()) continue;
    // Keeps the parent lookup inside the stack. Text that is no number reads as 0 and becomes
    // level 1; with only the root on the stack, level 3 also becomes 1. The item stores the
    // corrected level, so GetEntityList returns that one.
    const int nLevel = std::clamp(_wtoi(fields.GetAt(1)), 1, static_cast<int>(stack.size()));
    CZELScheduleGroup* pParent = stack[static_cast<size_t>(nLevel - 1)];
    // Only the first letter decides, in either case: "Group" and "g" make a group, any other text
    // an entity.
    const bool bGroup = strKind[0] == L'G' || strKind[0] == L'g';
    CZELScheduleItem* pItem = bGroup ? static_cast<CZELScheduleItem*>(new CZELScheduleGroup)
                                     : static_cast<CZELScheduleItem*>(new CZELScheduleEntity);
    pItem->m_strText = fields.GetAt(3);
    pItem->m_strText2 = fields.GetAt(4);
    pItem->SetID(fields.GetAt(2));
    pItem->m_nLevel = nLevel;
    pItem->m_pParent = pParent;
    pItem->m_hTreeItem = nullptr;
    if (bTree) {
      const int nImage = bGroup ? kGroupImage : kEntityImage;
      // The parent's node already exists, since a group is inserted before a later record can name
      // it as parent.
      const HTREEITEM hParent = pParent == m_pRootGroup ? TVI_ROOT : pParent->m_hTreeItem;
      pItem->m_hTreeItem =
          m_wndTree.InsertItem(pItem->GetFirstLine(), nImage, nImage, hParent, TVI_LAST);
      // The node holds a plain pointer to the item, so it must not outlive the item.
      m_wndTree.SetItemData(pItem->m_hTreeItem, reinterpret_cast<DWORD_PTR>(pItem));
    }
    pParent->InsertChildBefore(nullptr, pItem);
    // m_nIndex is the item's position in m_arrItems; code that removes or reorders entries there
    // has to renumber the items.
    pItem->m_nIndex = static_cast<int>(m_arrItems.Add(pItem));
    // Groups and entities share this map. With a repeated id the later item takes the entry, while
    // both stay in m_arrItems and in the tree.
    m_mapItems.SetAt(pItem->m_strId, pItem);
    if (bGroup) {
      auto* pGroup = static_cast<CZELScheduleGroup*>(pItem);
      // The level is at most the stack's size, so this adds one slot at most. The first group of
      // level 1 grows the stack from 1 to 2 and lands in stack[1]; the next group of level 1
      // replaces it there.
      if (stack.size() <= static_cast<size_t>(nLevel))
        stack.resize(static_cast<size_t>(nLevel) + 1);
      stack[static_cast<size_t>(nLevel)] = pGroup;
      continue;
    }
    auto* pEntity = static_cast<CZELScheduleEntity*>(pItem);
    // A newly listed entity starts with its box ticked.
    if (bTree && pItem->m_hTreeItem) m_wndTree.SetItemCheck(pItem->m_hTreeItem, 1);
    m_pView->AddEntity(pEntity);
    // An empty or absent colour field leaves the entity's own default in place.
    if (!fields.GetAt(5).IsEmpty()) pEntity->m_clrText.Parse(fields.GetAt(5));
    if (!fields.GetAt(6).IsEmpty()) pEntity->m_fillBack.ParseText(fields.GetAt(6));
    // The width comes from the application's profile, section "Widths", under the entity's id, so
    // it must be read after SetID. Without an application object or a stored value the default is
    // used.
    pEntity->m_nSize =
        static_cast<int>(pApp ? pApp->GetProfileInt(L"Widths", pEntity->m_strId, kEntitySizeDefault)
                              : kEntitySizeDefault);
  }
  RefreshTreeEntities();
  m_pView->Refresh();
}

// Asks the view, which holds the selection. No view and no selection both give an empty string.
BSTR CZELScheduleCtrl::GetSelAppt() {
  CZELScheduleAppt* pAppt = m_pView ? m_pView->GetSelectedAppt() : nullptr;
  return (pAppt ? pAppt->m_strId : CString()).AllocSysString();
}

void CZELScheduleCtrl::SetSelAppt(LPCTSTR lpszValue) {
  if (!m_pView || !m_wndTree.GetSafeHwnd()) return;
  CZELScheduleAppt* pAppt = FindAppt(Text(lpszValue));
  m_wndTree.SelectDropTarget(pAppt && HasTreeItem(pAppt) ? pAppt->m_hTreeItem : nullptr);
}

// --- One appointment ---

BSTR CZELScheduleCtrl::GetAppt(LPCTSTR lpszIndex) {
  CZELScheduleAppt* pAppt = FindAppt(Text(lpszIndex));
  if (!pAppt) return CString().AllocSysString();
  CZELStringBuffer out;
  if (const CZELScheduleEntity* pEntity = pAppt->GetEntity()) out.WriteString(pEntity->m_strId);
  // A single record uses g_chFM between its fields, not g_chVM as in the list. SetAppt reads the
  // same form: the entity id up to the first g_chFM, the record after it.
  out.WriteWChar(g_chFM);
  pAppt->FormatRecord(out, g_chFM, FALSE);
  return out.AllocSysString();
}

// Expects an appointment that has already been taken out of pOld. It goes to the entity of the
// given id, or back to pOld when there is none; with neither it stays without an entity.
void CZELScheduleCtrl::PlaceAppt(CZELScheduleAppt* pAppt, CZELScheduleEntity* pOld,
                                 const CString& strEntityId) {
  if (CZELScheduleEntity* pNew = FindEntity(strEntityId)) {
    if (HasTreeItem(pAppt) && m_wndTree.GetSafeHwnd()) {
      // Deleting the selected node would make the tree select a neighbour, and OnTreeSelChanged
      // would carry that into the view. Dropping the selection first prevents it.
      if (m_wndTree.GetSelectedItem() == pAppt->m_hTreeItem) m_wndTree.SelectItem(nullptr);
      m_wndTree.DeleteItem(pAppt->m_hTreeItem);
    }
    // A handle left here would still pass HasTreeItem although its node is gone.
    pAppt->m_hTreeItem = nullptr;
    pNew->AddAppt(pAppt);
  } else if (pOld) {
    pOld->AddAppt(pAppt);
  }
}

// Drops the view's selection only if it is this appointment and the appointment no longer falls on
// the day shown; another selected appointment is left alone.
void CZELScheduleCtrl::ClearSelectionOffDay(CZELScheduleAppt* pAppt) {
  if (m_pView && m_pView->GetSelectedAppt() == pAppt && !pAppt->OccursOn(m_pView->GetDate()))
    m_pView->SelectAppt(nullptr, FALSE);
}

void CZELScheduleCtrl::SetAppt(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  if (CZELScheduleAppt* pAppt = FindAppt(Text(lpszIndex))) {
    const CString strValue = Text(lpszValue);
    const int nMark = strValue.Find(g_chFM);
    const CString strEntityId = nMark < 0 ? strValue : strValue.Left(nMark);
    // A value without g_chFM is an entity id alone, and the record is then parsed from an empty
    // string.
    const CString strRecord = nMark < 0 ? CString() : strValue.Mid(nMark + 1);
    CZELScheduleEntity* pOld = pAppt->GetEntity();
    // Removal comes before parsing and placing, so the appointment is in no entity's list while it
    // changes and PlaceAppt cannot put it in two.
    if (pOld) pOld->RemoveAppt(pAppt);
    pAppt->ParseRecord(strRecord, g_chFM, FALSE);
    PlaceAppt(pAppt, pOld, strEntityId);
    CZELScheduleMsg record(m_strUserId);
    record.SetUpdateAppt(strEntityId, *pAppt);
    Broadcast(record);
    ClearSelectionOffDay(pAppt);
  }
  if (m_pView) m_pView->Refresh();
  RefreshTreeAppts();
}

// The view object can exist without a window, hence both tests.
void CZELScheduleCtrl::InvalidateViewAppt(CZELScheduleAppt* pAppt) {
  if (m_pView && m_pView->GetSafeHwnd()) m_pView->InvalidateAppt(pAppt);
}

BSTR CZELScheduleCtrl::GetApptLocked(LPCTSTR lpszIndex) {
  CZELScheduleAppt* pAppt = FindAppt(Text(lpszIndex));
  CString s;
  // An unknown id gives an empty string, which tells it apart from "0" for an unlocked
  // appointment.
  if (pAppt) s.Format(L"%d", pAppt->m_bLocked ? 1 : 0);
  return s.AllocSysString();
}

void CZELScheduleCtrl::SetApptLocked(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  CZELScheduleAppt* pAppt = FindAppt(Text(lpszIndex));
  if (!pAppt) return;
  CZELScheduleMsg record(m_strUserId);
  // Any number but 0 locks, in this control's user id; text that is no number reads as 0 and
  // unlocks.
  if (_wtoi(Text(lpszValue)) != 0) {
    pAppt->Lock(m_strUserId);
    record.SetLockAppt(pAppt->m_strId);
  } else {
    pAppt->m_bLocked = FALSE;
    record.SetUnlockAppt(pAppt->m_strId);
  }
  Broadcast(record);
  InvalidateViewAppt(pAppt);
}

// Sends the complete flag word even after a change of one bit, so the receiver needs no earlier
// state. It must be called after m_dwFlags has been changed.
void CZELScheduleCtrl::SendApptFlags(CZELScheduleAppt* pAppt) {
  CZELScheduleMsg record(m_strUserId);
  record.SetApptFlags(pAppt->m_strId, pAppt->m_dwFlags);
  Broadcast(record);
  InvalidateViewAppt(pAppt);
}

BSTR CZELScheduleCtrl::GetApptFlag(LPCTSTR lpszIndex) {
  CString strId, strFlag;
  SplitIndex(Text(lpszIndex), strId, strFlag);
  strId.Trim();
  strFlag.Trim();
  CZELScheduleAppt* pAppt = FindAppt(strId);
  if (!pAppt) return CString().AllocSysString();
  // For "A1; 3" the mask is 1 << 2 = 4, so flags of 5 give "1" and flags of 3 give "0". A number
  // outside 1 to 32 has the mask 0 and gives "0".
  return CString(pAppt->m_dwFlags & FlagBit(_wtoi(strFlag)) ? L"1" : L"0").AllocSysString();
}

// A flag number outside 1 to 32 names no flag: nothing is written.
void CZELScheduleCtrl::SetApptFlag(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  CString strId, strFlag;
  SplitIndex(Text(lpszIndex), strId, strFlag);
  strId.Trim();
  strFlag.Trim();
  CZELScheduleAppt* pAppt = FindAppt(strId);
  const DWORD dwBit = FlagBit(_wtoi(strFlag));
  if (!pAppt || !dwBit) return;
  if (_wtoi(Text(lpszValue)) != 0)
    pAppt->m_dwFlags |= dwBit;
  else
    pAppt->m_dwFlags &= ~dwBit;
  SendApptFlags(pAppt);
}

BSTR CZELScheduleCtrl::GetApptFlags(LPCTSTR lpszIndex) {
  CZELScheduleAppt* pAppt = FindAppt(Text(lpszIndex));
  CZELStringBuffer out;
  if (pAppt) pAppt->WriteFlags(out, g_chFM);
  return out.AllocSysString();
}

void CZELScheduleCtrl::SetApptFlags(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  CZELScheduleAppt* pAppt = FindAppt(Text(lpszIndex));
  if (!pAppt) return;
  pAppt->SetFlags(Text(lpszValue), g_chFM);
  SendApptFlags(pAppt);
}

// Gives left, top, right and bottom in screen pixels, or an empty string when the appointment has
// no entity or no visible place.
BSTR CZELScheduleCtrl::GetApptRect(LPCTSTR lpszIndex) {
  CZELScheduleAppt* pAppt = FindAppt(Text(lpszIndex));
  CString s;
  if (!pAppt || !m_pView || !m_pView->GetSafeHwnd() || !pAppt->GetEntity())
    return s.AllocSysString();
  // The views place any appointment by its times of day: one outside the
  // range the view shows has no rectangle there.
  if (!pAppt->Overlaps(m_pView->GetRangeStart(), m_pView->GetRangeEnd())) return s.AllocSysString();
  CRect rc;
  m_pView->GetApptRect(&rc, pAppt, nullptr, TRUE);
  if (rc.IsRectEmpty()) return s.AllocSysString();
  CPoint tl = rc.TopLeft(), br = rc.BottomRight();
  m_pView->ClientToScreen(&tl);
  m_pView->ClientToScreen(&br);
  // In a mirrored window the client's left edge lies at the greater screen x, so the converted
  // corners come out reversed. The swap puts the smaller x first again.
  if (m_pView->GetExStyle() & WS_EX_LAYOUTRTL) std::swap(tl.x, br.x);
  s.Format(L"%d%c%d%c%d%c%d", tl.x, g_chFM, tl.y, g_chFM, br.x, g_chFM, br.y);
  return s.AllocSysString();
}

// The rectangle follows from the appointment's times and the view's layout, so there is nothing to
// store.
void CZELScheduleCtrl::SetApptRect(LPCTSTR, LPCTSTR) { SetNotSupported(); }

// Sends all the fields, also after SetApptField has changed just one, and redraws the appointment.
void CZELScheduleCtrl::SendApptFields(CZELScheduleAppt* pAppt) {
  CZELStringBuffer fields;
  pAppt->WriteFields(fields, g_chFM, g_chVM);
  CZELScheduleMsg record(m_strUserId);
  record.SetApptFields(pAppt->m_strId, fields.GetString());
  Broadcast(record);
  InvalidateViewAppt(pAppt);
}

BSTR CZELScheduleCtrl::GetApptField(LPCTSTR lpszIndex) {
  CString strId, strName;
  // The name is taken as written, without the trimming the flag properties do: "A1; Color" asks
  // for a field whose name begins with a blank.
  SplitIndex(Text(lpszIndex), strId, strName);
  CZELScheduleAppt* pAppt = FindAppt(strId);
  CZELStringBuffer out;
  if (pAppt) pAppt->WriteField(strName, out);
  return out.AllocSysString();
}

void CZELScheduleCtrl::SetApptField(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  CString strId, strName;
  SplitIndex(Text(lpszIndex), strId, strName);
  CZELScheduleAppt* pAppt = FindAppt(strId);
  if (!pAppt) return;
  pAppt->m_mapFields.SetValue(strName, Text(lpszValue));
  SendApptFields(pAppt);
}

BSTR CZELScheduleCtrl::GetApptFields(LPCTSTR lpszIndex) {
  CZELScheduleAppt* pAppt = FindAppt(Text(lpszIndex));
  CZELStringBuffer out;
  if (pAppt) pAppt->WriteFields(out, g_chFM, g_chVM);
  return out.AllocSysString();
}

void CZELScheduleCtrl::SetApptFields(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  CZELScheduleAppt* pAppt = FindAppt(Text(lpszIndex));
  if (!pAppt) return;
  pAppt->SetFields(Text(lpszValue), g_chFM, g_chVM);
  SendApptFields(pAppt);
}

// --- One entity ---

BSTR CZELScheduleCtrl::GetEntity(LPCTSTR lpszIndex) {
  CZELScheduleEntity* pEntity = FindEntity(Text(lpszIndex));
  CZELStringBuffer out;
  if (pEntity) pEntity->GetDefinition(out, g_chFM);
  return out.AllocSysString();
}

void CZELScheduleCtrl::SetEntity(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  CZELScheduleEntity* pEntity = FindEntity(Text(lpszIndex));
  if (!pEntity) return;
  pEntity->SetDefinition(Text(lpszValue), g_chFM);
  CZELScheduleMsg record(m_strUserId);
  // Built after SetDefinition, so the message carries the values the entity now holds and not the
  // raw text.
  record.SetUpdateEntity(pEntity->m_strId, pEntity->m_clrText.GetText(), pEntity->m_strText,
                         pEntity->m_strText2);
  Broadcast(record);
  RefreshTreeEntities();
  if (m_pView) m_pView->Refresh();
}

namespace {

// Every entity of the list, or the one of the id: fn(entity).
template <class Fn>
void ForEntities(const CArray<CZELScheduleItem*, CZELScheduleItem*>& items,
                 CZELScheduleEntity* pNamed, bool bAll, Fn fn) {
  // Without bAll a null pNamed means an unknown id, and fn is not called. With bAll pNamed is
  // ignored. fn must not add or remove items, as the loop runs over the live array.
  if (!bAll) {
    if (pNamed) fn(pNamed);
    return;
  }
  for (INT_PTR i = 0; i < items.GetSize(); ++i)
    if (items[i]->IsEntity()) fn(static_cast<CZELScheduleEntity*>(items[i]));
}

}  // namespace

long CZELScheduleCtrl::GetEntityChecked(LPCTSTR lpszIndex) {
  if (!IsAll(lpszIndex)) {
    CZELScheduleEntity* pEntity = FindEntity(Text(lpszIndex));
    return pEntity && pEntity->m_bChecked ? 1 : 0;
  }
  // For "ALL" the answer is 0 for none checked, 1 for all and 2 for a mixture; -1 means no entity
  // seen yet. Checked, unchecked, checked runs 1, 2, 2: once at 2 it equals neither 0 nor 1 and
  // stays. A list without entities gives 0.
  int nState = -1;
  ForEntities(m_arrItems, nullptr, true, [&](CZELScheduleEntity* p) {
    const int n = p->m_bChecked ? 1 : 0;
    nState = nState < 0 ? n : (nState == n ? n : 2);
  });
  return nState < 0 ? 0 : nState;
}

void CZELScheduleCtrl::SetEntityChecked(LPCTSTR lpszIndex, long nValue) {
  ForEntities(m_arrItems, FindEntity(Text(lpszIndex)), IsAll(lpszIndex),
              [&](CZELScheduleEntity* p) { p->m_bChecked = nValue != 0; });
  RefreshTreeEntities();
  if (m_pView) m_pView->Refresh();
}

long CZELScheduleCtrl::GetEntitySize(LPCTSTR lpszIndex) {
  CZELScheduleEntity* pEntity = FindEntity(Text(lpszIndex));
  return pEntity ? pEntity->m_nSize : 0;
}

void CZELScheduleCtrl::SetEntitySize(LPCTSTR lpszIndex, long nValue) {
  ForEntities(m_arrItems, FindEntity(Text(lpszIndex)), IsAll(lpszIndex),
              [&](CZELScheduleEntity* p) { p->m_nSize = std::max<int>(nValue, kMinEntitySize); });
  if (m_pView) m_pView->Refresh();
}

long CZELScheduleCtrl::GetEntityUnassigned(LPCTSTR lpszIndex) {
  CZELScheduleEntity* pEntity = FindEntity(Text(lpszIndex));
  return pEntity && pEntity->m_bUnassigned ? 1 : 0;
}

void CZELScheduleCtrl::SetEntityUnassigned(LPCTSTR lpszIndex, long nValue) {
  ForEntities(m_arrItems, FindEntity(Text(lpszIndex)), IsAll(lpszIndex),
              [&](CZELScheduleEntity* p) { p->m_bUnassigned = nValue != 0; });
  if (m_pView) m_pView->Refresh();
}

BSTR CZELScheduleCtrl::GetEntityTimeBlocks(LPCTSTR lpszIndex) {
  CZELScheduleEntity* pEntity = FindEntity(Text(lpszIndex));
  CZELStringBuffer out;
  if (pEntity) {
    for (INT_PTR i = 0; i < pEntity->m_arrTimeBlocks.GetSize(); ++i) {
      if (i) out.WriteWChar(g_chFM);
      // The blocks carry no entity id here, unlike in GetTimeBlockList, because the index already
      // names the entity.
      pEntity->m_arrTimeBlocks[i]->GetDefinition(out, g_chVM);
    }
  }
  return out.AllocSysString();
}

void CZELScheduleCtrl::SetEntityTimeBlocks(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  CZELScheduleEntity* pEntity = FindEntity(Text(lpszIndex));
  if (!pEntity) return;
  // The value replaces the entity's blocks and does not add to them. The new ones go into the
  // entity's own array, not into the control's m_arrTimeBlocks.
  pEntity->DeleteTimeBlocks();
  CStringArgs items(Text(lpszValue), g_chFM);
  for (int i = 0; i < items.GetCount(); ++i) {
    auto* pBlock = new CZELScheduleTimeBlock;
    pBlock->SetDefinition(items.GetAt(i), g_chVM);
    pEntity->m_arrTimeBlocks.Add(pBlock);
  }
  InvalidateView();
}

// --- One tree item ---

long CZELScheduleCtrl::GetItemExpanded(LPCTSTR lpszIndex) {
  if (!m_wndTree.GetSafeHwnd()) return 0;
  // An item without a node of its own counts as collapsed.
  auto expanded = [this](const CZELScheduleItem* p) {
    return HasTreeItem(p) && (m_wndTree.GetItemState(p->m_hTreeItem, TVIS_EXPANDED) & TVIS_EXPANDED)
               ? 1
               : 0;
  };
  if (!IsAll(lpszIndex)) {
    CZELScheduleItem* pItem = FindItem(Text(lpszIndex));
    return pItem ? expanded(pItem) : 0;
  }
  int nState = -1;
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    const int n = expanded(m_arrItems[i]);
    // Folds to 0, 1 or 2 as in GetEntityChecked. Entities are counted along with groups, so one
    // collapsed item among expanded ones already gives 2.
    nState = nState < 0 ? n : (nState == n ? n : 2);
  }
  return nState < 0 ? 0 : nState;
}

void CZELScheduleCtrl::SetItemExpanded(LPCTSTR lpszIndex, long nValue) {
  if (!m_wndTree.GetSafeHwnd()) return;
  auto apply = [&](CZELScheduleItem* p) {
    if (!HasTreeItem(p)) return;
    // Collapsing closes this one node, while any other value goes through ExpandBranch.
    if (nValue == 0)
      m_wndTree.Expand(p->m_hTreeItem, TVE_COLLAPSE);
    else
      m_wndTree.ExpandBranch(p->m_hTreeItem);
  };
  if (!IsAll(lpszIndex)) {
    if (CZELScheduleItem* pItem = FindItem(Text(lpszIndex))) apply(pItem);
    return;
  }
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) apply(m_arrItems[i]);
}
