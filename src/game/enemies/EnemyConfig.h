#pragma once

#include "game/components/ConfigComponent.h"

/// An enemy's configuration. Its entry may extend the entry of the kind named by "super", one level deep.
class EnemyConfig : public ConfigComponent {
 public:
  void setDefault(const Value& entry) override;
  /// Writes the entry's keys over the defaults.
  void addDefault(const Value& entry);
};
