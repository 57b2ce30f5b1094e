#pragma once

#include <windows.h>

#include <ocidl.h>
#include <oleauto.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "zel/testing/DibTarget.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/RecordingSink.h"

namespace zel::host {

using zel::testing::DispResult;
using zel::testing::VariantArg;

// A control that a HostForm created in a container window by ProgID: its
// COM identity, its own window, calls by name, its events, input and images.
class HostedControl {
public:
    HostedControl(const HostedControl&) = delete;
    HostedControl& operator=(const HostedControl&) = delete;
    // Drops the event connection, releases the control and destroys the
    // container window (and with it the control's window).
    ~HostedControl();

    const std::wstring& progId() const { return progId_; }
    // The container window ("AtlAxWin" or "AtlAxWin100").
    HWND host() const { return host_; }
    // The control's own window (IOleInPlaceObject::GetWindow), null for a
    // window-less control.
    HWND window() const { return window_; }
    IUnknown* unknown() const { return unknown_; }
    IDispatch* dispatch() const { return dispatch_; }

    // --- By name through IDispatch (zel::testing::DispatchDriver) ---
    DispResult GetProperty(const wchar_t* name) const;
    // A put with the named argument DISPID_PROPERTYPUT.
    DispResult SetProperty(const wchar_t* name, const VariantArg& value) const;
    // A property taking one index argument.
    DispResult GetIndexed(const wchar_t* name, const VariantArg& index) const;
    DispResult SetIndexed(const wchar_t* name, const VariantArg& index,
                          const VariantArg& value) const;
    // A method call; args in declaration order (passed reversed, as Invoke wants).
    DispResult Call(const wchar_t* name, std::initializer_list<VariantArg> args = {}) const;
    DispResult Invoke(DISPID dispid, WORD flags, const std::vector<VARIANT>& args) const;
    // DISP_E_UNKNOWNNAME (or another failure) when the control has no such member.
    HRESULT IdOfName(const wchar_t* name, DISPID* dispid) const;

    // --- Events ---
    // Connects a recording sink to the control's default source interface
    // (IProvideClassInfo2 GUIDKIND_DEFAULT_SOURCE_DISP_IID, then
    // IConnectionPointContainer). S_OK once connected (again: S_FALSE).
    HRESULT RecordEvents();
    // The events received since RecordEvents or ClearEvents, in order.
    const std::vector<zel::testing::RecordedInvoke>& events() const;
    void ClearEvents();
    // Answers each event after it is recorded (as a host's handler does; it
    // may call the control back); null: S_OK. Needs RecordEvents first.
    void SetEventHandler(std::function<HRESULT(DISPID dispid, DISPPARAMS* params)> handler);
    const IID& eventsIid() const { return eventsIid_; }
    // The DISPID of an event of the control's default source interface by
    // name (from its type information); DISPID_UNKNOWN without one.
    DISPID EventIdOfName(const wchar_t* name) const;

    // --- Input to the control's window; points are client coordinates ---
    LRESULT SendMouse(UINT message, POINT point, WPARAM keys = 0) const;
    bool PostMouse(UINT message, POINT point, WPARAM keys = 0) const;
    // As the system delivers a left click: WM_MOUSEACTIVATE, then (unless
    // the window eats it) WM_LBUTTONDOWN and WM_LBUTTONUP, all sent.
    void Click(POINT point) const;
    // WM_KEYDOWN / WM_KEYUP / WM_CHAR... with the key's scan code and a
    // repeat count of 1 in lParam (bits 30 and 31 set for WM_KEYUP).
    LRESULT SendKey(UINT message, UINT key) const;
    bool PostKey(UINT message, UINT key) const;
    // Real input through SendInput (needs a display): the cursor moves to
    // the point and the left button goes down and up; a key is pressed and
    // released in the focus window. Answer false when the system refused.
    bool InputClick(POINT point) const;
    bool InputKey(UINT key) const;

    // --- Images ---
    // The control's window (frame included) with WM_PRINT (PRF_NONCLIENT |
    // PRF_CLIENT | PRF_ERASEBKGND), or its client area with WM_PRINTCLIENT,
    // at (0,0) of dc. With children, its visible child windows are printed
    // over it at their places.
    bool Print(HDC dc, UINT message = WM_PRINT, bool children = true) const;
    // The same into a new 32-bit DIB of the window's (or client's) size;
    // null without a window.
    std::unique_ptr<zel::testing::DibTarget> Capture(UINT message = WM_PRINT,
                                                     bool children = true) const;

private:
    friend class HostForm;
    HostedControl(std::wstring progId, HWND host, IUnknown* unknown);

    std::wstring progId_;
    HWND host_ = nullptr;
    HWND window_ = nullptr;
    IUnknown* unknown_ = nullptr;
    IDispatch* dispatch_ = nullptr;
    IID eventsIid_ = IID_NULL;
    IConnectionPoint* eventsPoint_ = nullptr;
    DWORD eventsCookie_ = 0;
    zel::testing::RecordingSink* sink_ = nullptr;
};

} // namespace zel::host
