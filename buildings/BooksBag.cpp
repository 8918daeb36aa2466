/*
 * Fills a pool of pre-made entries with the books that the building's slot level allows and keeps
 * the spare entries hidden. Choosing a book and pressing the close button both end in the
 * CLOSESHOWBOOKSUI notice, which Close answers by hiding the window, so the handler must be
 * registered while the window is enabled.
 */
#include "buildings/BooksBag.h"

#include <algorithm>

#include "buildings/BooksButton.h"
#include "buildings/TimedWork.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/BookModule.h"
#include "state/SlotModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void BooksBag::Init(engine::Args& args) {
    KoroFrame::Init(args);
    buildingID = engine::Arg<int>(args, 1);
    slotID = engine::Arg<int>(args, 2);
    // Only children not yet in the list are added, so a second Init does not enter the same child
    // twice. Every child is hidden here and shown again below only if it gets a book.
    if (bookParent)
        for (int k = 0; k < bookParent->ChildCount(); ++k) {
            engine::GameObject* child = bookParent->Child(k);
            const bool known = std::any_of(booksButton.begin(), booksButton.end(),
                                           [child](const auto& r) { return r.Get() == child; });
            if (!known) booksButton.emplace_back(child);
            child->SetActive(false);
        }
    const std::vector<int> books = KoroGame::BookModule::Instance().FindAllBook_Make(
        KoroGame::SlotModule::Instance().GetSlotLevel(buildingID));
    // With 5 books and 4 entries the error is logged, the first 4 books are shown and the fifth
    // cannot be chosen.
    if (books.size() > booksButton.size()) engine::Log::Error("书本选择界面的条目少于可制作的书本");
    for (std::size_t i = 0; i < books.size() && i < booksButton.size(); ++i) {
        if (!booksButton[i]) continue;
        booksButton[i]->SetActive(true);
        if (auto* entry = booksButton[i]->GetComponent<BooksButton>()) entry->Set(slotID, books[i]);
    }
}

void BooksBag::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::CLOSESHOWBOOKSUI, NoticeCall(this, &BooksBag::Close));
    if (!closeButton) return;
    // Cleared first because each enabling adds a listener; otherwise one click would broadcast
    // several times.
    closeButton->onClick.RemoveAllListeners();
    closeButton->onClick.AddListener([] {
        TimedWork::PlaySound(5);
        NoticeTool::Broadcast(NoticeEnum::CLOSESHOWBOOKSUI);
    });
}

void BooksBag::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSESHOWBOOKSUI, NoticeCall(this, &BooksBag::Close));
}

void BooksBag::Close(NoticeEnum, engine::Args&) {
    HideFrame(frameEnum);
}

void BooksBag::RegisterComponent() {
    using engine::Field;
    using T = BooksBag;
    engine::ComponentRegistry::Register<T>(
        "BooksBag", {Field<T>("bookParent", &T::bookParent), Field<T>("closeButton", &T::closeButton)});
}
