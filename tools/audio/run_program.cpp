/*
 * Runs shell commands with stdout and stderr caught together in a temporary log file, and quotes
 * paths so that the shell reads each as one word.
 */
#include "run_program.h"

#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace audio {

std::string Quote(const std::string& path) {
    std::string quoted = "'";
    // A quote inside the path closes the string, adds an escaped quote and reopens it: it's
    // becomes 'it'\''s'.
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string RunProgram(const std::string& command, const std::string& logPath, int& exitCode) {
    const int status = std::system((command + " > " + Quote(logPath) + " 2>&1").c_str());
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(logPath);
    std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(logPath.c_str());
    return output;
}

}  // namespace audio
