/*
 * Fills one picker entry from the book's table row and rebinds its button, so the same entry can
 * be reused for another slot and book each time the window opens.
 */
#include "buildings/BooksButton.h"

#include "buildings/TimedWork.h"
#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "state/MyTool.h"
#include "tables/BookData.h"

void BooksButton::Set(int slot, int id) {
    slotID = slot;
    bookID = id;
    // A book without a row still gets a complete entry, with zero as its time and its price.
    auto row = BookData::GetData(id);
    if (bookPic) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(id);
        // An empty path replaces the picture left from the entry's previous book.
        bookPic->SetSprite(picture ? picture->path : std::string());
    }
    if (title) title->SetText(MyTool::GetItemName(id));
    if (messageText) messageText->SetText(MyTool::GetItemMessage(id));
    if (timeText) timeText->SetText(MyTool::TimeFormat(row ? static_cast<int>(row->TimeNeed) : 0));
    if (costText) costText->SetText(std::to_string(row ? static_cast<int>(row->MoneyCost) : 0));
    if (!chooseButton) return;
    chooseButton->onClick.RemoveAllListeners();
    // Slot and book are captured by value, so the click sends the pair given to this call. SETBOOK
    // goes out before the notice that closes the picker.
    chooseButton->onClick.AddListener([slot, id] {
        TimedWork::PlaySound(1);
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::SETBOOK,
                                             engine::Args{engine::Box(slot), engine::Box(id)});
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::CLOSESHOWBOOKSUI);
    });
}

void BooksButton::RegisterComponent() {
    using engine::Field;
    using T = BooksButton;
    engine::ComponentRegistry::Register<T>(
        "BooksButton", {Field<T>("bookPic", &T::bookPic), Field<T>("title", &T::title),
                        Field<T>("timeText", &T::timeText), Field<T>("messageText", &T::messageText),
                        Field<T>("costText", &T::costText), Field<T>("chooseButton", &T::chooseButton)});
}
