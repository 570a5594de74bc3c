#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace brisolet {

// The local time that a time service's reply tells; nothing when it is malformed.
std::optional<DateTime> ReadFirstTimeReply(const std::string& reply);
std::optional<DateTime> ReadSecondTimeReply(const std::string& reply);
std::optional<DateTime> ReadObservatoryReply(const std::string& reply);
std::optional<DateTime> ReadMessagingReply(const std::string& reply);

}  // namespace brisolet
