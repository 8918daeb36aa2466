/*
 * Checks that a log sink receives entries of all three levels while it is attached, and that an
 * engine error carries both its message and a stack trace.
 */
#include <gtest/gtest.h>

#include "engine/Error.h"
#include "engine/Log.h"

TEST(Log, CaptureSeesLinesOfEveryLevel) {
    auto capture = std::make_shared<engine::LogCapture>();
    engine::Log::AddSink(capture);
    engine::Log::Info("one");
    engine::Log::Warning("two");
    engine::Log::Error("three");
    // Once removed, the sink must miss the next line, so the count stays at three.
    engine::Log::RemoveSink(capture);
    engine::Log::Info("after");
    EXPECT_EQ(capture->Entries().size(), 3u);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "three"));
    EXPECT_FALSE(capture->Contains("after"));
}

TEST(Error, KeepsMessageAndStack) {
    try {
        throw engine::Error("bad argument");
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "bad argument");
        EXPECT_FALSE(e.StackTrace().empty());
    }
}
