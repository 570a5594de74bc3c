#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace brisolet::ui {

/// A handler that a layout names, and who would answer it now.
struct Binding {
    /// The receiver is `target` if there is one, else the nearest object at or above the sender that answers.
    Binding(std::string_view name, Object& sender, Object* target = nullptr);

    /// Does nothing without a name. A name that nobody answers is logged as an error.
    void Send() const;

    std::string Name;
    Object* Sender;
    Object* Receiver = nullptr;
};

/// A second base for a component that calls handlers by name, so that tools can list them.
class BindingSource {
public:
    /// May include ones without a name.
    virtual std::vector<Binding> Bindings() const = 0;

protected:
    ~BindingSource() = default;
};

}  // namespace brisolet::ui
