#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/data/SaveKey.h"

class SaveDatabase;

/// The player's progress, kept in the encrypted "data.db". Nothing is cached. One thread at a time.
///
/// A read that fails gives the fallback, and that key then refuses writes until it has been read successfully, so a
/// value worked out from a fallback never replaces the real one.
class SaveManager : public Singleton<SaveManager> {
 public:
  using Bytes = std::vector<std::uint8_t>;

  /// Makes the writes of its scope reach the file all together or not at all. Transactions nest.
  ///
  ///     const SaveManager::Transaction purchase;
  ///     purchase.onRollBack([this, before = _count] { _count = before; });
  class Transaction {
   public:
    Transaction();
    /// Commits, unless a write failed or an exception is leaving the scope.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Whoever keeps a saved value in memory too undoes its change here, should the outermost transaction roll back:
    /// the undos run after the file is restored, latest first. They must not throw.
    void onRollBack(std::function<void()> undo) const;

   private:
    int _exceptionsAtStart;
  };

  SaveManager();
  ~SaveManager();

  /// Opens the save and stores the defaults that it lacks.
  void init();
  /// Every access does this first, so a save that could not be opened is tried again.
  bool openDb();
  void createTables(const std::vector<std::string>& names);
  void setDefaultValue(SaveKey key);
  bool execSql(const std::string& sql);

  int getInt(SaveKey key, int fallback = 0);
  /// True only for a stored 1.
  bool getBool(SaveKey key, bool fallback = false);
  double getDouble(SaveKey key, double fallback = 0);
  std::string getString(SaveKey key, const std::string& fallback = {});
  std::vector<int> getIntVec(SaveKey key);
  std::set<int> getIntSet(SaveKey key);
  Bytes getData(SaveKey key);
  /// Whether the latest read of the key failed, as opposed to finding a value or finding none.
  bool isUnreadable(SaveKey key) const { return _unreadableKeys.contains(static_cast<int>(key)); }

  void setInt(SaveKey key, int value) { setDouble(key, value); }
  void setBool(SaveKey key, bool value) { setDouble(key, value); }
  /// Keeps two decimals.
  void setDouble(SaveKey key, double value);
  void setString(SaveKey key, const std::string& text) { setString(static_cast<int>(key), text); }
  void setIntVec(SaveKey key, const std::vector<int>& values);
  /// Appends to the key's list.
  void addInt(SaveKey key, int value);
  void setData(SaveKey key, const Bytes& bytes) { setData(static_cast<int>(key), bytes); }

  /// Plain keys, from 100 on, hold the stage records.
  std::string getString(int key, const std::string& fallback = {});
  Bytes getData(int key);
  void setString(int key, const std::string& text);
  void setData(int key, const Bytes& bytes);

 private:
  template <typename T>
  std::optional<T> read(int key);
  template <typename T>
  std::optional<T> readOrRestore(SaveKey key);
  template <typename T>
  void write(int key, const T& value);

  std::unique_ptr<SaveDatabase> _db;
  std::set<int> _unreadableKeys;
  int _transactionDepth = 0;
  bool _transactionFailed = false;
  std::vector<std::function<void()>> _undos;
};
