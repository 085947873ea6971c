// Sequential text input by file number.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace forms {

// A line ends at a carriage return, a line feed right behind it included; a line feed anywhere
// else is a character of the line. Text is read as Windows-1252 and handed on as UTF-8.
class TextFiles {
 public:
  // Errors: Bad file name or number (outside 1..511), File already open, and File not found,
  // Path not found or Path/File access error naming the path and the reason.
  void OpenForInput(int number, const std::string& path);
  bool AtEnd(int number) const;
  std::string ReadLine(int number);  // Input past end of file at the end
  void Close(int number);            // closing a number that is not open does nothing
  void CloseAll() { open_.clear(); }

 private:
  struct OpenFile {
    std::string bytes;
    size_t position = 0;
  };
  const OpenFile& Get(int number) const;
  OpenFile& Get(int number) { return const_cast<OpenFile&>(std::as_const(*this).Get(number)); }

  std::map<int, OpenFile> open_;
};

// Windows-1252 bytes to UTF-8.
std::string FromWindows1252(const std::string& bytes);

}  // namespace forms
