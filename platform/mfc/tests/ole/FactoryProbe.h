// The classes of the factory probe DLL, shared by the DLL and its tests.
#pragma once

#include <windows.h>

#include <objbase.h>

#include "FactoryProbeGuids.h"

namespace probe {

// Made from FactoryProbe.idl, where these GUIDs are typed.
inline constexpr GUID kLibId = LIBID_ZelFactoryProbeLib;
inline constexpr IID kIidCounter = IID_ITestCounter;
// The control-style class.
inline constexpr CLSID kClsidCounter = CLSID_FactoryCounter;
// Not in the type library:
// {5B0B8E6A-3C1D-4F57-9A2E-6D0C1E7F4A14}: the plain factory's class.
inline constexpr CLSID kClsidInfo = {0x5B0B8E6A, 0x3C1D, 0x4F57, {0x9A, 0x2E, 0x6D, 0x0C, 0x1E, 0x7F, 0x4A, 0x14}};

inline constexpr wchar_t kCounterProgId[] = L"ZelTest.FactoryCounter.1";
inline constexpr wchar_t kInfoProgId[] = L"ZelTest.FactoryInfo";
inline constexpr UINT kIdsCounterType = 101;  // "Zel Factory Counter"
inline constexpr UINT kIdBitmap = 7;
inline constexpr DWORD kMiscStatus = 0x20191;

}  // namespace probe

// The probe's own interface (also in FactoryProbe.idl).
struct ITestCounter : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Add(long n, long* pTotal) = 0;
};
