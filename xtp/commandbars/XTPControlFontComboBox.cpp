// The font face combo box with its list and the process-wide face cache,
// and the font size combo box with its twips arithmetic.
#include "xtp/commandbars/XTPControlFontComboBox.h"

#include <climits>
#include <cmath>
#include <cwchar>

#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

// Keeps one process-wide list of installed faces, sorted by name, and feeds the face and size
// combo boxes from it and from the fonts of a single face. The first face list that fills itself
// enumerates the system fonts; later lists reuse the result, and their items point into the cache,
// which owns the descriptors until the process ends. On execution both combo boxes turn the edit
// text into a character format and notify the site. The size box also asks the site for the
// current face before it opens, and works in twips, twentieths of a point.
struct FontCache {
  CArray<CXTPControlFontComboBoxList::CFontDesc*, CXTPControlFontComboBoxList::CFontDesc*> fonts;
  ~FontCache() {
    for (INT_PTR i = 0; i < fonts.GetSize(); ++i) delete fonts[i];
  }
};

// Raster faces are passed over. lParam is 1 only when the extended enumeration is running, and
// only then does the record behind pLogFont have the script name, so the cast depends on it. Each
// path returns 1, because 0 would end the enumeration.
int CALLBACK EnumFaceProc(const LOGFONTW* pLogFont, const TEXTMETRICW* /*pMetric*/,
                          DWORD dwFontType, LPARAM lParam) {
  if (dwFontType & RASTER_FONTTYPE) return 1;
  const BOOL bNewEnumeration = lParam != 0;
  CString strScript;
  if (bNewEnumeration) strScript = reinterpret_cast<const ENUMLOGFONTEXW*>(pLogFont)->elfScript;
  CXTPControlFontComboBoxList::AddFont(
      pLogFont->lfFaceName, strScript, pLogFont->lfCharSet, pLogFont->lfPitchAndFamily,
      (dwFontType & TRUETYPE_FONTTYPE) ? CXTPControlFontComboBoxList::kTrueTypeFlag : 0);
  return 1;
}

constexpr int kStandardSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

}  // namespace

// --- The face cache and the font list ----------------------------------------------

CArray<CXTPControlFontComboBoxList::CFontDesc*, CXTPControlFontComboBoxList::CFontDesc*>&
CXTPControlFontComboBoxList::GetFontCache() {
  static FontCache s_cache;
  return s_cache.fonts;
}

// A linear search finds either the same name, which ends the call, or the first greater one, whose
// place the new face takes. With Arial and Tahoma cached, Courier New goes in at index 1. The
// system may report a face once for each character set; the first report wins and its character
// set is the one kept.
void CXTPControlFontComboBoxList::AddFont(const CString& strFaceName, const CString& strScript,
                                          BYTE nCharSet, BYTE nPitchAndFamily, DWORD dwFlags) {
  if (nCharSet == MAC_CHARSET || strFaceName.IsEmpty() || strFaceName[0] == L'@') return;
  auto& cache = GetFontCache();
  INT_PTR nInsert = cache.GetSize();
  for (INT_PTR i = 0; i < cache.GetSize(); ++i) {
    const int nCompare = wcscmp(cache[i]->strFaceName, strFaceName);
    if (nCompare == 0) return;
    if (nCompare > 0) {
      nInsert = i;
      break;
    }
  }
  auto* pDesc = new CFontDesc;
  pDesc->strFaceName = strFaceName;
  pDesc->strScript = strScript;
  pDesc->nCharSet = nCharSet;
  pDesc->nPitchAndFamily = nPitchAndFamily;
  pDesc->dwFlags = dwFlags;
  cache.InsertAt(nInsert, pDesc);
}

void CXTPControlFontComboBoxList::EnumerateFonts() {
  // The cache is filled once per process, so fonts installed later do not appear while it holds
  // any face.
  if (GetFontCache().GetSize() > 0) return;
  HDC hDC = ::GetDC(::GetDesktopWindow());
  if (!hDC) return;
  if (LOBYTE(LOWORD(::GetVersion())) < 4) {
    ::EnumFontFamiliesW(hDC, nullptr, EnumFaceProc, 0);
  } else {
    // An empty face name with DEFAULT_CHARSET asks for every face in every character set.
    LOGFONTW lf = {};
    lf.lfCharSet = DEFAULT_CHARSET;
    ::EnumFontFamiliesExW(hDC, &lf, EnumFaceProc, 1, 0);
  }
  ::ReleaseDC(::GetDesktopWindow(), hDC);
}

void CXTPControlFontComboBoxList::CreateListBox() {
  if (GetSafeHwnd()) return;
  // The sort style has to be in place before the base class creates the window.
  m_dwStyle |= LBS_SORT;
  CXTPControlComboBoxList::CreateListBox();
}

void CXTPControlFontComboBoxList::Fill(int nStyle) {
  m_nListStyle = nStyle;
  // Without a window only the style is stored, so callers create the list box first.
  if (!GetSafeHwnd()) return;
  ResetContent();
  EnumerateFonts();
  auto& cache = GetFontCache();
  for (INT_PTR i = 0; i < cache.GetSize(); ++i) {
    // The list box sorts for itself and its order may differ from the cache's, so the item data
    // goes to the index AddString returns, not to i. The pointer is borrowed: the list must not
    // delete it.
    const int nIndex = AddString(cache[i]->strFaceName);
    if (nIndex >= 0) SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(cache[i]));
  }
}

void CXTPControlFontComboBoxList::Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive) {
  // The popup bar's copy: the items come from the cache, not the source.
  CXTPPopupBar::Copy(pCommandBar, bRecursive);
  auto* pSource = dynamic_cast<CXTPControlFontComboBoxList*>(pCommandBar);
  if (!pSource) return;
  m_nListStyle = pSource->m_nListStyle;
  CreateListBox();
  Fill(m_nListStyle);
}

void CXTPControlFontComboBoxList::DoPropExchange(CXTPPropExchange* pPX) {
  // The popup bar's record, not the list's: the items are the fonts.
  CXTPPopupBar::DoPropExchange(pPX);
  int nOne = 1;
  pPX->ExchangeProp(L"StyleListBox", VT_I4, &m_nListStyle, &nOne);
  // Saving ends here; only a loaded list needs its window and its items built.
  if (!pPX->IsLoading()) return;
  CreateListBox();
  Fill(m_nListStyle);
}

// --- The font combo box --------------------------------------------------------------

CXTPControlFontComboBox::CXTPControlFontComboBox() {
  // The bar already held is released before the pointer is replaced by the font list, otherwise
  // its reference would be lost.
  if (m_pCommandBar) m_pCommandBar->InternalRelease();
  auto* pList = new CXTPControlFontComboBoxList;
  pList->CreateListBox();
  pList->Fill(1);
  m_pCommandBar = pList;
  m_nWidth = 150;
  pList->m_nWidth = 250;
  SetDropDown(TRUE);
  m_bAutoComplete = TRUE;
}

// Sends the typed or chosen face to the site and then runs the base handler. Empty text skips the
// notification but not the base call.
void CXTPControlFontComboBox::OnExecute() {
  const CString strText = GetEditText();
  if (!strText.IsEmpty()) {
    NMXTPCHARHDR nm = {};
    nm.cf.cbSize = sizeof(CHARFORMATW);
    nm.cf.dwMask = CFM_FACE | CFM_CHARSET;
    auto* pList = dynamic_cast<CXTPControlComboBoxList*>(m_pCommandBar);
    const int nIndex = pList ? pList->FindStringExact(-1, strText) : -1;
    if (nIndex < 0) {
      // A name that is not listed is still sent, with the default character set. The record was
      // zeroed, so copying at most LF_FACESIZE - 1 characters leaves the terminator in place.
      wcsncpy(nm.cf.szFaceName, strText, LF_FACESIZE - 1);
      nm.cf.bCharSet = DEFAULT_CHARSET;
      nm.cf.bPitchAndFamily = 0;
    } else {
      auto* pDesc =
          reinterpret_cast<CXTPControlFontComboBoxList::CFontDesc*>(pList->GetItemData(nIndex));
      if (!pDesc) return;
      wcsncpy(nm.cf.szFaceName, pDesc->strFaceName, LF_FACESIZE - 1);
      nm.cf.bCharSet = pDesc->nCharSet;
      nm.cf.bPitchAndFamily = pDesc->nPitchAndFamily;
    }
    if (m_pParent) NotifySite(XTP_FN_SETFORMAT, &nm.hdr);
  }
  CXTPControlComboBox::OnExecute();
}

// --- The size combo box --------------------------------------------------------------

CXTPControlSizeComboBox::PFNENUMFONTFAMILIES CXTPControlSizeComboBox::s_pfnEnumFontFamilies =
    ::EnumFontFamiliesW;

CXTPControlSizeComboBox::CXTPControlSizeComboBox() {
  m_nWidth = 50;
  SetDropDown(TRUE);
}

// Null when there is no bar or it is not a combo box list; the callers check for this.
CXTPControlComboBoxList* CXTPControlSizeComboBox::GetList() const {
  return dynamic_cast<CXTPControlComboBoxList*>(m_pCommandBar);
}

CString CXTPControlSizeComboBox::TwipsToText(int nTwips) {
  CString strText;
  if (nTwips < 0) return strText;
  // In 64 bits, so that the largest values do not overflow.
  const long long nHalfPoints = (static_cast<long long>(nTwips) + 5) / 10;
  if (nHalfPoints % 2 == 0)
    strText.Format(L"%i", static_cast<int>(nHalfPoints / 2));
  else
    strText.Format(L"%.1f", static_cast<double>(nHalfPoints) * 0.5);
  return strText;
}

int CXTPControlSizeComboBox::TextToTwips(const CString& strText) {
  CString strTrimmed = strText;
  strTrimmed.Trim(L" \t");
  if (strTrimmed.IsEmpty()) return -1;
  LPCWSTR pszStart = strTrimmed;
  wchar_t* pszEnd = nullptr;
  const double dValue = wcstod(pszStart, &pszEnd);
  // The whole text must be a number: 12pt stops at the p and gives -2. 11.5 passes and becomes
  // 230.
  if (pszEnd == pszStart || *pszEnd != L'\0' || std::isnan(dValue)) return -2;
  if (dValue < 0) return 0;
  const double dTwips = dValue * 20;
  // Written as a negated comparison so that infinity also ends here, before a cast that could not
  // hold it.
  if (!(dTwips < static_cast<double>(INT_MAX))) return INT_MAX;
  return static_cast<int>(dTwips);
}

void CXTPControlSizeComboBox::AddSize(int nTwips) {
  CXTPControlComboBoxList* pList = GetList();
  if (!pList || !pList->GetSafeHwnd()) return;
  const CString strText = TwipsToText(nTwips);
  // Duplicates are judged by the shown text, so 227 and 230 twips, both 11.5, take one entry.
  if (pList->FindStringExact(-1, strText) >= 0) return;
  int nInsert = -1;
  for (int i = 0; i < pList->GetCount(); ++i) {
    // The item data holds the twips, so the order is numeric and not that of the text. With 160
    // and 240 listed, 200 goes in at index 1. If no entry is greater, nInsert stays -1, which
    // makes LB_INSERTSTRING append; that message does not sort.
    if (static_cast<int>(pList->GetItemData(i)) > nTwips) {
      nInsert = i;
      break;
    }
  }
  const int nIndex =
      static_cast<int>(pList->SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nInsert),
                                          reinterpret_cast<LPARAM>(static_cast<LPCWSTR>(strText))));
  if (nIndex >= 0) pList->SetItemData(nIndex, static_cast<DWORD_PTR>(nTwips));
}

int CALLBACK CXTPControlSizeComboBox::EnumSizeProc(const LOGFONTW* /*pLogFont*/,
                                                   const TEXTMETRICW* pMetric, DWORD dwFontType,
                                                   LPARAM lParam) {
  auto* pThis = reinterpret_cast<CXTPControlSizeComboBox*>(lParam);
  CXTPControlComboBoxList* pList = pThis->GetList();
  if (!pList) return 0;
  // A raster font exists only in fixed heights, so each one reported adds a size: 16 pixels less 3
  // of internal leading at 96 pixels per inch is 13 * 1440 / 96 = 195 twips, shown as 10.
  if ((dwFontType & RASTER_FONTTYPE) && !(dwFontType & TRUETYPE_FONTTYPE)) {
    if (pThis->m_nLogPixelsY > 0)
      pThis->AddSize(
          ::MulDiv(pMetric->tmHeight - pMetric->tmInternalLeading, 1440, pThis->m_nLogPixelsY));
    return 1;
  }
  // A scalable face can be reported once per style; emptying the list first keeps the standard
  // sizes from being listed again.
  if (pList->GetCount() > 0) pList->ResetContent();
  for (int nSize : kStandardSizes) {
    CString strSize;
    strSize.Format(L"%d", nSize);
    pList->AddString(strSize);
  }
  return 1;
}

void CXTPControlSizeComboBox::FillSizes(CDC* pDC, LPCTSTR lpszFaceName) {
  CXTPControlComboBoxList* pList = GetList();
  if (!pList || !pList->GetSafeHwnd()) return;
  pList->ResetContent();
  if (!lpszFaceName || !*lpszFaceName || !pDC || !pDC->GetSafeHdc()) return;
  // The callback gets only the object pointer, so the resolution must be stored before the
  // enumeration starts.
  m_nLogPixelsY = ::GetDeviceCaps(pDC->GetSafeHdc(), LOGPIXELSY);
  s_pfnEnumFontFamilies(pDC->GetSafeHdc(), lpszFaceName, EnumSizeProc,
                        reinterpret_cast<LPARAM>(this));
}

BOOL CXTPControlSizeComboBox::OnSetPopup(BOOL bPopup) {
  if (bPopup && m_pCommandBar) {
    NMXTPCHARHDR nm = {};
    nm.cf.cbSize = sizeof(CHARFORMATW);
    NotifySite(XTP_FN_GETFORMAT, &nm.hdr);
    // The mask starts at zero, so if the site does not supply both face and character set, the
    // list stays as it was.
    if ((nm.cf.dwMask & (CFM_FACE | CFM_CHARSET)) == (CFM_FACE | CFM_CHARSET)) {
      HWND hDesktop = ::GetDesktopWindow();
      HDC hDC = ::GetDC(hDesktop);
      CDC dc;
      dc.Attach(hDC);
      // The site wrote this buffer, so the terminator is forced before it is read as a string.
      nm.cf.szFaceName[LF_FACESIZE - 1] = L'\0';
      FillSizes(&dc, nm.cf.szFaceName);
      // CDC's destructor deletes a DC it still holds; this one belongs to the desktop window and
      // has to be released instead.
      dc.Detach();
      ::ReleaseDC(hDesktop, hDC);
    }
  }
  return CXTPControlComboBox::OnSetPopup(bPopup);
}

void CXTPControlSizeComboBox::OnExecute() {
  const int nTwips = TextToTwips(GetEditText());
  if (nTwips == -2) {
    XTPResourceManager()->ShowMessageBox(XTP_IDS_INVALID_NUMBER, MB_ICONINFORMATION);
  } else if ((nTwips >= 0 && nTwips < 20) || nTwips > 32760) {
    XTPResourceManager()->ShowMessageBox(XTP_IDS_INVALID_FONTSIZE, MB_ICONINFORMATION);
  } else if (nTwips > 0) {
    NMXTPCHARHDR nm = {};
    nm.cf.cbSize = sizeof(CHARFORMATW);
    nm.cf.dwMask = CFM_SIZE;
    nm.cf.yHeight = nTwips;
    NotifySite(XTP_FN_SETFORMAT, &nm.hdr);
  }
  CXTPControlComboBox::OnExecute();
}
