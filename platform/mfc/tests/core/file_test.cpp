/*
 * Runs CFile and CStdioFile against real files on disk, and CArchive on top of a CFile. The
 * fixture gives each test its own temporary folder; tests prepare input with MakeFile and compare
 * the resulting bytes through FileBytes and B. Writers usually sit in an inner block, so that
 * their destructor closes the file before it is read back. Failures are checked in both forms:
 * Open returns FALSE and fills a CFileException, while constructors and other calls throw a
 * pointer that the handler must Delete().
 */
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"

namespace {

using Bytes = std::vector<BYTE>;

// A fresh folder under the temporary path, removed with its files afterwards.
class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    // The temporary path already ends in a backslash. The process id and tick count set the folder
    // apart from those of other runs.
    dir_.Format(L"%szelfile-%lu-%lu", temp, GetCurrentProcessId(), GetTickCount());
    // Fails if the folder exists, so a name clash stops the test and old files never mix with new
    // ones.
    ASSERT_TRUE(CreateDirectoryW(dir_, nullptr));
  }
  // Runs after the test body has closed its local files. Only files directly in the folder are
  // deleted, and RemoveDirectoryW needs an empty folder, so tests should not create subfolders.
  void TearDown() override {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW(dir_ + L"\\*", &fd);
    if (h != INVALID_HANDLE_VALUE) {
      do {
        // Also skips the "." and ".." entries, which the search lists as directories.
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
          DeleteFileW(dir_ + L"\\" + fd.cFileName);
      } while (FindNextFileW(h, &fd));
      FindClose(h);
    }
    RemoveDirectoryW(dir_);
  }
  CString Path(LPCWSTR name) const { return dir_ + L"\\" + name; }

  // Reads through a binary CFile, so line ends arrive as stored. A file that cannot be opened
  // raises CFileException.
  Bytes FileBytes(LPCWSTR name) {
    CFile file(Path(name), CFile::modeRead | CFile::shareDenyNone);
    Bytes out(static_cast<size_t>(file.GetLength()));
    if (!out.empty()) file.Read(out.data(), static_cast<UINT>(out.size()));
    return out;
  }
  // Writes the bytes without line-end translation. strlen sets the size, so the content cannot
  // contain a zero byte.
  void MakeFile(LPCWSTR name, const char* content) {
    CFile file(Path(name), CFile::modeCreate | CFile::modeWrite);
    file.Write(content, static_cast<UINT>(strlen(content)));
  }

  CString dir_;
};

// Leaves out the terminating zero, so the result can be compared directly with file contents.
Bytes B(const char* s) { return Bytes(s, s + strlen(s)); }

TEST_F(FileTest, WriteSeekReadAndLength) {
  CFile file;
  ASSERT_TRUE(file.Open(Path(L"data.bin"), CFile::modeCreate | CFile::modeReadWrite));
  file.Write("hello world", 11);
  EXPECT_EQ(file.GetLength(), 11u);
  EXPECT_EQ(file.GetPosition(), 11u);
  // Five back from the end of 11 bytes is position 6, the "w" of "world".
  EXPECT_EQ(file.Seek(-5, CFile::end), 6u);
  char buf[16] = {};
  // Asks for 16 bytes and gets the 5 that are left. A short count is no error, and at the end of
  // the file the count is 0.
  EXPECT_EQ(file.Read(buf, sizeof(buf)), 5u);
  EXPECT_STREQ(buf, "world");
  EXPECT_EQ(file.Read(buf, sizeof(buf)), 0u);
  file.SeekToBegin();
  EXPECT_EQ(file.Seek(2, CFile::current), 2u);
  // Cuts "hello world" to its first four bytes, which the last check reads back as "hell".
  file.SetLength(4);
  EXPECT_EQ(file.GetLength(), 4u);
  EXPECT_EQ(file.SeekToEnd(), 4u);
  file.Flush();
  file.Close();
  EXPECT_EQ(file.m_hFile, CFile::hFileNull);
  EXPECT_TRUE(FileBytes(L"data.bin") == B("hell"));
}

TEST_F(FileTest, CreateTruncatesUnlessNoTruncate) {
  MakeFile(L"keep.txt", "abc");
  {
    CFile file(Path(L"keep.txt"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    EXPECT_EQ(file.GetLength(), 3u);
    // An opened file starts at position 0, so without this step the "d" would replace the "a" and
    // not follow the "c".
    file.SeekToEnd();
    file.Write("d", 1);
  }
  EXPECT_TRUE(FileBytes(L"keep.txt") == B("abcd"));
  { CFile file(Path(L"keep.txt"), CFile::modeCreate | CFile::modeWrite); }
  EXPECT_TRUE(FileBytes(L"keep.txt").empty());
}

TEST_F(FileTest, NamesOfTheFile) {
  CFile file(Path(L"report.final.txt"), CFile::modeCreate | CFile::modeWrite);
  EXPECT_TRUE(file.GetFilePath() == Path(L"report.final.txt"));
  EXPECT_TRUE(file.GetFileName() == L"report.final.txt");
  // Only the last extension is removed; the earlier dot stays part of the title.
  EXPECT_TRUE(file.GetFileTitle() == L"report.final");
  file.SetFilePath(L"other");
  // The name comes back just as it was given, without being made into a full path.
  EXPECT_TRUE(file.GetFilePath() == L"other");
  bool raised = false;
  try {
    file.SetFilePath(nullptr);
  } catch (CInvalidArgException* e) {
    e->Delete();
    raised = true;
  }
  EXPECT_TRUE(raised);
}

TEST_F(FileTest, HandleConstructorLeavesTheHandleOpen) {
  MakeFile(L"h.txt", "xyz");
  HANDLE h = CreateFileW(Path(L"h.txt"), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                         nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  {
    // The destructor of a CFile built from a handle must not close it, so the caller still has to.
    CFile file(h);
    EXPECT_EQ(file.GetLength(), 3u);
  }
  DWORD size = GetFileSize(h, nullptr);
  EXPECT_EQ(size, 3u);  // still a valid handle
  CloseHandle(h);
}

TEST_F(FileTest, OpenFailuresMapOsErrorsToCauses) {
  MakeFile(L"exists.txt", "x");
  // Stays open for the whole test. The third case meets this exclusive lock, and its own
  // shareDenyNone does not help, because the first opener refuses to share.
  CFile locked(Path(L"exists.txt"), CFile::modeRead | CFile::shareExclusive);
  struct Case {
    const char* what;
    CString name;
    UINT flags;
    int cause;
    LONG osError;
  };
  const Case cases[] = {
      {"missing file", Path(L"missing.txt"), CFile::modeRead, CFileException::fileNotFound,
       ERROR_FILE_NOT_FOUND},
      {"missing folder", Path(L"nofolder\\x.txt"), CFile::modeRead, CFileException::badPath,
       ERROR_PATH_NOT_FOUND},
      {"shared exclusively", Path(L"exists.txt"), CFile::modeRead | CFile::shareDenyNone,
       CFileException::sharingViolation, ERROR_SHARING_VIOLATION},
      {"a folder for writing", dir_, CFile::modeWrite, CFileException::accessDenied,
       ERROR_ACCESS_DENIED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(c.name, c.flags, &error));
    EXPECT_EQ(error.m_cause, c.cause);
    EXPECT_EQ(error.m_lOsError, c.osError);
    EXPECT_TRUE(error.m_strFileName == c.name);
    // A failed Open must leave the object without a handle.
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);

    // The constructor raises the same.
    int cause = -1;
    try {
      CFile thrown(c.name, c.flags);
    } catch (CFileException* e) {
      cause = e->m_cause;
      e->Delete();
    }
    EXPECT_EQ(cause, c.cause);
  }
}

// Opening succeeds; the error comes only with the write, when Windows refuses it on a handle
// without write access.
TEST_F(FileTest, WritingAReadOnlyHandleRaisesAccessDenied) {
  MakeFile(L"ro.txt", "x");
  CFile file(Path(L"ro.txt"), CFile::modeRead);
  int cause = -1;
  try {
    file.Write("y", 1);
  } catch (CFileException* e) {
    cause = e->m_cause;
    e->Delete();
  }
  EXPECT_EQ(cause, CFileException::accessDenied);
}

TEST_F(FileTest, RenameAndRemove) {
  MakeFile(L"a.txt", "1");
  CFile::Rename(Path(L"a.txt"), Path(L"b.txt"));
  EXPECT_TRUE(FileBytes(L"b.txt") == B("1"));
  CFile::Remove(Path(L"b.txt"));
  int cause = -1;
  try {
    // The file is already gone, so this second removal has to raise an exception.
    CFile::Remove(Path(L"b.txt"));
  } catch (CFileException* e) {
    cause = e->m_cause;
    e->Delete();
  }
  EXPECT_EQ(cause, CFileException::fileNotFound);
}

TEST_F(FileTest, ArchiveOverADiskFile) {
  CString text;
  // These characters lie from 0x400 to 0x43F, two bytes each. The text takes 6000 bytes and so
  // passes through the 256-byte archive buffer many times.
  for (int i = 0; i < 3000; ++i) text.AppendChar(static_cast<wchar_t>(0x400 + i % 64));
  {
    CFile file(Path(L"data.arc"), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store, 256);
    ar << static_cast<DWORD>(0xCAFE) << text << CStringA("tail");
    // Writes out what is still in the buffer while the file is open.
    ar.Close();
  }
  Bytes bytes = FileBytes(L"data.arc");
  // The DWORD takes 4 bytes. The wide string has a 6-byte prefix, which starts with the FF FE FF
  // checked below, and 6000 bytes of text. The narrow one has a length byte and 4 characters.
  ASSERT_EQ(bytes.size(), 4u + 6u + 6000u + 5u);
  EXPECT_EQ(bytes[4], 0xFF);
  EXPECT_EQ(bytes[5], 0xFE);
  EXPECT_EQ(bytes[6], 0xFF);

  CFile file(Path(L"data.arc"), CFile::modeRead);
  CArchive ar(&file, CArchive::load, 256);
  DWORD dw = 0;
  CString back;
  CStringA tail;
  ar >> dw >> back >> tail;
  EXPECT_EQ(dw, 0xCAFEu);
  EXPECT_TRUE(back == text);
  EXPECT_TRUE(tail == "tail");
  int cause = -1;
  CString name;
  try {
    // All the data has been read, so one more DWORD runs past the end and must raise endOfFile.
    ar >> dw;
  } catch (CArchiveException* e) {
    cause = e->m_cause;
    name = e->m_strFileName;  // for the message
    e->Delete();
  }
  EXPECT_EQ(cause, CArchiveException::endOfFile);
  EXPECT_TRUE(name == Path(L"data.arc"));
}

// ---------------------------------------------------------------------------

TEST_F(FileTest, TextModeWritesCrLfForEachLineFeed) {
  {
    CStdioFile file(Path(L"log.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    file.WriteString(L"first\nsecond\n");
    file.WriteString(L"caf\x00E9 \x4E00\n");  // ANSI code page 1252: é is 0xE9, 一 has none
    // Write passes the bytes on without code page conversion, but text mode still adds a carriage
    // return before the line feed.
    file.Write("raw\n", 4);
  }
  // The expected bytes hold only for this code page, so any other stops the test here.
  ASSERT_EQ(GetACP(), 1252u);
  EXPECT_TRUE(FileBytes(L"log.txt") == B("first\r\nsecond\r\ncaf\xE9 ?\r\nraw\r\n"));
}

TEST_F(FileTest, TextModeReadsLinesWithoutTheirEnds) {
  MakeFile(L"in.txt", "one\r\ntwo\r\n\r\nlast");
  CStdioFile file(Path(L"in.txt"), CFile::modeRead | CFile::typeText);
  const wchar_t* expected[] = {L"one", L"two", L"", L"last"};
  CString line;
  for (const wchar_t* e : expected) {
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_TRUE(line == e);
  }
  // A last line without a line end still counts as a line; only the call after it returns FALSE,
  // and it clears the string.
  EXPECT_FALSE(file.ReadString(line));
  EXPECT_TRUE(line.IsEmpty());
}

// A line of 2000 characters must come back whole, in one call.
TEST_F(FileTest, ReadStringConvertsFromTheAnsiCodePageAndHandlesLongLines) {
  std::string longLine(2000, 'x');
  MakeFile(L"long.txt", (longLine + "\r\ncaf\xE9\r\n").c_str());
  CStdioFile file(Path(L"long.txt"), CFile::modeRead);  // text is the default
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line.GetLength(), 2000);
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_TRUE(line == L"caf\x00E9");
  EXPECT_FALSE(file.ReadString(line));
}

TEST_F(FileTest, ReadStringIntoABufferKeepsTheLineFeed) {
  MakeFile(L"buf.txt", "abcdef\r\ng");
  CStdioFile file(Path(L"buf.txt"), CFile::modeRead | CFile::typeText);
  // Room for four characters and the terminator. "abcdef" comes as "abcd" and then "ef" with its
  // line feed, and CR LF counts as a single line feed. At the end of the file the call returns
  // null.
  wchar_t buf[5];
  ASSERT_NE(file.ReadString(buf, 5), nullptr);
  EXPECT_STREQ(buf, L"abcd");
  ASSERT_NE(file.ReadString(buf, 5), nullptr);
  EXPECT_STREQ(buf, L"ef\n");
  ASSERT_NE(file.ReadString(buf, 5), nullptr);
  EXPECT_STREQ(buf, L"g");
  EXPECT_EQ(file.ReadString(buf, 5), nullptr);
}

TEST_F(FileTest, BinaryModeKeepsLineEndsAsTheyAre) {
  {
    CStdioFile file(Path(L"bin.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    file.WriteString(L"a\nb\r\n");
  }
  EXPECT_TRUE(FileBytes(L"bin.txt") == B("a\nb\r\n"));
  CStdioFile file(Path(L"bin.txt"), CFile::modeRead | CFile::typeBinary);
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_TRUE(line == L"a");
  ASSERT_TRUE(file.ReadString(line));
  // In binary mode only the line feed ends a line, so the carriage return stays in the text.
  EXPECT_TRUE(line == L"b\r");
  EXPECT_EQ(file.GetLength(), 5u);
}

TEST_F(FileTest, StdioFileAppendsAndSeeks) {
  MakeFile(L"app.txt", "head\r\n");
  {
    CStdioFile file(Path(L"app.txt"),
                    CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    // "head" and its CR LF make 6 bytes, which modeNoTruncate has kept.
    EXPECT_EQ(file.SeekToEnd(), 6u);
    file.WriteString(L"tail\n");
  }
  EXPECT_TRUE(FileBytes(L"app.txt") == B("head\r\ntail\r\n"));
}

TEST_F(FileTest, StdioFileOpenFailureMapsTheOsError) {
  CStdioFile file;
  CFileException error;
  EXPECT_FALSE(file.Open(Path(L"none.txt"), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  // The stream pointer stays null after a failed Open, as m_hFile stays hFileNull for a CFile.
  EXPECT_EQ(file.m_pStream, nullptr);
}

}  // namespace
