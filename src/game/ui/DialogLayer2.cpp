/*
 * Replaces the base popup's OK click with one that runs onOk before closing.
 */
#include "game/ui/DialogLayer2.h"

#include "game/ui/LayerManager.h"

bool DialogLayer2::init(const std::string& text, std::function<void()> onOk) {
  DialogLayer::init(text);
  onClick("okButton", [onOk = std::move(onOk)] {
    if (onOk) onOk();
    layers().popLayer();
  });
  return true;
}
