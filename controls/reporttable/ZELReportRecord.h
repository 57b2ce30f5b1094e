// A ReportTable record: an XTP record with a text and a background colour,
// built from and written back to the fields of a row text.
#pragma once

#include <vector>

#include "core/graphics/ColorString.h"
#include "core/helpers/ZELStringBuffer.h"
#include "xtp/report/XTPReportRecord.h"

class CXTPReportColumns;
class CZELData;

// A new, empty value of a column's item type (Text for any other number).
CZELData* ZELCreateItemValue(int nType);

class CZELReportRecord : public CXTPReportRecord {
  DECLARE_DYNAMIC(CZELReportRecord)

 public:
  // The record as this class, by its run-time class (lists check many
  // records); null for another kind or none.
  static CZELReportRecord* From(CXTPReportRecord* pRecord) {
    return pRecord && pRecord->GetRuntimeClass() == RUNTIME_CLASS(CZELReportRecord)
               ? static_cast<CZELReportRecord*>(pRecord)
               : nullptr;
  }

  CZELReportRecord();
  ~CZELReportRecord() override = default;

  // One item from one field of a row text (nType a ROW_ITEM_TYPE); the
  // first preview item becomes the record's preview, an empty text item
  // standing in its place.
  void AddItem(int nType, LPCWSTR lpszText, WCHAR chSubDelim, int nDataSource, LPCWSTR lpszFormat,
               BOOL bCheckBox, CFont* pFont, BOOL bHyperlink);
  using CXTPReportRecord::AddItem;

  // The internal form of item nIndex's value; the preview text for every
  // index when the record has a preview item; empty out of range.
  CString GetItemValue(int nIndex) const;
  // The same text, read in place when the value holds it (a text, a
  // number's kept text), else copied into strScratch: finders that visit
  // many records.
  LPCWSTR PeekItemValue(int nIndex, CString& strScratch) const;
  // Starts loading one step of what PeekItemValue(nIndex) reads: step 0
  // the item's slot, 1 the item, 2 its value, 3 the value's text. Each step
  // reads what the one before loaded, so walkers take rows further ahead
  // one step lower. Changes nothing.
  void PrefetchItemValue(int nIndex, int nStep) const;
  // The record as one text, items at chDelim, their parts at chDelim - 1.
  CString GetText(WCHAR chDelim, CXTPReportColumns* pColumns, int nPreviewIndex) const;
  void Write(CZELStringBuffer& buffer, WCHAR chDelim, CXTPReportColumns* pColumns,
             BOOL bFormatted, int nPreviewIndex) const;
  // The same with the data source of each item index given (Text beyond
  // the array), for writers of many records that look the columns up once.
  void Write(CZELStringBuffer& buffer, WCHAR chDelim, const std::vector<int>& dataSources,
             BOOL bFormatted, int nPreviewIndex) const;
  // The data source of the column of each item index, Text where none.
  static std::vector<int> GetDataSources(CXTPReportColumns* pColumns);

  CColorString GetForeColor() const { return m_clrFore; }
  CColorString GetBackColor() const { return m_clrBack; }

  CColorString m_clrFore;
  CColorString m_clrBack;
};
