#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

class Label;

/// One line of text for the player to type, with no background of its own. A click starts the typing; Enter, Back or
/// leaving the scene ends it. Text that is too long for the box shows its end.
class EditBox : public Widget {
 public:
  EditBox(Size size, const std::string& fontFile, float fontSize);

  const std::string& getText() const { return _text; }
  /// Shown faintly while the box is empty and idle.
  void setPlaceholder(std::string placeholder);

 protected:
  void onExit() override { setEditing(false); }

 private:
  void setEditing(bool editing);
  bool type(std::string_view text);
  bool onKeyPressed(Key key);
  bool onKeyReleased(Key key);
  void refresh();

  std::string _text;
  std::string _placeholder;
  Label* _label;
  Node* _caret;
  bool _editing = false;
};

}  // namespace engine
