#pragma once

#include <string>
#include <string_view>

namespace brisolet {

/// The configuration by dotted key, such as "hosts.download". The host fills it before the game
/// starts; a key that was never set reads as empty, false or 0.
class Settings {
public:
    static void Set(std::string_view key, std::string value);
    static const std::string& Text(std::string_view key);
    static bool Flag(std::string_view key);
    static int Number(std::string_view key);
};

}  // namespace brisolet
