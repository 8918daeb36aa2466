/*
 * Lays out cells on pages, slides between the pages and switches the tabs that choose their
 * content. A derived window binds the paging and tabs, then clears and builds pages for its number
 * of things. Pages before pageNow rest in the left slot and later ones in the right, which lets a
 * slide move just two pages. The flag isMoving blocks paging and tab changes during a slide, and a
 * delayed routine finishes the selection afterwards.
 */
#include "ui/PagedFrame.h"

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/PanelButtons.h"

namespace {

constexpr int kLeftSlot = 0, kCentreSlot = 1, kRightSlot = 2;

}  // namespace

void PagedFrame::BindPaging() {
    PanelButtons::Rebind(pageLeftButton, [this] { PageLeft(); });
    PanelButtons::Rebind(pageRightButton, [this] { PageRight(); });
    // Emptied before gathering, since a second activation would otherwise list every tab twice.
    bagSelectToggle.clear();
    if (bagSelectPanel)
        for (int i = 0; i < bagSelectPanel->ChildCount(); ++i)
            bagSelectToggle.emplace_back(bagSelectPanel->Child(i));
}

// Works on the list gathered by BindPaging, so that must run first. The captured j is both the
// child position and the index into bagTypes.
void PagedFrame::BindTabs() {
    for (std::size_t j = 0; j < bagSelectToggle.size(); ++j) {
        if (!bagSelectToggle[j]) continue;
        if (auto* toggle = bagSelectToggle[j]->GetComponent<engine::Toggle>()) {
            toggle->onValueChanged.RemoveAllListeners();
            toggle->onValueChanged.AddListener([this, j](bool) { TabChanged(static_cast<int>(j)); });
        }
    }
}

void PagedFrame::TabChanged(int j) {
    if (j == bagIndexNow || isMoving) return;
    // With three kinds, tab 3 is logged and dropped before the sound or any change of state.
    if (j < 0 || j >= static_cast<int>(bagTypes.size())) {
        engine::Log::Error("tab " + std::to_string(j) + " has no kind (" + std::to_string(bagTypes.size()) +
                           " kinds)");
        return;
    }
    KoroFramework::PlaySound(kTabSound);
    ShowKind(bagTypes[static_cast<std::size_t>(j)]);
    for (std::size_t k = 0; k < bagSelectToggle.size(); ++k) {
        if (!bagSelectToggle[k]) continue;
        const bool selected = static_cast<int>(k) == j;
        // Setting the toggles silently keeps this loop from calling TabChanged again through their
        // change handlers.
        if (auto* toggle = bagSelectToggle[k]->GetComponent<engine::Toggle>())
            toggle->SetIsOnWithoutNotify(selected);
        if (auto* animator = bagSelectToggle[k]->GetComponent<engine::Animator>()) {
            if (animator->IsName("bagSelectButton")) animator->SetTrigger("idle");
            if (selected && !animator->IsName("bagselectbutton")) animator->SetTrigger("selected");
        }
    }
    // Stored last, so ShowKind still sees the previous tab in bagIndexNow.
    bagIndexNow = j;
}

void PagedFrame::ClearPages() {
    pageNow = 0;
    for (auto& page : bagPages)
        if (page) engine::GameObject::DestroyImmediate(page.Get());
    for (auto& sign : pageSigns)
        if (sign) engine::GameObject::DestroyImmediate(sign.Get());
    bagPages.clear();
    boxes.clear();
    pageSigns.clear();
    pageCount = 0;
}

// Appends to the lists and leaves pageNow alone, so ClearPages has to come first when rebuilding.
bool PagedFrame::BuildPages(int n) {
    // Rounds up: 20 things need one page and 21 need two. For n = 0 the division -1 / 20 truncates
    // to 0, so one page still exists.
    pageCount = (n - 1) / kPageSize + 1;
    for (int p = 0; p < pageCount; ++p) {
        // The first page starts on screen and all others wait on the right, ready for PageLeft.
        const std::size_t slot = p == 0 ? kCentreSlot : kRightSlot;
        engine::GameObject* parent = slot < bagPagePos.size() ? bagPagePos[slot].Get() : nullptr;
        engine::Ref<engine::GameObject> page = engine::Templates::Instantiate(bagPage, parent);
        if (!page) {
            engine::Log::Error("no page template " + bagPage);
            return false;
        }
        bagPages.push_back(page);
        if (!pageSignParent) continue;
        if (engine::Ref<engine::GameObject> sign =
                engine::Templates::Instantiate(pageSign, pageSignParent.Get())) {
            // The marks stand in a centred row.
            sign->transform().SetLocalPosition({(p - (pageCount - 1) / 2.0f) * kSignSpacing, 0, 0});
            pageSigns.push_back(sign);
        }
    }
    if (selectSign) selectSign->SetActive(false);
    // Cells are gathered in page order, so cell c of page p has index p * kPageSize + c when each
    // page has 20 cells.
    for (auto& page : bagPages)
        for (int c = 0; c < page->ChildCount(); ++c) {
            boxes.emplace_back(page->Child(c));
            page->Child(c)->SetActive(false);
        }
    if (static_cast<int>(boxes.size()) < n)
        engine::Log::Error(std::to_string(n) + " things and only " + std::to_string(boxes.size()) +
                           " cells; the last ones are not listed");
    return true;
}

void PagedFrame::ClickCell(std::size_t index) {
    if (index >= boxes.size() || !boxes[index]) return;
    // Invokes the click listeners directly, so selection by code takes the same path as a tap.
    if (auto* button = boxes[index]->GetComponent<engine::Button>()) button->onClick.Invoke();
}

void PagedFrame::UpdatePageSign() {
    for (std::size_t i = 0; i < pageSigns.size(); ++i) {
        if (!pageSigns[i]) continue;
        if (auto* image = pageSigns[i]->GetComponent<engine::Image>())
            image->color = static_cast<int>(i) == pageNow ? engine::Color{1, 1, 1, 1} : kDefaultColor;
    }
}

void PagedFrame::PageLeft() {
    if (pageCount < 2 || isMoving || pageNow >= pageCount - 1) return;
    Slide(pageNow + 1, kLeftSlot);
}

void PagedFrame::PageRight() {
    if (pageCount < 2 || isMoving || pageNow <= 0) return;
    Slide(pageNow - 1, kRightSlot);
}

void PagedFrame::Slide(int nextPage, int outSlot) {
    // Returns before pageNow changes, so a window without three slots stays on its current page.
    if (bagPagePos.size() < 3 || static_cast<std::size_t>(nextPage) >= bagPages.size()) return;
    auto move = [this](const engine::Ref<engine::GameObject>& page, int slot) {
        engine::Ref<engine::GameObject> target = bagPagePos[static_cast<std::size_t>(slot)];
        if (!page || !target) return;
        engine::Ref<engine::GameObject> moved = page;
        // Both references are tested again at the end because the objects may be destroyed during
        // the tween. Reparenting and zeroing the local position then leave the page exactly on its
        // slot.
        engine::Tween::Move(*page, target->transform().Position(), kSlideTime).OnComplete([moved, target] {
            if (!moved || !target) return;
            moved->SetParent(target.Get(), false);
            moved->transform().SetLocalPosition({});
        });
    };
    move(bagPages[static_cast<std::size_t>(pageNow)], outSlot);
    move(bagPages[static_cast<std::size_t>(nextPage)], kCentreSlot);
    // Set before the routine starts, because the routine uses it to find the new page's mark and
    // first cell.
    pageNow = nextPage;
    StartRoutine(DelayUpdatePage());
}

engine::Routine PagedFrame::DelayUpdatePage() {
    if (selectSign) selectSign->SetActive(false);
    ResetMessage();
    isMoving = true;
    co_await engine::WaitSeconds{kSlideTime};
    UpdatePageSign();
    // Page 2 starts at cell 40. Moving stays flagged until this click has run.
    ClickCell(static_cast<std::size_t>(pageNow) * kPageSize);
    isMoving = false;
}

void PagedFrame::RegisterBagTypeNames() {
    std::vector<std::pair<std::string, BagType>> names;
    for (int i = 0; i < kBagTypeCount; ++i)
        names.emplace_back(std::string(BagTypeName(static_cast<BagType>(i))), static_cast<BagType>(i));
    engine::EnumNames::Register<BagType>(std::move(names));
}
