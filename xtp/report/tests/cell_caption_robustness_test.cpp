// Cell texts come from the host, with "[url]" links in them: every text is
// drawn on one line and broken over several, in narrow and wide cells,
// whatever the links and line breaks hold.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "ReportTesting.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/report/XTPReportHyperlink.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"

namespace {

TEST(ReportCellCaptionRobustness, LinksInOneAndManyLines) {
  CXTPReportControl control;
  CXTPReportPaintManager* pm = control.GetPaintManager();
  CXTPReportRecordItemText* pItem = new CXTPReportRecordItemText(L"");
  zel::testing::DibTarget dib(160, 80);
  CDC* pDC = CDC::FromHandle(dib.dc());
  CXTPFontDC font(pDC, pm->GetTextFont());
  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  zel::testing::FuzzOptions options;
  options.count = 3000;
  options.grammar.brackets = L"[]";
  options.grammar.words = {L"[url]", L"[/url]", L"[url=x]", L" ", L"\r\n", L"\n", L"\t", L"\x1"};
  int nRun = 0;
  zel::testing::FuzzText(
      {L"see [url]the docs[/url] now", L"[url]a b c[/url]\n\nnext [url]x[/url]",
       L"one two three four five six seven"},
      [&](const std::wstring& text) -> std::string {
        CString strText(text.c_str());
        pItem->ParseHyperlinks(strText);
        // Spans left pointing past a shortened text must be skipped too.
        if (nRun % 7 == 0 && pItem->GetHyperlinksCount() > 0) strText = strText.Left(strText.GetLength() / 2);
        const int nWidth = 1 + (nRun * 37) % 150;
        pm->m_bFixedRowHeight = nRun % 3 == 0;
        XTP_REPORTRECORDITEM_DRAWARGS args;
        args.pControl = &control;
        args.pItem = pItem;
        args.pDC = pDC;
        args.nTextAlign = (nRun % 2 ? DT_WORDBREAK : 0) | (nRun % 5 == 0 ? DT_VCENTER : 0) |
                          (nRun % 4 == 1 ? DT_RIGHT : nRun % 4 == 2 ? DT_CENTER : 0);
        args.rcItem = CRect(2, 2, 2 + nWidth, 78);
        pMetrics->Reset();
        pMetrics->strText = strText;
        nRun++;
        pm->DrawItemCaption(&args, pMetrics);
        for (int i = 0; i < pItem->GetHyperlinksCount(); i++) {
          const CRect rc = pItem->GetHyperlinkAt(i)->m_rcHyperSpot;
          if (rc.left > rc.right) return "a link rectangle turned inside out";
        }
        return std::string();
      },
      zel::testing::FromEnvironment(options));
  pMetrics->InternalRelease();
  pItem->InternalRelease();
}

}  // namespace
