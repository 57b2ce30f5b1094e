// Outlook messages dropped on a Tree: a data object of the test offers
// "FileGroupDescriptorW" and "FileContents" storages built by the message
// builder of the reader's tests, as a mail program offers dragged messages.
// Each message fires OnOutlookMsgDrop with its record and a "msg" temporary
// file that lives until the tree's window goes; damaged storages, items in
// other media and descriptors claiming more items than they hold.
#include <gtest/gtest.h>
#include <windows.h>

#include <shlobj.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "controls/tree/outlook/tests/MsgBuilder.h"
#include "controls/tree/tests/TreeInputOnForm.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Fuzz.h"

namespace {

// The descriptor block as given (any bytes) and one entry per index: a
// storage, or null for an item offered only as global memory.
class MessageData : public IDataObject {
 public:
  std::vector<BYTE> descriptor;
  std::vector<IStorage*> storages;
  int contentRequests = 0;

  MessageData() {
    m_cfGroup = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"FileGroupDescriptorW"));
    m_cfContents = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"FileContents"));
  }
  // A descriptor of count items with as many records as it claims.
  void Describe(UINT count) { Describe(count, count); }
  void Describe(UINT claimed, UINT records) {
    descriptor.assign(sizeof(UINT) + records * sizeof(FILEDESCRIPTORW), 0);
    memcpy(descriptor.data(), &claimed, sizeof(UINT));
  }

  STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
    if (iid == IID_IUnknown || iid == IID_IDataObject) {
      *ppv = static_cast<IDataObject*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
  STDMETHODIMP_(ULONG) Release() override { return --m_refs; }  // owned by the test
  STDMETHODIMP GetData(FORMATETC* fe, STGMEDIUM* medium) override {
    *medium = {};
    if (fe->cfFormat == m_cfGroup && (fe->tymed & TYMED_HGLOBAL) != 0) {
      HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, descriptor.empty() ? 1 : descriptor.size());
      if (!descriptor.empty()) {
        memcpy(::GlobalLock(h), descriptor.data(), descriptor.size());
        ::GlobalUnlock(h);
      }
      medium->tymed = TYMED_HGLOBAL;
      medium->hGlobal = h;
      return S_OK;
    }
    if (fe->cfFormat == m_cfContents) {
      ++contentRequests;
      if (fe->lindex < 0 || static_cast<size_t>(fe->lindex) >= storages.size()) return DV_E_LINDEX;
      IStorage* stg = storages[static_cast<size_t>(fe->lindex)];
      if (stg == nullptr) {
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, 16);
        return S_OK;
      }
      stg->AddRef();
      medium->tymed = TYMED_ISTORAGE;
      medium->pstg = stg;
      return S_OK;
    }
    return DV_E_FORMATETC;
  }
  STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  STDMETHODIMP QueryGetData(FORMATETC* fe) override {
    return fe->cfFormat == m_cfGroup || fe->cfFormat == m_cfContents ? S_OK : DV_E_FORMATETC;
  }
  STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    out->ptd = nullptr;
    return E_NOTIMPL;
  }
  STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override {
    if (direction != DATADIR_GET) return E_NOTIMPL;
    FORMATETC formats[] = {
        {m_cfGroup, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL},
        {m_cfContents, nullptr, DVASPECT_CONTENT, -1, TYMED_ISTORAGE},
    };
    return ::SHCreateStdEnumFmtEtc(2, formats, out);
  }
  STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  ULONG m_refs = 1;
  CLIPFORMAT m_cfGroup;
  CLIPFORMAT m_cfContents;
};

class TreeMessageDropOnForm : public zel::tree_testing::TreeInputOnForm {
 protected:
  // Drops the data on the tree as the drag loop does; the events after
  // the entry.
  std::vector<std::wstring> DropOn(CZELTreeCtrl* p, MessageData& data) {
    COleDataObject object;
    object.Attach(&data, FALSE);
    TreeEvents();
    EXPECT_EQ(p->DragEnter(&object, 0, CPoint(5, 5)), static_cast<DROPEFFECT>(DROPEFFECT_COPY));
    EXPECT_EQ(p->DragOver(&object, 0, CPoint(6, 6)), static_cast<DROPEFFECT>(DROPEFFECT_COPY));
    EXPECT_TRUE(p->Drop(&object, DROPEFFECT_COPY, CPoint(6, 6)));
    std::vector<std::wstring> out;
    for (const std::wstring& e : TreeEvents())
      if (e.rfind(L"7:", 0) != 0) out.push_back(e);  // OnDragEnter names no tree here
    return out;
  }
  static std::vector<std::wstring> Fields(const std::wstring& info) {
    std::vector<std::wstring> out(1);
    for (wchar_t c : info)
      if (c == g_chVM)
        out.emplace_back();
      else
        out.back() += c;
    return out;
  }
  // "17:info|path" split.
  static void Split(const std::wstring& event, std::wstring& info, std::wstring& path) {
    const size_t bar = event.rfind(L'|');
    info = event.substr(3, bar - 3);
    path = event.substr(bar + 1);
  }
  static bool Exists(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  }
};

TEST_F(TreeMessageDropOnForm, TwoMessagesFireTwoEventsWithTheirOwnTemporaryFiles) {
  CZELTreeCtrl* p = Tree({L"1|A"});
  ASSERT_NE(p, nullptr);
  msgtest::Storage first, second;
  msgtest::WriteUnicode(first.root(), L"0C1F001F", L"from@x.com");
  msgtest::WriteUnicode(first.root(), L"0037001F", L"Hello");
  msgtest::WriteUnicode(first.root(), L"1000001F", L"Body text");
  msgtest::AddRecipient(first.root(), 0, {{L"3003001F", L"to1@x.com"}}, {{0x0003, 0x0C15, 1}});
  msgtest::AddRecipient(first.root(), 1, {{L"3003001F", L"to2@x.com"}}, {{0x0003, 0x0C15, 1}});
  msgtest::AddRecipient(first.root(), 2, {{L"3003001F", L"cc@x.com"}}, {{0x0003, 0x0C15, 2}});
  msgtest::AddRecipient(first.root(), 3, {{L"3003001F", L"bcc@x.com"}}, {{0x0003, 0x0C15, 3}});
  msgtest::WriteUnicode(second.root(), L"0037001F", L"Second");
  MessageData data;
  data.Describe(2);
  data.storages = {first.root(), second.root()};

  const std::vector<std::wstring> events = DropOn(p, data);
  ASSERT_EQ(events.size(), 2u);
  std::wstring info[2], path[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(events[i].substr(0, 3), L"17:");
    Split(events[i], info[i], path[i]);
    EXPECT_TRUE(Exists(path[i])) << path[i].c_str();
    // "msg" files in the temporary directory.
    const std::wstring name = path[i].substr(path[i].find_last_of(L'\\') + 1);
    EXPECT_EQ(name.substr(0, 3), L"msg");
  }
  EXPECT_NE(path[0], path[1]);
  const std::vector<std::wstring> f = Fields(info[0]);
  ASSERT_EQ(f.size(), 7u);
  EXPECT_EQ(f[0], L"from@x.com");
  EXPECT_EQ(f[1], L"to1@x.com,to2@x.com");
  EXPECT_EQ(f[2], L"cc@x.com");
  EXPECT_EQ(f[3], L"bcc@x.com");
  EXPECT_EQ(f[4], L"Hello");
  EXPECT_EQ(f[5], L"Body text");
  EXPECT_EQ(Fields(info[1])[4], L"Second");
  // The saved file is the message: it opens as a compound file.
  IStorage* saved = nullptr;
  EXPECT_EQ(::StgOpenStorage(path[0].c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr,
                             0, &saved),
            S_OK);
  if (saved != nullptr) saved->Release();
  // The drop prompt's flags and the drag state are cleared.
  EXPECT_EQ(IZELTreeAccessor::GetDragState().pTarget, nullptr);

  p->DestroyWindow();
  EXPECT_FALSE(Exists(path[0]));
  EXPECT_FALSE(Exists(path[1]));
}

TEST_F(TreeMessageDropOnForm, DamagedOrOtherItemsAndOverstatedCountsAreSafe) {
  CZELTreeCtrl* p = Tree({L"1|A"});
  ASSERT_NE(p, nullptr);
  // An empty storage is no message, but still gets its event and file.
  msgtest::Storage empty;
  msgtest::Storage junk;
  msgtest::WriteStream(junk.root(), L"__properties_version1.0", std::string(3, '\xFF'));
  msgtest::WriteUnicode(junk.root(), L"0037001F", std::wstring());
  MessageData data;
  data.Describe(3);
  data.storages = {empty.root(), nullptr, junk.root()};
  std::vector<std::wstring> events = DropOn(p, data);
  ASSERT_EQ(events.size(), 2u);  // the global-memory item is skipped
  for (const std::wstring& e : events) EXPECT_EQ(e.substr(0, 3), L"17:");

  // A count beyond the block's records asks for no more items than it holds.
  MessageData overstated;
  overstated.Describe(1000000, 1);
  overstated.storages = {empty.root()};
  events = DropOn(p, overstated);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(overstated.contentRequests, 1);
  // A block too short for the count asks for nothing.
  MessageData cut;
  cut.descriptor = {1, 0};
  cut.storages = {empty.root()};
  EXPECT_TRUE(DropOn(p, cut).empty());
  EXPECT_EQ(cut.contentRequests, 0);
}

TEST_F(TreeMessageDropOnForm, MutatedDescriptorsNeverReachBeyondTheirItems) {
  CZELTreeCtrl* p = Tree({L"1|A"});
  ASSERT_NE(p, nullptr);
  msgtest::Storage message;
  msgtest::WriteUnicode(message.root(), L"0037001F", L"S");
  MessageData sample;
  sample.Describe(2);
  zel::testing::FuzzOptions options;
  options.count = 300;
  options = zel::testing::FromEnvironment(options);
  zel::testing::FuzzBytes({sample.descriptor}, [&](const zel::testing::Bytes& bytes) {
    MessageData data;
    data.descriptor = bytes;
    data.storages = {message.root(), message.root()};
    COleDataObject object;
    object.Attach(&data, FALSE);
    p->Drop(&object, DROPEFFECT_COPY, CPoint(1, 1));
    const size_t records =
        bytes.size() < sizeof(UINT) ? 0 : (bytes.size() - sizeof(UINT)) / sizeof(FILEDESCRIPTORW);
    return static_cast<size_t>(data.contentRequests) <= records ? std::string()
                                                                : std::string("asked past the records");
  }, options);
}

}  // namespace
