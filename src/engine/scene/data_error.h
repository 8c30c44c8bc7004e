#pragma once
#include <stdexcept>
#include <string>

namespace kv {

/// Bad scene or template data. The message names the file, the object, the
/// component and the field; the runner exits with code 3 on it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kv
