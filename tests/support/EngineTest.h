#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Presenter.h"
#include "tests/support/UiDriver.h"

namespace snout::test {

// A fresh engine per test, a temporary data folder, a set device clock, frame and second
// stepping with the headless presenter, and a capture of every log line.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void StepFrames(int count) { presenter_->StepFrames(count); }
    void StepSeconds(double seconds) { presenter_->StepSeconds(seconds); }

    // Pointer input and button presses by object path (see UiDriver).
    UiDriver& Ui() { return *ui_; }
    ::testing::AssertionResult PressButton(const std::string& path) { return ui_->PressButton(path); }

    engine::Engine& engine() { return *engine_; }
    engine::HeadlessPresenter& presenter() { return *presenter_; }
    const std::filesystem::path& DataDir() const { return data_dir_; }
    engine::LogCapture& Logs() { return *log_; }
    // The error lines logged so far, one a line, for failure messages.
    std::string ErrorText() const;

    // The folder with the shipped assets of the build tree.
    static std::filesystem::path BuildAssets();
    static std::filesystem::path SourceDir();

  private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessPresenter> presenter_;
    std::unique_ptr<UiDriver> ui_;
    std::shared_ptr<engine::LogCapture> log_;
    std::filesystem::path data_dir_;
};

}  // namespace snout::test
