/*
 * Builds the settings from layers of values and refuses a bad one with an error that names where
 * it was set. `ReadFile` parses a TOML file and `Flatten` turns its sections into dotted keys;
 * `ApplyFile` and `ApplyOverride` then replace defaults, but can neither add a key nor change its
 * type. `Check` sees only what is left after the last layer, and the results go to `Settings` as
 * text.
 */
#include "desktop/launch/configuration.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "desktop/ports/builtin_hosts.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"

namespace brisolet {
namespace {

constexpr std::string_view kHostsSection = "hosts.";

// `RefuseType` uses these values as indexes into its list of names, so both have to keep the same
// order.
enum class EType { Text, Flag, Number };

struct Value {
    EType Type = EType::Text;
    std::string Text;
    /// Where it was set, for an error to name.
    std::string Origin;
};

using Values = std::map<std::string, Value>;

[[noreturn]] void Refuse(const std::string& key, const std::string& origin, std::string_view wanted) {
    throw StartupError(fmt::format("{}: {} must be {}", origin, key, wanted));
}

[[noreturn]] void RefuseType(const std::string& key, const std::string& origin, EType type) {
    constexpr std::string_view kNames[] = {"a text in quotes", "true or false", "a whole number"};
    Refuse(key, origin, kNames[static_cast<int>(type)]);
}

// Each level of recursion adds its section's name and a point to the prefix: `level` under `[log]`
// becomes `log.level`.
void Flatten(const toml::table& table, const std::string& prefix, const std::string& file, Values& values) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        const std::string origin = fmt::format("{}:{}", file, node.source().begin.line);
        if (const auto* section = node.as_table()) {
            Flatten(*section, key + ".", file, values);
        } else if (const auto* text = node.as_string()) {
            values[key] = {EType::Text, text->get(), origin};
        } else if (const auto* flag = node.as_boolean()) {
            values[key] = {EType::Flag, flag->get() ? "true" : "false", origin};
        } else if (const auto* number = node.as_integer()) {
            values[key] = {EType::Number, std::to_string(number->get()), origin};
        } else {
            // Arrays, dates and numbers with a fraction end here.
            Refuse(key, origin, "a text, a whole number, true or false");
        }
    }
}

Values ReadFile(const std::string& file) {
    // With an error code the test answers false for a path that can't be examined, instead of
    // throwing an exception of another type than `StartupError`.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) throw StartupError(file + ": no such configuration file");
    try {
        Values values;
        Flatten(toml::parse_file(file), "", file, values);
        return values;
    } catch (const toml::parse_error& error) {
        throw StartupError(fmt::format("{}:{}: {}", file, error.source().begin.line, error.description()));
    }
}

// The reference points into the map, so assigning to it replaces the setting. Refusing unknown
// keys catches misspelt ones.
Value& Known(Values& values, const std::string& key, const std::string& origin) {
    const auto found = values.find(key);
    if (found == values.end()) throw StartupError(fmt::format("{}: unknown key {}", origin, key));
    return found->second;
}

void ApplyFile(Values& values, const std::string& file) {
    for (const auto& [key, given] : ReadFile(file)) {
        Value& value = Known(values, key, given.Origin);
        if (given.Type != value.Type) RefuseType(key, given.Origin, value.Type);
        // The origin is replaced too, so a later complaint from `Check` names this file and not
        // the defaults.
        value = given;
    }
}

void ApplyOverride(Values& values, const std::string& assignment) {
    const std::string origin = "--set";
    // The first equals sign divides key from value; further ones belong to the value, as in
    // `a.b=c=d`, which sets `a.b` to `c=d`.
    const size_t equals = assignment.find('=');
    if (equals == std::string::npos) Refuse(assignment, origin, "written KEY=VALUE");
    Value& value = Known(values, assignment.substr(0, equals), origin);
    // The command line gives only text, so the type is kept from the default and `Check` finds out
    // whether the text fits it.
    value = {value.Type, assignment.substr(equals + 1), origin};
}

bool IsWebAddress(std::string_view text) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (text.starts_with(scheme)) return text.size() > scheme.size() && text.find(' ') == std::string_view::npos;
    }
    return false;
}

void Check(const std::string& key, const Value& value) {
    static const std::map<std::string, std::vector<std::string_view>> kChoices = {
        {"sdk.payment", {"pay", "cancel", "fail", "silent"}},
        {"log.level", {"info", "warning", "error"}},
    };
    const std::string& text = value.Text;
    if (value.Type == EType::Flag && text != "true" && text != "false") RefuseType(key, value.Origin, value.Type);
    // Text that isn't a number counts as 0 and is refused along with 0 and negative numbers.
    if (value.Type == EType::Number && ParseNumber(text).value_or(0) <= 0) {
        Refuse(key, value.Origin, "a whole number above 0");
    }
    if (const auto choices = kChoices.find(key);
        choices != kChoices.end() && !std::ranges::count(choices->second, text)) {
        Refuse(key, value.Origin, fmt::format("one of {}", fmt::join(choices->second, ", ")));
    }
    // Empty is allowed because `HostAddress` puts the built-in address in its place.
    if (key.starts_with(kHostsSection) && !text.empty() && !IsWebAddress(text)) {
        Refuse(key, value.Origin, "empty or http(s)://host[:port]");
    }
}

/// What the game puts a path after.
std::string HostAddress(std::string_view name, std::string configured) {
    if (configured.empty()) return BuiltinAddress(name);
    if (configured.ends_with('/')) configured.pop_back();
    return configured;
}

}  // namespace

void LoadConfiguration(const std::string& defaultsFile, const LaunchOptions& options) {
    Values values = ReadFile(defaultsFile);
    if (!options.ConfigFile.empty()) ApplyFile(values, options.ConfigFile);
    for (const std::string& assignment : options.Overrides) ApplyOverride(values, assignment);

    for (const auto& [key, value] : values) {
        Check(key, value);
        const bool isHost = key.starts_with(kHostsSection);
        Settings::Set(key, isHost ? HostAddress(key.substr(kHostsSection.size()), value.Text) : value.Text);
    }
    Settings::Set("app.version", BRISOLET_VERSION);
}

}  // namespace brisolet
