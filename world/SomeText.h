#pragma once
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"

// A debug text over the maps: DEBUGSOMETEXT [any value] shows the value as text for 3 s.
class SomeText : public engine::Component {
  public:
    // Template field.
    engine::Ref<engine::Text> someText;

    static constexpr double kShowSeconds = 3;

    // The text of a boxed value: numbers as the game prints them, texts as they are, anything
    // else by its type name.
    static std::string TextOf(const engine::Box& value);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void DebugSomeText(NoticeEnum id, engine::Args& args);
    engine::InvokeId hide_;
};
