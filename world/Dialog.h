#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// A speech bubble of two texts that always show the same string (a shadow text under the
// visible one).
class Dialog : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Text> text1;
    engine::Ref<engine::Text> text2;
    engine::Ref<engine::GameObject> gougous;
    float defaultHeight = 0;

    void PutString(const std::string& s);

    static void RegisterComponent();
};
