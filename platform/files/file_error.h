// The error a file operation raises: the toolkit's error number and a message
// that names the file.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// Error numbers as the programs show them in their error boxes.
enum FileErrorNumber : int {
    BadFileNameOrNumber = 52,
    FileNotFound = 53,
    BadFileMode = 54,
    FileAlreadyOpen = 55,
    DeviceIOError = 57,
    InputPastEndOfFile = 62,
    BadRecordNumber = 63,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

class FileError : public std::runtime_error {
  public:
    FileError(int number, const std::string& message)
        : std::runtime_error(message), number_(number) {}
    int number() const { return number_; }

  private:
    int number_;
};

} // namespace platform
