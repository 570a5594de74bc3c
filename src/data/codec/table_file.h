#pragma once

// A table file is the message of its rows, deflated, combined by exclusive or with a key byte, and
// followed by that byte.

#include "data/codec/protobuf.h"
#include "data/codec/zlib.h"

namespace brisolet {

/// The message in a table file.
template <class Row>
struct ItemArray {
    std::vector<Row> Items;
};

template <class Row>
struct Fields<ItemArray<Row>> {
    static constexpr std::string_view kName = "ItemArray";
    static void Visit(auto& record, auto&& visit) { FIELD(1, Items); }
};

inline std::string SealTable(std::string_view message) {
    constexpr char kKey = 0x5b;  // any will do, as each file carries its own
    std::string file = Zlib::Compress(message);
    for (char& byte : file) byte ^= kKey;
    return file + kKey;
}

inline std::optional<std::string> UnsealTable(std::string_view file) {
    if (file.empty()) return std::nullopt;
    std::string stream(file.substr(0, file.size() - 1));
    for (char& byte : stream) byte ^= file.back();
    return Zlib::DeCompress(stream);
}

template <class Row>
std::string EncodeTable(std::vector<Row> rows) {
    return SealTable(GlobalScript::Serialize(ItemArray<Row>{std::move(rows)}));
}

template <class Row>
std::optional<std::vector<Row>> DecodeTable(std::string_view file) {
    const auto message = UnsealTable(file);
    auto table = message ? GlobalScript::Deserialize<ItemArray<Row>>(*message) : std::nullopt;
    if (!table) return std::nullopt;
    return std::move(table->Items);
}

}  // namespace brisolet
