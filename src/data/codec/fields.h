#pragma once

#include <string_view>
#include <type_traits>

namespace brisolet {

/// The field list of a record, from which its encoding, its decoding and its CSV form all follow.
/// `Fields<Record>::Visit(record, visit)` calls `visit(number, name, member)` for each field in turn.
template <class Record>
struct Fields;

template <class Record>
concept HasFields = requires {
    Fields<Record>::kName;
};

/// Declares a field list: `BRISOLET_FIELDS(LoadingTips, FIELD(1, ID), FIELD(2, Tips));`
#define BRISOLET_FIELDS(Record, ...)                                   \
    template <>                                                        \
    struct Fields<Record> {                                            \
        static constexpr std::string_view kName = #Record;             \
        static void Visit(auto& record, auto&& visit) { __VA_ARGS__; } \
    }
#define FIELD(number, member) visit(number, std::string_view(#member), record.member)

/// Calls `use(member)` with the field of that name; false when the record has none.
template <class Record>
bool WithField(Record& record, std::string_view name, auto&& use) {
    bool found = false;
    Fields<std::remove_const_t<Record>>::Visit(record, [&](int, std::string_view fieldName, auto& member) {
        if (fieldName != name) return;
        use(member);
        found = true;
    });
    return found;
}

}  // namespace brisolet
