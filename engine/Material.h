#pragma once

namespace engine {

// How a picture is drawn beyond its sprite and tint. A graphic without one draws as it is.
struct Material {
    // Drawn in shades of grey (the luminance of each pixel), as for a locked or used-up item.
    bool grayscale = false;
};

}  // namespace engine
