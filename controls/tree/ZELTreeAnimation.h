// The Tree's item animation: an image of items that moved to another tree
// glides from their row in the source tree to their new row, on a worker
// thread of its own, one thread and one window per animation.
#pragma once

#include <windows.h>

#include "controls/tree/ZELTreeAccessor.h"

// Made on the user-interface thread; from StartAnimation on, the worker
// owns and deletes it.
struct TREE_ANIMATION_JOB {
  TREE_ANIMATION_JOB();
  TREE_ANIMATION_JOB(const TREE_ANIMATION_JOB&) = delete;
  TREE_ANIMATION_JOB& operator=(const TREE_ANIMATION_JOB&) = delete;
  virtual ~TREE_ANIMATION_JOB();

  IZELTreeAccessor* pSourceTree = nullptr;
  CZELTreeItemList items;  // items of the source tree
  // Screen coordinates: the top-left corners of the first item's row and of
  // its copy's row, and the pointer when the animation starts.
  CPoint ptStart;
  CPoint ptEnd;
  CPoint ptCursor;
  HANDLE hEvent;  // manual reset: the worker has made its window
};

namespace zel::tree {

constexpr DWORD kGlideMs = 250;

// The window's top-left corner t milliseconds into the glide (t beyond the
// glide counts as its end).
CPoint GlidePoint(const CPoint& start, const CPoint& end, DWORD t);

}  // namespace zel::tree

// Hands the job to a new worker thread and waits, answering the messages
// other threads send to this one, until the worker has drawn the items'
// image (the worker reads the source tree only during that wait). The job
// is the worker's afterwards, or deleted here when no thread starts.
// Answers a handle of the worker, the caller's to close (null when no
// thread started): the glide goes on after the return, and its thread must
// end before the code it runs can go.
HANDLE StartAnimation(TREE_ANIMATION_JOB* pJob);

// Waits until the worker has ended, answering the messages sent to this
// thread meanwhile (its window's owner is a window of this thread).
void WaitForAnimation(HANDLE hWorker);
