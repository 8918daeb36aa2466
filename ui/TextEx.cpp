/*
 * A text component that can translate its content by key and cut its object's components down to
 * those of a style template. storekey holds the key and text what is shown; Awake takes the key
 * from the template's text, and SetText handles later changes. ChangeStyle looks up the StyleData
 * row, gets the allowed types from RootComponentTypes and destroys the components not among them.
 * m_Localization and m_UseStyle switch the two features on separately.
 */
#include "ui/TextEx.h"

#include <set>
#include <vector>

#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "tables/StyleData.h"
#include "ui/LocalModule.h"

namespace KoroFramework {

namespace {

// The registered class names of the components of a template's root object; nothing (logged)
// when the template cannot be read.
std::optional<std::set<std::string>> RootComponentTypes(const std::string& path, const std::string& label) {
    std::string why;
    if (!engine::Assets::IsSafePath(path, &why)) {
        // The logged path is cut at its first NUL character. Without one, find returns npos and
        // the whole path is logged.
        engine::Log::Error(label + ": template path \"" + path.substr(0, path.find('\0')) +
                           "\" refused: " + why);
        return std::nullopt;
    }
    const std::string file = engine::Templates::File(path);
    // Read as a file, not instanced: the style's own components must not wake up.
    const engine::TemplateJson* json = engine::Assets::Current().ReadJson(file);
    if (!json) {
        engine::Log::Error(label + ": the style template " + file + " cannot be read");
        return std::nullopt;
    }
    // Stays null when the file is not an object or has no "objects", and the next test turns that
    // into a refusal.
    const engine::TemplateJson* objects =
        json->is_object() && json->contains("objects") ? &(*json)["objects"] : nullptr;
    if (!objects || !objects->is_array() || objects->size() != 1 || !(*objects)[0].is_object()) {
        engine::Log::Error(label + ": " + file + ": expected \"objects\" with exactly one root object");
        return std::nullopt;
    }
    std::set<std::string> types;
    const engine::TemplateJson& root = (*objects)[0];
    // A root without "components" gives an empty set, which is not a failure: ChangeStyle then
    // removes all it may remove. Failures return nullopt, and ChangeStyle removes nothing.
    if (root.contains("components")) {
        const engine::TemplateJson& list = root["components"];
        if (!list.is_array()) {
            engine::Log::Error(label + ": " + file + ": components: expected a list");
            return std::nullopt;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            // One bad entry refuses the whole template. A partial set would make ChangeStyle
            // destroy components that the style keeps.
            if (!list[i].is_object() || !list[i].contains("type") || !list[i]["type"].is_string()) {
                engine::Log::Error(label + ": " + file + ": components[" + std::to_string(i) + "]: no type");
                return std::nullopt;
            }
            types.insert(list[i]["type"].get<std::string>());
        }
    }
    return types;
}

}  // namespace

void TextEx::Awake() {
    engine::Text::Awake();
    // The template's text is taken as the key only while there is none yet. If SetText has already
    // stored a key, text holds its translation, which must not become the key.
    if (m_Localization && storekey.empty()) {
        // The template's text is the key; shown translated without passing SetText.
        storekey = text;
        text = LocalModule::Instance().GetValue(storekey, storekey);
    }
    if (m_UseStyle) ChangeStyle(m_Style);
}

// Without localization the value is shown as it is and storekey is left alone. With it the value
// is a key: an empty one clears both strings if a key was set, and the current key again returns
// early without a new lookup.
void TextEx::SetText(std::string value) {
    if (!m_Localization) {
        text = std::move(value);
        return;
    }
    if (!storekey.empty() && value.empty()) {
        storekey.clear();
        text.clear();
        return;
    }
    if (!storekey.empty() && storekey == value) return;
    storekey = std::move(value);
    text = LocalModule::Instance().GetValue(storekey, storekey);
}

// Only removes components: a type that the template has and this object lacks is not created. The
// row and the template are checked before anything is destroyed, so a failure leaves the object as
// it was.
void TextEx::ChangeStyle(int style) {
    const std::string shown = text;
    const bool use_style = m_UseStyle;
    const std::string label = "TextEx on " + gameObject().Path() + ", style " + std::to_string(style);

    std::shared_ptr<const StyleData> row = StyleData::GetData(style);  // a missing row is logged
    if (!row) {
        engine::Log::Error(label + ": no StyleData row; the text keeps its components");
        return;
    }
    std::optional<std::set<std::string>> kept = RootComponentTypes(row->Prefab, label);
    if (!kept) return;

    // Chosen first, last to first, then destroyed in that order.
    std::vector<engine::Ref<engine::Component>> doomed;
    // Collected in a separate list because destroying during the walk could change the container
    // under the iterator. If the object has RectTransform, TextEx, Shadow and Outline and the
    // template names all but Shadow, doomed holds just Shadow.
    const auto& components = gameObject().Components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        engine::Component* c = it->get();
        // This text and the RectTransform stay whatever the template says. Destroying this
        // component here would pull the object away from under the running method.
        if (c == this || dynamic_cast<engine::RectTransform*>(c)) continue;
        // Compares class names, not numbers of components: two of a type both stay if the template
        // names that type once.
        if (!kept->count(c->ClassName())) doomed.emplace_back(c);
    }
    if (!kept->count(ClassName()))
        engine::Log::Warning(label + ": the style template has no " + ClassName() + "; this text stays");
    for (auto& c : doomed)
        engine::GameObject::DestroyImmediate(c.Get());

    SetText(shown);
    m_UseStyle = use_style;
}

// With m_UseStyle off only the number is stored, and no component is touched. The number is also
// stored when ChangeStyle gives up early.
void TextEx::SetStyle(int style) {
    if (m_UseStyle) ChangeStyle(style);
    m_Style = style;
}

// The quoted names are the template's keys and can differ from the members, as "fontSize" does
// from font_size. storekey is not among them, so Awake derives it from the text.
void TextEx::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<TextEx>(
        "TextEx",
        {Field<TextEx>("color", &TextEx::color), Field<TextEx>("raycastTarget", &TextEx::raycast_target),
         Field<TextEx>("text", &TextEx::text), Field<TextEx>("fontSize", &TextEx::font_size),
         Field<TextEx>("alignment", &TextEx::alignment), Field<TextEx>("richText", &TextEx::rich_text),
         Field<TextEx>("m_Localization", &TextEx::m_Localization),
         Field<TextEx>("m_UseStyle", &TextEx::m_UseStyle), Field<TextEx>("m_Style", &TextEx::m_Style)});
}

}  // namespace KoroFramework
