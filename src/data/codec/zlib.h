#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brisolet {

/// Whole zlib streams (RFC 1950) in memory.
class Zlib {
public:
    /// Far above any table; it keeps a small hostile file from taking all memory.
    static constexpr size_t kMaxInflatedSize = 32 << 20;

    static std::string Compress(std::string_view bytes);
    /// Bytes after the end of the stream are ignored. Nothing when it is damaged, cut short or too large.
    static std::optional<std::string> DeCompress(std::string_view stream);
};

}  // namespace brisolet
