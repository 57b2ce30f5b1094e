// A text that opens a web or mail address, kept in the control's tooltip.
#pragma once

#include "xtp/commandbars/XTPControl.h"

class CXTPControlHyperlink : public CXTPControl {
  DECLARE_SERIAL(CXTPControlHyperlink)

 public:
  typedef HINSTANCE(WINAPI* PFNSHELLEXECUTE)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
  // What opens an address (a test seam; null restores the shell's).
  static void SetShellExecute(PFNSHELLEXECUTE pfn);
  // Only http, https and mailto addresses may be opened: a stored layout or
  // a caption from outside must not start a program.
  static BOOL IsOpenableAddress(const CString& strAddress);

  CXTPControlHyperlink();

  // Opens the tooltip text; nothing else of the base execution runs.
  void OnExecute() override;
  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
  void OnMouseMove(CPoint point) override;

  HCURSOR m_hCursor = nullptr;  // shared system cursor
};
