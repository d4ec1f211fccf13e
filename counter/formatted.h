#pragma once
// printf into a string of any length: the one place the reports and the counter's
// texts turn numbers into text by a printf format.

#include <string>

namespace sorayu {

std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace sorayu
