// The OLE clipboard through the data classes: a data source placed on it
// is read back by a data object attached to it, the clipboard owns the
// source from then on, and an empty clipboard gives no data.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mfc/Win.h"
#include "mfc/ole/DataObject.h"

namespace {

// Registered format ids lie in 0xC000 to 0xFFFF, so the UINT fits the 16-bit CLIPFORMAT without
// loss.
const CLIPFORMAT cfPrivate =
    static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"ZEL_CLIPBOARD_TEST"));

// Copies the bytes without a terminating null. The caller owns the returned block until it is
// given to a data source.
HGLOBAL GlobalOf(const std::string& bytes) {
  HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  std::memcpy(::GlobalLock(h), bytes.data(), bytes.size());
  ::GlobalUnlock(h);
  return h;
}

// Consumes the handle: the bytes are copied out, then the block is freed, so pass only a handle
// the caller owns. Null becomes a readable text, and a failed read shows up as a mismatch.
std::string BytesOf(HGLOBAL h) {
  if (h == nullptr) return "<null>";
  std::string s(static_cast<const char*>(::GlobalLock(h)), ::GlobalSize(h));
  ::GlobalUnlock(h);
  ::GlobalFree(h);
  return s;
}

// Counts its own destruction.
class CountedSource : public COleDataSource {
 public:
  // The counter must outlive the source, which writes to it from its destructor.
  explicit CountedSource(int* pnDeleted) : m_pnDeleted(pnDeleted) {}
  ~CountedSource() override { ++*m_pnDeleted; }
  int* m_pnDeleted;
};

void EmptyTheClipboard() {
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_TRUE(::OpenClipboard(nullptr));
  ::EmptyClipboard();
  ::CloseClipboard();
}

TEST(OleClipboard, WhatASourceOffersIsReadBackAndTheClipboardOwnsIt) {
  int nDeleted = 0;
  auto* pSource = new CountedSource(&nDeleted);
  pSource->CacheGlobalData(cfPrivate, GlobalOf("calendar block"));
  // No release follows, because on success the creator's reference passes to the clipboard.
  pSource->SetClipboard();
  EXPECT_EQ(nDeleted, 0) << "the clipboard holds the source";
  EXPECT_TRUE(::IsClipboardFormatAvailable(cfPrivate));

  {
    // The inner scope ends the data object before the clipboard is emptied, so it cannot keep the
    // source alive past the count below.
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(cfPrivate));
    EXPECT_FALSE(data.IsDataAvailable(CF_BITMAP));
    EXPECT_EQ(BytesOf(data.GetGlobalData(cfPrivate)), "calendar block");
  }

  EmptyTheClipboard();
  EXPECT_EQ(nDeleted, 1) << "emptying the clipboard frees the source";
  COleDataObject after;
  // Attaching succeeds even with nothing on the clipboard; the emptiness shows only in the queries
  // that follow.
  ASSERT_TRUE(after.AttachClipboard());
  EXPECT_FALSE(after.IsDataAvailable(cfPrivate));
  EXPECT_EQ(after.GetGlobalData(cfPrivate), nullptr);
}

TEST(OleClipboard, ASecondSourceReplacesTheFirst) {
  int nFirst = 0, nSecond = 0;
  auto* pFirst = new CountedSource(&nFirst);
  pFirst->CacheGlobalData(cfPrivate, GlobalOf("first"));
  pFirst->SetClipboard();
  auto* pSecond = new CountedSource(&nSecond);
  pSecond->CacheGlobalData(cfPrivate, GlobalOf("second"));
  pSecond->SetClipboard();
  // Placing the second source already destroyed the first, with no emptying in between.
  EXPECT_EQ(nFirst, 1);
  EXPECT_EQ(nSecond, 0);
  COleDataObject data;
  ASSERT_TRUE(data.AttachClipboard());
  EXPECT_EQ(BytesOf(data.GetGlobalData(cfPrivate)), "second");
  // Let go first, so the clipboard's reference is the last one when it is emptied.
  data.Release();
  EmptyTheClipboard();
  EXPECT_EQ(nSecond, 1);
}

TEST(OleClipboard, ABlockedClipboardRaisesTheOleExceptionAndLeavesTheSource) {
  // Another window holding the clipboard open makes OleSetClipboard fail.
  HWND hOwner = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(hOwner, nullptr);
  ASSERT_TRUE(::OpenClipboard(hOwner));
  int nDeleted = 0;
  auto* pSource = new CountedSource(&nDeleted);
  pSource->CacheGlobalData(cfPrivate, GlobalOf("blocked"));
  // Starts as success, so a call that raises nothing fails the FAILED check below.
  SCODE sc = S_OK;
  try {
    pSource->SetClipboard();
  } catch (COleException* e) {
    sc = e->m_sc;
    // Framework exceptions are thrown by pointer, and whoever catches one must delete it.
    e->Delete();
  }
  ::CloseClipboard();
  ::DestroyWindow(hOwner);
  EXPECT_TRUE(FAILED(sc)) << "raised with the failure's code";
  EXPECT_EQ(nDeleted, 0) << "the caller's reference is still the caller's";
  // This is the creator's reference, which the failed call did not take over, so the count goes
  // from 0 to 1.
  pSource->InternalRelease();
  EXPECT_EQ(nDeleted, 1);
}

}  // namespace
