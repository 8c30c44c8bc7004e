#pragma once
// Test-case names for parameterised suites from free text ("broken json",
// "5:00"): gtest accepts only letters, digits and underscores.
#include <cctype>
#include <string>
#include <string_view>

namespace kv::test {

inline std::string CaseName(std::string_view text) {
    std::string out;
    for (char c : text) {
        const bool keep = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (keep)
            out += c;
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "empty" : out;
}

}  // namespace kv::test
