/*
 * Writes sprites as lines of tab-separated text and reads them back. Both directions take their
 * numbers from `NumbersOf`, so one list fixes the order of the cells.
 */
#include "engine/assets/packed.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/strings.h"

namespace brisolet {
namespace {

constexpr size_t kNameCells = 2;

template <class Sprite>
auto NumbersOf(Sprite& s) {
    return std::array{&s.Uv.Min.x, &s.Uv.Min.y, &s.Uv.Max.x, &s.Uv.Max.y, &s.Size.x,  &s.Size.y,
                      &s.Border.x, &s.Border.y, &s.Border.z, &s.Border.w, &s.Pivot.x, &s.Pivot.y};
}

std::optional<PackedSprite> ReadLine(std::string_view line) {
    PackedSprite sprite;
    const auto cells = Split(line, '\t');
    const auto numbers = NumbersOf(sprite);
    // Two names and twelve numbers make 14 cells; a line with more or fewer is dropped whole.
    if (cells.size() != kNameCells + numbers.size()) return std::nullopt;
    sprite.Name = cells[0];
    sprite.Page = cells[1];
    for (size_t i = 0; i < numbers.size(); ++i) {
        const auto number = ParseNumber<float>(cells[kNameCells + i]);
        if (!number) return std::nullopt;
        *numbers[i] = *number;
    }
    return sprite;
}

}  // namespace

std::string SpriteIndexLine(const PackedSprite& sprite) {
    std::string line = sprite.Name + '\t' + sprite.Page;
    // `{}` prints the shortest text that still identifies the exact float, so 0.1f is written as
    // 0.1.
    for (const float* number : NumbersOf(sprite)) line += fmt::format("\t{}", *number);
    return line + '\n';
}

std::vector<PackedSprite> ReadSpriteIndex(std::string_view text) {
    std::vector<PackedSprite> sprites;
    for (const std::string_view line : Split(text, '\n')) {
        // An empty line has too few cells, so it adds no sprite.
        if (auto sprite = ReadLine(line)) sprites.push_back(std::move(*sprite));
    }
    return sprites;
}

}  // namespace brisolet
