// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line's own input and output, on file descriptors: output
// buffered whole blocks at a time, input read a line at a time with a limit
// on its length, and a failure of either is the end of the program, said in
// one line with status 3 (a broken pipe quietly).

#include <array>
#include <cstddef>
#include <streambuf>
#include <string>

namespace cli {

inline constexpr int kCannotReadOrWrite = 3;

// Ends the program at once: one line on standard error unless the reader of
// the output has gone (EPIPE), and status 3.
[[noreturn]] void EndOnFailure(const char* what, int error);

class OutputBuffer : public std::streambuf {
 public:
  explicit OutputBuffer(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  void Drain();

  int fd_;
  std::array<char, 1 << 16> buffer_;
};

class LineReader {
 public:
  enum class Read { Line, TooLong, End };

  LineReader(int fd, std::size_t longest) : fd_(fd), longest_(longest) {}

  // The next line without its line feed (and carriage return). A line longer
  // than `longest` bytes is passed over to its end, never held whole, and
  // answered TooLong.
  Read Next(std::string& line);

 private:
  bool Fill();

  int fd_;
  std::size_t longest_;
  std::array<char, 1 << 16> buffer_;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
};

}  // namespace cli
