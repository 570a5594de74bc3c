/*
 * Reads the command line and runs one of three jobs: a preview, an icon, or packing when no
 * subcommand is given. The job notes mistakes in one shared Problems, which is printed to stderr
 * at the end. The exit status is 1 after an error there or an exception.
 */
#include <CLI/CLI.hpp>

#include "pack/art/preview.h"
#include "pack/pack.h"

int main(int argc, char** argv) {
    using namespace brisolet::pack;

    CLI::App app("Turns Brisolet's content into the files that the game loads; see docs/content.md.");
    // The options write straight into these variables, and capture_default_str copies the values
    // they hold at that moment into the help text. So the defaults must be set first.
    Folders folders{"content", "build/content", "build/pack-cache"};
    app.add_option("--content", folders.Content, "The sources")->capture_default_str();
    app.add_option("--output", folders.Output, "Where resources/ and packaged/ go")->capture_default_str();
    app.add_option("--cache", folders.Cache, "Overridden by BRISOLET_PACK_CACHE")->capture_default_str();

    PreviewOptions look;
    CLI::App* preview =
        app.add_subcommand("preview", "Draws the sprites of some sheets side by side, with their names");
    preview->add_option("sheets", look.Sheets, "SVG files")->required()->check(CLI::ExistingFile);
    preview->add_option("-o,--output", look.Output, "The PNG file to write")->required();
    preview->add_option("--zoom", look.Zoom, "Pixels per design pixel")->check(CLI::Range(0.05, 8.0));
    preview->add_option("--only", look.Only, "Only sprites whose name contains this");

    IconOptions icon{.Sizes = {16, 24, 32, 48, 64, 128, 256}};
    CLI::App* icons = app.add_subcommand("icon", "Draws an SVG picture at the sizes of an application's icon");
    icons->add_option("picture", icon.Picture, "The SVG file")->required()->check(CLI::ExistingFile);
    icons->add_option("-o,--output", icon.Output, "The icon theme's folder")->required();
    icons->add_option("--sizes", icon.Sizes, "Sides in pixels")->capture_default_str();
    // Leaves main here on a wrong argument or a request for help; the variables above hold the
    // user's choices only after it.
    CLI11_PARSE(app, argc, argv);
    // Comes after parsing so that it wins over --cache. An empty variable counts as unset.
    if (const char* shared = std::getenv("BRISOLET_PACK_CACHE"); shared && *shared) folders.Cache = shared;

    Problems problems;
    try {
        if (*preview) {
            Preview(look, problems);
        } else if (*icons) {
            DrawIcon(icon, problems);
        } else {
            Pack(folders, problems);
        }
    } catch (const std::exception& error) {
        // Prints what was noted before the exception as well, since it would be lost otherwise.
        fmt::print(stderr, "{}brisolet-pack: {}\n", problems.Report(), error.what());
        return 1;
    }
    fmt::print(stderr, "{}", problems.Report());
    return problems.HasErrors() ? 1 : 0;
}
