#pragma once

/// A change that the disk refused is told by a short notice over whatever is shown, once while it is on screen.
namespace saveRefusal {

/// A screen has just said it in its own words, as the exit question does: no notice for as long as one would show.
void markTold();

}  // namespace saveRefusal
