/*
 * Turns a format text into left, centre and right texts, shares the page width among them and
 * draws them as a header or footer. FormatTexts has to run for each page before Draw, which reads
 * the section texts and not the format text. Draw selects the font, lets CalcSectionLayout choose
 * widths and heights, then shrinks the caller's rectangle to the area needed. CalcSectionLayout
 * first offers the texts to CalcSingleSection and searches for a three-way split when that answers
 * -1.
 */
#include "xtp/common/XTPPrintPageHeaderFooter.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "mfc/win/FrameQueries.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPHeaderFooterIds.h"
#include "xtp/common/XTPPrintOptions.h"
#include "xtp/common/XTPResourceManager.h"

IMPLEMENT_DYNAMIC(CXTPPrintPageHeaderFooter, CCmdTarget)

namespace {

constexpr int kMeasureHeight = 32000;
constexpr int kWidthStep = 15;
constexpr int kGap = 3;
// Protects "&&" from the other codes while they are expanded.
constexpr WCHAR kAmpersandMark[] = L"\x01";

// Lines a text of width nText needs in a section nSection wide.
int LinesFor(int nText, int nSection) { return (nText + nSection - 1) / nSection; }

// DT_CALCRECT draws nothing and sets the rectangle's bottom to fit the wrapped text, so its height
// is the answer.
int MeasureWrapped(CDC* pDC, const CString& strText, int nWidth, UINT nAlign) {
  CRect rc(0, 0, nWidth, kMeasureHeight);
  pDC->DrawText(strText, &rc, DT_CALCRECT | DT_WORDBREAK | nAlign);
  return rc.Height();
}

// The width without wrapping, in the font selected in the attribute DC. It feeds the line
// estimates of the width search; the final heights come from MeasureWrapped.
int OneLineWidth(CDC* pDC, const CString& strText) {
  SIZE size = {0, 0};
  ::GetTextExtentPoint32W(pDC->m_hAttribDC, strText, strText.GetLength(), &size);
  return size.cx;
}

}  // namespace

// The owner is kept as a plain pointer without a reference, so it must still exist whenever
// FormatTexts asks it for the locale.
CXTPPrintPageHeaderFooter::CXTPPrintPageHeaderFooter(CXTPPrintOptions* pOwner, BOOL bHeader)
    : m_bHeader(bHeader), m_pOwner(pOwner) {
  m_lfFont = {};
  XTPDrawHelpers()->GetIconLogFont(&m_lfFont);
}

// Copies appearance and texts but not the side or the owner: a footer set from a header remains a
// footer, with its own locale.
void CXTPPrintPageHeaderFooter::Set(const CXTPPrintPageHeaderFooter* pSrc) {
  if (pSrc == nullptr) return;
  m_lfFont = pSrc->m_lfFont;
  m_clrColor = pSrc->m_clrColor;
  m_strFormatString = pSrc->m_strFormatString;
  m_strLeft = pSrc->m_strLeft;
  m_strCenter = pSrc->m_strCenter;
  m_strRight = pSrc->m_strRight;
}

// Returns font, colour and texts to their initial state; side and owner stay.
void CXTPPrintPageHeaderFooter::Clear() {
  m_lfFont = {};
  XTPDrawHelpers()->GetIconLogFont(&m_lfFont);
  m_clrColor = 0;
  m_strFormatString.Empty();
  m_strLeft.Empty();
  m_strCenter.Empty();
  m_strRight.Empty();
}

BOOL CXTPPrintPageHeaderFooter::IsEmpty() {
  return m_strLeft.IsEmpty() && m_strCenter.IsEmpty() && m_strRight.IsEmpty();
}

void CXTPPrintPageHeaderFooter::FormatTexts(CPrintInfo* pInfo, LPCTSTR pcszWndTitle, int nPart) {
  if (m_strFormatString.IsEmpty() || pInfo == nullptr) return;
  const LCID lcid = m_pOwner != nullptr ? m_pOwner->GetLocaleId() : LOCALE_USER_DEFAULT;

  // Works on a copy, since the format text is needed with its codes intact for the next page.
  CString strFormat = m_strFormatString;
  // Must come before the other codes: "&&p" is to print "&p", but replacing "&p" first would leave
  // an ampersand followed by the page number.
  strFormat.Replace(L"&&", kAmpersandMark);

  CString strPage;
  if (nPart > 0)
    strPage.Format(L"%d-%d", int(pInfo->m_nCurPage), nPart);
  else
    strPage.Format(L"%d", int(pInfo->m_nCurPage));
  CString strPages = L"*";
  if (pInfo->GetMaxPage() != 0xFFFF) strPages.Format(L"%d", int(pInfo->GetMaxPage()));

  strFormat.Replace(L"&p", strPage);
  strFormat.Replace(L"&P", strPages);
  strFormat.Replace(L"\\n", L"\n");

  // Dates and the title go in after the split, so a window title containing "&b" cannot start a
  // new section. The title also follows the dates, so a "&d" inside it stays as it is.
  SplitSections(strFormat);
  CString* sections[] = {&m_strLeft, &m_strCenter, &m_strRight};
  for (CString* pSection : sections) ReplaceDateTime(*pSection, lcid);
  if (pcszWndTitle != nullptr) {
    for (CString* pSection : sections) pSection->Replace(L"&w", pcszWndTitle);
  }
  // Last of all, when no later replacement could take the restored ampersand for the start of a
  // code.
  for (CString* pSection : sections) pSection->Replace(kAmpersandMark, L"&");
}

// Cuts at the first two markers: "A&bB" fills left and centre, and in "A&bB&bC&bD" the right text
// is "C&bD", with the third marker left in. Sections not reached end up empty, so nothing remains
// from the previous page.
void CXTPPrintPageHeaderFooter::SplitSections(CString strFormat) {
  m_strLeft.Empty();
  m_strCenter.Empty();
  m_strRight.Empty();

  int nMarker = strFormat.Find(L"&b");
  if (nMarker < 0) {
    m_strLeft = strFormat;
    return;
  }
  m_strLeft = strFormat.Left(nMarker);
  strFormat = strFormat.Mid(nMarker + 2);

  nMarker = strFormat.Find(L"&b");
  if (nMarker < 0) {
    m_strCenter = strFormat;
    return;
  }
  m_strCenter = strFormat.Left(nMarker);
  m_strRight = strFormat.Mid(nMarker + 2);
}

void CXTPPrintPageHeaderFooter::ReplaceDateTime(CString& strText, LCID lcidLocale) {
  // One reading of the clock serves all four forms, so date and time within a section agree. The
  // buffers start zeroed: if a format call fails, its code is replaced by nothing.
  SYSTEMTIME st;
  ::GetLocalTime(&st);
  WCHAR szShortDate[200] = {}, szLongDate[200] = {}, szTime[200] = {}, szTime24[200] = {};
  ::GetDateFormatW(lcidLocale, DATE_SHORTDATE, &st, nullptr, szShortDate, 200);
  ::GetDateFormatW(lcidLocale, DATE_LONGDATE, &st, nullptr, szLongDate, 200);
  ::GetTimeFormatW(lcidLocale, 0, &st, nullptr, szTime, 200);
  ::GetTimeFormatW(lcidLocale, TIME_NOTIMEMARKER | TIME_FORCE24HOURFORMAT, &st, nullptr, szTime24,
                   200);
  strText.Replace(L"&d", szShortDate);
  strText.Replace(L"&D", szLongDate);
  strText.Replace(L"&t", szTime);
  strText.Replace(L"&T", szTime24);
}

int CXTPPrintPageHeaderFooter::CalcSingleSection(CDC* pDC, int nWidth, const CString* pLeft,
                                                 const CString* pCenter, const CString* pRight,
                                                 CSize* pszLeft, CSize* pszCenter,
                                                 CSize* pszRight) {
  *pszLeft = *pszCenter = *pszRight = CSize(0, 0);

  const CString* texts[] = {pLeft, pCenter, pRight};
  CSize* sizes[] = {pszLeft, pszCenter, pszRight};
  const UINT aligns[] = {0, DT_CENTER, DT_RIGHT};
  int nSingle = -1;
  for (int i = 0; i < 3; ++i) {
    // Trimmed on a copy to test for blanks; the text itself is measured with its leading spaces.
    CString strTrimmed = *texts[i];
    strTrimmed.TrimLeft();
    if (strTrimmed.IsEmpty()) continue;
    // A second text that is not blank: the width has to be shared, so the caller must search for a
    // split.
    if (nSingle != -1) return -1;
    nSingle = i;
  }
  if (nSingle == -1) return -1;

  const int nHeight = MeasureWrapped(pDC, *texts[nSingle], nWidth, aligns[nSingle]);
  *sizes[nSingle] = CSize(nWidth, nHeight);
  return nHeight;
}

int CXTPPrintPageHeaderFooter::CalcSectionLayout(CDC* pDC, int nWidth, const CString* pLeft,
                                                 const CString* pCenter, const CString* pRight,
                                                 CSize* pszLeft, CSize* pszCenter,
                                                 CSize* pszRight) {
  if (pDC == nullptr) return 0;
  const int nSingle =
      CalcSingleSection(pDC, nWidth, pLeft, pCenter, pRight, pszLeft, pszCenter, pszRight);
  if (nSingle != -1) return nSingle;

  const int nTextLeft = OneLineWidth(pDC, *pLeft);
  const int nTextCenter = OneLineWidth(pDC, *pCenter);
  const int nTextRight = OneLineWidth(pDC, *pRight);
  if (nWidth <= 0 || (nTextLeft == 0 && nTextCenter == 0 && nTextRight == 0)) return 0;
  const int wl = std::max(nTextLeft, 1), wc = std::max(nTextCenter, 1),
            wr = std::max(nTextRight, 1);

  // The widths that need the fewest lines, the most even split breaking
  // ties. Sections of no width are never chosen (a page under 9 units wide
  // would otherwise offer them).
  const int m = nWidth / 9;
  // For a width of 900, m is 100 and a third is 300. Left widths then run from 100 to 340 in steps
  // of 15, and the centre's limit leaves the right section at least 100.
  const int nThird = nWidth / 3;
  int nBestLines = INT_MAX, nBestSpread = INT_MAX;
  int nBestLeft = 1, nBestCenter = 1, nBestRight = 1;
  for (int l = std::max(m, 1); l <= nWidth / 2 - m; l += kWidthStep) {
    for (int c = std::max(m, 1); c <= nWidth - l - m; c += kWidthStep) {
      const int r = nWidth - l - c;
      if (r < 1) break;
      const int nLinesCenter = LinesFor(wc, c);
      // A growing c gives the centre more room and the right section less. Too many centre lines
      // may therefore still improve, so the search goes on; too many right lines can only get
      // worse, so the inner loop ends.
      if (nLinesCenter > nBestLines) continue;
      const int nLinesRight = LinesFor(wr, r);
      if (nLinesRight > nBestLines) break;
      const int nLines = std::max({LinesFor(wl, l), nLinesCenter, nLinesRight});
      // Distance from an even split: at a width of 900, 295/295/310 scores 5 + 5 + 10 = 20 and
      // 250/400/250 scores 200, so the first wins when both need as many lines.
      const int nSpread = abs(nThird - l) + abs(nThird - c) + abs(nThird - r);
      if (nLines < nBestLines || (nLines == nBestLines && nSpread < nBestSpread)) {
        nBestLines = nLines;
        nBestSpread = nSpread;
        nBestLeft = l;
        nBestCenter = c;
        nBestRight = r;
      }
    }
  }

  *pszLeft = CSize(nBestLeft, MeasureWrapped(pDC, *pLeft, nBestLeft, 0));
  *pszCenter = CSize(nBestCenter, MeasureWrapped(pDC, *pCenter, nBestCenter, DT_CENTER));
  *pszRight = CSize(nBestRight, MeasureWrapped(pDC, *pRight, nBestRight, DT_RIGHT));
  // The tallest section sets the height. It is measured with real word breaks and may exceed the
  // estimated number of lines.
  return std::max({pszLeft->cy, pszCenter->cy, pszRight->cy});
}

// The font is selected before measuring, as the layout depends on it. With a text height of 40, a
// header at top 100 gets bottom 143, and a footer with bottom 1000 gets top 957; without text the
// area has no height, not even the gap.
void CXTPPrintPageHeaderFooter::Draw(CDC* pDC, CRect& rcRect, BOOL bCalculateOnly) {
  CFont font;
  font.CreateFontIndirect(&m_lfFont);
  CFont* pOldFont = pDC->SelectObject(&font);
  COLORREF clrOld = COLORREF(-1);
  if (m_clrColor != COLORREF(-1)) clrOld = pDC->SetTextColor(m_clrColor);

  CSize szLeft, szCenter, szRight;
  const int nHeight = CalcSectionLayout(pDC, rcRect.Width(), &m_strLeft, &m_strCenter,
                                        &m_strRight, &szLeft, &szCenter, &szRight);
  const int nGap = nHeight != 0 ? kGap : 0;
  if (m_bHeader)
    rcRect.bottom = rcRect.top + nGap + nHeight;
  else
    rcRect.top = rcRect.bottom - nGap - nHeight;

  if (!bCalculateOnly) {
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    const UINT nFormat = DT_WORDBREAK | DT_NOPREFIX;
    // The sections lie side by side from the left edge, the right one anchored to the right edge.
    // When a single text has the whole width, the other two rectangles are empty in width.
    CRect rcLeft(rcRect.left, rcRect.top, rcRect.left + szLeft.cx, rcRect.bottom);
    pDC->DrawText(m_strLeft, &rcLeft, nFormat);
    CRect rcCenter(rcRect.left + szLeft.cx, rcRect.top, rcRect.left + szLeft.cx + szCenter.cx,
                   rcRect.bottom);
    pDC->DrawText(m_strCenter, &rcCenter, nFormat | DT_CENTER);
    CRect rcRight(rcRect.right - szRight.cx, rcRect.top, rcRect.right, rcRect.bottom);
    pDC->DrawText(m_strRight, &rcRight, nFormat | DT_RIGHT);
    pDC->SetBkMode(nOldBkMode);
  }

  if (m_clrColor != COLORREF(-1)) pDC->SetTextColor(clrOld);
  // The local font is destroyed on return and must not still be selected in the DC then.
  pDC->SelectObject(pOldFont);
}

// Tries the window itself if it is a frame, then its parent frame, then the top-level parent while
// the title is still empty. A window that is no frame and has no parent frame answers its own
// text, if it has one.
CString CXTPPrintPageHeaderFooter::GetParentFrameTitle(CWnd* pWnd) {
  CString strTitle;
  if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr) return strTitle;
  pWnd->GetWindowText(strTitle);
  if (!strTitle.IsEmpty() && pWnd->IsFrameWnd()) return strTitle;

  if (CWnd* pFrame = zel::mfc::GetParentFrame(pWnd)) pFrame->GetWindowText(strTitle);
  if (strTitle.IsEmpty()) {
    if (CWnd* pTop = pWnd->GetTopLevelParent()) pTop->GetWindowText(strTitle);
  }
  return strTitle;
}

void CXTPPrintPageHeaderFooter::InsertFormatSpecifier(CWnd* pParent, CEdit* pEdit,
                                                      CWnd* pButton) {
  if (pParent == nullptr || pEdit == nullptr || pButton == nullptr) return;

  CMenu menu;
  if (!XTPResourceManager()->LoadMenu(&menu, XTP_IDR_MENU_HEADERFOOTER_FORMATS)) return;
  CMenu* pPopup = menu.GetSubMenu(0);
  if (pPopup == nullptr) return;

  CRect rcButton;
  ::GetWindowRect(pButton->GetSafeHwnd(), &rcButton);
  // TPM_RETURNCMD makes the call return the chosen command instead of sending it to pParent, so it
  // can be looked up below.
  const UINT nCommand = UINT(pPopup->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, rcButton.left,
                                                    rcButton.bottom + 1, pParent));
  // Focus goes to the edit control even if the menu was dismissed.
  pEdit->SetFocus();

  static const struct {
    UINT nCommand;
    LPCWSTR lpszCode;
  } kCodes[] = {
      {XTP_ID_HF_FORMAT_D1, L"&d"}, {XTP_ID_HF_FORMAT_D2, L"&D"}, {XTP_ID_HF_FORMAT_T1, L"&t"},
      {XTP_ID_HF_FORMAT_T2, L"&T"}, {XTP_ID_HF_FORMAT_P1, L"&p"}, {XTP_ID_HF_FORMAT_P2, L"&P"},
      {XTP_ID_HF_FORMAT_B, L"&b"},  {XTP_ID_HF_FORMAT_W, L"&w"},  {XTP_ID_HF_FORMAT_UMP, L"&&"},
      {XTP_ID_HF_FORMAT_N, L"\\n"},
  };
  // A command without an entry in the table leaves the text unchanged.
  for (const auto& code : kCodes) {
    if (code.nCommand == nCommand) {
      pEdit->ReplaceSel(code.lpszCode, TRUE);
      return;
    }
  }
}
