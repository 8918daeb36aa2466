#pragma once

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/BagType.h"

// The message strip of the item bag: the picture, name, value line and text of the selected
// thing. For the fertilizer-monster page the id is a record key and the strip shows the kind
// of that record; the research pages add the research time in minutes to the text. `value`
// keeps the unit price shown, which the bag reads when it offers the thing for sale.
class BagMessage : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Image> pic;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Text> messageText;

    int itemID = 0;
    int value = 0;

    // Hides the four parts.
    void Init();
    // Shows the thing of the page: picture, name, text and the value line "价值" (hidden for a
    // price of 1 or less).
    void Set(int itemID, BagType bagType);

    // The id the strip shows for a cell id of the page: a monster record's kind, else the id.
    static int ShownID(int itemID, BagType bagType);

    static void RegisterComponent();
};
