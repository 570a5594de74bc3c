/*
 * Reads values from their written form and looks up component types and their fields by name. The
 * ParseValue overloads rest on a few shared helpers, and the fields of a Schema call them through
 * their Parse functions. REGISTER_COMPONENT fills the registry while statics are initialised, and
 * ComponentType::Named reads it afterwards.
 */
#include "engine/scene/schema.h"

#include "engine/core/strings.h"

namespace brisolet {
namespace {

// A static inside the function is made on first use, so components in other source files can
// register whatever the order in which statics are initialised.
StringMap<const ComponentType& (*)()>& Registry() {
    static StringMap<const ComponentType& (*)()> types;
    return types;
}

// Leaves the value as it was when the text can't be read.
template <class Number>
bool ParseInto(std::string_view text, Number& value) {
    const auto number = ParseNumber<Number>(text);
    if (number) value = *number;
    return number.has_value();
}

/// How many numbers were read into the vector; 0 when one is unreadable or there are too many.
template <class Vector>
int ParseNumbers(std::string_view text, Vector& value) {
    const auto words = Words(text);
    const int count = static_cast<int>(words.size());
    if (count > Vector::length()) return 0;
    for (int i = 0; i < count; ++i) {
        // Numbers before an unreadable one are already stored: "1 2 a" fails, but x and y have
        // changed.
        if (!ParseInto(words[i], value[i])) return 0;
    }
    // Only y follows x, so a Vec3 keeps its z.
    if (count == 1) value.y = value.x;
    return count;
}

bool ParseHexColor(std::string_view digits, Color& value) {
    uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // The length is checked as well as the end, because from_chars would also accept shorter
    // numbers such as "fff".
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        return false;
    }
    // With eight digits the last two are the alpha: "ff000080" gives the colour ff0000 and 128 /
    // 255, about 0.5.
    value = digits.size() == 6 ? Rgb(bits) : Rgb(bits >> 8, static_cast<float>(bits & 255) / 255);
    return true;
}

}  // namespace

bool ParseValue(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool ParseValue(std::string_view text, int& value) {
    return ParseInto(text, value);
}

bool ParseValue(std::string_view text, float& value) {
    return ParseInto(text, value);
}

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
    return ParseNumbers(text, value) > 0;
}

bool ParseValue(std::string_view text, Vec3& value) {
    return ParseNumbers(text, value) > 0;
}

bool ParseValue(std::string_view text, Vec4& value) {
    // Requires all four numbers, so the single-number shorthand of the smaller vectors fails here.
    return text.starts_with('#') ? ParseHexColor(text.substr(1), value) : ParseNumbers(text, value) == 4;
}

bool ParseValue(std::string_view text, std::vector<int>& value) {
    // An empty text gives an empty list and succeeds. After an unreadable word the list keeps what
    // was read, plus a zero for that word.
    value.clear();
    return std::ranges::all_of(Words(text), [&](auto word) { return ParseInto(word, value.emplace_back()); });
}

// Searched from the end, so that a subclass may redefine a field of its base.
const Schema::Entry* Schema::Find(std::string_view name) const {
    // Entries made by Copied have no Parse and are passed over, so content can't reach them.
    const auto found = std::find_if(mEntries.rbegin(), mEntries.rend(),
                                    [name](const Entry& entry) { return entry.Parse && entry.Name == name; });
    return found != mEntries.rend() ? &*found : nullptr;
}

const ComponentType* ComponentType::Named(std::string_view name) {
    // The registry holds functions, so a type and its schema are made when they are first asked
    // for.
    const auto found = Registry().find(name);
    return found != Registry().end() ? &found->second() : nullptr;
}

bool ComponentType::Register(std::string_view name, const ComponentType& (*type)()) {
    // The first registration of a name stays; a second one changes nothing and returns false.
    return Registry().emplace(name, type).second;
}

}  // namespace brisolet
