// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <unistd.h>

namespace cli {

// Moves bytes between file descriptors and two fixed buffers of 64 KiB. On the way out,
// `overflow`, `sync` and long texts in `xsputn` go through `Drain`, which hands the held bytes to
// `WriteAll` and empties the buffer; a failed write does not come back, since `EndOnFailure`
// leaves by `_exit`. On the way in, `Append` takes lines from the bytes between `start_` and
// `end_` and calls `Fill` when they run out; a failed read is kept in `error_`.
void EndOnFailure(const char* what, int error) {
  if (error != EPIPE) std::fprintf(stderr, "zarumina-calc: cannot %s: %s\n", what, std::strerror(error));
  _exit(kCannotReadOrWrite);
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
  Drain();
  // With eof there is no character to store, and `not_eof` keeps the answer from reading as a
  // failure.
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int OutputBuffer::sync() {
  Drain();
  return 0;
}

std::streamsize OutputBuffer::xsputn(const char* text, std::streamsize size) {
  // A text as long as the buffer goes out straight after what is held,
  // without a copy: a batch on threads writes blocks of hundreds of KiB.
  if (size < static_cast<std::streamsize>(buffer_.size())) return std::streambuf::xsputn(text, size);
  // What is held goes first, or the bytes would leave out of order.
  Drain();
  WriteAll(text, static_cast<std::size_t>(size));
  return size;
}

void OutputBuffer::Drain() {
  WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

void OutputBuffer::WriteAll(const char* text, std::size_t size) {
  for (const char* const end = text + size; text < end;) {
    // `write` may take only part of the text, so the loop goes on from there.
    const ssize_t written = write(fd_, text, static_cast<std::size_t>(end - text));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) EndOnFailure("write the output", written < 0 ? errno : EIO);
    text += written;
  }
}

bool LineReader::Fill() {
  if (atEnd_) return false;
  if (start_ > 0) {
    // Unread bytes move to the front to leave room: a `read` of size 0 would pass for the end of
    // input.
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
  }
  for (;;) {
    const ssize_t n = read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error_ = errno;
      atEnd_ = true;
      return false;
    }
    if (n == 0) atEnd_ = true;
    end_ += static_cast<std::size_t>(n);
    return n > 0;
  }
}

LineReader::Read LineReader::Next(std::string& line) {
  line.clear();
  return Append(line);
}

LineReader::Read LineReader::Append(std::string& text) {
  const std::size_t start = text.size();
  const auto length = [&] { return text.size() - start; };
  if (!started_) {
    started_ = true;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    while (end_ - start_ < kByteOrderMark.size() && Fill()) {
    }
    if (std::string_view(buffer_.data() + start_, end_ - start_).starts_with(kByteOrderMark))
      start_ += kByteOrderMark.size();
  }
  bool tooLong = false;
  for (;;) {
    const std::string_view held(buffer_.data() + start_, end_ - start_);
    const std::size_t feed = held.find('\n');
    const std::string_view part = held.substr(0, feed);
    // With `longest_` 10, ten bytes and a carriage return make 11 and are held; without the
    // carriage return, 11 bytes end as TooLong.
    if (!tooLong && length() + part.size() <= longest_ + 1) {
      text.append(part);  // one byte over the limit may be a carriage return
    } else {
      tooLong = true;
      text.resize(start);
    }
    if (feed != std::string_view::npos) {
      start_ += feed + 1;
      break;
    }
    start_ = end_;
    if (!Fill()) {
      if (error_ != 0) {
        text.resize(start);
        return Read::Failed;
      }
      // A last line without a line feed is still a Line; only an empty rest is the End.
      if (length() == 0 && !tooLong) return Read::End;
      break;
    }
  }
  if (length() > 0 && text.back() == '\r') text.pop_back();
  if (tooLong || length() > longest_) {
    text.resize(start);
    return Read::TooLong;
  }
  return Read::Line;
}

}  // namespace cli
