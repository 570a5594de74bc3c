#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisolet {

/// Records to bytes, and bytes to text. The templates are defined in "data/codec/protobuf.h".
class GlobalScript {
public:
    template <class Record>
    static std::string Serialize(const Record& record);
    /// Unknown fields are skipped. Nothing when the bytes are cut short or a field has the wrong type.
    template <class Record>
    static std::optional<Record> Deserialize(std::string_view bytes);
    /// A copy of the fields that would be saved.
    template <class Record>
    static Record DeepCopy(const Record& record);

    /// Two lowercase digits a byte.
    static std::string ToHexString(std::string_view bytes);
    /// Reads digits of either case and ignores an odd last character; nothing if any other is no digit.
    static std::optional<std::string> ToHexBytes(std::string_view text);

    /// Open and close the overlay that takes all touches (shell/dialogs/empty_for_loading_wnd.cpp).
    static void ShowLoadingStart();
    static void ShowLoadingEnd();
};

}  // namespace brisolet
