/*
 * Puts a stdio stream on top of a file descriptor with fopencookie, so that what stdio flushes
 * goes through the class's own write and the errno of the first failure can be kept. open() comes
 * before get() is of use. The stream holds the object's address, so the object must outlive it.
 * close() tells whether all went well; the destructor closes without a word.
 */
#include "output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace sorayu::sim {

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {}

OutputFile::~OutputFile() {
    if (file_ != nullptr) std::fclose(file_);
}

bool OutputFile::open() {
    fd_ = path_ == "-" ? STDOUT_FILENO
                       : ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        errno_ = errno;
        return false;
    }
    file_ = fopencookie(this, "w", {nullptr, &OutputFile::write, nullptr, &OutputFile::closeFd});
    if (file_ == nullptr) {
        errno_ = errno;
        closeFd(this);
        return false;
    }
    return true;
}

ssize_t OutputFile::write(void* self, const char* data, std::size_t size) {
    auto* out = static_cast<OutputFile*>(self);
    std::size_t done = 0;
    while (done < size) {
        // The kernel may take only part of the buffer, so the loop goes on from what is done; a
        // call interrupted by a signal is tried again.
        const ssize_t n = ::write(out->fd_, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (out->errno_ == 0) out->errno_ = n < 0 ? errno : EIO;
            return done == 0 ? -1 : static_cast<ssize_t>(done);
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

int OutputFile::closeFd(void* self) {
    auto* out = static_cast<OutputFile*>(self);
    // Standard output stays open for whatever the process writes after.
    if (out->fd_ == STDOUT_FILENO) return 0;
    const int r = ::close(out->fd_);
    if (r != 0 && out->errno_ == 0) out->errno_ = errno;
    return r;
}

bool OutputFile::close() {
    if (file_ == nullptr) return errno_ == 0;
    // Read before fclose frees the stream. fclose flushes, so write() may still record a reason
    // there; EIO stands in only when none was kept.
    const bool failed = std::ferror(file_) != 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if ((failed || !closed) && errno_ == 0) errno_ = EIO;
    return errno_ == 0;
}

std::string OutputFile::error() const {
    return "cannot write " + (path_ == "-" ? std::string("standard output") : path_) + ": " +
           std::strerror(errno_);
}

void holdClosedStandardStreams() {
    for (;;) {
        // open returns the lowest free number: with only 1 closed, the first call takes 1 and the
        // next gets 3 or higher, which ends the loop.
        const int fd = ::open("/dev/null", O_RDONLY);
        if (fd < 0) return;
        if (fd > STDERR_FILENO) {
            ::close(fd);
            return;
        }
    }
}

}  // namespace sorayu::sim
