#include "core/oledll/ZELParentWnd.h"

CMap<HWND, HWND, CZELParentWnd*, CZELParentWnd*> CZELParentWnd::s_mapForms;

void CZELParentWnd::DeleteAll() {
  // Take the objects out first: a destructor may look at the map.
  CArray<CZELParentWnd*, CZELParentWnd*> objects;
  POSITION pos = s_mapForms.GetStartPosition();
  while (pos) {
    HWND hForm = nullptr;
    CZELParentWnd* pWnd = nullptr;
    s_mapForms.GetNextAssoc(pos, hForm, pWnd);
    objects.Add(pWnd);
  }
  s_mapForms.RemoveAll();
  for (INT_PTR i = 0; i < objects.GetSize(); ++i) delete objects[i];
}

void CZELParentWnd::PaintBackground(CDC* pDC) {
  HWND hWnd = GetSafeHwnd();
  if (hWnd == nullptr || pDC == nullptr) return;
  WNDPROC pfn = m_pfnSuper != nullptr
                    ? m_pfnSuper
                    : reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC));
  ::CallWindowProcW(pfn, hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), 0);
}
