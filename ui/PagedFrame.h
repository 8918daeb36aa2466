#pragma once
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"
#include "framework/Sound.h"
#include "state/BagType.h"

// What the item bag and the handbook share: pages of 20 cells made from a page template in
// three slots (left and right off screen, the centre shown), one page mark each (the shown one
// white, the others brown), slides of 0.3 s between them, a frame over the selected cell, and a
// strip of tabs (toggles), one per kind of `bagTypes`.
//
// Paging: PageLeft shows the next page, PageRight the previous one; nothing with fewer than two
// pages, while sliding, or at the last (first) page. After a slide the first cell of the new
// page is selected. A tab change (on and off alike) does nothing for the current tab or while
// sliding; otherwise it plays sound 8 and shows the tab's kind.
class PagedFrame : public KoroGame::KoroFrame {
  public:
    // Template fields.
    std::string bagPage;                                      // template of a page of 20 cells
    std::vector<engine::Ref<engine::GameObject>> bagPagePos;  // left, centre, right
    engine::Ref<engine::GameObject> pageSignParent;
    std::string pageSign;  // template of a page mark (an image)
    engine::Ref<engine::GameObject> selectSign;
    engine::Ref<engine::GameObject> bagSelectPanel;  // its children are the tabs
    engine::Ref<engine::Button> pageLeftButton, pageRightButton;

    std::vector<BagType> bagTypes;                       // the kind of each tab
    std::vector<engine::Ref<engine::GameObject>> boxes;  // every cell of every page, page by page
    std::vector<engine::Ref<engine::GameObject>> bagPages, pageSigns, bagSelectToggle;
    int pageCount = 0;
    int pageNow = 0;
    bool isMoving = false;

    static constexpr int kPageSize = 20;
    static constexpr double kSlideTime = 0.3;
    static constexpr KoroFramework::Sound kTabSound = KoroFramework::Sound::select;
    static constexpr float kSignSpacing = 40;
    static constexpr engine::Color kDefaultColor{97 / 255.0f, 59 / 255.0f, 30 / 255.0f, 1};

    void PageLeft();
    void PageRight();
    void UpdatePageSign();
    void TabChanged(int j);
    // Taps cell `index` (its button's click), when there is one.
    void ClickCell(std::size_t index);

  protected:
    int bagIndexNow = 0;

    // Binds the arrows and gathers the tabs; windows call it when they become active.
    void BindPaging();
    // Gives every tab its change handler (earlier ones removed).
    void BindTabs();
    // Destroys every page and mark at once and empties the lists; pageNow = 0.
    void ClearPages();
    // Makes the pages and marks for n things and gathers their cells, hidden; false (logged) when
    // the page template is missing.
    bool BuildPages(int n);
    // Hides the message strip of the window (the slides and fills call it).
    virtual void ResetMessage() = 0;
    // Shows the kind of a tab.
    virtual void ShowKind(BagType kind) = 0;

    template <typename T>
    static std::vector<engine::FieldDescriptor<T>> PagingFields() {
        using engine::Field;
        return {Field<T>("bagPage", &PagedFrame::bagPage),
                Field<T>("bagPagePos", &PagedFrame::bagPagePos),
                Field<T>("pageSignParent", &PagedFrame::pageSignParent),
                Field<T>("pageSign", &PagedFrame::pageSign),
                Field<T>("selectSign", &PagedFrame::selectSign),
                Field<T>("bagSelectPanel", &PagedFrame::bagSelectPanel),
                Field<T>("pageLeftButton", &PagedFrame::pageLeftButton),
                Field<T>("pageRightButton", &PagedFrame::pageRightButton)};
    }
    // Registers BagType's member names for templates.
    static void RegisterBagTypeNames();

  private:
    void Slide(int nextPage, int outSlot);
    engine::Routine DelayUpdatePage();
};
