#include "engine/core/handle.h"

#include <stdexcept>

namespace brisolet {
namespace {

// Never freed, so that handles in static storage stay safe to test while the program ends.
template <class T>
std::vector<T>& Lasting() {
    static auto& values = *new std::vector<T>;
    return values;
}

}  // namespace

Tracked::Tracked() {
    auto& slots = Lasting<Slot>();
    auto& freeSlots = Lasting<uint32_t>();
    if (freeSlots.empty()) {
        mSlot = static_cast<uint32_t>(slots.size());
        slots.push_back({.Generation = 1});
        mSlots = slots.data();
    } else {
        mSlot = freeSlots.back();
        freeSlots.pop_back();
    }
    mSlots[mSlot].Target = this;
}

Tracked::~Tracked() {
    mSlots[mSlot].Target = nullptr;
    // A slot whose generations have run out is retired.
    if (++mSlots[mSlot].Generation != 0) Lasting<uint32_t>().push_back(mSlot);
}

void Tracked::ThrowDeadHandle() {
    throw std::logic_error("use of an empty handle, or of one whose target is gone");
}

}  // namespace brisolet
