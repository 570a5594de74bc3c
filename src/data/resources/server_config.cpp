/*
 * Turns JSON texts from the download server into plain records. Both public functions go through
 * Parse, which turns exceptions from the JSON library or the readers into a log line and nullopt.
 */
#include "data/resources/server_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace brisolet {
namespace {

using nlohmann::json;

bool IsPlainName(std::string_view name) {
    const auto isUnsafe = [](unsigned char c) {
        // Taking the byte as unsigned keeps bytes from 0x80 up, as in UTF-8 names, from comparing
        // below the space.
        return c < ' ' || std::string_view("/\\%?#").find(c) != std::string_view::npos;
    };
    return !name.empty() && name.find("..") == name.npos && std::ranges::none_of(name, isUnsafe);
}

AssetBundleInfoList ReadList(const json& object) {
    AssetBundleInfoList list;
    if (!object.is_object()) throw std::runtime_error("a bundle list is no object");
    if (!object.contains("List")) return list;
    // A List that is no array throws here and loses the whole text, whereas a refused name below
    // costs just its own entry.
    for (const json& entry : object.at("List").get_ref<const json::array_t&>()) {
        // A missing AssetName becomes empty, which IsPlainName refuses. A member of the wrong type
        // throws.
        AssetBundleInfo bundle{entry.value("AssetName", ""), entry.value("SizeKB", 0), entry.value("Hash", "")};
        if (IsPlainName(bundle.AssetName)) {
            list.List.push_back(std::move(bundle));
        } else {
            Log::Error("NetworkManager: refused the bundle name \"{}\"", bundle.AssetName);
        }
    }
    return list;
}

ServerConfig ReadConfig(const json& object) {
    ServerConfig config{.VERSION_RES = object.value("VERSION_RES", 0)};
    if (object.contains("AssetBundleInfoList")) config.AssetBundleInfoList = ReadList(object.at("AssetBundleInfoList"));
    return config;
}

template <class Record>
std::optional<Record> Parse(std::string_view text, Record (*read)(const json&)) {
    try {
        return read(json::parse(text));
    } catch (const std::exception& error) {
        Log::Error("NetworkManager: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<AssetBundleInfoList> ParseBundleList(std::string_view json) {
    return Parse(json, ReadList);
}

std::optional<ServerConfig> ParseServerConfig(std::string_view json) {
    return Parse(json, ReadConfig);
}

}  // namespace brisolet
