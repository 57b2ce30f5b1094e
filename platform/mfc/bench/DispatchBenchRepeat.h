// ZEL_BENCH_EACH(X): X(100) ... X(399), in order (the dual interface's
// methods in the benchmark's IDL and C++).
#define ZEL_BENCH_EACH10(X, n) X(n##0) X(n##1) X(n##2) X(n##3) X(n##4) X(n##5) X(n##6) X(n##7) X(n##8) X(n##9)
#define ZEL_BENCH_EACH100(X, n) ZEL_BENCH_EACH10(X, n##0) ZEL_BENCH_EACH10(X, n##1) ZEL_BENCH_EACH10(X, n##2) ZEL_BENCH_EACH10(X, n##3) ZEL_BENCH_EACH10(X, n##4) ZEL_BENCH_EACH10(X, n##5) ZEL_BENCH_EACH10(X, n##6) ZEL_BENCH_EACH10(X, n##7) ZEL_BENCH_EACH10(X, n##8) ZEL_BENCH_EACH10(X, n##9)
#define ZEL_BENCH_EACH(X) ZEL_BENCH_EACH100(X, 1) ZEL_BENCH_EACH100(X, 2) ZEL_BENCH_EACH100(X, 3)
