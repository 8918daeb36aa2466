#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct LaunchOptions {
    bool headless = false;
    std::optional<double> seconds;              // stop after this much game time
    std::optional<std::filesystem::path> data;  // data folder instead of the default
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> gallery;  // write the contact sheet of every sprite and stop
    std::optional<std::string> map;                // log in as the headless run does, then switch to this map
    std::filesystem::path executable_dir;
};

bool ParseArguments(int argc, char** argv, LaunchOptions& options, std::string& error);

// Runs the game; the process exit code.
int Launch(const LaunchOptions& options);

}  // namespace app
