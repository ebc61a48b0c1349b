#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Image;

/// A part of a picture that has something to show, measured from the picture's top left.
struct Patch {
  Rect area;
  bool opaque = false;
};

/// Covers what is visible of an image with a few patches, so that a backdrop's clear sky is not drawn and its solid
/// ground is not blended. The image's rows may come a band at a time, top first.
class PatchFinder {
 public:
  PatchFinder(int width, int height);

  void add(const Image& band);
  /// Once every row has been added.
  std::vector<Patch> getPatches() const;

 private:
  struct Rows {
    int top = 0;
    int bottom = 0;

    int count() const { return bottom - top; }
  };

  /// Of a range of columns: the rows that show anything, and the longest run of rows that hide everything.
  struct Strip {
    int left;
    int right;
    Rows visible;
    Rows opaque;
    int runTop = 0;
  };

  void addPatches(std::vector<Patch>& patches, const Strip& strip) const;

  int _width;
  int _height;
  int _rowsAdded = 0;
  std::vector<Strip> _strips;  // none for an image too small to be worth splitting
};

std::vector<Patch> findPatches(const Image& image);

}  // namespace engine
