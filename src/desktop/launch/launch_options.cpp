/*
 * Binds the shared and the program's own options to strings, parses the command line into them,
 * then hands the result to `run`. The parser writes through references and pointers, so the
 * options object and each `ProgramOption::Value` must outlive the parse. A usage error ends with
 * status 2 and any other standard exception with `EXIT_FAILURE`, so a calling script can tell them
 * apart.
 */
#include "desktop/launch/launch_options.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <csignal>

namespace brisolet {
namespace {

constexpr int kUsageStatus = 2;

void AddOptions(CLI::App& app, const Program& program, LaunchOptions& options) {
    app.set_version_flag("--version", program.Name + " " BRISOLET_VERSION);
    app.add_option("--home", options.Home, "The folder for the save, the preferences and downloads")->type_name("DIR");
    app.add_option("--config", options.ConfigFile, "A TOML file that overrides the defaults")->type_name("FILE");
    // Without the last call a list option would also swallow the words that follow its first
    // value.
    app.add_option("--set", options.Overrides, "Overrides one key; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    for (const ProgramOption& option : program.Options) {
        if (option.ValueName.empty()) {
            // The callback runs during the parse, after this function has returned, so it keeps
            // its own copy of the pointer.
            const auto raise = [value = option.Value] { *value = "true"; };
            app.add_flag_callback(option.Name, raise, option.Help);
        } else {
            app.add_option(option.Name, *option.Value, option.Help)->type_name(option.ValueName);
        }
    }
}

void Complain(const Program& program, const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.Name, error.what());
}

}  // namespace

int RunProgram(const Program& program, int argc, char** argv, const std::function<int(const LaunchOptions&)>& run) {
    // A closed connection or a file-size limit should fail the one write, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    CLI::App app(program.Description, program.Name);
    LaunchOptions options;
    try {
        AddOptions(app, program, options);
        app.parse(argc, argv);
        return run(options);
    } catch (const CLI::Success& request) {
        // CLI11 derives `Success` from `ParseError`, so this handler must come first, or --help
        // would count as a usage error.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        Complain(program, error);
        return kUsageStatus;
    } catch (const std::exception& error) {
        Complain(program, error);
        return EXIT_FAILURE;
    }
}

}  // namespace brisolet
