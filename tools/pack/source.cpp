/*
 * Holds a content file's text with its line ends, gathers the problems found in such files, and
 * has small helpers for text.
 */
#include "pack/source.h"

#include <algorithm>
#include <numeric>

namespace brisolet::pack {

Source::Source(std::string path, std::string name, std::string text)
    : mPath(std::move(path)), mName(std::move(name)), mText(std::move(text)) {
    constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
    if (mText.starts_with(kByteOrderMark)) mText.erase(0, kByteOrderMark.size());
    // Offsets are looked up in this list by binary search; scanning forward leaves it sorted.
    for (size_t end = mText.find('\n'); end != mText.npos; end = mText.find('\n', end + 1)) mLineEnds.push_back(end);
}

Place Source::AtOffset(size_t offset) const {
    return AtLine(1 + int(std::ranges::lower_bound(mLineEnds, offset) - mLineEnds.begin()));
}

void Problems::Add(const Place& place, std::string text, bool isError) {
    const std::scoped_lock lock(mMutex);
    // The set drops a message that is already known for the same place, and keeps the report
    // sorted.
    mFound.emplace(place, std::move(text));
    mHasErrors |= isError;
}

bool Problems::HasErrors() const {
    const std::scoped_lock lock(mMutex);
    return mHasErrors;
}

std::string Problems::Report() const {
    const std::scoped_lock lock(mMutex);
    std::string report;
    for (const auto& [place, text] : mFound) report += fmt::format("{}: {}\n", place.ToString(), text);
    return report;
}

size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t i = 0; i < b.size(); ++i) {
            // row[i] already belongs to this letter, while row[i + 1] and the diagonal still
            // belong to the letter before.
            const size_t cost = std::min({diagonal + (letter != b[i]), row[i] + 1, row[i + 1] + 1});
            diagonal = std::exchange(row[i + 1], cost);
        }
    }
    return row.back();
}

std::string WithLineBreaks(std::string_view text) {
    std::string result(text);
    for (size_t at = 0; (at = result.find("\\n", at)) != result.npos;) result.erase(at, 1)[at] = '\n';
    return result;
}

}  // namespace brisolet::pack
