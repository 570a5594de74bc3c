#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ports/port.h"

namespace brisolet {

struct HttpRequest {
    std::string Address;
    /// A URL-encoded form makes the request a POST.
    std::optional<std::string> Form;
};

/// A request under way, which the host fills in between frames. Destroying it cancels the request.
struct HttpTransfer {
    virtual ~HttpTransfer() = default;

    bool Done = false;
    float Progress = 0;
    /// Empty on success. For a status of 400 or more it is the number and its standard phrase: "404 Not Found".
    std::string Error;
    std::string Body;
};

/// The game asks through `WebRequest`.
class Http : public PortInterface {
public:
    /// Returns at once. Every transfer ends, if only by a time-out.
    virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) = 0;
};

}  // namespace brisolet
