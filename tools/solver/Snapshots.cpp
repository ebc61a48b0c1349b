#include "solver/Snapshots.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "solver/GameHeap.h"

namespace solver {
namespace {

// Reserved at once, since the fault handler must not allocate.
constexpr std::size_t kMaxTrackedPages = 50'000;

Snapshots* instance;

std::size_t pageSize() { return static_cast<std::size_t>(getpagesize()); }

/// The variables of the program itself, of the game, and of the C++ library, which allocates on the game's heap too.
std::vector<std::span<std::byte>> findVariables() {
  using Ranges = std::vector<std::span<std::byte>>;
  const auto addModule = [](dl_phdr_info* module, std::size_t, void* ranges) {
    const std::string_view name = module->dlpi_name;
    if (!name.empty() && name.find("/libfendrel") == name.npos && name.find("/libstdc++") == name.npos) return 0;
    const std::span segments(module->dlpi_phdr, module->dlpi_phnum);
    const auto sealed = std::ranges::find(segments, PT_GNU_RELRO, &ElfW(Phdr)::p_type);
    const ElfW(Addr) sealedEnd = sealed == segments.end() ? 0 : sealed->p_vaddr + sealed->p_memsz;
    for (const auto& segment : segments) {
      const ElfW(Addr) begin = std::max(segment.p_vaddr, sealedEnd);
      const ElfW(Addr) end = segment.p_vaddr + segment.p_memsz;
      if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_W) || begin >= end) continue;
      static_cast<Ranges*>(ranges)->emplace_back(reinterpret_cast<std::byte*>(module->dlpi_addr + begin), end - begin);
    }
    return 0;
  };
  Ranges ranges;
  dl_iterate_phdr(addModule, &ranges);
  return ranges;
}

void protectHeap(int access) { mprotect(gameHeap::getRange().data(), gameHeap::getRange().size(), access); }

}  // namespace

Snapshots::Snapshots() {
  instance = this;
  _tracked.reserve(kMaxTrackedPages);
  _originals.reserve(kMaxTrackedPages * pageSize());
  for (const auto variables : findVariables()) track(variables);

  struct sigaction action {};
  action.sa_sigaction = onFault;
  action.sa_flags = SA_SIGINFO;
  sigaction(SIGSEGV, &action, nullptr);
  protectHeap(PROT_READ);
}

Snapshots::~Snapshots() {
  protectHeap(PROT_READ | PROT_WRITE);
  std::signal(SIGSEGV, SIG_DFL);
}

/// The first write to a page of the heap comes here; any other fault is a real crash.
void Snapshots::onFault(int, siginfo_t* fault, void*) {
  const std::span heap = gameHeap::getRange();
  const auto offset = static_cast<std::size_t>(static_cast<std::byte*>(fault->si_addr) - heap.data());
  if (offset >= heap.size() || instance->_tracked.size() == kMaxTrackedPages) {
    std::signal(SIGSEGV, SIG_DFL);
    return;
  }
  const std::span page = heap.subspan(offset - offset % pageSize(), pageSize());
  instance->track(page);
  mprotect(page.data(), page.size(), PROT_READ | PROT_WRITE);
}

void Snapshots::track(std::span<std::byte> range) {
  _tracked.push_back(range);
  _originals.insert(_originals.end(), range.begin(), range.end());
}

Snapshots::Id Snapshots::take() {
  if (_free.empty()) {
    _free.push_back(_copies.size());
    _copies.emplace_back();
  }
  const Id id = _free.back();
  _free.pop_back();
  std::vector<std::byte>& copy = _copies[id];
  copy.clear();
  if (copy.capacity() < _originals.size()) copy.reserve(2 * _originals.size());
  for (const auto range : _tracked) copy.insert(copy.end(), range.begin(), range.end());
  return id;
}

void Snapshots::restore(Id id) {
  // A page that was first written to after the snapshot is not in it, and was then as it had always been.
  const std::vector<std::byte>& copy = _copies[id];
  for (std::size_t offset = 0; const auto range : _tracked) {
    std::memcpy(range.data(), (offset < copy.size() ? copy : _originals).data() + offset, range.size());
    offset += range.size();
  }
}

}  // namespace solver
