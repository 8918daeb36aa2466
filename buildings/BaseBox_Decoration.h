#pragma once
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/NoticeEnum.h"
#include "state/BagType.h"
#include "tables/DecorationData.h"

// One decoration plot of the home map or of a building. It takes only decorations of its own
// kind; which one stands here is saved by BaseBoxDecorationModule under baseBoxID.
//
// Decorate mode (TODECORATION .. EXITDECORATION) shows the add controls on an empty plot: the
// button opens the bag filtered to the plot's kind with [UI_Bag, bag type, plot id], and the
// bag's choice comes back as CHANGEDECORATION [plot id, decoration id], which only this plot's
// id answers: one is taken from stock and placed. Remove mode (TOREMOVEDECORATION ..
// EXITREMOVEDECORATION) shows the remove controls on a decorated plot: the button puts the
// decoration back into stock (one) and empties the plot. A choice for a decoration that is not
// in stock, or of another kind, is refused with a log line and changes nothing. The add and
// remove buttons do nothing during a pinch zoom.
class BaseBox_Decoration : public engine::Component {
  public:
    int baseBoxID = 0;
    int decorationID = 0;
    engine::Ref<engine::GameObject> decoration;

    // Template fields.
    DecorationData::DecorationEnum decorationType = DecorationData::DecorationEnum::Type11;
    engine::Ref<engine::GameObject> decorationParent;
    // button: the object shown with either set of controls, holding the add/remove button
    // (on it or below it).
    engine::Ref<engine::GameObject> addPart, removePart, button;

    // Sets the id, fills the high-level account's empty plot and shows the plot.
    void SetBaseBoxID(int id);
    // Shows the stored decoration (or none).
    void Init();

    // The bag page of a decoration kind.
    static BagType BagTypeOf(DecorationData::DecorationEnum type);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void OnNotice(NoticeEnum id, engine::Args& args);
    void ShowAdd(bool shown);
    void ShowRemove(bool shown);
    void Add();
    void Remove();
    void Change(int plotID, int decoration);
    bool Pinching() const;
};
