#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

// The drifting clouds over the maps. When it starts it places `count_Start` clouds at random
// points of its band, each drifting to the band edge farther from it over 1.2 x time_Min to
// time_Max seconds. Then, after interval_Min to interval_Max seconds and again after each new
// cloud, one more enters at the left or right edge (half the time each) at a random height and
// crosses to the other edge over time_Min to time_Max seconds. Clouds are children of the
// manager, each a random one of the `clouds` templates; a cloud goes when it reaches its edge.
class CloudManager : public engine::Component {
  public:
    // Template fields.
    std::vector<std::string> clouds;  // cloud template paths
    float x_Min = -10, x_Max = 10, y_Min = 0, y_Max = 5;
    float time_Min = 60, time_Max = 120;
    float interval_Min = 5, interval_Max = 10;
    int count_Start = 5;

    static constexpr float kStartTimeFactor = 1.2f;

    // One cloud entering at an edge (the step the timer calls), scheduling the next.
    void NewCloud();

    static void RegisterComponent();

  protected:
    void Start() override;

  private:
    // A random cloud at (x, y) drifting to targetX over `seconds`; nothing when there are no
    // templates.
    void Place(float x, float y, float targetX, float seconds, bool isStart);
    void ScheduleNext();
};
