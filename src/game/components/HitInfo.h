#pragma once

/// What caused a hit.
enum class HitType {
  Stomp,  ///< the hero lands on the target, or bumps or spins on a brick
  PlayerBullet,
  Spike,
  Contact,  ///< body against body
  EnemyBullet,
  Explosion,
  Shell,   ///< a kicked, sliding shell
  Impact,  ///< a heavy enemy landing
};

/// One hit on the hero or on an enemy.
struct HitInfo {
  int damage = 1;
  HitType type = HitType::Contact;
};
