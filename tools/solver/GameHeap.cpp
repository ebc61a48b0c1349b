#include "solver/GameHeap.h"

#include <box2d/b2_settings.h>
#include <sys/mman.h>

#include <bit>
#include <cstdlib>
#include <new>
#include <utility>

namespace solver::gameHeap {
namespace {

constexpr std::size_t kCapacity = std::size_t{4} << 30;  // address space; only what is touched takes memory
constexpr int kSizeClasses = 40;

/// What comes before every block. A block of class n is 2^n bytes with its header.
struct alignas(std::max_align_t) Header {
  int sizeClass;
  Header* nextFree;
};

// Plain data, ready before any constructor runs, and saved with the game's other variables.
std::byte* start;
std::size_t used;
Header* freeBlocks[kSizeClasses];
bool inUse = true;

void* allocate(std::size_t size) {
  if (!inUse) return std::malloc(size);
  const int sizeClass = static_cast<int>(std::bit_width(size + sizeof(Header) - 1));
  if (Header* block = freeBlocks[sizeClass]) {
    freeBlocks[sizeClass] = block->nextFree;
    return block + 1;
  }
  std::byte* place = getRange().data() + std::exchange(used, used + (std::size_t{1} << sizeClass));
  if (used > kCapacity) std::abort();
  return new (place) Header{sizeClass, nullptr} + 1;
}

void deallocate(void* memory) {
  if (memory < start || memory >= start + kCapacity) return std::free(memory);
  Header* block = static_cast<Header*>(memory) - 1;
  block->nextFree = std::exchange(freeBlocks[block->sizeClass], block);
}

}  // namespace

std::span<std::byte> getRange() {
  constexpr int kFlags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE;
  if (!start) start = static_cast<std::byte*>(mmap(nullptr, kCapacity, PROT_READ | PROT_WRITE, kFlags, -1, 0));
  return {start, kCapacity};
}

Use::Use(bool gameHeap) : _before(std::exchange(inUse, gameHeap)) {}

Use::~Use() { inUse = _before; }

}  // namespace solver::gameHeap

void* operator new(std::size_t size) { return solver::gameHeap::allocate(size); }
void operator delete(void* memory) noexcept { solver::gameHeap::deallocate(memory); }
void operator delete(void* memory, std::size_t) noexcept { solver::gameHeap::deallocate(memory); }

void* b2Alloc_Default(int32 size) { return operator new(static_cast<std::size_t>(size)); }
void b2Free_Default(void* memory) { operator delete(memory); }
