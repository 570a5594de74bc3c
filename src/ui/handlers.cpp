#include "ui/handlers.h"

namespace brisolet::ui {

Binding::Binding(std::string_view name, Object& sender, Object* target) : Name(name), Sender(&sender) {
    if (name.empty()) return;
    Receiver = !target ? sender.FindReceiver(name) : target->Handles(name) ? target : nullptr;
}

void Binding::Send() const {
    // An earlier handler of the same click may have closed the window.
    if (Name.empty() || Sender->IsDestroyed()) return;
    if (Receiver) {
        Receiver->SendMessage(Name, {.Sender = Sender});
    } else {
        Log::Error("Nothing answers {} from {}", Name, Sender->Path());
    }
}

}  // namespace brisolet::ui
