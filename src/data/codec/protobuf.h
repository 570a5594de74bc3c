/*
 * Turns a record into bytes and back by walking its field list, so one set of numbers governs both
 * directions. `Serialize` passes each member to `WriteField`, which decides what is left out and
 * hands the rest to `WriteValue`; `Deserialize` runs `ReadRecord`, which matches each incoming tag
 * to a member and calls the `ReadField` for its type. Sub-records repeat the walk one level down.
 * Argument-dependent lookup doesn't reach this namespace, so an overload must be declared above
 * the templates that call it.
 */
#pragma once

// The Protocol Buffers form of any record that has a field list. Heavy: include it from source files only.

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include <concepts>
#include <string>
#include <vector>

#include "data/codec/containers.h"
#include "data/codec/fields.h"
#include "data/global_script.h"

namespace brisolet {
namespace protobuf {

using Reader = protozero::pbf_reader;
using Writer = protozero::pbf_writer;
using EWire = protozero::pbf_wire_type;

template <class Value>
concept Varint = std::integral<Value> || std::is_enum_v<Value>;

// `std::string` has no `emplace_back`, so a text isn't taken for a list of characters.
template <class Value>
concept List = requires(Value list) {
    list.emplace_back();
};

inline constexpr int kMapKey = 1;
inline constexpr int kMapValue = 2;

template <Varint Value>
void WriteValue(Writer& writer, int number, Value value) {
    // Widened to 64 bits with its sign, so a negative number takes ten bytes; reading narrows it
    // back.
    writer.add_int64(number, static_cast<int64_t>(value));
}
inline void WriteValue(Writer& writer, int number, float value) {
    writer.add_float(number, value);
}
inline void WriteValue(Writer& writer, int number, const std::string& text) {
    writer.add_string(number, text);
}
template <HasFields Record>
void WriteValue(Writer& writer, int number, const Record& record) {
    writer.add_message(number, GlobalScript::Serialize(record));
}

/// Zeros and empty texts are left out, except as elements of a list; a sub-record never is.
template <class Value>
void WriteField(Writer& writer, int number, const Value& value) {
    if constexpr (List<Value>) {
        for (const auto& element : value) WriteValue(writer, number, element);
    } else if constexpr (HasFields<Value>) {
        WriteValue(writer, number, value);
    } else if (value != Value{}) {
        WriteValue(writer, number, value);
    }
}
template <class Record>
void WriteField(Writer& writer, int number, const RecordMap<Record>& map) {
    for (const auto& [key, record] : map) {
        // Opens a sub-message in the parent's buffer. Its length is filled in when `entry` is
        // destroyed, so the parent mustn't be written to before the end of this pass.
        Writer entry(writer, number);
        // Key 0 is left out like any zero; the reader's `key` starts at 0 to match.
        WriteField(entry, kMapKey, key);
        WriteField(entry, kMapValue, record);
    }
}

// protozero's getters only assert the wire type, so it is checked here. The exception ends up in
// `Deserialize`, which answers with nothing.
inline Reader& Expect(Reader& reader, EWire wire) {
    if (reader.wire_type() != wire) throw protozero::unknown_pbf_wire_type_exception();
    return reader;
}

template <HasFields Record>
void ReadRecord(Reader reader, Record& record);

template <Varint Value>
void ReadField(Reader& reader, Value& value) {
    value = static_cast<Value>(Expect(reader, EWire::varint).get_int64());
}
inline void ReadField(Reader& reader, float& value) {
    value = Expect(reader, EWire::fixed32).get_float();
}
inline void ReadField(Reader& reader, std::string& text) {
    text = Expect(reader, EWire::length_delimited).get_string();
}
template <HasFields Record>
void ReadField(Reader& reader, Record& record) {
    ReadRecord(Expect(reader, EWire::length_delimited).get_message(), record);
}
template <List Elements>
void ReadField(Reader& reader, Elements& list) {
    // Each occurrence of the tag adds one element, so the order of the list is that of the bytes.
    ReadField(reader, list.emplace_back());
}
/// We never pack numbers, but other writers of the format may.
inline void ReadField(Reader& reader, std::vector<int>& list) {
    if (reader.wire_type() != EWire::length_delimited) return ReadField(reader, list.emplace_back());
    for (const int value : reader.get_packed_int32()) list.push_back(value);
}
template <class Record>
void ReadField(Reader& reader, RecordMap<Record>& map) {
    int key = 0;
    Record record;
    for (Reader entry = Expect(reader, EWire::length_delimited).get_message(); entry.next();) {
        switch (entry.tag()) {
            case kMapKey: ReadField(entry, key); break;
            case kMapValue: ReadField(entry, record); break;
            default: entry.skip();
        }
    }
    // Stored only after the whole entry is read, as key and value may come in either order. A
    // repeated key replaces the earlier record.
    map[key] = std::move(record);
}

template <HasFields Record>
void ReadRecord(Reader reader, Record& record) {
    while (reader.next()) {
        const auto tag = static_cast<int>(reader.tag());
        bool known = false;
        // Numbers must differ within a field list: a second match would read again from a value
        // already consumed.
        Fields<Record>::Visit(record, [&](int number, std::string_view, auto& member) {
            if (number != tag) return;
            ReadField(reader, member);
            known = true;
        });
        // The value has to be consumed before `next()` can find the following tag.
        if (!known) reader.skip();
    }
}

}  // namespace protobuf

// A record with the number 5 as field 1 and the text "ab" as field 2 becomes 08 05 12 02 61 62.
template <class Record>
std::string GlobalScript::Serialize(const Record& record) {
    std::string bytes;
    protobuf::Writer writer(bytes);
    Fields<Record>::Visit(record, [&](int number, std::string_view, const auto& member) {
        protobuf::WriteField(writer, number, member);
    });
    return bytes;
}

template <class Record>
std::optional<Record> GlobalScript::Deserialize(std::string_view bytes) {
    try {
        Record record;
        protobuf::ReadRecord(protobuf::Reader(bytes.data(), bytes.size()), record);
        return record;
    } catch (const protozero::exception&) {
        return std::nullopt;
    }
}

template <class Record>
Record GlobalScript::DeepCopy(const Record& record) {
    // Members outside the field list start afresh in the copy. `value()` would throw if the bytes
    // just written couldn't be read back.
    return Deserialize<Record>(Serialize(record)).value();
}

}  // namespace brisolet
