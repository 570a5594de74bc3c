/*
 * Answers the engine's questions about the machine from the environment, the settings and system
 * calls. Settings decide whether the device counts as online and can override the language, so
 * both can be chosen without changing the system. Answers that go to a callback, and screenshots,
 * are passed to `Later` instead of being handled within the call.
 */
#include "desktop/ports/desktop_device.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <map>

#include "desktop/ports/c_pointer.h"
#include "desktop/stand_ins/later.h"
#include "desktop/window/screenshot.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/ports/files.h"

namespace brisolet {
namespace {

std::string_view UserLocale() {
    // The order in which POSIX ranks them for messages. One that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "C";
}

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
    static const std::map<std::string_view, std::string_view> kLanguages = {
        {"C", "English"},
        {"POSIX", "English"},
        {"en", "English"},
        {"fr", "French"},
        {"de", "German"},
        {"ja", "Japanese"},
        {"ko", "Korean"},
        {"pt", "Portuguese"},
        {"es", "Spanish"},
        {"ru", "Russian"},
        {"zh", "Chinese"},
        {"zh_CN", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh_MO", "ChineseTraditional"},
    };
    // With its region first, then without.
    for (const char* ends : {".@", "_.@"}) {
        // "zh_TW.UTF-8" is cut to "zh_TW" and found in the first round. "de_AT@euro" gives
        // "de_AT", which isn't listed, then "de" in the second. With none of the separators,
        // `npos` keeps the whole name.
        const auto found = kLanguages.find(locale.substr(0, locale.find_first_of(ends)));
        if (found != kLanguages.end()) return std::string(found->second);
    }
    return "Unknown";
}

std::string DesktopDevice::Language() const {
    const std::string& configured = Settings::Text("device.language");
    return configured.empty() ? LanguageOfLocale(UserLocale()) : configured;
}

DeviceInfo DesktopDevice::Info() const {
    // Zeroed, so that the fields read as empty strings if the call fails.
    utsname system{};
    uname(&system);
    return {.Platform = system.sysname, .Model = system.machine, .Name = system.nodename, .Type = "Desktop"};
}

std::string DesktopDevice::UniqueId() {
    // Nothing is stored: the number follows from the machine's name and the home folder's path, so
    // two home folders on one machine count as two devices. It is padded to 16 hexadecimal digits.
    return fmt::format("{:016x}", std::hash<std::string>()(Info().Name + Port<Files>::Get().PathOf(EFolder::Home)));
}

void DesktopDevice::RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) {
    Later([answer = std::move(answer)] { answer({.Error = "A desktop has no advertising identifier"}); });
}

EReachability DesktopDevice::Reachability() const {
    return Settings::Flag("device.online") ? EReachability::LocalNetwork : EReachability::None;
}

std::string DesktopDevice::OwnIpAddress() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return "";
    // Frees the whole list on return; `first` and the loop only borrow it.
    const CPointer<ifaddrs, freeifaddrs> interfaces(first);
    char text[INET_ADDRSTRLEN] = "";
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        const bool usable = (each->ifa_flags & IFF_UP) && !(each->ifa_flags & IFF_LOOPBACK);
        // An interface without an address has a null `ifa_addr`, so that is checked before its
        // family.
        if (usable && each->ifa_addr && each->ifa_addr->sa_family == AF_INET) {
            // Each match overwrites the one before, so the last usable IPv4 address is returned,
            // or an empty string if there is none.
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(each->ifa_addr)->sin_addr, text, sizeof text);
        }
    }
    return text;
}

void DesktopDevice::OpenUrl(const std::string& url) {
    Log::Info("Open {}", url);
}

void DesktopDevice::CaptureScreenshot(const std::string& name) {
    // The path is worked out now and captured by value, so `name` needn't outlive the call.
    Later([path = PathIn(EFolder::Home, name)] { WriteScreenshot(path); }, 1);
}

}  // namespace brisolet
