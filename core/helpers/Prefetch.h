// ZELPrefetch: asks the processor to start loading the memory at an
// address that will be read soon. Walkers of many separately allocated
// objects use it for the objects ahead, so that their loads overlap.
#pragma once

namespace zel {

// Only a hint: it changes no memory and never faults.
inline void Prefetch(const void* p) {
#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))
  // Written out: the builtin emits nothing for the i686 build's base
  // processor, which predates the instruction; every processor a
  // supported Windows runs on has it.
  if (p) __asm__("prefetcht0 %0" : : "m"(*static_cast<const char*>(p)));
#else
  (void)p;
#endif
}

}  // namespace zel
