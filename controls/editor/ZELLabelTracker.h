// A table of one text per line: the labels of the Editor's source (what
// GoSub and GoTo jump to) and, in a second instance, the tokens of the
// precompiler dialect the colouring pass met. Lines are 0-based.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CLabelTracker {
 public:
  CLabelTracker() = default;
  virtual ~CLabelTracker();
  CLabelTracker(const CLabelTracker&) = delete;
  CLabelTracker& operator=(const CLabelTracker&) = delete;

  // Stores the label when the line has none (returning an empty text);
  // otherwise keeps the line's label and returns it.
  CString SetLabel(int nLine, LPCWSTR lpszLabel);
  // nCount < 0: every line from nLine on; 0: nLine alone; > 0: nLine to
  // nLine + nCount.
  void RemoveLabels(int nLine, int nCount);
  CString GetLabel(int nLine) const;
  // The line of the first label equal without regard to case; -1 when none.
  int FindLabel(LPCWSTR lpszLabel) const;
  // The greatest labelled line not after nLine; -1 when none.
  int NearestLabelLine(int nLine) const;
  // Every label followed by chSeparator, the last one without; in table order.
  CString GetLabelList(WCHAR chSeparator) const;
  // The labels sorted (A-Z folded) and joined by "|", as UTF-8; the tracker
  // owns it until the next change.
  const char* GetCompletionList();
  BOOL IsEmpty() const { return m_mapLabels.IsEmpty(); }
  int GetCount() const { return static_cast<int>(m_mapLabels.GetCount()); }
  // Whether the table changed since the last call.
  BOOL TakeDirty();

 protected:
  void Changed();

  BYTE m_bDirty = 0;
  char* m_pszCompletionList = nullptr;
  CMap<int, int, CString, CString> m_mapLabels;
};
