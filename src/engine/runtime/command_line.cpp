/*
 * Matches arguments against a table of options, each holding a reader closure that checks the text
 * and stores the result. The declaring methods differ mainly in the closure they hand to Add, and
 * they return the parser so that declarations chain. Parse walks argv once, fetches a value where
 * the option takes one, and runs the closure, whose returned text is empty on success. The
 * closures keep references to the caller's variables, so those must outlive the calls to Parse.
 */
#include "engine/runtime/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kv {
namespace {
std::string Range(long long min, long long max) {
    return std::to_string(min) + ".." + std::to_string(max);
}
std::string Range(double min, double max) {
    auto text = [](double v) {
        // to_string prints six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5". For 10
        // the cut stops at the dot in "10.000000", which keeps the zero of the ten, and the dot is
        // dropped next.
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    return text(min) + ".." + text(max);
}
}  // namespace

bool ParseInteger(const std::string& text, long long min, long long max, long long& out) {
    long long v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // from_chars skips no spaces and accepts no plus sign. Comparing ptr with end rejects trailing
    // text such as "12x", and ec catches numbers too large for long long. On failure `out` keeps
    // its old value.
    if (text.empty() || ec != std::errc() || ptr != end || v < min || v > max) return false;
    out = v;
    return true;
}

bool ParseNumber(const std::string& text, double min, double max, double& out) {
    // strtod would leave `end` on the terminator for empty text and return 0, which would pass as
    // a number.
    if (text.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod also reads "nan" and "inf". NaN compares false with both bounds, so the range test
    // alone would let it through. Text with no number in it leaves `end` at its first character,
    // which is not the terminator.
    if (*end || !std::isfinite(v) || v < min || v > max) return false;
    out = v;
    return true;
}

CommandLine& CommandLine::Add(Option o) {
    options_.push_back(std::move(o));
    return *this;
}

CommandLine& CommandLine::Flag(const std::string& name, bool& out) {
    return Add({name, false, "", [&out](const std::string&) {
                    out = true;
                    return std::string();
                }});
}

// Two switches can share one `out` with opposite values; the later one on the command line wins,
// and an untouched optional means neither was given.
CommandLine& CommandLine::Choice(const std::string& name, std::optional<bool>& out, bool value) {
    return Add({name, false, "", [&out, value](const std::string&) {
                    out = value;
                    return std::string();
                }});
}

CommandLine& CommandLine::Ignore(const std::string& name) {
    return Add({name, false, "", [](const std::string&) { return std::string(); }});
}

CommandLine& CommandLine::Text(const std::string& name, std::string& out, const std::string& what) {
    return Add({name, true, what, [&out](const std::string& v) {
                    if (v.empty()) return std::string("empty");
                    out = v;
                    return std::string();
                }});
}

CommandLine& CommandLine::Text(const std::string& name, std::optional<std::string>& out,
                               const std::string& what) {
    return Add({name, true, what, [&out](const std::string& v) {
                    if (v.empty()) return std::string("empty");
                    out = v;
                    return std::string();
                }});
}

CommandLine& CommandLine::List(const std::string& name, std::vector<std::string>& out,
                               const std::string& what) {
    return Add({name, true, what, [&out](const std::string& v) {
                    if (v.empty()) return std::string("empty");
                    // Appends after whatever the caller's vector already holds, in command-line
                    // order.
                    out.push_back(v);
                    return std::string();
                }});
}

CommandLine& CommandLine::Integer(const std::string& name, long long& out, long long min,
                                  long long max) {
    return Add(
        {name, true, "an integer " + Range(min, max), [&out, min, max](const std::string& v) {
             return ParseInteger(v, min, max, out) ? std::string() : std::string("bad");
         }});
}

CommandLine& CommandLine::Integer(const std::string& name, int& out, int min, int max) {
    // The cast picks the integer overload of Range; two plain ints would be ambiguous between long
    // long and double.
    return Add({name, true, "an integer " + Range(static_cast<long long>(min), max),
                [&out, min, max](const std::string& v) {
                    long long n = 0;
                    if (!ParseInteger(v, min, max, n)) return std::string("bad");
                    // The bounds are ints, so a value that passed them fits without loss.
                    out = static_cast<int>(n);
                    return std::string();
                }});
}

CommandLine& CommandLine::Unsigned(const std::string& name, uint64_t& out) {
    return Add({name, true, "a whole number 0..18446744073709551615", [&out](const std::string& v) {
                    uint64_t n = 0;
                    const char* end = v.data() + v.size();
                    // Parsed as unsigned because the upper half of the range does not fit
                    // ParseInteger's long long. A minus sign is refused, and a value above the
                    // maximum sets ec.
                    const auto [ptr, ec] = std::from_chars(v.data(), end, n);
                    if (v.empty() || ec != std::errc() || ptr != end) return std::string("bad");
                    out = n;
                    return std::string();
                }});
}

CommandLine& CommandLine::Number(const std::string& name, double& out, double min, double max) {
    return Add({name, true, "a number " + Range(min, max), [&out, min, max](const std::string& v) {
                    return ParseNumber(v, min, max, out) ? std::string() : std::string("bad");
                }});
}

CommandLine& CommandLine::Custom(const std::string& name,
                                 std::function<std::string(const std::string&)> read,
                                 const std::string& what) {
    return Add({name, true, what, std::move(read)});
}

std::string CommandLine::Parse(int argc, char** argv) const {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const Option* opt = nullptr;
        // The loop does not stop at a match, so of two options with the same name the last one
        // declared is used. Names must match whole: "--n=5" does not find "--n".
        for (const Option& o : options_)
            if (o.name == a) opt = &o;
        if (!opt) return "unknown argument '" + a + "'";
        std::string value;
        if (opt->takesValue) {
            if (i + 1 >= argc) return a + " needs " + opt->what;
            // The next argument is taken as the value even when it looks like an option itself.
            // Advancing i keeps it from being read again as a name.
            value = argv[++i];
        }
        // Stops at the first error; values stored by earlier arguments stay set.
        if (std::string err = opt->read(value); !err.empty()) {
            // Custom readers explain themselves; the built-in ones say "bad".
            if (err == "bad" || err == "empty")
                return a + " needs " + opt->what + ", got '" + value + "'";
            return a + ": " + err;
        }
    }
    return {};
}

}  // namespace kv
