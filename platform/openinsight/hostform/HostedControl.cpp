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

// --- VariantArg ---

VariantArg::VariantArg(int n) : VariantArg(static_cast<long>(n)) {}

VariantArg::VariantArg(long n)
{
    VariantInit(&v_);
    V_VT(&v_) = VT_I4;
    V_I4(&v_) = n;
}

VariantArg::VariantArg(double d)
{
    VariantInit(&v_);
    V_VT(&v_) = VT_R8;
    V_R8(&v_) = d;
}

VariantArg::VariantArg(bool b)
{
    VariantInit(&v_);
    V_VT(&v_) = VT_BOOL;
    V_BOOL(&v_) = b ? VARIANT_TRUE : VARIANT_FALSE;
}

VariantArg::VariantArg(const wchar_t* s)
{
    VariantInit(&v_);
    V_VT(&v_) = VT_BSTR;
    V_BSTR(&v_) = SysAllocString(s);
}

VariantArg::VariantArg(const std::wstring& s)
{
    VariantInit(&v_);
    V_VT(&v_) = VT_BSTR;
    V_BSTR(&v_) = SysAllocStringLen(s.data(), static_cast<UINT>(s.size()));
}

VariantArg::VariantArg(const VARIANT& v)
{
    VariantInit(&v_);
    VariantCopy(&v_, const_cast<VARIANT*>(&v));
}

VariantArg::VariantArg(const VariantArg& other) : VariantArg(other.v_) {}

VariantArg::~VariantArg() { VariantClear(&v_); }

// --- DispResult ---

zel::testing::OwnedVariant DispResult::As(VARTYPE vt) const
{
    VARIANT out;
    VariantInit(&out);
    if (FAILED(VariantChangeType(&out, const_cast<VARIANT*>(&value.get()), 0, vt)))
        VariantInit(&out);
    zel::testing::OwnedVariant owned(out);
    VariantClear(&out);
    return owned;
}

std::wstring DispResult::Text() const
{
    zel::testing::OwnedVariant v = As(VT_BSTR);
    return v.vt() == VT_BSTR && V_BSTR(&v.get()) ? std::wstring(V_BSTR(&v.get())) : std::wstring();
}

long DispResult::Long() const
{
    zel::testing::OwnedVariant v = As(VT_I4);
    return v.vt() == VT_I4 ? V_I4(&v.get()) : 0;
}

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
    *dispid = DISPID_UNKNOWN;
    if (!dispatch_)
        return E_NOINTERFACE;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    return dispatch_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, dispid);
}

DispResult HostedControl::Invoke(DISPID dispid, WORD flags, const std::vector<VARIANT>& args) const
{
    DispResult r;
    if (!dispatch_) {
        r.hr = E_NOINTERFACE;
        return r;
    }
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params = {reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        params.rgdispidNamedArgs = &put;
        params.cNamedArgs = 1;
    }
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO info = {};
    r.hr = dispatch_->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, &result, &info,
                             &r.argError);
    r.value = zel::testing::OwnedVariant(result);
    VariantClear(&result);
    if (r.hr == DISP_E_EXCEPTION) {
        if (info.pfnDeferredFillIn)
            info.pfnDeferredFillIn(&info);
        r.scode = info.scode;
        r.code = info.wCode;
        if (info.bstrSource)
            r.source = info.bstrSource;
        if (info.bstrDescription)
            r.description = info.bstrDescription;
    }
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrHelpFile);
    return r;
}

DispResult HostedControl::GetProperty(const wchar_t* name) const
{
    DISPID id;
    DispResult r;
    r.hr = IdOfName(name, &id);
    if (FAILED(r.hr))
        return r;
    return Invoke(id, DISPATCH_PROPERTYGET, {});
}

DispResult HostedControl::SetProperty(const wchar_t* name, const VariantArg& value) const
{
    DISPID id;
    DispResult r;
    r.hr = IdOfName(name, &id);
    if (FAILED(r.hr))
        return r;
    return Invoke(id, DISPATCH_PROPERTYPUT, {value.get()});
}

DispResult HostedControl::Call(const wchar_t* name, std::initializer_list<VariantArg> args) const
{
    DISPID id;
    DispResult r;
    r.hr = IdOfName(name, &id);
    if (FAILED(r.hr))
        return r;
    std::vector<VARIANT> values;
    for (const VariantArg& a : args)
        values.push_back(a.get());
    return Invoke(id, DISPATCH_METHOD, values);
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
