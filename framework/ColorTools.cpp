/*
 * Turns hexadecimal texts into colours and switches pictures between the grey and the default
 * material. ToColor folds the digits into one 32-bit value and cuts the channels out of it;
 * SetGray hands each enabled picture to SetImageGray, which gets the material from CacheModule.
 */
#include "framework/ColorTools.h"

#include <cstdint>
#include <string>

#include "engine/Error.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/CacheModule.h"

namespace KoroFramework {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float Channel(std::uint32_t value, int shift) {
    return static_cast<float>((value >> shift) & 0xFFu) / 255.0f;
}

}  // namespace

engine::Color ColorTools::ToColor(std::string_view colorName) {
    auto refuse = [&]() -> engine::Error {
        // Cuts the text at its first NUL; without one, find gives npos and the whole text is
        // shown.
        std::string shown(colorName.substr(0, colorName.find('\0')));
        return engine::Error("ColorTools.ToColor: \"" + shown +
                             "\" is not a colour of one to eight hexadecimal digits (AARRGGBB)");
    };
    // Eight digits of four bits fill the 32-bit value exactly, so the shifts below lose nothing.
    if (colorName.empty() || colorName.size() > 8) throw refuse();
    std::uint32_t value = 0;
    for (char c : colorName) {
        int digit = HexDigit(c);
        if (digit < 0) throw refuse();
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    // "80FF0000" gives red 1, green 0, blue 0 and alpha 128/255, about 0.5.
    return {Channel(value, 16), Channel(value, 8), Channel(value, 0), Channel(value, 24)};
}

void ColorTools::SetGray(engine::GameObject& go, bool gray) {
    for (engine::Image* image : go.GetComponentsInChildren<engine::Image>())
        if (image->Enabled()) SetImageGray(*image, gray);
}

void ColorTools::SetImageGray(engine::Image& image, bool gray) {
    auto loaded =
        CacheModule::Instance().Load<CacheModule::Material>(gray ? "GrayMaterial" : "Default UI Material");
    image.material = loaded ? loaded->material : nullptr;
}

}  // namespace KoroFramework
