#pragma once

#include <optional>

/// Whatever shows the player's gold and gems: the menu shell.
class CurrencyCounters {
 public:
  /// Set by the shell when it is built, and cleared when it is removed.
  static inline CurrencyCounters* _shown = nullptr;

  /// Empty when the balance cannot be read now.
  virtual void updateGoldText(std::optional<int> amount) = 0;
  virtual void updateGemText(std::optional<int> amount) = 0;

 protected:
  ~CurrencyCounters() = default;
};
