#pragma once
#include <string>

#include "framework/Singleton.h"

// Holds the two long texts that the window UI_UTPR shows: the user terms and the privacy
// policy. Each is a text asset named by its path under the asset root (template fields
// "utText" and "prText").
class TextManager : public Singleton<TextManager> {
  public:
    std::string utText;
    std::string prText;

    // The texts of the two assets; empty when the field is empty or the asset is missing (the
    // asset loader logs a missing one).
    std::string GetUTText() const;
    std::string GetPRText() const;

    // Registers the component under "TextManager" with its two asset fields.
    static void RegisterComponent();

  private:
    static std::string Read(const std::string& path);
};
