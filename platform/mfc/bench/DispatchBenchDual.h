/* The methods of the benchmark's dual interface, made into IDL text by the
   preprocessor at build time (widl's own cannot expand this much). */
#include "DispatchBenchRepeat.h"
#define ZEL_BENCH_DUAL(n) [id(n)] HRESULT Member##n([in] long a, [out, retval] long* r);
ZEL_BENCH_EACH(ZEL_BENCH_DUAL)
