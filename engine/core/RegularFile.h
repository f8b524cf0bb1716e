#pragma once
// Reading a whole file that outside hands may have replaced: only a regular file is read
// (a FIFO or device never blocks or floods the reader), and never more than a cap.
#include <cstddef>
#include <string>

namespace engine {

struct FileRead {
  // Denied: the file is there but may not be read (permissions).
  enum class Status { Ok, Missing, NotRegular, TooLarge, Denied, Error };
  Status status = Status::Error;
  std::string text;   // the whole file when Ok
  std::string error;  // what went wrong, naming the file, when not Ok
  bool ok() const { return status == Status::Ok; }
};

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace engine
