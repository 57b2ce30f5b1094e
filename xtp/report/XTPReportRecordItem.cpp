#include "xtp/report/XTPReportRecordItem.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "mfc/core/Archive.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportFormat.h"
#include "xtp/report/XTPReportHyperlink.h"
#include "xtp/report/XTPReportMarkup.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecordItemControls.h"
#include "xtp/report/XTPReportRecordItemEditOptions.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"

IMPLEMENT_SERIAL(CXTPReportRecordItem, CCmdTarget, VERSIONABLE_SCHEMA | XTP_REPORT_SCHEMA)

namespace {

// Formula colours when no paint manager answers.
constexpr COLORREF kReportSubSumFormulaColor = 0xFF0000;
constexpr COLORREF kReportSumFormulaColor = 0x0000FF;

CXTPReportPaintManager* ReportItemPaintManager(CXTPReportControl* pControl) {
  return pControl ? pControl->GetPaintManager() : nullptr;
}

// A range bound: "*" is nStar, anything else the leading decimal digits.
int ReportFormulaBound(const CString& strPart, int nStar) {
  if (strPart == L"*") return nStar;
  return ::_wtoi(strPart);
}

// Static text: every item starts with the default format, and copying it
// then takes no locked count (one per item made and one per item freed).
constexpr auto kDefaultFormat = zel::mfc::MakeStaticString(L"%s");

}  // namespace

const CString& CXTPReportRecordItem::GetDefaultFormatString() {
  static const CString* s_pFormat = new CString(kDefaultFormat);
  return *s_pFormat;
}

CXTPReportRecordItem::CXTPReportRecordItem()
    : m_pMergeItem(nullptr),
      m_pControl(nullptr),
      m_pRecord(nullptr),
      m_pFontCaption(nullptr),
      m_clrText(static_cast<COLORREF>(-1)),
      m_clrBackground(static_cast<COLORREF>(-1)),
      m_bBoldText(FALSE),
      m_strFormatString(GetDefaultFormatString()),
      m_bEditable(TRUE),
      m_pHyperlinks(nullptr),
      m_nIconIndex(-1),
      m_nSortPriority(-1),
      m_nGroupPriority(-1),
      m_bFocusable(TRUE),
      m_checkState(0),
      m_bHasCheckbox(FALSE),
      m_bCanEditCheckboxItem(FALSE),
      m_bTristateCheckbox(FALSE),
      m_dwData(0),
      m_pEditOptions(nullptr),
      m_nAlignment(-1),
      m_pItemControls(nullptr),
      m_pFocusedItemControl(nullptr),
      m_bItemControlUnderMouse(FALSE),
      m_pItemControlHookWnd(nullptr),
      m_rcGlyph(0, 0, 0, 0),
      m_pMarkupUIElement(nullptr) {}

CXTPReportRecordItem::~CXTPReportRecordItem() {
  if (m_pHyperlinks) m_pHyperlinks->InternalRelease();
  XTPReportMarkupRelease(m_pMarkupUIElement);
  if (m_pEditOptions) m_pEditOptions->InternalRelease();
  delete m_pItemControlHookWnd;
  if (m_pItemControls) m_pItemControls->InternalRelease();
}

CXTPReportRecordItemControls* CXTPReportRecordItem::GetItemControls() {
  if (m_pItemControls == nullptr) m_pItemControls = new CXTPReportRecordItemControls(this);
  return m_pItemControls;
}

// --- Input: the editing builds on these slots; drawing has its own file.


void CXTPReportRecordItem::OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText) {
  const int nRowIndex = pItemArgs && pItemArgs->pRow ? pItemArgs->pRow->GetIndex() : -1;
  if (m_pRecord) m_pRecord->UpdateRecordField(nRowIndex, GetIndex(), szText ? szText : L"");
}
BOOL CXTPReportRecordItem::OnEditChanging(XTP_REPORTRECORDITEM_ARGS*, CString&) { return TRUE; }
void CXTPReportRecordItem::OnEditCanceled(XTP_REPORTRECORDITEM_ARGS*) {}
DWORD_PTR CXTPReportRecordItem::GetSelectedConstraintData(XTP_REPORTRECORDITEM_ARGS*) {
  return static_cast<DWORD_PTR>(-1);
}
INT_PTR CXTPReportRecordItem::OnToolHitTest(CPoint, TOOLINFO*) { return -1; }

CXTPReportColumn* CXTPReportRecordItem::GetColumn() {
  if (m_pControl == nullptr || m_pControl->GetColumns() == nullptr) return nullptr;
  return m_pControl->GetColumns()->Find(GetIndex());
}

// --- Plain accessors

CString CXTPReportRecordItem::GetCaption(CXTPReportColumn*) { return m_strCaption; }
CString CXTPReportRecordItem::GetCaption() { return GetCaption(GetColumn()); }
int CXTPReportRecordItem::GetGroupCaptionId(CXTPReportColumn*) { return m_nGroupPriority; }
void CXTPReportRecordItem::SetFont(CFont* pFont) { m_pFontCaption = pFont; }
CFont* CXTPReportRecordItem::GetFont() { return m_pFontCaption; }
CString CXTPReportRecordItem::GetTooltip() const { return m_strTooltip; }
void CXTPReportRecordItem::SetTooltip(LPCTSTR lpszTooltip) { m_strTooltip = lpszTooltip; }
void CXTPReportRecordItem::SetTextColor(COLORREF clrText) { m_clrText = clrText; }
COLORREF CXTPReportRecordItem::GetTextColor() { return m_clrText; }
void CXTPReportRecordItem::SetBold(BOOL bBold) { m_bBoldText = bBold; }
BOOL CXTPReportRecordItem::IsBold() const { return m_bBoldText; }
void CXTPReportRecordItem::SetBackgroundColor(COLORREF clr) { m_clrBackground = clr; }
COLORREF CXTPReportRecordItem::GetBackgroundColor() { return m_clrBackground; }
CString CXTPReportRecordItem::GetFormula() const { return m_strFormula; }
void CXTPReportRecordItem::SetFormula(LPCTSTR sFormula) { m_strFormula = sFormula; }
CString CXTPReportRecordItem::GetFormatString() const { return m_strFormatString; }
void CXTPReportRecordItem::SetFormatString(LPCTSTR strFormat) { m_strFormatString = strFormat; }
BOOL CXTPReportRecordItem::IsPreviewItem() const { return FALSE; }
int CXTPReportRecordItem::GetIconIndex() const { return m_nIconIndex; }
int CXTPReportRecordItem::GetSortPriority() const { return m_nSortPriority; }
void CXTPReportRecordItem::SetSortPriority(int n) { m_nSortPriority = n; }
int CXTPReportRecordItem::GetGroupPriority() const { return m_nGroupPriority; }
void CXTPReportRecordItem::SetGroupPriority(int n) { m_nGroupPriority = n; }
void CXTPReportRecordItem::SetGroupCaption(LPCTSTR s) { m_strGroupCaption = s; }
void CXTPReportRecordItem::SetChecked(BOOL bChecked) { m_checkState = bChecked ? 1 : 0; }
BOOL CXTPReportRecordItem::IsChecked() const { return m_checkState == 1; }
BOOL CXTPReportRecordItem::GetHasCheckbox() const { return m_bHasCheckbox; }
DWORD_PTR CXTPReportRecordItem::GetItemData() const { return m_dwData; }
void CXTPReportRecordItem::SetItemData(DWORD_PTR dwData) { m_dwData = dwData; }
BOOL CXTPReportRecordItem::IsFocusable() const { return m_bFocusable; }
void CXTPReportRecordItem::SetFocusable(BOOL bFocusable) { m_bFocusable = bFocusable; }

void CXTPReportRecordItem::HasCheckbox(BOOL bHasCheckbox, BOOL bTristate) {
  m_bHasCheckbox = bHasCheckbox;
  m_bTristateCheckbox = bTristate;
}

int CXTPReportRecordItem::SetIconIndex(int nIconIndex) {
  const int nOld = m_nIconIndex;
  m_nIconIndex = nIconIndex;
  return nOld;
}

BOOL CXTPReportRecordItem::SetEditable(BOOL bEditable) {
  const BOOL bOld = m_bEditable;
  m_bEditable = bEditable;
  return bOld;
}

BOOL CXTPReportRecordItem::IsEditable() const {
  return m_pRecord != nullptr && m_pRecord->m_bEditable && m_bEditable && IsFocusable();
}

int CXTPReportRecordItem::GetCheckedState() const {
  if (m_bTristateCheckbox) return m_checkState;
  return m_checkState ? 1 : 0;
}

void CXTPReportRecordItem::SetCheckedState(int nState) {
  m_checkState = m_bTristateCheckbox ? nState : (nState ? 1 : 0);
}

int CXTPReportRecordItem::GetIndex() const {
  if (m_pRecord == nullptr) return -1;
  for (int i = 0; i < m_pRecord->GetItemCount(); i++) {
    if (m_pRecord->m_arrItems[i] == this) return i;
  }
  return -1;
}

// --- Hyperlinks

CXTPReportHyperlinks* CXTPReportRecordItem::GetHyperlinks() {
  if (m_pHyperlinks == nullptr) m_pHyperlinks = new CXTPReportHyperlinks();
  return m_pHyperlinks;
}

int CXTPReportRecordItem::AddHyperlink(CXTPReportHyperlink* pHyperlink) {
  CXTPReportHyperlinks* pHyperlinks = GetHyperlinks();
  return pHyperlinks ? pHyperlinks->Add(pHyperlink) : -1;
}

int CXTPReportRecordItem::GetHyperlinksCount() const {
  return m_pHyperlinks ? m_pHyperlinks->GetCount() : 0;
}

CXTPReportHyperlink* CXTPReportRecordItem::GetHyperlinkAt(int nHyperlink) const {
  return m_pHyperlinks ? m_pHyperlinks->GetAt(nHyperlink) : nullptr;
}

void CXTPReportRecordItem::RemoveHyperlinkAt(int nHyperlink) {
  if (m_pHyperlinks) m_pHyperlinks->RemoveAt(nHyperlink);
}

int CXTPReportRecordItem::HitTestHyperlink(CPoint ptClick) {
  int nFound = -1;
  for (int i = 0; i < GetHyperlinksCount(); i++) {
    CXTPReportHyperlink* pLink = m_pHyperlinks->GetAt(i);
    if (pLink && pLink->m_rcHyperSpot.PtInRect(ptClick)) nFound = i;
  }
  return nFound;
}

void CXTPReportRecordItem::ParseHyperlinks(CString& strText) {
  // Without tags and without links the (empty) collection need not exist:
  // most cells have none, and each would cost a heap block.
  if (m_pHyperlinks) m_pHyperlinks->RemoveAll();
  // Most texts hold no bracket at all: one plain scan answers those, which
  // every text item's construction asks.
  const LPCWSTR pszText = strText;
  const LPCWSTR pszEnd = pszText + strText.GetLength();
  if (std::find(pszText, pszEnd, L'[') == pszEnd || strText.Find(L"[url") < 0) return;
  CXTPReportHyperlinks* pHyperlinks = GetHyperlinks();
  // The search goes on after each link's text: a tag inside a link's text
  // stays text, so no later cut can move text out from under a span.
  int nFrom = 0;
  for (;;) {
    const int p = strText.Find(L"[url", nFrom);
    if (p < 0) break;
    const int c = strText.Find(L']', p);
    if (c < 0) break;
    const int e = strText.Find(L"[/url]", c + 1);
    if (e < 0) break;
    strText = strText.Left(p) + strText.Mid(c + 1, e - c - 1) + strText.Mid(e + 6);
    pHyperlinks->Add(new CXTPReportHyperlink(p, e - c - 1));
    nFrom = p + (e - c - 1);
  }
}

// --- Metrics, comparison and group captions

void CXTPReportRecordItem::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                          XTP_REPORTRECORDITEM_METRICS* pItemMetrics) {
  if (pItemMetrics == nullptr) return;
  if (m_clrBackground != static_cast<COLORREF>(-1)) pItemMetrics->clrBackground = m_clrBackground;
  if (m_clrText != static_cast<COLORREF>(-1)) pItemMetrics->clrForeground = m_clrText;
  CXTPReportPaintManager* pPaint =
      ReportItemPaintManager(pDrawArgs ? pDrawArgs->pControl : nullptr);
  if (m_pFontCaption)
    pItemMetrics->pFont = m_pFontCaption;
  else if (IsBold() && pPaint)
    pItemMetrics->pFont = pPaint->GetBoldTextFont();
  if (m_nAlignment != -1) pItemMetrics->nColumnAlignment = m_nAlignment;
}

int CXTPReportRecordItem::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) {
  if (pItem == nullptr) return 0;
  if (m_nSortPriority == -1 && pItem->m_nSortPriority == -1) {
    // Plain text items are read in place (a scan for an insert position
    // compares one item with many that are not in the cache).
    CString strCopy1, strCopy2;
    const CString* pStr1 = CXTPReportRecordItemText::PeekPlainCaption(this);
    if (pStr1 == nullptr) pStr1 = &(strCopy1 = GetCaption(pColumn));
    const CString* pStr2 = CXTPReportRecordItemText::PeekPlainCaption(pItem);
    if (pStr2 == nullptr) pStr2 = &(strCopy2 = pItem->GetCaption(pColumn));
    if (m_pRecord && m_pRecord->m_pRecords)
      return m_pRecord->m_pRecords->CompareStrings(*pStr1, *pStr2);
    // Outside a collection: the ordinal order a new collection uses.
    const int n = std::wcscmp(*pStr1, *pStr2);
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
  }
  return m_nSortPriority - pItem->m_nSortPriority;
}

BOOL CXTPReportRecordItem::GetSortKey(CXTPReportColumn*, XTP_REPORTRECORDITEM_SORTKEY*) {
  return FALSE;
}

int CXTPReportRecordItem::CompareGroupCaption(CXTPReportColumn* pColumn,
                                              CXTPReportRecordItem* pItem) {
  if (pItem == nullptr) return 0;
  if (m_nGroupPriority != -1) return m_nGroupPriority - pItem->m_nGroupPriority;
  if (!m_strGroupCaption.IsEmpty()) {
    if (m_pRecord && m_pRecord->m_pRecords)
      return m_pRecord->m_pRecords->CompareStrings(m_strGroupCaption, pItem->m_strGroupCaption);
    return std::wcscmp(m_strGroupCaption, pItem->m_strGroupCaption);
  }
  const int nId = GetGroupCaptionId(pColumn);
  if (nId > 0) return nId - pItem->GetGroupCaptionId(pColumn);
  return Compare(pColumn, pItem);
}

CString CXTPReportRecordItem::GetGroupCaption(CXTPReportColumn* pColumn) {
  if (!m_strGroupCaption.IsEmpty()) return m_strGroupCaption;
  const int nId = GetGroupCaptionId(pColumn);
  if (nId > 0) {
    CString strResource;
    if (strResource.LoadString(static_cast<UINT>(nId))) return strResource;
  }
  // A markup caption stands alone.
  if (pColumn == nullptr || m_pMarkupUIElement || pColumn->GetMarkupUIElement())
    return GetCaption(pColumn);
  return pColumn->GetCaption() + L": " + GetCaption(pColumn);
}

// --- Caption and formula

CXTPMarkupContext* CXTPReportRecordItem::FindMarkupContext() const {
  if (m_pRecord == nullptr) return nullptr;
  // Bounded: a cycle of owners cannot make it loop for ever.
  CXTPReportRecords* pRecords = m_pRecord->m_pRecords;
  for (int nDepth = 0; pRecords && nDepth < 4096; nDepth++) {
    if (pRecords->m_pMarkupContext) return pRecords->m_pMarkupContext;
    CXTPReportRecord* pOwner = pRecords->m_pOwnerRecord;
    pRecords = pOwner ? pOwner->m_pRecords : nullptr;
  }
  return nullptr;
}

void CXTPReportRecordItem::RebuildCaptionMarkup() {
  XTPReportMarkupRelease(m_pMarkupUIElement);
  if (m_pRecord == nullptr) return;
  if (CXTPMarkupContext* pContext = FindMarkupContext())
    m_pMarkupUIElement = XTPReportMarkupParse(pContext, m_strCaption);
}

double CXTPReportRecordItem::StringToDouble(const CString& strText) {
  CString strNumber = strText;
  const char* pszLocale = std::setlocale(LC_NUMERIC, nullptr);
  if (pszLocale == nullptr || std::strcmp(pszLocale, "C") == 0) strNumber.Replace(L',', L'.');
  const int nBytes = ::WideCharToMultiByte(CP_ACP, 0, strNumber, -1, nullptr, 0, nullptr, nullptr);
  if (nBytes <= 0) return 0.0;
  CStringA strBytes;
  LPSTR pszBytes = strBytes.GetBuffer(nBytes);
  ::WideCharToMultiByte(CP_ACP, 0, strNumber, -1, pszBytes, nBytes, nullptr, nullptr);
  const double dValue = std::atof(pszBytes);
  strBytes.ReleaseBuffer();
  return dValue;
}

BOOL CXTPReportRecordItem::SumFormulaRange(const CString& strArguments,
                                           CXTPReportRecords* pRecords, double& dSum) {
  // "R<r1>C<c1>:R<r2>C<c2>)": the range ends at the first ")".
  CString strRange = strArguments;
  const int nClose = strRange.Find(L')');
  if (nClose >= 0) strRange = strRange.Left(nClose);
  const int nColon = strRange.Find(L':');
  if (nColon < 0) return FALSE;
  CString strStart = strRange.Left(nColon);
  CString strEnd = strRange.Mid(nColon + 1);
  strStart.Remove(L'R');
  strEnd.Remove(L'R');
  const int nStartC = strStart.Find(L'C');
  const int nEndC = strEnd.Find(L'C');
  if (nStartC < 0 || nEndC < 0) return FALSE;
  if (pRecords == nullptr) return FALSE;
  const int nRecords = pRecords->GetCount();
  const int nItems = m_pRecord->GetItemCount();
  int r1 = ReportFormulaBound(strStart.Left(nStartC), 0);
  int c1 = ReportFormulaBound(strStart.Mid(nStartC + 1), 0);
  int r2 = ReportFormulaBound(strEnd.Left(nEndC), nRecords);
  const int c2 = ReportFormulaBound(strEnd.Mid(nEndC + 1), nItems);
  if (nRecords <= 0) return FALSE;
  // Clamped to what exists: a large bound never walks past the records.
  if (r1 < 0) r1 = 0;
  if (c1 < 0) c1 = 0;
  if (r2 > nRecords) r2 = nRecords;
  for (int r = r1; r < r2; r++) {
    CXTPReportRecord* pRecord = pRecords->GetAt(r);
    if (pRecord == nullptr) continue;
    const int cEnd = c2 < pRecord->GetItemCount() ? c2 : pRecord->GetItemCount();
    for (int c = c1; c < cEnd; c++) {
      CXTPReportRecordItem* pItem = pRecord->GetItem(c);
      if (pItem == nullptr || pItem == this) continue;
      dSum += StringToDouble(pItem->GetCaption(nullptr));
    }
  }
  return TRUE;
}

CString CXTPReportRecordItem::FormatFormulaSum(double dSum) const {
  CString strFormat = m_strFormatString;
  if (strFormat.IsEmpty() || strFormat == L"%s")
    strFormat = L"%f";
  else if (strFormat == L"%d")
    strFormat = L"%.0f";
  return XTPReportFormatDouble(strFormat, dSum, L"%f");
}

void CXTPReportRecordItem::SetCaption(LPCTSTR strCaption) {
  CString strNew(strCaption ? strCaption : L"");
  if (!m_strFormula.IsEmpty() && m_pRecord) {
    CString strFormula = m_strFormula;
    strFormula.Remove(L' ');
    double dSum = 0.0;
    const int nSubSum = strFormula.Find(L"SUMSUB(");
    if (nSubSum >= 0 && SumFormulaRange(strFormula.Mid(nSubSum + 7), m_pRecord->GetChilds(), dSum)) {
      strNew = FormatFormulaSum(dSum);
      CXTPReportPaintManager* pPaint = ReportItemPaintManager(m_pControl);
      m_clrText = pPaint ? pPaint->m_clrFormulaSubSum : kReportSubSumFormulaColor;
    }
    const int nSum = strFormula.Find(L"SUM(");
    if (nSum >= 0 && SumFormulaRange(strFormula.Mid(nSum + 4), m_pRecord->m_pRecords, dSum)) {
      strNew = FormatFormulaSum(dSum);
      CXTPReportPaintManager* pPaint = ReportItemPaintManager(m_pControl);
      m_clrText = pPaint ? pPaint->m_clrFormulaSum : kReportSumFormulaColor;
    }
  }
  if (strNew.Compare(m_strCaption) == 0) return;
  m_strCaption = strNew;
  RebuildCaptionMarkup();
}

// --- Persistence

void CXTPReportRecordItem::DoPropExchange(CXTPPropExchange* pPX) {
  const int nMinusOne = -1, nZero = 0;
  const BOOL bFalse = FALSE, bTrue = TRUE;
  pPX->ExchangeProp(L"TextColor", VT_I4, &m_clrText, &nMinusOne);
  pPX->ExchangeProp(L"BackgroundColor", VT_I4, &m_clrBackground, &nMinusOne);
  pPX->ExchangeProp(L"BoldText", VT_BOOL, &m_bBoldText, &bFalse);
  pPX->ExchangeProp(L"Format", VT_LPSTR, &m_strFormatString, L"%s");
  pPX->ExchangeProp(L"Editable", VT_BOOL, &m_bEditable, &bTrue);
  pPX->ExchangeProp(L"IconIndex", VT_I4, &m_nIconIndex, &nMinusOne);
  pPX->ExchangeProp(L"SortPriority", VT_I4, &m_nSortPriority, &nMinusOne);
  pPX->ExchangeProp(L"GroupPriority", VT_I4, &m_nGroupPriority, &nMinusOne);
  pPX->ExchangeProp(L"GroupCaption", VT_LPSTR, &m_strGroupCaption, L"");
  pPX->ExchangeProp(L"Focusable", VT_BOOL, &m_bFocusable, &bTrue);
  pPX->ExchangeProp(L"Checked", VT_I4, &m_checkState, &nZero);
  pPX->ExchangeProp(L"HasCheckbox", VT_BOOL, &m_bHasCheckbox, &bFalse);
  pPX->ExchangeProp(L"TristateCheckbox", VT_BOOL, &m_bTristateCheckbox, &bFalse);
  ULONGLONG ullData = static_cast<ULONGLONG>(m_dwData);
  PX_ItemData(pPX, &ullData);
  if (pPX->IsLoading()) m_dwData = static_cast<DWORD_PTR>(ullData);
  pPX->ExchangeProp(L"Tooltip", VT_LPSTR, &m_strTooltip, L"");
  if (pPX->GetSchema() >= 17) pPX->ExchangeProp(L"Caption", VT_LPSTR, &m_strCaption, L"");

  CXTPPropExchangeSection secHyperlinks(pPX->GetSection(L"Hyperlinks"));
  if (secHyperlinks) {
    CXTPReportHyperlinks* pLinks = new CXTPReportHyperlinks();
    try {
      if (pPX->IsStoring()) {
        pLinks->CopyFrom(m_pHyperlinks);
        pLinks->DoPropExchange(secHyperlinks);
      } else {
        pLinks->DoPropExchange(secHyperlinks);
        if (pLinks->GetCount() == 0) {
          if (m_pHyperlinks) m_pHyperlinks->RemoveAll();
        } else {
          GetHyperlinks()->CopyFrom(pLinks);
        }
      }
    } catch (...) {
      pLinks->InternalRelease();
      throw;
    }
    pLinks->InternalRelease();
  }
  if (pPX->GetSchema() >= 33) {
    CXTPPropExchangeSection secControls(pPX->GetSection(L"ItemControls"));
    if (secControls) {
      if (pPX->IsStoring()) {
        if (m_pItemControls) {
          m_pItemControls->DoPropExchange(secControls);
        } else {
          CXTPReportRecordItemControls empty(this);
          empty.DoPropExchange(secControls);
        }
      } else {
        GetItemControls()->DoPropExchange(secControls);
      }
    }
  } else if (pPX->IsLoading() && m_pItemControls) {
    // An older store holds no controls: the item keeps none.
    m_pItemControls->RemoveAll();
  }
  if (pPX->IsLoading()) RebuildCaptionMarkup();
}
