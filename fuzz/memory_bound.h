#ifndef FUZZ_MEMORY_BOUND_H
#define FUZZ_MEMORY_BOUND_H

// Watches the heap while one input is read: no reader may hold memory out of
// proportion to the bytes it was given. A count that the bytes cannot back must
// fail before it allocates; counts up to the readers' unchecked 1024 elements, and
// a constant factor for the size of objects over their wire form, are allowed.

#include <sanitizer/allocator_interface.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace memory_bound {

// Bytes live now and at most since the last reset.
inline size_t live = 0;
inline size_t peak = 0;

inline void on_malloc(const volatile void*, size_t size)
{
  live += size;
  if (live > peak)
    peak = live;
}

inline void on_free(const volatile void* p)
{
  if (p != nullptr)
    live -= __sanitizer_get_allocated_size(p);
}

inline void install()
{
  __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free);
}

inline void reset()
{
  live = 0;
  peak = 0;
}

// What a reader may hold for `bytes` bytes of wire form.
constexpr size_t allowed(size_t bytes)
{
  return 16 * bytes + (2 << 20);
}

inline void check(size_t bytes)
{
  if (peak > allowed(bytes)) {
    std::fprintf(stderr, "memory bound: %zu bytes held for %zu bytes of input\n", peak, bytes);
    std::abort();
  }
}

} // namespace memory_bound

#endif
