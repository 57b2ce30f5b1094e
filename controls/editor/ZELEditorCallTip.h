// The Editor's call-tip popup: a function's signature beside the opening
// parenthesis of the call being typed, the parameter at the caret in bold
// and the optional "[...]" part in italics. It is created hidden with the
// control's window; the control hides it (and clears its shown flag) when the
// view scrolls, moves or loses the focus. A click on the tip hides it and
// goes on to the control's window at the same screen point.
//
// Parsing and the layout into font segments need no window, so they can be
// checked alone; measuring and drawing take any device context.
#pragma once

#include <windows.h>

#include <vector>

#include "controls/editor/EditorPopup.h"

class CZELEditorCallTip : public CEditorPopup {
 public:
  CZELEditorCallTip();
  ~CZELEditorCallTip() override;

  enum FontKind : int { kNormal = 0, kBold, kItalic, kBoldItalic };
  // Characters [nStart, nEnd) of the text in one font; bBlankAfter: the width
  // of one blank follows (after the italic part, whose last letter leans out).
  struct Segment {
    int nStart;
    int nEnd;
    FontKind font;
    BOOL bBlankAfter;
  };
  // A parameter's first and last character in the text (both inclusive).
  struct Range {
    int nStart;
    int nEnd;
  };

  BOOL IsShown() const { return m_bVisible != 0; }
  void Hide();

  // Shows the text at (x, y) of the parent's client area. A shown tip with
  // bKeepIfShown keeps its text and only moves (sliding) when elsewhere.
  void Show(LPCWSTR lpszText, BOOL bKeepIfShown, int x, int y);
  // Highlights a parameter (0-based; -1 none) while shown; past the end the
  // repeating last parameter, when there is one, else none.
  void SetCurrentParam(int nIndex);

  // Takes the text with its parameters, optional part and repeat flag;
  // nothing highlighted.
  void Parse(const CString& strText);
  // The index SetCurrentParam highlights for nIndex.
  int ResolveParam(int nIndex) const;
  // The text in fonts, left to right, covering it once.
  std::vector<Segment> Layout() const;
  // The tip's size for the text in its fonts, measured in pDC.
  CSize Measure(CDC* pDC);
  BOOL HasOptionalPart() const { return m_nOptStart >= 0 && m_nOptEnd >= 0; }
  int GetParamCount() const { return static_cast<int>(m_aParams.size()); }
  Range GetParam(int nIndex) const { return m_aParams[static_cast<size_t>(nIndex)]; }

  void Draw(CDC* pDC, const CRect& rcClient, const CRect& rcPaint) override;

  BYTE m_bRepeatLast = FALSE;
  // Cleared by Show; nothing reads it.
  BYTE m_bShowFlag = FALSE;
  int m_nCurParam = -1;
  CFont m_fontNormal;
  CFont m_fontNormal2;
  CFont m_fontBold;
  CFont m_fontItalic;
  CFont m_fontBoldItalic;
  CString m_strText;
  std::vector<Range> m_aParams;
  int m_nOptStart = -1;
  int m_nOptEnd = -1;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  CFont* FontOf(FontKind kind);
  // Measures again and takes the new size, keeping the position.
  void Resize();
};
