#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// One animal cell of the zoo window: empty, its add button opens the animal page of the bag for
// the enclosure; filled, it shows the animal and its remove button sends the animal back to the
// open area.
class AnimalButton : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Image> animalPic;
    engine::Ref<engine::GameObject> animalPanel, addPanel;
    engine::Ref<engine::Button> addButton, removeButton;

    int zooID = 0;
    int animalID = 0;

    void Init(int zooID);
    void Set(int animalID);
    void Remove();

    static void RegisterComponent();

  private:
    // The picture's box as the template drew it: the largest it may become.
    engine::Vec2 frame_{};
};
