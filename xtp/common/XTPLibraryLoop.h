// Marks the message loops the library runs itself (popup tracking, the mini
// toolbar, drags, the shortcut chord wait) so that a driver of the host's
// loop can stand aside while one of them runs on the thread.
#pragma once

class CXTPLibraryLoopScope {
 public:
  CXTPLibraryLoopScope() { ++Depth(); }
  ~CXTPLibraryLoopScope() { --Depth(); }
  CXTPLibraryLoopScope(const CXTPLibraryLoopScope&) = delete;
  CXTPLibraryLoopScope& operator=(const CXTPLibraryLoopScope&) = delete;

  // How many of the library's loops run on this thread now.
  static int GetDepth() { return Depth(); }

 private:
  static int& Depth() {
    static thread_local int s_nDepth = 0;
    return s_nDepth;
  }
};
