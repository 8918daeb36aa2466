#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One entry of the book picker: picture, name, description, study time before any bonus and
// coin price; choosing it sends SETBOOK [slot, book] and closes the picker.
class BooksButton : public engine::Component {
  public:
    int slotID = 0;
    int bookID = 0;

    // Template fields.
    engine::Ref<engine::Image> bookPic;
    engine::Ref<engine::Text> title, timeText, messageText, costText;
    engine::Ref<engine::Button> chooseButton;

    void Set(int slotID, int id);

    static void RegisterComponent();
};
