#pragma once

namespace KoroGame {
class AccountModule;
}

// The set-up of the built-in test account: what a player collects over the whole game, given
// at its login so that every grant is saved under its keys before the game starts. It is the
// body of AccountModule.SetHighLevel, which SetUserID runs for the test account (the setting
// test_account_id, honoured only with developer inputs on).
//
// Skipped when the user already holds slot 22001 (done for this user). Otherwise, in order: a
// level-1 slot for every SlotData row of a map kind (the building kinds only where the row's
// Note is "building"); 5 of every ItemsData item of level 1 and up except id 9 and the rows of
// Type "null"; 50000 coins, wood, stone and diamonds; one of every weapon, drawing, dish,
// animal and book; one of every fertilizer and fodder of level 2 and up; every trade route;
// ten of every decoration. Each module saves as it grants.
class HighLevelAccount {
  public:
    static constexpr int kDoneSlot = 22001;
    static constexpr int kItemCount = 5;
    static constexpr int kCurrencyCount = 50000;
    static constexpr int kDecorationCount = 10;

    static void SetUp(KoroGame::AccountModule& account);
    // `count` of every ItemsData item of level 1 and up except id 9 and the rows of Type "null".
    static void GrantEveryItem(int count);
    // One of every weapon, drawing, dish (into the kept stock), animal and book, one of every
    // fertilizer and fodder of level 2 and up, and every trade route (an owned route keeps its
    // level). The developer panel grants the same.
    static void GrantOneOfEveryKind();
    // Makes SetUp the body of AccountModule.SetHighLevel.
    static void Install();
};
