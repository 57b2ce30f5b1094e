// ZelHostForm [--screenshot FILE.png]
//   Without arguments the form is shown until it is closed. With --screenshot
//   the form is rendered into FILE.png and the program ends: exit code 0 on
//   success, 1 when the image could not be written, 2 for a bad command line.
#include "FormImage.h"
#include "HostForm.h"

#include <shellapi.h>
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::wstring screenshot;
    bool badArgs = false;
    for (int i = 1; argv && i < argc && !badArgs; ++i) {
        const std::wstring arg = argv[i];
        if (arg == L"--screenshot" && i + 1 < argc)
            screenshot = argv[++i];
        else
            badArgs = true;
    }
    LocalFree(argv);
    if (badArgs)
        return 2;

    zel::host::HostForm form;
    if (!form.Create(instance))
        return 1;
    if (!screenshot.empty())
        return zel::host::SaveWindowPng(form.hwnd(), screenshot.c_str()) ? 0 : 1;

    ShowWindow(form.hwnd(), show);
    UpdateWindow(form.hwnd());
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
