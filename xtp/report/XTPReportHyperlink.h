// Hyperlinks of a cell: spans of its caption (start and length) with the
// rectangle where each was last drawn. The link target is not kept; the
// control's owner decides what a click means.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/common/XTPArrayT.h"
#include "xtp/report/XTPReportAllocators.h"
#include "xtp/report/XTPReportDefines.h"

class CXTPReportHyperlink : public CXTPHeapObjectT<CCmdTarget, CXTPReportDataAllocator> {
 public:
  CXTPReportHyperlink(int nStart = 0, int nLength = 0);

  virtual void DoPropExchange(CXTPPropExchange* pPX);

  CRect m_rcHyperSpot;  // client coordinates, set when drawn
  int m_nHyperTextBegin;
  int m_nHyperTextLen;
};

class CXTPReportHyperlinks
    : public CXTPHeapObjectT<CXTPArrayT<CXTPReportHyperlink*, CXTPReportHyperlink*, IDispatch*>,
                             CXTPReportDataAllocator> {
 public:
  CXTPReportHyperlinks() = default;
  ~CXTPReportHyperlinks() override;

  // Releases every hyperlink, last first.
  virtual void RemoveAll();
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  // Nothing outside the array.
  virtual void RemoveAt(int nIndex);
  // Shares pSource's hyperlinks (one more reference each); nothing for
  // itself.
  virtual void CopyFrom(CXTPReportHyperlinks* pSource);
};

// The colour and decoration of links; the paint manager owns two.
class CXTPReportHyperlinkStyle : public CCmdTarget {
 public:
  CXTPReportHyperlinkStyle(COLORREF clr = RGB(0, 0, 255), DWORD dwTextDecoration = 1)
      : m_clrTextColor(clr), m_dwTextDecoration(dwTextDecoration) {}

  COLORREF m_clrTextColor;
  DWORD m_dwTextDecoration;  // 0 none, 1 underline
};
