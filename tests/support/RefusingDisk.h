#pragma once

#include <string>

/// A folder that refuses writes for real, as a full disk or a folder remounted read-only does, until it is allowed to
/// take them again. The mount lives in this process's own mount namespace, so it goes with the process and no other
/// test sees it; the programs that the test starts share it.
class RefusingDisk {
 public:
  enum class Kind {
    ReadOnly,  ///< the folder bound read-only over itself, and unbound
    Full,      ///< a small memory file system over the folder, filled up and emptied; what it held is hidden meanwhile
  };

  RefusingDisk(std::string folder, Kind kind);
  ~RefusingDisk();
  RefusingDisk(const RefusingDisk&) = delete;
  RefusingDisk& operator=(const RefusingDisk&) = delete;

  /// False where this process may not mount: neither root nor allowed user namespaces.
  bool isMounted() const { return _mounted; }
  void refuse();
  void allow();

 private:
  std::string _folder;
  Kind _kind;
  bool _mounted = false;
  bool _refusing = false;
};
