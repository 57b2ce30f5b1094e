// The ShortcutBar made in the test process by ProgID and given its window
// only later, as a host does that loads or fills a control before showing
// it: what a loaded stream or property bag, or none, makes of the groups
// the host inserted before the window existed.
#include <windows.h>

#include <gtest/gtest.h>
#include <ocidl.h>

#include <string>

#include "zel/testing/AttachedControl.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

constexpr wchar_t kEarlyProgId[] = L"ZEL.ShortcutBar.1";

class ShortcutBarBeforeItsWindow : public zel::testing::RegisteredControlTest {
 protected:
  void TearDown() override { DropBar(); }

  // A new bar object without a site or a window.
  void MakeBar() {
    DropBar();
    CLSID clsid;
    ASSERT_EQ(::CLSIDFromProgID(kEarlyProgId, &clsid), S_OK);
    ASSERT_EQ(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                 reinterpret_cast<void**>(&m_pUnk)),
              S_OK);
    ASSERT_EQ(m_pUnk->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&m_pDisp)), S_OK);
  }
  void DropBar() {
    m_attached.Detach();
    if (m_pDisp) m_pDisp->Release();
    if (m_pUnk) m_pUnk->Release();
    m_pDisp = nullptr;
    m_pUnk = nullptr;
    zel::testing::PumpFor(10);
  }
  template <class I>
  I* Interface(REFIID iid) {
    I* p = nullptr;
    EXPECT_EQ(m_pUnk->QueryInterface(iid, reinterpret_cast<void**>(&p)), S_OK);
    return p;
  }

  IUnknown* m_pUnk = nullptr;
  IDispatch* m_pDisp = nullptr;
  zel::testing::AttachedControl m_attached;
};

enum class EarlyLoad { InitNew, BagVersion1, BagVersion2, SavedStream };

// A stream saved by a hosted bar with three groups in another look.
IStream* SavedStream(zel::host::HostForm& form) {
  zel::host::HostedControl* c = form.AddControl(kEarlyProgId, RECT{220, 10, 420, 210});
  if (c == nullptr) return nullptr;
  struct Value {
    const wchar_t* name;
    zel::testing::VariantArg value;
  } values[] = {{L"Theme", L"office2010silver"}, {L"Behavior", L"Toolbox"}, {L"GroupCount", 3L}, {L"AcceptFocus", 0L}};
  for (const Value& v : values)
    if (!c->SetProperty(v.name, v.value).ok()) return nullptr;
  IStream* pStm = nullptr;
  IPersistStreamInit* p = nullptr;
  if (FAILED(::CreateStreamOnHGlobal(nullptr, TRUE, &pStm)) ||
      FAILED(c->unknown()->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&p))) ||
      FAILED(p->Save(pStm, TRUE))) {
    if (p) p->Release();
    if (pStm) pStm->Release();
    return nullptr;
  }
  p->Release();
  form.RemoveControl(c);
  const LARGE_INTEGER zero = {};
  pStm->Seek(zero, STREAM_SEEK_SET, nullptr);
  return pStm;
}

TEST_F(ShortcutBarBeforeItsWindow, LoadedValuesMeetGroupsInsertedEarlier) {
  struct Case {
    const char* what;
    EarlyLoad load;
    long nBagGroups;  // the bag's GroupCount
    int nInserted;    // groups the host inserts before the window
    long nGroups;     // groups once the window exists
    const wchar_t* theme;
    const wchar_t* behavior;
    long nAcceptFocus;
  } cases[] = {
      {"never loaded", EarlyLoad::InitNew, 0, 2, 2, L"WinXP", L"Explorer", 1},
      {"version 1 loads nothing", EarlyLoad::BagVersion1, 4, 2, 2, L"WinXP", L"Explorer", 1},
      {"a larger count adds", EarlyLoad::BagVersion2, 4, 1, 4, L"Office2007Blue", L"List", 0},
      {"a smaller count removes", EarlyLoad::BagVersion2, 1, 2, 1, L"Office2007Blue", L"List", 0},
      {"a saved stream", EarlyLoad::SavedStream, 0, 1, 3, L"Office2010Silver", L"Toolbox", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    MakeBar();
    ASSERT_FALSE(HasFatalFailure());
    const zel::testing::DispatchDriver bar(m_pDisp);
    switch (k.load) {
      case EarlyLoad::InitNew: {
        IPersistStreamInit* p = Interface<IPersistStreamInit>(IID_IPersistStreamInit);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->InitNew(), S_OK);
        p->Release();
        break;
      }
      case EarlyLoad::BagVersion1:
      case EarlyLoad::BagVersion2: {
        zel::testing::RecordingPropertyBag bag;
        bag.m_bConvert = true;
        bag.m_values[L"VerMajor"] = COleVariant(k.load == EarlyLoad::BagVersion1 ? 1L : 2L);
        bag.m_values[L"VerMinor"] = COleVariant(0L);
        bag.m_values[L"AcceptFocus"] = COleVariant(0L);
        bag.m_values[L"Behavior"] = COleVariant(L"L");
        bag.m_values[L"GroupCount"] = COleVariant(k.nBagGroups);
        bag.m_values[L"Theme"] = COleVariant(L"Office 2007");
        ASSERT_EQ(zel::testing::LoadFromPropertyBag(m_pUnk, &bag), S_OK);
        break;
      }
      case EarlyLoad::SavedStream: {
        IStream* pStm = SavedStream(m_form);
        ASSERT_NE(pStm, nullptr);
        IPersistStreamInit* p = Interface<IPersistStreamInit>(IID_IPersistStreamInit);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Load(pStm), S_OK);
        p->Release();
        pStm->Release();
        break;
      }
    }
    for (int i = 1; i <= k.nInserted; ++i)
      ASSERT_TRUE(bar.Call(L"InsertGroup", {-1L, L"Early " + std::to_wstring(i)}).ok());
    ASSERT_EQ(bar.GetProperty(L"GroupCount").Long(), k.nInserted) << "before the window";

    ASSERT_EQ(m_attached.Attach(m_pUnk, m_form.hwnd(), RECT{10, 10, 210, 310}), S_OK);
    ASSERT_NE(m_attached.window(), nullptr);
    ASSERT_NE(::GetDlgItem(m_attached.window(), 100), nullptr);
    EXPECT_EQ(bar.GetProperty(L"GroupCount").Long(), k.nGroups);
    EXPECT_EQ(bar.GetProperty(L"Theme").Text(), k.theme);
    EXPECT_EQ(bar.GetProperty(L"Behavior").Text(), k.behavior);
    EXPECT_EQ(bar.GetProperty(L"AcceptFocus").Long(), k.nAcceptFocus);
    // The host's groups stay where they were; the count's own follow them.
    for (long g = 1; g <= k.nGroups; ++g) {
      const std::wstring caption = (g <= k.nInserted ? L"Early " : L"Group ") + std::to_wstring(g);
      EXPECT_EQ(bar.GetIndexed(L"GroupCaption", std::to_wstring(g)).Text(), caption) << g;
    }
  }
}

TEST_F(ShortcutBarBeforeItsWindow, SavedBeforeItsWindowKeepsWhatItWillShow) {
  struct Case {
    const char* what;
    bool bLoad;         // a version 2 bag with three groups in another look
    int nInserted;      // groups the host inserts before saving
    long nSavedGroups;  // the GroupCount saved
    const wchar_t* theme;  // the Theme saved; null: the bar's own, not checked
  } cases[] = {
      {"loaded", true, 1, 3, L"Office 2007"},
      {"never loaded", false, 2, 2, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    MakeBar();
    ASSERT_FALSE(HasFatalFailure());
    if (k.bLoad) {
      zel::testing::RecordingPropertyBag bag;
      bag.m_bConvert = true;
      bag.m_values[L"VerMajor"] = COleVariant(2L);
      bag.m_values[L"GroupCount"] = COleVariant(3L);
      bag.m_values[L"Theme"] = COleVariant(L"Office 2007");
      ASSERT_EQ(zel::testing::LoadFromPropertyBag(m_pUnk, &bag), S_OK);
    } else {
      IPersistStreamInit* p = Interface<IPersistStreamInit>(IID_IPersistStreamInit);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->InitNew(), S_OK);
      p->Release();
    }
    const zel::testing::DispatchDriver bar(m_pDisp);
    for (int i = 1; i <= k.nInserted; ++i)
      ASSERT_TRUE(bar.Call(L"InsertGroup", {-1L, L"Early " + std::to_wstring(i)}).ok());

    zel::testing::RecordingPropertyBag saved;
    IPersistPropertyBag* p = Interface<IPersistPropertyBag>(IID_IPersistPropertyBag);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Save(&saved, TRUE, TRUE), S_OK);
    p->Release();
    COleVariant count = saved.m_values[L"GroupCount"];
    count.ChangeType(VT_I4);
    EXPECT_EQ(V_I4(&count), k.nSavedGroups);
    if (k.theme) {
      EXPECT_STREQ(V_BSTR(&saved.m_values[L"Theme"]), k.theme);
    }
  }
}

}  // namespace
