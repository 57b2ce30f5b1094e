/*
 * Exercises the in-memory files CMemFile and CSharedFile through writes, seeks, length changes and
 * buffer hand-over, and compares the outcome with known bytes. Pattern supplies the longer
 * contents, FileBytes serves whole-file comparisons, and FileCause turns a thrown CFileException
 * into a number a test can compare. Block ownership runs through the tests: a heap block taken out
 * with Detach belongs to the test, which frees it or gives it to a file again. CCountingMemFile
 * watches the allocation calls from inside a subclass.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "zel/testing/ArchiveBytes.h"

namespace {

using zel::testing::Bytes;
using zel::testing::FileBytes;

// Byte i is i * 13 + seed + 1 cut to eight bits, so seed 0 starts 1, 14, 27. Because 13 is odd the
// values repeat only after 256 bytes, and content shifted by a few bytes does not compare equal.
Bytes Pattern(size_t n, int seed = 0) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<BYTE>(i * 13 + seed + 1);
  return b;
}

// The cause of the file exception f raises; -1 when none.
template <typename F>
int FileCause(F&& f) {
  try {
    f();
  } catch (CFileException* e) {
    // The cause is copied before Delete, since the exception object may be gone afterwards.
    // Exceptions of other types are not caught and reach the test framework.
    int cause = e->m_cause;
    e->Delete();
    return cause;
  }
  return -1;
}

TEST(MemFile, GrowsAsItIsWrittenAndKeepsTheExactLength) {
  CMemFile file(16);
  Bytes data = Pattern(1000);
  // 1000 is 142 * 7 + 6, so the last write has 6 bytes. Steps of 7 do not line up with the 16-byte
  // growth, so some writes straddle the end of the space allocated so far.
  for (size_t at = 0; at < data.size(); at += 7) {
    UINT n = static_cast<UINT>(data.size() - at < 7 ? data.size() - at : 7);
    file.Write(data.data() + at, n);
  }
  EXPECT_EQ(file.GetLength(), 1000u);
  EXPECT_EQ(file.GetPosition(), 1000u);
  EXPECT_TRUE(FileBytes(file) == data);
  BYTE b;
  EXPECT_EQ(file.Read(&b, 1), 0u);  // at the end
}

TEST(MemFile, SeekPastTheEndThenWriteFillsTheGapWithZeros) {
  CMemFile file;
  file.Write("ab", 2);
  EXPECT_EQ(file.Seek(5, CFile::current), 7u);
  EXPECT_EQ(file.GetLength(), 2u);  // seeking alone does not extend
  // The position is 7 and the length 2; reading there gives no bytes instead of raising an
  // exception.
  BYTE b;
  EXPECT_EQ(file.Read(&b, 1), 0u);
  file.Write("z", 1);
  Bytes expected = {'a', 'b', 0, 0, 0, 0, 0, 'z'};
  EXPECT_TRUE(FileBytes(file) == expected);
  EXPECT_EQ(file.Seek(-1, CFile::end), 7u);
  // 8 - 9 lies before the start of the file. The refused seek must leave the position where the
  // previous one put it, at 7.
  EXPECT_EQ(FileCause([&] { file.Seek(-9, CFile::end); }), CFileException::badSeek);
  EXPECT_EQ(file.GetPosition(), 7u);
}

TEST(MemFile, SetLengthTruncatesAndExtendsWithZeros) {
  CMemFile file;
  file.Write("abcdef", 6);
  file.SetLength(3);
  // The position stood at 6 and may not stay beyond the new end, so the cut pulls it back to 3.
  EXPECT_EQ(file.GetPosition(), 3u);
  // The buffer may still hold the old 'd' and 'e' here; growing again must give zeros in their
  // place.
  file.SetLength(5);
  Bytes expected = {'a', 'b', 'c', 0, 0};
  EXPECT_TRUE(FileBytes(file) == expected);
}

TEST(MemFile, AttachedFixedBufferIsTheContentAndCannotGrow) {
  BYTE buffer[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  CMemFile file;
  // Without a growth step the whole buffer counts as content at once, and its size is also the
  // limit.
  file.Attach(buffer, sizeof(buffer));
  EXPECT_EQ(file.GetLength(), 8u);
  BYTE got[4] = {};
  EXPECT_EQ(file.Read(got, 4), 4u);
  EXPECT_EQ(memcmp(got, "abcd", 4), 0);
  // The read above left the position at 4, so 'e' and 'f' are replaced.
  file.Write("XY", 2);  // inside: written in place
  EXPECT_EQ(memcmp(buffer, "abcdXYgh", 8), 0);
  // Three bytes from position 6 would end at 9 in a buffer of 8. The write is refused as a whole:
  // the comparison below finds 'g' and 'h' unchanged.
  EXPECT_EQ(FileCause([&] { file.Write("123", 3); }), CFileException::diskFull);
  EXPECT_EQ(FileCause([&] { file.SetLength(9); }), CFileException::diskFull);
  EXPECT_EQ(memcmp(buffer, "abcdXYgh", 8), 0);
  EXPECT_EQ(file.GetLength(), 8u);
  EXPECT_EQ(file.Detach(), buffer);
  EXPECT_EQ(file.GetLength(), 0u);
}

TEST(MemFile, AttachedGrowableBufferIsEmptySpaceTheFileMayReplace) {
  // The block comes from malloc because the file may reallocate it and the test releases the
  // result with free. With a growth step its 4 bytes are only room, not content. After the 40-byte
  // write the old pointer must not be used.
  BYTE* block = static_cast<BYTE*>(malloc(4));
  CMemFile file(block, 4, 16);
  EXPECT_EQ(file.GetLength(), 0u);
  Bytes data = Pattern(40);
  file.Write(data.data(), static_cast<UINT>(data.size()));
  EXPECT_EQ(file.GetLength(), 40u);
  BYTE* detached = file.Detach();
  ASSERT_NE(detached, nullptr);
  EXPECT_EQ(memcmp(detached, data.data(), data.size()), 0);
  free(detached);
}

TEST(MemFile, DetachHandsTheContentOver) {
  CMemFile file;
  Bytes data = Pattern(3000);
  file.Write(data.data(), static_cast<UINT>(data.size()));
  // Taken before Detach, which leaves the file with length 0.
  ULONGLONG length = file.GetLength();
  BYTE* p = file.Detach();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(length, 3000u);
  EXPECT_EQ(memcmp(p, data.data(), data.size()), 0);
  free(p);
  EXPECT_EQ(file.GetLength(), 0u);
  file.Write("again", 5);  // usable again
  EXPECT_EQ(file.GetLength(), 5u);
}

TEST(MemFile, BufferPointersGiveDirectAccess) {
  CMemFile file;
  EXPECT_EQ(file.GetBufferPtr(CFile::bufferCheck), static_cast<UINT>(CFile::bufferDirect));
  void *start = nullptr, *max = nullptr;
  // Asks for room for 10 bytes at the position. Data copied there becomes file content with
  // bufferCommit, which takes the number of bytes really used.
  UINT room = file.GetBufferPtr(CFile::bufferWrite, 10, &start, &max);
  ASSERT_GE(room, 10u);
  memcpy(start, "0123456789", 10);
  file.GetBufferPtr(CFile::bufferCommit, 10);
  EXPECT_EQ(file.GetLength(), 10u);
  file.Seek(4, CFile::begin);
  // 100 bytes are asked for but only 10 - 4 = 6 remain. A bufferRead moves the position by itself,
  // with no commit.
  EXPECT_EQ(file.GetBufferPtr(CFile::bufferRead, 100, &start, &max), 6u);
  EXPECT_EQ(memcmp(start, "456789", 6), 0);
  EXPECT_EQ(static_cast<BYTE*>(max) - static_cast<BYTE*>(start), 6);
  EXPECT_EQ(file.GetPosition(), 10u);
}

// Memory management can be replaced by a subclass.
class CCountingMemFile : public CMemFile {
 public:
  CCountingMemFile() : CMemFile(64) {}
  // Closing here matters: once the base destructor runs, virtual calls no longer reach the
  // overrides below and the release would go uncounted.
  ~CCountingMemFile() override { Close(); }
  int allocs = 0, reallocs = 0, frees = 0;
  BYTE* lastFreed = nullptr;
  BYTE* Current() const { return m_lpBuffer; }

 protected:
  BYTE* Alloc(SIZE_T n) override {
    ++allocs;
    return CMemFile::Alloc(n);
  }
  BYTE* Realloc(BYTE* p, SIZE_T n) override {
    ++reallocs;
    return CMemFile::Realloc(p, n);
  }
  void Free(BYTE* p) override {
    ++frees;
    // Kept only to compare addresses; the memory behind it is released by the next call.
    lastFreed = p;
    CMemFile::Free(p);
  }
};

TEST(MemFile, AllocationGoesThroughTheOverridableFunctions) {
  CCountingMemFile file;
  Bytes data = Pattern(500);
  file.Write(data.data(), 10);
  EXPECT_EQ(file.allocs, 1);
  // 10 + 500 bytes no longer fit into the first 64-byte step, so the block has to be reallocated.
  file.Write(data.data(), static_cast<UINT>(data.size()));
  EXPECT_GE(file.reallocs, 1);
  // Fetched after the last write, which may have moved the block, and before Close releases it.
  BYTE* block = file.Current();
  file.Close();
  EXPECT_EQ(file.frees, 1);
  EXPECT_EQ(file.lastFreed, block);
  EXPECT_EQ(file.GetLength(), 0u);
}

TEST(MemFile, LockingIsNotSupported) {
  CMemFile file;
  bool raised = false;
  // FileCause would not help here, as it catches only CFileException.
  try {
    file.LockRange(0, 1);
  } catch (CNotSupportedException* e) {
    e->Delete();
    raised = true;
  }
  EXPECT_TRUE(raised);
}

// ---------------------------------------------------------------------------

TEST(SharedFile, DetachedBlockHoldsTheContentAndCanBeCutToItsLength) {
  CSharedFile file;  // moveable, shareable, zero-initialised; 4096-byte steps
  Bytes data = Pattern(5000);
  file.Write(data.data(), static_cast<UINT>(data.size()));
  ULONGLONG length = file.GetLength();
  HGLOBAL h = file.Detach();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(length, 5000u);
  EXPECT_EQ(file.GetLength(), 0u);
  // 5000 bytes need at least two steps of 4096, that is 8192, so there is a tail to check for
  // zeros.
  SIZE_T size = GlobalSize(h);
  EXPECT_GE(size, 5000u);
  EXPECT_EQ(size % 4096, 0u);
  BYTE* p = static_cast<BYTE*>(GlobalLock(h));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(memcmp(p, data.data(), data.size()), 0);
  for (SIZE_T i = 5000; i < size; ++i) ASSERT_EQ(p[i], 0) << i;  // GMEM_ZEROINIT
  GlobalUnlock(h);

  // The block may move, so the returned handle replaces h from here on.
  HGLOBAL cut = GlobalReAlloc(h, static_cast<SIZE_T>(length),
                              GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(GlobalSize(cut), 5000u);
  EXPECT_EQ(GlobalFlags(cut) & GMEM_LOCKCOUNT, 0u);  // the file left it unlocked
  GlobalFree(cut);
}

TEST(SharedFile, SetHandleReadsABlockAndOwnsIt) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 6);
  memcpy(GlobalLock(h), "abcdef", 6);
  GlobalUnlock(h);
  {
    CSharedFile file;
    // Only the handle is passed, so the length of 6 comes from the block's own size. FALSE forbids
    // growth, and a seventh byte ends in diskFull.
    file.SetHandle(h, FALSE);
    EXPECT_EQ(file.GetLength(), 6u);
    Bytes expected = {'a', 'b', 'c', 'd', 'e', 'f'};
    EXPECT_TRUE(FileBytes(file) == expected);
    EXPECT_EQ(FileCause([&] { file.Write("g", 1); }), CFileException::diskFull);
    // Give it back, then let it grow.
    HGLOBAL back = file.Detach();
    EXPECT_EQ(back, h);
    file.SetHandle(back, TRUE);
    // Without this the new bytes could overwrite content instead of following 'f'.
    file.SeekToEnd();
    file.Write("ghij", 4);
    EXPECT_EQ(file.GetLength(), 10u);
    expected.insert(expected.end(), {'g', 'h', 'i', 'j'});
    EXPECT_TRUE(FileBytes(file) == expected);
  }  // freed by the file
}

TEST(SharedFile, NothingWrittenDetachesNull) {
  // No block exists until something is written, so a caller of Detach must expect null.
  CSharedFile file;
  EXPECT_EQ(file.Detach(), nullptr);
}

TEST(SharedFile, ArchiveRoundTripThroughAGlobalBlock) {
  CSharedFile out;
  {
    // The archive buffers its output and flushes it when this scope ends; the length and the
    // handle are therefore taken after it.
    CArchive ar(&out, CArchive::store);
    ar << CString(L"clip") << static_cast<DWORD>(42);
  }
  ULONGLONG length = out.GetLength();
  HGLOBAL h = out.Detach();
  // Cuts off the unused tail, because the reading file takes its length from the block size.
  h = GlobalReAlloc(h, static_cast<SIZE_T>(length), GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT);
  ASSERT_NE(h, nullptr);

  CSharedFile in;
  in.SetHandle(h, FALSE);
  // Declared after the file, so it is destroyed first, while the file it reads from still exists.
  CArchive ar(&in, CArchive::load);
  CString text;
  DWORD value = 0;
  ar >> text >> value;
  EXPECT_TRUE(text == L"clip");
  EXPECT_EQ(value, 42u);
}

}  // namespace
