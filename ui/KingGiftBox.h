#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

// A cell with a get button that hands out one gift of a king: the gift at `index` of the king's
// GiftID and GiftCount lists, granted with its reward window, recorded with the king, and the
// king window told to refresh (UPDATEKINGUI). A position outside the king's list grants nothing
// and logs an error.
class KingGiftBox : public engine::Component {
  public:
    // Template field.
    engine::Ref<engine::Button> getButton;

    void Set(int king, int giftIndex);
    // The get button.
    void Get();

    static void RegisterComponent();

  protected:
    void OnEnable() override;

  private:
    int kingID = 0;
    int index = 0;
};
