// The host form renders headless into a PNG file.
#include <gtest/gtest.h>

#include <lodepng.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

std::wstring BesideTest(const wchar_t* name)
{
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring s(path, n);
    return s.substr(0, s.find_last_of(L"\\/") + 1) + name;
}

// Runs the host form with `args`; answers its exit code, or -1.
int RunHostForm(const std::wstring& args)
{
    std::wstring cmd = L"\"" + BesideTest(L"ZelHostForm.exe") + L"\" " + args;
    STARTUPINFOW si = {sizeof(si)};
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return -1;
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(pi.hProcess, 30000) == WAIT_OBJECT_0)
        GetExitCodeProcess(pi.hProcess, &code);
    else
        TerminateProcess(pi.hProcess, 99);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<int>(code);
}

std::string Narrow(const std::wstring& s)
{
    const int n = WideCharToMultiByte(CP_ACP, 0, s.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n - 1 : 0, '\0');
    WideCharToMultiByte(CP_ACP, 0, s.c_str(), -1, out.data(), n, nullptr, nullptr);
    return out;
}

} // namespace

TEST(HostForm, ScreenshotShowsTheEmptyForm)
{
    wchar_t dir[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, dir), 0u);
    const std::wstring png = std::wstring(dir) + L"zel-hostform-test.png";
    DeleteFileW(png.c_str());

    ASSERT_EQ(RunHostForm(L"--screenshot \"" + png + L"\""), 0);

    std::vector<unsigned char> rgba;
    unsigned w = 0, h = 0;
    ASSERT_EQ(lodepng::decode(rgba, w, h, Narrow(png)), 0u);
    EXPECT_EQ(w, 640u);
    EXPECT_EQ(h, 480u);

    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    auto at = [&](unsigned x, unsigned y) {
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        return RGB(p[0], p[1], p[2]);
    };
    EXPECT_EQ(at(w - 1, h - 1), face);
    EXPECT_EQ(at(320, 300), face);
    // The notice is drawn near the top left corner.
    int inked = 0;
    for (unsigned y = 16; y < 48; ++y)
        for (unsigned x = 16; x < 320; ++x)
            inked += at(x, y) != face;
    EXPECT_GT(inked, 50);
    DeleteFileW(png.c_str());
}

TEST(HostForm, RejectsAnUnknownArgument)
{
    EXPECT_EQ(RunHostForm(L"--no-such-switch"), 2);
}
