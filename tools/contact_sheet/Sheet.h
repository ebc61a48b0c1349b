#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// A page of captioned figures, filled in rows from the top down and then in further columns.
class Sheet {
 public:
  struct Figure {
    engine::Node* node = nullptr;
    engine::Rect box;  ///< the room it takes, round its origin
    std::string caption;
  };

  /// Figures stand with their origins on one line. Those that do not fit go on below.
  void addRow(const std::string& title, const std::vector<Figure>& figures);
  /// False if the file cannot be written.
  bool save(const std::string& path, engine::Color background);

 private:
  void addLine(const std::vector<Figure>& figures);
  void addText(const std::string& text, float size, engine::Vec2 top, engine::Vec2 anchor);

  engine::RefPtr<engine::Node> _page = engine::makeRef<engine::Node>();  // its origin is the top left corner
  engine::Vec2 _cursor;                                                  // the top left of the next row
  engine::Size _size;
};
