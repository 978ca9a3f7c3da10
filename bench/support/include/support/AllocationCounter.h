#pragma once
// Heap allocations made through operator new since the program started, for
// benchmarks that show a frame allocates nothing once warmed up. Defined by
// galleon_bench_allocations, which replaces operator new in the binary that
// links it.

#include <cstdint>

namespace bench_support {

uint64_t AllocationCount();

}  // namespace bench_support
