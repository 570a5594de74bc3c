/*
 * Starts the windowed game through the shared command-line handling, without extra options.
 */
#include "desktop/launch/launch_options.h"
#include "desktop/window/game_loop.h"

int main(int argc, char** argv) {
    return brisolet::RunProgram({"brisolet", "A restaurant time-management game."}, argc, argv, brisolet::PlayInWindow);
}
