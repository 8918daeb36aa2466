/*
 * Tells the component registry which UI components exist and which of their fields a template can
 * set, by pairing names with member pointers. RegisterEngineComponents is the way in: it registers
 * the enums and value structs, then the rectangle fields, then one table for each component, and
 * last the navigation components. Small helpers supply the fields that several components share,
 * and With joins them to a component's own. The strings are what templates write, so a C++ member
 * can be renamed freely, but a changed string changes what a template must say.
 */
#include "engine/ui/UiComponents.h"

#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/RectTransform.h"
#include "engine/nav/NavComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraDrag.h"
#include "engine/ui/CameraPinch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragGesture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PinchGesture.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// A new enumerator has no name for templates until it gets a row here. The rows pair names with
// the enumerators themselves, so the order of the rows does not matter.
void RegisterEnums() {
    EnumNames::Register<RenderMode>(
        {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay}, {"WorldSpace", RenderMode::WorldSpace}});
    EnumNames::Register<CanvasScaler::ScaleMode>(
        {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
         {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
    // The order inside the enum does matter: Text computes with its numbers. LowerCenter is 7, so
    // 7 % 3 = 1 is the middle column and 7 / 3 = 2 the bottom row.
    EnumNames::Register<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                     {"UpperCenter", TextAnchor::UpperCenter},
                                     {"UpperRight", TextAnchor::UpperRight},
                                     {"MiddleLeft", TextAnchor::MiddleLeft},
                                     {"MiddleCenter", TextAnchor::MiddleCenter},
                                     {"MiddleRight", TextAnchor::MiddleRight},
                                     {"LowerLeft", TextAnchor::LowerLeft},
                                     {"LowerCenter", TextAnchor::LowerCenter},
                                     {"LowerRight", TextAnchor::LowerRight}});
    EnumNames::Register<Slider::Direction>({{"LeftToRight", Slider::Direction::LeftToRight},
                                            {"RightToLeft", Slider::Direction::RightToLeft},
                                            {"BottomToTop", Slider::Direction::BottomToTop},
                                            {"TopToBottom", Slider::Direction::TopToBottom}});
    EnumNames::Register<ContentSizeFitter::FitMode>(
        {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
         {"MinSize", ContentSizeFitter::FitMode::MinSize},
         {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
    EnumNames::Register<GridLayoutGroup::Constraint>(
        {{"Flexible", GridLayoutGroup::Constraint::Flexible},
         {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
         {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
}

// These are values rather than components, so they are described by their fields alone, without a
// registry name.
void RegisterStructs() {
    RegisterStruct<Padding>({Field<Padding>("left", &Padding::left), Field<Padding>("right", &Padding::right),
                             Field<Padding>("top", &Padding::top),
                             Field<Padding>("bottom", &Padding::bottom)});
    // A corner and a size, not two corners: x 10 with width 30 ends at 40.
    RegisterStruct<Rect>({Field<Rect>("x", &Rect::x), Field<Rect>("y", &Rect::y),
                          Field<Rect>("width", &Rect::width), Field<Rect>("height", &Rect::height)});
}

// T is the concrete component, not the base that declares the members, because a list typed for
// the base could not be joined with the component's own fields.
template <typename T>
std::vector<FieldDescriptor<T>> GraphicFields() {
    return {Field<T>("color", &T::color), Field<T>("raycastTarget", &T::raycast_target)};
}

// Appends b to a, keeping the order of both. T is deduced from the first argument alone, which is
// what lets callers write the second as a plain braced list. Names are not compared, so keep a
// shared name out of the second list.
template <typename T>
std::vector<FieldDescriptor<T>> With(std::vector<FieldDescriptor<T>> a, std::vector<FieldDescriptor<T>> b) {
    for (auto& f : b)
        a.push_back(std::move(f));
    return a;
}

// A field added here reaches the button, toggle, slider and input field at once.
template <typename T>
std::vector<FieldDescriptor<T>> SelectableFields() {
    return {Field<T>("interactable", &T::interactable), Field<T>("targetGraphic", &T::target_graphic)};
}

// Each of the three layout groups adds its own spacing, since that member is named through the
// class itself.
template <typename T>
std::vector<FieldDescriptor<T>> LayoutFields() {
    return {Field<T>("padding", &T::padding), Field<T>("childAlignment", &T::child_alignment)};
}

}  // namespace

// Enum names and struct fields go in first, so they are in place before the components whose
// fields use them.
void RegisterEngineComponents() {
    RegisterEnums();
    RegisterStructs();
    // The rectangle's fields are listed by its own class, so changes to them belong there and not
    // in the tables below.
    RectTransform::RegisterFields();

    // The template name and the member can differ, as sortingOrder and sort_order do; the string
    // is the one to match in templates.
    ComponentRegistry::Register<Canvas>("Canvas",
                                        {Field<Canvas>("renderMode", &Canvas::render_mode),
                                         Field<Canvas>("sortingOrder", &Canvas::sort_order),
                                         Field<Canvas>("overrideSorting", &Canvas::override_sorting)});
    ComponentRegistry::Register<CanvasScaler>(
        "CanvasScaler", {Field<CanvasScaler>("uiScaleMode", &CanvasScaler::scale_mode),
                         Field<CanvasScaler>("referenceResolution", &CanvasScaler::reference_resolution),
                         Field<CanvasScaler>("matchWidthOrHeight", &CanvasScaler::match_width_or_height),
                         Field<CanvasScaler>("scaleFactor", &CanvasScaler::scale_factor)});
    ComponentRegistry::Register<Mask>("Mask", {Field<Mask>("showMaskGraphic", &Mask::show_mask_graphic)});
    // Registered by name alone, with no fields for a template to set.
    ComponentRegistry::Register<RectMask2D>("RectMask2D");

    // The sprite is described by AssetPathField, unlike the plain fields around it; keep that
    // helper when editing the row.
    ComponentRegistry::Register<Image>(
        "Image", With(GraphicFields<Image>(), {AssetPathField<Image>("sprite", &Image::sprite),
                                               Field<Image>("preserveAspect", &Image::preserve_aspect)}));
    // The fields are bound straight to the members, past SetText. That is enough, because Text
    // compares its content and font size with the cached layout whenever it needs lines.
    ComponentRegistry::Register<Text>(
        "Text", With(GraphicFields<Text>(),
                     {Field<Text>("text", &Text::text), Field<Text>("fontSize", &Text::font_size),
                      Field<Text>("alignment", &Text::alignment), Field<Text>("richText", &Text::rich_text),
                      Field<Text>("wrap", &Text::wrap)}));

    // Has no fields beyond the shared ones, so the list goes in without With.
    ComponentRegistry::Register<Button>("Button", SelectableFields<Button>());
    // "isOn" writes initial_on, which Awake copies into the real state without calling listeners.
    // "group" is written past SetGroup, so the toggle joins that group in OnEnable. "graphic" is
    // the check mark, separate from the shared targetGraphic.
    ComponentRegistry::Register<Toggle>(
        "Toggle", With(SelectableFields<Toggle>(),
                       {Field<Toggle>("isOn", &Toggle::initial_on),
                        Field<Toggle>("graphic", &Toggle::graphic), Field<Toggle>("group", &Toggle::group)}));
    // The members are not listed here: each toggle names its group and registers itself when
    // enabled.
    ComponentRegistry::Register<ToggleGroup>(
        "ToggleGroup", {Field<ToggleGroup>("allowSwitchOff", &ToggleGroup::allow_switch_off)});
    // "value" writes initial_value, which is clamped only in Awake, so a template may give it
    // before or after the bounds. With minValue 0, maxValue 10 and value 12 the slider starts at
    // 10; clamping at once against the default maximum would have given 1.
    ComponentRegistry::Register<Slider>(
        "Slider",
        With(SelectableFields<Slider>(),
             {Field<Slider>("direction", &Slider::direction), Field<Slider>("minValue", &Slider::min_value),
              Field<Slider>("maxValue", &Slider::max_value),
              Field<Slider>("wholeNumbers", &Slider::whole_numbers),
              Field<Slider>("value", &Slider::initial_value), Field<Slider>("fillRect", &Slider::fill_rect),
              Field<Slider>("handleRect", &Slider::handle_rect)}));
    // Does not take the shared widget fields, so interactable and targetGraphic are not offered
    // here.
    ComponentRegistry::Register<ScrollRect>(
        "ScrollRect", {Field<ScrollRect>("content", &ScrollRect::content),
                       Field<ScrollRect>("viewport", &ScrollRect::viewport),
                       Field<ScrollRect>("horizontal", &ScrollRect::horizontal),
                       Field<ScrollRect>("vertical", &ScrollRect::vertical),
                       Field<ScrollRect>("scrollSensitivity", &ScrollRect::scroll_sensitivity)});
    // Names belong to their component: "text" is initial_text here, but the member text in the
    // Text table.
    ComponentRegistry::Register<InputField>(
        "InputField", With(SelectableFields<InputField>(),
                           {Field<InputField>("text", &InputField::initial_text),
                            Field<InputField>("characterLimit", &InputField::character_limit),
                            Field<InputField>("textComponent", &InputField::text_component),
                            Field<InputField>("placeholder", &InputField::placeholder)}));

    // The horizontal and vertical groups offer the same names, yet each needs its own table
    // because descriptors are typed by component class.
    ComponentRegistry::Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup",
        With(LayoutFields<HorizontalLayoutGroup>(),
             {Field<HorizontalLayoutGroup>("spacing", &HorizontalLayoutGroup::spacing)}));
    ComponentRegistry::Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup", With(LayoutFields<VerticalLayoutGroup>(),
                                    {Field<VerticalLayoutGroup>("spacing", &VerticalLayoutGroup::spacing)}));
    // The words for a Constraint come from RegisterEnums, so a new one needs a row there as well
    // as its enumerator.
    ComponentRegistry::Register<GridLayoutGroup>(
        "GridLayoutGroup",
        With(LayoutFields<GridLayoutGroup>(),
             {Field<GridLayoutGroup>("cellSize", &GridLayoutGroup::cell_size),
              Field<GridLayoutGroup>("spacing", &GridLayoutGroup::spacing),
              Field<GridLayoutGroup>("constraint", &GridLayoutGroup::constraint),
              Field<GridLayoutGroup>("constraintCount", &GridLayoutGroup::constraint_count)}));
    // Each axis is a field of its own, so a template can set one without touching the other.
    ComponentRegistry::Register<ContentSizeFitter>(
        "ContentSizeFitter", {Field<ContentSizeFitter>("horizontalFit", &ContentSizeFitter::horizontal_fit),
                              Field<ContentSizeFitter>("verticalFit", &ContentSizeFitter::vertical_fit)});
    ComponentRegistry::Register<LayoutElement>(
        "LayoutElement", {Field<LayoutElement>("ignoreLayout", &LayoutElement::ignore_layout),
                          Field<LayoutElement>("preferredWidth", &LayoutElement::preferred_width),
                          Field<LayoutElement>("preferredHeight", &LayoutElement::preferred_height)});

    // The switch and the rectangle are separate members: writing bounds does not turn useBounds
    // on.
    ComponentRegistry::Register<DragGesture>(
        "DragGesture", {Field<DragGesture>("threshold", &DragGesture::threshold),
                        Field<DragGesture>("ignoreScreenUi", &DragGesture::ignore_screen_ui),
                        Field<DragGesture>("useBounds", &DragGesture::use_bounds),
                        Field<DragGesture>("bounds", &DragGesture::bounds)});
    ComponentRegistry::Register<PinchGesture>("PinchGesture",
                                              {Field<PinchGesture>("minZoom", &PinchGesture::min_zoom),
                                               Field<PinchGesture>("maxZoom", &PinchGesture::max_zoom)});
    // Threshold and ignoreScreenUi repeat names from DragGesture but set CameraDrag's own members,
    // so a template with both components gives them for each. As with the bounds above, writing
    // limits leaves useLimits as it was.
    ComponentRegistry::Register<CameraDrag>(
        "CameraDrag",
        {Field<CameraDrag>("sensitivity", &CameraDrag::sensitivity),
         Field<CameraDrag>("smoothing", &CameraDrag::smoothing),
         Field<CameraDrag>("threshold", &CameraDrag::threshold),
         Field<CameraDrag>("ignoreScreenUi", &CameraDrag::ignore_screen_ui),
         Field<CameraDrag>("useLimits", &CameraDrag::use_limits),
         Field<CameraDrag>("limits", &CameraDrag::limits), Field<CameraDrag>("camera", &CameraDrag::camera)});
    // The range here is minSize to maxSize, while PinchGesture calls its own minZoom to maxZoom;
    // the names cannot be swapped between the two.
    ComponentRegistry::Register<CameraPinch>("CameraPinch",
                                             {Field<CameraPinch>("minSize", &CameraPinch::min_size),
                                              Field<CameraPinch>("maxSize", &CameraPinch::max_size),
                                              Field<CameraPinch>("wheelStep", &CameraPinch::wheel_step),
                                              Field<CameraPinch>("camera", &CameraPinch::camera)});
    // Called from here, so one call to this function covers the navigation components too.
    RegisterNavComponents();
}

}  // namespace engine
