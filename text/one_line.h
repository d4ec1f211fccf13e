#pragma once
// A message that quotes what it was given (an argument, a file's name, a string
// read from a file) stays one line of plain text: a line break, a terminal's escape
// or any other control character in it is shown as an escape (\n, \x1b).

#include <string>
#include <string_view>

namespace sorayu {

std::string oneLine(std::string_view text);

}  // namespace sorayu
