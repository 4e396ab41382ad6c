// Line output: the program's only writer of standard output.
#pragma once

#include <span>
#include <string_view>

namespace monowords::runtime {

// Writes the arguments one after another and a line feed under the stream
// lock, then flushes, so every line reaches the descriptor when it is printed.
// A failed write or flush raises IOError "errno: N `text`"; a pipe whose
// reader has gone raises SIGPIPE first.
void echoBinSafe(std::span<const std::string_view> args);

}  // namespace monowords::runtime
