/*
 * Makes keys from inputs, and runs the slow step only when nothing usable is stored.
 */
#include "pack/cache.h"

#include <fmt/core.h>

#include "engine/assets/bundle.h"

namespace brisolet::pack {

std::string Cache::KeyOf(std::initializer_list<std::string_view> inputs) {
    std::string all;
    // The sizes keep the borders apart: "ab", "c" gives 2:ab1:c, but "a", "bc" gives 1:a2:bc.
    for (const std::string_view input : inputs) all += fmt::format("{}:{}", input.size(), input);
    return Bundle::HashOf(all);
}

std::string Cache::FindOrMake(const std::string& key, const std::function<std::string()>& make) const {
    if (auto stored = Find(key); stored && !stored->empty()) return std::move(*stored);
    std::string made = make();
    if (!made.empty()) WriteBytes(mFolder / key, made);
    return made;
}

}  // namespace brisolet::pack
