// What several report tests share.
#pragma once

#include <windows.h>
#include <commctrl.h>

// Sets the thread locale to en-US for its lifetime, for date checks; the
// locale before it comes back at the end.
class EnglishLocale {
 public:
  EnglishLocale() : m_saved(GetThreadLocale()) { SetThreadLocale(MAKELCID(1033, SORT_DEFAULT)); }
  ~EnglishLocale() { SetThreadLocale(m_saved); }
  EnglishLocale(const EnglishLocale&) = delete;
  EnglishLocale& operator=(const EnglishLocale&) = delete;

 private:
  LCID m_saved;
};

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "mfc/Win.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportGroupRow.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemNumber.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"
#include "xtp/report/XTPReportSelectedRows.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/NotificationRecorder.h"

// The report's owner, a notification recorder: it keeps the codes, the
// records and the selection-changing kinds, and answers -80 with `veto`.
class ReportNotifyParent {
 public:
  ReportNotifyParent() {
    m_recorder.answer = [this](const zel::testing::Notification& n, LRESULT* pResult) {
      if (n.message != WM_NOTIFY) return false;
      *pResult = OnNotify(reinterpret_cast<NMHDR*>(n.lParam));
      return true;
    };
    hWnd = m_recorder.hWnd();
  }
  ReportNotifyParent(const ReportNotifyParent&) = delete;
  ReportNotifyParent& operator=(const ReportNotifyParent&) = delete;

  int Count(int nCode) const {
    int n = 0;
    for (int c : codes) n += c == nCode;
    return n;
  }

  // The item records received, by code, as they were sent.
  std::vector<XTP_NM_REPORTRECORDITEM> ItemsOf(int nCode) const {
    std::vector<XTP_NM_REPORTRECORDITEM> found;
    for (const auto& entry : items)
      if (entry.first == nCode) found.push_back(entry.second);
    return found;
  }
  // The codes among `shown`, in order, as "-76 -80 -52".
  std::string Codes(std::initializer_list<int> shown) const {
    std::string text;
    for (int c : codes)
      for (int s : shown)
        if (c == s) text += (text.empty() ? "" : " ") + std::to_string(c);
    return text;
  }

  HWND hWnd = nullptr;
  LRESULT veto = 0;
  // -76 and -69 answered with their refuse field.
  BOOL refuseFocus = FALSE;
  BOOL refuseKey = FALSE;
  BOOL refuseEdit = FALSE;  // -62
  UINT replaceKey = 0;  // -69: the key given back, when not 0
  LRESULT answerBeginDrag = 0;  // -109
  // Called first for every notification, with its code.
  std::function<void(int)> hook;
  // Called next with the record; answering true returns *pResult.
  std::function<bool(NMHDR*, LRESULT* pResult)> answer;
  std::vector<std::pair<int, XTP_NM_REPORTRECORDITEM>> items;
  std::vector<std::pair<UINT, UINT>> keys;  // NM_KEYDOWN: key and flags
  std::vector<int> codes;
  std::vector<int> selectionKinds;
  std::vector<std::pair<int, int>> blocks;
  // The reasons of -82 and -55, as "code:reason" in hexadecimal.
  std::vector<std::string> columnReasons;
  // The columns of header clicks (-2), plus-minus clicks (-84) and right
  // clicks (-51), with their codes.
  std::vector<std::pair<int, CXTPReportColumn*>> headerColumns;

 private:
  static bool IsItemRecordCode(int nCode) {
    switch (nCode) {
      case static_cast<int>(NM_CLICK): case static_cast<int>(NM_DBLCLK): case static_cast<int>(NM_RCLICK):
      case XTP_REPORT_NOTIFY_ROW_EXPAND: case XTP_REPORT_NOTIFY_ROW_LBUTTONDOWN:
      case XTP_REPORT_NOTIFY_ROW_LBUTTONUP: case XTP_REPORT_NOTIFY_MOUSEMOVE:
      case XTP_REPORT_NOTIFY_FOCUS_CHANGING: case XTP_REPORT_NOTIFY_BEGIN_DRAG:
      case XTP_REPORT_NOTIFY_BEGIN_RDRAG: case XTP_REPORT_NOTIFY_CONSTRAINT_CHANGED:
      case XTP_REPORT_NOTIFY_TOOLTIP_INFO: case XTP_REPORT_NOTIFY_CHECK_CHANGED:
        return true;
      default:
        return false;
    }
  }
  LRESULT OnNotify(NMHDR* pHdr) {
    const LPARAM lp = reinterpret_cast<LPARAM>(pHdr);
    const int nCode = static_cast<int>(pHdr->code);
    codes.push_back(nCode);
    if (hook) hook(nCode);
    LRESULT lAnswer = 0;
    if (answer && answer(pHdr, &lAnswer)) return lAnswer;
    if (IsItemRecordCode(nCode))
      items.emplace_back(nCode, *reinterpret_cast<const XTP_NM_REPORTRECORDITEM*>(lp));
    if (nCode == XTP_REPORT_NOTIFY_FOCUS_CHANGING && refuseFocus)
      reinterpret_cast<XTP_NM_REPORTREQUESTEDIT*>(lp)->bCancel = TRUE;
    if (nCode == XTP_REPORT_NOTIFY_REQUEST_EDIT && refuseEdit)
      reinterpret_cast<XTP_NM_REPORTREQUESTEDIT*>(lp)->bCancel = TRUE;
    if (nCode == XTP_REPORT_NOTIFY_PREVIEW_KEYDOWN) {
      auto* pKey = reinterpret_cast<XTP_NM_REPORTPREVIEWKEYDOWN*>(lp);
      if (replaceKey) pKey->nChar = replaceKey;
      pKey->bCancel = refuseKey;
    }
    if (nCode == static_cast<int>(NM_KEYDOWN)) {
      const auto* pKey = reinterpret_cast<const NMKEY*>(lp);
      keys.emplace_back(pKey->nVKey, pKey->uFlags);
    }
    if (nCode == XTP_REPORT_NOTIFY_BEGIN_DRAG) return answerBeginDrag;
    if (nCode == XTP_REPORT_NOTIFY_SELECTION_CHANGING) {
      selectionKinds.push_back(reinterpret_cast<const XTP_NM_SELECTION_CHANGING*>(lp)->nType);
      return veto;
    }
    if (nCode == XTP_REPORT_NOTIFY_COLUMNS_CHANGED || nCode == XTP_REPORT_NOTIFY_COLUMNS_ORDER_CHANGED) {
      char text[32];
      const auto* pChanged = reinterpret_cast<const XTP_NM_REPORTCOLUMNSCHANGED*>(lp);
      ::wsprintfA(text, "%d:%x", nCode, static_cast<unsigned>(pChanged->dwReason));
      columnReasons.push_back(text);
    }
    if (nCode == static_cast<int>(NM_CLICK) || nCode == XTP_REPORT_NOTIFY_COLUMN_EXPAND ||
        nCode == XTP_REPORT_NOTIFY_HEADER_RCLICK) {
      const auto* pItem = reinterpret_cast<const XTP_NM_REPORTRECORDITEM*>(lp);
      if (pItem->pRow == nullptr) headerColumns.emplace_back(nCode, pItem->pColumn);
    }
    if (nCode == XTP_REPORT_NOTIFY_SELECTION_BLOCK) {
      const auto* pBlock = reinterpret_cast<const XTP_NM_REPORTSELECTIONBLOCK*>(lp);
      blocks.emplace_back(pBlock->nBlockBegin, pBlock->nBlockEnd);
    }
    return 0;
  }
  zel::testing::NotificationRecorder m_recorder;
};

// Each row is as high as its record's amount, so tests choose the heights.
class AmountHeightPaintManager : public CXTPReportPaintManager {
 public:
  int GetRowHeight(CDC*, CXTPReportRow* pRow, int) override {
    if (pRow == nullptr || pRow->GetRecord() == nullptr) return 0;
    auto* pItem = static_cast<CXTPReportRecordItemNumber*>(pRow->GetRecord()->GetItem(1));
    return static_cast<int>(pItem->GetValue());
  }
};

// A report window with three columns (a text, a number, a text) under a
// parent that hears it; records go to the body section.
struct ReportFixture {
  ReportFixture() {
    report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(parent.hWnd), 7);
    pName = AddColumn(0, L"Name");
    pAmount = AddColumn(1, L"Amount");
    pRegion = AddColumn(2, L"Region");
  }
  CXTPReportColumn* AddColumn(int nItem, LPCTSTR pszCaption) {
    CXTPReportColumn* pColumn = new CXTPReportColumn(nItem, pszCaption, 80);
    report.GetColumns()->Add(pColumn);
    return pColumn;
  }
  CXTPReportRecord* Add(LPCTSTR pszName, double dAmount, LPCTSTR pszRegion) {
    return report.AddRecord(Make(pszName, dAmount, pszRegion));
  }
  static CXTPReportRecord* Make(LPCTSTR pszName, double dAmount, LPCTSTR pszRegion) {
    CXTPReportRecord* pRecord = new CXTPReportRecord();
    pRecord->AddItem(new CXTPReportRecordItemText(pszName));
    pRecord->AddItem(new CXTPReportRecordItemNumber(dAmount));
    pRecord->AddItem(new CXTPReportRecordItemText(pszRegion));
    return pRecord;
  }
  CXTPReportRows* Rows() const { return report.GetRows(); }
  CXTPReportSection* Body() const { return report.GetSectionBody(); }
  CXTPReportSelectedRows* Selection() const { return report.GetSelectedRows(); }
  // What a row shows: a group row's caption, else the first item's text.
  static std::wstring Label(CXTPReportRow* pRow) {
    if (pRow == nullptr) return L"(null)";
    if (pRow->IsGroupRow()) return static_cast<LPCWSTR>(static_cast<CXTPReportGroupRow*>(pRow)->GetCaption());
    CXTPReportRecordItem* pItem = pRow->GetRecord() ? pRow->GetRecord()->GetItem(0) : nullptr;
    return pItem ? std::wstring(static_cast<LPCWSTR>(pItem->GetCaption(nullptr))) : L"?";
  }
  // The shown rows' labels, "|"-separated.
  std::wstring Shown() const {
    std::wstring text;
    for (int i = 0; i < Rows()->GetCount(); i++) text += (i ? L"|" : L"") + Label(Rows()->GetAt(i));
    return text;
  }
  // The shown rows' labels that are selected.
  std::wstring Selected() const {
    std::wstring text;
    for (int i = 0; i < Rows()->GetCount(); i++)
      if (Rows()->GetAt(i)->IsSelected()) text += (text.empty() ? L"" : L"|") + Label(Rows()->GetAt(i));
    return text;
  }

  ReportNotifyParent parent;
  CXTPReportControl report;
  CXTPReportColumn* pName;
  CXTPReportColumn* pAmount;
  CXTPReportColumn* pRegion;
};

// A report whose header the tests read: a paint into a 300 x 200 picture
// lays the header's rectangles out.
struct HeaderFixture : ReportFixture {
  CXTPReportHeader* Header() const { return report.GetReportHeader(); }
  void Layout() {
    report.AdjustLayout();
    report.Draw(CDC::FromHandle(dib.dc()));
  }
  int HeaderY() const { return report.m_rcHeaderArea.CenterPoint().y; }
  zel::testing::DibTarget dib{300, 200};
};

// A real vertical bar for a made report: pixel scrolling over one row of
// nContent pixels, scrolled to nPos. The bar belongs to the control, so a
// test scrolls it rather than setting the bar's values itself.
inline void ScrollReportBody(CXTPReportControl& report, int nContent, int nPos) {
  report.m_scrollModeV = 2;
  report.SetPaintManager(new AmountHeightPaintManager());
  report.AddRecord(ReportFixture::Make(L"tall", nContent, L""));
  report.Populate();
  report.AdjustLayout();
  report.AdjustScrollBars();
  report.SetScrollOffsetV(nPos);
}

// A painted report of the rows a .. e (the paint lays them out and lists
// them for hit testing) and input sent to it as the system would: keys
// with Shift and Ctrl as GetKeyState reports them.
struct InputFixture : HeaderFixture {
  explicit InputFixture(bool bRows = true) {
    if (bRows)
      for (const wchar_t* name : {L"a", L"b", L"c", L"d", L"e"}) Add(name, 1, L"x");
    report.Populate();
    Layout();
  }
  ~InputFixture() { zel::testing::SetModifierKeys(false, false); }
  CPoint RowPoint(int nRow) {
    Layout();
    return Rows()->GetAt(nRow)->GetRect().CenterPoint();
  }
  void Mouse(UINT message, CPoint pt, bool ctrl = false, bool shift = false) {
    zel::testing::SetModifierKeys(shift, ctrl);
    WPARAM wp = (ctrl ? MK_CONTROL : 0) | (shift ? MK_SHIFT : 0);
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) wp |= MK_LBUTTON;
    if (message == WM_RBUTTONDOWN) wp |= MK_RBUTTON;
    ::SendMessageW(report.GetSafeHwnd(), message, wp, MAKELPARAM(pt.x, pt.y));
    zel::testing::SetModifierKeys(false, false);
  }
  void Click(int nRow, bool ctrl = false, bool shift = false) {
    const CPoint pt = RowPoint(nRow);
    Mouse(WM_LBUTTONDOWN, pt, ctrl, shift);
    Mouse(WM_LBUTTONUP, pt, ctrl, shift);
  }
  void Key(WORD vk, bool ctrl = false, bool shift = false) {
    zel::testing::SetModifierKeys(shift, ctrl);
    ::SendMessageW(report.GetSafeHwnd(), WM_KEYDOWN, vk, MAKELPARAM(1, 0x15));
    ::SendMessageW(report.GetSafeHwnd(), WM_KEYUP, vk, 0xC0000001);
    zel::testing::SetModifierKeys(false, false);
  }
  void Char(WCHAR ch, bool shift = false) {
    zel::testing::SetModifierKeys(shift, false);
    ::SendMessageW(report.GetSafeHwnd(), WM_CHAR, ch, 1);
    zel::testing::SetModifierKeys(false, false);
  }
  // Focus on row nFocus, the rows listed selected; the records cleared.
  void Start(int nFocus, std::initializer_list<int> selected) {
    Selection()->Clear();
    for (int i : selected) Selection()->Add(Rows()->GetAt(i));
    report.SetFocusedRow(Rows()->GetAt(nFocus));
    Selection()->SetChanged(FALSE);
    parent.codes.clear();
    parent.items.clear();
    parent.selectionKinds.clear();
  }
  std::wstring Focused() const { return Label(report.GetFocusedRow()); }
};

// A solid 10 x 8 red image under id 5 of the control's image manager.
inline bool AddRedImage(CXTPReportControl& control) {
  // 24 bits: no alpha channel to read as transparent.
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = 10;
  bmi.bmiHeader.biHeight = 8;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 24;
  BYTE* pBits = nullptr;
  HBITMAP hBitmap =
      CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(&pBits), nullptr, 0);
  if (hBitmap == nullptr) return false;
  const int nStride = (10 * 3 + 3) & ~3;
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 10; x++) {
      pBits[y * nStride + x * 3 + 0] = 0;
      pBits[y * nStride + x * 3 + 1] = 0;
      pBits[y * nStride + x * 3 + 2] = 255;
    }
  CBitmap bmp;
  bmp.Attach(hBitmap);
  const UINT id = 5;
  control.GetImageManager()->m_clrTransparent = RGB(255, 0, 255);
  return control.GetImageManager()->SetIcons(bmp, &id, 1, CSize(10, 8)) != FALSE;
}

inline int CALLBACK CompareRowsAlone(const CXTPReportRow** p1, const CXTPReportRow** p2) {
  return CompareRows(*p1, *p2);
}

// Sort, which keeps keys beside the rows where it can, puts the rows in
// the order the item comparisons alone give; the rows are left sorted.
inline bool SortMatchesTheComparison(CXTPReportRows* pRows) {
  CXTPReportRow** pData = pRows->m_arrRows.GetData();
  const std::vector<CXTPReportRow*> start(pData, pData + pRows->GetCount());
  pRows->SortBy(CompareRowsAlone);
  const std::vector<CXTPReportRow*> expected(pData, pData + pRows->GetCount());
  std::copy(start.begin(), start.end(), pData);
  pRows->Sort();
  return std::equal(expected.begin(), expected.end(), pRows->m_arrRows.GetData());
}
