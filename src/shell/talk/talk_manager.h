#pragma once

#include "data/singleton.h"
#include "engine/core/callback.h"

namespace brisolet {

class TalkManager : public Singleton<TalkManager> {
public:
    /// Plays the first dialogue that fits the trigger. `done` runs when it closes, or at once without one.
    void BindTalkWindow(int trigger, Callback done = {});
};

}  // namespace brisolet
