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
// replaces the shown one and its lifeTime starts again.
class PigDialog : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Text> dialogText;
    int lineCharCount = 8;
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
    // Fits the text, then the bubble, to their contents; returns the bubble's height.
    float Fit();
    bool measured_ = false;
};
