#pragma once

#include <cstddef>
#include <span>

/// In the solver, all that the game and Box2D allocate comes from one stretch of memory, so that it can be copied.
namespace solver::gameHeap {

/// The whole stretch, used or not.
std::span<std::byte> getRange();

/// While one of these lives, allocations go to the game's heap, or else to the ordinary one. The program starts out
/// using the game's, since the game allocates as its library loads.
class Use {
 public:
  explicit Use(bool gameHeap);
  ~Use();
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

 private:
  bool _before;
};

}  // namespace solver::gameHeap
