// The type library embedded in ZelControls.dll loads and carries the LIBID;
// the library carries the kit's resources.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <string>

#include "ZelControlsIds.h"
#include "xtp/common/XTPResourceIds.h"
#include "xtp/report/XTPReportIds.h"

namespace {

const GUID kLibId = LIBID_ZelControlsLib;

std::wstring DllBesideTest()
{
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring s(path, n);
    return s.substr(0, s.find_last_of(L"\\/") + 1) + L"ZelControls.dll";
}

} // namespace

TEST(TypeLibrary, EmbeddedLibraryHasTheLibIdAndVersion)
{
    ITypeLib* lib = nullptr;
    ASSERT_EQ(LoadTypeLibEx(DllBesideTest().c_str(), REGKIND_NONE, &lib), S_OK);
    TLIBATTR* attr = nullptr;
    ASSERT_EQ(lib->GetLibAttr(&attr), S_OK);
    EXPECT_TRUE(IsEqualGUID(attr->guid, kLibId));
    EXPECT_EQ(attr->wMajorVerNum, 1);
    EXPECT_EQ(attr->wMinorVerNum, 0);
    // The library describes the build's own platform.
    EXPECT_EQ(attr->syskind, sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32);
    lib->ReleaseTLibAttr(attr);

    BSTR name = nullptr;
    ASSERT_EQ(lib->GetDocumentation(-1, &name, nullptr, nullptr, nullptr), S_OK);
    EXPECT_STREQ(name, L"ZelControlsLib");
    SysFreeString(name);
    lib->Release();
}

TEST(TypeLibrary, ResourceIsTypeLibOne)
{
    HMODULE dll = LoadLibraryExW(DllBesideTest().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(dll, nullptr);
    EXPECT_NE(FindResourceW(dll, MAKEINTRESOURCEW(1), L"TYPELIB"), nullptr);
    FreeLibrary(dll);
}

// The kit's cursors reach the library through the XTP areas' scripts.
TEST(LibraryResources, CarriesTheKitCursors)
{
    HMODULE dll = LoadLibraryExW(DllBesideTest().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(dll, nullptr);
    for (UINT id : {XTP_IDC_DRAGCOPY, XTP_IDC_DRAGMOVE, XTP_IDC_DRAGNONE, XTP_IDC_VSPLITBAR,
                    XTP_IDC_HSPLITBAR, XTP_IDC_HAND})
        EXPECT_NE(FindResourceW(dll, MAKEINTRESOURCEW(id), RT_GROUP_CURSOR), nullptr) << id;
    FreeLibrary(dll);
}

// String nId of the module's string table, read from the resource's own
// bytes (a 16-bit length and that many characters per entry).
static std::wstring RawString(HMODULE module, UINT nId)
{
    HRSRC res = FindResourceW(module, MAKEINTRESOURCEW((nId >> 4) + 1), RT_STRING);
    if (res == nullptr)
        return L"<no block>";
    const WORD* p = static_cast<const WORD*>(LockResource(LoadResource(module, res)));
    const DWORD words = SizeofResource(module, res) / sizeof(WORD);
    DWORD pos = 0;
    for (UINT i = 0; i < (nId & 15) && pos < words; ++i)
        pos += 1 + p[pos];
    if (pos >= words || pos + 1 + p[pos] > words)
        return L"<no string>";
    return std::wstring(reinterpret_cast<const wchar_t*>(p + pos + 1), p[pos]);
}

// The report's texts stand in the library exactly as a language module
// would carry them: the sort prefix with its blank.
TEST(LibraryResources, ReportTextsAreTheExactTexts)
{
    HMODULE dll = LoadLibraryExW(DllBesideTest().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(dll, nullptr);
    const struct {
        UINT id;
        const wchar_t* text;
    } cases[] = {
        {XTP_IDS_REPORT_NOGROUPBY, L"Drag a column header here to group by that column."},
        {XTP_IDS_REPORT_NOITEMS, L"There are no items to show."},
        {XTP_IDS_REPORT_NOFIELDSAVAILABLE, L"(no fields available)"},
        {XTP_IDS_REPORT_SORTBY, L"Sort by: "},
        {XTP_IDS_REPORT_INCREASING, L"/Increasing"},
        {XTP_IDS_REPORT_DECREASING, L"/Decreasing"},
        {XTP_IDS_REPORT_EXPANDBUTTON, L"Expand"},
        {XTP_IDS_REPORT_COLLAPSEBUTTON, L"Collapse"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RawString(dll, c.id), c.text) << c.id;
    FreeLibrary(dll);
}

TEST(TypeLibrary, IntPtrIsPointerSized)
{
    ITypeLib* lib = nullptr;
    ASSERT_EQ(LoadTypeLibEx(DllBesideTest().c_str(), REGKIND_NONE, &lib), S_OK);
    ITypeInfo* info = nullptr;
    for (UINT i = 0; i < lib->GetTypeInfoCount() && info == nullptr; ++i) {
        BSTR name = nullptr;
        if (SUCCEEDED(lib->GetDocumentation(static_cast<INT>(i), &name, nullptr, nullptr, nullptr)) &&
            name != nullptr && wcscmp(name, L"INT_PTR") == 0)
            lib->GetTypeInfo(i, &info);
        SysFreeString(name);
    }
    lib->Release();
    ASSERT_NE(info, nullptr) << "no INT_PTR in the library";
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->typekind, TKIND_ALIAS);
    // 32 bits in the 32-bit product, 64 in the 64-bit build.
    EXPECT_EQ(attr->tdescAlias.vt, sizeof(void*) == 8 ? VT_I8 : VT_I4);
    info->ReleaseTypeAttr(attr);
    info->Release();
}
