// The ReportTable made in the test process on an "RTI_PrCl" form, with
// records in its report window and a sink recording its events; the
// notifications of the report window are sent to it as the window sends
// them.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/reporttable/XTPReportColumnEx.h"
#include "controls/reporttable/ZELReportRecord.h"
#include "controls/reporttable/ZELReportPaintManager.h"
#include "controls/reporttable/ZELReportTableCtrl.h"
#include "controls/reporttable/ZELReportTypes.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingSink.h"
#include "zel/testing/WindowClass.h"

// Builds a form window with a host child, creates a CZELReportTableCtrl in the host and advises a
// sink, so that tests can play the report window's part and read back what the control did. A test
// calls Fill first, since the rows that Row returns exist from then on. The Send helpers pass
// WM_NOTIFY to the control with hand-made structures; the events that result collect in the sink
// until Events turns them into text and empties it. The access struct opens two members of the
// control, one of which Selected copies out.
struct CZELReportTableCtrlTestAccess {
  static CZELReportSelectedRowsInOrder& Selected(CZELReportTableCtrl* p) {
    return p->m_selectedRowsInOrder;
  }
  static CString Theme(CZELReportTableCtrl* p) { return p->m_strTheme; }
};

namespace reporttable_testing {

using Access = CZELReportTableCtrlTestAccess;
constexpr WCHAR kVM = 0xF0FD;

class TableOnForm : public ::testing::Test {
 protected:
  // Both classes must exist before SetUp creates windows by these names; without them
  // CreateWindowExW returns null.
  static void SetUpTestSuite() {
    zel::testing::RegisterClassOnce(L"RTI_PrCl");
    zel::testing::RegisterClassOnce(L"RTIOLECONTROL");
  }
  void SetUp() override {
    m_hForm = ::CreateWindowExW(0, L"RTI_PrCl", L"Form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50,
                                420, 340, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hForm, nullptr);
    m_hHost = ::CreateWindowExW(0, L"RTIOLECONTROL", L"", WS_CHILD | WS_VISIBLE, 10, 10, 300, 240,
                                m_hForm, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    // The fixture holds the control through this pointer and ends it in TearDown with
    // ExternalRelease, not with delete.
    p = new CZELReportTableCtrl;
    ASSERT_TRUE(p->CreateControlWindow(m_hHost, CRect(0, 0, 300, 240)));
    ::ShowWindow(p->GetSafeHwnd(), SW_SHOWNA);
    m_pSink = zel::testing::AdviseRecordingSink(p, DIID__DZELReportTableEvents);
  }
  // The order matters: the control's window goes while the control object still lives, then the
  // control is released, then the sink. The host window needs no call of its own, as destroying
  // the form destroys its children.
  void TearDown() override {
    if (p->GetSafeHwnd()) p->DestroyWindow();
    p->ExternalRelease();
    if (m_pSink) m_pSink->Release();
    ::DestroyWindow(m_hForm);
  }
  CXTPReportControlEx& Report() { return p->GetReport(); }

  // Columns Name, Amount (Number), Note (the preview); rows of records.
  void Fill(int nRecords, bool bGrouped = false) {
    // Columns keep their widths, so that the rows reach beyond them.
    Report().GetReportHeader()->SetAutoColumnSizing(FALSE);
    const wchar_t* captions[] = {L"Name", L"Amount", L"Note"};
    for (int i = 0; i < 3; i++) {
      pCols[i] = new CXTPReportColumnEx(i, captions[i], 60);
      Report().GetColumns()->Add(pCols[i]);
    }
    // The note stays out of the visible columns; index 2 is both its column index and the place of
    // its item in each record, so the three AddItem calls below must keep their order.
    pCols[2]->SetVisible(FALSE);
    Report().m_nPreviewIndex = 2;
    for (int r = 0; r < nRecords; r++) {
      auto* pRecord = new CZELReportRecord();
      // Names repeat and amounts do not: four records give "name 0", "name 1", "name 0", "name 1"
      // with amounts 1 to 4, so grouping by Name yields two groups of two.
      const std::wstring name = L"name " + std::to_wstring(r % 2);
      const std::wstring amount = std::to_wstring(r + 1);
      pRecord->AddItem(ROW_ITEM_TYPE_TEXT, name.c_str(), kVM, 0, L"", TRUE, nullptr, TRUE);
      pRecord->AddItem(ROW_ITEM_TYPE_NUMBER, amount.c_str(), kVM, 0, L"", FALSE, nullptr, FALSE);
      pRecord->AddItem(ROW_ITEM_TYPE_PREVIEW, L"a preview text", kVM, 0, L"", FALSE, nullptr,
                       FALSE);
      Report().AddRecord(pRecord);
    }
    // Grouping has to be set before Populate, which builds the rows from it.
    if (bGrouped) Report().GetColumns()->GetGroupsOrder()->Add(pCols[0]);
    Report().Populate();
    Report().AdjustLayout();
    Report().Draw(CDC::FromHandle(m_dib.dc()));
    // Populating selects the first row: a start without events or list.
    m_pSink->calls.clear();
    Access::Selected(p).RemoveAll();
  }
  // The index counts group rows too, so after a grouped Fill row i is not record i.
  CXTPReportRow* Row(int i) { return Report().GetRows()->GetAt(i); }

  // A row notification as the report window sends it.
  LRESULT SendItem(int nCode, CXTPReportRow* pRow, CXTPReportColumn* pColumn, POINT pt,
                   CXTPReportRecordItem* pItem = nullptr) {
    // Zeroed first, so that a part the caller leaves out, such as the item, arrives as null.
    XTP_NM_REPORTRECORDITEM nm = {};
    nm.hdr.hwndFrom = Report().GetSafeHwnd();
    nm.hdr.idFrom = 11001;
    nm.hdr.code = static_cast<UINT>(nCode);
    nm.pRow = pRow;
    nm.pColumn = pColumn;
    nm.pItem = pItem;
    nm.pt = pt;
    // SendMessageW returns after the control has handled the notification, so the structure may
    // live on the stack and the result is the control's own answer.
    return ::SendMessageW(p->GetSafeHwnd(), WM_NOTIFY, 11001, reinterpret_cast<LPARAM>(&nm));
  }
  void SendKey(UINT nKey) {
    NMKEY nm = {};
    nm.hdr.hwndFrom = Report().GetSafeHwnd();
    nm.hdr.idFrom = 11001;
    nm.hdr.code = static_cast<UINT>(NM_KEYDOWN);
    nm.nVKey = nKey;
    ::SendMessageW(p->GetSafeHwnd(), WM_NOTIFY, 11001, reinterpret_cast<LPARAM>(&nm));
  }
  // Returns the control's answer to the change, which a test can check along with the events.
  LRESULT SendSelChanging(CXTPReportRow* pRow, int nType) {
    XTP_NM_SELECTION_CHANGING nm = {};
    nm.hdr.hwndFrom = Report().GetSafeHwnd();
    nm.hdr.idFrom = 11001;
    nm.hdr.code = static_cast<UINT>(XTP_REPORT_NOTIFY_SELECTION_CHANGING);
    nm.pRow = pRow;
    nm.nType = nType;
    return ::SendMessageW(p->GetSafeHwnd(), WM_NOTIFY, 11001, reinterpret_cast<LPARAM>(&nm));
  }
  void SendBlock(int nFirst, int nLast) {
    XTP_NM_REPORTSELECTIONBLOCK nm = {};
    nm.hdr.hwndFrom = Report().GetSafeHwnd();
    nm.hdr.idFrom = 11001;
    nm.hdr.code = static_cast<UINT>(XTP_REPORT_NOTIFY_SELECTION_BLOCK);
    nm.nBlockBegin = nFirst;
    nm.nBlockEnd = nLast;
    ::SendMessageW(p->GetSafeHwnd(), WM_NOTIFY, 11001, reinterpret_cast<LPARAM>(&nm));
  }

  // The events of the control as "id:arg|arg" (the Point argument, the
  // message position, left out as "*"), then forgotten.
  std::vector<std::wstring> Events(bool bKeepPoint = false) {
    std::vector<std::wstring> out;
    for (const auto& call : m_pSink->calls) {
      if (call.dispid > 6) continue;  // the common events
      std::wstring s = std::to_wstring(call.dispid) + L":";
      for (size_t i = 0; i < call.args.size(); ++i) {
        VARIANT v;
        ::VariantInit(&v);
        ::VariantChangeType(&v, const_cast<VARIANT*>(&call.args[i].get()), 0, VT_BSTR);
        std::wstring arg = V_BSTR(&v);
        ::VariantClear(&v);
        // Position alone tells which argument is the Point: the second of event 1, the fourth of
        // events 3 and 4. Event 1 with "a" and a point becomes "1:a|*".
        const bool bPoint = (call.dispid == 1 && i == 1) || ((call.dispid == 3 || call.dispid == 4) && i == 3);
        if (bPoint && !bKeepPoint) arg = L"*";
        s += (i ? L"|" : L"") + arg;
      }
      out.push_back(s);
    }
    m_pSink->calls.clear();
    return out;
  }
  // Copies the list from head to tail, so the order of selection can be checked. Unlike Events it
  // leaves its source as it is.
  std::vector<int> Selected() {
    std::vector<int> out;
    CList<int, int>& list = Access::Selected(p).m_list;
    for (POSITION pos = list.GetHeadPosition(); pos;) out.push_back(list.GetNext(pos));
    return out;
  }

  HWND m_hForm = nullptr;
  HWND m_hHost = nullptr;
  CZELReportTableCtrl* p = nullptr;
  zel::testing::RecordingSink* m_pSink = nullptr;
  // Set by Fill, which hands the columns to the report; the fixture does not delete them.
  CXTPReportColumnEx* pCols[3] = {};
  // As large as the control, so Fill can draw the whole report without touching the screen.
  zel::testing::DibTarget m_dib{300, 240};
};

}  // namespace reporttable_testing
