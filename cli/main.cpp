// reelcut-cli's main: runs the calculator on the process's arguments and standard streams.
#include "cli/cli.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    return reelcut::runCli(argc, argv, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
