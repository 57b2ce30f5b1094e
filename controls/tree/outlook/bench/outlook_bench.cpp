// A message with many recipients and a 4 MB body read through the message
// model and its accessors, next to reading the same streams with plain
// IStream::Read in the same run. Not a test: run by hand
// (tools/wine-run --arch x86_64 --prefix build/x86_64/wineprefix
//  build/x86_64/bin/outlook_bench.exe).
// "x plain" is the reader's time over the plain reads' time; "per recipient"
// shows whether the cost grows linearly with the recipients.
#include <ole2.h>
#include <windows.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "controls/tree/outlook/OutlookMsgMessage.h"
#include "controls/tree/outlook/tests/MsgBuilder.h"
#include "zel/testing/Bench.h"

using namespace msgtest;
using zel::testing::g_sink;

namespace {

// These names match the streams Build gives a recipient. ReadAll passes over a name it cannot
// open, so a mismatch would make the plain side look faster without any error.
const wchar_t* const kRecipientStreams[] = {L"__substg1.0_3002001F", L"__substg1.0_3003001F",
                                            L"__substg1.0_39FE001F", L"__substg1.0_3001001F",
                                            L"__properties_version1.0"};
const wchar_t* const kRootStreams[] = {L"__substg1.0_0037001F", L"__substg1.0_1000001F",
                                       L"__substg1.0_0C1F001F", L"__substg1.0_0C1A001F",
                                       L"__substg1.0_007D001F", L"__properties_version1.0"};

void Build(Storage& msg, int recipients) {
  WriteUnicode(msg.root(), L"0037001F", L"Benchmark message");
  // The 2097151 characters and the terminating zero that WriteUnicode adds make 2097152 units of 2
  // bytes, 4194304 bytes. That stays below kMaxStreamSize, above which the reader treats a stream
  // as absent.
  WriteUnicode(msg.root(), L"1000001F", std::wstring(2 * 1024 * 1024 - 1, L'b'));  // 4 MB
  WriteUnicode(msg.root(), L"0C1F001F", L"sender@x.com");
  WriteUnicode(msg.root(), L"0C1A001F", L"Sender");
  WriteUnicode(msg.root(), L"007D001F", L"From: Sender <sender@x.com>\r\nTo: a@x.com\r\n\r\n");
  WriteFixed(msg.root(), 32, {{0x0040, 0x0039, Bits(FileTimeOf(2025, 1, 2, 3, 4, 5))}});
  for (int i = 0; i < recipients; ++i) {
    const std::wstring n = std::to_wstring(i);
    // The types 1, 2 and 3 take turns: recipient 0 gets 1 and recipient 4 gets 2. ThroughTheReader
    // asks for the same three types.
    AddRecipient(msg.root(), i,
                 {{L"3002001F", L"SMTP"},
                  {L"3003001F", L"r" + n + L"@x.com"},
                  {L"39FE001F", L"r" + n + L"@x.com"},
                  {L"3001001F", L"Recipient " + n}},
                 {{0x0003, 0x0C15, static_cast<unsigned long long>(1 + i % 3)}});
  }
  msg.root()->Commit(STGC_DEFAULT);
}

// Returns the number of bytes read. The caller's buffer keeps its capacity when it is resized
// down, so once the 4 MB body has been read the smaller streams need no new allocation.
size_t ReadAll(IStorage* storage, const wchar_t* const* names, size_t count,
               std::vector<BYTE>& buffer) {
  size_t total = 0;
  for (size_t i = 0; i < count; ++i) {
    IStream* stream = nullptr;
    // Compound files open a stream only with exclusive sharing, so each one has to be released
    // before it can be opened again.
    if (FAILED(
            storage->OpenStream(names[i], nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream)))
      continue;
    STATSTG stat{};
    stream->Stat(&stat, STATFLAG_NONAME);
    buffer.resize(stat.cbSize.LowPart);
    ULONG read = 0;
    stream->Read(buffer.data(), stat.cbSize.LowPart, &read);
    total += read;
    stream->Release();
  }
  return total;
}

// The plain reads: the root's streams and, for each recipient storage, its
// streams, each opened and read whole.
void PlainReads(IStorage* root) {
  std::vector<BYTE> buffer;
  size_t total = ReadAll(root, kRootStreams, std::size(kRootStreams), buffer);
  IEnumSTATSTG* elements = nullptr;
  root->EnumElements(0, nullptr, 0, &elements);
  STATSTG element{};
  ULONG fetched = 0;
  while (elements->Next(1, &element, &fetched) == S_OK) {
    if (element.type == STGTY_STORAGE) {
      IStorage* recipient = nullptr;
      if (SUCCEEDED(root->OpenStorage(element.pwcsName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE,
                                      nullptr, 0, &recipient))) {
        total += ReadAll(recipient, kRecipientStreams, std::size(kRecipientStreams), buffer);
        recipient->Release();
      }
    }
    // The enumerator allocates the name for each element, storage or stream, and the caller frees
    // it.
    CoTaskMemFree(element.pwcsName);
  }
  elements->Release();
  g_sink = total;
}

// The message is constructed and destroyed inside the measured call, so listing the elements and
// tearing the model down count towards the time. The sum goes to g_sink so that the reads have a
// visible use.
void ThroughTheReader(IStorage* root) {
  COutlookMsgMessage message(root);
  size_t total = message.GetSender().GetEmail().GetLength();
  for (int type = 1; type <= 3; ++type) total += message.GetRecipients(type).GetLength();
  total += message.GetSubject().GetLength() + message.GetBody().GetLength();
  total += static_cast<size_t>(static_cast<DATE>(message.GetSentDate()));
  g_sink = total;
}

}  // namespace

int main() {
  OleInitialize(nullptr);
  printf("%-12s %14s %14s %10s %16s\n", "recipients", "reader ms", "plain ms", "x plain",
         "reader us/recip");
  for (int recipients : {250, 500, 1000, 2000}) {
    // Declared inside the loop, so its storage is released before OleUninitialize runs and each
    // size starts from a new file.
    Storage msg;
    Build(msg, recipients);
    // Turns operations per second into milliseconds per operation: 4 per second give 250 ms.
    const double reader =
        1000.0 / zel::testing::BestOpsPerSecond(5, 1, [&] { ThroughTheReader(msg.root()); });
    const double plain =
        1000.0 / zel::testing::BestOpsPerSecond(5, 1, [&] { PlainReads(msg.root()); });
    // Milliseconds times 1000 over the recipients gives microseconds each: 50 ms for 500 is 100.
    // The body's fixed cost is part of it and weighs more at 250 recipients than at 2000.
    printf("%-12d %14.1f %14.1f %10.2f %16.1f\n", recipients, reader, plain, reader / plain,
           1000.0 * reader / recipients);
  }
  OleUninitialize();
  return 0;
}
