#pragma once

#include "shell/window/window.h"

namespace brisolet {

struct LiBaoPayBase;

/// Offers one gift pack. The delivery of any gift pack closes it.
class LiBaoWnd final : public BaseWindow {
public:
    /// A pay id without a row leaves the window unfilled and its button inert.
    void Bind(int id);

private:
    void OnCreate() override;

    const LiBaoPayBase* mLiBaoPayBase = nullptr;
};

}  // namespace brisolet
