// The Editor's renderings (ZELEditorExport.h) fed from its component, the
// clipboard copies that carry them, and the printer's paper size.
#include "controls/editor/ZELEditorCtrl.h"

#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/graphics/ColorUtils.h"
#include "core/helpers/StringBase.h"

namespace {

std::string ExportUtf8(const CString& s) {
  return zel::ToUtf8(s.GetString(), static_cast<size_t>(s.GetLength()));
}

// The text as the clipboard's Unicode text, when the clipboard opens.
void PutClipboardText(const CString& strText) {
  if (::OpenClipboard(nullptr)) SetClipboardText(strText);
}

UINT HtmlClipboardFormat() {
  static const UINT s_nFormat = ::RegisterClipboardFormatW(L"HTML Format");
  return s_nFormat;
}

}  // namespace

std::vector<ZELStyledChar> CZELEditorCtrl::ReadStyledChars(int nStart, int nEnd) {
  if (nEnd <= nStart || !HasComponent()) return {};
  const size_t nCells = static_cast<size_t>(nEnd - nStart);
  std::string cells(2 * nCells + 2, '\0');
  Sci_TextRange range;
  range.chrg.cpMin = nStart;
  range.chrg.cpMax = nEnd;
  range.lpstrText = cells.data();
  const sptr_t cb = SendEditor(SCI_GETSTYLEDTEXT, 0, reinterpret_cast<sptr_t>(&range));
  return DecodeStyledCells(cells.data(),
                           std::min(nCells, static_cast<size_t>(cb > 0 ? cb / 2 : 0)));
}

void CZELEditorCtrl::ExportHtml(CZELStringBuffer& buffer, int nStart, int nEnd, BOOL bBoard) {
  if (!HasComponent()) return;
  ColourUnstyled();
  ZELHtmlSource source;
  source.pStyles = m_aDefaultStyles;
  source.nTabWidth = static_cast<int>(SendEditor(SCI_GETTABWIDTH));
  const int nLength = static_cast<int>(SendEditor(SCI_GETLENGTH));
  nStart = std::max(0, std::min(nStart, nLength));
  nEnd = std::max(nStart, std::min(nEnd, nLength));
  source.nStartColumn = static_cast<int>(SendEditor(SCI_GETCOLUMN, static_cast<uptr_t>(nStart)));
  source.chars = ReadStyledChars(nStart, nEnd);
  source.bRecordMode = m_bRecordMode;
  if (m_bRecordMode) {
    const int nFirst =
        static_cast<int>(SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nStart)));
    const int nLast = static_cast<int>(SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nEnd)));
    for (int l = nFirst; l <= nLast; ++l) source.entries.push_back(m_layout.GetEntry(l));
  }
  RenderHtml(buffer, source, bBoard);
}

void CZELEditorCtrl::BuildPrintFormat(CZELStringBuffer& buffer) {
  if (!HasComponent()) return;
  ColourUnstyled();
  ZELPrintSource source;
  source.pStyles = m_aDefaultStyles;
  source.nTabWidth = static_cast<int>(SendEditor(SCI_GETTABWIDTH));
  source.nLineCount = static_cast<int>(SendEditor(SCI_GETLINECOUNT));
  source.chars = ReadStyledChars(0, static_cast<int>(SendEditor(SCI_GETLENGTH)));
  source.bRecordMode = m_bRecordMode;
  source.bLineNumbers = m_bPrintLineNumbers;
  source.headers.resize(static_cast<size_t>(source.nLineCount));
  for (int l = 0; l < source.nLineCount; ++l) {
    source.headers[static_cast<size_t>(l)] = IsFoldHeader(l) != FALSE;
    if (m_bRecordMode) source.labels.push_back(m_layout.GetPaddedEntry(l));
  }
  const sptr_t nSelStart = SendEditor(SCI_GETSELECTIONSTART);
  const sptr_t nSelEnd = SendEditor(SCI_GETSELECTIONEND);
  const sptr_t nCaret = SendEditor(SCI_GETCURRENTPOS);
  source.nSelStartLine =
      static_cast<int>(SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nSelStart)));
  source.nSelEndLine =
      static_cast<int>(SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nSelEnd)));
  source.bStartIsCaret = nSelStart == nCaret;
  source.bEndIsCaret = nSelEnd == nCaret;
  RenderPrintFormat(buffer, source);
}

BSTR CZELEditorCtrl::GetHTML() {
  CZELStringBuffer buffer;
  ExportHtml(buffer, 0, static_cast<int>(SendEditor(SCI_GETLENGTH)), FALSE);
  return buffer.AllocSysString();
}

BSTR CZELEditorCtrl::GetPrintFormat() {
  CZELStringBuffer buffer;
  BuildPrintFormat(buffer);
  return buffer.AllocSysString();
}

void CZELEditorCtrl::Copy() {
  if (!HasComponent()) return;
  SendEditor(SCI_COPY);
  CZELStringBuffer buffer;
  ExportHtml(buffer, static_cast<int>(SendEditor(SCI_GETSELECTIONSTART)),
             static_cast<int>(SendEditor(SCI_GETSELECTIONEND)), FALSE);
  const std::string fragment = ExportUtf8(m_strHtmlCopyPrefix) + ExportUtf8(buffer.GetString()) +
                               ExportUtf8(m_strHtmlCopySuffix);
  const UINT nFormat = HtmlClipboardFormat();
  // Not emptied: the component's plain text stays beside the fragment.
  if (nFormat == 0 || !::OpenClipboard(nullptr)) return;
  const std::string block = BuildHtmlClipboardBlock(fragment);
  if (HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, block.size())) {
    if (void* p = ::GlobalLock(hMem)) {
      std::memcpy(p, block.data(), block.size());
      ::GlobalUnlock(hMem);
      if (::SetClipboardData(nFormat, hMem) == nullptr) ::GlobalFree(hMem);
    } else {
      ::GlobalFree(hMem);
    }
  }
  ::CloseClipboard();
}

void CZELEditorCtrl::CopyForHTML() {
  if (!HasComponent()) return;
  CZELStringBuffer buffer;
  ExportHtml(buffer, static_cast<int>(SendEditor(SCI_GETSELECTIONSTART)),
             static_cast<int>(SendEditor(SCI_GETSELECTIONEND)), FALSE);
  PutClipboardText(buffer.GetString());
}

void CZELEditorCtrl::CopyForMessageBoards() {
  if (!HasComponent()) return;
  CZELStringBuffer buffer;
  ExportHtml(buffer, static_cast<int>(SendEditor(SCI_GETSELECTIONSTART)),
             static_cast<int>(SendEditor(SCI_GETSELECTIONEND)), TRUE);
  CString strText = m_strBoardsCopyPrefix;
  if (!m_bRecordMode) strText += L"[<pre>]";
  strText += buffer.GetString();
  strText += m_strBoardsCopySuffix;
  if (!m_bRecordMode) strText += L"[</pre>]";
  PutClipboardText(strText);
}

void CZELEditorCtrl::CopyForForums() {
  if (!HasComponent()) return;
  if (m_bRecordMode) {
    CopyForHTML();
    return;
  }
  const CString strSelected = GetTextRange(static_cast<int>(SendEditor(SCI_GETSELECTIONSTART)),
                                           static_cast<int>(SendEditor(SCI_GETSELECTIONEND)));
  PutClipboardText(L"<code lang=\"basicplus\">" + strSelected + L"</code>");
}

BSTR CZELEditorCtrl::GetHTMLCopyPrefix() { return m_strHtmlCopyPrefix.AllocSysString(); }
void CZELEditorCtrl::SetHTMLCopyPrefix(LPCTSTR lpszNewValue) {
  StoreText(m_strHtmlCopyPrefix, lpszNewValue);
}
BSTR CZELEditorCtrl::GetHTMLCopySuffix() { return m_strHtmlCopySuffix.AllocSysString(); }
void CZELEditorCtrl::SetHTMLCopySuffix(LPCTSTR lpszNewValue) {
  StoreText(m_strHtmlCopySuffix, lpszNewValue);
}
BSTR CZELEditorCtrl::GetBoardsCopyPrefix() { return m_strBoardsCopyPrefix.AllocSysString(); }
void CZELEditorCtrl::SetBoardsCopyPrefix(LPCTSTR lpszNewValue) {
  StoreText(m_strBoardsCopyPrefix, lpszNewValue);
}
BSTR CZELEditorCtrl::GetBoardsCopySuffix() { return m_strBoardsCopySuffix.AllocSysString(); }
void CZELEditorCtrl::SetBoardsCopySuffix(LPCTSTR lpszNewValue) {
  StoreText(m_strBoardsCopySuffix, lpszNewValue);
}

void CZELEditorCtrl::StoreText(CString& strStored, LPCTSTR lpszNewValue) {
  strStored = lpszNewValue != nullptr ? lpszNewValue : L"";
  SetModifiedFlag();
}

long CZELEditorCtrl::GetPrintLineNumbers() { return m_bPrintLineNumbers ? 1 : 0; }
void CZELEditorCtrl::SetPrintLineNumbers(long nValue) { m_bPrintLineNumbers = nValue != 0 ? 1 : 0; }

long CZELEditorCtrl::GetDefaultPrinterSize(LPCTSTR lpszPrinterName) {
  HANDLE hPrinter = nullptr;
  if (lpszPrinterName == nullptr || *lpszPrinterName == 0 ||
      !::OpenPrinterW(const_cast<LPWSTR>(lpszPrinterName), &hPrinter, nullptr))
    return 0;
  long nSize = 0;
  DWORD cbNeeded = 0;
  ::GetPrinterW(hPrinter, 2, nullptr, 0, &cbNeeded);
  if (cbNeeded > 0) {
    std::vector<BYTE> info(cbNeeded);
    if (::GetPrinterW(hPrinter, 2, info.data(), cbNeeded, &cbNeeded)) {
      const auto* pInfo = reinterpret_cast<const PRINTER_INFO_2W*>(info.data());
      if (pInfo->pDevMode != nullptr) nSize = static_cast<short>(pInfo->pDevMode->dmPaperSize);
    }
  }
  ::ClosePrinter(hPrinter);
  return nSize;
}
