// The behaviour tree with its default scheme and reset, and the
// notifications the control's own operations send: their records, the
// owner's answers, and what happens without a window or an owner.
#include <gtest/gtest.h>

#include <string>

#include "ReportTesting.h"
#include "xtp/report/XTPReportBehavior.h"

namespace {

// The modifier's flags as letters, in the scheme's order.
std::string Flags(const CXTPReportBehaviorRowModifier* p) {
  // Joins the names of the set flags with commas, so a modifier with only bFocusRow and bSelectRow
  // gives "F,S" and one with nothing set gives the empty string. bReserved1 and bReserved2 are not
  // in the text, so a test that cares about them has to read them directly.
  std::string text;
  auto add = [&text](BOOL b, const char* name) {
    // The comma goes before a name, and only when one is already there, so no separator is left at
    // either end.
    if (b) text += (text.empty() ? "" : ",") + std::string(name);
  };
  add(p->bFocusRow, "F");
  add(p->bFocusRowTemporarily, "FT");
  add(p->bSelectRow, "S");
  add(p->bSelectRowWithKeys, "SK");
  add(p->bKeepSelectedSelection, "KS");
  add(p->bKeepSelectedFocus, "KF");
  return text;
}

// Does the same for a button's own switches. bReserved is part of the text here, so a comparison
// also fails when that flag is set unexpectedly.
std::string ButtonFlags(const CXTPReportBehaviorRowMouseButton* p) {
  std::string text;
  auto add = [&text](BOOL b, const char* name) {
    if (b) text += (text.empty() ? "" : ",") + std::string(name);
  };
  add(p->bFocusColumn, "FocusColumn");
  add(p->bEnsureVisible, "EnsureVisible");
  add(p->bClick, "Click");
  add(p->bContextMenu, "ContextMenu");
  add(p->bSpreadCheck, "SpreadCheck");
  add(p->bDragBegin, "BeginDrag");
  add(p->bDragCancel, "CancelDrag");
  add(p->bReserved, "reserved");
  return text;
}

TEST(ReportBehavior, TheDefaultSchemeAsTheTableGivesIt) {
  CXTPReportBehavior behavior;
  EXPECT_EQ(0x20000000u, behavior.m_dwScheme);
  // One button object with its expected state: plain, ctrl and shift are the Flags texts of its
  // three modifiers, and flags is its ButtonFlags text.
  struct Case {
    const char* name;
    CXTPReportBehaviorRowMouseButton* button;
    // The left button is numbered 1 and the right one 3; direction 0 is the press and 1 the
    // release.
    int nButton, nDirection;
    const char *plain, *ctrl, *shift, *flags;
  };
  CXTPReportBehaviorRow* r = behavior.Row;
  const Case cases[] = {
      {"left press", r->MouseDown->Left, 1, 0, "F,S,KS,KF", "F,S,SK,KS,KF", "F,S,SK",
       "FocusColumn,EnsureVisible,BeginDrag"},
      {"left release", r->MouseUp->Left, 1, 1, "F,S", "SK,KS,KF", "SK", "Click,CancelDrag"},
      {"right press", r->MouseDown->Right, 3, 0, "F,S,KS,KF", "F,S,SK,KS,KF", "F,S,KS,KF",
       "FocusColumn,EnsureVisible"},
      {"right release", r->MouseUp->Right, 3, 1, "", "SK", "SK,KS,KF", "ContextMenu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.nButton, c.button->m_nButton);
    EXPECT_EQ(c.nDirection, c.button->m_nDirection);
    // The expected side is a plain char pointer, but the other side is a std::string, so the
    // characters are compared and not the addresses.
    EXPECT_EQ(c.plain, Flags(c.button->None));
    EXPECT_EQ(c.ctrl, Flags(c.button->Control));
    EXPECT_EQ(c.shift, Flags(c.button->Shift));
    EXPECT_EQ(c.flags, ButtonFlags(c.button));
  }
  // The second tree is not read and starts all FALSE.
  EXPECT_EQ("", Flags(behavior.GroupRow->MouseDown->Left->None));
  EXPECT_EQ("", ButtonFlags(behavior.GroupRow->MouseUp->Right));
  // Populate's switches are on after the scheme; the row switch is on.
  EXPECT_TRUE(behavior.Notifications->Populate->bSelectionChanged);
  EXPECT_TRUE(behavior.Notifications->Populate->bFocusChanging);
  EXPECT_FALSE(behavior.Notifications->SelectedRows->bAdd);
  EXPECT_TRUE(behavior.Notifications->Row->bRowExpanded);
}

TEST(ReportBehavior, ResetClearsAllButTheLastReservedFlag) {
  CXTPReportBehavior behavior;
  // The left press has flags on in its modifiers and in the button itself by default, so Reset has
  // something to clear at both levels.
  CXTPReportBehaviorRowMouseButton* p = behavior.Row->MouseDown->Left;
  // The default scheme leaves these two off for this button. They are set by hand, as are the
  // reserved flags below, so that the checks see them being cleared and not merely being FALSE
  // already.
  p->bReserved = p->bSpreadCheck = TRUE;
  p->Shift->bReserved1 = p->Shift->bReserved2 = TRUE;
  behavior.Reset(p);
  for (const CXTPReportBehaviorRowModifier* m : {p->None, p->Control, p->Shift}) EXPECT_EQ("", Flags(m));
  EXPECT_FALSE(p->Shift->bReserved1);
  EXPECT_TRUE(p->Shift->bReserved2);
  EXPECT_EQ("", ButtonFlags(p));
  // The button's number is no switch and has to survive the reset.
  EXPECT_EQ(1, p->m_nButton);
  // Other buttons keep theirs.
  EXPECT_EQ("F,S", Flags(behavior.Row->MouseUp->Left->None));
}

TEST(ReportBehavior, TheRowSwitchIsTheExpansionsNotifyArgument) {
  ReportFixture f;
  CXTPReportRecord* pParent = f.Add(L"p", 0, L"");
  pParent->SetExpanded(TRUE);
  pParent->GetChilds()->Add(ReportFixture::Make(L"c", 0, L""));
  f.report.Populate();
  // Drops what Populate has sent, so that the counts below come from the expansions alone.
  f.parent.codes.clear();
  f.Rows()->GetAt(0)->SetExpanded(FALSE);
  EXPECT_EQ(1, f.parent.Count(XTP_REPORT_NOTIFY_ROW_EXPAND));
  // The switch is changed between two expansions of the same row: the collapse before it was told
  // to the owner, the expansion after it is not, and the count stays at 1.
  f.report.GetBehavior()->Notifications->Row->bRowExpanded = FALSE;
  f.Rows()->GetAt(0)->SetExpanded(TRUE);
  EXPECT_EQ(1, f.parent.Count(XTP_REPORT_NOTIFY_ROW_EXPAND));
  EXPECT_EQ(L"p|c", f.Shown());  // renumbered by the section itself
  EXPECT_EQ(1, f.Rows()->GetAt(1)->GetIndex());
}

TEST(ReportNotifications, PopulateTellsOfTheSelectionOnlyWhenItsSwitchIsOn) {
  ReportFixture f;
  f.Add(L"a", 1, L"");
  f.report.Populate();
  EXPECT_EQ(1, f.parent.Count(XTP_REPORT_NOTIFY_SELECTION_CHANGED));
  // Sending the notification also takes the change mark off. With the switch off, as at the end of
  // this test, the mark stays.
  EXPECT_FALSE(f.Selection()->IsChanged());
  f.report.Populate();  // cleared and selected again
  EXPECT_EQ(2, f.parent.Count(XTP_REPORT_NOTIFY_SELECTION_CHANGED));
  f.report.GetBehavior()->Notifications->Populate->bSelectionChanged = FALSE;
  f.report.Populate();
  EXPECT_EQ(2, f.parent.Count(XTP_REPORT_NOTIFY_SELECTION_CHANGED));
  EXPECT_TRUE(f.Selection()->IsChanged());  // nobody was told
}

TEST(ReportNotifications, AVetoedSelectionChangeKeepsTheSelectionAtPopulate) {
  ReportFixture f;
  for (const wchar_t* n : {L"a", L"b", L"c"}) f.Add(n, 1, L"");
  f.report.Populate();
  // Joins row a, which the first Populate selected by itself, so two rows are selected when the
  // vetoed Populate runs.
  f.Selection()->Add(f.Rows()->GetAt(2));
  f.parent.veto = 1;
  f.report.Populate();
  EXPECT_EQ(L"a|c", f.Selected());
}

TEST(ReportNotifications, TheControlsOwnRecordsFieldByField) {
  ReportFixture f;
  CXTPReportRecord* pRecord = f.Add(L"a", 1, L"");
  f.report.Populate();
  CXTPReportRow* pRow = f.Rows()->GetAt(0);
  // Item 1 is the cell under the Amount column, and item 0 the one under Name.
  CXTPReportRecordItem* pItem = pRecord->GetItem(1);

  // -76: the row given, the focused column, and their item.
  f.report.FocusSubItems(FALSE);
  f.report.SetFocusedColumn(f.pAmount);
  // The column is passed as null and is filled in from the focused column, which is why the record
  // below carries pAmount.
  EXPECT_TRUE(f.report.OnFocusChanging(pRow, nullptr));
  auto focus = f.parent.ItemsOf(XTP_REPORT_NOTIFY_FOCUS_CHANGING);
  ASSERT_EQ(1u, focus.size());
  EXPECT_EQ(pRow, focus[0].pRow);
  EXPECT_EQ(f.pAmount, focus[0].pColumn);
  EXPECT_EQ(pItem, focus[0].pItem);
  EXPECT_EQ(f.report.GetSafeHwnd(), focus[0].hdr.hwndFrom);
  EXPECT_EQ(7u, focus[0].hdr.idFrom);
  f.parent.refuseFocus = TRUE;
  EXPECT_FALSE(f.report.OnFocusChanging(nullptr, f.pName));
  // This time the row was null and the column given. The item still belongs to the record, so the
  // missing row was filled in as well.
  EXPECT_EQ(pRecord->GetItem(0), f.parent.ItemsOf(XTP_REPORT_NOTIFY_FOCUS_CHANGING)[1].pItem);

  // -69: the owner replaces the key, or refuses it.
  UINT nChar = VK_DOWN;
  f.parent.replaceKey = VK_UP;
  EXPECT_TRUE(f.report.OnPreviewKeyDown(nChar, 1, 0));
  // OnPreviewKeyDown takes the key by reference and writes the owner's replacement into the
  // caller's variable.
  EXPECT_EQ(static_cast<UINT>(VK_UP), nChar);
  MSG msg = {f.report.GetSafeHwnd(), WM_KEYDOWN, VK_DOWN, 1};
  EXPECT_FALSE(f.report.PreTranslateMessage(&msg));  // goes on, as the owner's key
  // The replacement is written into the message itself, so whatever handles it afterwards sees
  // VK_UP.
  EXPECT_EQ(static_cast<WPARAM>(VK_UP), msg.wParam);
  f.parent.refuseKey = TRUE;
  EXPECT_FALSE(f.report.OnPreviewKeyDown(nChar, 1, 0));
  // The earlier call changed wParam to VK_UP, so the message is set back before it is used again.
  // The two results run opposite ways: OnPreviewKeyDown gives FALSE for a refused key, while
  // PreTranslateMessage gives TRUE because the message goes no further.
  msg.wParam = VK_DOWN;
  EXPECT_TRUE(f.report.PreTranslateMessage(&msg));  // refused: handled

  // -73: the constraint after the item record; the owner's answer.
  auto* pConstraint = reinterpret_cast<CXTPReportRecordItemConstraint*>(0x1234);
  f.report.NotifyInplaceEdit(pRow, pItem, f.pAmount, pConstraint);
  ASSERT_EQ(1, f.parent.Count(XTP_REPORT_NOTIFY_CONSTRAINT_CHANGED));

  // -74: the reusable record carries the text pointer.
  CString strTip = L"tip";
  XTP_NM_REPORTTOOLTIPINFO* pInfo = f.report.OnGetToolTipInfo(pRow, pItem, &strTip);
  // Both calls give the same address, so a caller has to use the record before asking for the next
  // one and must not free it.
  EXPECT_EQ(pInfo, f.report.OnGetToolTipInfo(pRow, pItem, &strTip));
  EXPECT_EQ(&strTip, pInfo->pstrText);
  EXPECT_EQ(pItem, pInfo->pItem);
  EXPECT_EQ(static_cast<UINT>(XTP_REPORT_NOTIFY_TOOLTIP_INFO), pInfo->hdr.code);

  // -52 clears the pending edit cell and the change mark.
  f.report.m_iLastRqstEditRow = 3;
  f.Selection()->SetChanged(TRUE);
  f.report.OnSelectionChanged();
  EXPECT_EQ(-1, f.report.m_iLastRqstEditRow);
  EXPECT_FALSE(f.Selection()->IsChanged());
}

// Answers -73 with 1 and keeps the constraint the record carried.
LRESULT CALLBACK ConstraintOwner(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // The notification codes are negative numbers while NMHDR keeps its code unsigned, hence the
  // cast.
  if (msg == WM_NOTIFY && reinterpret_cast<NMHDR*>(lp)->code == static_cast<UINT>(XTP_REPORT_NOTIFY_CONSTRAINT_CHANGED)) {
    // The NMHDR stands at the start of the record, so the pointer in lParam serves for the larger
    // structure too.
    auto* p = reinterpret_cast<XTP_NM_REPORTCONSTRAINTSELECTING*>(lp);
    ::SetPropW(h, L"constraint", p->pConstraint);
    // This answer is what NotifyInplaceEdit reports to its caller as TRUE.
    return 1;
  }
  return ::DefWindowProcW(h, msg, wp, lp);
}

TEST(ReportNotifications, TheOwnerWindowComesBeforeTheParentAndNoneSendsNothing) {
  CXTPReportControl unmade;
  // Without a window nothing is sent and every refusable check allows.
  EXPECT_EQ(0, unmade.SendNotifyMessage(XTP_REPORT_NOTIFY_SELECTION_CHANGED));
  EXPECT_TRUE(unmade.OnFocusChanging(nullptr, nullptr));
  UINT nChar = 'A';
  EXPECT_TRUE(unmade.OnPreviewKeyDown(nChar, 1, 0));
  // Unlike the two checks above, which allow by default, this one gives FALSE when nobody is there
  // to answer.
  EXPECT_FALSE(unmade.NotifyInplaceEdit(nullptr, nullptr, nullptr, nullptr));

  ReportFixture f;
  WNDCLASSW wc = {};
  wc.lpfnWndProc = ConstraintOwner;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZelReportConstraintOwner";
  ::RegisterClassW(&wc);
  // A top-level window that is never shown; it only has to receive the notification.
  HWND hOwner = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  wc.hInstance, nullptr);
  f.report.SetOwner(CWnd::FromHandle(hOwner));
  auto* pConstraint = reinterpret_cast<CXTPReportRecordItemConstraint*>(0x5678);
  EXPECT_TRUE(f.report.NotifyInplaceEdit(nullptr, nullptr, nullptr, pConstraint));
  // The owner received the very pointer that was passed in, while the count below shows that the
  // parent was not asked as well.
  EXPECT_EQ(static_cast<void*>(pConstraint), ::GetPropW(hOwner, L"constraint"));
  EXPECT_EQ(0, f.parent.Count(XTP_REPORT_NOTIFY_CONSTRAINT_CHANGED));
  ::RemovePropW(hOwner, L"constraint");
  ::DestroyWindow(hOwner);
  // A dead owner gets nothing, and the parent does not stand in for it.
  EXPECT_FALSE(f.report.NotifyInplaceEdit(nullptr, nullptr, nullptr, pConstraint));
  EXPECT_EQ(0, f.parent.Count(XTP_REPORT_NOTIFY_CONSTRAINT_CHANGED));
}

}  // namespace
