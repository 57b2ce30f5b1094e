// The Editor's text loading and data access (the host's raw buffers), the
// record layout's upkeep as the component reports line changes, the margin
// texts, and undo and redo with record mode's save-state rule.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "controls/editor/ZELEditorCtrl.h"
#include "core/helpers/StringBase.h"
#include "core/helpers/ZELMemoryRange.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

constexpr int kFoldBase = SC_FOLDLEVELBASE;
constexpr int kFoldHeader = SC_FOLDLEVELBASE | SC_FOLDLEVELHEADERFLAG;
constexpr int kFoldFlagsRecord = 6;
constexpr int kFoldFlagsOther = 20;
constexpr int kMarginHeaders = 17;
constexpr int kMarginNoHeaders = 8;

// The host's number as an address: a long carries the host's pointers.
template <class T>
T* AddressOf(long n) {
  return reinterpret_cast<T*>(static_cast<ULONG_PTR>(static_cast<ULONG>(n)));
}

}  // namespace

// --- Loading ---

void CZELEditorCtrl::LoadText(long pText, long nLenth, long nType) {
  const char* p = AddressOf<const char>(pText);
  if (nLenth < 0 || (p != nullptr && nLenth > 0 && !zel::IsReadableRange(p, nLenth)))
    ThrowError(E_INVALIDARG);
  if (p == nullptr || nLenth == 0) {
    LoadTextUnits(nullptr, 0, nType);
    return;
  }
  const std::wstring text = zel::FromAnsi(p, static_cast<size_t>(nLenth));
  LoadTextUnits(text.c_str(), static_cast<int>(text.size()), nType);
}

void CZELEditorCtrl::LoadTextW(long pText, long nLenth, long nType) {
  const WCHAR* p = AddressOf<const WCHAR>(pText);
  if (nLenth < 0 || nLenth > 0x3FFFFFFF ||
      (p != nullptr && nLenth > 0 && !zel::IsReadableRange(p, nLenth * sizeof(WCHAR))))
    ThrowError(E_INVALIDARG);
  LoadTextUnits(p, p != nullptr ? nLenth : 0, nType);
}

void CZELEditorCtrl::LoadTextUnits(LPCWSTR pText, int nLength, long nType) {
  if (!HasComponent()) return;
  ++m_nEventSuppress;
  const sptr_t nMask = SendEditor(SCI_GETMODEVENTMASK);
  SendEditor(SCI_SETMODEVENTMASK, 0);
  const BOOL bDirty = SendEditor(SCI_GETMODIFY) != 0;

  m_bColorize = nType == 2 ? 1 : 0;
  m_bRecordMode = nType == 1 ? 1 : 0;
  m_bMarkup = nType >= 3 ? 1 : 0;
  SetModifiedFlag();
  if (nType < 3)
    SendEditor(ZEL_SCI_SETLEXER, ZEL_LEXER_CONTAINER);
  else if (nType == 3)
    SendEditor(ZEL_SCI_SETLEXER, ZEL_LEXER_HTML);
  else if (nType == 4)
    SendEditor(ZEL_SCI_SETLEXER, ZEL_LEXER_XML);

  // The header lists describe the text being replaced.
  RemoveFoldMarkers(0, 0x7FFFFFFF);
  // The history is emptied below: recording the old text's removal and the
  // new text's insertion there only made two copies of whole documents.
  const sptr_t nUndoCollection = SendEditor(SCI_GETUNDOCOLLECTION);
  SendEditor(SCI_SETUNDOCOLLECTION, 0);
  SendEditor(SCI_CLEARALL);
  BOOL bRecordMarks = FALSE;
  if (pText == nullptr || nLength <= 0) {
    m_layout.Clear();
    m_layout.SetPosition(0, 1);
  } else {
    if (m_bRecordMode) {
      bRecordMarks = m_layout.BuildFromRecord(pText, nLength, g_chFM, g_chRM, nullptr);
      AppendRecordUtf8(pText, nLength);
    } else {
      AppendUtf8(pText, nLength);
    }
  }
  SendEditor(SCI_SETUNDOCOLLECTION, static_cast<uptr_t>(nUndoCollection));
  SendEditor(SCI_EMPTYUNDOBUFFER);
  SendEditor(SCI_SETWRAPMODE, nType == 0 ? SC_WRAP_WORD : SC_WRAP_NONE);
  SendEditor(SCI_SETRECORDMARGIN, m_bRecordMode ? 1 : 0);
  if (m_bRecordMode) {
    SetUpRecordFolds(bRecordMarks);
  } else {
    const int nLines = static_cast<int>(SendEditor(SCI_GETLINECOUNT));
    for (int l = 0; l < nLines; ++l)
      SendEditor(SCI_SETFOLDLEVEL, static_cast<uptr_t>(l), kFoldBase);
  }
  if (m_bColorize) AnalyseLines(0, -1);
  SendEditor(SCI_SETFOLDFLAGS, m_bRecordMode ? kFoldFlagsRecord : kFoldFlagsOther);
  if (!bDirty) SendEditor(SCI_SETSAVEPOINT);
  SendEditor(SCI_SETMODEVENTMASK, static_cast<uptr_t>(nMask));
  --m_nEventSuppress;

  if (!m_bRecordMode) {
    // The control's own setting: margin 0 may still be a record's layout.
    if (SendEditor(SCI_GETMARGINWIDTHN, 0) < 1 || !m_bLineNumbers) {
      const BOOL bShow = m_bLineNumbers;
      SendEditor(SCI_SETMARGINWIDTHN, 0, 0);
      SetLineNumbers(bShow);
    } else {
      const int nWidth = GetLineNumberWidth();
      if (SendEditor(SCI_GETMARGINWIDTHN, 0) != nWidth) SendEditor(SCI_SETMARGINWIDTHN, 0, nWidth);
    }
    SendEditor(SCI_SETMARGINWIDTHN, 1, kMarginHeaders);
  }
}

void CZELEditorCtrl::AppendUtf8(LPCWSTR pText, int nLength) {
  // One conversion into room for the longest form (three bytes a unit: a
  // surrogate pair takes four), instead of a pass to measure and another.
  if (nLength <= 0) return;
  if (nLength > 0x7FFFFFFF / 3) {
    const std::string utf8 = zel::ToUtf8(pText, static_cast<size_t>(nLength));
    SendEditor(SCI_APPENDTEXT, utf8.size(), reinterpret_cast<sptr_t>(utf8.data()));
    return;
  }
  const int nRoom = nLength * 3;
  const std::unique_ptr<char[]> pUtf8(new char[static_cast<size_t>(nRoom)]);
  const int cb =
      ::WideCharToMultiByte(CP_UTF8, 0, pText, nLength, pUtf8.get(), nRoom, nullptr, nullptr);
  if (cb > 0)
    SendEditor(SCI_APPENDTEXT, static_cast<uptr_t>(cb), reinterpret_cast<sptr_t>(pUtf8.get()));
}

void CZELEditorCtrl::AppendRecordUtf8(LPCWSTR pText, int nLength) {
  // The record goes to UTF-8 as it stands, each mark as CR LF, without a
  // wide copy of the document first: writing that copy cost as much as the
  // rest of the load. A mark is a character of its own, so converting the
  // runs between the marks gives the bytes the whole document would.
  if (nLength <= 0) return;
  if (nLength > 0x7FFFFFFF / 3) {
    CString strDocument;
    CRecLayout scratch;
    scratch.BuildFromRecord(pText, nLength, g_chFM, g_chRM, &strDocument);
    AppendUtf8(strDocument.GetString(), strDocument.GetLength());
    return;
  }
  const int nRoom = nLength * 3;
  const std::unique_ptr<char[]> pUtf8(new char[static_cast<size_t>(nRoom)]);
  const auto isMark = [](WCHAR ch) {
    return CRecLayout::IsFieldMark(ch, g_chFM) || CRecLayout::IsRecordMark(ch, g_chRM);
  };
  // Below every mark a unit is none; ASCII converts to itself, so the
  // common unit costs one comparison and is copied in the same pass.
  const WCHAR chLowest = CRecLayout::LowestMark(g_chFM, g_chRM);
  const WCHAR chPlain = std::min<WCHAR>(0x80, chLowest);
  char* const pStart = pUtf8.get();
  char* pOut = pStart;
  int i = 0;
  while (i < nLength) {
    while (i < nLength && pText[i] < chPlain) *pOut++ = static_cast<char>(pText[i++]);
    if (i == nLength) break;
    if (isMark(pText[i])) {
      // CR LF fits the three bytes of room the mark's unit has.
      *pOut++ = '\r';
      *pOut++ = '\n';
      ++i;
      continue;
    }
    // Other text up to the next mark goes through the system's conversion;
    // a mark is a character of its own, so no pair is cut there.
    int j = i + 1;
    while (j < nLength && !(pText[j] >= chLowest && isMark(pText[j]))) ++j;
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, pText + i, j - i, pOut,
                                        nRoom - static_cast<int>(pOut - pStart), nullptr, nullptr);
    pOut += n > 0 ? n : 0;
    i = j;
  }
  const int cb = static_cast<int>(pOut - pStart);
  if (cb > 0)
    SendEditor(SCI_APPENDTEXT, static_cast<uptr_t>(cb), reinterpret_cast<sptr_t>(pStart));
}

void CZELEditorCtrl::SetUpRecordFolds(BOOL bRecordMarks) {
  const BOOL bDirty = SendEditor(SCI_GETMODIFY) != 0;
  const int nLines = static_cast<int>(SendEditor(SCI_GETLINECOUNT));
  BOOL bHeaders = FALSE;
  if (!bRecordMarks || nLines <= 1) {
    // Line 0 survives a load: a former text's header level would still fold.
    for (int l = 0; l < nLines; ++l)
      SendEditor(SCI_SETFOLDLEVEL, static_cast<uptr_t>(l), kFoldBase);
  } else {
    SendEditor(SCI_SETFOLDLEVEL, 0, kFoldBase);
    for (int l = 1; l < nLines; ++l) {
      if (m_layout.GetCounter(l, 0) == 1) {
        SendEditor(SCI_SETFOLDLEVEL, static_cast<uptr_t>(l), kFoldHeader);
        AddExpandedMarker(l);
        bHeaders = TRUE;
      } else {
        SendEditor(SCI_SETFOLDLEVEL, static_cast<uptr_t>(l), kFoldBase + 1);
      }
    }
    if (bHeaders) {
      SendEditor(SCI_SETFOLDLEVEL, 0, kFoldHeader);
      AddExpandedMarker(0);
    }
  }
  if (!bDirty) SendEditor(SCI_SETSAVEPOINT);
  SetRecordMarginWidth();
  SendEditor(SCI_SETMARGINWIDTHN, 1, bHeaders ? kMarginHeaders : kMarginNoHeaders);
  SendEditor(SCI_EMPTYUNDOBUFFER);
}

void CZELEditorCtrl::SetRecordMarginWidth() {
  const CString strLongest = m_layout.GetLongestEntry();
  SendEditor(SCI_SETMARGINWIDTHN, 0, GetTextWidth(ZEL_STYLE_LINENUMBER, strLongest));
}

// --- Reading the text out ---

long CZELEditorCtrl::GetDataLength() {
  const sptr_t n = SendEditor(SCI_GETLENGTH) + 1;
  return n < 0 ? 0 : static_cast<long>(n);
}

long CZELEditorCtrl::GetData(long nLength, long pData) {
  if (nLength == 0) return 0;
  if (nLength < 0) ThrowError(E_INVALIDARG);
  nLength = std::min(nLength, GetDataLength());
  char* p = AddressOf<char>(pData);
  if (!zel::IsWritableRange(p, static_cast<SIZE_T>(nLength))) ThrowError(E_INVALIDARG);
  const std::string out = BuildData<std::string>(nLength);
  std::copy(out.begin(), out.end(), p);
  return static_cast<long>(out.size());
}

long CZELEditorCtrl::GetDataW(long nLength, long pData) {
  if (nLength == 0) return 0;
  if (nLength < 0) ThrowError(E_INVALIDARG);
  nLength = std::min(nLength, GetDataLength());
  WCHAR* p = AddressOf<WCHAR>(pData);
  if (!zel::IsWritableRange(p, static_cast<SIZE_T>(nLength) * sizeof(WCHAR)))
    ThrowError(E_INVALIDARG);
  if (m_bRecordMode) return WriteRecordDataW(p, static_cast<size_t>(nLength));
  const std::wstring out = BuildData<std::wstring>(nLength);
  std::copy(out.begin(), out.end(), p);
  return static_cast<long>(out.size());
}

long CZELEditorCtrl::WriteRecordDataW(WCHAR* pOut, size_t nMax) {
  // The lines are read where the component keeps the document and each is
  // converted once into one reused buffer: a string or two per line made
  // the read-back cost several times the text itself.
  const char* pDocument = reinterpret_cast<const char*>(SendEditor(SCI_GETCHARACTERPOINTER));
  const int nLines = static_cast<int>(SendEditor(SCI_GETLINECOUNT));
  size_t nOut = 0;
  auto put = [&](const WCHAR* pText, size_t n) {
    n = std::min(n, nMax - nOut);
    std::copy(pText, pText + n, pOut + nOut);
    nOut += n;
  };
  std::wstring line, previousEnd;
  // A line ends where the next begins (the last one at the document's end).
  sptr_t nStart = 0;
  for (int l = 0; l < nLines && nOut < nMax && pDocument != nullptr; ++l) {
    const sptr_t nNext = SendEditor(SCI_POSITIONFROMLINE, static_cast<uptr_t>(l) + 1);
    // As GetLineText reads it: up to a NUL, its line end included.
    const char* pLine = pDocument + nStart;
    size_t nBytes = nNext > nStart ? static_cast<size_t>(nNext - nStart) : 0;
    nStart = nNext;
    if (const void* pNul = std::memchr(pLine, 0, nBytes))
      nBytes = static_cast<size_t>(static_cast<const char*>(pNul) - pLine);
    // UTF-8 never takes fewer bytes than UTF-16 takes units.
    if (line.size() < nBytes) line.resize(nBytes);
    size_t nAscii = 0;
    while (nAscii < nBytes && static_cast<unsigned char>(pLine[nAscii]) < 0x80) ++nAscii;
    int nUnits = 0;
    if (nAscii == nBytes) {
      // ASCII converts to itself: no call for the common line.
      std::copy(pLine, pLine + nBytes, line.begin());
      nUnits = static_cast<int>(nBytes);
    } else {
      nUnits = ::MultiByteToWideChar(CP_UTF8, 0, pLine, static_cast<int>(nBytes), line.data(),
                                     static_cast<int>(nBytes));
    }
    size_t nEnd = nUnits > 0 ? static_cast<size_t>(nUnits) : 0;
    const size_t nText = nEnd;
    while (nEnd > 0 && (line[nEnd - 1] == L'\r' || line[nEnd - 1] == L'\n')) --nEnd;
    if (l > 0) {
      const int nLevel = m_layout.GetDelimiterLevel(l);
      if (nLevel < 0) {
        put(previousEnd.data(), previousEnd.size());
      } else {
        WCHAR ch = static_cast<WCHAR>(g_chFM - nLevel);
        if (nLevel == 0 &&
            (SendEditor(SCI_GETFOLDLEVEL, static_cast<uptr_t>(l)) & SC_FOLDLEVELHEADERFLAG))
          ch = g_chRM;
        put(&ch, 1);
      }
    }
    put(line.data(), nEnd);
    previousEnd.assign(line.data() + nEnd, nText - nEnd);
  }
  return static_cast<long>(nOut);
}

template <class Text>
Text CZELEditorCtrl::BuildData(long nCount) {
  constexpr bool kWide = std::is_same_v<Text, std::wstring>;
  auto convert = [](const CString& s) {
    if constexpr (kWide)
      return std::wstring(s.GetString(), static_cast<size_t>(s.GetLength()));
    else {
      // Delimiters inside a line keep their low byte, as those between lines.
      std::string ansi;
      int nFrom = 0;
      for (int i = 0; i <= s.GetLength(); ++i) {
        if (i < s.GetLength() && (s[i] < 0xF0FA || s[i] > 0xF0FF)) continue;
        ansi += zel::ToAnsi(s.GetString() + nFrom, static_cast<size_t>(i - nFrom));
        if (i < s.GetLength()) ansi += static_cast<char>(s[i] & 0xFF);
        nFrom = i + 1;
      }
      return ansi;
    }
  };
  const size_t nMax = static_cast<size_t>(nCount);
  Text out;
  const int nLines = static_cast<int>(SendEditor(SCI_GETLINECOUNT));
  if (!m_bRecordMode) {
    // Whole lines, each with its line end, while they fit.
    for (int l = 0; l < nLines; ++l) {
      const Text line = convert(GetLineText(l));
      if (out.size() + line.size() > nMax) break;
      out += line;
    }
    return out;
  }
  CString strPreviousEnd;
  for (int l = 0; l < nLines && out.size() < nMax; ++l) {
    CString strLine = GetLineText(l);
    // The line end stays apart: it is the break in front of the next line.
    int nEnd = strLine.GetLength();
    while (nEnd > 0 && (strLine[nEnd - 1] == L'\r' || strLine[nEnd - 1] == L'\n')) --nEnd;
    const CString strEnd = strLine.Mid(nEnd);
    strLine = strLine.Left(nEnd);
    if (l > 0) {
      const int nLevel = m_layout.GetDelimiterLevel(l);
      if (nLevel < 0) {
        if constexpr (kWide)
          out += convert(strPreviousEnd);
        else if (nMax - out.size() >= 3)
          out += "\r\n";
      } else {
        WCHAR ch = static_cast<WCHAR>(g_chFM - nLevel);
        if (nLevel == 0 &&
            (SendEditor(SCI_GETFOLDLEVEL, static_cast<uptr_t>(l)) & SC_FOLDLEVELHEADERFLAG))
          ch = g_chRM;
        if constexpr (kWide)
          out += ch;
        else
          out += static_cast<char>(ch & 0xFF);
      }
    }
    out += convert(strLine);
    strPreviousEnd = strEnd;
  }
  if (out.size() > nMax) out.resize(nMax);
  return out;
}

BSTR CZELEditorCtrl::GetFirstLine() { return GetLineText(0).AllocSysString(); }

// --- The layout as the component reports changes ---

void CZELEditorCtrl::OnRecordModified(const SCNotification& notification) {
  const int nPos = static_cast<int>(notification.position);
  const int nLine = static_cast<int>(SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nPos)));
  const int nAdded = static_cast<int>(notification.linesAdded);
  if (nAdded > 0) {
    int c[CRecLayout::kLevels];
    m_layout.GetPosition(nLine, c);
    const int d = m_layout.GetDepth(nLine);
    m_layout.BeginBatch();
    m_layout.InsertLines(nLine, nAdded, c);
    if (d != -1) m_layout.ShiftAfterInsert(nLine + nAdded, d, nAdded);
    m_layout.EndBatch();
    // Not a scan of every line on every edit: only when the batch left one.
    m_layout.UpdateLongest();
    // The component gives new lines the level of the line after them, which
    // may be the next record's header: they belong to line L's record.
    const int nLevel = static_cast<int>(SendEditor(SCI_GETFOLDLEVEL, static_cast<uptr_t>(nLine)));
    const int nNewLevel = (nLevel & SC_FOLDLEVELHEADERFLAG) ? kFoldBase + 1 : nLevel;
    for (int l = nLine + 1; l <= nLine + nAdded; ++l)
      SendEditor(SCI_SETFOLDLEVEL, static_cast<uptr_t>(l), nNewLevel);
    SetRecordMarginWidth();
  } else if (nAdded < 0) {
    const int nRemoved = -nAdded;
    const int d = m_layout.GetDepth(nLine);
    const int nStart =
        static_cast<int>(SendEditor(SCI_POSITIONFROMLINE, static_cast<uptr_t>(nLine)));
    const int nFirst = nPos == nStart ? nLine : nLine + 1;
    m_layout.BeginBatch();
    int counts[CRecLayout::kLevels] = {};
    for (int l = nFirst; l < nFirst + nRemoved; ++l) {
      const int nDepth = m_layout.GetDepth(l);
      if (nDepth >= 0) ++counts[nDepth];
    }
    m_layout.RemoveLines(nFirst, nRemoved);
    if (d != -1) m_layout.RenumberAfterRemoval(nFirst, counts);
    m_layout.EndBatch();
    // Not a scan of every line on every edit: only when the batch left one.
    m_layout.UpdateLongest();
    SetRecordMarginWidth();
  }
}

void CZELEditorCtrl::OnRecordBeforeDelete() {
  const int nSelStart = static_cast<int>(SendEditor(SCI_GETSELECTIONSTART));
  const int nSelEnd = static_cast<int>(SendEditor(SCI_GETSELECTIONEND));
  const int s = static_cast<int>(SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nSelStart)));
  int e = static_cast<int>(SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nSelEnd)));
  RemoveFoldMarkers(s, e);
  if (nSelEnd == static_cast<int>(SendEditor(SCI_GETLINEENDPOSITION, static_cast<uptr_t>(s)))) ++e;
  if ((SendEditor(SCI_GETFOLDLEVEL, static_cast<uptr_t>(s)) & SC_FOLDLEVELHEADERFLAG) && e > s) {
    // The header's state passes to the line that follows the deleted text.
    SendEditor(SCI_SETFOLDLEVEL, static_cast<uptr_t>(e), kFoldHeader);
    RemoveExpandedMarker(e);
    RemoveCollapsedMarker(e);
    if (SendEditor(SCI_GETFOLDEXPANDED, static_cast<uptr_t>(s)))
      AddExpandedMarker(e);
    else
      AddCollapsedMarker(e);
  }
}

void CZELEditorCtrl::OnLayoutStep(const SCNotification& notification, BOOL bUndo) {
  if (notification.text == nullptr || notification.text[0] != 's') return;
  const std::wstring text =
      zel::FromUtf8(notification.text + 1, std::char_traits<char>::length(notification.text + 1));
  const size_t at = text.find(g_chFM);
  const std::wstring part = bUndo
                                ? text.substr(0, at)
                                : (at == std::wstring::npos ? std::wstring() : text.substr(at + 1));
  m_layout.SetEntry(static_cast<int>(notification.position),
                    CString(part.c_str(), static_cast<int>(part.size())));
  SetRecordMarginWidth();
  m_bLayoutStepApplied = 1;
}

void CZELEditorCtrl::WriteMarginText(int nLine, char* pBuffer) {
  if (pBuffer == nullptr) return;
  const CString strEntry = m_layout.GetEntry(nLine);
  std::string utf8 = zel::ToUtf8(strEntry.GetString(), static_cast<size_t>(strEntry.GetLength()));
  if (utf8.size() > ZEL_MARGIN_TEXT_BYTES - 1) utf8.resize(ZEL_MARGIN_TEXT_BYTES - 1);
  std::copy(utf8.begin(), utf8.end(), pBuffer);
  pBuffer[utf8.size()] = '\0';
}

// --- Undo and redo ---

void CZELEditorCtrl::Undo() { UndoOrRedo(SCI_UNDO); }
void CZELEditorCtrl::Redo() { UndoOrRedo(SCI_REDO); }

void CZELEditorCtrl::UndoOrRedo(UINT nMessage) {
  if (!m_bRecordMode) {
    SendEditor(nMessage);
    return;
  }
  ++m_nEventSuppress;
  m_bModifiedBefore = SendEditor(SCI_GETMODIFY) != 0 ? 1 : 0;
  m_bLayoutStepApplied = 0;
  SendEditor(nMessage);
  // Undoing an expand or collapse leaves an unmodified record unmodified.
  if (m_bLayoutStepApplied && !m_bModifiedBefore) SendEditor(SCI_SETSAVEPOINT);
  --m_nEventSuppress;
}
