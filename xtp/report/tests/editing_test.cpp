// Editing a cell in place: where a click, double click or character opens
// the edit, what the edit shows and how it ends, and what the owner hears.
#include <gtest/gtest.h>

#include "ReportTesting.h"
#include "xtp/report/XTPReportInplaceButton.h"
#include "xtp/report/XTPReportInplaceEdit.h"
#include "xtp/report/XTPReportInplaceList.h"
#include "xtp/report/XTPReportRecordItemEditOptions.h"

namespace {

// The five rows a to e with editing switched on or off for the body section. The helpers read the
// report's single edit object, whose window exists only while a cell is being edited.
struct EditFixture : InputFixture {
  explicit EditFixture(BOOL bAllowEdit = TRUE) {
    Body()->AllowEdit(bAllowEdit);
    Layout();
  }
  CXTPReportRecordItemText* Item(int nRow, int nItem = 0) const {
    return static_cast<CXTPReportRecordItemText*>(Rows()->GetAt(nRow)->GetRecord()->GetItem(nItem));
  }
  CXTPReportInplaceEdit* Edit() const { return report.GetInplaceEdit(); }
  CString EditText() const {
    CString s;
    Edit()->GetWindowText(s);
    return s;
  }
  // The cell of the first column in row nRow, by the picture's layout.
  CPoint Cell(int nRow) {
    // Item rectangles come from the last layout, so it is renewed before one is read.
    Layout();
    CRect rc = Rows()->GetAt(nRow)->GetItemRect(Item(nRow));
    return CPoint(rc.left + 30, rc.CenterPoint().y);
  }
  void ClickAt(CPoint pt) {
    Mouse(WM_LBUTTONDOWN, pt);
    Mouse(WM_LBUTTONUP, pt);
  }
  // Starts editing row nRow's first cell as F2 would.
  void Open(int nRow, CXTPReportColumn* pColumn = nullptr) {
    Layout();
    XTP_REPORTRECORDITEM_ARGS args(&report, Rows()->GetAt(nRow), pColumn ? pColumn : pName);
    report.EditItem(&args);
  }
  // A message sent straight to the window skips TranslateMessage, which would make the character,
  // so the key and its character are both sent.
  void EditKey(UINT vk, WCHAR ch) {
    ::SendMessageW(Edit()->GetSafeHwnd(), WM_KEYDOWN, vk, 1);
    ::SendMessageW(Edit()->GetSafeHwnd(), WM_CHAR, ch, 1);
  }
};

// Until the item is asked for options without a column it uses the column's shared object.
// GetEditOptions(nullptr) makes options of its own, and from then on they win even when a column
// is passed, so the checks on the shared object must come first.
TEST(ReportEditOptions, AnItemEditsWithItsColumnsOptionsUnlessItHasItsOwn) {
  EditFixture f;
  CXTPReportRecordItem* pItem = f.Item(0);
  CXTPReportRecordItemEditOptions* pColumnOptions = f.pName->GetEditOptions();
  ASSERT_NE(nullptr, pColumnOptions);
  EXPECT_EQ(pColumnOptions, pItem->GetEditOptions(f.pName));
  EXPECT_TRUE(pColumnOptions->m_bAllowEdit);
  EXPECT_FALSE(pColumnOptions->m_bConstraintEdit);
  EXPECT_FALSE(pColumnOptions->m_bSelectTextOnEdit);
  EXPECT_EQ(static_cast<DWORD>(ES_AUTOHSCROLL), pColumnOptions->m_dwEditStyle);
  EXPECT_EQ(0, pColumnOptions->m_nMaxLength);
  EXPECT_EQ(0, pColumnOptions->GetConstraints()->GetCount());
  CXTPReportRecordItemEditOptions* pOwn = pItem->GetEditOptions(nullptr);
  ASSERT_NE(nullptr, pOwn);
  EXPECT_NE(pColumnOptions, pOwn);
  EXPECT_EQ(pOwn, pItem->GetEditOptions(nullptr));
  EXPECT_EQ(pOwn, pItem->GetEditOptions(f.pName));  // its own now win
}

// A position outside 0 to 2 gives null instead of failing, and GetIndex agrees with the place in
// the list.
TEST(ReportEditOptions, ConstraintsKeepTheirPositions) {
  CXTPReportRecordItemConstraints constraints;
  for (const wchar_t* s : {L"one", L"two", L"three"}) {
    auto* p = new CXTPReportRecordItemConstraint();
    p->m_strConstraint = s;
    constraints.Add(p);
  }
  ASSERT_EQ(3, constraints.GetCount());
  EXPECT_EQ(2, constraints.GetAt(2)->GetIndex());
  EXPECT_EQ(nullptr, constraints.GetAt(3));
  EXPECT_EQ(nullptr, constraints.GetAt(-1));
  constraints.RemoveAll();
  EXPECT_EQ(0, constraints.GetCount());
}

// Codes returns the listed notifications in the order received: -62 asks the owner, -78 begins the
// edit, -2 is the click. Where the section forbids editing the owner is not even asked.
TEST(ReportEditing, AClickOnTheTextEditsOnlyWhereTheSectionAllowsIt) {
  for (BOOL bAllow : {FALSE, TRUE}) {
    EditFixture f(bAllow);
    f.Start(1, {1});
    f.ClickAt(f.Cell(1));
    EXPECT_EQ(bAllow, f.report.IsEditMode()) << bAllow;
    // Editing starts before the click is told.
    EXPECT_EQ(bAllow ? "-62 -78 -2" : "-2",
              f.parent.Codes({XTP_REPORT_NOTIFY_REQUEST_EDIT, XTP_REPORT_NOTIFY_BEGIN_EDIT,
                              static_cast<int>(NM_CLICK)}));
  }
}

// The begin-edit record names the cell with hyperlink 0.
TEST(ReportEditing, TheBeginEditRecordNamesTheCell) {
  EditFixture f;
  XTP_NM_REPORTRECORDITEM seen = {};
  int nSeen = 0;
  f.parent.answer = [&](NMHDR* pHdr, LRESULT*) {
    if (static_cast<int>(pHdr->code) == XTP_REPORT_NOTIFY_BEGIN_EDIT) {
      seen = *reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pHdr);
      nSeen++;
    }
    return false;
  };
  f.Open(2);
  ASSERT_EQ(1, nSeen);
  EXPECT_EQ(f.Rows()->GetAt(2), seen.pRow);
  EXPECT_EQ(f.Item(2), seen.pItem);
  EXPECT_EQ(f.pName, seen.pColumn);
  EXPECT_EQ(0, seen.nHyperlink);
}

TEST(ReportEditing, TheEditShowsTheRawValueAndEscapeKeepsIt) {
  EditFixture f;
  // With this format the cell's text has brackets round it; the edit must offer the bare c, one
  // character, hence a caret at 1.
  f.Item(2)->SetFormatString(L"<%s>");
  f.Open(2);
  ASSERT_TRUE(f.report.IsEditMode());
  EXPECT_EQ(CString(L"c"), f.EditText());
  EXPECT_EQ(f.Item(2), f.Edit()->pItem);
  // The caret at the end of the text.
  int nStart = -1, nEnd = -1;
  f.Edit()->GetSel(nStart, nEnd);
  EXPECT_EQ(1, nStart);
  EXPECT_EQ(1, nEnd);
  // The edit lies one pixel inside the cell, two above its bottom.
  CRect rcEdit;
  f.Edit()->GetWindowRect(&rcEdit);
  f.report.ScreenToClient(&rcEdit);
  const CRect rcCell = f.Rows()->GetAt(2)->GetItemRect(f.Item(2));
  EXPECT_EQ(rcCell.left + 1, rcEdit.left);
  EXPECT_EQ(rcCell.right - 1, rcEdit.right);
  EXPECT_EQ(rcCell.bottom - 2, rcEdit.bottom);

  f.parent.codes.clear();
  f.Edit()->SetWindowText(L"typed");
  f.EditKey(VK_ESCAPE, VK_ESCAPE);
  EXPECT_FALSE(f.report.IsEditMode());
  EXPECT_EQ(CString(L"c"), f.Item(2)->GetValue());
  EXPECT_EQ(nullptr, f.report.m_pActiveItem);
}

// Enter ends the edit either way. A text that differs is stored and sends VALUE_CHANGED; typing b
// over b leaves the value and sends VALIDATE_EDIT instead. Comparing the whole code string also
// proves that the other one was not sent.
TEST(ReportEditing, EnterCommitsAChangeAndAnUnchangedTextIsTold) {
  struct Case {
    const wchar_t* typed;
    const wchar_t* value;
    int nCode;
  } cases[] = {{L"new", L"new", XTP_REPORT_NOTIFY_VALUE_CHANGED},
               {L"b", L"b", XTP_REPORT_NOTIFY_VALIDATE_EDIT}};
  for (const Case& c : cases) {
    EditFixture f;
    f.Open(1);
    ASSERT_TRUE(f.report.IsEditMode());
    f.Edit()->SetWindowText(c.typed);
    f.parent.codes.clear();
    f.EditKey(VK_RETURN, VK_RETURN);
    EXPECT_FALSE(f.report.IsEditMode());
    EXPECT_EQ(CString(c.value), f.Item(1)->GetValue());
    EXPECT_EQ(std::to_string(c.nCode),
              f.parent.Codes({XTP_REPORT_NOTIFY_VALUE_CHANGED, XTP_REPORT_NOTIFY_VALIDATE_EDIT}));
  }
}

TEST(ReportEditing, TheEditFollowsTheColumnsAlignmentAndNeedsWidth) {
  struct Case {
    int nAlignment;
    DWORD dwAlign;
  } cases[] = {{DT_LEFT, 0}, {DT_RIGHT, ES_RIGHT}, {DT_CENTER, ES_CENTER}};
  for (const Case& c : cases) {
    EditFixture f;
    // Set before Open, since the edit takes its alignment style from the column when it is
    // created.
    f.pName->SetAlignment(c.nAlignment);
    f.Open(0);
    ASSERT_TRUE(f.report.IsEditMode());
    // Left alignment has the style value 0, so it shows as neither ES_RIGHT nor ES_CENTER being
    // set.
    EXPECT_EQ(c.dwAlign, f.Edit()->GetStyle() & (ES_RIGHT | ES_CENTER)) << c.nAlignment;
    EXPECT_TRUE(f.Edit()->GetStyle() & ES_AUTOHSCROLL);
  }
  // A cell of two pixels leaves no room for the edit.
  EditFixture f;
  f.Layout();
  XTP_REPORTRECORDITEM_ARGS args(&f.report, f.Rows()->GetAt(0), f.pName);
  // One pixel is kept free on each side, so 10 to 12 shrinks to 11 to 11 and no edit is opened.
  // OnBeginEdit is called directly so that this rectangle is used as given.
  args.rcItem = CRect(10, 10, 12, 30);
  f.Item(0)->OnBeginEdit(&args);
  EXPECT_FALSE(f.report.IsEditMode());
  EXPECT_EQ(nullptr, f.Edit()->pItem);
}

// The word has five characters: with the option F2 selects 0 to 5, without it the caret waits at
// 5. F2 edits the focused row's focused column, so both are set first.
TEST(ReportEditing, F2SelectsTheTextWhenTheOptionsAskForIt) {
  for (BOOL bSelect : {FALSE, TRUE}) {
    EditFixture f;
    f.Item(2)->SetValue(L"cedar");
    f.pName->GetEditOptions()->m_bSelectTextOnEdit = bSelect;
    f.Start(2, {2});
    f.report.SetFocusedColumn(f.pName);
    f.Key(VK_F2);
    ASSERT_TRUE(f.report.IsEditMode());
    int nStart = -1, nEnd = -1;
    f.Edit()->GetSel(nStart, nEnd);
    EXPECT_EQ(bSelect ? 0 : 5, nStart);
    EXPECT_EQ(5, nEnd);
  }
}

TEST(ReportEditing, TheControlAsksForArrowsAndCharsAndTabWithSubItems) {
  EditFixture f;
  // 0x81 is DLGC_WANTCHARS (0x80) with DLGC_WANTARROWS (0x01). Focusing sub-items adds
  // DLGC_WANTTAB (0x02), giving 0x83, so that Tab comes to the report and not to the dialog.
  EXPECT_EQ(0x81, ::SendMessageW(f.report.GetSafeHwnd(), WM_GETDLGCODE, 0, 0));
  f.report.FocusSubItems(TRUE);
  EXPECT_EQ(0x83, ::SendMessageW(f.report.GetSafeHwnd(), WM_GETDLGCODE, 0, 0));
}

TEST(ReportEditing, LosingTheFocusCommitsTheText) {
  EditFixture f;
  f.Open(0);
  ASSERT_TRUE(f.report.IsEditMode());
  ASSERT_EQ(f.Edit()->GetSafeHwnd(), ::GetFocus());
  f.Edit()->SetWindowText(L"moved");
  f.parent.codes.clear();
  // Moving the focus to the report takes it from the edit, and that alone must commit; no key is
  // sent.
  f.report.SetFocus();
  EXPECT_FALSE(f.report.IsEditMode());
  EXPECT_EQ(nullptr, f.Edit()->pItem);
  EXPECT_EQ(CString(L"moved"), f.Item(0)->GetValue());
  EXPECT_EQ(1, f.parent.Count(XTP_REPORT_NOTIFY_VALUE_CHANGED));
}

// An item that takes digits only, and rewrites a lower-case x as X.
class DigitsText : public CXTPReportRecordItemText {
 public:
  using CXTPReportRecordItemText::CXTPReportRecordItemText;
  // Works by reference on the text about to be accepted: x becomes X first, then any character
  // other than a digit or X refuses the whole text. 1x is rewritten to 1X and accepted, 12a3 is
  // refused at a.
  BOOL OnEditChanging(XTP_REPORTRECORDITEM_ARGS*, CString& rText) override {
    rText.Replace(L"x", L"X");
    for (int i = 0; i < rText.GetLength(); i++)
      if ((rText[i] < L'0' || rText[i] > L'9') && rText[i] != L'X') return FALSE;
    return TRUE;
  }
};

TEST(ReportEditing, TheItemMayRefuseOrRewriteWhatIsTyped) {
  struct Case {
    const wchar_t* typed;
    const wchar_t* shown;
  } cases[] = {{L"123", L"123"}, {L"12a3", L"12"}, {L"1x", L"1X"}};
  for (const Case& c : cases) {
    EditFixture f;
    CXTPReportRecord* pRecord = new CXTPReportRecord();
    pRecord->AddItem(new DigitsText(L"12"));
    f.report.AddRecord(pRecord);
    f.report.Populate();
    f.Layout();
    f.Open(5);
    ASSERT_TRUE(f.report.IsEditMode());
    f.Edit()->SetWindowText(c.typed);  // EN_CHANGE follows
    EXPECT_EQ(CString(c.shown), f.EditText()) << c.typed;
    // m_strText_prev holds the last accepted text, which a refusal puts back: 12a3 returns to the
    // item's 12.
    EXPECT_EQ(CString(c.shown), f.Edit()->m_strText_prev) << c.typed;
  }
}

// Ctrl+A arrives as the character 1. DLGC_WANTALLKEYS keeps a dialog from taking Enter, Escape and
// Tab away from the edit.
TEST(ReportEditing, CtrlASelectsAllTheText) {
  EditFixture f;
  f.Item(0)->SetValue(L"hello");
  f.Open(0);
  ASSERT_TRUE(f.report.IsEditMode());
  ::SendMessageW(f.Edit()->GetSafeHwnd(), WM_CHAR, 1, MAKELPARAM(1, 0x1E));
  int nStart = -1, nEnd = -1;
  f.Edit()->GetSel(nStart, nEnd);
  EXPECT_EQ(0, nStart);
  EXPECT_EQ(5, nEnd);
  EXPECT_EQ(static_cast<LRESULT>(DLGC_WANTALLKEYS),
            ::SendMessageW(f.Edit()->GetSafeHwnd(), WM_GETDLGCODE, 0, 0));
}

TEST(ReportEditing, TheOwnerRefusingBlocksEditingButHearsTheDoubleClick) {
  EditFixture f;
  f.report.m_bEditOnClick = FALSE;
  f.parent.refuseEdit = TRUE;
  f.Start(1, {1});
  const CPoint pt = f.Cell(1);
  f.Mouse(WM_LBUTTONDOWN, pt);
  f.Mouse(WM_LBUTTONUP, pt);
  f.Mouse(WM_LBUTTONDBLCLK, pt);
  EXPECT_FALSE(f.report.IsEditMode());
  EXPECT_EQ(1, f.parent.Count(static_cast<int>(NM_DBLCLK)));
  EXPECT_EQ(0, f.parent.Count(XTP_REPORT_NOTIFY_BEGIN_EDIT));
  // Agreeing, the double click opens the edit.
  f.parent.refuseEdit = FALSE;
  // The whole sequence is repeated, as Windows sends WM_LBUTTONDBLCLK after a first press and
  // release.
  f.Mouse(WM_LBUTTONDOWN, pt);
  f.Mouse(WM_LBUTTONUP, pt);
  f.Mouse(WM_LBUTTONDBLCLK, pt);
  EXPECT_TRUE(f.report.IsEditMode());
}

TEST(ReportEditing, SpaceStartsAnEditAndReachesItTabDoesNot) {
  EditFixture f;
  f.Start(3, {3});
  f.report.SetFocusedColumn(f.pName);
  f.Char(L' ');
  ASSERT_TRUE(f.report.IsEditMode());
  EXPECT_EQ(CString(L" "), f.EditText());  // the space replaced the selected text
  // Ends the edit with its text kept, so the item's value is now one space and the next edit
  // starts from it.
  f.report.EditItem(nullptr);
  XTP_REPORTRECORDITEM_ARGS args(&f.report, f.Rows()->GetAt(3), f.pName);
  // Tab opens the edit like another character but is not passed on: the text remains the single
  // space, without a tab.
  EXPECT_TRUE(f.Item(3)->OnChar(&args, VK_TAB));
  ASSERT_TRUE(f.report.IsEditMode());
  EXPECT_EQ(CString(L" "), f.EditText());
  f.report.EditItem(nullptr);
  // Where the section does not allow editing, characters are not taken.
  f.Body()->AllowEdit(FALSE);
  EXPECT_FALSE(f.Item(3)->OnChar(&args, L'x'));
  EXPECT_FALSE(f.report.IsEditMode());
}

// A box alone leaves nothing to edit, so the owner hears no begin-edit and no active item is set
// until SetCanEditCheckboxItem allows its text.
TEST(ReportEditing, ACheckBoxWithoutEditableTextOpensNoEditor) {
  EditFixture f;
  f.Item(0)->HasCheckbox(TRUE);
  f.Open(0);
  EXPECT_FALSE(f.report.IsEditMode());
  EXPECT_EQ(0, f.parent.Count(XTP_REPORT_NOTIFY_BEGIN_EDIT));
  EXPECT_EQ(nullptr, f.report.m_pActiveItem);
  // With editable text the editor leaves the box's 15 pixels out.
  f.Item(0)->SetCanEditCheckboxItem(TRUE);
  f.Open(0);
  ASSERT_TRUE(f.report.IsEditMode());
  EXPECT_EQ(f.Rows()->GetAt(0)->GetItemRect(f.Item(0)).left + 15, f.Edit()->rcItem.left);
}

TEST(ReportEditing, EditingWithoutARowOnlyEndsTheEdit) {
  EditFixture f;
  f.Open(0);
  ASSERT_TRUE(f.report.IsEditMode());
  // args names an item but no row, so there is no cell to open; the edit already open on row 0
  // still has to end.
  XTP_REPORTRECORDITEM_ARGS args;
  args.pControl = &f.report;
  args.pItem = f.Item(1);
  f.report.EditItem(&args);
  EXPECT_FALSE(f.report.IsEditMode());
  EXPECT_EQ(nullptr, f.report.m_pActiveItem);
}

TEST(ReportEditing, AShownListCountsAsEditingAndEndingAnEditClosesIt) {
  EditFixture f;
  CXTPReportInplaceList* pList = f.report.m_pInplaceList;
  ASSERT_NE(nullptr, pList);
  EXPECT_EQ(10, pList->m_nLinesCount);
  EXPECT_FALSE(f.report.IsEditMode());
  // The list's window is created by hand, without an edit, to show that IsEditMode looks at it
  // too. OnCancelEdit then closes it.
  ASSERT_TRUE(pList->Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 80, 60), &f.report, 0));
  EXPECT_TRUE(f.report.IsEditMode());
  f.Item(0)->OnCancelEdit(&f.report, FALSE);
  EXPECT_EQ(nullptr, pList->GetSafeHwnd());
  EXPECT_FALSE(f.report.IsEditMode());
}

// The edit stands over its cell: setting the bars, which a scroll or a
// resize does, ends it with its text kept; working the bars out quietly
// does not.
TEST(ReportEditing, SettingTheScrollBarsEndsTheEditAndKeepsItsText) {
  struct Case {
    const char* name;
    void (*act)(CXTPReportControl&);
    BOOL bEnds;
  };
  const Case cases[] = {
      {"adjust bars", [](CXTPReportControl& r) { r.AdjustScrollBars(); }, TRUE},
      {"horizontal update", [](CXTPReportControl& r) { r.UpdateHScrollBar(TRUE, SIF_PAGE | SIF_POS); }, TRUE},
      {"vertical update", [](CXTPReportControl& r) { r.UpdateVScrollBar(TRUE, SIF_PAGE | SIF_POS); }, TRUE},
      {"horizontal quiet", [](CXTPReportControl& r) { r.UpdateHScrollBar(FALSE, SIF_ALL); }, FALSE},
      {"vertical quiet", [](CXTPReportControl& r) { r.UpdateVScrollBar(FALSE, SIF_ALL); }, FALSE},
  };
  for (const Case& c : cases) {
    EditFixture f;
    f.Open(1);
    ASSERT_TRUE(f.report.IsEditMode()) << c.name;
    f.Edit()->SetWindowText(L"typed");
    c.act(f.report);
    // An act that ends the edit commits the typed text into the item; after a quiet update the
    // edit stays open over its cell.
    EXPECT_EQ(!c.bEnds, f.report.IsEditMode()) << c.name;
    if (c.bEnds) {
      EXPECT_EQ(nullptr, f.report.m_pActiveItem) << c.name;
      EXPECT_EQ(CString(L"typed"), f.Item(1)->GetValue()) << c.name;
    }
  }
}

TEST(ReportEditing, TheDelayedEditAfterTheRowsShrankEditsNothing) {
  EditFixture f;
  f.report.m_bEditOnDelayClick = TRUE;
  // The cell to edit is noted as row and column numbers, which may be stale when the timer comes.
  // Here row 4 is asked for and rows 3 and 4 are then removed, leaving 0 to 2, so the number has
  // to be checked against the rows before use.
  f.report.m_iLastRqstEditRow = 4;
  f.report.m_iLastRqstEditCol = 0;
  f.report.StartDelayEditTimer();
  // Removed from the back, so that index 3 still names row d for the second call.
  f.report.RemoveRecord(f.Rows()->GetAt(4)->GetRecord());
  f.report.RemoveRecord(f.Rows()->GetAt(3)->GetRecord());
  ::SendMessageW(f.report.GetSafeHwnd(), WM_TIMER, 20, 0);
  EXPECT_FALSE(f.report.IsEditMode());
  // Inside the rows the timer opens the edit.
  f.report.m_iLastRqstEditRow = 1;
  f.report.m_iLastRqstEditCol = 0;
  f.report.StartDelayEditTimer();
  ::SendMessageW(f.report.GetSafeHwnd(), WM_TIMER, 20, 0);
  EXPECT_TRUE(f.report.IsEditMode());
  EXPECT_EQ(f.Item(1), f.Edit()->pItem);
}

TEST(ReportEditing, InplaceButtonsSitAtTheCellsRightAndNarrowTheEditor) {
  EditFixture f;
  auto* pCombo = new CXTPReportInplaceButton(XTP_ID_REPORT_COMBOBUTTON);
  f.pName->GetEditOptions()->GetInplaceButtons()->Add(pCombo);
  f.Open(1);
  ASSERT_TRUE(f.report.IsEditMode());
  ASSERT_NE(nullptr, pCombo->GetSafeHwnd());
  const CRect rcCell = f.Rows()->GetAt(1)->GetItemRect(f.Item(1));
  CRect rcButton, rcEdit;
  pCombo->GetWindowRect(&rcButton);
  f.report.ScreenToClient(&rcButton);
  f.Edit()->GetWindowRect(&rcEdit);
  f.report.ScreenToClient(&rcEdit);
  // The button ends with the cell and the edit leaves one pixel before it: a cell ending at 80
  // with a button 16 wide gives a button from 64 to 80 and an edit that ends at 63.
  EXPECT_EQ(rcCell.right, rcButton.right);
  EXPECT_EQ(pCombo->GetWidth(), rcButton.Width());
  EXPECT_EQ(rcButton.left - 1, rcEdit.right);

  // Drawn without visual styles: a face with a dark arrow in the middle.
  f.report.GetPaintManager()->m_bUseThemes = FALSE;
  zel::testing::DibTarget dib(rcButton.Width(), rcButton.Height());
  f.report.GetPaintManager()->DrawInplaceButton(CDC::FromHandle(dib.dc()), pCombo);
  const CRect rcAll(0, 0, rcButton.Width(), rcButton.Height());
  EXPECT_GT(dib.CountColor(rcAll, ::GetSysColor(COLOR_BTNFACE)), rcAll.Width());
  const CPoint c = rcAll.CenterPoint();
  // Looks for the arrow in the 7 by 3 pixels round the middle: more than 4 of those 21 must have
  // the text colour.
  EXPECT_GT(dib.CountColor(CRect(c.x - 3, c.y - 1, c.x + 4, c.y + 2), ::GetSysColor(COLOR_BTNTEXT)), 4);

  // Ending the edit destroys the button's window and clears its item, but the object stays in the
  // column's options, which is why pCombo can still be read.
  f.report.EditItem(nullptr);
  EXPECT_EQ(nullptr, pCombo->GetSafeHwnd());
  EXPECT_EQ(nullptr, pCombo->pItem);
  EXPECT_EQ(0, f.report.m_pInplaceButtons->GetSize());
}

TEST(ReportEditing, WithoutEditingTheFirstButtonIsPressedAtOnce) {
  EditFixture f;
  // With editing forbidden by the column's options no edit window is made; opening the cell
  // presses the button itself, and its -58 comes between the request and the begin-edit
  // notification.
  f.pName->GetEditOptions()->m_bAllowEdit = FALSE;
  f.pName->GetEditOptions()->GetInplaceButtons()->Add(new CXTPReportInplaceButton(XTP_ID_REPORT_COMBOBUTTON));
  f.Open(0);
  EXPECT_EQ("-62 -58 -78", f.parent.Codes({XTP_REPORT_NOTIFY_REQUEST_EDIT, XTP_REPORT_NOTIFY_INPLACE_BUTTON,
                                           XTP_REPORT_NOTIFY_BEGIN_EDIT}));
  EXPECT_EQ(nullptr, f.Edit()->GetSafeHwnd());
}

TEST(ReportEditing, AComboButtonOpensTheListOfConstraints) {
  EditFixture f;
  CXTPReportRecordItemEditOptions* pOptions = f.pName->GetEditOptions();
  pOptions->m_bAllowEdit = FALSE;
  // The entries follow the order of the constraints, so b, the caption of row 1, is entry 1.
  for (const wchar_t* s : {L"a", L"b", L"z"}) {
    auto* p = new CXTPReportRecordItemConstraint();
    p->m_strConstraint = s;
    pOptions->GetConstraints()->Add(p);
  }
  pOptions->GetInplaceButtons()->Add(new CXTPReportInplaceButton(XTP_ID_REPORT_COMBOBUTTON));
  f.Open(1);
  CXTPReportInplaceList* pList = f.report.m_pInplaceList;
  ASSERT_NE(nullptr, pList->GetSafeHwnd());
  EXPECT_TRUE(f.report.IsEditMode());
  EXPECT_EQ(3, pList->GetCount());
  EXPECT_EQ(1, pList->GetCurSel());  // the item's caption "b"
  // m_pOpenList and m_hMouseHook are static, shared by all lists: the first names the list on
  // show, and both must be null again once it has closed.
  EXPECT_EQ(pList, CXTPReportInplaceList::m_pOpenList);
  CRect rcList;
  pList->GetWindowRect(&rcList);
  f.report.ScreenToClient(&rcList);
  EXPECT_EQ(f.Rows()->GetAt(1)->GetItemRect(f.Item(1)).bottom, rcList.top);
  f.report.EditItem(nullptr);
  EXPECT_EQ(nullptr, pList->GetSafeHwnd());
  EXPECT_EQ(nullptr, CXTPReportInplaceList::m_pOpenList);
  EXPECT_EQ(nullptr, CXTPReportInplaceList::m_hMouseHook);
}

// Starting from 10, one step up would be 11, past the maximum: the text stays and nothing is
// redrawn. 2147483647 plus 1 does not fit an int and must give 10 rather than wrap round; -3 minus
// 1 is -4 and is raised to 0. nRedraws is only read as zero or not.
TEST(ReportEditing, ASpinStepsWithinItsRangeOnly) {
  struct Case {
    const wchar_t* text;
    int nStep;
    const wchar_t* result;
    int nRedraws;
  } cases[] = {{L"10", 1, L"10", 0}, {L"4", 1, L"5", 1}, {L"2147483647", 1, L"10", 1},
               {L"-3", -1, L"0", 1}};
  for (const Case& c : cases) {
    EditFixture f;
    f.Open(0);
    ASSERT_TRUE(f.report.IsEditMode());
    f.Edit()->SetText(c.text);
    CXTPReportInplaceButton button(XTP_ID_REPORT_SPINBUTTON);
    button.m_nSpinStep = c.nStep;
    button.m_nSpinMin = 0;
    button.m_nSpinMax = 10;
    XTP_REPORTRECORDITEM_ARGS args(&f.report, f.Rows()->GetAt(0), f.pName);
    // The button works on the cell it is given here; it is let go at the end of the pass, before
    // args and the button are destroyed.
    button.SetItemArgs(&args);
    f.parent.codes.clear();
    f.report.m_bChanged = FALSE;
    f.Item(0)->OnInplaceButtonDown(&button);
    EXPECT_EQ(CString(c.result), f.EditText()) << c.text;
    EXPECT_EQ(c.nRedraws != 0, f.report.m_bChanged != FALSE) << c.text;
    EXPECT_EQ("-58", f.parent.Codes({XTP_REPORT_NOTIFY_INPLACE_BUTTON, XTP_REPORT_NOTIFY_VALUE_CHANGED}));
    button.SetItemArgs(nullptr);
  }
}

// A cell whose options hold the values a, b, z (or the given ones) and a
// combo button; the row's item shows "b" when it is row 1.
struct ListFixture : EditFixture {
  // The options belong to the Name column, so its rows share the values and the button. They must
  // be in place before Open, which makes the button's window from them.
  explicit ListFixture(BOOL bAllowEdit, std::initializer_list<const wchar_t*> values = {L"a", L"b", L"z"}) {
    pOptions = pName->GetEditOptions();
    pOptions->m_bAllowEdit = bAllowEdit;
    for (const wchar_t* s : values) {
      auto* p = new CXTPReportRecordItemConstraint();
      p->m_strConstraint = s;
      pOptions->GetConstraints()->Add(p);
    }
    pCombo = new CXTPReportInplaceButton(XTP_ID_REPORT_COMBOBUTTON);
    pOptions->GetInplaceButtons()->Add(pCombo);
  }
  // The list object stays while its window comes and goes, so a null ListWnd means that the list
  // is closed.
  CXTPReportInplaceList* List() const { return report.m_pInplaceList; }
  HWND ListWnd() const { return List()->GetSafeHwnd(); }
  // Presses and releases the combo button as the mouse would.
  void PressCombo() {
    ::SendMessageW(pCombo->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::SendMessageW(pCombo->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  }
  void ListKey(UINT vk) { ::SendMessageW(ListWnd(), WM_KEYDOWN, vk, 1); }
  void ListChar(WCHAR ch) { ::SendMessageW(ListWnd(), WM_CHAR, ch, 1); }
  CPoint EntryCenter(int nIndex) const {
    RECT rc = {};
    ::SendMessageW(ListWnd(), LB_GETITEMRECT, nIndex, reinterpret_cast<LPARAM>(&rc));
    return CRect(rc).CenterPoint();
  }
  std::string ListCodes() const {
    return parent.Codes({XTP_REPORT_NOTIFY_CONSTRAINT_CHANGED, XTP_REPORT_NOTIFY_VALUE_CHANGED,
                         XTP_REPORT_NOTIFY_VALIDATE_EDIT});
  }
  CXTPReportRecordItemEditOptions* pOptions;
  CXTPReportInplaceButton* pCombo;
};

// The choice starts at b, entry 1 of a, b and z: Down goes to 2, Up to 0, and Home then End to 2.
// Enter sends -73 for the choice and -57 for the changed value; Escape sends neither and leaves b.
TEST(ReportInplaceList, KeysMoveTheChoiceEnterAppliesItEscapeDoesNot) {
  struct Case {
    std::vector<UINT> keys;
    const wchar_t* value;
    const char* codes;
  } cases[] = {{{VK_DOWN, VK_RETURN}, L"z", "-73 -57"},
               {{VK_UP, VK_RETURN}, L"a", "-73 -57"},
               {{VK_HOME, VK_END, VK_RETURN}, L"z", "-73 -57"},
               {{VK_DOWN, VK_ESCAPE}, L"b", ""}};
  for (const Case& c : cases) {
    ListFixture f(FALSE);
    f.Open(1);  // without an editor the list opens at once
    ASSERT_NE(nullptr, f.ListWnd());
    ASSERT_EQ(f.ListWnd(), ::GetFocus());
    f.parent.codes.clear();
    for (UINT vk : c.keys) f.ListKey(vk);
    EXPECT_EQ(CString(c.value), f.Item(1)->GetValue()) << c.codes;
    EXPECT_EQ(c.codes, f.ListCodes());
    // *c.codes is the first character of the expected codes, so it is 0 just for the Escape case.
    EXPECT_EQ(*c.codes != 0, f.List()->m_bApply != FALSE);
    // Either way the list and the button are gone and the edit has ended.
    EXPECT_EQ(nullptr, f.ListWnd());
    EXPECT_EQ(nullptr, f.pCombo->GetSafeHwnd());
    EXPECT_FALSE(f.report.IsEditMode());
    EXPECT_EQ(nullptr, f.report.m_pActiveItem);
    EXPECT_EQ(f.report.GetSafeHwnd(), ::GetFocus());
    EXPECT_EQ(nullptr, CXTPReportInplaceList::m_hMouseHook);
  }
}

TEST(ReportInplaceList, TheOwnerHearsTheChosenValue) {
  ListFixture f(FALSE);
  CXTPReportRecordItemConstraint* pChosen = nullptr;
  CXTPReportRecordItem* pItem = nullptr;
  f.parent.hook = [&](int nCode) {
    if (nCode != XTP_REPORT_NOTIFY_CONSTRAINT_CHANGED) return;
    // The item still shows its old value while the owner is asked.
    pItem = f.List()->pItem;
    // The selected entry's data is a pointer to its constraint, so the owner can go from the
    // selection to the object in the options.
    pChosen = static_cast<CXTPReportRecordItemConstraint*>(f.List()->GetItemDataPtr(f.List()->GetCurSel()));
  };
  f.Open(1);
  f.ListKey(VK_UP);
  f.ListKey(VK_RETURN);
  EXPECT_EQ(f.pOptions->GetConstraints()->GetAt(0), pChosen);
  EXPECT_EQ(f.Item(1), pItem);
}

// Characters typed in a row add up: b finds Banana (1), bl finds Blueberry (2). After a pause the
// search starts anew, so c finds Cherry (3) instead of looking for blc.
TEST(ReportInplaceList, TypingFindsTheFirstEntryTheTypedTextBegins) {
  ListFixture f(FALSE, {L"Apple", L"Banana", L"Blueberry", L"Cherry"});
  f.Open(1);
  ASSERT_NE(nullptr, f.ListWnd());
  struct Step {
    WCHAR ch;
    bool bPause;  // typed after a pause
    int nSel;
  } steps[] = {{L'b', true, 1}, {L'l', false, 2}, {L'c', true, 3},
               {L'x', false, 3},  // "cx" begins nothing: the choice stays
               {L'B', true, 1},   // case does not matter
               {L'a', false, 1}, {L'n', false, 1}};
  for (const Step& step : steps) {
    // Setting the last key's time back by more than kSearchPause acts as a pause without waiting
    // for one.
    if (step.bPause) f.List()->m_dwLastKeyTime = ::GetTickCount() - CXTPReportInplaceList::kSearchPause - 50;
    f.ListChar(step.ch);
    EXPECT_EQ(step.nSel, f.List()->GetCurSel()) << static_cast<char>(step.ch);
  }
  EXPECT_EQ(CString(L"Ban"), f.List()->m_strSearch);
  // Typing applies nothing.
  EXPECT_EQ("", f.ListCodes());
  EXPECT_NE(nullptr, f.ListWnd());
}

TEST(ReportInplaceList, ThePointerMarksAnEntryAndAClickAppliesIt) {
  ListFixture f(FALSE);
  f.Open(1);
  ASSERT_NE(nullptr, f.ListWnd());
  CPoint pt = f.EntryCenter(2);
  ::SendMessageW(f.ListWnd(), WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  EXPECT_EQ(2, f.List()->GetCurSel());
  EXPECT_EQ("", f.ListCodes());
  // The press is on another entry than the one marked by the pointer, so the value a shows that
  // the click's own position decides.
  pt = f.EntryCenter(0);
  ::SendMessageW(f.ListWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  ::SendMessageW(f.ListWnd(), WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
  EXPECT_EQ(CString(L"a"), f.Item(1)->GetValue());
  EXPECT_EQ("-73 -57", f.ListCodes());
  EXPECT_EQ(nullptr, f.ListWnd());
}

TEST(ReportInplaceList, WithAnEditorTheChoiceGoesIntoItUntilItCommits) {
  for (BOOL bConstraintEdit : {FALSE, TRUE}) {
    ListFixture f(TRUE);
    f.pOptions->m_bConstraintEdit = bConstraintEdit;
    f.Open(1);
    ASSERT_TRUE(f.Edit()->IsOpen());
    ASSERT_NE(nullptr, f.pCombo->GetSafeHwnd());
    f.parent.codes.clear();
    f.PressCombo();
    ASSERT_NE(nullptr, f.ListWnd());
    // Opening the list neither commits nor closes the editor.
    EXPECT_TRUE(f.Edit()->IsOpen());
    EXPECT_EQ(f.Item(1), f.Edit()->pItem);
    // The list remembers the editor as its owner, so the focus can go back there when it closes.
    EXPECT_EQ(f.Edit()->GetSafeHwnd(), f.List()->m_hWndOwner);
    EXPECT_EQ("", f.ListCodes());
    f.ListKey(VK_DOWN);
    f.ListKey(VK_RETURN);
    EXPECT_EQ(nullptr, f.ListWnd());
    EXPECT_EQ(f.Edit()->GetSafeHwnd(), ::GetFocus());
    EXPECT_EQ(CString(L"z"), f.EditText());
    EXPECT_EQ(f.pOptions->GetConstraints()->GetAt(2), f.Edit()->GetSelectedConstraint());
    EXPECT_EQ(CString(L"b"), f.Item(1)->GetValue()) << "nothing is applied before the commit";
    EXPECT_EQ("-73", f.ListCodes());
    f.EditKey(VK_RETURN, VK_RETURN);
    EXPECT_EQ(CString(L"z"), f.Item(1)->GetValue()) << bConstraintEdit;
    EXPECT_EQ("-73 -57", f.ListCodes());
  }
}

TEST(ReportInplaceList, EscapeAndClicksOutsideGoBackToTheEditor) {
  ListFixture f(TRUE);
  f.Open(1);
  f.Edit()->SetWindowText(L"typed");
  f.parent.codes.clear();
  f.PressCombo();
  ASSERT_NE(nullptr, f.ListWnd());
  f.ListKey(VK_ESCAPE);
  EXPECT_EQ(nullptr, f.ListWnd());
  EXPECT_TRUE(f.Edit()->IsOpen());
  EXPECT_EQ(f.Edit()->GetSafeHwnd(), ::GetFocus());
  EXPECT_EQ(CString(L"typed"), f.EditText());
  EXPECT_EQ(nullptr, f.Edit()->GetSelectedConstraint());

  // The hook's click elsewhere gives the focus to the list's owner.
  f.PressCombo();
  ASSERT_NE(nullptr, f.ListWnd());
  MOUSEHOOKSTRUCT mhs = {};
  // A screen point well away from the list. The nonzero result swallows the click, so it only
  // closes the list.
  mhs.pt = {2000, 2000};
  EXPECT_EQ(1, CXTPReportInplaceList::MouseHookProc(HC_ACTION, WM_LBUTTONDOWN, reinterpret_cast<LPARAM>(&mhs)));
  EXPECT_EQ(nullptr, f.ListWnd());
  EXPECT_TRUE(f.Edit()->IsOpen());
  EXPECT_EQ(f.Edit()->GetSafeHwnd(), ::GetFocus());
  EXPECT_EQ("", f.ListCodes());

  // The focus going anywhere else closes the list and commits the editor.
  f.PressCombo();
  ASSERT_NE(nullptr, f.ListWnd());
  // The report is not the list's owner, so this is no return to the editor: list and edit both
  // close and the typed text is stored.
  f.report.SetFocus();
  EXPECT_EQ(nullptr, f.ListWnd());
  EXPECT_FALSE(f.Edit()->IsOpen());
  EXPECT_EQ(CString(L"typed"), f.Item(1)->GetValue());
  EXPECT_EQ("-57", f.ListCodes());
}

TEST(ReportInplaceList, TheListOpensAboveTheCellWhenOnlyThereItFits) {
  ListFixture f(FALSE);
  f.Layout();
  // Read before the resizing; only the height changes below, so the cell stays where it is.
  const CRect rcCell = f.Rows()->GetAt(4)->GetItemRect(f.Item(4));
  for (bool bRoomBelow : {true, false}) {
    // Four pixels under the cell cannot hold three entries, so the second pass must go up.
    f.report.MoveWindow(0, 0, 300, bRoomBelow ? 200 : rcCell.bottom + 4);
    f.Open(4);
    ASSERT_NE(nullptr, f.ListWnd());
    CRect rcList;
    ::GetWindowRect(f.ListWnd(), &rcList);
    f.report.ScreenToClient(&rcList);
    EXPECT_EQ(3 * f.List()->GetItemHeight(0) + 2, rcList.Height());
    // With entries 16 high the list is 3 x 16 + 2 = 50; over a cell whose top is 120 it starts at
    // 70 and ends where the cell begins.
    EXPECT_EQ(bRoomBelow ? rcCell.bottom : rcCell.top - rcList.Height(), rcList.top) << bRoomBelow;
    EXPECT_EQ(rcCell.left, rcList.left);
    f.report.EditItem(nullptr);
  }
}

TEST(ReportInplaceList, AHeldSpinButtonStepsByItsPart) {
  EditFixture f;
  auto* pSpin = new CXTPReportInplaceButton(XTP_ID_REPORT_SPINBUTTON);
  pSpin->m_nSpinMax = 10;
  f.pName->GetEditOptions()->GetInplaceButtons()->Add(pSpin);
  f.Open(0);
  ASSERT_NE(nullptr, pSpin->GetSafeHwnd());
  f.Edit()->SetText(L"4");
  CRect rc;
  pSpin->GetClientRect(&rc);
  struct Press {
    int y;
    int nPart;
    const wchar_t* text;
  } presses[] = {{rc.bottom - 2, 2, L"3"}, {1, 1, L"4"}, {1, 1, L"5"}};
  // The text changes on the press, before the release: near the bottom is part 2 and takes 4 to 3,
  // near the top is part 1 and gives 4, then 5.
  for (const Press& p : presses) {
    ::SendMessageW(pSpin->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, p.y));
    EXPECT_EQ(CString(p.text), f.EditText());
    // Capture lets the button follow the pointer beyond its edge and see a release there.
    EXPECT_EQ(pSpin->GetSafeHwnd(), ::GetCapture());
    EXPECT_EQ(p.nPart, pSpin->GetPressedSpinPart());
    // Dragged out it shows no pressed part; back in it does again.
    ::SendMessageW(pSpin->GetSafeHwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(3, rc.bottom + 20));
    EXPECT_EQ(0, pSpin->GetPressedSpinPart());
    ::SendMessageW(pSpin->GetSafeHwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(3, p.y));
    EXPECT_EQ(p.nPart, pSpin->GetPressedSpinPart());
    ::SendMessageW(pSpin->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(3, p.y));
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_EQ(0, pSpin->GetPressedSpinPart());
  }
  EXPECT_EQ(f.Edit()->GetSafeHwnd(), ::GetFocus()) << "the button takes no focus";
}

}  // namespace

// A section populated on its own ends the editing first and, as the
// control's populate and a re-sort do, tells the header how many columns
// group the rows.
TEST(ReportEditing, ASectionsOwnPopulateEndsTheEditAndCountsTheGroups) {
  EditFixture f;
  f.Open(1);
  ASSERT_TRUE(f.report.IsEditMode());
  CXTPReportColumns* pColumns = f.report.GetColumns();
  // One grouping column gives a count of 1 after the section's own populate. After Clear,
  // ReSortRows brings it to 0, and it stays 0 when a column is added again but Populate gets
  // FALSE.
  pColumns->GetGroupsOrder()->Add(pColumns->GetAt(1));
  f.Body()->Populate(TRUE);
  EXPECT_FALSE(f.report.IsEditMode());
  EXPECT_EQ(1, f.report.GetReportHeader()->GetGroupCount());
  pColumns->GetGroupsOrder()->Clear();
  f.report.ReSortRows();
  EXPECT_EQ(0, f.report.GetReportHeader()->GetGroupCount());
  // Without its own update step the section leaves the count to the
  // control's populate.
  pColumns->GetGroupsOrder()->Add(pColumns->GetAt(0));
  f.Body()->Populate(FALSE);
  EXPECT_EQ(0, f.report.GetReportHeader()->GetGroupCount());
}
