// Creation of 1000 instances of the end-to-end test control (its DLL
// registered for the run): objects per second and memory per instance, for
// plain CoCreateInstance and for instances initialised (InitNew) and
// activated in place in an "AtlAxWin" container window each.
// Run by hand under Wine; registers the DLL at the start and removes it at
// the end.
#include <windows.h>

#include <ocidl.h>
#include <oleauto.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "TestCtrlIds.h"
#include "zel/testing/Bench.h"
#include "zel/testing/ProcessMemory.h"

namespace {

// Both the operation count of the timings and the divisor in MeasureMemory, so each make() passed
// there must create exactly this many objects.
constexpr int kInstances = 1000;
constexpr int kRuns = 5;

using DllFn = HRESULT(STDAPICALLTYPE*)();
using AtlAxWinInitFn = BOOL(WINAPI*)();
using AtlAxAttachControlFn = HRESULT(WINAPI*)(IUnknown*, HWND, IUnknown**);

template <class F>
F Proc(HMODULE h, const char* name) {
  // The step through void* keeps the compiler from warning about a cast between unlike function
  // types. A missing export stays null, and callers test for that before they call.
  return reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(h, name)));
}

std::wstring BinFolder() {
  wchar_t path[MAX_PATH];
  DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring s(path, n);
  // The +1 keeps the trailing separator, so a file name can be appended directly: C:\bin\x.exe
  // gives C:\bin\. Without any separator, npos + 1 wraps to 0 and the result is empty.
  return s.substr(0, s.find_last_of(L"\\/") + 1);
}

// Handles what is already queued and returns as soon as the queue is empty; it does not wait for
// new messages.
void Pump() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

struct Memory {
  double heapPerInstance;
  double privatePerInstance;
};

// Memory that kInstances live objects made by make() take, per instance;
// drop() releases them all.
template <class Make, class Drop>
Memory MeasureMemory(Make&& make, Drop&& drop) {
  // Messages left over from earlier work are handled before the baseline is read, so that what
  // they allocate or free is not charged to the objects.
  Pump();
  const SIZE_T heap0 = zel::testing::HeapBytesInUse();
  const SIZE_T private0 = zel::testing::PrivateBytes();
  make();
  Pump();
  // The second reading has to fall between make() and drop(), while all the objects are alive, and
  // after the messages their creation posted.
  const SIZE_T heap1 = zel::testing::HeapBytesInUse();
  const SIZE_T private1 = zel::testing::PrivateBytes();
  drop();
  Pump();
  // Converted before the subtraction because SIZE_T is unsigned: if the second reading were lower,
  // the difference would wrap to a huge number instead of going negative.
  return {(static_cast<double>(heap1) - static_cast<double>(heap0)) / kInstances,
          (static_cast<double>(private1) - static_cast<double>(private0)) / kInstances};
}

bool g_failed = false;

// Reports the first failure only and latches g_failed. The one-at-a-time loops stop on that flag,
// and main turns it into its exit code, so one broken call does not print a thousand lines.
void Check(HRESULT hr, const char* what) {
  if (FAILED(hr) && !g_failed) {
    fprintf(stderr, "%s failed: 0x%08lx\n", what, static_cast<unsigned long>(hr));
    g_failed = true;
  }
}

}  // namespace

int main() {
  if (FAILED(::OleInitialize(nullptr))) return 1;
  const std::wstring dllPath = BinFolder() + L"" ZEL_TESTCTRL_DLL_NAME;
  HMODULE hDll = ::LoadLibraryW(dllPath.c_str());
  if (hDll == nullptr) {
    fprintf(stderr, "cannot load %ls\n", dllPath.c_str());
    return 1;
  }
  // Registration comes before the ProgID lookup and the CoCreateInstance calls, which find the
  // class through the registry.
  auto pfnRegister = Proc<DllFn>(hDll, "DllRegisterServer");
  auto pfnUnregister = Proc<DllFn>(hDll, "DllUnregisterServer");
  if (!pfnRegister || !pfnUnregister || FAILED(pfnRegister())) {
    fprintf(stderr, "cannot register %ls\n", dllPath.c_str());
    return 1;
  }
  CLSID clsid = CLSID_NULL;
  Check(::CLSIDFromProgID(testctrl::kProgId, &clsid), "CLSIDFromProgID");

  // One slot per instance, shared by createAll, releaseAll and the hosting lambdas. A null slot
  // means there is nothing to release.
  std::vector<IUnknown*> objects(kInstances, nullptr);
  auto createAll = [&] {
    for (IUnknown*& p : objects)
      Check(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&p)),
            "CoCreateInstance");
  };
  // Clearing each slot after its Release lets the pair run again and again: a creation that fails
  // in a later round cannot leave an old pointer to be released twice.
  auto releaseAll = [&] {
    for (IUnknown*& p : objects) {
      if (p) p->Release();
      p = nullptr;
    }
  };

  // Warm: the DLL, its type library and COM's class cache are loaded.
  createAll();
  releaseAll();

  // Each instance created and released at once.
  const double createReleasePerSecond = zel::testing::BestOpsPerSecond(kRuns, kInstances, [&] {
    for (int i = 0; i < kInstances && !g_failed; ++i) {
      IUnknown* p = nullptr;
      Check(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&p)),
            "CoCreateInstance");
      if (p) p->Release();
    }
  });
  // The class object held: the framework's own cost without COM's lookup of
  // the class in the registry.
  IClassFactory* pFactory = nullptr;
  Check(::CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                           reinterpret_cast<void**>(&pFactory)),
        "CoGetClassObject");
  // Stays 0 in the report if the class object could not be had.
  double factoryPerSecond = 0;
  if (pFactory) {
    factoryPerSecond = zel::testing::BestOpsPerSecond(kRuns, kInstances, [&] {
      for (int i = 0; i < kInstances && !g_failed; ++i) {
        IUnknown* p = nullptr;
        Check(pFactory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&p)),
              "IClassFactory::CreateInstance");
        if (p) p->Release();
      }
    });
    pFactory->Release();
  }
  // All instances alive at once, then all released.
  const double createHeldPerSecond = zel::testing::BestOpsPerSecond(kRuns, kInstances, [&] {
    createAll();
    releaseAll();
  });
  const Memory plain = MeasureMemory(createAll, releaseAll);

  // Hosted: InitNew, then in-place activation by an "AtlAxWin" container.
  double hostedPerSecond = 0;
  int activeWindows = 0;
  Memory hosted = {0, 0};
  HMODULE hAtl = ::LoadLibraryW(L"atl.dll");
  // A missing atl.dll, a missing export or a failing AtlAxWinInit all end in bHosting being false,
  // and the report then says hosting was not measured. pfnInit() must succeed before any window is
  // created, as it registers the "AtlAxWin" class.
  auto pfnInit = hAtl ? Proc<AtlAxWinInitFn>(hAtl, "AtlAxWinInit") : nullptr;
  auto pfnAttach = hAtl ? Proc<AtlAxAttachControlFn>(hAtl, "AtlAxAttachControl") : nullptr;
  const bool bHosting = pfnInit && pfnAttach && pfnInit();
  if (bHosting) {
    // Created without WS_VISIBLE, so the parent and its child containers stay off the screen.
    HWND hWndTop = ::CreateWindowExW(0, L"STATIC", L"bench", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                     0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    std::vector<HWND> containers(kInstances, nullptr);
    std::vector<IUnknown*> hostObjects(kInstances, nullptr);
    auto hostAll = [&] {
      for (int i = 0; i < kInstances; ++i) {
        // A grid of 20 columns by 30 rows of 40x20 cells fills the 800x600 parent exactly.
        // Instance 45 sits at x 200, y 40; instance 600 wraps back to row 0 on top of instance 0.
        containers[i] =
            ::CreateWindowExW(0, L"AtlAxWin", nullptr, WS_CHILD | WS_VISIBLE, (i % 20) * 40,
                              (i / 20) % 30 * 20, 40, 20, hWndTop, nullptr, nullptr, nullptr);
        // The reference goes into the shared objects vector, which is why unhostAll can finish
        // with releaseAll.
        IUnknown*& p = objects[i];
        Check(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                 reinterpret_cast<void**>(&p)),
              "CoCreateInstance");
        if (p == nullptr || containers[i] == nullptr) continue;
        IPersistStreamInit* pInit = nullptr;
        // InitNew gives the control its default state and so has to precede the attach, which
        // activates it. A control without this interface is attached as it is.
        if (SUCCEEDED(
                p->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&pInit)))) {
          Check(pInit->InitNew(), "InitNew");
          pInit->Release();
        }
        Check(pfnAttach(p, containers[i], &hostObjects[i]), "AtlAxAttachControl");
      }
    };
    // Undoes hostAll in order: the host's reference, then the container window, then the messages
    // this posted, and last our own reference, so the control outlives its container's teardown.
    auto unhostAll = [&] {
      for (int i = 0; i < kInstances; ++i) {
        if (hostObjects[i]) hostObjects[i]->Release();
        hostObjects[i] = nullptr;
        if (containers[i]) ::DestroyWindow(containers[i]);
        containers[i] = nullptr;
      }
      Pump();
      releaseAll();
    };
    // An untimed pass that warms up hosting and lets the windows be counted before anything is
    // measured.
    hostAll();
    // Each container must hold an active control window, or the figures
    // below measure nothing.
    for (HWND hWnd : containers) {
      // The control's window is the container's first child. With no container or no child, cls
      // stays empty and the comparison below fails.
      HWND hChild = hWnd ? ::GetWindow(hWnd, GW_CHILD) : nullptr;
      wchar_t cls[32] = {};
      if (hChild) ::GetClassNameW(hChild, cls, 32);
      // Compares the 13 letters of the prefix only, so a class name with a suffix after it counts
      // too.
      if (wcsncmp(cls, L"AfxOleControl", 13) == 0) ++activeWindows;
    }
    unhostAll();
    hostedPerSecond = zel::testing::BestOpsPerSecond(kRuns, kInstances, [&] {
      hostAll();
      unhostAll();
    });
    hosted = MeasureMemory(hostAll, unhostAll);
    ::DestroyWindow(hWndTop);
  }

  // Has to run before FreeLibrary, since the pointer leads into the DLL. Nothing between
  // registration and this call returns from main; an early return added there would leave the
  // control registered.
  Check(pfnUnregister(), "DllUnregisterServer");
  printf("%d instances of %ls, best of %d runs\n", kInstances, testctrl::kProgId, kRuns);
  printf("  CoCreateInstance + Release, one at a time: %10.0f objects/s\n", createReleasePerSecond);
  printf("  CoCreateInstance all, then release all:    %10.0f objects/s\n", createHeldPerSecond);
  printf("  IClassFactory::CreateInstance + Release:   %10.0f objects/s\n", factoryPerSecond);
  printf("  memory per live instance: %8.0f bytes of heap, %8.0f bytes committed\n",
         plain.heapPerInstance, plain.privatePerInstance);
  if (bHosting) {
    printf(
        "  + InitNew + AtlAxWin in-place activation (and teardown): %10.0f objects/s "
        "(%d of %d control windows made)\n",
        hostedPerSecond, activeWindows, kInstances);
    printf(
        "  memory per hosted instance (with its container window): %8.0f bytes of heap, "
        "%8.0f bytes committed\n",
        hosted.heapPerInstance, hosted.privatePerInstance);
  } else {
    printf("  (no AtlAxWin: hosting not measured)\n");
  }
  ::FreeLibrary(hDll);
  ::OleUninitialize();
  return g_failed ? 1 : 0;
}
