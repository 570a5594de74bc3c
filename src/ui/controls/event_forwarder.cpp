/*
 * Passes the touches on an object to its target, or to the object itself, always naming the
 * touched object as sender; a drag returns what SendMessage returned.
 */
#include "ui/controls/event_forwarder.h"

#include "ui/objects.h"

namespace brisolet::ui {

void EventForwarder::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Link("target", &EventForwarder::Target);
}
REGISTER_COMPONENT(EventForwarder);

std::optional<Rect> EventForwarder::TouchArea() const {
    return LocalBounds(GetObject());
}

bool EventForwarder::Forward(std::string_view name, std::any argument) {
    return (Target ? *Target : GetObject()).SendMessage(name, {&GetObject(), std::move(argument)});
}

}  // namespace brisolet::ui
