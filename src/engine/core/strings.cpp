/*
 * Cuts text into views that point into the caller's characters, so that text must outlive the
 * results.
 */
#include "engine/core/strings.h"

namespace brisolet {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    constexpr std::string_view kGaps = " \t\r\n,";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(kGaps); start != text.npos;) {
        const size_t end = text.find_first_of(kGaps, start);
        // At the last word `end` is npos. `substr` cuts the huge length at the end of the text,
        // and the search from npos finds nothing, which ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kGaps, end);
    }
    return words;
}

}  // namespace brisolet
