// 300 methods Member100 ... Member399 (DISPID = number), each long(long).
#define ZEL_BENCH_M(n) ZEL_DISP_FUNCTION(Member##n, n, Member##n, VT_I4, VT_I4, ZEL_P1(VT_I4, a))
// Each level pastes one more digit: ZEL_BENCH_M100(2) hands 20 to 29 to this macro, and 25 becomes
// 250 to 259 here. Name and DISPID come from the same pasted number, so the two cannot drift
// apart.
#define ZEL_BENCH_M10(n)                                                                 \
  ZEL_BENCH_M(n##0) ZEL_BENCH_M(n##1) ZEL_BENCH_M(n##2) ZEL_BENCH_M(n##3) ZEL_BENCH_M(n##4) \
  ZEL_BENCH_M(n##5) ZEL_BENCH_M(n##6) ZEL_BENCH_M(n##7) ZEL_BENCH_M(n##8) ZEL_BENCH_M(n##9)
#define ZEL_BENCH_M100(n)                                                             \
  ZEL_BENCH_M10(n##0) ZEL_BENCH_M10(n##1) ZEL_BENCH_M10(n##2) ZEL_BENCH_M10(n##3)     \
  ZEL_BENCH_M10(n##4) ZEL_BENCH_M10(n##5) ZEL_BENCH_M10(n##6) ZEL_BENCH_M10(n##7)     \
  ZEL_BENCH_M10(n##8) ZEL_BENCH_M10(n##9)
ZEL_BENCH_M100(1)
ZEL_BENCH_M100(2)
ZEL_BENCH_M100(3)
