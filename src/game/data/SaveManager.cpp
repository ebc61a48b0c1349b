#include "game/data/SaveManager.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <exception>
#include <utility>

#include "BuildSettings.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Value.h"
#include "engine/files/Files.h"
#include "game/data/SaveDatabase.h"

namespace {

constexpr const char* kFileName = "data.db";
constexpr const char* kDefaultInventory = "{}";
constexpr int kDefaultSkin = 0;
constexpr std::size_t kMaxBlobSize = 1024;
constexpr double kHundredths = 100;

static_assert(std::endian::native == std::endian::little && sizeof(int) == 4, "lists are saved as they lie in memory");

SaveManager instance;

SaveManager::Bytes usableBlob(std::optional<SaveManager::Bytes> blob) {
  return blob && blob->size() <= kMaxBlobSize ? std::move(*blob) : SaveManager::Bytes();
}

}  // namespace

SaveManager::Transaction::Transaction() : _exceptionsAtStart(std::uncaught_exceptions()) {
  SaveManager& save = *_singleton;
  if (save._transactionDepth++ == 0) save._transactionFailed = !save.execSql("BEGIN IMMEDIATE;");
}

SaveManager::Transaction::~Transaction() {
  SaveManager& save = *_singleton;
  if (std::uncaught_exceptions() > _exceptionsAtStart) save._transactionFailed = true;
  if (--save._transactionDepth > 0) return;
  const bool committed = !save._transactionFailed && save.execSql("COMMIT;");
  if (!committed && save._db) save._db->rollBack();
  save._transactionFailed = false;
  std::vector<std::function<void()>> undos = std::exchange(save._undos, {});
  if (committed) return;
  for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo) (*undo)();
}

void SaveManager::Transaction::onRollBack(std::function<void()> undo) const {
  _singleton->_undos.push_back(std::move(undo));
}

SaveManager::SaveManager() = default;

SaveManager::~SaveManager() = default;

template <typename T>
std::optional<T> SaveManager::read(int key) {
  std::optional<T> value;
  if (openDb() && _db->read(key, value)) {
    _unreadableKeys.erase(key);
  } else {
    _unreadableKeys.insert(key);
  }
  return value;
}

template <typename T>
std::optional<T> SaveManager::readOrRestore(SaveKey key) {
  std::optional<T> value = read<T>(static_cast<int>(key));
  if (!value && !isUnreadable(key)) setDefaultValue(key);
  return value;
}

template <typename T>
void SaveManager::write(int key, const T& value) {
  const bool allowed = !_transactionFailed && !_unreadableKeys.contains(key);
  if (allowed && openDb() && _db->write(key, value)) return;
  engine::diagnostics::warn("Key " + std::to_string(key) + " was not saved.");
  _transactionFailed = _transactionDepth > 0;
}

void SaveManager::init() {
  // By the row, not by whether the file was there: a save begun anew after a damaged one was set aside lacks them too.
  readOrRestore<Bytes>(SaveKey::OwnedSkins);
  readOrRestore<std::string>(SaveKey::Inventory);
}

bool SaveManager::openDb() {
  if (!_db) _db = SaveDatabase::open(engine::files::getWritablePath() + kFileName, build::kSavePassword);
  return _db != nullptr;
}

void SaveManager::createTables(const std::vector<std::string>& names) {
  for (const std::string& name : names) execSql(SaveDatabase::createTableSql(name));
}

void SaveManager::setDefaultValue(SaveKey key) {
  if (key == SaveKey::Inventory) setString(key, kDefaultInventory);
  if (key == SaveKey::OwnedSkins) setIntVec(key, {kDefaultSkin});
}

bool SaveManager::execSql(const std::string& sql) { return openDb() && _db->execute(sql); }

int SaveManager::getInt(SaveKey key, int fallback) { return engine::Value(getDouble(key, fallback)).asInt(); }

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
