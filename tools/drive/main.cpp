/*
 * Hands the command line to RunDrive and returns its result as the exit code.
 */
#include "drive/script.h"

int main(int argc, char** argv) {
    return brisolet::drive::RunDrive(argc, argv);
}
