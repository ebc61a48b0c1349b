#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "game/core/Singleton.h"
#include "game/data/SaveKey.h"

class SaveDatabase;

/// The player's progress, kept in the encrypted "data.db". One thread at a time.
///
/// A read that fails gives the fallback, and that key then refuses writes until it has been read successfully, so a
/// value worked out from a fallback never replaces the real one: a paid change that writes it is undone whole, while an
/// earned one loses that value alone. Whoever must tell a real value from a fallback reads with readInt() or
/// readString(), which give nothing when the read failed, and reads again at the next use. A save that does not exist
/// and cannot be made yet holds nothing, which is no failure: its defaults are what the player has.
///
/// What the player earned and the file refused is kept here, unsaved: reads of its key see it, and the next write that
/// works stores it too. What was paid for is undone instead. A refused write lets go of the file, so that the next
/// access opens it again; one opened read-only is kept, and opened again read-write once its folder takes writes, and
/// one that another program holds is kept until it lets go, since each opening derives the key. The settings follow
/// the same rule: what their file refused goes with the next write of the save that works.
class SaveManager : public Singleton<SaveManager> {
 public:
  using Bytes = std::vector<std::uint8_t>;

  /// What becomes of a change that the file refuses.
  enum class Change {
    Earned,  ///< kept, unsaved, until a write works; a write outside any transaction is one
    Paid,    ///< undone, in the file and in memory, so nothing is given that was not stored
  };

  /// Makes the writes of its scope reach the file all together or not at all. Transactions nest, and the outermost
  /// says what kind of change they make.
  ///
  ///     SaveManager::Transaction purchase(SaveManager::Change::Paid);
  ///     purchase.onRollBack([this, before = _count] { _count = before; });
  ///     if (purchase.commit()) showThanks();
  class Transaction {
   public:
    explicit Transaction(Change change);
    /// Commits, unless it has ended already, a write failed or an exception is leaving the scope.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Ends it now. True when its writes are in the file; a nested one only knows that none has failed so far.
    bool commit();
    /// Whoever keeps a saved value in memory too undoes its change here, should the outermost transaction be undone:
    /// the undos run after the file is restored, latest first. An earned change that is kept needs none: should it
    /// write a key that could not be read, that value alone is dropped, as a read of it then tells. They must not
    /// throw.
    void onRollBack(std::function<void()> undo) const;
    /// Runs once the outermost transaction's change stands, stored or kept, and never if it is undone.
    void onCommit(std::function<void()> done) const;
    /// Undoes the outermost transaction whole, as the game itself refuses its change: not a refusal of the file.
    void refuse() const;

   private:
    bool end();

    int _exceptionsAtStart;
    bool _ended = false;
    bool _stored = false;
  };

  /// Hears each change that the file refused, kept or undone, or of which a value was dropped. May come on a worker.
  static inline void (*_onRefused)() = nullptr;

  SaveManager();
  ~SaveManager();

  /// Opens the save and stores the defaults that it lacks.
  void init();
  /// Every access does this first, so a save that could not be opened is tried again.
  bool openDb();
  void createTables(const std::vector<std::string>& names);
  void setDefaultValue(SaveKey key);
  bool execSql(const std::string& sql);
  /// Tries again to store what waits for the disk: the save's kept values, what was earned for keys that could not be
  /// read, and the settings that their file refused. True when nothing waits any more. Outside any transaction.
  bool storeWaiting();

  int getInt(SaveKey key, int fallback = 0);
  /// True only for a stored 1.
  bool getBool(SaveKey key, bool fallback = false);
  double getDouble(SaveKey key, double fallback = 0);
  std::string getString(SaveKey key, const std::string& fallback = {});
  std::vector<int> getIntVec(SaveKey key);
  std::set<int> getIntSet(SaveKey key);
  Bytes getData(SaveKey key);
  /// Empty when the read failed; the fallback when the save holds no value.
  std::optional<int> readInt(SaveKey key, int fallback = 0);
  std::optional<std::string> readString(SaveKey key, const std::string& fallback = {});
  std::optional<std::string> readString(int key, const std::string& fallback = {});
  /// Adds an earned gain to a number that cannot be read now: it waits in memory, and is added at the key's next read
  /// that works, as a change kept for the disk, or by storeWaiting().
  void addWhenReadable(SaveKey key, int gain);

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
  bool isUnreadable(int key) const { return _unreadableKeys.contains(key); }
  bool isUnreadable(SaveKey key) const { return isUnreadable(static_cast<int>(key)); }
  using Stored = std::variant<double, std::string, Bytes>;

  template <typename T>
  std::optional<T> read(int key);
  template <typename T>
  std::optional<T> readOrRestore(SaveKey key);
  /// A value that this session wrote and the file does not hold yet.
  template <typename T>
  std::optional<T> readUnsaved(int key) const;
  /// Whether the save cannot hold anything yet: no file, or an empty one.
  bool holdsNothing() const;
  template <typename T>
  void write(int key, const T& value);
  bool store(int key, const Stored& value);
  bool storeUnsaved();
  /// The value just read of the key, unless that read failed.
  template <typename T>
  std::optional<T> ifRead(int key, T value) const;
  /// Adds what was earned for the key while it could not be read to the value just read.
  void addOwed(int key, std::optional<double>& value);
  /// Each refused write is named, once for a run of them: until a write works again.
  void warnRefused(const std::string& line);
  void begin(Change change);
  bool finish();

  std::unique_ptr<SaveDatabase> _db;
  std::set<int> _unreadableKeys;
  int _transactionDepth = 0;
  Change _change = Change::Earned;
  bool _transactionFailed = false;
  /// The open transaction wrote a key that could not be read, or was cut short, so its values are not the player's.
  bool _mustUndo = false;
  /// The open transaction was refused by the game, which has its own words for it.
  bool _refused = false;
  /// The open transaction, an earned one, dropped a value of a key that could not be read.
  bool _dropped = false;
  std::map<int, Stored> _written;  ///< by the open transaction
  std::map<int, Stored> _unsaved;
  std::map<int, int> _owed;  ///< gains by key, earned while it could not be read
  bool _refusing = false;    ///< the latest write was refused
  std::vector<std::function<void()>> _undos;
  std::vector<std::function<void()>> _commits;
};
