// Throughput of the byte buffers, the binary reader and Base64 for 1 MB
// payloads, next to a plain memcpy of the same bytes (the physical limit) and
// Crypto++'s own decoder. Not a test: run by hand
// (tools/wine-run --prefix P build/bin/core_bytes_bench.exe).
// MB/s counts payload bytes (1 MB = 2^20); "x memcpy" is memcpy's time over
// the operation's (1.00 would be as fast as copying).
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <cryptopp/base64.h>
#include <cryptopp/filters.h>

#include <string>
#include <vector>

#include "core/helpers/Payload.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"
#include "zel/testing/Bench.h"

namespace {

// A power of two, so it divides evenly by 4 and by 8: the WriteInt and ReadInt loops cover all
// bytes in 262144 steps, and the WriteDouble loop does so in 131072.
constexpr UINT kPayload = 1u << 20;
using zel::testing::g_sink;

// Best of seven runs of `repeat` calls, in MB of payload per second.
template <typename F>
double MBps(int repeat, F&& body) {
  // The amount of work passed on is in MB, not calls: 20 repeats of one payload count as 20.0, so
  // rows with different repeat counts stay comparable.
  return zel::testing::BestOpsPerSecond(7, repeat * (kPayload / 1048576.0), [&] {
    for (int i = 0; i < repeat; ++i) body();
  });
}

// Stays 0 until main has timed memcpy. Report divides by it, so the memcpy row has to be measured
// before the others.
double g_memcpy = 0;

// Dividing the two rates gives the inverse ratio of the times: 2000 MB/s against a memcpy of 8000
// MB/s prints 0.250. Without a baseline it prints 1.0 and avoids a division by zero.
void Report(const char* what, double rate) {
  printf("%-44s %10.1f %10.3f\n", what, rate, g_memcpy > 0 ? rate / g_memcpy : 1.0);
}

// Encodes through the writer under test. A lineLength of 0 returns the text unbroken; otherwise CR
// LF follows each piece, the last one included.
std::string Encode(const std::vector<BYTE>& bytes, size_t lineLength) {
  CZELBinaryBuffer buffer(4096);
  buffer.Append(bytes.data(), static_cast<UINT>(bytes.size()));
  CStringA flat = buffer.GetBase64();
  std::string text(flat.GetString(), flat.GetLength());
  if (lineLength == 0) return text;
  std::string out;
  // append stops at the end of the text, so a short tail needs no special case: 100 characters at
  // 76 per line give pieces of 76 and 24.
  for (size_t i = 0; i < text.size(); i += lineLength) {
    out.append(text, i, lineLength);
    out += "\r\n";
  }
  return out;
}

}  // namespace

int main() {
  std::vector<BYTE> payload(kPayload);
  // The unsigned product wraps at 2^32 and the cast keeps bits 13 to 20 of it, so the bytes vary
  // but are the same in each run: index 0 gives 0, index 1 gives 187.
  for (UINT i = 0; i < kPayload; ++i) payload[i] = static_cast<BYTE>((i * 2654435761u) >> 13);
  std::vector<BYTE> target(kPayload);
  const std::string base64 = Encode(payload, 0);
  const std::string base64Lines = Encode(payload, 76);

  printf("%-44s %10s %10s\n", "operation (1 MB payload)", "MB/s", "x memcpy");

  // Reading one copied byte into the sink gives the copy a visible use, so the optimizer has less
  // ground to drop it. The later loops feed g_sink for the same reason.
  g_memcpy = MBps(200, [&] {
    memcpy(target.data(), payload.data(), kPayload);
    g_sink = g_sink + target[kPayload / 2];
  });
  Report("memcpy", g_memcpy);

  Report("writer: one Append of 1 MB", MBps(100, [&] {
           // A new buffer for each call, so the rate includes construction and whatever growth the
           // writes need. Reusing one would pile up payloads from call to call.
           CZELBinaryBuffer buffer(4096);
           buffer.Append(payload.data(), kPayload);
           g_sink = g_sink + buffer.m_nByteCount;
         }));
  Report("writer: WriteInt x 262144", MBps(20, [&] {
           CZELBinaryBuffer buffer(4096);
           // The vector's heap block is aligned well enough to be read as int here, and as double
           // further down.
           const int* p = reinterpret_cast<const int*>(payload.data());
           for (UINT i = 0; i < kPayload / 4; ++i) buffer.WriteInt(p[i]);
           g_sink = g_sink + buffer.m_nByteCount;
         }));
  Report("writer: WriteByte x 1048576", MBps(10, [&] {
           CZELBinaryBuffer buffer(4096);
           for (UINT i = 0; i < kPayload; ++i) buffer.WriteByte(payload[i]);
           g_sink = g_sink + buffer.m_nByteCount;
         }));
  Report("writer: WriteDouble x 131072", MBps(20, [&] {
           CZELBinaryBuffer buffer(4096);
           const double* p = reinterpret_cast<const double*>(payload.data());
           for (UINT i = 0; i < kPayload / 8; ++i) buffer.WriteDouble(p[i]);
           g_sink = g_sink + buffer.m_nByteCount;
         }));
  {
    // Filled once outside the timed bodies, so the next two rows measure only copying out and
    // encoding.
    CZELBinaryBuffer filled(4096);
    filled.Append(payload.data(), kPayload);
    Report("writer: CopyTo of 1 MB", MBps(100, [&] {
             filled.CopyTo(target.data(), kPayload);
             g_sink = g_sink + target[7];
           }));
    Report("writer: GetBase64 (encode)", MBps(20, [&] {
             CStringA text = filled.GetBase64();
             g_sink = g_sink + text.GetLength();
           }));
  }

  Report("reader in place: Read of 1 MB", MBps(100, [&] {
           // Constructed inside the body so that each call reads from the first byte again.
           CZELBinaryReader reader(payload.data(), kPayload);
           reader.Read(target.data(), kPayload);
           g_sink = g_sink + target[9];
         }));
  Report("reader in place: ReadInt x 262144", MBps(20, [&] {
           CZELBinaryReader reader(payload.data(), kPayload);
           // Unsigned, so the sum may wrap; a signed sum of these arbitrary values could overflow,
           // which is undefined.
           unsigned sum = 0;
           for (UINT i = 0; i < kPayload / 4; ++i) sum += reader.ReadInt(0);
           g_sink = g_sink + sum;
         }));
  Report("reader in place: ReadByte x 1048576", MBps(10, [&] {
           CZELBinaryReader reader(payload.data(), kPayload);
           unsigned sum = 0;
           for (UINT i = 0; i < kPayload; ++i) sum += reader.ReadByte(0);
           g_sink = g_sink + sum;
         }));

  // The decode rows are also rated by the 1 MB of decoded payload, not by the longer Base64 text,
  // so they compare directly with the encode row.
  Report("decode: CZELBinaryReader(base64)", MBps(20, [&] {
           CZELBinaryReader reader(base64.c_str());
           g_sink = g_sink + reader.GetSize();
         }));
  Report("decode: CZELBinaryReader(base64, CR LF/76)", MBps(20, [&] {
           CZELBinaryReader reader(base64Lines.c_str());
           g_sink = g_sink + reader.GetSize();
         }));
  Report("decode: zel::Base64Decode (Crypto++)", MBps(10, [&] {
           auto decoded = zel::Base64Decode(base64);
           g_sink = g_sink + static_cast<unsigned>(decoded->size());
         }));
  Report("decode: zel::Base64Decode, CR LF/76", MBps(10, [&] {
           auto decoded = zel::Base64Decode(base64Lines);
           g_sink = g_sink + static_cast<unsigned>(decoded->size());
         }));
  Report("decode: Crypto++ StringSource to StringSink", MBps(10, [&] {
           std::string out;
           // With true as its second argument the source pumps the whole text inside its
           // constructor, so out is complete on the next line. The source owns the decoder and the
           // decoder owns the sink, hence no delete; out is only referenced and must outlive them.
           CryptoPP::StringSource source(base64, true,
                                         new CryptoPP::Base64Decoder(new CryptoPP::StringSink(out)));
           g_sink = g_sink + static_cast<unsigned>(out.size());
         }));

  // The decoders must agree on the bytes they produced.
  CZELBinaryReader check(base64Lines.c_str());
  // A fresh zeroed buffer: target still holds payload bytes from the timed loops and could hide a
  // failed read.
  std::vector<BYTE> own(kPayload);
  // The size is tested first, so a decode of the wrong length fails before any bytes are read or
  // compared.
  const bool readerOk = check.GetSize() == kPayload && check.Read(own.data(), kPayload) == kPayload &&
                        own == payload;
  auto viaCrypto = zel::Base64Decode(base64Lines);
  // The size test also guards memcmp, which would otherwise run past the end of a shorter result.
  const bool cryptoOk = viaCrypto->size() == kPayload &&
                        memcmp(viaCrypto->data(), payload.data(), kPayload) == 0;
  printf("round trip: reader %s, Base64Decode %s\n", readerOk ? "ok" : "WRONG",
         cryptoOk ? "ok" : "WRONG");
  // The exit code reflects only the round trip, 0 when both decoders restored the payload; the
  // speeds never affect it.
  return readerOk && cryptoOk ? 0 : 1;
}
