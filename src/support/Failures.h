// The environment's own failures (not script errors): C++ exceptions with a
// message, caught at the window procedures and by a run's guard.
#pragma once

#include <stdexcept>

namespace kv {

// A failure of the environment itself.
class KvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failed range or overflow check.
class RangeError : public KvError {
public:
    using KvError::KvError;
};

}  // namespace kv
