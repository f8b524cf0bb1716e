#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  FileRead r;
  // Non-blocking, so opening a FIFO with no writer returns at once; the type check follows.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int err = errno;
    r.status = err == ENOENT ? FileRead::Status::Missing
               : (err == EACCES || err == EPERM) ? FileRead::Status::Denied
                                                : FileRead::Status::Error;
    r.error = path + ": " + std::strerror(err);
    // A link to nothing is not a missing file: someone meant a file to be there.
    struct stat link {};
    if (err == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      r.status = FileRead::Status::Error;
      r.error = path + " is a link to a file that does not exist";
    }
    return r;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    r.error = path + ": " + std::strerror(errno);
    ::close(fd);
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.status = FileRead::Status::NotRegular;
    r.error = path + " is not a regular file";
    ::close(fd);
    return r;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    r.status = FileRead::Status::TooLarge;
    r.error = path + " is " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
              " a file of its kind may hold";
    ::close(fd);
    return r;
  }
  // Read to the cap plus one byte: a file growing while it is read is still caught.
  r.text.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t got = 0;
  for (;;) {
    if (got == r.text.size()) {
      if (r.text.size() > maxBytes) break;
      r.text.resize(std::min(maxBytes + 1, r.text.size() * 2 + 4096));
    }
    const ssize_t n = ::read(fd, r.text.data() + got, r.text.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.error = path + ": " + std::strerror(errno);
      ::close(fd);
      r.text.clear();
      return r;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got > maxBytes) {
    r.status = FileRead::Status::TooLarge;
    r.error = path + " holds more than the " + std::to_string(maxBytes) + " bytes a file of its kind may hold";
    r.text.clear();
    return r;
  }
  r.text.resize(got);
  r.status = FileRead::Status::Ok;
  return r;
}

}  // namespace engine
