#pragma once

#include <fmt/core.h>

#include <compare>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisolet::pack {

struct Place {
    std::string File;
    int Line = 1;

    std::string ToString() const { return fmt::format("{}:{}", File, Line); }
    auto operator<=>(const Place&) const = default;
};

/// A file of the content folder.
class Source {
public:
    Source(std::string path, std::string name, std::string text);

    /// Its path under the folder that was searched, without the extension.
    const std::string& Name() const { return mName; }
    const std::string& Path() const { return mPath; }
    const std::string& Text() const { return mText; }

    Place AtLine(int line) const { return {mPath, line}; }
    Place AtOffset(size_t offset) const;

private:
    std::string mPath;
    std::string mName;
    std::string mText;
    std::vector<size_t> mLineEnds;
};

/// The mistakes found so far, each once. Any thread may add to them.
class Problems {
public:
    template <class... Args>
    void Error(const Place& place, fmt::format_string<Args...> format, Args&&... args) {
        Add(place, fmt::vformat(format, fmt::make_format_args(args...)), true);
    }
    template <class... Args>
    void Warning(const Place& place, fmt::format_string<Args...> format, Args&&... args) {
        Add(place, "warning: " + fmt::vformat(format, fmt::make_format_args(args...)), false);
    }

    bool HasErrors() const;
    /// A line `file:line: message` for each, in the order of the files.
    std::string Report() const;

private:
    void Add(const Place& place, std::string text, bool isError);

    mutable std::mutex mMutex;
    std::set<std::pair<Place, std::string>> mFound;
    bool mHasErrors = false;
};

size_t EditDistance(std::string_view a, std::string_view b);

/// "; did you mean ...?" when a key of the map is spelt much like the name, else nothing.
template <class Map>
std::string Suggestion(std::string_view name, const Map& known) {
    std::string best;
    size_t closest = std::min<size_t>(name.size() / 3, 3) + 1;
    for (const auto& [candidate, value] : known) {
        if (const size_t distance = EditDistance(name, candidate); distance < closest) {
            closest = distance;
            best = candidate;
        }
    }
    return best.empty() ? "" : fmt::format("; did you mean \"{}\"?", best);
}

/// The text with each `\n` turned into a line break.
std::string WithLineBreaks(std::string_view text);

}  // namespace brisolet::pack
