// One cell of a record: caption and its format, an optional sum formula,
// colours and font, icon, check box, priorities and group caption, tooltip,
// hyperlinks, edit options, item controls and application data. Item types
// derive from it and show, compare, edit and store their values through its
// virtual operations.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/report/XTPReportAllocators.h"
#include "xtp/report/XTPReportDefines.h"

// What a sort may compare in place of Compare, fetched once per item.
enum XTPReportSortKeyKind {
  xtpReportSortKeyNumber,      // equal numbers: equal items
  xtpReportSortKeyNearNumber,  // numbers within rounding: ask Compare
  xtpReportSortKeyText,        // the text in ordinal order (wcscmp)
};
struct XTP_REPORTRECORDITEM_SORTKEY {
  XTPReportSortKeyKind nKind;
  // Keys order each other only within one family and kind.
  const void* pFamily;
  double dNumber;
  const CString* pText;  // valid while the item is unchanged
};

class CXTPReportRecordItem : public CXTPHeapObjectT<CCmdTarget, CXTPReportDataAllocator> {
  DECLARE_SERIAL(CXTPReportRecordItem)
 public:
  CXTPReportRecordItem();
  ~CXTPReportRecordItem() override;

  // Draws the cell in the draw arguments' rectangle (changed in place) and
  // answers the width its content needs.
  virtual int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs);
  virtual void DrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                           XTP_REPORTRECORDITEM_METRICS* pMetrics);
  virtual void DrawControls(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CRect& rcItem);
  // The index of the last hyperlink whose rectangle holds pt, else -1.
  virtual int HitTestHyperlink(CPoint ptClick);
  virtual BOOL OnLButtonDown(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
  virtual BOOL OnLButtonUp(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
  virtual void OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
  virtual void OnDblClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
  virtual void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl);

  // The caption field, whatever the column.
  virtual CString GetCaption(CXTPReportColumn* pColumn);
  virtual CString GetCaption();
  virtual void GetCaptionRect(XTP_REPORTRECORDITEM_ARGS* pArgs, CRect& rcItem);
  virtual CString GetGroupCaption(CXTPReportColumn* pColumn);
  virtual int GetGroupCaptionId(CXTPReportColumn* pColumn);
  virtual int CompareGroupCaption(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem);
  virtual int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem);
  // A key that orders this item among the column's items of its family as
  // Compare (and CompareGroupCaption without group captions or priorities)
  // does; FALSE when there is none (the base class has none).
  virtual BOOL GetSortKey(CXTPReportColumn* pColumn, XTP_REPORTRECORDITEM_SORTKEY* pKey);
  virtual void SetFont(CFont* pFont);
  virtual CFont* GetFont();
  virtual CString GetTooltip() const;
  virtual void SetTooltip(LPCTSTR lpszTooltip);
  virtual void SetTextColor(COLORREF clrText);
  virtual COLORREF GetTextColor();
  virtual void SetBold(BOOL bBold = TRUE);
  virtual BOOL IsBold() const;
  virtual void SetBackgroundColor(COLORREF clrBackground);
  virtual COLORREF GetBackgroundColor();
  virtual CString GetFormula() const;
  virtual void SetFormula(LPCTSTR sFormula);
  virtual CString GetFormatString() const;
  virtual void SetFormatString(LPCTSTR strFormat);
  virtual BOOL IsEditable() const;
  // The previous flag.
  virtual BOOL SetEditable(BOOL bEditable = TRUE);
  virtual int AddHyperlink(CXTPReportHyperlink* pHyperlink);
  virtual int GetHyperlinksCount() const;
  virtual CXTPReportHyperlink* GetHyperlinkAt(int nHyperlink) const;
  virtual void RemoveHyperlinkAt(int nHyperlink);
  virtual void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                              XTP_REPORTRECORDITEM_METRICS* pItemMetrics);
  virtual BOOL IsPreviewItem() const;
  virtual int GetIconIndex() const;
  // The previous index.
  virtual int SetIconIndex(int nIconIndex);
  virtual int GetSortPriority() const;
  virtual void SetSortPriority(int nSortPriority);
  virtual int GetGroupPriority() const;
  virtual void SetGroupPriority(int nGroupPriority);
  virtual void SetGroupCaption(LPCTSTR strCaption);
  // Evaluates the formula (when there is one and a record), then stores a
  // changed caption and parses it as markup where a context is found.
  virtual void SetCaption(LPCTSTR strCaption);
  // Any non-zero value stores 1.
  virtual void SetChecked(BOOL bChecked);
  // Only the state 1.
  virtual BOOL IsChecked() const;
  virtual void HasCheckbox(BOOL bHasCheckbox, BOOL bTristate = FALSE);
  virtual BOOL GetHasCheckbox() const;
  virtual DWORD_PTR GetItemData() const;
  virtual void SetItemData(DWORD_PTR dwData);
  virtual BOOL IsFocusable() const;
  virtual void SetFocusable(BOOL bFocusable);
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  // The item's own tool for the framework's tooltips, asked by its row
  // before the item's tooltip text; none here (-1).
  virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pToolInfo);
  // Takes the "[url...]text[/url]" tags out of strText and records the spans.
  virtual void ParseHyperlinks(CString& strText);
  virtual void DrawCheckBox(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CRect& rcItem);
  // The first in-place button of the options when it shows in the cell;
  // a drawn one takes 17 pixels off the cell's right.
  void DrawCellButton(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CXTPReportPaintManager* pPaint);
  virtual BOOL IsAllowEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
  virtual BOOL OnRequestEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
  virtual void OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
  virtual BOOL OnChar(XTP_REPORTRECORDITEM_ARGS* pItemArgs, UINT nChar);
  virtual void OnCancelEdit(CXTPReportControl* pControl, BOOL bApply);
  virtual void OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
  // Asks the record to store the edited text.
  virtual void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText);
  virtual BOOL OnEditChanging(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CString& rNewText);
  virtual void OnEditCanceled(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
  virtual void OnConstraintChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs,
                                   CXTPReportRecordItemConstraint* pConstraint);
  virtual DWORD_PTR GetSelectedConstraintData(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
  virtual void OnInplaceButtonDown(CXTPReportInplaceButton* pButton);
  virtual CXTPReportColumn* GetColumn();
  // The item's own options, else the column's; without a column the item's
  // own, made on first use.
  CXTPReportRecordItemEditOptions* GetEditOptions(CXTPReportColumn* pColumn);
  virtual void RepeatMouseClick();

  // The position in the record's item array, -1 outside one.
  int GetIndex() const;
  CXTPReportRecord* GetRecord() const { return m_pRecord; }
  CXTPReportControl* GetControl() const { return m_pControl; }
  CXTPReportHyperlinks* GetHyperlinks();
  // Made on first use.
  CXTPReportRecordItemControls* GetItemControls();
  // The item control whose drawn rectangle holds pt, else null.
  CXTPReportRecordItemControl* HitTestItemControl(CPoint ptClick);
  CXTPMarkupUIElement* GetMarkupUIElement() const { return m_pMarkupUIElement; }
  int GetAlignment() const { return m_nAlignment; }
  void SetAlignment(int nAlignment) { m_nAlignment = nAlignment; }
  BOOL GetCanEditCheckboxItem() const { return m_bCanEditCheckboxItem; }
  void SetCanEditCheckboxItem(BOOL bSet) { m_bCanEditCheckboxItem = bSet; }
  BOOL IsTristateCheckbox() const { return m_bTristateCheckbox; }
  // The three-state view: the state a click starts from, and storing one.
  int GetCheckedState() const;
  void SetCheckedState(int nState);
  CRect GetCheckboxRect() const { return m_rcGlyph; }

  // The number a cell text stands for in a formula sum.
  static double StringToDouble(const CString& strText);
  // The default format "%s", one string for the process.
  static const CString& GetDefaultFormatString();

 protected:
  // Editable, with a check box, in an editable column (or none), and the
  // owner agrees (-62).
  BOOL CanChangeCheckbox(XTP_REPORTRECORDITEM_ARGS* pArgs);
  // After an edit started from the mouse: select the text when the options
  // ask for it, else repeat the click so the editor places its caret.
  void PlaceCaret(CXTPReportControl* pControl, CXTPReportColumn* pColumn);
  // Toggles (or steps the three states) when the control lets clicks do
  // it, redraws, and tells the owner (-53) with the point, if any.
  void ChangeCheckbox(XTP_REPORTRECORDITEM_ARGS* pArgs, POINT* pPoint);
  // The markup context of the record's collection or the nearest one above.
  CXTPMarkupContext* FindMarkupContext() const;
  // Releases the caption markup and parses the caption again.
  void RebuildCaptionMarkup();
  // Adds the rectangle of cells of pRecords that the range names to dSum;
  // FALSE when the range does not parse.
  BOOL SumFormulaRange(const CString& strRange, CXTPReportRecords* pRecords, double& dSum);
  CString FormatFormulaSum(double dSum) const;

  friend class CXTPReportRecord;

 public:
  CXTPReportRecordItem* m_pMergeItem;
  CXTPReportControl* m_pControl;
  CXTPReportRecord* m_pRecord;
  CFont* m_pFontCaption;
  COLORREF m_clrText;
  COLORREF m_clrBackground;
  BOOL m_bBoldText;
  CString m_strFormatString;
  CString m_strFormula;
  BOOL m_bEditable;
  CXTPReportHyperlinks* m_pHyperlinks;
  int m_nIconIndex;
  int m_nSortPriority;
  int m_nGroupPriority;
  CString m_strGroupCaption;
  CString m_strCaption;
  BOOL m_bFocusable;
  int m_checkState;
  BOOL m_bHasCheckbox;
  BOOL m_bCanEditCheckboxItem;
  BOOL m_bTristateCheckbox;
  DWORD_PTR m_dwData;
  CString m_strTooltip;
  CXTPReportRecordItemEditOptions* m_pEditOptions;
  int m_nAlignment;
  CXTPReportRecordItemControls* m_pItemControls;
  CXTPReportRecordItemControl* m_pFocusedItemControl;
  BOOL m_bItemControlUnderMouse;
  CXTPReportRecordItemControlHookWnd* m_pItemControlHookWnd;
  CRect m_rcGlyph;
  CXTPMarkupUIElement* m_pMarkupUIElement;
};
