// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <unistd.h>

namespace cli {

void EndOnFailure(const char* what, int error) {
  if (error != EPIPE) std::fprintf(stderr, "zarumina-calc: cannot %s: %s\n", what, std::strerror(error));
  _exit(kCannotReadOrWrite);
}

OutputBuffer::int_type OutputBuffer::overflow(int_type c) {
  Drain();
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

void OutputBuffer::Drain() {
  for (const char* next = pbase(); next < pptr();) {
    const ssize_t written = write(fd_, next, static_cast<std::size_t>(pptr() - next));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) EndOnFailure("write the output", written < 0 ? errno : EIO);
    next += written;
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool LineReader::Fill() {
  if (atEnd_) return false;
  if (start_ > 0) {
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
    if (!tooLong && line.size() + part.size() <= longest_ + 1) {
      line.append(part);  // one byte over the limit may be a carriage return
    } else {
      tooLong = true;
      line.clear();
    }
    if (feed != std::string_view::npos) {
      start_ += feed + 1;
      break;
    }
    start_ = end_;
    if (!Fill()) {
      if (error_ != 0) return Read::Failed;
      if (line.empty() && !tooLong) return Read::End;
      break;
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (tooLong || line.size() > longest_) {
    line.clear();
    return Read::TooLong;
  }
  return Read::Line;
}

}  // namespace cli
