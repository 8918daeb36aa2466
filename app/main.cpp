// snoutfield: reads the settings, picks the window or the headless presenter and starts the
// logo scene.
//
//   snoutfield [--headless] [--seconds N] [--data DIR] [--screenshot FILE] [--gallery FILE]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Launcher.h"

int main(int argc, char** argv) {
    app::LaunchOptions options;
    std::string error;
    if (!app::ParseArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "snoutfield: %s\n", error.c_str());
        std::fprintf(stderr,
                     "usage: snoutfield [--headless] [--seconds N] [--data DIR] [--screenshot FILE] "
                     "[--gallery FILE]\n");
        return 2;
    }
    options.executable_dir = std::filesystem::weakly_canonical(std::filesystem::path(argv[0])).parent_path();
    return app::Launch(options);
}
