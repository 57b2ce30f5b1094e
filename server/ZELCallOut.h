// Balloons: the one tracking balloon tooltip each control owns, anchored to a
// point of its form, and the control-side steps that show, move and hide it
// and keep per form the controls whose balloon is up.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "server/shared/ZELMessages.h"
#include "mfc/Core.h"
#include "mfc/win/ToolTip.h"

class CZELCallOut;

// The control window's timer that ends a balloon's time-out.
inline constexpr UINT_PTR ZEL_CALLOUT_TIMER_ID = 1001;

// The control's side of its balloon (the control base implements it).
class CZELCallOutSite {
 public:
  virtual ~CZELCallOutSite() = default;
  virtual CZELCallOut& GetCallOutCtrl() = 0;
  // The anchor's offset from the control window's top-left corner.
  virtual POINT& GetCallOutOffset() = 0;
  // The control's own window: owner of the balloon, its timer and messages.
  virtual HWND GetCallOutOwner() = 0;
  virtual HWND GetCallOutForm() = 0;
  virtual void InvalidateCallOutOwner() = 0;
  // The screen point the balloon points at.
  virtual void GetCallOutAnchor(POINT& pt) = 0;
  // The user closed the balloon with a click.
  virtual void OnCallOutClicked(BOOL bCloseButton, UINT nButtonMsg, BOOL bShift, BOOL bCtrl) = 0;
};

class CZELCallOut : public CToolTipCtrl {
 public:
  CZELCallOut();
  ~CZELCallOut() override;

  // The balloon window, owned by the site's control window.
  BOOL CreateCallOut(CZELCallOutSite* pSite);

  // Shows (or re-shows) the balloon pointing at the screen point. Nothing
  // without a window or with an empty text.
  void Show(LPCTSTR lpszText, LPCTSTR lpszTitle, int nIcon, int x, int y);
  // Moves a visible balloon.
  void Move(int x, int y);
  // Tracking off, with the hiding flag set around it; only when visible.
  void HideByProgram();
  BOOL IsShown() const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  BYTE m_bHiding = 0;
  BYTE m_bClicked = 0;
  BYTE m_bPressPending = 0;
  BYTE m_bHasTitle = 0;
  int m_x = 0;
  int m_y = 0;
  DWORD m_nPress = 0;
  TOOLINFO m_ti;

 private:
  void SetToolText(const CString& strText);
  void TrackOff();
  void DeleteTool();
};

namespace zel {

// The fields of a balloon text: text @FM title @FM icon @FM time-out (ms).
struct ZEL_CALLOUT_CONFIG {
  CString strText;  // @TM still in it; CZELCallOut::Show breaks the lines
  CString strTitle;
  int nIcon = 0;
  int nTimeOut = 0;
};
ZEL_CALLOUT_CONFIG ParseCallOutConfig(const CString& strConfig);

// The host's icon number as the tooltip's title icon: TTI_NONE for any number
// the tooltip does not define (it would take one as an icon handle).
int ClampCallOutIcon(int nIcon);

// Per form, the controls whose balloon is visible.
using CallOutList = CList<CZELCallOutSite*, CZELCallOutSite*>;
using CallOutMap = CMap<HWND, HWND, CallOutList*, CallOutList*>;

// The control base's balloon steps.
void ShowCallOut(CZELCallOutSite& site, LPCTSTR lpszConfig, int x, int y);
void HideCallOut(CZELCallOutSite& site);
void UpdateCallOutPosition(CZELCallOutSite& site);
// The control window's top-left corner plus the stored offset.
void GetDefaultCallOutAnchor(CZELCallOutSite& site, POINT& pt);
// The form moved or scrolled: every listed balloon follows or hides.
void UpdateFormCallOuts(HWND hWndForm);
// What a balloon click reports as its button: "Close" when the close button
// closed it, else "Left", "Right" or "Middle" for the press, else empty.
LPCWSTR CallOutButtonName(BOOL bClosed, UINT nMessage);
// WM_TIMER 1001 and ZEL_WM_CALLOUT_CLICKED at the control's window; TRUE when
// the message was one of them (*pResult then holds the answer).
BOOL HandleCallOutMessage(CZELCallOutSite& site, UINT message, WPARAM wParam, LPARAM lParam,
                          LRESULT* pResult);
// The form's list, or null.
const CallOutList* FindFormCallOuts(HWND hWndForm);

}  // namespace zel

extern zel::CallOutMap g_mapFormToCallOuts;
