#pragma once
#include <string>

#include "engine/ui/Text.h"

namespace KoroFramework {

// A text element whose text can be a text key, shown in the player's language (through
// LocalModule), and which can be trimmed to a style template.
//
// Template fields: those of Text, and m_Localization (the text given is a key), m_UseStyle (trim
// to the style when created) and m_Style (the StyleData row whose Prefab is the style template).
//
// Game code gives it texts through SetText, which keeps the key logic; writing the inherited
// `text` member directly (or through a plain Text pointer) shows the value as it is.
class TextEx : public engine::Text {
  public:
    bool m_Localization = false;
    bool m_UseStyle = false;
    int m_Style = 0;

    // The shown text: the translation, not the key.
    const std::string& GetText() const { return text; }
    // With localisation on: an empty value clears the text and forgets the key; the key already
    // shown changes nothing (it is not translated again, also after a change of language); any
    // other value becomes the key and its translation is shown. Without localisation the value
    // is shown as it is.
    void SetText(std::string value);

    // Destroys every component of this object (last to first) that the style template's root
    // object has none of, by registered class name; the rect transform and this text stay. Then
    // the shown text is given again through SetText. A style without a row or without a readable
    // template is logged and changes nothing.
    void ChangeStyle(int style);

    bool Localization() const { return m_Localization; }
    void SetLocalization(bool on) { m_Localization = on; }
    bool UseStyle() const { return m_UseStyle; }
    void SetUseStyle(bool on) { m_UseStyle = on; }
    int Style() const { return m_Style; }
    // Applies the style first when m_UseStyle is on, then keeps the number.
    void SetStyle(int style);

    // Registers the component and its template fields.
    static void RegisterComponent();

  protected:
    // Translates the template's text when localisation is on, then applies the style when
    // m_UseStyle is on.
    void Awake() override;

  private:
    std::string storekey;  // the key last given
};

}  // namespace KoroFramework
