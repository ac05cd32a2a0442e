#pragma once
// The I/O error code an action raises, or 0 when it raises none: for tests
// that compare failures by their code.

#include "runtime/in_out_error.h"

#include <functional>

namespace testing_support {

inline int ioErrorCodeOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const rtl::EInOutError& e) {
        return e.code();
    }
    return 0;
}

}  // namespace testing_support
