#pragma once

/// Whatever shows the player's gold and gems: the menu shell.
class CurrencyCounters {
 public:
  /// Set by the shell when it is built, and cleared when it is removed.
  static inline CurrencyCounters* _shown = nullptr;

  virtual void updateGoldText(int amount) = 0;
  virtual void updateGemText(int amount) = 0;

 protected:
  ~CurrencyCounters() = default;
};
