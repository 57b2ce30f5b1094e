// Operations per second of CArchive string round trips (write, then read back)
// over a CMemFile next to the same byte format produced by hand from
// std::wstring into a std::vector<uint8_t>.
// Not a test: run by hand (tools/wine-run --prefix P build/bin/mfc_archive_bench.exe).
// The ratio column is the archive's time over the hand-written code's
// (above 1 is slower).
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestOpsPerSecond;
using zel::testing::g_sink;

constexpr int kRuns = 5;

void Report(const char* what, double archive, double vector) {
  printf("%-30s %14.0f %14.0f %8.2f\n", what, archive, vector, vector / archive);
}

// The archive's wide string form, written and read by hand.
void PutWide(std::vector<uint8_t>& out, const std::wstring& s) {
  size_t n = s.size();
  uint8_t head[16] = {0xFF, 0xFE, 0xFF};
  size_t h = 3;
  if (n < 0xFF) {
    head[h++] = static_cast<uint8_t>(n);
  } else if (n < 0xFFFE) {
    head[h++] = 0xFF;
    head[h++] = static_cast<uint8_t>(n);
    head[h++] = static_cast<uint8_t>(n >> 8);
  } else {
    head[h++] = 0xFF;
    head[h++] = 0xFF;
    head[h++] = 0xFF;
    for (int i = 0; i < 4; ++i) head[h++] = static_cast<uint8_t>(n >> (8 * i));
  }
  out.insert(out.end(), head, head + h);
  const uint8_t* p = reinterpret_cast<const uint8_t*>(s.data());
  out.insert(out.end(), p, p + n * 2);
}

std::wstring GetWide(const std::vector<uint8_t>& in, size_t& pos) {
  auto need = [&](size_t n) {
    if (in.size() - pos < n) throw std::runtime_error("end of data");
  };
  need(4);
  if (in[pos] != 0xFF || in[pos + 1] != 0xFE || in[pos + 2] != 0xFF)
    throw std::runtime_error("not wide");
  pos += 3;
  size_t n = in[pos++];
  if (n == 0xFF) {
    need(2);
    n = in[pos] | (in[pos + 1] << 8);
    pos += 2;
    if (n == 0xFFFF) {
      need(4);
      uint32_t dw;
      memcpy(&dw, &in[pos], 4);
      pos += 4;
      n = dw;
    }
  }
  need(n * 2);
  std::wstring s(reinterpret_cast<const wchar_t*>(&in[pos]), n);
  pos += n * 2;
  return s;
}

}  // namespace

int main() {
  printf("%-30s %14s %14s %8s\n", "string round trip", "CArchive/s", "vector/s", "ratio");
  const size_t lengths[] = {8, 40, 300, 5000};
  for (size_t length : lengths) {
    const long kStrings = static_cast<long>(4000000 / (length + 16));  // per run
    std::wstring base;
    for (size_t i = 0; i < length; ++i) base += static_cast<wchar_t>(L'a' + i % 26);
    CString text(base.c_str());

    double archive = BestOpsPerSecond(kRuns, kStrings, [&] {
      CMemFile file;
      {
        CArchive ar(&file, CArchive::store);
        for (long i = 0; i < kStrings; ++i) ar << text;
      }
      file.SeekToBegin();
      CArchive ar(&file, CArchive::load);
      CString back;
      size_t total = 0;
      for (long i = 0; i < kStrings; ++i) {
        ar >> back;
        total += static_cast<size_t>(back.GetLength());
      }
      g_sink = total;
    });

    double vector = BestOpsPerSecond(kRuns, kStrings, [&] {
      std::vector<uint8_t> bytes;
      for (long i = 0; i < kStrings; ++i) PutWide(bytes, base);
      size_t pos = 0;
      std::wstring back;
      size_t total = 0;
      for (long i = 0; i < kStrings; ++i) {
        back = GetWide(bytes, pos);
        total += back.size();
      }
      g_sink = total;
    });

    char what[64];
    snprintf(what, sizeof(what), "%u-character CString", static_cast<unsigned>(length));
    Report(what, archive, vector);
  }
  return 0;
}
