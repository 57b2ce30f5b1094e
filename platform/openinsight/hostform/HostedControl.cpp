#include "HostedControl.h"

#include "FormImage.h"

#include <olectl.h>

#include <utility>

namespace zel::host {

namespace {

template <class I>
I* Query(IUnknown* unknown, REFIID iid)
{
    I* p = nullptr;
    if (!unknown || FAILED(unknown->QueryInterface(iid, reinterpret_cast<void**>(&p))))
        return nullptr;
    return p;
}

LPARAM KeyLParam(UINT message, UINT key)
{
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    LPARAM lp = 1 | (static_cast<LPARAM>(scan & 0xFF) << 16);
    if (message == WM_KEYUP || message == WM_SYSKEYUP)
        lp |= (1u << 30) | (1u << 31);
    return lp;
}

} // namespace

// --- HostedControl ---

HostedControl::HostedControl(std::wstring progId, HWND host, IUnknown* unknown)
    : progId_(std::move(progId)), host_(host), unknown_(unknown)
{
    dispatch_ = Query<IDispatch>(unknown_, IID_IDispatch);
    if (auto* inPlace = Query<IOleInPlaceObject>(unknown_, IID_IOleInPlaceObject)) {
        HWND window = nullptr;
        if (SUCCEEDED(inPlace->GetWindow(&window)))
            window_ = window;
        inPlace->Release();
    }
}

HostedControl::~HostedControl()
{
    if (eventsPoint_) {
        eventsPoint_->Unadvise(eventsCookie_);
        eventsPoint_->Release();
    }
    if (sink_)
        sink_->Release();
    if (dispatch_)
        dispatch_->Release();
    if (unknown_)
        unknown_->Release();
    if (host_ && IsWindow(host_))
        DestroyWindow(host_);
}

HRESULT HostedControl::IdOfName(const wchar_t* name, DISPID* dispid) const
{
    return zel::testing::DispatchDriver(dispatch_).IdOfName(name, dispid);
}

DispResult HostedControl::Invoke(DISPID dispid, WORD flags, const std::vector<VARIANT>& args) const
{
    return zel::testing::DispatchDriver(dispatch_).Invoke(dispid, flags, args);
}

DispResult HostedControl::GetProperty(const wchar_t* name) const
{
    return zel::testing::DispatchDriver(dispatch_).GetProperty(name);
}

DispResult HostedControl::SetProperty(const wchar_t* name, const VariantArg& value) const
{
    return zel::testing::DispatchDriver(dispatch_).SetProperty(name, value);
}

DispResult HostedControl::GetIndexed(const wchar_t* name, const VariantArg& index) const
{
    return zel::testing::DispatchDriver(dispatch_).GetIndexed(name, index);
}

DispResult HostedControl::SetIndexed(const wchar_t* name, const VariantArg& index,
                                     const VariantArg& value) const
{
    return zel::testing::DispatchDriver(dispatch_).SetIndexed(name, index, value);
}

DispResult HostedControl::Call(const wchar_t* name, std::initializer_list<VariantArg> args) const
{
    return zel::testing::DispatchDriver(dispatch_).Call(name, args);
}

HRESULT HostedControl::RecordEvents()
{
    if (eventsPoint_)
        return S_FALSE;
    auto* classInfo = Query<IProvideClassInfo2>(unknown_, IID_IProvideClassInfo2);
    if (!classInfo)
        return E_NOINTERFACE;
    IID iid = IID_NULL;
    HRESULT hr = classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &iid);
    classInfo->Release();
    if (FAILED(hr))
        return hr;
    auto* container = Query<IConnectionPointContainer>(unknown_, IID_IConnectionPointContainer);
    if (!container)
        return E_NOINTERFACE;
    IConnectionPoint* point = nullptr;
    hr = container->FindConnectionPoint(iid, &point);
    container->Release();
    if (FAILED(hr))
        return hr;
    auto* sink = zel::testing::RecordingSink::Create(iid);
    DWORD cookie = 0;
    hr = point->Advise(sink, &cookie);
    if (FAILED(hr)) {
        sink->Release();
        point->Release();
        return hr;
    }
    eventsIid_ = iid;
    eventsPoint_ = point;
    eventsCookie_ = cookie;
    sink_ = sink;
    return S_OK;
}

const std::vector<zel::testing::RecordedInvoke>& HostedControl::events() const
{
    static const std::vector<zel::testing::RecordedInvoke> none;
    return sink_ ? sink_->calls : none;
}

void HostedControl::ClearEvents()
{
    if (sink_)
        sink_->calls.clear();
}

DISPID HostedControl::EventIdOfName(const wchar_t* name) const
{
    DISPID dispid = DISPID_UNKNOWN;
    auto* classInfo = Query<IProvideClassInfo>(unknown_, IID_IProvideClassInfo);
    if (!classInfo)
        return dispid;
    ITypeInfo* coclass = nullptr;
    if (SUCCEEDED(classInfo->GetClassInfo(&coclass)) && coclass) {
        TYPEATTR* attr = nullptr;
        const UINT count = SUCCEEDED(coclass->GetTypeAttr(&attr)) ? attr->cImplTypes : 0;
        if (attr)
            coclass->ReleaseTypeAttr(attr);
        for (UINT i = 0; i < count && dispid == DISPID_UNKNOWN; ++i) {
            INT flags = 0;
            HREFTYPE ref = 0;
            ITypeInfo* events = nullptr;
            if (FAILED(coclass->GetImplTypeFlags(i, &flags)) ||
                (flags & (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE)) !=
                    (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE) ||
                FAILED(coclass->GetRefTypeOfImplType(i, &ref)) ||
                FAILED(coclass->GetRefTypeInfo(ref, &events)))
                continue;
            LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
            if (FAILED(events->GetIDsOfNames(names, 1, &dispid)))
                dispid = DISPID_UNKNOWN;
            events->Release();
        }
        coclass->Release();
    }
    classInfo->Release();
    return dispid;
}

void HostedControl::SetEventHandler(std::function<HRESULT(DISPID, DISPPARAMS*)> handler)
{
    if (sink_)
        sink_->onInvoke = std::move(handler);
}

LRESULT HostedControl::SendMouse(UINT message, POINT point, WPARAM keys) const
{
    return SendMessageW(window_, message, keys, MAKELPARAM(point.x, point.y));
}

bool HostedControl::PostMouse(UINT message, POINT point, WPARAM keys) const
{
    return window_ && PostMessageW(window_, message, keys, MAKELPARAM(point.x, point.y));
}

void HostedControl::Click(POINT point) const
{
    if (!window_)
        return;
    const LRESULT activate =
        SendMessageW(window_, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(GetAncestor(window_, GA_ROOT)),
                     MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    if (activate == MA_ACTIVATEANDEAT || activate == MA_NOACTIVATEANDEAT)
        return;
    SendMouse(WM_LBUTTONDOWN, point, MK_LBUTTON);
    SendMouse(WM_LBUTTONUP, point, 0);
}

LRESULT HostedControl::SendKey(UINT message, UINT key) const
{
    return SendMessageW(window_, message, key, KeyLParam(message, key));
}

bool HostedControl::PostKey(UINT message, UINT key) const
{
    return window_ && PostMessageW(window_, message, key, KeyLParam(message, key));
}

bool HostedControl::InputClick(POINT point) const
{
    if (!window_)
        return false;
    ClientToScreen(window_, &point);
    if (!SetCursorPos(point.x, point.y))
        return false;
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].type = INPUT_MOUSE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    return SendInput(2, inputs, sizeof(INPUT)) == 2;
}

bool HostedControl::InputKey(UINT key) const
{
    INPUT inputs[2] = {};
    for (INPUT& in : inputs) {
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = static_cast<WORD>(key);
        in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    return SendInput(2, inputs, sizeof(INPUT)) == 2;
}

bool HostedControl::Print(HDC dc, UINT message, bool children) const
{
    if (!window_)
        return false;
    if (children)
        return ComposeWindow(window_, dc, message == WM_PRINTCLIENT);
    if (message == WM_PRINTCLIENT)
        SendMessageW(window_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    else
        SendMessageW(window_, WM_PRINT, reinterpret_cast<WPARAM>(dc),
                     PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
    return true;
}

std::unique_ptr<zel::testing::DibTarget> HostedControl::Capture(UINT message, bool children) const
{
    if (!window_)
        return nullptr;
    RECT r;
    if (message == WM_PRINTCLIENT) {
        GetClientRect(window_, &r);
    } else {
        GetWindowRect(window_, &r);
        OffsetRect(&r, -r.left, -r.top);
    }
    if (r.right <= 0 || r.bottom <= 0)
        return nullptr;
    auto dib = std::make_unique<zel::testing::DibTarget>(r.right, r.bottom);
    if (!Print(dib->dc(), message, children))
        return nullptr;
    return dib;
}

} // namespace zel::host
