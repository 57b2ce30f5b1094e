// The accessibility base of bars, controls, the ribbon and the tab manager:
// an IAccessible whose members call virtual operations that derived classes
// override, and the accessibility functions of the system bound at run time.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPAccessible {
 public:
  CXTPAccessible();
  virtual ~CXTPAccessible();
  CXTPAccessible(const CXTPAccessible&) = delete;
  CXTPAccessible& operator=(const CXTPAccessible&) = delete;

  // The IAccessible members, in the interface's order; E_NOTIMPL unless a
  // derived class answers (S_FALSE: no focus, no selection).
  virtual HRESULT GetAccessibleParent(IDispatch** ppdispParent);
  virtual HRESULT GetAccessibleChildCount(long* pcountChildren);
  virtual HRESULT GetAccessibleChild(VARIANT varChild, IDispatch** ppdispChild);
  virtual HRESULT GetAccessibleName(VARIANT varChild, BSTR* pszName);
  virtual HRESULT GetAccessibleValue(VARIANT varChild, BSTR* pszValue);
  virtual HRESULT GetAccessibleDescription(VARIANT varChild, BSTR* pszDescription);
  virtual HRESULT GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole);
  virtual HRESULT GetAccessibleState(VARIANT varChild, VARIANT* pvarState);
  virtual HRESULT GetAccessibleHelp(VARIANT varChild, BSTR* pszHelp);
  virtual HRESULT GetAccessibleHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic);
  virtual HRESULT GetAccessibleKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut);
  virtual HRESULT GetAccessibleFocus(VARIANT* pvarChild);
  virtual HRESULT GetAccessibleSelection(VARIANT* pvarChildren);
  virtual HRESULT GetAccessibleDefaultAction(VARIANT varChild, BSTR* pszDefaultAction);
  virtual HRESULT AccessibleSelect(long flagsSelect, VARIANT varChild);
  virtual HRESULT AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                     VARIANT varChild);
  virtual HRESULT AccessibleNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt);
  virtual HRESULT AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild);
  virtual HRESULT AccessibleDoDefaultAction(VARIANT varChild);
  virtual HRESULT PutAccessibleName(VARIANT varChild, BSTR szName);
  virtual HRESULT PutAccessibleValue(VARIANT varChild, BSTR szValue);
  // The command target whose COM identity the interface shares. A derived
  // class answers itself before the interface is handed out; null here.
  virtual CCmdTarget* GetAccessible();

  // Raises a WinEvent; nothing when the system lacks NotifyWinEvent.
  void NotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild);
  // The IDispatch of the window's standard accessible object; E_FAIL
  // without the accessibility library.
  HRESULT AccessibleObjectFromWindow(HWND hwnd, void** ppvObject);
  // The answer to WM_GETOBJECT with the object's IAccessible; E_FAIL
  // without the accessibility library.
  LRESULT LresultFromObject(WPARAM wParam, LPUNKNOWN punk);

  // 0 the object itself, n its n-th child; -1 for a null pointer or a
  // variant that holds no child id.
  static long ChildIdFromVariant(const VARIANT* pVariant);

  // The names other parts use for the same operations.
  static long GetChildIndex(const VARIANT* pVariant) { return ChildIdFromVariant(pVariant); }
  void AccessibleNotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild) {
    NotifyWinEvent(event, hwnd, idObject, idChild);
  }

  class XAccessible : public IAccessible {
   public:
    explicit XAccessible(CXTPAccessible* pOwner) : m_pOwner(pOwner) {}

    STDMETHOD(QueryInterface)(REFIID riid, void** ppvObject) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;

    STDMETHOD(GetTypeInfoCount)(UINT* pctinfo) override;
    STDMETHOD(GetTypeInfo)(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
    STDMETHOD(GetIDsOfNames)(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                             DISPID* rgDispId) override;
    STDMETHOD(Invoke)(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                      DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                      UINT* puArgErr) override;

    STDMETHOD(get_accParent)(IDispatch** ppdispParent) override;
    STDMETHOD(get_accChildCount)(long* pcountChildren) override;
    STDMETHOD(get_accChild)(VARIANT varChild, IDispatch** ppdispChild) override;
    STDMETHOD(get_accName)(VARIANT varChild, BSTR* pszName) override;
    STDMETHOD(get_accValue)(VARIANT varChild, BSTR* pszValue) override;
    STDMETHOD(get_accDescription)(VARIANT varChild, BSTR* pszDescription) override;
    STDMETHOD(get_accRole)(VARIANT varChild, VARIANT* pvarRole) override;
    STDMETHOD(get_accState)(VARIANT varChild, VARIANT* pvarState) override;
    STDMETHOD(get_accHelp)(VARIANT varChild, BSTR* pszHelp) override;
    STDMETHOD(get_accHelpTopic)(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic) override;
    STDMETHOD(get_accKeyboardShortcut)(VARIANT varChild, BSTR* pszKeyboardShortcut) override;
    STDMETHOD(get_accFocus)(VARIANT* pvarChild) override;
    STDMETHOD(get_accSelection)(VARIANT* pvarChildren) override;
    STDMETHOD(get_accDefaultAction)(VARIANT varChild, BSTR* pszDefaultAction) override;
    STDMETHOD(accSelect)(long flagsSelect, VARIANT varChild) override;
    STDMETHOD(accLocation)(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                           VARIANT varChild) override;
    STDMETHOD(accNavigate)(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    STDMETHOD(accHitTest)(long xLeft, long yTop, VARIANT* pvarChild) override;
    STDMETHOD(accDoDefaultAction)(VARIANT varChild) override;
    STDMETHOD(put_accName)(VARIANT varChild, BSTR szName) override;
    STDMETHOD(put_accValue)(VARIANT varChild, BSTR szValue) override;

   private:
    CXTPAccessible* m_pOwner;
  };

  // A derived class lists it in its interface map as the IAccessible part:
  //   INTERFACE_PART(CMyBar, IID_IAccessible, Accessible)
  XAccessible m_xAccessible;

 private:
  // Loads the accessibility library and looks pfnName up; FALSE when it
  // cannot be had (a failed load is tried again on the next call).
  BOOL BindOleacc(FARPROC* ppfn, LPCSTR lpszName);

  typedef void(WINAPI* PFNNOTIFYWINEVENT)(DWORD, HWND, LONG, LONG);
  typedef LRESULT(WINAPI* PFNLRESULTFROMOBJECT)(REFIID, WPARAM, LPUNKNOWN);
  typedef HRESULT(WINAPI* PFNACCESSIBLEOBJECTFROMWINDOW)(HWND, DWORD, REFIID, void**);

  PFNNOTIFYWINEVENT m_pNotifyWinEvent = nullptr;
  PFNLRESULTFROMOBJECT m_pLresultFromObject = nullptr;
  PFNACCESSIBLEOBJECTFROMWINDOW m_pAccessibleObjectFromWindow = nullptr;
  HMODULE m_hUser32 = nullptr;  // (HMODULE)-1: NotifyWinEvent is missing
  HMODULE m_hOleacc = nullptr;  // (HMODULE)-1: unusable; else loaded by this object
};

// The accessibility library's file name ("oleacc.dll"; null restores it).
// Tests only: one that is missing or lacks the functions.
void XTPSetOleaccNameForTesting(LPCWSTR lpszName);
