/*
 * Takes write access away from a path and gives it back when the object goes. The constructor
 * drops the permissions, adds the immutable flag when run as the superuser, and then tries a real
 * write to learn whether it worked; the destructor undoes the steps in reverse.
 */
#include "tests/support/ReadOnlyPath.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

bool SetImmutable(const fs::path& path, bool on) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    // The other flags are read first and written back unchanged.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  close(fd);
  return ok;
}

// Whether something can still be written at the path.
bool Writable(const fs::path& path) {
  if (fs::is_directory(path)) {
    // For a folder, writing means creating an entry, so a probe file is made and removed again.
    const fs::path probe = path / ".write-probe";
    bool made = static_cast<bool>(std::ofstream(probe));
    std::error_code ec;
    fs::remove(probe, ec);
    return made;
  }
  // Append mode leaves the file's content alone if the open succeeds.
  return static_cast<bool>(std::ofstream(path, std::ios::app));
}

}  // namespace

ReadOnlyPath::ReadOnlyPath(fs::path path) : path_(std::move(path)) {
  before_ = fs::status(path_).permissions();
  const fs::perms readOnly =
      fs::is_directory(path_)
          ? fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                fs::perms::others_read
          : fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // Must come before the immutable flag, which would make this change fail too.
  fs::permissions(path_, readOnly);
  if (geteuid() == 0) immutable_ = SetImmutable(path_, true);
  holds_ = !Writable(path_);
}

ReadOnlyPath::~ReadOnlyPath() {
  // The flag has to go first, or the permissions could not be restored. The error code keeps the
  // destructor from throwing.
  if (immutable_) SetImmutable(path_, false);
  std::error_code ec;
  fs::permissions(path_, before_, ec);
}
