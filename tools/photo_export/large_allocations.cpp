// The tool's allocations from a megabyte up to the longest string a reader takes are
// the images as they are read, each written whole at once: their pages are faulted in
// with one call instead of one fault per page. Larger ones (a list's room for its
// elements, which damaged data may never fill) and smaller ones go to malloc
// unchanged. Under the sanitizers the allocator is left as they make it.
#if defined(__SANITIZE_ADDRESS__)
#define KDR_KEEP_ALLOCATOR
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KDR_KEEP_ALLOCATOR
#endif
#endif

#ifndef KDR_KEEP_ALLOCATOR

#include "kdr/kdr_marshal_demarshal.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t large_allocation = std::size_t{1} << 20;
// A string of the longest length and its terminator.
constexpr std::size_t largest_image = std::size_t{kdr_max_demarshal_length} + 1;

} // namespace

void* operator new(std::size_t size)
{
  void* const p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr)
    throw std::bad_alloc();
  if (size >= large_allocation && size <= largest_image) {
    static const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t from = (reinterpret_cast<uintptr_t>(p) + page - 1) / page * page;
    const uintptr_t to = (reinterpret_cast<uintptr_t>(p) + size) / page * page;
    if (to > from)
      ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
  }
  return p;
}

void operator delete(void* p) noexcept
{
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
  std::free(p);
}

#endif
