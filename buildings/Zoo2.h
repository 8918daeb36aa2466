#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/NoticeEnum.h"

class Animal;

// The zoo's open area, where the animals that live in no enclosure wander: when it starts it
// places one animal for every free animal, and afterwards one for each ADDANIMALTOZOO2 (an animal
// taken out of an enclosure). The box reaches 1 to either side of the centre, 2 up and 1 down.
class Zoo2 : public engine::Component {
  public:
    // Template field.
    engine::Ref<engine::GameObject> posCenter;

    static constexpr float xToCenter = 1;
    static constexpr float yToCenter = 1;
    float maxY = 0, minY = 0, maxX = 0, minX = 0;

    // Places the free animals; a second call replaces the objects of the first.
    void Init();
    const std::vector<engine::Ref<Animal>>& AnimalObjects() const { return animals_; }

    static void RegisterComponent();

  protected:
    void Start() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

  private:
    void AddAnimalToZoo2(NoticeEnum id, engine::Args& args);

    std::vector<engine::Ref<Animal>> animals_;
};
