// Texts the host sets on cells are outside input: captions with link tags,
// formulas and format strings. Mutated from small valid samples, none may
// crash, hang or break what the parsers promise.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/report/XTPReportControlLocale.h"
#include "xtp/report/XTPReportHyperlink.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemDateTime.h"
#include "xtp/report/XTPReportRecordItemNumber.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecords.h"
#include "zel/testing/Fuzz.h"

namespace {

// Each test passes its own run count and the tokens its parser reacts to. The run uses whatever
// FromEnvironment returns, so the count given here is only a starting value.
zel::testing::FuzzOptions Options(size_t count, std::vector<std::wstring> words) {
  zel::testing::FuzzOptions options;
  options.count = count;
  options.grammar.brackets = L"[]()";
  options.grammar.words = std::move(words);
  return zel::testing::FromEnvironment(options);
}

TEST(ReportTextRobustness, HyperlinkTags) {
  zel::testing::FuzzText(
      {L"Open [url=page]the list[/url] now", L"Use [url=a]here[/url] or [url=b]there[/url]"},
      [](const std::wstring& text) -> std::string {
        // A fresh item for each text, so the links counted below come from this text alone.
        CXTPReportRecordItem item;
        CString parsed(text.c_str());
        // Strips the tags in place: afterwards parsed holds the shown text, and removing tags can
        // only shorten it.
        item.ParseHyperlinks(parsed);
        if (parsed.GetLength() > static_cast<int>(text.size())) return "the text grew";
        for (int i = 0; i < item.GetHyperlinksCount(); i++) {
          const CXTPReportHyperlink* pLink = item.GetHyperlinkAt(i);
          // Spans are offsets into the stripped text. "Open [url=page]the list[/url] now" becomes
          // "Open the list now", 17 characters, with the link at 5 and 8 long. A link may end
          // exactly at the text's end.
          if (pLink->m_nHyperTextBegin < 0 || pLink->m_nHyperTextLen < 0 ||
              pLink->m_nHyperTextBegin + pLink->m_nHyperTextLen > parsed.GetLength())
            return "a span outside the text";
        }
        // An empty string means the text passed; anything else is the failure message.
        return std::string();
      },
      Options(20000, {L"[url", L"[/url]", L"]", L"[url="}));
}

TEST(ReportTextRobustness, FormulasAndFormats) {
  CXTPReportRecords* pRecords = new CXTPReportRecords();
  for (int r = 0; r < 3; r++) {
    CXTPReportRecord* pRecord = pRecords->Add(new CXTPReportRecord());
    pRecord->AddItem(new CXTPReportRecordItemText(L"1.5"));
    pRecord->AddItem(new CXTPReportRecordItemNumber(2));
    pRecord->GetChilds()->Add(new CXTPReportRecord())->AddItem(new CXTPReportRecordItemText(L"4"));
  }
  // Becomes item 2 of record 0, so the range up to C2 in the fixed formula names the item's own
  // column. The item is reused by every run, which is why both formula and format are set anew
  // each time.
  CXTPReportRecordItem* pItem = pRecords->GetAt(0)->AddItem(new CXTPReportRecordItem());
  zel::testing::FuzzText(
      {L"SUM(R0C0:R*C2)", L"SUMSUB(R0C0:R*C1)+SUM(R1C1:R2C2)", L"%.2f", L"Total %0.f %%"},
      [&](const std::wstring& text) -> std::string {
        // The text as a formula with a fixed format, then as the format.
        pItem->SetFormatString(L"%s");
        pItem->SetFormula(text.c_str());
        pItem->SetCaption(L"x");
        pItem->SetFormula(L"SUM(R0C0:R*C2)");
        pItem->SetFormatString(text.c_str());
        pItem->SetCaption(L"y");
        CXTPReportRecordItemNumber number(3.25);
        number.SetFormatString(text.c_str());
        CXTPReportRecordItemText value(L"v");
        value.SetFormatString(text.c_str());
        // One conversion fits a double or a text, not both, so at least one of the two items falls
        // back to its type's default and shows "3" or "v".
        if (number.GetCaption(nullptr).IsEmpty() && value.GetCaption(nullptr).IsEmpty())
          return "no caption at all";
        return std::string();
      },
      Options(20000, {L"SUM(", L"SUMSUB(", L"R", L"C", L"*", L":", L"%s", L"%f", L"%n",
                      L"%999999999f", L"%.*f", L"%%"}));
  // Ends the life of the records and of pItem with them, so this has to follow the last run.
  pRecords->InternalRelease();
}

TEST(ReportTextRobustness, DatePictures) {
  const COleDateTime when(2024, 3, 5, 14, 7, 9);
  zel::testing::FuzzText(
      {L"%a %b/%d/%Y %I:%M %p", L"%#d.%#m.%#y %c %%", L"%j %U %W %z"},
      [&](const std::wstring& text) -> std::string {
        // The formatter is called directly first, then through an item. The results are dropped
        // because the names depend on the locale; getting through the call is the whole check.
        CXTPReportControlLocale::FormatDateTime(when, text.c_str());
        CXTPReportRecordItemDateTime date(when);
        date.SetFormatString(text.c_str());
        date.GetCaption(nullptr);
        return std::string();
      },
      Options(4000, {L"%#", L"%c", L"%x", L"%X", L"%%", L"%j", L"%Z"}));
}

}  // namespace
