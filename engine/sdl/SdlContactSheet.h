#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Assets;

// A contact sheet: many sprites on one PNG, each drawn at kPicture px (fitted by its aspect)
// with its path under it, in rows of kColumns, so that a person reviews the art in one picture.
// A sprite without a picture is drawn as the presenter's placeholder on a red cell, marked
// "missing". Drawn by the same SdlDrawer as the game, on a software renderer: no window.
class SdlContactSheet {
  public:
    static constexpr int kPicture = 96;
    static constexpr int kCellWidth = 176;
    static constexpr int kCellHeight = 150;
    static constexpr int kColumns = 14;

    // Writes the sheet; false with the reason in `why` when it cannot. `missing` counts the
    // sprites drawn as missing.
    static bool Write(const std::vector<std::string>& sprites, Assets& assets, const std::string& font,
                      const std::filesystem::path& file, int* missing = nullptr, std::string* why = nullptr);
};

}  // namespace engine
