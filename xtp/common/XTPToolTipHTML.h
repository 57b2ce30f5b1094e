// The HTML tooltip style: the tip text shown by the system's WebBrowser
// control in a child window, as narrow as the content allows. The browser
// is hosted with scripts, Java, ActiveX controls, behaviours, frame
// downloads and client pull off; images stay allowed.
#pragma once

#include <windows.h>

#include <exdisp.h>
#include <mshtmdid.h>
#include <mshtmhst.h>
#include <ole2.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/ole/ComIdentity.h"
#include "mfc/ole/InterfaceMap.h"
#include "xtp/common/XTPToolTipContextToolTip.h"
#include "xtp/common/XTPToolTipContext.h"

// What the HTML tip asks of its browser child: the WebBrowser control, or
// a stand-in that tests put behind CHTMLToolTip::CreateBrowser.
class CXTPToolTipHTMLBrowser {
 public:
  virtual ~CXTPToolTipHTMLBrowser() = default;
  virtual HRESULT SetClientSite(IOleClientSite* pClientSite) = 0;
  virtual BOOL Navigate(LPCWSTR lpszUrl) = 0;
  // The ready state is complete.
  virtual BOOL IsReady() = 0;
  // The inner HTML of the document's body; FALSE without document or body.
  virtual BOOL SetBodyHtml(LPCWSTR lpszHtml) = 0;
  // Moves the child window (client coordinates of the tip).
  virtual void MoveTo(const CRect& rc) = 0;
  // The body's scroll width and height at the child's current size; FALSE
  // when the body has no text container.
  virtual BOOL GetScrollSize(CSize* pSize) = 0;
};

class CXTPToolTipContext::CHTMLToolTip : public CXTPToolTipContextToolTip,
                                         public zel::mfc::CComIdentity {
 public:
  // The download-control ambient the client site answers.
  static constexpr DWORD kDownloadControl =
      DLCTL_DLIMAGES | DLCTL_NO_SCRIPTS | DLCTL_NO_JAVA | DLCTL_NO_RUNACTIVEXCTLS |
      DLCTL_NO_DLACTIVEXCTLS | DLCTL_NO_BEHAVIORS | DLCTL_NO_FRAMEDOWNLOAD | DLCTL_NO_CLIENTPULL;

  explicit CHTMLToolTip(CXTPToolTipContext* pContext);
  ~CHTMLToolTip() override;

  CSize CalcToolSize(TOOLITEM* pToolItem) override;
  // The browser child shows the content.
  void DrawEntry(CDC* pDC, TOOLITEM* pToolItem, CRect rc) override;

  // The page the browser starts from, with the font and background of the
  // context; the face name loses what could end the style rule.
  CString FormatPage() const;
  static CString SanitizeFaceName(const CString& strFace);

  CXTPToolTipHTMLBrowser* GetBrowser() const { return m_pBrowser; }
  // Longest wait for the page, in milliseconds.
  DWORD m_dwReadyTimeout = 5000;

  DECLARE_INTERFACE_MAP()

  BEGIN_INTERFACE_PART(OleClientSite, IOleClientSite)
    STDMETHOD(SaveObject)() override;
    STDMETHOD(GetMoniker)(DWORD dwAssign, DWORD dwWhichMoniker, IMoniker** ppmk) override;
    STDMETHOD(GetContainer)(IOleContainer** ppContainer) override;
    STDMETHOD(ShowObject)() override;
    STDMETHOD(OnShowWindow)(BOOL fShow) override;
    STDMETHOD(RequestNewObjectLayout)() override;
  END_INTERFACE_PART(OleClientSite)

  BEGIN_INTERFACE_PART(DocHostUIHandler, IDocHostUIHandler)
    STDMETHOD(ShowContextMenu)(DWORD dwID, POINT* ppt, IUnknown* pcmdtReserved,
                               IDispatch* pdispReserved) override;
    STDMETHOD(GetHostInfo)(DOCHOSTUIINFO* pInfo) override;
    STDMETHOD(ShowUI)(DWORD dwID, IOleInPlaceActiveObject* pActiveObject,
                      IOleCommandTarget* pCommandTarget, IOleInPlaceFrame* pFrame,
                      IOleInPlaceUIWindow* pDoc) override;
    STDMETHOD(HideUI)() override;
    STDMETHOD(UpdateUI)() override;
    STDMETHOD(EnableModeless)(BOOL fEnable) override;
    STDMETHOD(OnDocWindowActivate)(BOOL fActivate) override;
    STDMETHOD(OnFrameWindowActivate)(BOOL fActivate) override;
    STDMETHOD(ResizeBorder)(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow,
                            BOOL fRameWindow) override;
    STDMETHOD(TranslateAccelerator)(LPMSG lpMsg, const GUID* pguidCmdGroup, DWORD nCmdID) override;
    STDMETHOD(GetOptionKeyPath)(LPOLESTR* pchKey, DWORD dw) override;
    STDMETHOD(GetDropTarget)(IDropTarget* pDropTarget, IDropTarget** ppDropTarget) override;
    STDMETHOD(GetExternal)(IDispatch** ppDispatch) override;
    STDMETHOD(TranslateUrl)(DWORD dwTranslate, LPWSTR pchURLIn, LPWSTR* ppchURLOut) override;
    STDMETHOD(FilterDataObject)(IDataObject* pDO, IDataObject** ppDORet) override;
  END_INTERFACE_PART(DocHostUIHandler)

  // The ambient properties of the client site: the download control.
  BEGIN_INTERFACE_PART(AmbientProperties, IDispatch)
    STDMETHOD(GetTypeInfoCount)(UINT* pctinfo) override;
    STDMETHOD(GetTypeInfo)(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
    STDMETHOD(GetIDsOfNames)(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                             DISPID* rgDispId) override;
    STDMETHOD(Invoke)(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                      DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                      UINT* puArgErr) override;
  END_INTERFACE_PART(AmbientProperties)

 protected:
  // The creation seam: the WebBrowser control in a visible child window of
  // the tip (id 0xE900, 200 x 200 at first); null when it cannot be made.
  virtual CXTPToolTipHTMLBrowser* CreateBrowser();
  // Pumps messages until the page is complete; FALSE after the timeout.
  BOOL WaitUntilReady();

  CXTPToolTipHTMLBrowser* m_pBrowser = nullptr;
};
