// Acceptance: on a shown report a real click opens the editor over a Text
// cell, typing and Enter commit it, a tristate check box steps through its
// states by clicks, a cell's combo button opens its list of values, from
// which the keyboard chooses one, and report_editing.png shows an editor
// open over its cell with the list below it.
#include <gtest/gtest.h>

#include <windows.h>

#include <utility>
#include <vector>

#include "FormImage.h"
#include "ReportTesting.h"
#include "xtp/report/XTPReportInplaceButton.h"
#include "xtp/report/XTPReportInplaceEdit.h"
#include "xtp/report/XTPReportInplaceList.h"
#include "xtp/report/XTPReportRecordItemEditOptions.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::InputScript;
using zel::testing::InputStep;

constexpr int kWidth = 360, kHeight = 200;

struct ShownEditing : ReportFixture {
  ShownEditing() {
    ::SetWindowPos(parent.hWnd, HWND_TOPMOST, 120, 120, kWidth, kHeight, SWP_SHOWWINDOW);
    report.MoveWindow(0, 0, kWidth, kHeight);
    ::SetForegroundWindow(parent.hWnd);
    Body()->AllowEdit(TRUE);
    for (const wchar_t* name : {L"Alpha", L"Birch", L"Cedar"}) Add(name, 5, L"North");
    report.Populate();
    report.UpdateWindow();
    zel::testing::PumpFor(50);
  }
  POINT Screen(CPoint pt) const {
    report.ClientToScreen(&pt);
    return pt;
  }
  bool Click(CPoint pt) {
    return Play({{InputStep::MoveTo, Screen(pt)}, {InputStep::Press, {}}, {InputStep::Release, {}}});
  }
  bool Play(std::vector<InputStep> steps) {
    InputScript script(std::move(steps), 60);
    script.Start();
    const bool bDone = zel::testing::PumpUntil([&] { return script.Finished(); }, 8000);
    zel::testing::PumpFor(100);
    return bDone;
  }
  CXTPReportRecordItem* Item(int nRow, int nItem) const {
    return Rows()->GetAt(nRow)->GetRecord()->GetItem(nItem);
  }
};

TEST(ReportEditingDisplay, EditsATextCellAndStepsATristateBox) {
  ShownEditing s;
  CXTPReportRecordItem* pBox = s.Item(2, 2);
  pBox->HasCheckbox(TRUE, TRUE);
  s.report.RedrawControl();
  s.report.UpdateWindow();
  zel::testing::PumpFor(50);
  const CRect rcCell = s.Rows()->GetAt(1)->GetItemRect(s.Item(1, 0));
  const CPoint ptCell(rcCell.left + 20, rcCell.CenterPoint().y);
  if (::WindowFromPoint(s.Screen(ptCell)) != s.report.GetSafeHwnd())
    GTEST_SKIP() << "the report is not under the pointer on this desktop";

  // The tristate box: three clicks go round 1, 2, 0.
  for (int want : {1, 2, 0}) {
    ASSERT_TRUE(s.Click(pBox->GetCheckboxRect().CenterPoint()));
    EXPECT_EQ(want, pBox->GetCheckedState());
  }
  EXPECT_EQ(3, s.parent.Count(XTP_REPORT_NOTIFY_CHECK_CHANGED));
  EXPECT_FALSE(s.report.IsEditMode()) << "a click on the box edits nothing";

  // Clicking the text of the focused row opens the editor over the cell.
  ASSERT_TRUE(s.Click(ptCell));
  ASSERT_TRUE(s.report.IsEditMode());
  CXTPReportInplaceEdit* pEdit = s.report.GetInplaceEdit();
  EXPECT_EQ(s.Item(1, 0), pEdit->pItem);
  CRect rcEdit;
  pEdit->GetWindowRect(&rcEdit);
  s.report.ScreenToClient(&rcEdit);
  EXPECT_GE(rcEdit.left, rcCell.left);
  EXPECT_LE(rcEdit.right, rcCell.right);
  pEdit->SetWindowText(L"Birch Lane");
  ::SendMessageW(pEdit->GetSafeHwnd(), WM_CHAR, VK_RETURN, 1);
  EXPECT_FALSE(s.report.IsEditMode());
  EXPECT_EQ(CString(L"Birch Lane"), s.Item(1, 0)->GetCaption(s.pName));
  EXPECT_EQ(1, s.parent.Count(XTP_REPORT_NOTIFY_VALUE_CHANGED));

  // The Region cells choose from four values through a combo button.
  CXTPReportRecordItemEditOptions* pOptions = s.pRegion->GetEditOptions();
  for (const wchar_t* value : {L"East", L"North", L"South", L"West"}) {
    auto* p = new CXTPReportRecordItemConstraint();
    p->m_strConstraint = value;
    pOptions->GetConstraints()->Add(p);
  }
  auto* pCombo = new CXTPReportInplaceButton(XTP_ID_REPORT_COMBOBUTTON);
  pOptions->GetInplaceButtons()->Add(pCombo);
  const CRect rcRegion = s.Rows()->GetAt(0)->GetItemRect(s.Item(0, 2));
  ASSERT_TRUE(s.Click(CPoint(rcRegion.left + 10, rcRegion.CenterPoint().y)));
  ASSERT_TRUE(s.report.IsEditMode());
  EXPECT_EQ(s.Item(0, 2), pEdit->pItem);
  ASSERT_NE(nullptr, pCombo->GetSafeHwnd());
  CRect rcCombo;
  pCombo->GetWindowRect(&rcCombo);
  s.report.ScreenToClient(&rcCombo);
  ASSERT_TRUE(s.Click(rcCombo.CenterPoint()));
  CXTPReportInplaceList* pList = s.report.m_pInplaceList;
  ASSERT_NE(nullptr, pList->GetSafeHwnd());
  EXPECT_EQ(pList->GetSafeHwnd(), ::GetFocus());
  EXPECT_EQ(1, pList->GetCurSel()) << "the cell's North";
  EXPECT_TRUE(pEdit->IsOpen()) << "the editor stays while the list is open";
  pList->UpdateWindow();
  pEdit->GetWindowRect(&rcEdit);
  s.report.ScreenToClient(&rcEdit);
  zel::testing::PumpFor(100);

  // The frame with the editor and the list open: the report's pixels as
  // shown.
  zel::testing::DibTarget dib(kWidth, kHeight);
  HDC hdc = ::GetDC(s.report.GetSafeHwnd());
  ::BitBlt(dib.dc(), 0, 0, kWidth, kHeight, hdc, 0, 0, SRCCOPY);
  ::ReleaseDC(s.report.GetSafeHwnd(), hdc);
  const CRect rcInside(rcEdit.left + 2, rcEdit.top + 2, rcEdit.right - 2, rcEdit.bottom - 2);
  EXPECT_GT(dib.CountColor(rcInside, ::GetSysColor(COLOR_WINDOW)), rcInside.Width())
      << "the editor's background over the cell";
  const std::wstring path = zel::testing::ScreenshotPath(L"report_editing");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(dib.bitmap(), path.c_str()));
  CRect rcList;
  pList->GetWindowRect(&rcList);
  s.report.ScreenToClient(&rcList);
  EXPECT_EQ(rcRegion.bottom, rcList.top);
  EXPECT_GT(dib.CountColor(rcList, ::GetSysColor(COLOR_HIGHLIGHT)), 20) << "the chosen entry";

  // Down and Enter on the keyboard choose South into the editor; Enter
  // there commits it.
  ASSERT_TRUE(s.Play(InputScript::Keys({VK_DOWN, VK_RETURN})));
  EXPECT_EQ(nullptr, pList->GetSafeHwnd());
  EXPECT_EQ(pEdit->GetSafeHwnd(), ::GetFocus());
  EXPECT_EQ(1, s.parent.Count(XTP_REPORT_NOTIFY_CONSTRAINT_CHANGED));
  ASSERT_TRUE(s.Play(InputScript::Keys({VK_RETURN})));
  EXPECT_FALSE(s.report.IsEditMode());
  EXPECT_EQ(CString(L"South"), s.Item(0, 2)->GetCaption(s.pRegion));
  EXPECT_EQ(2, s.parent.Count(XTP_REPORT_NOTIFY_VALUE_CHANGED));
}

}  // namespace
