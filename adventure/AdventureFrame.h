#pragma once
#include <initializer_list>
#include <vector>

#include "engine/Box.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// A window of the adventure map that closes itself (FRAME_DEL with its own id) on any of a few
// notices, listened to while it is active: the level windows on CLOSEOTHERADVENTUREUI and their
// own close notice, the area map on CLOSEADVENTUREAREAMAP.
class AdventureFrame : public KoroGame::KoroFrame {
  public:
    void Close(NoticeEnum id, engine::Args& args);
    // UPDATEADVENTUREAREAMAP [46, main, true]: the open area map shows its main tab without
    // jumping on (the level windows' way back).
    static void BackToAreaMap();

  protected:
    explicit AdventureFrame(std::initializer_list<NoticeEnum> closers) : closers_(closers) {}

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<NoticeEnum> closers_;
};
