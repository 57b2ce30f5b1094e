// A page header or footer: a format text with codes for page numbers,
// dates, times, the window title, line breaks and up to three aligned
// sections, expanded for each printed page and drawn at the page's top or
// bottom.
//
// Codes (case-sensitive): "&&" one ampersand, "&p" the page ("3", or "3-2"
// for part 2 of page 3), "&P" the number of pages ("*" when unknown),
// backslash-n a line break, "&b" the next section (left, centre, right),
// "&d" / "&D" the short / long date, "&t" the time, "&T" the time in 24-hour
// form, "&w" the window title.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/PrintInfo.h"

class CXTPPrintOptions;
class CEdit;

class CXTPPrintPageHeaderFooter : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPPrintPageHeaderFooter)
 public:
  // pOwner gives the locale and may be null.
  CXTPPrintPageHeaderFooter(CXTPPrintOptions* pOwner, BOOL bHeader);

  // Expands the format text into the three section texts for the page;
  // nothing changes without print information or a format text.
  virtual void FormatTexts(CPrintInfo* pInfo, LPCTSTR pcszWndTitle, int nPart = 0);
  // rcRect becomes the header's (footer's) area at the top (bottom) of the
  // page; the texts are drawn there unless bCalculateOnly.
  virtual void Draw(CDC* pDC, CRect& rcRect, BOOL bCalculateOnly = FALSE);
  virtual void Set(const CXTPPrintPageHeaderFooter* pSrc);
  virtual void Clear();
  // TRUE while the three section texts are empty (the format text is not
  // looked at).
  virtual BOOL IsEmpty();

  // The sections' sizes for the width, in the DC's logical units; answers
  // the height.
  virtual int CalcSectionLayout(CDC* pDC, int nWidth, const CString* pLeft, const CString* pCenter,
                                const CString* pRight, CSize* pszLeft, CSize* pszCenter,
                                CSize* pszRight);
  // When exactly one text is not blank: it takes the whole width; answers
  // the height, else -1.
  virtual int CalcSingleSection(CDC* pDC, int nWidth, const CString* pLeft,
                                const CString* pCenter, const CString* pRight, CSize* pszLeft,
                                CSize* pszCenter, CSize* pszRight);
  virtual void SplitSections(CString strFormat);
  virtual void ReplaceDateTime(CString& strText, LCID lcidLocale);

  // The title "&w" stands for in the calendar's printing.
  static CString GetParentFrameTitle(CWnd* pWnd);
  // The menu of format codes beside pButton; the chosen code replaces the
  // edit control's selection (undoable).
  static void InsertFormatSpecifier(CWnd* pParent, CEdit* pEdit, CWnd* pButton);

  LOGFONTW m_lfFont;
  COLORREF m_clrColor = 0;  // (COLORREF)-1: the DC's colour
  CString m_strFormatString;
  CString m_strLeft;
  CString m_strCenter;
  CString m_strRight;

 protected:
  BOOL m_bHeader;
  CXTPPrintOptions* m_pOwner;
};
