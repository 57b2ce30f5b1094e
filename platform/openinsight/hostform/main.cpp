// ZelHostForm [--design] [--control ProgID[,x,y,w,h|,w,h|,bottom,h] [--set Name=Value]...]...
//             [--screenshot FILE.png]
//   Shows a host form until it is closed; with --screenshot the form is
//   rendered into FILE.png instead and the program ends. --design makes it a
//   form open in the designer (window class "WINDOW" instead of "RTI_PrCl").
//   Each --control places a control, created by its ProgID in an "AtlAxWin"
//   container window, at x,y with size w,h in the form's client area; with
//   w,h alone in the next cell, of that size, of the cells flowing in rows;
//   with bottom,h as a bar of height h along the form's bottom edge; without
//   any of these in the next cell of the default size. The form grows to
//   show every control.
//   Each --set gives the control before it a property value by name, as text
//   (the control converts it); Name(Index)=Value passes an index argument
//   too, and @RM, @FM, @VM, @SVM, @TM and @STM in the value are the host's
//   delimiters.
//   Exit code 0 on success, 1 when the form or the image could not be made,
//   2 for a bad command line, 3 when a control could not be created, 4 when
//   a property could not be set.
#include "HostForm.h"
#include "PropertySet.h"

#include <ole2.h>
#include <shellapi.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Placement { Cell, SizedCell, Rectangle, Bottom };

struct ControlSpec {
    std::wstring progId;
    Placement placement = Placement::Cell;
    RECT rect = {};
    std::vector<zel::host::PropertySet> properties;
};

bool ParseNumber(const std::wstring& text, long* n)
{
    wchar_t* end = nullptr;
    *n = std::wcstol(text.c_str(), &end, 10);
    return !text.empty() && *end == L'\0';
}

// "ProgID", "ProgID,x,y,w,h", "ProgID,w,h" or "ProgID,bottom,h", with a
// positive width and height.
bool ParseControl(const std::wstring& text, ControlSpec* spec)
{
    std::vector<std::wstring> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(L',', start);
        parts.push_back(text.substr(start, comma == std::wstring::npos ? comma : comma - start));
        if (comma == std::wstring::npos)
            break;
        start = comma + 1;
    }
    if (parts[0].empty() || (parts.size() != 1 && parts.size() != 3 && parts.size() != 5))
        return false;
    spec->progId = parts[0];
    if (parts.size() == 1)
        return true;
    long n[4] = {};
    const size_t numbers = parts.size() - 1;
    const bool bottom = numbers == 2 && parts[1] == L"bottom";
    for (size_t i = bottom ? 1 : 0; i < numbers; ++i)
        if (!ParseNumber(parts[i + 1], &n[i]))
            return false;
    if (numbers == 2) {
        if (n[1] <= 0 || (!bottom && n[0] <= 0))
            return false;
        spec->placement = bottom ? Placement::Bottom : Placement::SizedCell;
        spec->rect = RECT{0, 0, n[0], n[1]};
        return true;
    }
    if (n[2] <= 0 || n[3] <= 0)
        return false;
    spec->placement = Placement::Rectangle;
    spec->rect = RECT{n[0], n[1], n[0] + n[2], n[1] + n[3]};
    return true;
}

zel::host::HostedControl* AddControl(zel::host::HostForm& form, const ControlSpec& spec,
                                     HRESULT* hr)
{
    using zel::host::Container;
    const wchar_t* progId = spec.progId.c_str();
    switch (spec.placement) {
    case Placement::Rectangle:
        return form.AddControl(progId, spec.rect, Container::AtlAxWin, hr);
    case Placement::SizedCell:
        return form.AddControl(progId, SIZE{spec.rect.right, spec.rect.bottom},
                               Container::AtlAxWin, hr);
    case Placement::Bottom:
        return form.AddBottomControl(progId, spec.rect.bottom, Container::AtlAxWin, hr);
    case Placement::Cell:
        break;
    }
    return form.AddControl(progId, Container::AtlAxWin, hr);
}

int Run(HINSTANCE instance, int show)
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::wstring screenshot;
    bool design = false;
    std::vector<ControlSpec> controls;
    bool badArgs = false;
    for (int i = 1; argv && i < argc && !badArgs; ++i) {
        const std::wstring arg = argv[i];
        ControlSpec spec;
        zel::host::PropertySet property;
        if (arg == L"--screenshot" && i + 1 < argc)
            screenshot = argv[++i];
        else if (arg == L"--design")
            design = true;
        else if (arg == L"--control" && i + 1 < argc && ParseControl(argv[i + 1], &spec)) {
            controls.push_back(spec);
            ++i;
        } else if (arg == L"--set" && i + 1 < argc && !controls.empty() &&
                   zel::host::ParsePropertySet(argv[i + 1], &property)) {
            controls.back().properties.push_back(property);
            ++i;
        } else
            badArgs = true;
    }
    LocalFree(argv);
    if (badArgs)
        return 2;

    zel::host::HostForm form;
    if (!form.Create(instance, design ? zel::host::FormMode::Design : zel::host::FormMode::Run))
        return 1;
    form.SetQuitOnDestroy(true);
    const bool highDelimiters = zel::host::UsesHighDelimiters();
    for (const ControlSpec& spec : controls) {
        HRESULT hr = E_FAIL;
        zel::host::HostedControl* control = AddControl(form, spec, &hr);
        if (control == nullptr) {
            std::fwprintf(stderr, L"ZelHostForm: cannot create %ls (0x%08lx)\n",
                          spec.progId.c_str(), static_cast<unsigned long>(hr));
            return 3;
        }
        for (const zel::host::PropertySet& set : spec.properties) {
            const std::wstring value = zel::host::ExpandDelimiterNames(set.value, highDelimiters);
            zel::host::DispResult result;
            if (set.indexed) {
                DISPID dispid = DISPID_UNKNOWN;
                result.hr = control->IdOfName(set.name.c_str(), &dispid);
                if (SUCCEEDED(result.hr)) {
                    const zel::testing::VariantArg index(set.index), text(value);
                    result = control->Invoke(dispid, DISPATCH_PROPERTYPUT, {index.get(), text.get()});
                }
            } else {
                result = control->SetProperty(set.name.c_str(), value);
            }
            if (!result.ok()) {
                std::fwprintf(stderr, L"ZelHostForm: cannot set %ls of %ls (0x%08lx) %ls\n",
                              set.name.c_str(), spec.progId.c_str(),
                              static_cast<unsigned long>(result.hr), result.description.c_str());
                return 4;
            }
        }
    }
    form.FitToControls();
    if (!screenshot.empty())
        return form.SavePng(screenshot.c_str()) ? 0 : 1;

    ShowWindow(form.hwnd(), show);
    UpdateWindow(form.hwnd());
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    // Controls live in a single-threaded apartment with OLE, as in the host.
    if (FAILED(OleInitialize(nullptr)))
        return 1;
    int code = 1;
    try {
        code = Run(instance, show);
    } catch (const std::exception&) {
        code = 1;
    }
    OleUninitialize();
    return code;
}
