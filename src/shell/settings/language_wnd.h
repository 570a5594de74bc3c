/*
 * Declares the window in which the player picks the game's language.
 */
#pragma once

#include "shell/window/window.h"
#include "ui/text/localization.h"

namespace brisolet {

class LanguageWnd final : public BaseWindow {
    void OnCreate() override;
    static void Choose(ELanguage language);
};

}  // namespace brisolet
