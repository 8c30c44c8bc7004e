#pragma once
// One parser for the game's command lines (the window and the headless
// runner): each front-end declares its options with where the value goes and,
// for numbers, the range it accepts. A value out of range, malformed, or
// missing is a usage error naming the option.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv {

/// The longest run a command line may ask for, in 0.02 s frames (about 23
/// days): longer counts are typing mistakes, and would overflow the clocks.
inline constexpr long long kMaxRunFrames = 100'000'000;

class CommandLine {
public:
    /// A switch without a value.
    CommandLine& Flag(const std::string& name, bool& out);
    /// A switch that sets `out` to `value` (--fullscreen / --windowed).
    CommandLine& Choice(const std::string& name, std::optional<bool>& out, bool value);
    /// A non-empty text value; `what` names it in errors ("a file").
    CommandLine& Text(const std::string& name, std::string& out, const std::string& what);
    CommandLine& Text(const std::string& name, std::optional<std::string>& out,
                      const std::string& what);
    /// Repeatable text values.
    CommandLine& List(const std::string& name, std::vector<std::string>& out,
                      const std::string& what);
    /// A whole number in [min, max].
    CommandLine& Integer(const std::string& name, long long& out, long long min, long long max);
    CommandLine& Integer(const std::string& name, int& out, int min, int max);
    CommandLine& Unsigned(const std::string& name, uint64_t& out);
    /// A finite number in [min, max].
    CommandLine& Number(const std::string& name, double& out, double min, double max);
    /// Any other value: `read` returns an error text, empty when usable.
    CommandLine& Custom(const std::string& name,
                        std::function<std::string(const std::string&)> read,
                        const std::string& what);
    /// Accepted and ignored (the mode switch that chose this parser).
    CommandLine& Ignore(const std::string& name);

    /// Reads argv[1..]; returns an error text, empty when every argument was usable.
    std::string Parse(int argc, char** argv) const;

private:
    struct Option {
        std::string name;
        bool takesValue = true;
        std::string what;  // "a file", "an integer 1..1000"
        std::function<std::string(const std::string&)> read;
    };
    CommandLine& Add(Option o);
    std::vector<Option> options_;
};

/// Strict readers shared with other parsers: the whole text must be the
/// number, in range, finite.
bool ParseInteger(const std::string& text, long long min, long long max, long long& out);
bool ParseNumber(const std::string& text, double min, double max, double& out);

}  // namespace kv
