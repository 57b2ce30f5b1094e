// COleControl persistence: streams, property bags and storages through the
// control's property exchange; defaults for missing entries, reset on
// InitNew, the dirty flag, and failed loads.
#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TestControlAndSite.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RecordingSink.h"

using zel::testing::Query;

namespace {

// Only the framework's default exchange (version, extent, and no stock
// properties: it has no dispatch table).
class CPlainControl : public COleControl {
 public:
  CPlainControl() { InitializeIIDs(nullptr, nullptr); }
};

IStream* NewStream() {
  IStream* pStm = nullptr;
  EXPECT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &pStm), S_OK);
  return pStm;
}

void Rewind(IStream* pStm) {
  LARGE_INTEGER zero = {};
  pStm->Seek(zero, STREAM_SEEK_SET, nullptr);
}

ULONGLONG StreamSize(IStream* pStm) {
  STATSTG stat = {};
  pStm->Stat(&stat, STATFLAG_NONAME);
  return stat.cbSize.QuadPart;
}

// A non-default state: colour, caption, disabled, 64 x 32 pixels.
void Customise(CTestControl* p) {
  p->SetColor(RGB(1, 2, 3));
  p->SetCaption(L"saved text");
  p->SetEnabled(FALSE);
  p->SetControlSize(64, 32);
}

void ExpectCustomised(CTestControl* p) {
  EXPECT_EQ(p->m_nColor, static_cast<long>(RGB(1, 2, 3)));
  EXPECT_STREQ(p->m_strCaption.GetString(), L"saved text");
  EXPECT_FALSE(p->GetEnabled());
  int cx = 0, cy = 0;
  p->GetControlSize(&cx, &cy);
  EXPECT_EQ(cx, 64);
  EXPECT_EQ(cy, 32);
  EXPECT_EQ(p->GetVersionLoaded(), zel::testing::kVersion);
}

void ExpectDefaults(CTestControl* p) {
  EXPECT_EQ(p->m_nColor, zel::testing::kDefaultColor);
  EXPECT_STREQ(p->m_strCaption.GetString(), zel::testing::kDefaultCaption);
  EXPECT_TRUE(p->GetEnabled());
}

class ControlPersistTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(CTestControl::s_nLive, 0); }
};

TEST_F(ControlPersistTest, StreamRoundTripAndTheDirtyFlag) {
  CTestControl* pSaved = nullptr;
  IUnknown* pUnk = zel::testing::NewTestControl(&pSaved);
  auto* pPersist = Query<IPersistStreamInit>(pUnk, IID_IPersistStreamInit);
  EXPECT_EQ(pPersist->InitNew(), S_OK);
  EXPECT_EQ(pPersist->IsDirty(), S_FALSE);
  Customise(pSaved);
  EXPECT_EQ(pPersist->IsDirty(), S_OK);

  IStream* pStm = NewStream();
  EXPECT_EQ(pPersist->Save(pStm, FALSE), S_OK);
  EXPECT_EQ(pPersist->IsDirty(), S_OK);  // not cleared on request
  ULARGE_INTEGER cbMax = {};
  EXPECT_EQ(pPersist->GetSizeMax(&cbMax), S_OK);
  EXPECT_EQ(cbMax.QuadPart, StreamSize(pStm));
  Rewind(pStm);
  EXPECT_EQ(pPersist->Save(pStm, TRUE), S_OK);
  EXPECT_EQ(pPersist->IsDirty(), S_FALSE);

  CTestControl* pLoaded = nullptr;
  IUnknown* pUnk2 = zel::testing::NewTestControl(&pLoaded);
  auto* pPersist2 = Query<IPersistStream>(pUnk2, IID_IPersistStream);
  Rewind(pStm);
  EXPECT_EQ(pPersist2->Load(pStm), S_OK);
  ExpectCustomised(pLoaded);
  EXPECT_EQ(pPersist2->IsDirty(), S_FALSE);

  pPersist2->Release();
  pUnk2->Release();
  pStm->Release();
  pPersist->Release();
  pUnk->Release();
}

TEST_F(ControlPersistTest, InitNewResetsEveryExchangedValue) {
  CTestControl* p = nullptr;
  IUnknown* pUnk = zel::testing::NewTestControl(&p);
  Customise(p);
  auto* pPersist = Query<IPersistStreamInit>(pUnk, IID_IPersistStreamInit);
  EXPECT_EQ(pPersist->InitNew(), S_OK);
  ExpectDefaults(p);
  EXPECT_EQ(p->GetVersionLoaded(), zel::testing::kVersion);
  EXPECT_EQ(pPersist->IsDirty(), S_FALSE);
  pPersist->Release();
  pUnk->Release();
}

TEST_F(ControlPersistTest, MissingStreamEntriesLoadTheirDefaults) {
  // A set that holds only the colour.
  IStream* pStm = NewStream();
  {
    CStreamPropExchange px(pStm, FALSE);
    long nColor = RGB(9, 8, 7);
    PX_Long(&px, L"Color", nColor);
    ASSERT_EQ(px.Commit(), S_OK);
  }
  CTestControl* p = nullptr;
  IUnknown* pUnk = zel::testing::NewTestControl(&p);
  p->SetCaption(L"before");
  p->SetEnabled(FALSE);
  auto* pPersist = Query<IPersistStreamInit>(pUnk, IID_IPersistStreamInit);
  Rewind(pStm);
  EXPECT_EQ(pPersist->Load(pStm), S_OK);
  EXPECT_EQ(p->m_nColor, static_cast<long>(RGB(9, 8, 7)));
  EXPECT_STREQ(p->m_strCaption.GetString(), zel::testing::kDefaultCaption);
  EXPECT_TRUE(p->GetEnabled());
  EXPECT_EQ(p->GetVersionLoaded(), zel::testing::kVersion);  // no "_Version": the default
  pPersist->Release();
  pUnk->Release();
  pStm->Release();
}

TEST_F(ControlPersistTest, AFailedLoadAnswersTheFailureAndKeepsTheDefaults) {
  struct Case {
    const char* what;
    bool bGarbage;       // else: the control's exchange throws
    HRESULT hrExpected;  // 0: any failure
  } cases[] = {
      {"not our stream layout", true, 0},
      {"exchange raises a memory exception", false, E_OUTOFMEMORY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IStream* pStm = NewStream();
    if (c.bGarbage) {
      const char garbage[] = "definitely not a property set";
      pStm->Write(garbage, sizeof(garbage), nullptr);
    } else {
      CTestControl* pSaved = nullptr;
      IUnknown* pUnkSaved = zel::testing::NewTestControl(&pSaved);
      Customise(pSaved);
      auto* pSave = Query<IPersistStreamInit>(pUnkSaved, IID_IPersistStreamInit);
      EXPECT_EQ(pSave->Save(pStm, TRUE), S_OK);
      pSave->Release();
      pUnkSaved->Release();
    }
    CTestControl* p = nullptr;
    IUnknown* pUnk = zel::testing::NewTestControl(&p);
    Customise(p);
    p->m_nExchangeThrows = c.bGarbage ? 0 : 1;
    auto* pPersist = Query<IPersistStreamInit>(pUnk, IID_IPersistStreamInit);
    Rewind(pStm);
    HRESULT hr = pPersist->Load(pStm);
    EXPECT_TRUE(FAILED(hr));
    if (c.hrExpected != 0) {
      EXPECT_EQ(hr, c.hrExpected);
    }
    EXPECT_EQ(p->m_nExchangeThrows, 0);
    ExpectDefaults(p);
    pPersist->Release();
    pUnk->Release();
    pStm->Release();
  }
}

TEST_F(ControlPersistTest, PropertyBagRoundTripWritesEveryPropertyByName) {
  CTestControl* pSaved = nullptr;
  IUnknown* pUnk = zel::testing::NewTestControl(&pSaved);
  Customise(pSaved);
  zel::testing::RecordingPropertyBag bag;
  zel::testing::RecordingPropertyBag* pBag = &bag;
  auto* pPersist = Query<IPersistPropertyBag>(pUnk, IID_IPersistPropertyBag);
  EXPECT_EQ(pPersist->Save(pBag, TRUE, FALSE), S_OK);
  EXPECT_FALSE(pSaved->IsModified());
  for (const wchar_t* name : {L"_Version", L"_ExtentX", L"_ExtentY", L"Color", L"Caption",
                              L"Enabled"}) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(name)));
    EXPECT_EQ(pBag->m_values.count(name), 1u);
  }
  EXPECT_EQ(pBag->m_values.size(), 6u);
  ASSERT_EQ(pBag->m_values[L"Caption"].vt, VT_BSTR);
  EXPECT_STREQ(V_BSTR(&pBag->m_values[L"Caption"]), L"saved text");

  CTestControl* pLoaded = nullptr;
  IUnknown* pUnk2 = zel::testing::NewTestControl(&pLoaded);
  auto* pPersist2 = Query<IPersistPropertyBag>(pUnk2, IID_IPersistPropertyBag);
  EXPECT_EQ(pPersist2->Load(pBag, nullptr), S_OK);
  ExpectCustomised(pLoaded);

  // Missing entries: their defaults.
  pBag->m_values.erase(L"Caption");
  pBag->m_values.erase(L"Enabled");
  pLoaded->SetCaption(L"other");
  EXPECT_EQ(pPersist2->Load(pBag, nullptr), S_OK);
  EXPECT_STREQ(pLoaded->m_strCaption.GetString(), zel::testing::kDefaultCaption);
  EXPECT_TRUE(pLoaded->GetEnabled());
  EXPECT_EQ(pLoaded->m_nColor, static_cast<long>(RGB(1, 2, 3)));

  // A bag that refuses writes fails the save, and the control stays dirty.
  pLoaded->SetModifiedFlag();
  pBag->m_hrWrite = E_ACCESSDENIED;
  EXPECT_EQ(pPersist2->Save(pBag, TRUE, FALSE), E_ACCESSDENIED);
  EXPECT_TRUE(pLoaded->IsModified());

  EXPECT_EQ(pPersist2->InitNew(), S_OK);
  ExpectDefaults(pLoaded);

  pPersist2->Release();
  pUnk2->Release();
  pPersist->Release();
  pUnk->Release();
}

TEST_F(ControlPersistTest, StockPropertiesAreExchangedOnlyWhenTheDispatchTableHasThem) {
  auto* pPlain = new CPlainControl;
  zel::testing::RecordingPropertyBag bag;
  zel::testing::RecordingPropertyBag* pBag = &bag;
  auto* pPersist = Query<IPersistPropertyBag>(pPlain->GetControllingUnknown(),
                                              IID_IPersistPropertyBag);
  pPlain->GetControllingUnknown()->Release();
  EXPECT_EQ(pPersist->Save(pBag, TRUE, TRUE), S_OK);
  EXPECT_EQ(pBag->m_values.count(L"Enabled"), 0u);
  EXPECT_EQ(pBag->m_values.count(L"_ExtentX"), 1u);
  ASSERT_EQ(pBag->m_values.count(L"_Version"), 1u);
  VARIANT v;
  ::VariantInit(&v);
  ASSERT_EQ(::VariantChangeType(&v, &pBag->m_values[L"_Version"], 0, VT_UI4), S_OK);
  EXPECT_EQ(V_UI4(&v), 0x00010000u);  // the framework's default version
  pPersist->Release();
}

TEST_F(ControlPersistTest, StorageKeepsTheStreamContents) {
  ILockBytes* pBytes = nullptr;
  ASSERT_EQ(::CreateILockBytesOnHGlobal(nullptr, TRUE, &pBytes), S_OK);
  IStorage* pStg = nullptr;
  ASSERT_EQ(::StgCreateDocfileOnILockBytes(
                pBytes, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &pStg),
            S_OK);

  CTestControl* pSaved = nullptr;
  IUnknown* pUnk = zel::testing::NewTestControl(&pSaved);
  auto* pPersist = Query<IPersistStorage>(pUnk, IID_IPersistStorage);
  EXPECT_EQ(pPersist->InitNew(pStg), S_OK);
  Customise(pSaved);
  EXPECT_EQ(pPersist->IsDirty(), S_OK);
  EXPECT_EQ(pPersist->SaveCompleted(nullptr), S_OK);  // confirms no save
  EXPECT_EQ(pPersist->IsDirty(), S_OK);
  EXPECT_EQ(pPersist->Save(pStg, TRUE), S_OK);
  EXPECT_EQ(pPersist->IsDirty(), S_OK);  // until the container confirms
  EXPECT_EQ(pPersist->SaveCompleted(nullptr), S_OK);
  EXPECT_EQ(pPersist->IsDirty(), S_FALSE);
  EXPECT_EQ(pStg->Commit(STGC_DEFAULT), S_OK);

  IStream* pContents = nullptr;
  ASSERT_EQ(pStg->OpenStream(L"Contents", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0,
                             &pContents),
            S_OK);
  EXPECT_GT(StreamSize(pContents), 0u);
  pContents->Release();

  CTestControl* pLoaded = nullptr;
  IUnknown* pUnk2 = zel::testing::NewTestControl(&pLoaded);
  auto* pPersist2 = Query<IPersistStorage>(pUnk2, IID_IPersistStorage);
  EXPECT_EQ(pPersist2->Load(pStg), S_OK);
  ExpectCustomised(pLoaded);
  EXPECT_EQ(pPersist2->HandsOffStorage(), S_OK);

  // A storage without the stream: the control keeps its defaults.
  IStorage* pEmpty = nullptr;
  ASSERT_EQ(pStg->CreateStorage(L"empty", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                0, &pEmpty),
            S_OK);
  EXPECT_TRUE(FAILED(pPersist2->Load(pEmpty)));
  ExpectDefaults(pLoaded);
  pEmpty->Release();

  pPersist2->Release();
  pUnk2->Release();
  pPersist->Release();
  pUnk->Release();
  pStg->Release();
  pBytes->Release();
}

TEST_F(ControlPersistTest, DispatchPutsMarkTheControlDirty) {
  CTestControl* p = nullptr;
  IUnknown* pUnk = zel::testing::NewTestControl(&p);
  auto* pPersist = Query<IPersistStreamInit>(pUnk, IID_IPersistStreamInit);
  EXPECT_EQ(pPersist->InitNew(), S_OK);
  auto* pDisp = Query<IDispatch>(pUnk, IID_IDispatch);
  VARIANT v;
  V_VT(&v) = VT_I4;
  V_I4(&v) = 77;
  DISPID dispidPut = DISPID_PROPERTYPUT;
  DISPPARAMS params = {&v, &dispidPut, 1, 1};
  EXPECT_EQ(pDisp->Invoke(zel::testing::kDispColor, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params,
                          nullptr, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(p->m_nColor, 77);
  EXPECT_EQ(pPersist->IsDirty(), S_OK);
  pDisp->Release();
  pPersist->Release();
  pUnk->Release();
}

}  // namespace
