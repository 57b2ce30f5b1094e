// The ribbon bar's definitions as delimited list texts: tabs, groups,
// commands and controls read and written record by record, the control
// type names, and the single values of combo boxes, edits and labels.
#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCommand.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlComboBoxPopupBar.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonTab.h"

namespace {

// One record's fields, trimmed; a missing field reads as empty.
class Record {
 public:
  // Trimming here lets list texts have blanks around delimiters without breaking the key lookups.
  Record(const CString& strRecord, WCHAR chField) : m_args(strRecord, chField) { m_args.Trim(); }
  CString Text(int nField) const { return m_args.GetAt(nField); }
  BOOL Flag(int nField) const { return ArgToInt(m_args.GetAt(nField)) != 0; }

 private:
  CStringArgs m_args;
};

// One layout and one redraw after a whole list instead of one per record;
// a layout lock the host holds (Redraw) stays its own.
class LayoutBatch {
 public:
  // Ownership is settled before LockLayout is called, since afterwards the layout would look
  // locked in either case. A batch inside another finds the layout locked and leaves it to the
  // outer one, and the redraw count lets them nest.
  explicit LayoutBatch(CZELRibbonBarEx& bar) : m_bar(bar), m_bOwn(!bar.IsLayoutLocked()) {
    if (m_bOwn) m_bar.LockLayout();
    ++m_bar.m_nLockRedraw;
  }
  ~LayoutBatch() {
    try {
      // The redraw waits until the count is back at 0 and happens only if one was asked for
      // meanwhile. With two nested batches the inner one takes the count from 2 to 1 and draws
      // nothing.
      if (--m_bar.m_nLockRedraw == 0 && (m_bar.m_nIdleFlags & xtpIdleRedraw))
        m_bar.Redraw(nullptr, TRUE);
      if (m_bOwn) m_bar.UnlockLayout();
    } catch (CException* e) {
      // MFC exceptions are thrown as pointers and are released with Delete.
      e->Delete();
    } catch (...) {
      // Nothing may leave a destructor.
    }
  }
  // A copy would lower the redraw count a second time and could unlock the layout twice.
  LayoutBatch(const LayoutBatch&) = delete;
  LayoutBatch& operator=(const LayoutBatch&) = delete;

 private:
  CZELRibbonBarEx& m_bar;
  BOOL m_bOwn;
};

// An empty value writes nothing, but callers still write the delimiters around it, so the later
// fields keep their places.
void Write(CZELStringBuffer& buffer, const CString& strText) {
  if (!strText.IsEmpty()) buffer.WriteString(strText);
}

// Also accepts null, so callers can test the result of a key lookup directly and use the pointer
// once this is TRUE.
BOOL IsPopupType(const CXTPControl* pControl) {
  return pControl && (pControl->GetType() == xtpControlButtonPopup ||
                      pControl->GetType() == xtpControlSplitButtonPopup);
}

// A combo box keeps its items in the list that is its command bar. Null, other control types and
// another kind of bar all give null.
CXTPControlComboBoxList* ComboListOf(CXTPControl* pControl) {
  if (!pControl || pControl->GetType() != xtpControlComboBox) return nullptr;
  return dynamic_cast<CXTPControlComboBoxList*>(pControl->GetCommandBar());
}

}  // namespace

// --- Type names ---------------------------------------------------------------

CString CZELRibbonBarEx::GetControlTypeName(int nType) {
  // The names stand in the order of the control type values, which start at 1, so type 4 reads
  // index 3, "SplitButtonPopup". Values outside 1 to 11 give an empty name.
  static const LPCWSTR kNames[] = {L"Button",   L"Popup",  L"ButtonPopup", L"SplitButtonPopup",
                                   L"ComboBox", L"Edit",   L"Custom",      L"Label",
                                   L"CheckBox", L"Gallery", L"RadioButton"};
  return nType >= 1 && nType <= 11 ? CString(kNames[nType - 1]) : CString();
}

// Recognises a type by fragments, whatever the case, and takes unknown or null names as a plain
// button. Order matters: "SplitButtonPopup" holds both SP and PO, and testing SP first makes it 4,
// while "ButtonPopup" gives 3. "ComboBox" has BOX and CO and gives 5; "CheckBox" has BOX alone and
// gives 9.
int CZELRibbonBarEx::ParseControlType(LPCWSTR lpszName) {
  CString s(lpszName ? lpszName : L"");
  s.MakeUpper();
  auto has = [&s](LPCWSTR part) { return s.Find(part) >= 0; };
  if (has(L"BU")) return has(L"SP") ? 4 : has(L"PO") ? 3 : has(L"RA") ? 11 : 1;
  if (has(L"BOX")) return has(L"CO") ? 5 : 9;
  if (has(L"ED")) return 6;
  if (has(L"LA")) return 8;
  if (has(L"GA")) return 10;
  return 1;
}

// --- Controls made from records ----------------------------------------------

void CZELRibbonBarEx::DefineControl(CXTPControl* pControl, const CZELRibbonCommand* pCommand,
                                    DWORD dwFlags, BOOL bBeginGroup, const CString& strWidth,
                                    const CString& strKey) {
  // Callers pass on the result of Add without testing it, so null has to be accepted here.
  if (!pControl) return;
  if (pCommand) {
    if (!pCommand->m_strCaption.IsEmpty()) pControl->SetCaption(pCommand->m_strCaption);
    // The command's icons are registered under its id.
    pControl->SetIconId(pCommand->m_nId);
  }
  pControl->SetFlags(dwFlags);
  pControl->SetBeginGroup(bBeginGroup);
  // Without a width text the control keeps the width it has.
  if (!strWidth.IsEmpty()) pControl->SetWidth(ArgToInt(strWidth));
  // A control without a key is still built, but cannot be found by the methods that take a control
  // key.
  if (!strKey.IsEmpty()) m_mapControls.SetValue(strKey, pControl);
}

namespace {

// Records of control key, type name, command key, begin-group flag and, when
// bWidth, width, added at the end of a control list.
void AddControlRecords(CZELRibbonBarEx& bar, CXTPControls* pControls, const CString& strList,
                       WCHAR chRecord, WCHAR chField, BOOL bWidth) {
  // A missing list is left before the batch starts, so neither lock is touched.
  if (!pControls) return;
  LayoutBatch batch(bar);
  const CStringArgs records(strList, chRecord);
  for (int i = 0; i < records.GetCount(); ++i) {
    const Record r(records.GetAt(i), chField);
    // With ';' between fields, "save;Button;cmdSave;1" makes a button with the id of cmdSave,
    // starts a group and registers it as "save". A record whose command is unknown is skipped and
    // the rest go on.
    CZELRibbonCommand* pCommand = bar.m_mapCommands.GetValue(r.Text(2));
    if (!pCommand) continue;
    const auto type = static_cast<XTPControlType>(CZELRibbonBarEx::ParseControlType(r.Text(1)));
    CXTPControl* pControl = pControls->Add(type, pCommand->m_nId);
    // The fifth field counts as a width only when bWidth is set; popup lists ignore it.
    bar.DefineControl(pControl, pCommand, xtpFlagManualUpdate, r.Flag(3),
                      bWidth ? r.Text(4) : CString(), r.Text(0));
  }
}

// A control's record from its key on: control key, type name, command key,
// begin-group flag.
void WriteControlRecord(const CZELRibbonBarEx& bar, CZELStringBuffer& buffer,
                        CXTPControl* pControl, WCHAR chField) {
  Write(buffer, bar.m_mapControls.GetKey(pControl));
  buffer.WriteWChar(chField);
  Write(buffer, CZELRibbonBarEx::GetControlTypeName(pControl->GetType()));
  buffer.WriteWChar(chField);
  // The command is found again through the control's id, which AddControlRecords and
  // SetControlList took from the command when they made the control.
  Write(buffer, bar.m_mapCommandIds.GetKey(pControl->GetID()));
  buffer.WriteWChar(chField);
  buffer.WriteBool(pControl->GetBeginGroup() != FALSE);
}

void WriteControlRecords(const CZELRibbonBarEx& bar, CZELStringBuffer& buffer,
                         const CXTPControls* pControls, WCHAR chRecord, WCHAR chField) {
  // The null test in the condition makes a missing list write nothing at all.
  for (int i = 0; pControls && i < pControls->GetCount(); ++i) {
    if (i > 0) buffer.WriteWChar(chRecord);
    WriteControlRecord(bar, buffer, pControls->GetAt(i), chField);
  }
}

}  // namespace

// --- Tabs -----------------------------------------------------------------------

void CZELRibbonBarEx::GetTabList(CZELStringBuffer& buffer, WCHAR chRecord, WCHAR chField) const {
  // Writes key and caption per tab, in tab order. A tab registered without a key still gets its
  // record, with the first field empty.
  for (int t = 0; t < GetTabCount(); ++t) {
    CXTPRibbonTab* pTab = GetTab(t);
    if (t > 0) buffer.WriteWChar(chRecord);
    Write(buffer, m_mapTabs.GetKey(pTab));
    buffer.WriteWChar(chField);
    Write(buffer, pTab->GetCaption());
  }
}

// Replaces the whole set of tabs, whereas the group and control lists add to what is there.
// Records hold a key and a caption, and the new tabs start without the old groups, which have to
// be defined again.
void CZELRibbonBarEx::SetTabList(const CString& strList, WCHAR chRecord, WCHAR chField) {
  LayoutBatch batch(*this);
  // Every tab goes, and with it the names of its groups and their controls.
  for (int t = 0; t < GetTabCount(); ++t) {
    // This pass must come before RemoveAllTabs, because the maps are searched by the group
    // pointers and the groups are reached through their tabs.
    CXTPRibbonGroups* pGroups = GetTab(t)->GetGroups();
    for (int g = 0; pGroups && g < pGroups->GetCount(); ++g) {
      CXTPRibbonGroup* pGroup = pGroups->GetAt(g);
      ForgetGroupControls(pGroup);
      const CString strKey = m_mapGroups.GetKey(pGroup);
      // The names are dropped only if the key still leads to this very group, so an entry that
      // points to another group survives.
      if (!strKey.IsEmpty() && m_mapGroups.GetValue(strKey) == pGroup) {
        m_mapGroups.Remove(strKey);
        m_mapGroupIds.Remove(strKey);
      }
    }
  }
  m_mapTabs.RemoveAll();
  // Without a tab control there are no tabs to remove.
  if (m_pControlTab) RemoveAllTabs();

  const CStringArgs records(strList, chRecord);
  for (int i = 0; i < records.GetCount(); ++i) {
    const Record r(records.GetAt(i), chField);
    auto* pTab = new CXTPRibbonTab;
    pTab->SetCaption(r.Text(1));
    // Inserting at the current count keeps the order of the list. A tab that could not be inserted
    // gets no entry in the map.
    if (!InsertTab(GetTabCount(), pTab)) continue;
    if (!r.Text(0).IsEmpty()) m_mapTabs.SetValue(r.Text(0), pTab);
  }
}

// --- Groups ---------------------------------------------------------------------

void CZELRibbonBarEx::GetGroupList(CZELStringBuffer& buffer, WCHAR chRecord, WCHAR chField) const {
  for (int t = 0; t < GetTabCount(); ++t) {
    CXTPRibbonTab* pTab = GetTab(t);
    CXTPRibbonGroups* pGroups = pTab->GetGroups();
    for (int g = 0; pGroups && g < pGroups->GetCount(); ++g) {
      CXTPRibbonGroup* pGroup = pGroups->GetAt(g);
      // Only the walk's very first place goes without a delimiter.
      if (t > 0 || g > 0) buffer.WriteWChar(chRecord);
      Write(buffer, m_mapTabs.GetKey(pTab));
      buffer.WriteWChar(chField);
      Write(buffer, m_mapGroups.GetKey(pGroup));
      buffer.WriteWChar(chField);
      Write(buffer, pGroup->GetCaption());
    }
  }
}

// Appends groups to existing tabs. The fields are tab key, group key, command key, option-button
// flag and grouping flag. The third is a command key here, while GetGroupList writes the caption
// in that place.
void CZELRibbonBarEx::SetGroupList(const CString& strList, WCHAR chRecord, WCHAR chField) {
  LayoutBatch batch(*this);
  const CStringArgs records(strList, chRecord);
  for (int i = 0; i < records.GetCount(); ++i) {
    const Record r(records.GetAt(i), chField);
    CXTPRibbonTab* pTab = m_mapTabs.GetValue(r.Text(0));
    CZELRibbonCommand* pCommand = m_mapCommands.GetValue(r.Text(2));
    CXTPRibbonGroups* pGroups = pTab ? pTab->GetGroups() : nullptr;
    // Both the tab and the command must be known, since the command supplies caption, id and icon.
    if (!pGroups || !pCommand) continue;
    CXTPRibbonGroup* pGroup = pGroups->InsertAt(pGroups->GetCount(), pCommand->m_strCaption, -1);
    if (!pGroup) continue;
    // Also the ids of its option and popup buttons.
    pGroup->SetID(pCommand->m_nId);
    pGroup->SetIconId(pCommand->m_nId);
    if (r.Flag(3)) pGroup->ShowOptionButton(TRUE);
    if (r.Flag(4)) pGroup->SetControlsGrouping(TRUE);
    if (!r.Text(1).IsEmpty()) m_mapGroups.SetValue(r.Text(1), pGroup);
  }
}

// Like GetGroupList for a single tab, so the records lack the tab key: group key, then caption. An
// unknown tab writes nothing.
void CZELRibbonBarEx::GetTabGroupList(LPCWSTR lpszTab, CZELStringBuffer& buffer, WCHAR chRecord,
                                      WCHAR chField) const {
  CXTPRibbonTab* pTab = m_mapTabs.GetValue(lpszTab);
  CXTPRibbonGroups* pGroups = pTab ? pTab->GetGroups() : nullptr;
  for (int g = 0; pGroups && g < pGroups->GetCount(); ++g) {
    CXTPRibbonGroup* pGroup = pGroups->GetAt(g);
    if (g > 0) buffer.WriteWChar(chRecord);
    Write(buffer, m_mapGroups.GetKey(pGroup));
    buffer.WriteWChar(chField);
    Write(buffer, pGroup->GetCaption());
  }
}

// Appends groups to one tab from records of group key and caption. The caption comes straight from
// the list, no command is involved, and so no id or icon is set. FALSE means that the tab was not
// found; records that fail do not change the result.
BOOL CZELRibbonBarEx::SetTabGroupList(LPCWSTR lpszTab, const CString& strList, WCHAR chRecord,
                                      WCHAR chField) {
  CXTPRibbonTab* pTab = m_mapTabs.GetValue(lpszTab);
  CXTPRibbonGroups* pGroups = pTab ? pTab->GetGroups() : nullptr;
  if (!pGroups) return FALSE;
  LayoutBatch batch(*this);
  const CStringArgs records(strList, chRecord);
  for (int i = 0; i < records.GetCount(); ++i) {
    const Record r(records.GetAt(i), chField);
    CXTPRibbonGroup* pGroup = pGroups->InsertAt(pGroups->GetCount(), r.Text(1), -1);
    if (pGroup && !r.Text(0).IsEmpty()) m_mapGroups.SetValue(r.Text(0), pGroup);
  }
  return TRUE;
}

// --- Commands -------------------------------------------------------------------

void CZELRibbonBarEx::GetCommandList(CZELStringBuffer& buffer, WCHAR chRecord,
                                     WCHAR chField) const {
  // A flag rather than an index, because null entries are skipped and must not leave a delimiter
  // behind.
  BOOL bFirst = TRUE;
  for (POSITION pos = m_mapCommands.GetStartPosition(); pos;) {
    CZELRibbonCommand* pCommand = m_mapCommands.GetNextValue(pos);
    if (!pCommand) continue;
    if (!bFirst) buffer.WriteWChar(chRecord);
    bFirst = FALSE;
    CString strText;
    pCommand->WriteText(strText, chField);
    Write(buffer, strText);
  }
}

void CZELRibbonBarEx::SetCommandList(const CString& strList, WCHAR chRecord, WCHAR chField) {
  const CStringArgs records(strList, chRecord);
  for (int i = 0; i < records.GetCount(); ++i) {
    // Only the key is trimmed: the text form is read as written.
    CString strRest = records.GetAt(i);
    // Takes the key off the front and leaves the remainder in strRest, which the command then
    // reads itself.
    CString strKey = SplitFirst(strRest, chField);
    strKey.Trim();
    if (strKey.IsEmpty()) continue;
    // As in AddCommands, the earlier definition leaves both maps before the new one enters them.
    m_mapCommands.Delete(strKey);
    m_mapCommandIds.Remove(strKey);
    auto* pCommand = new CZELRibbonCommand(strKey);
    pCommand->ReadText(strRest, chField, GetIconManager());
    m_mapCommands.SetValue(strKey, pCommand);
    m_mapCommandIds.SetValue(strKey, pCommand->m_nId);
  }
}

// --- Controls -------------------------------------------------------------------

void CZELRibbonBarEx::GetControlList(CZELStringBuffer& buffer, WCHAR chRecord,
                                     WCHAR chField) const {
  for (int t = 0; t < GetTabCount(); ++t) {
    CXTPRibbonGroups* pGroups = GetTab(t)->GetGroups();
    for (int g = 0; pGroups && g < pGroups->GetCount(); ++g) {
      CXTPRibbonGroup* pGroup = pGroups->GetAt(g);
      const CString strGroup = m_mapGroups.GetKey(pGroup);
      for (int c = 0; c < pGroup->GetCount(); ++c) {
        // Only the control at place 0 of group 0 in tab 0 goes without a delimiter before it.
        if (t > 0 || g > 0 || c > 0) buffer.WriteWChar(chRecord);
        Write(buffer, strGroup);
        buffer.WriteWChar(chField);
        WriteControlRecord(*this, buffer, pGroup->GetAt(c), chField);
      }
    }
  }
}

// Appends controls to existing groups. With ';' between fields, "file;save;Button;cmdSave;1;120"
// puts a button for cmdSave into the group "file", registers it as "save", starts a group and sets
// the width to 120. GetControlList writes the first five of these fields, and a missing sixth
// leaves the width alone.
void CZELRibbonBarEx::SetControlList(const CString& strList, WCHAR chRecord, WCHAR chField) {
  LayoutBatch batch(*this);
  const CStringArgs records(strList, chRecord);
  for (int i = 0; i < records.GetCount(); ++i) {
    const Record r(records.GetAt(i), chField);
    CXTPRibbonGroup* pGroup = m_mapGroups.GetValue(r.Text(0));
    CZELRibbonCommand* pCommand = m_mapCommands.GetValue(r.Text(3));
    // A record is skipped when its group or command is unknown, and the following ones are still
    // read.
    if (!pGroup || !pCommand) continue;
    CXTPControl* pControl =
        pGroup->Add(static_cast<XTPControlType>(ParseControlType(r.Text(2))), pCommand->m_nId);
    DefineControl(pControl, pCommand, xtpFlagManualUpdate, r.Flag(4), r.Text(5), r.Text(1));
  }
}

void CZELRibbonBarEx::GetPopupControlList(LPCWSTR lpszControl, CZELStringBuffer& buffer,
                                          WCHAR chRecord, WCHAR chField) const {
  CXTPControl* pControl = m_mapControls.GetValue(lpszControl);
  if (!IsPopupType(pControl) || !pControl->GetCommandBar()) return;
  WriteControlRecords(*this, buffer, pControl->GetCommandBar()->GetControls(), chRecord, chField);
}

BOOL CZELRibbonBarEx::SetPopupControlList(LPCWSTR lpszControl, const CString& strList,
                                          WCHAR chRecord, WCHAR chField) {
  CXTPControl* pControl = m_mapControls.GetValue(lpszControl);
  // The type test comes first because it also rules out null, which the GetCommandBar call relies
  // on.
  if (!IsPopupType(pControl) || !pControl->GetCommandBar()) return FALSE;
  AddControlRecords(*this, pControl->GetCommandBar()->GetControls(), strList, chRecord, chField,
                    FALSE);
  // TRUE says that the control takes a popup list, not that its records produced controls.
  return TRUE;
}

void CZELRibbonBarEx::GetQuickAccessList(CZELStringBuffer& buffer, WCHAR chRecord,
                                         WCHAR chField) const {
  WriteControlRecords(*this, buffer, GetQuickAccessControls(), chRecord, chField);
}

void CZELRibbonBarEx::SetQuickAccessList(const CString& strList, WCHAR chRecord, WCHAR chField) {
  // Reads the width as a fifth field. GetQuickAccessList writes four, so its text can be read back
  // here and leaves the widths unset.
  AddControlRecords(*this, GetQuickAccessControls(), strList, chRecord, chField, TRUE);
}

// --- Single values --------------------------------------------------------------

CXTPControl* CZELRibbonBarEx::FindControlOfType(LPCWSTR lpszControl, int nType) const {
  // Lets the getters below cast to the concrete control class, as an unknown key or another type
  // gives null.
  CXTPControl* pControl = m_mapControls.GetValue(lpszControl);
  return pControl && pControl->GetType() == nType ? pControl : nullptr;
}

void CZELRibbonBarEx::GetComboList(CXTPControl* pControl, CZELStringBuffer& buffer,
                                   WCHAR chItem) const {
  CXTPControlComboBoxList* pList = ComboListOf(pControl);
  for (int i = 0; pList && i < pList->GetCount(); ++i) {
    if (i > 0) buffer.WriteWChar(chItem);
    CString strItem;
    pList->GetText(i, strItem);
    Write(buffer, strItem);
  }
}

void CZELRibbonBarEx::SetComboList(CXTPControl* pControl, const CString& strList, WCHAR chItem) {
  CXTPControlComboBoxList* pList = ComboListOf(pControl);
  if (!pList) return;
  // The list replaces the old items instead of adding to them.
  pList->ResetContent();
  const CStringArgs items(strList, chItem);
  for (int i = 0; i < items.GetCount(); ++i) pList->AddString(items.GetAt(i));
}

CString CZELRibbonBarEx::GetComboText(CXTPControl* pControl) const {
  if (!pControl || pControl->GetType() != xtpControlComboBox) return CString();
  // The type test above is what the static cast rests on.
  return static_cast<CXTPControlComboBox*>(pControl)->GetEditText();
}

void CZELRibbonBarEx::SetComboText(CXTPControl* pControl, LPCWSTR lpszText) {
  CXTPControlComboBoxList* pList = ComboListOf(pControl);
  if (!pList) return;
  const CString strText(lpszText ? lpszText : L"");
  // Selects the first item equal to the text, ignoring case: "red" picks "Red". If no item
  // matches, the selection stays as it was and the text is not put into the edit part.
  for (int i = 0; i < pList->GetCount(); ++i) {
    CString strItem;
    pList->GetText(i, strItem);
    if (strItem.CompareNoCase(strText) == 0) {
      static_cast<CXTPControlComboBox*>(pControl)->SetCurSel(i);
      return;
    }
  }
}

CString CZELRibbonBarEx::GetEditFieldText(CXTPControl* pControl) const {
  if (!pControl || pControl->GetType() != xtpControlEdit) return CString();
  return static_cast<CXTPControlEdit*>(pControl)->GetEditText();
}

void CZELRibbonBarEx::SetEditFieldText(CXTPControl* pControl, LPCWSTR lpszText) {
  if (!pControl || pControl->GetType() != xtpControlEdit) return;
  // Null text counts as empty, so it clears the field.
  static_cast<CXTPControlEdit*>(pControl)->SetEditText(lpszText ? lpszText : L"");
}

CString CZELRibbonBarEx::GetEditFieldHint(LPCWSTR lpszControl) const {
  CXTPControl* pControl = FindControlOfType(lpszControl, xtpControlEdit);
  return pControl ? static_cast<CXTPControlEdit*>(pControl)->GetEditHint() : CString();
}

CString CZELRibbonBarEx::GetLabelText(LPCWSTR lpszControl) const {
  CXTPControl* pControl = FindControlOfType(lpszControl, xtpControlLabel);
  // A label's text is its caption, which is where BuildControl puts the Caption attribute.
  return pControl ? pControl->GetCaption() : CString();
}

CString CZELRibbonBarEx::GetSelectedTabKey() const {
  CXTPRibbonTab* pTab = GetSelectedTab();
  // The result is empty when no tab is selected.
  return pTab ? m_mapTabs.GetKey(pTab) : CString();
}
