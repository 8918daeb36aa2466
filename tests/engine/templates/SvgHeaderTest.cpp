/*
 * Feeds header text straight to SvgHeader::DeclaredSize, without files or an engine, and checks
 * the size returned or the reason for a refusal. Both tests loop over a table with a fresh reason
 * string per row, so no message carries over from the row before. Reasons are matched as
 * fragments.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/SvgHeader.h"

namespace {

using engine::SvgHeader;
using engine::Vec2;

// Width and height win when a view box is there too: the first row gives 128 x 64, not 10 x 10. Of
// a view box the last two numbers are the size, so "-5,-5, 40,  50" gives 40 x 50, and the inner
// rect's own width has no say.
TEST(SvgHeaderTest, TheDeclaredSizeComesFromWidthAndHeightElseTheViewBox) {
    const std::pair<std::string, Vec2> cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="64" viewBox="0 0 10 10">)",
         {128, 64}},
        {R"(<?xml version="1.0"?><svg width='30px' height = "20.5px">)", {30, 20.5f}},
        {R"(<svg viewBox="0 0 960 1720">)", {960, 1720}},
        {R"(<svg viewBox="-5,-5, 40,  50"><rect width="1" height="1"/></svg>)", {40, 50}},
        {R"(<svg data-width="9" viewBox="0 0 12 8">)", {12, 8}},  // only whole attribute names count
    };
    for (const auto& [text, size] : cases) {
        std::string why;
        auto got = SvgHeader::DeclaredSize(text, &why);
        ASSERT_TRUE(got) << text << ": " << why;
        EXPECT_EQ(*got, size) << text;
    }
}

// A lone width is refused when there is no view box to fall back on. The last row has a valid 8 x
// 8 tag and fails because its padding takes the text past kMaxBytes.
TEST(SvgHeaderTest, AFileThatIsNoSvgOrDeclaresABadSizeIsRefusedWithTheReason) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "no <svg> element"},
        {"<html><body/></html>", "no <svg> element"},
        {"<svg width=\"10\" height=\"10\"", "not closed"},
        {"<svg>", "declares no size"},
        {"<svg width=\"10\">", "declares no size"},
        {"<svg width=\"ten\" height=\"10\">", "numbers of pixels"},
        {"<svg width=\"10%\" height=\"10\">", "numbers of pixels"},
        {"<svg viewBox=\"0 0 10\">", "not four numbers"},
        {"<svg width=\"0\" height=\"10\">", "not above 0"},
        {"<svg width=\"-3\" height=\"10\">", "not above 0"},
        {"<svg width=\"nan\" height=\"10\">", "numbers of pixels"},
        {"<svg width=\"4097\" height=\"10\">", "larger than 4096"},
        {"<svg viewBox=\"0 0 100000 100000\">", "larger than 4096"},
        {"<svg width=\"8\" height=\"8\">" + std::string(SvgHeader::kMaxBytes, ' '), "more than"},
    };
    for (const auto& [text, reason] : cases) {
        std::string why;
        EXPECT_FALSE(SvgHeader::DeclaredSize(text, &why)) << text.substr(0, 60);
        EXPECT_NE(why.find(reason), std::string::npos) << text.substr(0, 60) << " -> " << why;
    }
    EXPECT_TRUE(SvgHeader::DeclaredSize("<svg width=\"4096\" height=\"4096\">"))
        << "the bound itself is allowed";
}

}  // namespace
