// Writing and reading the command-bar stream of a saved layout (50 toolbars
// of 40 controls) against a framework archive over a memory file that
// writes and reads the same values, of the same sizes, in the same order:
// within 3x both ways, and linear in the number of controls. Run by hand
// under Wine; exits 1 when a bound is missed.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "mfc/Core.h"
#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsLayout.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;

// Best of many: the machine is shared, and the best run is the least disturbed.
constexpr int kRuns = 15;

// One keyed value as the stream wrote it.
struct Value {
  VARTYPE vt;
  int nValue = 0;
  CString str;
};

// The archive exchange that also notes every value it writes.
class CNotingExchange : public CXTPPropExchangeArchive {
 public:
  CNotingExchange(CArchive& ar, std::vector<Value>* pValues) : CXTPPropExchangeArchive(ar), m_pValues(pValues) {}
  BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vt, void* pvProp, const void* pvDefault) override {
    Value value{vt};
    if (vt == VT_LPSTR) value.str = *static_cast<CString*>(pvProp);
    else if (vt == VT_I4 || vt == VT_BOOL) value.nValue = *static_cast<int*>(pvProp);
    m_pValues->push_back(value);
    return CXTPPropExchangeArchive::ExchangeProp(pszPropName, vt, pvProp, pvDefault);
  }
  CXTPPropExchange* GetSection(LPCTSTR pszSection) override {
    auto* pSection = new CNotingExchange(*m_pArchive, m_pValues);
    pSection->InheritFrom(this);
    return pSection;
  }
  std::vector<Value>* m_pValues;
};

struct Times {
  double write, read, baseWrite, baseRead;  // seconds per control
};

Times Measure(CXTPCommandBars* pCommandBars, int nBars, int nControls) {
  XTPLayoutExchangeParams params;
  params.pCommandBars = pCommandBars;
  CXTPCommandBarList list(pCommandBars);
  for (int b = 0; b < nBars; ++b) {
    auto* pBar = new CXTPToolBar;
    pBar->m_nBarID = static_cast<UINT>(100 + b);
    pBar->SetTitle((L"Toolbar " + std::to_wstring(b)).c_str());
    pBar->SetCommandBars(pCommandBars);
    for (int c = 0; c < nControls; ++c) {
      CXTPControl* pControl = pBar->GetControls()->Add(xtpControlButton, 1000 + c);
      pControl->SetCaption((L"&Command " + std::to_wstring(c)).c_str());
      pControl->SetTooltip(L"Does the command");
    }
    list.Add(pBar);
  }

  // The values the stream holds, noted once.
  std::vector<Value> values;
  {
    CMemFile file;
    CArchive ar(&file, CArchive::store, 4096);
    CNotingExchange px(ar, &values);
    px.m_pOwner = &params;
    pCommandBars->WriteBarList(&px, &list);
    ar.Close();
  }
  CMemFile stream;
  {
    CArchive ar(&stream, CArchive::store, 4096);
    CXTPPropExchangeArchive px(ar);
    px.m_pOwner = &params;
    pCommandBars->WriteBarList(&px, &list);
    ar.Close();
  }
  const UINT nStreamBytes = static_cast<UINT>(stream.GetLength());
  BYTE* pStream = stream.Detach();

  const double nAll = static_cast<double>(nBars) * nControls;
  Times t{};
  auto writeLayout = [&] {
    CMemFile file(1024);
    CArchive ar(&file, CArchive::store, 4096);
    CXTPPropExchangeArchive px(ar);
    px.m_pOwner = &params;
    pCommandBars->WriteBarList(&px, &list);
    ar.Close();
    zel::testing::g_sink = static_cast<size_t>(file.GetLength());
  };
  // The bars read are destroyed after the timing: reading is what is timed.
  std::vector<CXTPCommandBarList*> kept;
  auto readLayout = [&] {
    CMemFile file(pStream, nStreamBytes);
    CArchive ar(&file, CArchive::load, 4096);
    CXTPPropExchangeArchive px(ar);
    px.m_pOwner = &params;
    auto* pLoaded = new CXTPCommandBarList(pCommandBars);
    kept.push_back(pLoaded);
    pCommandBars->ReadBarList(&px, pLoaded);
    zel::testing::g_sink = static_cast<size_t>(pLoaded->GetCount());
    ar.Abort();
    file.Detach();
  };

  // The same values through a plain archive.
  std::vector<BYTE> plain;
  auto writePlain = [&] {
    CMemFile file(1024);
    CArchive ar(&file, CArchive::store, 4096);
    for (const Value& v : values) {
      if (v.vt == VT_LPSTR) ar << v.str;
      else if (v.vt == VT_PX_RECT) ar.Write("0123456789abcdef", 16);
      else if (v.vt == VT_PX_POINT) ar.Write("01234567", 8);
      else ar << v.nValue;
    }
    ar.Close();
    const UINT n = static_cast<UINT>(file.GetLength());
    BYTE* p = file.Detach();
    plain.assign(p, p + n);
    free(p);
  };
  auto readPlain = [&] {
    CMemFile file(plain.data(), static_cast<UINT>(plain.size()));
    CArchive ar(&file, CArchive::load, 4096);
    size_t nSum = 0;
    for (const Value& v : values) {
      if (v.vt == VT_LPSTR) {
        CString str;
        ar >> str;
        nSum += str.GetLength();
      } else if (v.vt == VT_PX_RECT || v.vt == VT_PX_POINT) {
        BYTE buffer[16];
        nSum += ar.Read(buffer, v.vt == VT_PX_RECT ? 16 : 8);
      } else {
        int n = 0;
        ar >> n;
        nSum += static_cast<size_t>(n);
      }
    }
    zel::testing::g_sink = nSum;
    ar.Abort();
    file.Detach();
  };
  // Interleaved, so that a disturbed stretch of the run hits both sides.
  writePlain();
  t.write = t.read = t.baseWrite = t.baseRead = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    t.write = std::min(t.write, BestSeconds(1, writeLayout) / nAll);
    t.baseWrite = std::min(t.baseWrite, BestSeconds(1, writePlain) / nAll);
    t.read = std::min(t.read, BestSeconds(1, readLayout) / nAll);
    t.baseRead = std::min(t.baseRead, BestSeconds(1, readPlain) / nAll);
  }
  for (CXTPCommandBarList* pLoaded : kept) pLoaded->InternalRelease();
  free(pStream);
  std::printf("%d toolbars of %d controls: %zu values, %u stream bytes\n", nBars, nControls,
              values.size(), nStreamBytes);
  return t;
}

}  // namespace

int wmain() {
  auto* pCommandBars = new CXTPCommandBars;
  int nFailures = 0;
  const Times half = Measure(pCommandBars, 50, 20);
  const Times full = Measure(pCommandBars, 50, 40);
  std::printf("per control at 40 controls a bar: write %.3f us against %.3f us (%.2fx), "
              "read %.3f us against %.3f us (%.2fx)\n",
              full.write * 1e6, full.baseWrite * 1e6, full.write / full.baseWrite, full.read * 1e6,
              full.baseRead * 1e6, full.read / full.baseRead);
  std::printf("per control at 20 and 40 controls a bar: write %.3f / %.3f us, read %.3f / %.3f us\n",
              half.write * 1e6, full.write * 1e6, half.read * 1e6, full.read * 1e6);
  if (full.write > 3 * full.baseWrite) {
    std::printf("FAIL: writing costs %.2fx the plain archive (bound 3x)\n", full.write / full.baseWrite);
    nFailures++;
  }
  if (full.read > 3 * full.baseRead) {
    std::printf("FAIL: reading costs %.2fx the plain archive (bound 3x)\n", full.read / full.baseRead);
    nFailures++;
  }
  if (full.write > 1.5 * half.write || full.read > 1.5 * half.read) {
    std::printf("FAIL: the stream grows faster than the number of controls\n");
    nFailures++;
  }
  pCommandBars->InternalRelease();
  return nFailures ? 1 : 0;
}
