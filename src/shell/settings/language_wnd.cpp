/*
 * Gives each name in `kLanguageNames` a toggle, found in the layout as "Toggle" plus that name,
 * and applies the picked language to the game and to the windows already open.
 */
#include "shell/settings/language_wnd.h"

#include "map/hud/in_game_main_wnd.h"
#include "shell/main_script.h"
#include "shell/settings/game_setting_wnd.h"
#include "store/resources_wnd.h"
#include "ui/controls/toggle.h"

namespace brisolet {

void LanguageWnd::OnCreate() {
    for (const std::string_view name : kLanguageNames) {
        // Dereferenced unchecked, so a name in the list must have a language.
        const ELanguage language = *LanguageNamed(name);
        const auto toggle =
            At<ui::Toggle>(GetObject(), fmt::format("AnchorCenter/Scroll View/ItemGrid/Toggle{}", name));
        toggle->SetOn(language == Localization::Language());
        On(toggle->ClickHandler, [language] { Choose(language); });
    }
    On("OnClickButtonClose", Window<LanguageWnd>::Close);
}

// Labels with a key follow by themselves; these windows build their texts in code.
void LanguageWnd::Choose(ELanguage language) {
    // Comes first, because the refreshes below build their texts in the current language.
    MainScript::SetLanguage(language);
    Window<LanguageWnd>::Close();
    Window<GameSettingWnd>::IfOpen(&GameSettingWnd::Init);
    Window<InGameMainWnd>::IfOpen([](auto& hud) {
        hud.InitTaskButton();
        hud.InitLiBaoButton();
    });
    ResourcesWnd::Refresh();
}

}  // namespace brisolet
