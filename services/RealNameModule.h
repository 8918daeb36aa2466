#pragma once
#include <string>

#include "state/StateModule.h"

// The player's adult flag, saved per user under "AGE18SAVE" (false for a new player), and the
// offline test of a resident identity-card number's check character (GB 11643). Nothing in the
// game calls it.
class RealNameModule : public KoroGame::StateModule<RealNameModule> {
  public:
    static constexpr const char* kKey = "AGE18SAVE";

    void LoadMessage();
    void SaveMessage();
    bool IsAge18() const { return isAge18; }
    void SetAge18();
    // The first 17 characters digits, and what follows them the check character of their
    // weighted sum ("10X98765432"), X in either case.
    static bool CheckIDCard18(const std::string& text);

  private:
    bool isAge18 = false;
};
