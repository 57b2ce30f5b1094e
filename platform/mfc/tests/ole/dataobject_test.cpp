// COleDataSource's IDataObject over its cache, COleDataObject over a fake
// IDataObject (global memory, streams and storages by lindex, and mutated
// answers), the drop source's decisions, and the drop target's events
// called the way the drag loop calls them.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "mfc/Win.h"
#include "mfc/ole/DragDrop.h"

namespace {

// Copies the bytes into a new moveable block that the caller then owns. An empty string still gets
// a one-byte block, because GlobalAlloc with size 0 yields a block already marked as discarded,
// which cannot be locked and filled.
HGLOBAL GlobalOf(const std::string& bytes) {
  HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size() ? bytes.size() : 1);
  std::memcpy(::GlobalLock(h), bytes.data(), bytes.size());
  ::GlobalUnlock(h);
  return h;
}

// Reads as many bytes as GlobalSize reports and looks for no terminator, so the comparisons in the
// tests cover the whole block. A null handle becomes the text "<null>", which turns a missing
// block into a readable mismatch. The block stays with the caller, who still has to free it.
std::string BytesOf(HGLOBAL h) {
  if (h == nullptr) return "<null>";
  std::string s(static_cast<const char*>(::GlobalLock(h)), ::GlobalSize(h));
  ::GlobalUnlock(h);
  return s;
}

// Registered format numbers lie between 0xC000 and 0xFFFF, so the cast to the 16-bit CLIPFORMAT
// loses nothing. The same name gives the same number wherever it is registered.
const CLIPFORMAT cfTree = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"ZEL_TREE_CONTROL"));

// --- COleDataSource ---

TEST(DataSource, OffersItsCacheThroughIDataObject) {
  COleDataSource source;
  source.CacheGlobalData(CF_TEXT, GlobalOf("text"));
  source.CacheGlobalData(cfTree, GlobalOf("tree"));
  // This entry is cached under its own aspect and lindex. A request for CF_UNICODETEXT therefore
  // has to name the thumbnail aspect and lindex 3 to find it.
  FORMATETC third = {CF_UNICODETEXT, nullptr, DVASPECT_THUMBNAIL, 3, TYMED_HGLOBAL};
  source.CacheGlobalData(CF_UNICODETEXT, GlobalOf("thumb"), &third);
  // Called without TRUE, this hands out the pointer without a reference for the caller, so p is
  // not released in this test.
  IDataObject* p = source.GetDataObject();

  struct Query {
    FORMATETC fmt;
    HRESULT hr;
  };
  // Each failing row differs from a cached entry in one field, and the expected code tells which
  // field it was. The tymed field is a mask: HGLOBAL together with ISTREAM succeeds because one of
  // the two can be served, while ISTREAM alone cannot.
  const Query queries[] = {
      {{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}, S_OK},
      {{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL | TYMED_ISTREAM}, S_OK},
      {{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_ISTREAM}, DV_E_TYMED},
      {{CF_TEXT, nullptr, DVASPECT_ICON, -1, TYMED_HGLOBAL}, DV_E_DVASPECT},
      {{CF_TEXT, nullptr, DVASPECT_CONTENT, 0, TYMED_HGLOBAL}, DV_E_LINDEX},
      {{CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}, DV_E_FORMATETC},
      {{CF_UNICODETEXT, nullptr, DVASPECT_THUMBNAIL, 3, TYMED_HGLOBAL}, S_OK},
  };
  for (const Query& q : queries) {
    SCOPED_TRACE(testing::Message() << q.fmt.cfFormat << " " << q.fmt.dwAspect << " "
                                    << q.fmt.lindex << " " << q.fmt.tymed);
    // A local copy is needed because the interface takes a pointer to a non-const FORMATETC and
    // the table is const.
    FORMATETC fmt = q.fmt;
    EXPECT_EQ(p->QueryGetData(&fmt), q.hr);
    STGMEDIUM medium = {};
    // GetData has to give the same answer as QueryGetData for every row, so a host may trust the
    // query before it asks for the data.
    EXPECT_EQ(p->GetData(&fmt, &medium), q.hr);
    // Only a successful call has filled the medium, and then it belongs to the caller.
    if (q.hr == S_OK) ::ReleaseStgMedium(&medium);
  }

  // A copy each time: the receiver may free or change it.
  FORMATETC fmt = {cfTree, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM a = {}, b = {};
  ASSERT_EQ(p->GetData(&fmt, &a), S_OK);
  ASSERT_EQ(p->GetData(&fmt, &b), S_OK);
  EXPECT_EQ(a.tymed, static_cast<DWORD>(TYMED_HGLOBAL));
  // With no release owner, ReleaseStgMedium frees the block itself, so the block handed out must
  // not be the one in the cache.
  EXPECT_EQ(a.pUnkForRelease, nullptr);
  EXPECT_NE(a.hGlobal, b.hGlobal);
  // Writing through the first block and then reading the second proves that the two share no
  // memory; different handles alone would be weaker evidence.
  static_cast<char*>(::GlobalLock(a.hGlobal))[0] = 'X';
  ::GlobalUnlock(a.hGlobal);
  EXPECT_EQ(BytesOf(b.hGlobal), "tree");
  ::ReleaseStgMedium(&a);
  ::ReleaseStgMedium(&b);

  // The formats, in the order they were cached.
  IEnumFORMATETC* pEnum = nullptr;
  ASSERT_EQ(p->EnumFormatEtc(DATADIR_GET, &pEnum), S_OK);
  // Collected one at a time until Next returns something other than S_OK, which marks the end of
  // the list.
  std::vector<CLIPFORMAT> formats;
  FORMATETC f;
  while (pEnum->Next(1, &f, nullptr) == S_OK) formats.push_back(f.cfFormat);
  pEnum->Release();
  EXPECT_EQ(formats, (std::vector<CLIPFORMAT>{CF_TEXT, cfTree, CF_UNICODETEXT}));
  EXPECT_EQ(p->EnumFormatEtc(DATADIR_SET, &pEnum), E_NOTIMPL);

  DWORD dw = 0;
  // All three advise methods refuse with the code that COM reserves for this, so a caller can tell
  // a source without notifications from a failed call.
  EXPECT_EQ(p->DAdvise(&fmt, 0, nullptr, &dw), OLE_E_ADVISENOTSUPPORTED);
  EXPECT_EQ(p->DUnadvise(1), OLE_E_ADVISENOTSUPPORTED);
  IEnumSTATDATA* pStat = nullptr;
  EXPECT_EQ(p->EnumDAdvise(&pStat), OLE_E_ADVISENOTSUPPORTED);

  // The same format again replaces the entry; Empty drops them all.
  source.CacheGlobalData(cfTree, GlobalOf("again"));
  COleDataObject reader;
  // The reference added by TRUE goes over to the reader, whose Release below gives it back. The
  // count checked at the end depends on this pair.
  reader.Attach(source.GetDataObject(TRUE));
  // GetGlobalData hands over a block that the caller must free.
  HGLOBAL h = reader.GetGlobalData(cfTree);
  EXPECT_EQ(BytesOf(h), "again");
  ::GlobalFree(h);
  source.Empty();
  // The reader was attached before Empty, so this also shows that it asks the live source each
  // time and keeps no list of its own.
  EXPECT_FALSE(reader.IsDataAvailable(CF_TEXT));
  reader.Release();
  // One is the count the source has on the stack with nobody else holding it. A higher number here
  // would mean that the reader or one of the calls above kept a reference.
  EXPECT_EQ(source.m_dwRef, 1) << "references were not given back";
}

// --- COleDataObject over a fake IDataObject ---

// "FileContents"-style data by lindex: 0 as global memory, 1 as a stream,
// 2 as a storage; with bReleaseOwner the global block has a release owner.
class CFakeDataObject : public IDataObject {
 public:
  // Starts at one for the variable on the stack. The tests read it to see which references a
  // reader has kept or returned.
  LONG m_nRef = 1;
  bool m_bReleaseOwner = false;
  // QueryGetData and EnumFormatEtc both work from this list, so what is enumerated and what is
  // answered cannot drift apart.
  std::vector<FORMATETC> m_offered;
  CLIPFORMAT m_cf;
  // The three entries differ only in lindex and tymed, so a reader has to pass both through
  // correctly to reach the right one.
  explicit CFakeDataObject(CLIPFORMAT cf) : m_cf(cf) {
    m_offered.push_back({cf, nullptr, DVASPECT_CONTENT, 0, TYMED_HGLOBAL});
    m_offered.push_back({cf, nullptr, DVASPECT_CONTENT, 1, TYMED_ISTREAM});
    m_offered.push_back({cf, nullptr, DVASPECT_CONTENT, 2, TYMED_ISTORAGE});
  }
  virtual ~CFakeDataObject() = default;

  STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
      *ppv = this;
      // Every pointer handed out carries a reference, as COM requires. A refused interface gets a
      // null pointer instead.
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++m_nRef; }
  // The count never deletes the object, since the tests create it on the stack. Dropping to zero
  // or below would show up only in the checks of m_nRef.
  STDMETHODIMP_(ULONG) Release() override { return --m_nRef; }

  STDMETHODIMP GetData(FORMATETC* pfmt, STGMEDIUM* pmedium) override {
    // Asking the query first keeps the two methods in agreement and leaves the switch with only
    // the offered indexes 0, 1 and 2. This is why the default branch can stand for the storage.
    HRESULT hr = QueryGetData(pfmt);
    if (hr != S_OK) return hr;
    *pmedium = {};
    switch (pfmt->lindex) {
      case 0:
        pmedium->tymed = TYMED_HGLOBAL;
        pmedium->hGlobal = GlobalOf("global zero");
        // With a release owner, ReleaseStgMedium calls Release on that owner and leaves the block
        // alone. A reader therefore may not simply keep the handle. The AddRef is matched by that
        // Release, and the later check for a count of 2 would see 3 if the reader forgot it.
        if (m_bReleaseOwner) {
          pmedium->pUnkForRelease = this;
          AddRef();
        }
        return S_OK;
      case 1: {
        // The stream is created with TRUE, so its memory goes when the last reference to the
        // stream is released. That reference passes to the receiver inside the medium.
        IStream* pStream = nullptr;
        ::CreateStreamOnHGlobal(nullptr, TRUE, &pStream);
        std::string big(10000, 's');
        pStream->Write(big.data(), static_cast<ULONG>(big.size()), nullptr);
        // Writing leaves the position at 10000, the end of the data. Without going back to the
        // start, a reader would get no bytes at all.
        LARGE_INTEGER zero = {};
        pStream->Seek(zero, STREAM_SEEK_SET, nullptr);
        pmedium->tymed = TYMED_ISTREAM;
        pmedium->pstm = pStream;
        return S_OK;
      }
      default: {
        ILockBytes* pBytes = nullptr;
        ::CreateILockBytesOnHGlobal(nullptr, TRUE, &pBytes);
        IStorage* pStorage = nullptr;
        ::StgCreateDocfileOnILockBytes(pBytes, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                                       0, &pStorage);
        // The storage holds its own reference to the byte array, so the local one can go at once.
        // The array and its memory then live exactly as long as the storage.
        pBytes->Release();
        pmedium->tymed = TYMED_ISTORAGE;
        pmedium->pstg = pStorage;
        return S_OK;
      }
    }
  }
  STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  STDMETHODIMP QueryGetData(FORMATETC* pfmt) override {
    // The first entry with the same format, lindex and aspect decides, and only then is the tymed
    // mask tested. Asking for lindex 0 as a storage thus gives DV_E_TYMED, while lindex -1 matches
    // no entry and gives DV_E_FORMATETC.
    for (const FORMATETC& f : m_offered) {
      if (f.cfFormat == pfmt->cfFormat && f.lindex == pfmt->lindex && f.dwAspect == pfmt->dwAspect)
        return (f.tymed & pfmt->tymed) ? S_OK : DV_E_TYMED;
    }
    return DV_E_FORMATETC;
  }
  STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
  STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC** pp) override {
    return ::SHCreateStdEnumFmtEtc(static_cast<UINT>(m_offered.size()), m_offered.data(), pp);
  }
  STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP DUnadvise(DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
};

const CLIPFORMAT cfContents = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"FileContents"));

TEST(DataObject, ReadsGlobalMemoryStreamsAndStoragesByIndex) {
  CFakeDataObject fake(cfContents);
  {
    COleDataObject data;
    // Attach takes over one reference by default, so one is added for it first and the stack's own
    // reference stays untouched.
    fake.AddRef();
    data.Attach(&fake);
    EXPECT_EQ(data.GetIDataObject(FALSE), &fake);

    data.BeginEnumFormats();
    FORMATETC f;
    int n = 0;
    while (data.GetNextFormat(&f)) {
      EXPECT_EQ(f.cfFormat, cfContents);
      // The counter doubles as the expected lindex: the entries have to come as 0, 1, 2, with none
      // skipped or repeated. The check for 3 after the loop catches a list that ends too early.
      EXPECT_EQ(f.lindex, n++);
    }
    EXPECT_EQ(n, 3);

    struct Case {
      LONG lindex;
      DWORD tymedOut;
    };
    for (const Case& c :
         {Case{0, TYMED_HGLOBAL}, Case{1, TYMED_ISTREAM}, Case{2, TYMED_ISTORAGE}}) {
      SCOPED_TRACE(c.lindex);
      // The format field is left at 0 because the clipboard format is passed separately. All three
      // kinds of medium are accepted, so the source decides which one comes back.
      FORMATETC fmt = {0, nullptr, DVASPECT_CONTENT, c.lindex,
                       TYMED_HGLOBAL | TYMED_ISTREAM | TYMED_ISTORAGE};
      EXPECT_TRUE(data.IsDataAvailable(cfContents, &fmt));
      STGMEDIUM medium = {};
      ASSERT_TRUE(data.GetData(cfContents, &medium, &fmt));
      EXPECT_EQ(medium.tymed, c.tymedOut);
      ::ReleaseStgMedium(&medium);
      // Only storages asked for: the others are not available that way.
      FORMATETC storageOnly = {0, nullptr, DVASPECT_CONTENT, c.lindex, TYMED_ISTORAGE};
      // Only lindex 2 is offered as a storage, so the call must fail for 0 and 1. The medium is
      // released only where the call succeeded.
      EXPECT_EQ(data.GetData(cfContents, &medium, &storageOnly) != FALSE, c.lindex == 2);
      if (c.lindex == 2) ::ReleaseStgMedium(&medium);
    }
    EXPECT_FALSE(data.IsDataAvailable(cfContents)) << "lindex -1 is not offered";

    // Global data from global memory and from a stream.
    FORMATETC fmt0 = {0, nullptr, DVASPECT_CONTENT, 0, TYMED_HGLOBAL};
    HGLOBAL h = data.GetGlobalData(cfContents, &fmt0);
    EXPECT_EQ(BytesOf(h), "global zero");
    ::GlobalFree(h);
    // From here on the source stays the owner of its block, so GetGlobalData has to return a
    // separate one that the caller can free.
    fake.m_bReleaseOwner = true;
    h = data.GetGlobalData(cfContents, &fmt0);
    EXPECT_EQ(BytesOf(h), "global zero") << "a block with a release owner is copied";
    ::GlobalFree(h);
    FORMATETC fmt1 = {0, nullptr, DVASPECT_CONTENT, 1, TYMED_ISTREAM};
    h = data.GetGlobalData(cfContents, &fmt1);
    // All 10000 bytes must arrive, so a reader that stops after a short first piece fails here.
    EXPECT_EQ(BytesOf(h), std::string(10000, 's'));
    ::GlobalFree(h);
    FORMATETC fmt2 = {0, nullptr, DVASPECT_CONTENT, 2, TYMED_ISTORAGE};
    // A storage has no flat byte form that could go into one block, so the answer is null even
    // though the medium itself is available.
    EXPECT_EQ(data.GetGlobalData(cfContents, &fmt2), nullptr);

    EXPECT_EQ(data.Detach(), &fake);
    // Two is the stack's reference plus the one given to Attach. Detach returns the pointer
    // without releasing, so that second reference belongs to the test again.
    EXPECT_EQ(fake.m_nRef, 2) << "Detach gives the reference back with the pointer";
    // With FALSE the reader borrows the pointer. The end of this scope destroys the reader, and
    // the count must still be 2 afterwards.
    data.Attach(&fake, FALSE);
  }
  EXPECT_EQ(fake.m_nRef, 2) << "an object attached without auto-release was released";
  fake.Release();
  EXPECT_EQ(fake.m_nRef, 1);
}

// Answers that a careless or hostile source may give.
class CMutatingDataObject : public CFakeDataObject {
 public:
  // One generator feeds the object and its streams. With a fixed seed the answers follow a fixed
  // sequence, as long as the reader makes the same calls in the same order.
  std::mt19937 m_rng;
  explicit CMutatingDataObject(unsigned seed) : CFakeDataObject(CF_TEXT), m_rng(seed) {}

  // Unlike the object around it, this stream is created with new and deletes itself on the last
  // Release. It borrows the generator of its source, so the source has to outlive it.
  class CBadStream : public IStream {
   public:
    LONG m_nRef = 1;
    std::mt19937* m_pRng;
    int m_nCalls = 0;
    explicit CBadStream(std::mt19937* pRng) : m_pRng(pRng) {}
    virtual ~CBadStream() = default;
    STDMETHODIMP QueryInterface(REFIID, void** ppv) override {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_nRef; }
    STDMETHODIMP_(ULONG) Release() override {
      LONG n = --m_nRef;
      if (n == 0) delete this;
      return n;
    }
    STDMETHODIMP Read(void* pv, ULONG cb, ULONG* pcbRead) override {
      // After 50 calls the stream reports its end. A reader that keeps trying after S_OK with zero
      // bytes therefore still comes out of its loop.
      if (++m_nCalls > 50) {
        *pcbRead = 0;
        return S_FALSE;
      }
      switch ((*m_pRng)() % 5) {
        case 0:
          // The count is left unwritten here, so a reader must look at the result before it uses
          // the number.
          return E_FAIL;
        // The buffer is not touched, only the count is wrong: a request for 4096 bytes is answered
        // with 4196. A reader that believes it would run past its own buffer.
        case 1:
          *pcbRead = cb + 100;  // more than asked
          return S_OK;
        case 2:
          *pcbRead = 0;
          return S_OK;
        default: {
          // Gives any length from 0 up to and including cb, so short reads are the normal case and
          // do not mean the end of the data.
          ULONG n = (*m_pRng)() % (cb + 1);
          std::memset(pv, 'r', n);
          *pcbRead = n;
          return S_OK;
        }
      }
    }
    STDMETHODIMP Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHODIMP SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
      return E_NOTIMPL;
    }
    STDMETHODIMP Commit(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Revert() override { return E_NOTIMPL; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    // No size can be asked for, and Seek is refused as well, so a reader can learn the length only
    // by reading.
    STDMETHODIMP Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Clone(IStream**) override { return E_NOTIMPL; }
  };

  // The answer is random and has no bearing on what GetData does next. A reader may be told that
  // data exists and then get none, or the reverse.
  STDMETHODIMP QueryGetData(FORMATETC*) override { return (m_rng() % 2) ? S_OK : DV_E_FORMATETC; }
  STDMETHODIMP GetData(FORMATETC*, STGMEDIUM* pmedium) override {
    *pmedium = {};
    switch (m_rng() % 6) {
      case 0:
        return E_FAIL;
      case 1:  // success without a medium
        return S_OK;
      case 2:
        pmedium->tymed = TYMED_HGLOBAL;
        // Half of these media carry a null handle. The others hold 0 to 299 bytes, and for 0 the
        // helper still allocates one byte, so a real block never has size zero.
        pmedium->hGlobal = (m_rng() % 2) ? nullptr : GlobalOf(std::string(m_rng() % 300, 'g'));
        return S_OK;
      case 3:
        pmedium->tymed = TYMED_ISTREAM;
        // One in four streams is a null pointer although the tymed promises a stream.
        pmedium->pstm = (m_rng() % 4) ? new CBadStream(&m_rng) : nullptr;
        return S_OK;
      case 4:  // a medium of a kind nobody asked for
        pmedium->tymed = TYMED_GDI;
        pmedium->hBitmap = nullptr;
        return S_OK;
      // Any 32-bit value may come as the tymed: unknown bits, several bits at once or none. The
      // handle stays null because the medium was cleared first.
      default:
        pmedium->tymed = static_cast<DWORD>(m_rng());
        return S_OK;
    }
  }
};

TEST(DataObject, MutatedAnswersOfTheSourceNeverCrashTheReader) {
  CMutatingDataObject source(1217);
  COleDataObject data;
  source.AddRef();
  data.Attach(&source);
  const DWORD dwStart = ::GetTickCount();
  int nGlobals = 0;
  // Ends after 3000 rounds or 20 seconds, whichever comes first. The unsigned subtraction stays
  // right even when the tick counter wraps round to zero in between.
  for (int i = 0; i < 3000 && ::GetTickCount() - dwStart < 20000; ++i) {
    data.IsDataAvailable(CF_TEXT);
    if (HGLOBAL h = data.GetGlobalData(CF_TEXT)) {
      // An empty answer has to be reported as null, so a non-null handle always holds at least one
      // byte.
      EXPECT_NE(::GlobalSize(h), 0u);
      ::GlobalFree(h);
      ++nGlobals;
    }
    STGMEDIUM medium = {};
    FORMATETC fmt = {0, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL | TYMED_ISTREAM};
    if (data.GetData(CF_TEXT, &medium, &fmt)) {
      // Whatever the source claims, a successful GetData may only return a kind that was asked
      // for. The GDI medium and the random tymed values have to be turned into a failure.
      EXPECT_TRUE(medium.tymed == TYMED_HGLOBAL || medium.tymed == TYMED_ISTREAM);
      ::ReleaseStgMedium(&medium);
    }
  }
  // Keeps the test from passing without testing anything: a reader that refused every answer would
  // never crash either.
  EXPECT_GT(nGlobals, 100) << "the mutations never gave data";
  data.Release();
  // Back to the stack's own reference, so none of the failing paths leaked one of the source.
  EXPECT_EQ(source.m_nRef, 1);
}

// --- COleDropSource ---

TEST(DropSource, QueryContinueDragAndFeedback) {
  COleDropSource source;
  struct Case {
    DWORD dwButton;
    BOOL bEscape;
    DWORD dwKeys;
    SCODE sc;
  };
  // The key state is a mask, so holding Control as well changes nothing while the starting button
  // is down. With the left button starting the drag, a state of 0 means that it was released,
  // which is a drop.
  const Case cases[] = {
      {MK_LBUTTON, FALSE, MK_LBUTTON, S_OK},
      {MK_LBUTTON, FALSE, MK_LBUTTON | MK_CONTROL, S_OK},
      {MK_LBUTTON, TRUE, MK_LBUTTON, DRAGDROP_S_CANCEL},
      {MK_LBUTTON, FALSE, 0, DRAGDROP_S_DROP},
      {MK_LBUTTON, FALSE, MK_RBUTTON, DRAGDROP_S_DROP},  // the starting button is up
      {MK_RBUTTON, FALSE, MK_RBUTTON, S_OK},
      {MK_RBUTTON, FALSE, MK_LBUTTON, DRAGDROP_S_DROP},
      {MK_RBUTTON, TRUE, 0, DRAGDROP_S_CANCEL},  // Escape wins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dwButton << " " << c.bEscape << " " << c.dwKeys);
    // Set by hand here in place of a real drag; the decisions below compare the key state with
    // this button.
    source.m_dwButtonDrop = c.dwButton;
    EXPECT_EQ(source.GetDropSource()->QueryContinueDrag(c.bEscape, c.dwKeys), c.sc);
  }
  // This result asks OLE to show its standard cursors.
  EXPECT_EQ(source.GetDropSource()->GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);
}

// The two overrides fail in different ways: one throws a standard exception by value, the other an
// MFC exception by pointer. The boundary has to catch both kinds.
class CThrowingSource : public COleDropSource {
 public:
  SCODE QueryContinueDrag(BOOL, DWORD) override { throw std::runtime_error("no"); }
  SCODE GiveFeedback(DROPEFFECT) override { AfxThrowNotSupportedException(); }
};

// The calls go through the COM interface, because that is where the exception must stop: OLE's
// drag loop expects a result code. A failed query ends the drag, while a failed feedback only
// falls back to the default cursors.
TEST(DropSource, AnExceptionInAnOverrideCancelsTheDrag) {
  CThrowingSource source;
  EXPECT_EQ(source.GetDropSource()->QueryContinueDrag(FALSE, MK_LBUTTON), DRAGDROP_S_CANCEL);
  EXPECT_EQ(source.GetDropSource()->GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);
}

// --- COleDropTarget, called as the drag loop calls it ---

class CRecordingTarget : public COleDropTarget {
 public:
  std::vector<std::string> events;
  std::vector<CPoint> points;
  // The effect the target answers with. The tests compare it with what comes back through the
  // in-out parameter of the COM calls.
  DROPEFFECT m_answer = DROPEFFECT_COPY;
  bool m_bThrow = false;
  std::string m_strDropped;

  DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pData, DWORD, CPoint point) override {
    // Checks the window and the data in one step: "enter?" in the list means that the wrong window
    // came in or that the text could not be seen through the data object.
    events.push_back(pWnd->m_hWnd == m_hWnd && pData->IsDataAvailable(CF_TEXT) ? "enter"
                                                                               : "enter?");
    points.push_back(point);
    return m_answer;
  }
  DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint point) override {
    // Thrown before anything is recorded, so a failed call leaves no "over" in the list.
    if (m_bThrow) throw std::runtime_error("over");
    events.push_back("over");
    points.push_back(point);
    return m_answer;
  }
  void OnDragLeave(CWnd*) override { events.push_back("leave"); }
  BOOL OnDrop(CWnd*, COleDataObject* pData, DROPEFFECT dropEffect, CPoint point) override {
    // The effect is written as its number, so DROPEFFECT_COPY, which is 1, gives "drop 1".
    events.push_back("drop " + std::to_string(dropEffect));
    points.push_back(point);
    HGLOBAL h = pData->GetGlobalData(CF_TEXT);
    m_strDropped = BytesOf(h);
    ::GlobalFree(h);
    return TRUE;
  }
};

// Gives each test a window that is really created and a source holding one text. The window is
// placed away from the screen's origin, so client and screen coordinates differ and a forgotten
// conversion shows up.
class DropTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_wnd.CreateEx(0, nullptr, L"target", WS_POPUP | WS_VSCROLL, 200, 150, 200, 120,
                               nullptr, nullptr));
    m_source.CacheGlobalData(CF_TEXT, GlobalOf("dropped text"));
  }
  // Converts a client point to the screen coordinates in which OLE reports a drag. With the window
  // at (200, 150) and no border, (50, 60) becomes (250, 210).
  POINTL Screen(int x, int y) {
    POINT pt = {x, y};
    ::ClientToScreen(m_wnd.m_hWnd, &pt);
    return {pt.x, pt.y};
  }
  CWnd m_wnd;
  COleDataSource m_source;
};

TEST_F(DropTargetTest, RegistersOnceAndIsRevokedWhenTheWindowGoes) {
  CRecordingTarget target;
  ASSERT_TRUE(target.Register(&m_wnd));
  EXPECT_EQ(target.m_hWnd, m_wnd.m_hWnd);
  EXPECT_EQ(m_wnd.m_pDropTarget, &target);
  // RegisterDragDrop takes its own reference to the target, in addition to the one the target
  // starts with.
  EXPECT_GT(target.m_dwRef, 1) << "OLE holds the target";
  CRecordingTarget second;
  // The window already has a target, and a second registration must not replace it.
  EXPECT_FALSE(second.Register(&m_wnd));
  EXPECT_FALSE(second.Register(nullptr));
  m_wnd.DestroyWindow();
  // Destroying the window has to undo the registration by itself, as nobody calls Revoke here. The
  // target then forgets the window handle and loses OLE's reference.
  EXPECT_EQ(target.m_hWnd, nullptr);
  EXPECT_EQ(target.m_dwRef, 1) << "the registration outlived the window";
}

TEST_F(DropTargetTest, RevokeLetsAnotherRegister) {
  CRecordingTarget target;
  ASSERT_TRUE(target.Register(&m_wnd));
  // Clears both directions, the window's pointer to the target and OLE's reference, while the
  // window lives on and can take another target.
  target.Revoke();
  EXPECT_EQ(m_wnd.m_pDropTarget, nullptr);
  EXPECT_EQ(target.m_dwRef, 1);
  CRecordingTarget second;
  EXPECT_TRUE(second.Register(&m_wnd));
}

// Runs on a thread that has not called OleInitialize, which RegisterDragDrop needs. The answer
// goes back through the pointer as 1 or 0.
UINT __cdecl RegisterWithoutOle(LPVOID pParam) {
  CWnd wnd;
  wnd.CreateEx(0, nullptr, L"no OLE", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
  CRecordingTarget target;
  *static_cast<int*>(pParam) = target.Register(&wnd) ? 1 : 0;
  wnd.DestroyWindow();
  return 0;
}

TEST_F(DropTargetTest, RegisterOnAThreadWithoutOleFailsQuietly) {
  // Starts at -1, so a thread that never got as far as writing its answer is not mistaken for a
  // refused registration.
  int nResult = -1;
  CWinThread* pThread =
      AfxBeginThread(&RegisterWithoutOle, &nResult, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(pThread, nullptr);
  // Set while the thread is still suspended. Otherwise a quick thread could delete its own object,
  // and with it the handle, before the wait below.
  pThread->m_bAutoDelete = FALSE;
  pThread->ResumeThread();
  ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, 20000), WAIT_OBJECT_0);
  // With auto-delete off the object belongs to the test, and it may go only after the thread has
  // ended.
  delete pThread;
  EXPECT_EQ(nResult, 0);
}

TEST_F(DropTargetTest, EventsArriveInClientCoordinatesAndTheDropGetsTheData) {
  CRecordingTarget target;
  ASSERT_TRUE(target.Register(&m_wnd));
  IDropTarget* p = target.GetDropTarget();
  // The effect goes both ways: in with what the source allows, out with what the target chose. It
  // is set again before every call because the previous call has overwritten it.
  DWORD dwEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  ASSERT_EQ(p->DragEnter(m_source.GetDataObject(), MK_LBUTTON, Screen(50, 60), &dwEffect), S_OK);
  EXPECT_EQ(dwEffect, static_cast<DWORD>(DROPEFFECT_COPY));
  dwEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  ASSERT_EQ(p->DragOver(MK_LBUTTON, Screen(70, 50), &dwEffect), S_OK);
  dwEffect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  // The key state is 0 because the button has just been released.
  ASSERT_EQ(p->Drop(m_source.GetDataObject(), 0, Screen(71, 52), &dwEffect), S_OK);
  EXPECT_EQ(dwEffect, static_cast<DWORD>(DROPEFFECT_COPY));
  EXPECT_EQ(target.events, (std::vector<std::string>{"enter", "over", "drop 1"}));
  // The points are the client coordinates that went into Screen, so the target must have undone
  // that conversion exactly.
  EXPECT_EQ(target.points, (std::vector<CPoint>{CPoint(50, 60), CPoint(70, 50), CPoint(71, 52)}));
  EXPECT_EQ(target.m_strDropped, "dropped text");
  // Entering and dropping both pass the data object in, and every reference taken on the way has
  // to be back by now.
  EXPECT_EQ(m_source.m_dwRef, 1) << "the target kept the data object";

  // A handler that throws refuses, and nothing leaves the COM method.
  target.events.clear();
  // Only OnDragOver looks at this flag, so the next DragEnter still succeeds and the failure falls
  // in the middle of a drag.
  target.m_bThrow = true;
  dwEffect = DROPEFFECT_COPY;
  ASSERT_EQ(p->DragEnter(m_source.GetDataObject(), MK_LBUTTON, Screen(50, 60), &dwEffect), S_OK);
  dwEffect = DROPEFFECT_COPY;
  EXPECT_EQ(p->DragOver(MK_LBUTTON, Screen(50, 61), &dwEffect), E_UNEXPECTED);
  // The effect must be cleared too, so the caller does not go on with the COPY it passed in.
  EXPECT_EQ(dwEffect, static_cast<DWORD>(DROPEFFECT_NONE));
  // Leaving still works after the failed call and reaches the handler, which also lets go of the
  // data object, as the count below shows.
  EXPECT_EQ(p->DragLeave(), S_OK);
  EXPECT_EQ(target.events, (std::vector<std::string>{"enter", "leave"}));
  EXPECT_EQ(m_source.m_dwRef, 1);
}

// Records the scroll codes it receives and scrolls nothing, so the test can compare the messages
// exactly.
class CScrollWnd : public CWnd {
 public:
  std::vector<UINT> scrolls;

 protected:
  afx_msg void OnVScroll(UINT nSBCode, UINT, CScrollBar*) { scrolls.push_back(nSBCode); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScrollWnd, CWnd)
ON_WM_VSCROLL()
END_MESSAGE_MAP()

TEST(DropTargetScroll, TheDefaultScrollsNearTheEdgeAfterTheDelay) {
  CScrollWnd wnd;
  ASSERT_TRUE(
      wnd.CreateEx(0, nullptr, L"scroll", WS_POPUP | WS_VSCROLL, 0, 0, 200, 120, nullptr, nullptr));
  CRect rc;
  wnd.GetClientRect(&rc);
  COleDropTarget target;
  // The two settings are static and shared by all targets. They are saved here and put back at the
  // end, so later tests see the old values. They are changed only after the window is known to
  // exist, since a failed ASSERT returns at once.
  const UINT nDelay = COleDropTarget::nScrollDelay;
  const UINT nInterval = COleDropTarget::nScrollInterval;
  COleDropTarget::nScrollDelay = 60;
  // Without a pause between lines, two scrolls can follow each other directly once the delay is
  // over.
  COleDropTarget::nScrollInterval = 0;

  struct Case {
    CPoint point;
    DWORD dwKeys;
    DROPEFFECT effect;
  };
  // The effect depends only on the point, the keys and the scroll bars: near the top or bottom
  // edge it is SCROLL together with MOVE, or with COPY when Control is held. The left edge gives
  // nothing, as the window has only a vertical bar.
  const Case cases[] = {
      {CPoint(100, 60), 0, DROPEFFECT_NONE},  // the middle
      {CPoint(100, 2), 0, DROPEFFECT_SCROLL | DROPEFFECT_MOVE},
      {CPoint(100, 2), MK_CONTROL, DROPEFFECT_SCROLL | DROPEFFECT_COPY},
      {CPoint(100, rc.bottom - 3), 0, DROPEFFECT_SCROLL | DROPEFFECT_MOVE},
      {CPoint(2, 60), 0, DROPEFFECT_NONE},    // no horizontal bar
      {CPoint(100, -5), 0, DROPEFFECT_NONE},  // outside the client area
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(target.OnDragScroll(&wnd, c.dwKeys, c.point), c.effect);
  }
  // Entering the area waits the delay before the first line.
  target.OnDragScroll(&wnd, 0, CPoint(100, 60));
  // The loop above may already have scrolled, so the record starts afresh after the pointer has
  // been back in the middle.
  wnd.scrolls.clear();
  target.OnDragScroll(&wnd, 0, CPoint(100, 2));
  EXPECT_TRUE(wnd.scrolls.empty()) << "scrolled before the delay";
  ::Sleep(100);
  // The 100 ms sleep is longer than the 60 ms delay, so this call sends the first line up.
  target.OnDragScroll(&wnd, 0, CPoint(100, 2));
  // Moving straight from the top edge to the bottom one does not start the delay again, so the
  // line down follows at once.
  target.OnDragScroll(&wnd, 0, CPoint(100, rc.bottom - 2));
  EXPECT_EQ(wnd.scrolls, (std::vector<UINT>{SB_LINEUP, SB_LINEDOWN}));
  COleDropTarget::nScrollDelay = nDelay;
  COleDropTarget::nScrollInterval = nInterval;
}

}  // namespace
