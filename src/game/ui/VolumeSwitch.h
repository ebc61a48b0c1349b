#pragma once

#include <functional>
#include <string>

namespace engine {
class Button;
}

namespace ui {

enum class Volume { Sound, Music };

/// Makes a button switch a volume between full and silent. Its pictures are `faces` with "_on" and "_off".
void wireVolumeSwitch(engine::Button* button, Volume volume, std::string faces, std::function<void()> onSwitched = {});

}  // namespace ui
