#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// An encrypted SQLite file of values under integer keys. An access waits a moment while another program keeps the file
/// busy. Every failure is reported on standard error, and a failure to open once, until an opening works.
class SaveDatabase {
 public:
  using Bytes = std::vector<std::uint8_t>;

  /// Opens or creates the file and makes sure of its table; null when that cannot be done now. A file that is damaged
  /// or has another key is renamed aside, and a new one takes its place. One that another program holds is given
  /// unchecked, and checked by the next ready(): each opening derives the key, which is slow.
  static std::unique_ptr<SaveDatabase> open(const std::string& path, const std::string& password);
  static std::string createTableSql(const std::string& name);

  /// Checks the file and makes sure of its table, unless that is done. False while another program holds it, or once
  /// it is found damaged: then only a new opening sets it aside.
  bool ready();
  /// Whether the last access found the file held by another program, which a later one may not.
  bool isHeld() const { return _held; }

  bool execute(const std::string& sql);
  /// Does nothing outside a transaction, where some failures leave SQLite by itself.
  void rollBack();
  /// Whether SQLite opened the file only for reading, as it does in a folder that refuses writes.
  bool isReadOnly() const;

  /// False when the read failed. A missing row is no failure, and leaves `value` empty.
  /// T is double, std::string or Bytes.
  template <typename T>
  bool read(int key, std::optional<T>& value);
  template <typename T>
  bool write(int key, const T& value);

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  /// An SQLite result code.
  int connect(const std::string& path, const std::string& password);
  /// Of a connection with its key: the file's pages, and the table.
  int prepareFile();
  int checkPages();
  /// Null on failure, which SQLite's functions take as misuse and refuse.
  Statement prepare(const char* sql);
  bool succeeded(bool success, const char* attempt);

  std::unique_ptr<sqlite3, Closer> _connection;
  std::string _path;
  bool _ready = false;
  bool _held = false;
};
