#pragma once

#include "game/enemies/boss/GrokkarWeaponCompnent.h"

/// Gives the boss the weapon of that number, from 1 to 10. Null for any other.
GrokkarWeaponCompnent* addGrokkarWeapon(Node& boss, int number);
