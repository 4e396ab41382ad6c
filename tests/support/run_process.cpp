/*
 * Starts a command with fork and exec, hands it its input, then gathers its output and the way it
 * ended. The child's standard streams are duplicates of pipe ends, unless the options close them
 * or send output to a file. The parent drains both output pipes together until each reports end of
 * file, and reaps the child only after that, so a full pipe cannot block the child while the
 * parent waits in waitpid.
 */
#include "support/run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace monowords::testing {
namespace {

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(what);
}

}  // namespace

ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
  std::vector<std::string> command = options.prefix;
  command.insert(command.end(), argv.begin(), argv.end());
  std::vector<char*> args;
  // These pointers reach into the strings of command, which must stay unchanged until execvp.
  for (std::string& arg : command) args.push_back(arg.data());
  args.push_back(nullptr);

  int inPipe[2], outPipe[2], errPipe[2];
  // The close-on-exec flag drops the original ends at exec, while dup2 copies stay open. Otherwise
  // the child would hold a write end of its own input and never see end of file.
  check(pipe2(inPipe, O_CLOEXEC) == 0 && pipe2(outPipe, O_CLOEXEC) == 0 &&
            pipe2(errPipe, O_CLOEXEC) == 0,
        "pipe");

  pid_t pid = fork();
  check(pid >= 0, "fork");
  if (pid == 0) {
    // An ignored signal stays ignored across exec, and the parent ignores SIGPIPE after its first
    // run.
    signal(SIGPIPE, SIG_DFL);
    dup2(inPipe[0], 0);
    if (options.closeStdout) {
      close(1);
    } else if (!options.stdoutPath.empty()) {
      int fd = open(options.stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 1);
    } else {
      dup2(outPipe[1], 1);
    }
    if (options.closeStderr) {
      close(2);
    } else {
      dup2(errPipe[1], 2);
    }
    execvp(args[0], args.data());
    _exit(127);
  }
  // Reads below return 0 only once every write end is closed, the parent's copies included.
  close(inPipe[0]);
  close(outPipe[1]);
  close(errPipe[1]);

  // Feed standard input up front; tests give small inputs.
  signal(SIGPIPE, SIG_IGN);
  if (!options.input.empty()) {
    ssize_t ignored = write(inPipe[1], options.input.data(), options.input.size());
    (void)ignored;
  }
  close(inPipe[1]);

  if (options.whileRunning) options.whileRunning(pid);

  ProcessResult result;
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  char buffer[65536];
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      // poll skips negative descriptors, which is how a finished pipe leaves the loop.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }

  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.termSignal = WTERMSIG(status);
  return result;
}

std::string monowordsBinary() { return MONOWORDS_BINARY; }

std::string testProgram(const std::string& name) {
  return std::string(MONOWORDS_TEST_PROGRAM_DIR) + "/" + name;
}

std::string sourcePath(const std::string& relative) {
  return std::string(MONOWORDS_SOURCE_DIR) + "/" + relative;
}

bool sanitizedBuild() { return MONOWORDS_SANITIZED != 0; }

std::string fileContents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

}  // namespace monowords::testing
