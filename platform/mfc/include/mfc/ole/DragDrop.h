// OLE drag and drop: the drop source of a drag (its loop decisions) and the
// drop target of a window (its events in the window's client coordinates).
// No C++ exception leaves the IDropSource or IDropTarget methods.
#pragma once

#include <windows.h>

#include <ole2.h>

#include "mfc/core/Geometry.h"
#include "mfc/ole/DataObject.h"
#include "mfc/win/CmdTarget.h"

class CWnd;

class COleDropSource : public CCmdTarget {
  DECLARE_DYNAMIC(COleDropSource)
 public:
  COleDropSource();
  ~COleDropSource() override;

  // Before the drag loop: waits while the pointer stays in m_rectStartDrag
  // (with pWnd capturing the mouse) and the system's drag delay has not
  // passed. FALSE when the button went up, another went down or Escape was
  // pressed first: there is no drag.
  virtual BOOL OnBeginDrag(CWnd* pWnd);
  // Escape: DRAGDROP_S_CANCEL; the button that started the drag released:
  // DRAGDROP_S_DROP; else S_OK.
  virtual SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState);
  // DRAGDROP_S_USEDEFAULTCURSORS.
  virtual SCODE GiveFeedback(DROPEFFECT dropEffect);

  CRect m_rectStartDrag;  // screen coordinates
  BOOL m_bDragStarted;
  DWORD m_dwButtonDrop;  // MK_LBUTTON, MK_RBUTTON or MK_MBUTTON

  LPDROPSOURCE GetDropSource() { return &m_xDropSource; }

 private:
  struct XDropSource : IDropSource {
    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    STDMETHOD(QueryContinueDrag)(BOOL fEscapePressed, DWORD grfKeyState) override;
    STDMETHOD(GiveFeedback)(DWORD dwEffect) override;
    COleDropSource* Outer();
  } m_xDropSource;
};

class COleDropTarget : public CCmdTarget {
  DECLARE_DYNAMIC(COleDropTarget)
 public:
  COleDropTarget();
  // Revokes a registration that is still in place.
  ~COleDropTarget() override;

  // Makes this the drop target of pWnd's window; it is revoked at the latest
  // when the window is destroyed. FALSE when the system refuses (no OLE on
  // this thread, a target registered already, no window).
  BOOL Register(CWnd* pWnd);
  virtual void Revoke();

  // Points are in pWnd's client coordinates. Enter and over answer the effect
  // a drop would have (default DROPEFFECT_NONE); OLE narrows it to what the
  // source allows.
  virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                 CPoint point);
  virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                CPoint point);
  virtual void OnDragLeave(CWnd* pWnd);
  // The default of OnDropEx answers -1, so that OnDrop runs (default FALSE).
  virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
  virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                              DROPEFFECT dropList, CPoint point);
  // Called before OnDragEnter and OnDragOver. The default scrolls a window
  // with WS_VSCROLL or WS_HSCROLL while the point lies within nScrollInset
  // pixels of its client edge: after nScrollDelay milliseconds, then every
  // nScrollInterval, one line (WM_VSCROLL/WM_HSCROLL SB_LINE*), answering
  // DROPEFFECT_SCROLL with copy (Ctrl) or move; elsewhere DROPEFFECT_NONE.
  // While it answers DROPEFFECT_SCROLL, OnDragOver is not called.
  virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

  // The defaults of the system (DD_DEFSCROLL*), read from the profile's
  // "windows" section ("DragScrollInset", "DragScrollDelay",
  // "DragScrollInterval") when the first target is made.
  static int nScrollInset;
  static UINT nScrollDelay;
  static UINT nScrollInterval;

  HWND m_hWnd;  // the registered window, null when none

  LPDROPTARGET GetDropTarget() { return &m_xDropTarget; }

 protected:
  COleDataObject m_dataObject;  // the drag's data while it is over the window
  DROPEFFECT m_dropEffectLast;
  DWORD m_dwScrollStart;  // tick the pointer entered the scroll area, 0: outside
  DWORD m_dwLastScroll;

 private:
  struct XDropTarget : IDropTarget {
    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    STDMETHOD(DragEnter)
    (IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
    STDMETHOD(DragOver)(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
    STDMETHOD(DragLeave)() override;
    STDMETHOD(Drop)(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
    COleDropTarget* Outer();
  } m_xDropTarget;

  CWnd* WindowOf() const;
  CPoint ClientPoint(POINTL pt) const;
};
