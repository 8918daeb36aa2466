#pragma once

// Sizes shared by the panels' layout code.
struct UITools {
    static constexpr int LengthPixel = 100;
};
