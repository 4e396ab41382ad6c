// Runs a program as a real child process and collects what it wrote and how
// it ended, for tests of whole-process behaviour.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace monowords::testing {

struct ProcessResult {
  std::string out;     // standard output
  std::string err;     // standard error
  int exitStatus = -1;  // the exit status, or -1 when a signal ended it
  int termSignal = 0;   // the signal that ended it, or 0
};

struct ProcessOptions {
  std::string input;             // fed to standard input, which is then closed
  bool closeStdout = false;      // start with standard output closed
  bool closeStderr = false;      // start with standard error closed
  std::string stdoutPath;        // when set, standard output goes to this file
  std::vector<std::string> prefix;  // a wrapper command run in front, such as prlimit
  // Runs in the parent once the child has started, given its pid.
  std::function<void(int pid)> whileRunning;
};

ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});

// Where the built programs are.
std::string monowordsBinary();
std::string testProgram(const std::string& name);
std::string sourcePath(const std::string& relative);

// The whole content of a file, byte for byte; empty when it cannot be read.
std::string fileContents(const std::string& path);

// The sanitizer build cannot run tests that limit the address space.
bool sanitizedBuild();

}  // namespace monowords::testing
