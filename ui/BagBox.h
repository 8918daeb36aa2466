#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Sound.h"
#include "state/BagType.h"
#include "state/MyTool.h"

// One cell of the item bag: the picture, the count ("X12", "999+", "免费" for the free
// fertilizer 19001 and fodder 19007) and a frame in the colour of the level. A tap plays sound
// 14 and sends UPDATEBAGMESSAGE [id, count] and UPDATESELECTSIGN [cell position]; on a page
// with a use it then sends UPDATEBAGSELECT [first action] or [first action, second action],
// which the bag runs on confirm: the first action, the bag closes, then the second.
//
// The uses by page (target = the bag's target id, item = the cell's id):
//   seed, treeSeed           PLANTING [target, item]
//   freshwaterFry, saltwaterFry  FISHFARMING [target, item]
//   animal                   ADDANIMALTOZOO [target, item]
//   fertilizerMonster        ADDMONSTERTOFENCE [record key]
//   seedTechnology_Make / fryTechnology_Make  (not yet researched) the research dialog: paying 5
//                            of the item sends SEEDTECHNOLOGY_MAKE / FRYTECHNOLOGY_MAKE [item],
//                            then CLOSEBAGUI
//   seedTechnology / fryTechnology  MAKESEED / MAKEFRY [target, item]
//   fertilizer               APPLYFERTILIZER [target, item]; then the seed bag for the plot
//                            (treeSeed for a tree plot, else seed)
//   fodder                   APPLYFODDER [target, item]; then the fry bag for the pond
//                            (saltwaterFry for ponds of 25 and above, else freshwaterFry)
//   weaponDrawing            SETWEAPONDRAWING [item] when the smithy's level reaches the
//                            drawing's (or the drawing is of level 6), else "建筑等级不足"
//   food                     the whole kept count goes on sale; then UPDATERESTAURANT
//   weapon_Weapon/_Shield/_Tool  CHANGERROLEWEAPON [target, item]
//   book                     teaches the pig the book, unless its attribute is at the maximum
//   fodder_Make / fertilizer_Make  SETFODDER / SETFERTILIZER [target, item]
//   decoration11 ... 22      CHANGEDECORATION [target, item] and the placed-decorations count
//   coffee                   the pig drinks one (stamina up, UPDATEPP, the coffee result)
// Every other page only selects.
class BagBox : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> box;

    int itemID = 0;  // for fertilizer monsters the record key
    int level = 0;
    int count = 0;
    BagType bagType = BagType::all;

    static constexpr KoroFramework::Sound kClickSound = KoroFramework::Sound::pick;
    static constexpr int kFreeFertilizerID = 19001;
    static constexpr int kFreeFodderID = 19007;
    // A farm plot is a tree plot by its kind on the farm map; a plot the map does not hold counts
    // as one from kFirstTreePlot on. The first pond of saltwater fry.
    static constexpr int kFirstTreePlot = 13;
    static constexpr int kFirstSaltwaterPond = 25;
    // A research costs this many of the item itself.
    static constexpr int kResearchCost = 5;
    static constexpr const char* kBookMaxedText = "该属性已达角色属性上限，无法继续提高了。";

    // Fills the cell with the thing of the page and binds its tap.
    void Set(int id, BagType bagType, int targetID);
    // The count text of a count: "999+" from 1000, else "X" and the count.
    static std::string CountText(int count);

    // The confirm actions of a tap, as the tap sends them (no first action: the page has no use).
    struct Uses {
        MyTool::Action first;
        MyTool::Action second;
    };
    static Uses UsesOf(int item, BagType bagType, int targetID);
    static bool TreePlot(int landID);

    static void RegisterComponent();

  private:
    void Click(int id, BagType kind, int targetID);
};
