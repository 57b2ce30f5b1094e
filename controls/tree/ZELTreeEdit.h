// The Tree's in-place item editor: CZELTreeEditManager owns six edit
// windows (CZELTreeEdit), one per horizontal alignment and line mode, and
// shows one at a time over the item being edited. The editor paints in the
// item's colours, centres a single line vertically, and hands the keys that
// belong to the tree (Enter, Escape, navigation and function keys, Tab) to
// the tree window as posted key-downs; the tree decides when an edit ends.
// User-interface thread only.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CZELTreeEdit : public CEdit {
  friend class CZELTreeEditManager;
  friend class CZELTreeEditTestAccess;

 public:
  CZELTreeEdit();
  ~CZELTreeEdit() override;

  // Messages that belong to the tree: the wheel and the focus window's
  // private queries (Escape used, focus kept) go to it, with its answer.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnNcPaint();
  afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

 private:
  HWND TreeWindow() const { return ::GetParent(m_hWnd); }
  BOOL IsMultiLine() const { return (GetStyle() & ES_MULTILINE) != 0; }
  void PassKey(UINT vk, UINT nFlags) const;
  void SetTrackingSize(int minWidth, int minHeight);
  // The margins' fill and the border, onto a DC whose origin is the window's corner.
  void DrawFrame(HDC hdc) const;

  BOOL m_bAbandoned = FALSE;  // set when the tree abandons the edit; nothing reads it
  BOOL m_bRefuseBlankLines = FALSE;
  SIZE m_sizeMinTrack = {0, 0};
  SIZE m_sizeMaxTrack = {0, 0};
  RECT m_rcMargins = {0, 0, 0, 0};  // the frame, from the last WM_NCCALCSIZE
  COLORREF m_clrBack = 0;
  COLORREF m_clrText = 0;
  COLORREF m_clrBorder = 0;
  CBrush m_brBack;
  HWND m_hWndHost = nullptr;
};

class CZELTreeEditManager {
  friend class CZELTreeEditTestAccess;

 public:
  // Option bits of Show.
  enum : UINT {
    kReadOnly = 1,
    kRefuseBlankLines = 2,
    kUpperCase = 4,
    kLowerCase = 8,  // wins over kUpperCase
    kCaretAtEnd = 16,
    kModified = 32,
  };
  static constexpr int kEditorCount = 6;
  static constexpr UINT kFirstId = 19001;
  // Index = alignment (0 left, 1 centre, 2 right) + 3 for multi-line.
  static int EditorIndex(int alignment, BOOL multiLine) { return alignment + (multiLine ? 3 : 0); }

  CZELTreeEditManager() = default;
  virtual ~CZELTreeEditManager();
  CZELTreeEditManager(const CZELTreeEditManager&) = delete;
  CZELTreeEditManager& operator=(const CZELTreeEditManager&) = delete;

  // The six editors, hidden children of the tree window; false when one
  // cannot be made.
  BOOL Create(CWnd* pTreeWnd, HWND hWndHost);
  // Lays editor index (0 to 5) over the rectangle (tree client
  // coordinates) with the text, colours, font (null: none) and options,
  // shows it and gives it the focus.
  void Show(LPCWSTR text, int index, COLORREF clrText, COLORREF clrBack, COLORREF clrBorder,
            CFont* pFont, UINT options, int left, int top, int right, int bottom, int minWidth,
            int minHeight);

  // The rest acts on the current editor while it is shown, else does
  // nothing or answers the value named.
  BOOL IsEditing() const;
  CString GetText() const;  // empty
  BOOL GetModify() const;   // 0
  void SelectAll();
  void ClearSelection();
  void SetSel(int start, int end);
  int GetSelStart() const;  // -1
  int GetSelEnd() const;    // -1
  void SetFocus();
  UINT GetEditId() const;  // 0
  void SetCancelled();
  void Copy();
  void Cut();
  void Paste();
  void Undo();
  // Moves without repainting; the tracking sizes as Show sets them.
  void Move(int left, int top, int right, int bottom, int minWidth, int minHeight);

  int GetCurrentIndex() const { return m_nCurrent; }
  CZELTreeEdit& GetEditor(int index) { return m_editors[index]; }
  CZELTreeEdit& GetCurrent() { return m_editors[m_nCurrent]; }

 private:
  LRESULT SendCurrent(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  int m_nCurrent = 0;
  CZELTreeEdit m_editors[kEditorCount];
};
