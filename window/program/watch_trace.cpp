/*
 * Holds the trace's file from open() to close(), which the destructor also calls; error_ keeps the
 * first failure, and a second close() just repeats the result.
 */
#include "window/program/watch_trace.h"

#include <cerrno>
#include <cstring>

namespace sorayu {

WatchTrace::WatchTrace(std::string path, Machine& machine)
    : path_(std::move(path)), machine_(machine) {}

WatchTrace::~WatchTrace() {
    close();
}

void WatchTrace::failed() {
    if (error_.empty()) {
        const std::string name = path_ == "-" ? "standard output" : path_;
        error_ = "cannot write " + name + ": " + std::strerror(errno);
    }
}

bool WatchTrace::open() {
    errno = 0;
    file_ = path_ == "-" ? stdout : std::fopen(path_.c_str(), "w");
    if (file_ == nullptr) {
        failed();
        return false;
    }
    writer_.emplace(file_);
    tap_.emplace(machine_, *writer_);
    return true;
}

bool WatchTrace::close() {
    if (file_ == nullptr) return error_.empty();
    writer_->flush();
    errno = 0;
    // fflush() may succeed after an earlier write failed, so the stream's error mark is asked too.
    const bool flushed = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    if (!flushed) failed();
    // Standard output belongs to the whole program and stays open.
    if (file_ != stdout && std::fclose(file_) != 0) failed();
    file_ = nullptr;
    return error_.empty();
}

}  // namespace sorayu
