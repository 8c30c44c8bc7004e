/*
 * Runs the program through the shell: RunKavelor quotes the binary and its arguments, drains
 * stdout through a pipe and takes stderr from errFile, because popen with "r" hands back stdout
 * only.
 */
#pragma once
// Runs build/kavelor as a child process and collects what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kv::test {

struct RunResult {
    int exitCode = -1;
    std::string out;  // stdout
    std::string err;  // stderr
};

// Closes the quote, adds an escaped one and reopens it: a'b becomes 'a'\''b'.
inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline RunResult RunKavelor(const std::vector<std::string>& args, const std::string& errFile) {
    std::string cmd = Quote(KV_BINARY);
    for (auto& a : args) cmd += " " + Quote(a);
    cmd += " 2>" + Quote(errFile);
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    // pclose waits for the child, so errFile is complete when it is read below.
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream e(errFile);
    std::stringstream ss;
    ss << e.rdbuf();
    r.err = ss.str();
    return r;
}

// A file that cannot be opened gives an empty list.
inline std::vector<std::string> ReadLines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

}  // namespace kv::test
