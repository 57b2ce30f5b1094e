// Group captions are texts the host sets; their "[n]" pieces are read
// while a group row is drawn, whatever the text holds.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "ReportTesting.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"

namespace {

// Feeds generated captions to the group row drawing and checks that each call returns and leaves
// the caption text as it was. Three columns with indexes 0 to 2 lie side by side, 60 pixels each,
// so pieces such as [0] have a column to go under, while [-1] and the huge numbers name none.
TEST(ReportPaintCaptionRobustness, GroupCaptionPieces) {
  CXTPReportControl control;
  CXTPReportPaintManager* pm = control.GetPaintManager();
  for (int i = 0; i < 3; i++) {
    CXTPReportColumn* pColumn = new CXTPReportColumn(i, L"C", 60);
    pColumn->m_rcColumn.SetRect(60 * i, 0, 60 * i + 60, 20);
    control.GetColumns()->Add(pColumn);
  }
  CXTPReportGroupRow* pGroup = control.CreateGroupRow();
  pGroup->InitRow(&control, control.GetSectionBody(), nullptr);
  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  zel::testing::DibTarget dib(200, 30);
  CDC* pDC = CDC::FromHandle(dib.dc());
  zel::testing::FuzzOptions options;
  options.count = 4000;
  options.grammar.brackets = L"[]";
  options.grammar.words = {L"[", L"]", L"[0]", L"[-1]", L"[2147483647]", L"[99999999999]"};
  zel::testing::FuzzText(
      {L"Totals[2]12.5[1]7", L"Region: North", L"[0]a[1]b[2]c"},
      [&](const std::wstring& text) -> std::string {
        pMetrics->Reset();
        pm->FillGroupRowMetrics(pGroup, pMetrics, FALSE);
        // Set after the fill, so that the text drawn is the generated one. c_str() ends it at the
        // first null character, and the comparison below cuts it the same way.
        pMetrics->strText = text.c_str();
        pm->DrawGroupRow(pDC, pGroup, CRect(0, 0, 200, 30), pMetrics);
        if (pMetrics->strText != CString(text.c_str())) return "the caption changed";
        return std::string();
      },
      zel::testing::FromEnvironment(options));
  pMetrics->InternalRelease();
  pGroup->InternalRelease();
}

}  // namespace
