/*
 * Reads text files for callers that know them by number. OpenForInput loads the whole file into
 * memory under its number; ReadLine then moves a position through those bytes and converts each
 * line to UTF-8, until AtEnd reports that none are left. Close frees the number for another file.
 * Failures are raised as numbered errors, for which RaiseOpenFailure translates the system's error
 * code.
 */
#include "forms/text_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "forms/error.h"
#include "forms/paths.h"

namespace forms {

namespace {

constexpr int kLowestNumber = 1;
constexpr int kHighestNumber = 511;

// The file system's reason, as the raised error's text names it.
[[noreturn]] void RaiseOpenFailure(const std::string& path, int error_code) {
  const std::string detail = path + " (" + std::strerror(error_code) + ")";
  switch (error_code) {
    case ENOENT: {
      // A missing folder on the way is another error than a missing file.
      const size_t cut = path.find_last_of("/\\");
      struct stat st {};
      // A path with no folder part, or with only the root before the name, has no folder to test
      // and counts as a missing file.
      if (cut != std::string::npos && cut > 0 && ::stat(LocalPath(path.substr(0, cut)).c_str(), &st) != 0)
        Raise(err::PathNotFound, detail);
      Raise(err::FileNotFound, detail);
    }
    case ENOTDIR: Raise(err::PathNotFound, detail);
    case EACCES:
    case EPERM: Raise(err::PermissionDenied, detail);
    default: Raise(err::PathFileAccess, detail);
  }
}

}  // namespace

void TextFiles::OpenForInput(int number, const std::string& path) {
  if (number < kLowestNumber || number > kHighestNumber) Raise(err::BadFileNumber);
  if (open_.count(number)) Raise(err::FileAlreadyOpen);
  const std::string local = LocalPath(path);
  struct stat st {};
  if (::stat(local.c_str(), &st) != 0) RaiseOpenFailure(path, errno);
  // Opening a folder as a stream can succeed on some systems, so it is refused beforehand; EISDIR
  // ends up as a path/file access error.
  if (S_ISDIR(st.st_mode)) RaiseOpenFailure(path, EISDIR);
  std::ifstream in(local, std::ios::binary);
  // A stream need not set errno when it fails to open, hence the fallback.
  if (!in) RaiseOpenFailure(path, errno ? errno : EACCES);
  OpenFile file;
  file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) RaiseOpenFailure(path, EIO);
  // Stored only once everything has been read, so a failed open leaves the number free.
  open_[number] = std::move(file);
}

const TextFiles::OpenFile& TextFiles::Get(int number) const {
  auto it = open_.find(number);
  if (it == open_.end()) Raise(err::BadFileNumber);
  return it->second;
}

bool TextFiles::AtEnd(int number) const {
  const OpenFile& f = Get(number);
  return f.position >= f.bytes.size();
}

std::string TextFiles::ReadLine(int number) {
  OpenFile& f = Get(number);
  if (f.position >= f.bytes.size()) Raise(err::InputPastEnd);
  // In "a" CR LF "b" the first call finds the CR at 1, returns "a" and skips the LF to position 3;
  // the second finds none and returns "b". A CR LF at the end of the file yields no extra empty
  // line.
  const size_t end = f.bytes.find('\r', f.position);
  std::string line;
  if (end == std::string::npos) {
    line = f.bytes.substr(f.position);
    f.position = f.bytes.size();
  } else {
    line = f.bytes.substr(f.position, end - f.position);
    f.position = end + 1;
    if (f.position < f.bytes.size() && f.bytes[f.position] == '\n') ++f.position;
  }
  return FromWindows1252(line);
}

void TextFiles::Close(int number) { open_.erase(number); }

std::string FromWindows1252(const std::string& bytes) {
  // 0x80..0x9F differ from Latin-1; 0 marks the five unassigned bytes, kept as their C1 codes.
  static constexpr char16_t kHigh[32] = {
      0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char c : bytes) {
    char32_t cp = c;
    if (c >= 0x80 && c < 0xA0 && kHigh[c - 0x80]) cp = kHigh[c - 0x80];
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      // Two bytes hold 11 bits: 0xE9 becomes C3 A9. Three are enough for the rest, as the table's
      // entries have at most 16 bits.
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace forms
