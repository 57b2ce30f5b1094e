// The record of a host edit box: the base record's prompt, colours and
// balloons, with the edit-mask engine answering its characters, keys,
// focus, clipboard messages and undo.
#pragma once

#include "controls/subclass/MaskEdit.h"
#include "controls/subclass/ZELSub.h"

class CZELSubEdit : public CXTPMaskEditT<CZELSub> {
  DECLARE_DYNAMIC(CZELSubEdit)

 public:
  CZELSubEdit() = default;
  ~CZELSubEdit() override = default;

  UINT GetType() override { return kSubTypeEdit; }

  // The EditMask text: mask @FM template @FM placeholder.
  void SetEditMaskSpec(const CString& strSpec, WCHAR chDelim);
  CString GetEditMaskSpec(WCHAR chDelim) const;

 protected:
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg LRESULT OnCutMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCopyMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPasteMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnClearMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnUndoMessage(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};
