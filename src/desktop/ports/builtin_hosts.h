#pragma once

#include <string>
#include <string_view>

#include "engine/ports/http.h"

// What stands in for a server that the configuration doesn't name.

namespace brisolet {

/// "builtin://download" for the key "hosts.download".
std::string BuiltinAddress(std::string_view host);
bool IsBuiltinAddress(std::string_view address);
/// Downloads come from the packaged data, the time from the device's clock; any other reply is empty.
void AnswerBuiltin(std::string_view address, HttpTransfer& reply);

}  // namespace brisolet
