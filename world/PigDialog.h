#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

// The speech bubble over a pig. SetSpeak breaks the text into lines of lineCharCount
// characters (a break never ends the text), fits text and bubble to it, raises the bubble by
// half its growth so that it grows upwards, and closes it lifeTime seconds later; a new text
// replaces the shown one and its lifeTime starts again. Positions and heights are those of the
// bubble's RectTransform (canvas units, 100 to a world unit on the pig's canvas).
class PigDialog : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Text> dialogText;
    int lineCharCount = 10;
    float lifeTime = 2;

    // Measured once when the bubble is created.
    float heightDefault = 0;
    float textHeightDefault = 0;  // kept; nothing reads it afterwards
    engine::Vec3 posDefault;

    void SetSpeak(const std::string& speak);
    // Hides the bubble object.
    void Close();

    // The text with its line breaks: after every lineCharCount characters (code points), except
    // at the very end. A count below 1 leaves the text as it is.
    static std::string BreakLines(const std::string& speak, int lineCharCount);

    static void RegisterComponent();

  protected:
    void Awake() override;

  private:
    // Fits the text to its lines, then the bubble to the text; returns the bubble's height.
    float Fit();
    bool measured_ = false;
    float margin_ = 0;  // the bubble's height beyond its text's, as made
};
