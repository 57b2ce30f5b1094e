// Rich text (RTF) or plain text measured and drawn without a window,
// through the windowless rich-edit text services of "RICHED20.dll". The
// renderer is their text host and answers with fixed defaults: no window,
// no caret, no scroll bars, transparent, word-wrapping multi-line rich text.
#pragma once

#include <windows.h>

#include <richedit.h>
#include <textserv.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/ole/ComIdentity.h"
#include "mfc/ole/InterfaceMap.h"

class CXTPRichRender : public CCmdTarget, public zel::mfc::CComIdentity {
 public:
  // Loads the library and creates the text services; without them every
  // operation does nothing.
  CXTPRichRender();
  ~CXTPRichRender() override;
  CXTPRichRender(const CXTPRichRender&) = delete;
  CXTPRichRender& operator=(const CXTPRichRender&) = delete;

  // Rich text when it starts with "{" (plain text when that loads nothing),
  // else plain text; the character count the engine reports.
  int SetText(LPCWSTR lpszText);
  // The narrowest width at which the text is no taller than at nMaxWidth,
  // with its height, in the DC's units; (0, 0) without text services.
  CSize GetTextExtent(CDC* pDC, int nMaxWidth);
  // TxDraw of the content into the rectangle; nothing without text services.
  void DrawText(CDC* pDC, LPCRECT lpRect);

  // For direct messages such as EM_SETCHARFORMAT.
  ITextServices* GetTextService() const { return m_pTextService; }
  // Takes one reference to pTextService (released with the renderer).
  void SetTextService(ITextServices* pTextService);

  // The defaults handed to the engine.
  CHARFORMATW& GetDefaultCharFormat() { return m_charFormat; }
  PARAFORMAT& GetDefaultParaFormat() { return m_paraFormat; }
  CSize GetRequestedSize() const { return CSize(m_nRequestedWidth, m_nRequestedHeight); }

  // Control words and nesting within what a text is read as rich text with
  // (names of at most 32 letters, parameters of at most 10 digits, groups
  // at most 30 deep).
  static BOOL IsRichTextWithinLimits(LPCWSTR lpszText);

  static DWORD CALLBACK EditStreamCallback(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb);

  DECLARE_INTERFACE_MAP()

 public:
  class XTextHost : public ITextHost {
   public:
    STDMETHOD(QueryInterface)(REFIID iid, LPVOID* ppvObj) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;

    HDC TxGetDC() override;
    INT TxReleaseDC(HDC hdc) override;
    WINBOOL TxShowScrollBar(INT fnBar, WINBOOL fShow) override;
    WINBOOL TxEnableScrollBar(INT fuSBFlags, INT fuArrowflags) override;
    WINBOOL TxSetScrollRange(INT fnBar, LONG nMinPos, INT nMaxPos, WINBOOL fRedraw) override;
    WINBOOL TxSetScrollPos(INT fnBar, INT nPos, WINBOOL fRedraw) override;
    void TxInvalidateRect(LPCRECT prc, WINBOOL fMode) override;
    void TxViewChange(WINBOOL fUpdate) override;
    WINBOOL TxCreateCaret(HBITMAP hbmp, INT xWidth, INT yHeight) override;
    WINBOOL TxShowCaret(WINBOOL fShow) override;
    WINBOOL TxSetCaretPos(INT x, INT y) override;
    WINBOOL TxSetTimer(UINT idTimer, UINT uTimeout) override;
    void TxKillTimer(UINT idTimer) override;
    void TxScrollWindowEx(INT dx, INT dy, LPCRECT lprcScroll, LPCRECT lprcClip, HRGN hrgnUpdate,
                          LPRECT lprcUpdate, UINT fuScroll) override;
    void TxSetCapture(WINBOOL fCapture) override;
    void TxSetFocus() override;
    void TxSetCursor(HCURSOR hcur, WINBOOL fText) override;
    WINBOOL TxScreenToClient(LPPOINT lppt) override;
    WINBOOL TxClientToScreen(LPPOINT lppt) override;
    HRESULT TxActivate(LONG* plOldState) override;
    HRESULT TxDeactivate(LONG lNewState) override;
    HRESULT TxGetClientRect(LPRECT prc) override;
    HRESULT TxGetViewInset(LPRECT prc) override;
    HRESULT TxGetCharFormat(const CHARFORMATW** ppCF) override;
    HRESULT TxGetParaFormat(const PARAFORMAT** ppPF) override;
    COLORREF TxGetSysColor(int nIndex) override;
    HRESULT TxGetBackStyle(TXTBACKSTYLE* pstyle) override;
    HRESULT TxGetMaxLength(DWORD* plength) override;
    HRESULT TxGetScrollBars(DWORD* pdwScrollBar) override;
    HRESULT TxGetPasswordChar(TCHAR* pch) override;
    HRESULT TxGetAcceleratorPos(LONG* pcp) override;
    HRESULT TxGetExtent(LPSIZEL lpExtent) override;
    HRESULT OnTxCharFormatChange(const CHARFORMATW* pcf) override;
    HRESULT OnTxParaFormatChange(const PARAFORMAT* ppf) override;
    HRESULT TxGetPropertyBits(DWORD dwMask, DWORD* pdwBits) override;
    HRESULT TxNotify(DWORD iNotify, void* pv) override;
    HIMC TxImmGetContext() override;
    void TxImmReleaseContext(HIMC himc) override;
    HRESULT TxGetSelectionBarWidth(LONG* lSelBarWidth) override;
  } m_xTextHost;
  friend class XTextHost;

 protected:
  // Lays the text out at nWidth through TxDraw; the engine asks for the
  // height it needs.
  void LayOut(HDC hDC, int nWidth);
  void FreeTextServices();

  ITextServices* m_pTextService = nullptr;
  CHARFORMATW m_charFormat;
  PARAFORMAT m_paraFormat;
  HMODULE m_hModule = nullptr;
  int m_nRequestedWidth = 0;
  int m_nRequestedHeight = 0;
  RECT m_rcLayout{0, 0, 0, 0};  // bounds of the drawing under way
};
