// Records on the clipboard: the text form for other programs, the records
// stream ("XTPReport_CF_Records") for reports, and the record serialisation
// that drag and drop shares. A records stream is outside input: another
// program may have put it there.
#include <algorithm>
#include <unordered_map>

#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "mfc/core/File.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemVariant.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"
#include "xtp/report/XTPReportSelectedRows.h"

namespace {

// The fewest bytes one record takes in the archive form: a class reference
// and its "Locked", "Editable" and "Preview" values.
constexpr ULONGLONG kMinRecordBytes = 2 + 3 * 4;
constexpr int kStreamVersion = 1;

// The bytes a loading archive has not read yet; -1 when its file cannot
// say.
LONGLONG BytesLeft(CArchive& ar) {
  CFile* pFile = ar.GetFile();
  if (pFile == nullptr) return -1;
  ar.Flush();  // the file stands where the archive does
  return static_cast<LONGLONG>(pFile->GetLength() - pFile->GetPosition());
}

// Restores the process-wide exchange locale on every way out: left at a
// pasted stream's value it would change how every later text store
// writes and reads dates.
class ExchangeLocaleScope {
 public:
  ExchangeLocaleScope() : m_lcid(CXTPPropExchange::m_lcidDateTime) {}
  ~ExchangeLocaleScope() { CXTPPropExchange::m_lcidDateTime = m_lcid; }
  ExchangeLocaleScope(const ExchangeLocaleScope&) = delete;
  ExchangeLocaleScope& operator=(const ExchangeLocaleScope&) = delete;

 private:
  LCID m_lcid;
};

// A collection that holds references it releases itself: the records
// collection in array mode keeps pointers only.
struct HeldRecords {
  HeldRecords() : p(new CXTPReportRecords(TRUE)) {}
  ~HeldRecords() {
    ReleaseAll();
    p->InternalRelease();
  }
  void ReleaseAll() {
    for (int i = 0; i < p->GetCount(); i++)
      if (CXTPReportRecord* pRecord = p->GetAt(i)) pRecord->InternalRelease();
    p->RemoveAll();
  }
  HeldRecords(const HeldRecords&) = delete;
  HeldRecords& operator=(const HeldRecords&) = delete;
  CXTPReportRecords* p;
};

// Appends a record as LoadRecords does: an owning collection makes it its
// own.
void AppendRecord(CXTPReportRecords* pRecords, CXTPReportRecord* pRecord) {
  pRecords->Add(pRecord);
  if (!pRecords->IsArray()) pRecord->m_pControl = pRecords->GetControl();
}

void SplitText(const CString& strText, LPCTSTR pszSeparator, CStringArray& arParts) {
  const int nSeparator = static_cast<int>(wcslen(pszSeparator));
  int nStart = 0;
  for (;;) {
    const int nFound = strText.Find(pszSeparator, nStart);
    if (nFound < 0) {
      arParts.Add(strText.Mid(nStart));
      return;
    }
    arParts.Add(strText.Mid(nStart, nFound - nStart));
    nStart = nFound + nSeparator;
  }
}

}  // namespace

CLIPFORMAT CXTPReportControl::GetRecordsClipboardFormat() {
  return static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"XTPReport_CF_Records"));
}

BOOL CXTPReportControl::CanCut() { return IsVirtualMode() ? FALSE : CanCopy(); }

BOOL CXTPReportControl::CanCopy() {
  return m_pSelectedRows != nullptr && m_pSelectedRows->GetCount() > 0;
}

BOOL CXTPReportControl::CanPaste() {
  const CLIPFORMAT cfRecords = GetRecordsClipboardFormat();
  return ::IsClipboardFormatAvailable(CF_TEXT) || ::IsClipboardFormatAvailable(CF_UNICODETEXT) ||
         (cfRecords != 0 && ::IsClipboardFormatAvailable(cfRecords));
}

BOOL CXTPReportControl::OnBeforeCopyToText(CXTPReportRecord* pRecord, CStringArray& arStrings) {
  XTP_NM_REPORT_BEFORE_COPYPASTE nm = {};
  nm.ppRecord = &pRecord;
  nm.parStrings = &arStrings;
  return SendNotifyMessage(XTP_REPORT_NOTIFY_BEFORE_COPY_TO_TEXT, &nm.hdr) != 0;
}

BOOL CXTPReportControl::OnBeforePasteFromText(CStringArray& arStrings,
                                              CXTPReportRecord** ppRecord) {
  XTP_NM_REPORT_BEFORE_COPYPASTE nm = {};
  nm.ppRecord = ppRecord;
  nm.parStrings = &arStrings;
  return SendNotifyMessage(XTP_REPORT_NOTIFY_BEFORE_PASTE_FROM_TEXT, &nm.hdr) != 0;
}

BOOL CXTPReportControl::OnBeforePaste(CXTPReportRecord** ppRecord) {
  XTP_NM_REPORT_BEFORE_COPYPASTE nm = {};
  nm.ppRecord = ppRecord;
  return SendNotifyMessage(XTP_REPORT_NOTIFY_BEFORE_PASTE, &nm.hdr) != 0;
}

BOOL CXTPReportControl::GetSelectedRecords(CXTPReportRecords* pRecords,
                                           std::vector<CXTPReportRow*>* pRows) {
  if (m_pSelectedRows == nullptr || m_pSelectedRows->GetCount() == 0) return FALSE;
  if (pRecords == nullptr && pRows == nullptr) return FALSE;
  for (int i = 0; i < m_pSelectedRows->GetCount(); i++) {
    CXTPReportRow* pRow = m_pSelectedRows->GetAt(i);
    if (pRow == nullptr) continue;
    if (pRecords && pRow->GetRecord()) pRecords->Add(pRow->GetRecord());
    if (pRows) pRows->push_back(pRow);
  }
  return TRUE;
}

CString CXTPReportControl::GetSelectedRowsText() {
  CString strText;
  if (m_pColumns == nullptr || m_pSelectedRows == nullptr) return strText;
  const int nVisible = m_pColumns->GetVisibleColumnsCount();
  for (int i = 0; i < m_pSelectedRows->GetCount(); i++) {
    CXTPReportRow* pRow = m_pSelectedRows->GetAt(i);
    CXTPReportRecord* pRecord = pRow ? pRow->GetRecord() : nullptr;
    if (pRecord == nullptr) continue;
    CStringArray arCaptions;
    for (int c = 0; c < nVisible; c++) {
      CXTPReportColumn* pColumn = m_pColumns->GetVisibleAt(c);
      // A missing item contributes nothing, not even its separator.
      if (CXTPReportRecordItem* pItem = pRecord->GetItem(pColumn->GetItemIndex()))
        arCaptions.Add(pItem->GetCaption(pColumn));
    }
    if (OnBeforeCopyToText(pRecord, arCaptions)) continue;
    for (int c = 0; c < arCaptions.GetSize(); c++) {
      if (c) strText += L'\t';
      strText += arCaptions[c];
    }
    strText += L"\r\n";
  }
  return strText;
}

BOOL CXTPReportControl::SaveRecords(CXTPPropExchange* pPX, CXTPReportRecords* pRecords) {
  if (pPX == nullptr || pRecords == nullptr) return FALSE;
  LONG nVersion = kStreamVersion;
  pPX->ExchangeProp(L"Version", VT_I4, &nVersion);
  pPX->ExchangeLocaleProp();
  CXTPPropExchangeSection secRecords(pPX->GetSection(L"ReportRecords"));
  const int nCount = pRecords->GetCount();
  CXTPPropExchangeEnumeratorPtr pEnumerator(secRecords->GetEnumerator(L"Record"));
  POSITION pos = pEnumerator->GetPosition(static_cast<DWORD>(nCount));
  for (int i = 0; i < nCount && pos; i++) {
    CXTPPropExchangeSection secRecord(pEnumerator->GetNext(pos));
    CXTPReportRecord* pRecord = pRecords->GetAt(i);
    CObject* pObject = pRecord;
    if (pRecord && secRecord->ExchangeObjectInstance(pObject, RUNTIME_CLASS(CXTPReportRecord)))
      pRecord->DoPropExchange(secRecord);
  }
  return TRUE;
}

BOOL CXTPReportControl::LoadRecords(CXTPPropExchange* pPX, CXTPReportRecords* pRecords) {
  if (pRecords == nullptr) return FALSE;
  pRecords->RemoveAll();
  if (pPX == nullptr || !pPX->IsLoading()) return FALSE;
  ExchangeLocaleScope locale;
  HeldRecords read;  // what is read, until it all holds
  try {
    CXTPPropExchangeSection secRecords(pPX->GetSection(L"ReportRecords"));
    LONG nVersion = 0;
    pPX->ExchangeProp(L"Version", VT_I4, &nVersion);
    pPX->ExchangeLocaleProp();
    if (nVersion != kStreamVersion) return FALSE;
    CXTPPropExchangeEnumeratorPtr pEnumerator(secRecords->GetEnumerator(L"Record"));
    POSITION pos = pEnumerator->GetPosition(0);
    const ULONGLONG nCount = pEnumerator->ItemCount();
    // A count the bytes cannot back is refused before anything is made.
    if (pPX->IsKindOf(RUNTIME_CLASS(CXTPPropExchangeArchive))) {
      auto* pArchivePX = static_cast<CXTPPropExchangeArchive*>(pPX);
      const LONGLONG nLeft = BytesLeft(*pArchivePX->m_pArchive);
      if (nLeft >= 0 && nCount * kMinRecordBytes > static_cast<ULONGLONG>(nLeft)) return FALSE;
    }
    while (pos) {
      CXTPPropExchangeSection secRecord(pEnumerator->GetNext(pos));
      CObject* pObject = nullptr;
      if (!secRecord->ExchangeObjectInstance(pObject, RUNTIME_CLASS(CXTPReportRecord)) ||
          pObject == nullptr)
        AfxThrowArchiveException(CArchiveException::badClass);
      auto* pRecord = static_cast<CXTPReportRecord*>(pObject);
      read.p->Add(pRecord);  // released with the rest if the stream fails
      pRecord->DoPropExchange(secRecord);
    }
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  } catch (...) {
    return FALSE;
  }
  // The owner sees every record only once the whole stream held: a
  // broken stream from outside adds nothing rather than a part of it.
  for (int i = 0; i < read.p->GetCount(); i++) {
    CXTPReportRecord* pRecord = read.p->GetAt(i);
    read.p->m_arrRecords[i] = nullptr;
    CXTPReportRecord* pSlot = pRecord;
    if (OnBeforePaste(&pSlot)) {
      pRecord->InternalRelease();
      continue;
    }
    if (pSlot != pRecord) {
      pRecord->InternalRelease();
      if (pSlot == nullptr) continue;
    }
    AppendRecord(pRecords, pSlot);
  }
  return TRUE;
}

BOOL CXTPReportControl::SaveSelectedRecords(CXTPPropExchange* pPX) {
  if (pPX == nullptr || pPX->IsLoading()) return FALSE;
  CXTPReportRecords* pRecords = new CXTPReportRecords(TRUE);
  BOOL bResult = FALSE;
  try {
    if (GetSelectedRecords(pRecords)) bResult = SaveRecords(pPX, pRecords);
  } catch (...) {
    pRecords->InternalRelease();
    throw;
  }
  pRecords->InternalRelease();
  return bResult;
}

BOOL CXTPReportControl::LoadRecordsFromBlock(const BYTE* pData, SIZE_T nBytes,
                                             CXTPReportRecords* pRecords) {
  if (pRecords == nullptr) return FALSE;
  pRecords->RemoveAll();
  if (pData == nullptr || nBytes == 0 || nBytes > 0x7FFFFFFF) return FALSE;
  BOOL bResult = FALSE;
  try {
    CMemFile file(const_cast<BYTE*>(pData), static_cast<UINT>(nBytes));
    CArchive ar(&file, CArchive::load, 4096);
    CXTPPropExchangeArchive px(ar);
    bResult = LoadRecords(&px, pRecords);
    ar.Abort();
  } catch (CException* e) {
    e->Delete();
    bResult = FALSE;
  } catch (...) {
    bResult = FALSE;
  }
  if (!bResult) pRecords->RemoveAll();
  return bResult;
}

void CXTPReportControl::Copy() {
  const int nSelected = m_pSelectedRows ? m_pSelectedRows->GetCount() : 1;
  const UINT nGrow = static_cast<UINT>((static_cast<ULONGLONG>(nSelected) * 1500 / 4096 + 1) * 4096);
  CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, nGrow);
  BOOL bRecords = FALSE;
  try {
    CArchive ar(&file, CArchive::store, 4096);
    CXTPPropExchangeArchive px(ar);
    bRecords = SaveSelectedRecords(&px);
    ar.Close();
  } catch (CException* e) {
    e->Delete();
    bRecords = FALSE;
  }
  const CString strText = GetSelectedRowsText();
  if (!::OpenClipboard(GetSafeHwnd())) return;
  ::EmptyClipboard();
  const SIZE_T cbText = (static_cast<SIZE_T>(strText.GetLength()) + 1) * sizeof(WCHAR);
  if (HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, cbText)) {
    if (void* p = ::GlobalLock(hText)) {
      memcpy(p, strText.GetString(), cbText);
      ::GlobalUnlock(hText);
      if (::SetClipboardData(CF_UNICODETEXT, hText) == nullptr) ::GlobalFree(hText);
    } else {
      ::GlobalFree(hText);
    }
  }
  if (bRecords) {
    const SIZE_T nLength = static_cast<SIZE_T>(file.GetLength());
    if (HGLOBAL hRecords = file.Detach()) {
      // The block may be larger than what was written.
      if (HGLOBAL hFit = ::GlobalReAlloc(hRecords, nLength, GMEM_MOVEABLE)) hRecords = hFit;
      if (::SetClipboardData(GetRecordsClipboardFormat(), hRecords) == nullptr)
        ::GlobalFree(hRecords);
    }
  }
  ::CloseClipboard();
}

void CXTPReportControl::Cut() {
  Copy();
  if (IsVirtualMode()) return;
  std::vector<CXTPReportRow*> rows;
  GetSelectedRecords(nullptr, &rows);
  for (CXTPReportRow* pRow : rows) pRow->InternalAddRef();
  int nFirst = INT_MAX;
  BOOL bRemoved = FALSE;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    nFirst = std::min(nFirst, (*it)->GetIndex());
    if (RemoveRow(*it, FALSE)) bRemoved = TRUE;
  }
  for (CXTPReportRow* pRow : rows) pRow->InternalRelease();
  if (m_pSelectedRows) m_pSelectedRows->Clear();
  if (bRemoved && nFirst != INT_MAX) {
    const int nLast = m_pRows->GetCount() - 1;
    m_pRows->SetFocusedRowIndex(std::min(std::max(nFirst, 0), nLast));
    if (CXTPReportRow* pFocused = GetFocusedRow()) {
      SetFocusedRow(TRUE, pFocused, FALSE, FALSE);
      if (m_pSelectedRows) m_pSelectedRows->Add(pFocused);
    }
  }
  AdjustScrollBars();
  RedrawControl();
}

void CXTPReportControl::Paste() {
  const CLIPFORMAT cfRecords = GetRecordsClipboardFormat();
  HeldRecords pasted;
  if (!::OpenClipboard(GetSafeHwnd())) return;
  HANDLE hRecords = cfRecords ? ::GetClipboardData(cfRecords) : nullptr;
  if (hRecords != nullptr) {
    if (const auto* pData = static_cast<const BYTE*>(::GlobalLock(hRecords))) {
      LoadRecordsFromBlock(pData, ::GlobalSize(hRecords), pasted.p);
      ::GlobalUnlock(hRecords);
    }
  } else if (HANDLE hText = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* pText = static_cast<const WCHAR*>(::GlobalLock(hText))) {
      // The block need not end with a terminator.
      const SIZE_T nChars = ::GlobalSize(hText) / sizeof(WCHAR);
      const CString strText(pText, static_cast<int>(std::min<SIZE_T>(wcsnlen(pText, nChars), INT_MAX)));
      ::GlobalUnlock(hText);
      try {
        if (!PasteFromText(strText, pasted.p)) pasted.ReleaseAll();
      } catch (CException* e) {
        e->Delete();
      }
    }
  }
  ::CloseClipboard();
  if (IsVirtualMode() || pasted.p->GetCount() == 0) return;
  BeginUpdate();
  // The pointers stay listed for the selection; the references go to the
  // body.
  CXTPReportRecords* pAdded = new CXTPReportRecords(TRUE);
  for (int i = 0; i < pasted.p->GetCount(); i++) {
    CXTPReportRecord* pRecord = pasted.p->GetAt(i);
    pasted.p->m_arrRecords[i] = nullptr;
    pAdded->Add(pRecord);
    AddRecord(pRecord);
  }
  Populate();
  m_pSelectedRows->Clear();
  SelectRecordsRows(pAdded);
  pAdded->InternalRelease();
  if (m_pSelectedRows->IsChanged()) OnSelectionChanged();
  EndUpdate();
}

BOOL CXTPReportControl::PasteFromText(LPCTSTR pszText, CXTPReportRecords* pRecords) {
  if (pszText == nullptr || pRecords == nullptr) return TRUE;
  CStringArray arLines;
  SplitText(pszText, L"\r\n", arLines);
  for (int i = 0; i < arLines.GetSize(); i++) {
    if (arLines[i].IsEmpty()) continue;
    if (CXTPReportRecord* pRecord = CreateRecordFromText(arLines[i])) AppendRecord(pRecords, pRecord);
  }
  return TRUE;
}

CXTPReportRecord* CXTPReportControl::CreateRecordFromText(LPCTSTR pszLine) {
  if (m_pColumns == nullptr) return nullptr;
  CStringArray arValues;
  SplitText(pszLine ? pszLine : L"", L"\t", arValues);
  CXTPReportRecord* pRecord = nullptr;
  if (OnBeforePasteFromText(arValues, &pRecord) || pRecord != nullptr) return pRecord;
  pRecord = new CXTPReportRecord();
  for (int i = 0; i < m_pColumns->GetCount(); i++)
    pRecord->AddItem(new CXTPReportRecordItemVariant(COleVariant(L"")));
  const int nVisible = m_pColumns->GetVisibleColumnsCount();
  for (int c = 0; c < nVisible; c++) {
    CXTPReportColumn* pColumn = m_pColumns->GetVisibleAt(c);
    CXTPReportRecordItem* pFound = pRecord->GetItem(pColumn->GetItemIndex());
    if (pFound == nullptr || !pFound->IsKindOf(RUNTIME_CLASS(CXTPReportRecordItemVariant))) continue;
    auto* pItem = static_cast<CXTPReportRecordItemVariant*>(pFound);
    const CString strValue = c < arValues.GetSize() ? arValues[c] : CString();
    pItem->SetValue(COleVariant(strValue));
  }
  return pRecord;
}

void CXTPReportControl::SelectRecords(CXTPReportRecords* pRecords) {
  m_pSelectedRows->Clear();
  SelectRecordsRows(pRecords);
  if (m_pSelectedRows->IsChanged()) OnSelectionChanged();
}

void CXTPReportControl::SelectRecordsRows(CXTPReportRecords* pRecords) {
  if (pRecords == nullptr) return;
  // The shown row of each record, found once: a search per record would
  // make selecting many pasted records quadratic.
  std::unordered_map<const CXTPReportRecord*, CXTPReportRow*> rows;
  for (int i = m_pRows->GetCount() - 1; i >= 0; i--) {
    CXTPReportRow* pRow = m_pRows->GetAt(i);
    if (pRow && pRow->GetRecord()) rows[pRow->GetRecord()] = pRow;
  }
  SelectRecordsRowsOf(pRecords, rows);
}

void CXTPReportControl::SelectRecordsRowsOf(
    CXTPReportRecords* pRecords, const std::unordered_map<const CXTPReportRecord*, CXTPReportRow*>& rows) {
  for (int i = 0; i < pRecords->GetCount(); i++) {
    CXTPReportRecord* pRecord = pRecords->GetAt(i);
    if (pRecord == nullptr) continue;
    auto it = rows.find(pRecord);
    if (it != rows.end()) m_pSelectedRows->Add(it->second);
    if (pRecord->HasChildren()) {
      CXTPReportRecords* pChildren = pRecord->GetChilds();
      if (CXTPReportRecords* pHolder = pRecord->GetRecords())
        pChildren->SetCaseSensitive(pHolder->IsCaseSensitive());
      SelectRecordsRowsOf(pChildren, rows);
    }
  }
}
