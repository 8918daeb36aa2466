#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "framework/NoticeEnum.h"

// The opening story, a component on the game controller's story object, which the controller
// shows for a new player in the tutorial. It plays the story scenes "Prefabs/Story/
// stroy_scene01_00", "_01" ... one after another (each ends when its animator's clip has played
// once), with the skip window UI_OpenAnim over them. At the end, or at once on JUMPOPENANIM, it
// saves the player's "OPEN" = 1, broadcasts STORY2, closes the skip window and destroys its
// object.
class Story : public engine::Component {
  public:
    // Template fields.
    int storyCount = 0;
    float intervalTime = 0;  // nothing reads it

    std::vector<std::string> storyParts;  // the scene templates found, index 0 first
    engine::Ref<engine::GameObject> storyNow;
    int partNum = 0;
    engine::Ref<engine::Animator> animNow;
    bool dontUpdate = true;

    // Plays scene partNum, or ends the story after the last one.
    void StartStory();

    // "Prefabs/Story/stroy_scene01_07" for 7.
    static std::string ScenePath(int index);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void JumpOpenAnim(NoticeEnum id, engine::Args& args);
    void EndStory();

    bool ended_ = false;
};
