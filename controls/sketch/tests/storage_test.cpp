// The storage under the drawing objects: the shared blocks of the small
// objects, and arrays that take a known run of additions in one block.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "controls/sketch/ZELSketchFixedAlloc.h"
#include "controls/sketch/ZELSketchIcon.h"
#include "controls/sketch/ZELSketchLayer.h"
#include "controls/sketch/ZELSketchPoint.h"
#include "controls/sketch/ZELSketchShape.h"

namespace {

// Every slot filled with its own pattern: two slots that overlapped would
// overwrite each other's.
TEST(SketchFixedAlloc, SlotsAreDistinctAlignedAndReused) {
  CZELSketchFixedAlloc alloc(12, 3);  // three to a block: seven take three blocks
  std::vector<void*> slots;
  for (int i = 0; i < 7; ++i) {
    void* p = alloc.Alloc();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u);
    std::memset(p, 0x10 + i, 12);
    slots.push_back(p);
  }
  for (int i = 0; i < 7; ++i) {
    const auto* b = static_cast<const unsigned char*>(slots[i]);
    for (int k = 0; k < 12; ++k) ASSERT_EQ(b[k], 0x10 + i) << "slot " << i << " byte " << k;
  }
  EXPECT_EQ(std::set<void*>(slots.begin(), slots.end()).size(), 7u);
  // A freed slot is the next one handed out.
  alloc.Free(slots[4]);
  EXPECT_EQ(alloc.Alloc(), slots[4]);
  for (void* p : slots) alloc.Free(p);
  // With every slot back the blocks are gone; new slots come from new ones.
  void* p = alloc.Alloc();
  std::memset(p, 0x7F, 12);
  alloc.Free(p);
  alloc.Free(nullptr);
}

// Points of several blocks, icons (a larger class) among them, and shapes
// all keep their values; made again after all were deleted, they start
// anew.
TEST(SketchFixedAlloc, PointsIconsAndShapesKeepTheirMembers) {
  for (int round = 0; round < 2; ++round) {
    std::vector<std::unique_ptr<CZELSketchPoint>> points;
    for (int i = 0; i < 700; ++i) {
      if (i % 7 == 0)
        points.emplace_back(new CZELSketchIcon);
      else
        points.emplace_back(new CZELSketchPoint(static_cast<float>(i), static_cast<float>(-i)));
      points.back()->m_nLineStyle = i;
    }
    for (int i = 0; i < 700; ++i) {
      ASSERT_EQ(points[i]->m_nLineStyle, i);
      ASSERT_EQ(points[i]->GetKind(), i % 7 == 0 ? SKETCH_KIND_ICON : SKETCH_KIND_POINT);
      if (i % 7 != 0) {
        ASSERT_EQ(points[i]->m_fX, static_cast<float>(i));
        ASSERT_EQ(points[i]->m_fY, static_cast<float>(-i));
      }
    }
    std::unique_ptr<CZELSketchPoint> pCopy(points[3]->Clone());
    EXPECT_EQ(pCopy->m_fX, 3.0f);
    // Shapes have blocks of their own; each chains one of the points.
    std::vector<std::unique_ptr<CZELSketchShape>> shapes;
    for (int i = 0; i < 300; ++i) {
      shapes.emplace_back(new CZELSketchShape);
      shapes.back()->m_bClosed = i % 2 == 0;
      shapes.back()->AddPoint(points[i + 1].get());
    }
    std::unique_ptr<CZELSketchShape> pShapeCopy(shapes[7]->Clone());
    EXPECT_EQ(pShapeCopy->GetPointAt(0), points[8].get());
    for (int i = 0; i < 300; ++i) {
      ASSERT_EQ(shapes[i]->m_bClosed, i % 2 == 0);
      ASSERT_EQ(shapes[i]->GetPointCount(), 1);
      ASSERT_EQ(shapes[i]->GetPointAt(0), points[i + 1].get());
    }
  }
}

// Reserved room takes the run of additions without moving the storage, in
// an empty array and in one that holds elements already.
TEST(SketchReserve, KnownRunsTakeOneBlock) {
  for (int nHeld : {0, 3, 1500}) {
    CArray<int, int> arr;
    for (int i = 0; i < nHeld; ++i) arr.Add(i);
    SketchReserve(arr, 5000);
    ASSERT_EQ(arr.GetSize(), nHeld);
    arr.Add(-1);
    const int* pData = arr.GetData();
    for (int i = 1; i < 5000; ++i) arr.Add(i);
    EXPECT_EQ(arr.GetData(), pData) << nHeld << " held";
    ASSERT_EQ(arr.GetSize(), nHeld + 5000);
    for (int i = 0; i < nHeld; ++i) ASSERT_EQ(arr[i], i);
    EXPECT_EQ(arr[nHeld], -1);
  }
  CArray<int, int> none;
  SketchReserve(none, 0);
  SketchReserve(none, -4);
  EXPECT_EQ(none.GetSize(), 0);
  EXPECT_EQ(none.GetData(), nullptr);
}

// Controls on two threads share the allocator: slots taken at the same time
// on both never overlap.
TEST(SketchFixedAlloc, TwoThreadsNeverShareASlot) {
  static CZELSketchFixedAlloc alloc(16, 8);
  struct Worker {
    static DWORD WINAPI Run(void* pParam) {
      const unsigned char mark = static_cast<unsigned char>(reinterpret_cast<std::uintptr_t>(pParam));
      void* slots[40];
      for (int round = 0; round < 3000; ++round) {
        for (void*& p : slots) {
          p = alloc.Alloc();
          std::memset(p, mark, 16);
        }
        for (void* p : slots) {
          const auto* b = static_cast<const unsigned char*>(p);
          for (int k = 0; k < 16; ++k)
            if (b[k] != mark) return 1;
        }
        for (void* p : slots) alloc.Free(p);
      }
      return 0;
    }
  };
  HANDLE threads[2];
  for (int i = 0; i < 2; ++i) {
    threads[i] = ::CreateThread(nullptr, 0, &Worker::Run, reinterpret_cast<void*>(0x41 + i), 0, nullptr);
    ASSERT_NE(threads[i], nullptr);
  }
  ASSERT_EQ(::WaitForMultipleObjects(2, threads, TRUE, 60000), WAIT_OBJECT_0);
  for (HANDLE h : threads) {
    DWORD code = 2;
    ::GetExitCodeThread(h, &code);
    EXPECT_EQ(code, 0u) << "a slot was handed to both threads";
    ::CloseHandle(h);
  }
}

}  // namespace
