// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line's own input and output, on file descriptors: output
// buffered whole blocks at a time, input read a line at a time with a limit
// on its length. A failed write is the end of the program, said in one line
// with status 3 (a broken pipe quietly); a failed read is told to the caller,
// which writes out what it has before it ends the same way.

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
  std::streamsize xsputn(const char* text, std::streamsize size) override;
  int sync() override;

 private:
  void Drain();
  void WriteAll(const char* text, std::size_t size);

  int fd_;
  std::array<char, 1 << 16> buffer_;
};

class LineReader {
 public:
  enum class Read { Line, TooLong, End, Failed };

  LineReader(int fd, std::size_t longest) : fd_(fd), longest_(longest) {}

  // The next line without its line feed (and carriage return). A line longer
  // than `longest` bytes is passed over to its end, never held whole, and
  // answered TooLong. The byte-order mark that spreadsheets put before their
  // UTF-8 text is no part of the first line. Failed when the input cannot be
  // read, with the reason in error().
  Read Next(std::string& line);
  // The same line appended to `text` (nothing of it when TooLong): a batch
  // holds its lines end to end.
  Read Append(std::string& text);
  int error() const { return error_; }

 private:
  bool Fill();

  int fd_;
  std::size_t longest_;
  std::array<char, 1 << 16> buffer_;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  bool started_ = false;
  int error_ = 0;
};

}  // namespace cli
