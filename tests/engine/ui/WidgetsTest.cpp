/*
 * Drives buttons, toggles, sliders and input fields through their own methods and through
 * simulated presses, taps, drags and typing, then checks state and notifications. Each test builds
 * its widget under a fresh canvas and records what the listeners hear in local variables.
 * Comparing that record as a whole shows missing, extra and misordered calls alike. Typed text and
 * keys are fed first and take effect when a frame is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec2;

namespace {

class WidgetsTest : public snout::test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The name matters: paths such as "UI/B" given to PressButton start with it.
        canvas_ = MakeCanvas("UI");
    }
    Ref<GameObject> canvas_;
};

TEST_F(WidgetsTest, ButtonListenersAddRemoveClearAndInteractable) {
    auto o = MakeRect("B", canvas_.Get(), {0, 0}, {200, 100});
    auto& button = MakeButton(*o);
    std::vector<std::string> calls;
    // The returned handle is what RemoveListener needs later. The second listener's handle is not
    // kept, as RemoveAllListeners drops that one.
    auto first = button.onClick.AddListener([&] { calls.push_back("first"); });
    button.onClick.AddListener([&] { calls.push_back("second"); });
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    calls.clear();
    EXPECT_TRUE(button.onClick.RemoveListener(first));
    // A handle that has been used up is reported with false and leaves the other listener in
    // place.
    EXPECT_FALSE(button.onClick.RemoveListener(first));
    EXPECT_TRUE(PressButton("UI/B"));
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));

    calls.clear();
    button.interactable = false;
    EXPECT_FALSE(button.Press());
    // The middle of the canvas, where the button lies, so the tap would press it if it were
    // interactable.
    Ui().Tap({540, 960});
    EXPECT_TRUE(calls.empty()) << "not interactable";
    button.interactable = true;
    o->SetActive(false);
    EXPECT_FALSE(button.Press()) << "inactive";
    o->SetActive(true);
    button.onClick.RemoveAllListeners();
    EXPECT_TRUE(button.Press());
    EXPECT_TRUE(calls.empty());
}

TEST_F(WidgetsTest, ListenerAddedDuringAClickRunsFromTheNextClick) {
    auto o = MakeRect("B", canvas_.Get(), {0, 0}, {200, 100});
    auto& button = MakeButton(*o);
    int late = 0;
    // Each press adds one more inner listener. The first press adds one that does not run yet; the
    // second runs that one and adds another, so `late` is 1 and not 2.
    button.onClick.AddListener([&] { button.onClick.AddListener([&] { ++late; }); });
    button.Press();
    EXPECT_EQ(late, 0);
    button.Press();
    EXPECT_EQ(late, 1);
}

TEST_F(WidgetsTest, ToggleNotifiesChangesOnlyAndSetIsOnCanStaySilent) {
    auto o = MakeRect("Music", canvas_.Get(), {0, 0}, {100, 100});
    o->AddComponent<engine::Image>();
    auto check = MakeRect("Check", o.Get(), {0, 0}, {80, 80});
    auto& mark = check->AddComponent<engine::Image>();
    auto& toggle = o->AddComponent<engine::Toggle>();
    toggle.graphic = &mark;
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    EXPECT_EQ(heard, std::vector<bool>{true}) << "a repeat of the state is no change";
    EXPECT_EQ(mark.Opacity(), 1);
    // The second argument switches the notification off; the state and the check mark still
    // change.
    toggle.SetIsOn(false, false);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(heard.size(), 1u) << "without notify";
    EXPECT_EQ(mark.Opacity(), 0);
    EXPECT_TRUE(PressButton("UI/Music"));
    EXPECT_TRUE(toggle.IsOn());
    // The press turned the toggle from off to on. The silent change to off left no `false` between
    // the two entries.
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOnAndTellsBothTabs) {
    auto tabs = MakeRect("Tabs", canvas_.Get(), {0, 0}, {600, 100});
    auto& group = tabs->AddComponent<engine::ToggleGroup>();
    std::vector<std::string> heard;
    std::vector<engine::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The centres are at -200, 0 and 200; with a width of 180 the tabs leave gaps of 20 and do
        // not overlap.
        auto tab = MakeRect("Tab" + std::to_string(i), tabs.Get(), {-200.0f + 200 * i, 0}, {180, 100});
        tab->AddComponent<engine::Image>();
        auto& t = tab->AddComponent<engine::Toggle>();
        t.SetGroup(&group);
        // `i` is captured by value because the loop variable is gone by the time the listeners
        // run.
        t.onValueChanged.AddListener(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        // The local Ref ends with each pass, so these pointers are good only while the tab objects
        // live on in the tree.
        toggles.push_back(&t);
    }
    // Gives the group a known start with tab 0 on; the record is then cleared so that it holds
    // just the switch made by the press.
    toggles[0]->SetIsOn(true);
    heard.clear();
    EXPECT_TRUE(PressButton("UI/Tabs/Tab2"));
    // The tab that goes off is told before the one that comes on.
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FALSE(toggles[0]->IsOn());
    heard.clear();
    EXPECT_TRUE(PressButton("UI/Tabs/Tab2"));
    EXPECT_TRUE(toggles[2]->IsOn()) << "the group does not allow switching off";
    EXPECT_TRUE(heard.empty());
    // The same press that had no effect above now turns the last tab off.
    group.allow_switch_off = true;
    EXPECT_TRUE(PressButton("UI/Tabs/Tab2"));
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(WidgetsTest, SliderClampsRoundsAndFollowsThePointer) {
    auto o = MakeRect("Volume", canvas_.Get(), {0, 0}, {400, 40});
    o->AddComponent<engine::Image>();
    auto fill_area = MakeFull("FillArea", o.Get());
    auto fill = MakeFull("Fill", fill_area.Get());
    fill->AddComponent<engine::Image>();
    auto& slider = o->AddComponent<engine::Slider>();
    slider.fill_rect = engine::RectTransform::Of(*fill);
    slider.min_value = 0;
    slider.max_value = 10;
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // 4 is heard as it is, 25 is cut to 10 and heard as 10, and the final 10 equals the current
    // value, so nothing is heard.
    slider.SetValue(4);
    slider.SetValue(25);
    slider.SetValue(10);
    EXPECT_EQ(heard, (std::vector<float>{4, 10})) << "clamped to the maximum; a repeat is no change";
    slider.SetValueWithoutNotify(5);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.5f);
    // Even without a notification the fill follows: 5 in the range 0 to 10 is half, so its right
    // edge is anchored at 0.5 while it keeps the full height.
    EXPECT_EQ(fill->GetComponent<engine::RectTransform>()->AnchorMax(), (Vec2{0.5f, 1}));

    slider.whole_numbers = true;
    slider.SetValue(2.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 2);

    // The slider spans x 340..740: a press at 640 is three quarters along.
    heard.clear();
    Ui().Tap({640, 960});
    EXPECT_FLOAT_EQ(slider.Value(), 8);  // 7.5 rounded
    // The drag ends left of the slider's edge at 340, so the value stops at the minimum.
    Ui().Drag({640, 960}, {100, 960}, 4);
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    // Read from the right, a tap at 640 is a quarter along, or 2.5 before rounding. That is not 0
    // either, so a value still at 0 shows that the tap was ignored.
    slider.direction = engine::Slider::Direction::RightToLeft;
    slider.interactable = false;
    Ui().Tap({640, 960});
    EXPECT_FLOAT_EQ(slider.Value(), 0) << "not interactable";
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextWithinItsLimit) {
    auto o = MakeRect("Name", canvas_.Get(), {0, 0}, {600, 80});
    o->AddComponent<engine::Image>();
    auto label = MakeFull("Text", o.Get());
    auto& text = label->AddComponent<engine::Text>();
    auto hint = MakeFull("Placeholder", o.Get());
    auto& placeholder = hint->AddComponent<engine::Text>();
    auto& field = o->AddComponent<engine::InputField>();
    field.text_component = &text;
    field.placeholder = &placeholder;
    // The limit counts characters, not bytes: 猪 takes three bytes in UTF-8 but uses one of the
    // four places.
    field.character_limit = 4;
    std::vector<std::string> changed, ended;
    field.onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    field.onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    auto& input = engine::Input::Current();

    input.FeedText("ab");
    StepFrames(1);
    // Text fed without focus is dropped, not kept for later: this "ab" does not appear once the
    // field is focused.
    EXPECT_EQ(field.GetText(), "") << "not focused";
    EXPECT_TRUE(PressButton("UI/Name"));
    EXPECT_TRUE(field.IsFocused());
    input.FeedText("猪猪");
    StepFrames(1);
    // Two places are left, so "ab" is taken and the "c" is cut off; the input is not refused as a
    // whole.
    input.FeedText("abc");
    StepFrames(1);
    EXPECT_EQ(field.GetText(), "猪猪ab") << "four characters at most";
    EXPECT_EQ(text.text, "猪猪ab");
    EXPECT_EQ(placeholder.Opacity(), 0);
    // Down and up come before the same frame, and the key still counts as one press that removes
    // one character.
    input.FeedKeyDown(engine::Key::Backspace);
    input.FeedKeyUp(engine::Key::Backspace);
    StepFrames(1);
    EXPECT_EQ(field.GetText(), "猪猪a");
    input.FeedKeyDown(engine::Key::Return);
    StepFrames(1);
    EXPECT_EQ(ended, std::vector<std::string>{"猪猪a"});
    EXPECT_FALSE(field.IsFocused());
    // One entry for each frame that changed the text; Return ends the edit without adding another.
    EXPECT_EQ(changed, (std::vector<std::string>{"猪猪", "猪猪ab", "猪猪a"}));

    // Tapping elsewhere ends an edit too.
    EXPECT_TRUE(PressButton("UI/Name"));
    // Far outside the field, which is 600 by 80 around the middle. The end is reported although
    // this second edit changed nothing.
    Ui().Tap({10, 10});
    EXPECT_EQ(ended.size(), 2u);
    field.SetText("");
    EXPECT_EQ(placeholder.Opacity(), 1);
}

}  // namespace
