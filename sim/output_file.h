#pragma once
// A file the simulator writes, or standard output for "-". Writers use it through
// stdio; every write underneath is checked and the first failure's reason kept,
// since stdio remembers only that a write failed, not why.

#include <cstdio>
#include <string>

namespace sorayu::sim {

class OutputFile {
  public:
    explicit OutputFile(std::string path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    // Opens (creates or empties) the file; false, with error(), when it cannot.
    bool open();
    std::FILE* get() const { return file_; }
    // Flushes and closes; false, with error(), when any write failed.
    bool close();
    // "cannot write standard output: No space left on device"
    std::string error() const;

  private:
    static ssize_t write(void* self, const char* data, std::size_t size);
    static int closeFd(void* self);

    std::string path_;
    std::FILE* file_ = nullptr;
    int fd_ = -1;
    int errno_ = 0;  // of the first failure
};

// Standard streams the caller closed are held open on /dev/null for reading: no file
// the program opens takes their number, and a write to them fails as it should.
void holdClosedStandardStreams();

}  // namespace sorayu::sim
