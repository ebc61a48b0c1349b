/*
 * Edits a line of UTF-8 held in _text and shows it with a label and a caret inside a clipping
 * field. Key and text events count only while _editing is set, which a click does through
 * setEditing(). Whatever changes the text, the placeholder or the mode ends in refresh(), which
 * derives the whole look from those three.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/app/Platform.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"

namespace engine {
namespace {

constexpr float kInset = 14;
constexpr float kCaretWidth = 2;
constexpr float kCaretBlinkSeconds = 1;
constexpr std::uint8_t kPlaceholderOpacity = 160;
constexpr std::size_t kMaxBytes = 500;

bool isContinuationByte(char byte) { return (byte & 0xc0) == 0x80; }

// Without the cast, the bytes of a non-ASCII letter would be negative where char is signed, and
// would be dropped as control characters.
bool isControl(char byte) { return static_cast<unsigned char>(byte) < ' '; }

}  // namespace

EditBox::EditBox(Size size, const std::string& fontFile, float fontSize) : Widget(size) {
  auto* field = createChild<Layout>(Size{size.width - 2 * kInset, size.height});
  field->setPositionX(kInset);
  field->setClipping(true);
  _label = field->createChild<Label>("", fontFile, fontSize);
  _caret = field->createChild<ColorLayer>(kWhite, Size{kCaretWidth, fontSize});
  for (Node* node : {static_cast<Node*>(_label), _caret}) {
    node->setAnchorPoint(anchor::kLeft);
    node->setPositionY(size.height / 2);
  }
  refresh();

  setOnClick([this] { setEditing(true); });
  addKeyListener({.onPressed = [this](Key key) { return onKeyPressed(key); },
                  .onReleased = [this](Key key) { return onKeyReleased(key); },
                  .onText = [this](std::string_view text) { return type(text); }});
}

void EditBox::setPlaceholder(std::string placeholder) {
  _placeholder = std::move(placeholder);
  refresh();
}

void EditBox::setEditing(bool editing) {
  // onExit() calls this for an idle box too, and the platform's text input must not be switched
  // off then.
  if (std::exchange(_editing, editing) == editing) return;
  platform::setTextInput(editing);
  refresh();
}

bool EditBox::type(std::string_view text) {
  if (!_editing) return false;
  // Text that would pass the limit is refused whole, so no letter is cut in the middle of its
  // bytes.
  if (_text.size() + text.size() <= kMaxBytes) std::ranges::remove_copy_if(text, std::back_inserter(_text), isControl);
  refresh();
  return true;
}

bool EditBox::onKeyPressed(Key key) {
  if (!_editing || key != Key::Backspace) return false;
  while (!_text.empty() && isContinuationByte(_text.back())) _text.pop_back();
  // The loop has removed the continuation bytes and this takes the lead byte, so a two-byte letter
  // goes in one press.
  if (!_text.empty()) _text.pop_back();
  refresh();
  return true;
}

bool EditBox::onKeyReleased(Key key) {
  // Backspace has done its work when pressed; its release must not end the typing.
  if (!_editing || key == Key::Backspace) return false;
  setEditing(false);
  return true;
}

void EditBox::refresh() {
  const bool showsPlaceholder = _text.empty() && !_editing;
  _label->setText(showsPlaceholder ? _placeholder : _text);
  _label->setOpacity(showsPlaceholder ? kPlaceholderOpacity : kWhite.a);
  const float width = _label->getContentSize().width;
  // The caret stands at the end of the text or, at the latest, at the field's right edge. In a
  // field 172 wide, a text of 100 puts it at 100 and the label at 0; a text of 250 puts it at 170
  // and the label at -80, so the start is cut off.
  const float end = std::min(width, _label->getParent()->getContentSize().width - kCaretWidth);
  _label->setPositionX(showsPlaceholder ? 0 : end - width);

  _caret->setPositionX(end);
  // Each refresh starts a new blink, so the one before has to go first.
  _caret->stopAllActions();
  _caret->setVisible(_editing);
  if (_editing) _caret->runAction(act::forever(act::blink(kCaretBlinkSeconds, 1)));
}

}  // namespace engine
