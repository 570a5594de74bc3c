#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisolet {

/// Downloaded bundles, kept in the home folder by `WebRequest::GetBundle`. It is ready from the start.
///
/// A bundle is known by the last name of its address and by its hash, so a version that came from the
/// server also answers for the packaged file of that name. Only the version last stored is kept.
class DownloadCache {
public:
    static bool Holds(std::string_view address, std::string_view hash);
    /// False when something could not be removed.
    static bool Clear();

    /// Nothing when it isn't held. A copy that was damaged on the disk is dropped.
    static std::optional<std::string> Read(std::string_view address, std::string_view hash);
    /// Under the bytes' own hash. A failure is logged and leaves the cache as it was.
    static void Store(std::string_view address, std::string_view bytes);
    static bool IsVersion(std::string_view bytes, std::string_view hash);
};

}  // namespace brisolet
