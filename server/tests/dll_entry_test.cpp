// The DLL exports its COM entry points under their plain names.
#include <gtest/gtest.h>

#include <objbase.h>
#include <windows.h>

#include <string>

namespace {

// Loads ZelControls.dll from the test program's own folder and looks its COM entry points up by
// name. The four plain names must resolve, and two of them are then called through typed pointers.
std::wstring DllBesideTest()
{
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring s(path, n);
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so only the DLL name
    // remains.
    return s.substr(0, s.find_last_of(L"\\/") + 1) + L"ZelControls.dll";
}

using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
using NoArgFn = HRESULT(STDAPICALLTYPE*)();

template <class Fn>
Fn Entry(HMODULE dll, const char* name)
{
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
}

} // namespace

TEST(DllEntry, ExportsUndecoratedEntryPoints)
{
    HMODULE dll = LoadLibraryW(DllBesideTest().c_str());
    ASSERT_NE(dll, nullptr);
    for (const char* name : {"DllGetClassObject", "DllCanUnloadNow", "DllRegisterServer", "DllUnregisterServer"})
        EXPECT_NE(GetProcAddress(dll, name), nullptr) << name;
    EXPECT_EQ(GetProcAddress(dll, "DllGetClassObject@12"), nullptr);

    auto getClassObject = Entry<GetClassObjectFn>(dll, "DllGetClassObject");
    auto canUnload = Entry<NoArgFn>(dll, "DllCanUnloadNow");
    ASSERT_NE(getClassObject, nullptr);
    ASSERT_NE(canUnload, nullptr);
    // A non-null start value shows that the refused call itself clears the out pointer, as COM
    // requires.
    void* factory = reinterpret_cast<void*>(1);
    EXPECT_EQ(getClassObject(CLSID_NULL, IID_IClassFactory, &factory), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
    EXPECT_EQ(canUnload(), S_OK);
    FreeLibrary(dll);
}
