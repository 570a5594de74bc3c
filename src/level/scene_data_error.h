#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace brisolet {

/// A restaurant's scene or tables lack something without which its level can't be built.
class SceneDataError : public std::runtime_error {
public:
    template <class... Args>
    explicit SceneDataError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace brisolet
