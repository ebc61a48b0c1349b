#pragma once

/// The hero's size and powers.
enum class PlayerForm {
  None = -1,  ///< before the hero has been set up
  Small,
  Big,
  Flower,  ///< big, and throws the weapon
};

/// What the hero's hands are doing.
enum class HandState { Normal, Attack, Grab };
