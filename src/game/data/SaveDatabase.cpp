/*
 * Opens an encrypted SQLite file, checks its pages and reads or writes single rows of one table.
 * open() runs connect(), which sets the busy handler and the key and then calls prepareFile(); for
 * a file that another program held, ready() repeats only that last step. Each read, write or
 * execute ends in succeeded(), which updates _held and reports a failure.
 */
#include "game/data/SaveDatabase.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/base/Format.h"
#include "engine/base/Immortal.h"

using engine::format;
using engine::diagnostics::warn;

namespace {

constexpr const char* kTable = "DATA";
constexpr const char* kSelect = "SELECT VALUE FROM DATA WHERE KEY=?;";
constexpr const char* kReplace = "INSERT OR REPLACE INTO DATA (KEY, VALUE) VALUES (?, ?);";
constexpr int kKeyParameter = 1;
constexpr int kValueParameter = 2;
constexpr auto kBusyPause = std::chrono::milliseconds(10);
constexpr int kBusyPauses = 50;  // half a second, by which another program has long done its read or write

/// The save was still busy when the last wait ran out, and no access has worked since. Then the next one gives up at
/// once, so that a program that keeps it locked stalls the game once rather than at every access.
std::atomic<bool> busyTooLong = false;

/// The last failure to open that was reported, until an opening works.
struct OpenFailure {
  std::mutex mutex;
  std::string said;
};

void readColumn(sqlite3_stmt* row, double& number) { number = sqlite3_column_double(row, 0); }

template <typename Container>
void readColumn(sqlite3_stmt* row, Container& bytes) {
  // The pointer is taken before the length, the order SQLite advises, as a conversion could move
  // the bytes. An empty value gives null and 0, hence an empty container.
  const auto* first = static_cast<const std::uint8_t*>(sqlite3_column_blob(row, 0));
  bytes.assign(first, first + sqlite3_column_bytes(row, 0));
}

int bindValue(sqlite3_stmt* statement, double number) {
  return sqlite3_bind_double(statement, kValueParameter, number);
}

int bindValue(sqlite3_stmt* statement, const std::string& text) {
  // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must stay
  // unchanged until the step is done, as write()'s argument does.
  return sqlite3_bind_text64(statement, kValueParameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int bindValue(sqlite3_stmt* statement, const SaveDatabase::Bytes& bytes) {
  return sqlite3_bind_blob64(statement, kValueParameter, bytes.data(), bytes.size(), SQLITE_STATIC);
}

// SQLite passes how often it has already called for this lock: counts 0 to 49 sleep 10 ms each,
// and 50 sets the flag. Returning 0 makes SQLite give up with a busy error, 1 makes it try again.
int waitWhileBusy(void* /*unused*/, int pauses) {
  if (pauses >= kBusyPauses) busyTooLong = true;
  if (busyTooLong) return 0;
  std::this_thread::sleep_for(kBusyPause);
  return 1;
}

/// Each failure once: a folder that cannot hold the save refuses every write alike.
void reportOpening(const std::string& failure) {
  auto& last = engine::immortal<OpenFailure>();
  const std::scoped_lock lock(last.mutex);
  if (std::exchange(last.said, failure) != failure && !failure.empty()) warn(failure);
}

/// Renames the file, with its journal, to a name that nothing has yet.
bool setAside(const std::string& path) {
  std::error_code error;
  std::string aside;
  for (int copy = 1; aside.empty() || std::filesystem::exists(aside, error); ++copy) {
    aside = format("%s.unreadable-%d", path.c_str(), copy);
  }
  std::filesystem::rename(path, aside, error);
  if (error) return false;
  // SQLite finds a journal by its database's name, so the two must move together, or the kept copy
  // could no longer roll back an unfinished transaction. Often there is no journal, so this error
  // is ignored.
  std::filesystem::rename(path + "-journal", aside + "-journal", error);
  warn("The save is damaged or has another key. It is kept as " + aside + ", and a new one begins.");
  return true;
}

}  // namespace

void SaveDatabase::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void SaveDatabase::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::unique_ptr<SaveDatabase> SaveDatabase::open(const std::string& path, const std::string& password) {
  auto database = std::make_unique<SaveDatabase>();
  database->_path = path;
  int result = database->connect(path, password);
  // Only these codes speak of the file's content; a busy file gives another and is not renamed.
  // The connection is closed first, as an open database must not be moved.
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
    database->_connection.reset();
    if (setAside(path)) result = database->connect(path, password);
  }
  reportOpening(result == SQLITE_OK ? "" : format("Cannot open the save %s: %s", path.c_str(), sqlite3_errstr(result)));
  return result == SQLITE_OK || database->_held ? std::move(database) : nullptr;
}

bool SaveDatabase::ready() {
  if (_ready) return true;
  const int result = prepareFile();
  reportOpening(_ready ? "" : format("Cannot open the save %s: %s", _path.c_str(), sqlite3_errstr(result)));
  return _ready;
}

std::string SaveDatabase::createTableSql(const std::string& name) {
  return "CREATE TABLE IF NOT EXISTS " + name + " (KEY INTEGER PRIMARY KEY, VALUE);";
}

int SaveDatabase::connect(const std::string& path, const std::string& password) {
  sqlite3* connection = nullptr;
  int result = sqlite3_open(path.c_str(), &connection);
  _connection.reset(connection);
  // Another program's read or write, a backup's perhaps, has it for a moment.
  sqlite3_busy_handler(connection, waitWhileBusy, nullptr);
  if (result == SQLITE_OK) result = sqlite3_key(connection, password.data(), static_cast<int>(password.size()));
  return result == SQLITE_OK ? prepareFile() : result;
}

int SaveDatabase::prepareFile() {
  // A wrong key only shows at the first query.
  int result = checkPages();
  if (result == SQLITE_OK) {
    result = sqlite3_exec(_connection.get(), createTableSql(kTable).c_str(), nullptr, nullptr, nullptr);
  }
  _held = result == SQLITE_BUSY || result == SQLITE_LOCKED;
  _ready = result == SQLITE_OK;
  return result;
}

// Damage arrives as an ordinary row with a text other than "ok", and becomes SQLITE_CORRUPT here.
// Without a row the connection's own code is returned, not the step's: stepping a null statement
// gives only misuse, while the connection still holds why prepare() failed.
int SaveDatabase::checkPages() {
  const Statement check = prepare("PRAGMA quick_check(1);");
  if (sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(_connection.get());
  std::string verdict;
  readColumn(check.get(), verdict);
  return verdict == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

bool SaveDatabase::execute(const std::string& sql) {
  return succeeded(sqlite3_exec(_connection.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, "write");
}

void SaveDatabase::rollBack() {
  if (!sqlite3_get_autocommit(_connection.get())) execute("ROLLBACK;");
}

bool SaveDatabase::isReadOnly() const { return sqlite3_db_readonly(_connection.get(), "main") == 1; }

template <typename T>
bool SaveDatabase::read(int key, std::optional<T>& value) {
  const Statement select = prepare(kSelect);
  sqlite3_bind_int(select.get(), kKeyParameter, key);
  const int result = sqlite3_step(select.get());
  // emplace() makes the value present before it is filled, so a stored empty text differs from a
  // missing row.
  if (result == SQLITE_ROW) readColumn(select.get(), value.emplace());
  return succeeded(result == SQLITE_ROW || result == SQLITE_DONE, "read");
}

template <typename T>
bool SaveDatabase::write(int key, const T& value) {
  const Statement replace = prepare(kReplace);
  sqlite3_bind_int(replace.get(), kKeyParameter, key);
  // An unbound parameter counts as NULL, so the step is skipped when binding the value fails; it
  // would otherwise replace the row with NULL.
  return succeeded(bindValue(replace.get(), value) == SQLITE_OK && sqlite3_step(replace.get()) == SQLITE_DONE, "write");
}

// The template bodies are in this file, so other files can link only to the types listed here. A
// new type needs its two lines, and a readColumn() and bindValue() that take it.
template bool SaveDatabase::read(int, std::optional<double>&);
template bool SaveDatabase::read(int, std::optional<std::string>&);
template bool SaveDatabase::read(int, std::optional<Bytes>&);
template bool SaveDatabase::write(int, const double&);
template bool SaveDatabase::write(int, const std::string&);
template bool SaveDatabase::write(int, const Bytes&);

SaveDatabase::Statement SaveDatabase::prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr);
  return Statement(statement);
}

// Reads the error of the connection's latest call, so it must run before anything else uses the
// connection. A success also clears busyTooLong, which lets later accesses wait again.
bool SaveDatabase::succeeded(bool success, const char* attempt) {
  const int result = sqlite3_errcode(_connection.get());
  _held = !success && (result == SQLITE_BUSY || result == SQLITE_LOCKED);
  if (success) {
    busyTooLong = false;
  } else {
    warn(format("Cannot %s the save: %s", attempt, sqlite3_errmsg(_connection.get())));
  }
  return success;
}
