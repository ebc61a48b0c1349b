#include "game/data/SaveManager.h"

#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <type_traits>
#include <utility>

#include "BuildSettings.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Value.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "game/data/Amounts.h"
#include "game/data/SaveDatabase.h"

namespace {

constexpr const char* kFileName = "data.db";
constexpr const char* kDefaultInventory = "{}";
constexpr int kDefaultSkin = 0;
constexpr std::size_t kMaxBlobSize = 1024;
constexpr double kHundredths = 100;

static_assert(std::endian::native == std::endian::little && sizeof(int) == 4, "lists are saved as they lie in memory");

const SingletonInstance<SaveManager> instance;

SaveManager::Bytes usableBlob(std::optional<SaveManager::Bytes> blob) {
  return blob && blob->size() <= kMaxBlobSize ? std::move(*blob) : SaveManager::Bytes();
}

}  // namespace

SaveManager::Transaction::Transaction(Change change) : _exceptionsAtStart(std::uncaught_exceptions()) {
  _singleton->begin(change);
}

SaveManager::Transaction::~Transaction() { end(); }

bool SaveManager::Transaction::commit() { return end(); }

bool SaveManager::Transaction::end() {
  if (std::exchange(_ended, true)) return _stored;
  SaveManager& save = *_singleton;
  // A change cut short by an exception is not the player's, earned or not.
  if (std::uncaught_exceptions() > _exceptionsAtStart) save._transactionFailed = save._mustUndo = true;
  _stored = --save._transactionDepth > 0 ? !save._transactionFailed : save.finish();
  return _stored;
}

void SaveManager::Transaction::onRollBack(std::function<void()> undo) const {
  _singleton->_undos.push_back(std::move(undo));
}

void SaveManager::Transaction::onCommit(std::function<void()> done) const {
  _singleton->_commits.push_back(std::move(done));
}

void SaveManager::Transaction::refuse() const {
  SaveManager& save = *_singleton;
  save._transactionFailed = save._mustUndo = save._refused = true;
}

SaveManager::SaveManager() = default;

SaveManager::~SaveManager() = default;

template <typename T>
std::optional<T> SaveManager::read(int key) {
  std::optional<T> value = readUnsaved<T>(key);
  // Nothing to open for a save that holds nothing yet: on a full disk each try to open it costs the key's derivation.
  if (value || (!_db && holdsNothing()) || (openDb() && _db->read(key, value))) {
    _unreadableKeys.erase(key);
    if constexpr (std::is_same_v<T, double>) addOwed(key, value);
  } else {
    _unreadableKeys.insert(key);
  }
  return value;
}

void SaveManager::addOwed(int key, std::optional<double>& value) {
  const auto owed = _owed.find(key);
  if (owed == _owed.end()) return;
  const std::optional<int> sum = changedAmount(engine::Value(value.value_or(0)).asInt(), owed->second);
  _owed.erase(owed);
  if (!sum) return engine::diagnostics::warn("Key " + std::to_string(key) + " cannot hold what was earned for it.");
  value = *sum;
  // As if the file had refused it: stored with the next write that works.
  _unsaved[key] = *value;
}

template <typename T>
std::optional<T> SaveManager::readUnsaved(int key) const {
  for (const std::map<int, Stored>* values : {&_written, &_unsaved}) {
    const auto entry = values->find(key);
    if (entry == values->end()) continue;
    if (const T* value = std::get_if<T>(&entry->second)) return *value;
  }
  return std::nullopt;
}

bool SaveManager::holdsNothing() const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(engine::files::getWritablePath() + kFileName, error);
  // A full disk can leave the file made and empty. A data folder that is a file holds none either.
  if (error) return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
  return size == 0;
}

template <typename T>
std::optional<T> SaveManager::readOrRestore(SaveKey key) {
  std::optional<T> value = read<T>(static_cast<int>(key));
  if (!value && !isUnreadable(key)) setDefaultValue(key);
  return value;
}

template <typename T>
void SaveManager::write(int key, const T& value) {
  if (_transactionDepth == 0) {
    const Transaction alone(Change::Earned);
    return write(key, value);
  }
  if (!_unreadableKeys.contains(key)) {
    _written[key] = value;
    if (_refused || (!_transactionFailed && store(key, value))) return;
  } else if (_change == Change::Earned) {
    // Only this value may have been worked out from the fallback: what else was earned with it stands.
    engine::diagnostics::warn("Key " + std::to_string(key) + " was not saved, as it could not be read.");
    _dropped = true;
    return;
  } else {
    _mustUndo = true;
  }
  warnRefused("Key " + std::to_string(key) + " was not saved.");
  _transactionFailed = true;
}

void SaveManager::warnRefused(const std::string& line) {
  if (!std::exchange(_refusing, true)) engine::diagnostics::warn(line);
}

bool SaveManager::store(int key, const Stored& value) {
  return openDb() && std::visit([this, key](const auto& stored) { return _db->write(key, stored); }, value);
}

bool SaveManager::storeUnsaved() {
  for (const auto& [key, value] : _unsaved) {
    if (!_written.contains(key) && !store(key, value)) return false;
  }
  return true;
}

void SaveManager::begin(Change change) {
  if (_transactionDepth++ > 0) return;
  _change = change;
  // Opened while its folder refused writes: the folder may take them now. Opening derives the key, which is slow.
  if (_db && _db->isReadOnly() && access((engine::files::getWritablePath() + kFileName).c_str(), W_OK) == 0) {
    _db.reset();
  }
  _transactionFailed = !execSql("BEGIN IMMEDIATE;");
}

bool SaveManager::finish() {
  const bool stored = !_transactionFailed && storeUnsaved() && execSql("COMMIT;");
  const bool kept = !stored && _change == Change::Earned && !_mustUndo;
  if (!stored && _db) _db->rollBack();
  std::map<int, Stored> written = std::exchange(_written, {});
  const std::vector<std::function<void()>> undos = std::exchange(_undos, {});
  const std::vector<std::function<void()>> commits = std::exchange(_commits, {});
  const bool dropped = std::exchange(_dropped, false);
  const bool refused = std::exchange(_refused, false);
  _transactionFailed = _mustUndo = false;
  if (stored) {
    _unsaved.clear();
    _refusing = false;
  } else if (!refused) {
    // Let go of the file, so that the next access opens it anew: a disk that was full may take it now. One opened
    // read-only waits for its folder to take writes, and one that another program holds for it to let go.
    if (_db && !_db->isReadOnly() && !_db->isHeld()) _db.reset();
    if (kept) {
      for (auto& [key, value] : written) _unsaved[key] = std::move(value);
    }
  }
  if ((!stored || dropped) && !refused && _onRefused) _onRefused();
  if (stored || kept) {
    for (const auto& done : commits) done();
  } else {
    for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo) (*undo)();
  }
  // The settings lie beside the save, so the disk that took this may take what it refused of them.
  if (stored) engine::settings::storeUnsaved();
  return stored;
}

void SaveManager::init() {
  // By the row, not by whether the file was there: a save begun anew after a damaged one was set aside lacks them too.
  readOrRestore<Bytes>(SaveKey::OwnedSkins);
  readOrRestore<std::string>(SaveKey::Inventory);
}

bool SaveManager::openDb() {
  // One that another program held is kept, as each opening derives the key; one then found damaged is opened anew,
  // which sets it aside.
  if (_db && !_db->ready() && !_db->isHeld()) _db.reset();
  if (!_db) _db = SaveDatabase::open(engine::files::getWritablePath() + kFileName, build::kSavePassword);
  return _db && _db->ready();
}

void SaveManager::createTables(const std::vector<std::string>& names) {
  for (const std::string& name : names) execSql(SaveDatabase::createTableSql(name));
}

void SaveManager::setDefaultValue(SaveKey key) {
  if (key == SaveKey::Inventory) setString(key, kDefaultInventory);
  if (key == SaveKey::OwnedSkins) setIntVec(key, {kDefaultSkin});
}

bool SaveManager::execSql(const std::string& sql) { return openDb() && _db->execute(sql); }

bool SaveManager::storeWaiting() {
  // What was earned for a key that could not be read waits for it to be read.
  for (const auto& [key, gain] : std::map(_owed)) read<double>(key);
  // A change with no writes of its own stores only what waits.
  const bool saved = _unsaved.empty() || Transaction(Change::Earned).commit();
  return engine::settings::storeUnsaved() && saved && _owed.empty();
}

int SaveManager::getInt(SaveKey key, int fallback) { return engine::Value(getDouble(key, fallback)).asInt(); }

template <typename T>
std::optional<T> SaveManager::ifRead(int key, T value) const {
  return isUnreadable(key) ? std::nullopt : std::optional(std::move(value));
}

std::optional<int> SaveManager::readInt(SaveKey key, int fallback) {
  return ifRead(static_cast<int>(key), getInt(key, fallback));
}

std::optional<std::string> SaveManager::readString(SaveKey key, const std::string& fallback) {
  return ifRead(static_cast<int>(key), getString(key, fallback));
}

std::optional<std::string> SaveManager::readString(int key, const std::string& fallback) {
  return ifRead(key, getString(key, fallback));
}

void SaveManager::addWhenReadable(SaveKey key, int gain) {
  const int owed = _owed[static_cast<int>(key)];
  _owed[static_cast<int>(key)] = changedAmount(owed, gain).value_or(owed);
}

bool SaveManager::getBool(SaveKey key, bool fallback) { return getInt(key, fallback) == 1; }

double SaveManager::getDouble(SaveKey key, double fallback) { return readOrRestore<double>(key).value_or(fallback); }

std::string SaveManager::getString(SaveKey key, const std::string& fallback) {
  return readOrRestore<std::string>(key).value_or(key == SaveKey::Inventory ? kDefaultInventory : fallback);
}

std::string SaveManager::getString(int key, const std::string& fallback) {
  return read<std::string>(key).value_or(fallback);
}

std::vector<int> SaveManager::getIntVec(SaveKey key) {
  const Bytes bytes = getData(key);
  std::vector<int> values(bytes.size() / sizeof(int));
  if (values.empty()) return key == SaveKey::OwnedSkins ? std::vector{kDefaultSkin} : values;
  std::memcpy(values.data(), bytes.data(), values.size() * sizeof(int));
  return values;
}

std::set<int> SaveManager::getIntSet(SaveKey key) {
  const std::vector<int> values = getIntVec(key);
  return {values.begin(), values.end()};
}

SaveManager::Bytes SaveManager::getData(SaveKey key) { return usableBlob(readOrRestore<Bytes>(key)); }

SaveManager::Bytes SaveManager::getData(int key) {
  std::optional<Bytes> blob = read<Bytes>(key);
  if (!blob && !_unreadableKeys.contains(key)) setData(key, {});
  return usableBlob(std::move(blob));
}

void SaveManager::setDouble(SaveKey key, double value) {
  write(static_cast<int>(key), std::round(value * kHundredths) / kHundredths);
}

void SaveManager::setString(int key, const std::string& text) { write(key, text); }

void SaveManager::setData(int key, const Bytes& bytes) { write(key, bytes); }

void SaveManager::setIntVec(SaveKey key, const std::vector<int>& values) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(values.data());
  setData(key, Bytes(first, first + values.size() * sizeof(int)));
}

void SaveManager::addInt(SaveKey key, int value) {
  std::vector<int> values = getIntVec(key);
  values.push_back(value);
  setIntVec(key, values);
}
