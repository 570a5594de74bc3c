/*
 * Adds the `language` command, which sets the named language on the running game and then runs a
 * frame; an unknown name throws before anything has changed.
 */
#include "drive/session.h"
#include "ui/text/localization.h"

namespace brisolet::drive {
namespace {

/// Leaves the stored setting alone.
void SwitchLanguage(Session& session, Arguments& arguments, Json&) {
    const std::string name = arguments.Word();
    const auto language = LanguageNamed(name);
    if (!language) throw CommandError("there is no language " + name);
    Localization::SetLanguage(*language);
    session.RunFrames();
}

const Command kLanguage("language NAME", SwitchLanguage);

}  // namespace
}  // namespace brisolet::drive
