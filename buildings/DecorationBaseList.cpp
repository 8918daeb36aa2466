/*
 * Gives the decoration plots of one row their ids, derived from the row's number, the kind of
 * holder and the plot's place under it.
 */
#include "buildings/DecorationBaseList.h"

#include <utility>

#include "buildings/BaseBox_Decoration.h"
#include "buildings/Building.h"
#include "engine/ComponentRegistry.h"

void DecorationBaseList::Set(int id) {
    decorationListID = id;
    using E = DecorationData::DecorationEnum;
    const std::pair<engine::GameObject*, E> holders[] = {{type11.Get(), E::Type11},
                                                         {type12.Get(), E::Type12},
                                                         {type21.Get(), E::Type21},
                                                         {type22.Get(), E::Type22}};
    for (auto [holder, kind] : holders) {
        if (!holder) continue;
        // The index counts every child, including one without a BaseBox_Decoration: if child 1 has
        // none, children 0 and 2 still get the ids for 0 and 2. Reordering the children in the
        // template therefore changes the plots' ids.
        for (int i = 0; i < holder->ChildCount(); ++i)
            if (auto* plot = holder->Child(i)->GetComponent<BaseBox_Decoration>())
                plot->SetBaseBoxID(Building::GetBaseBoxDecorationID(decorationListID, kind, i));
    }
}

void DecorationBaseList::RegisterComponent() {
    using engine::Field;
    using T = DecorationBaseList;
    engine::ComponentRegistry::Register<T>("DecorationBaseList",
                                           {Field<T>("type11", &T::type11), Field<T>("type12", &T::type12),
                                            Field<T>("type21", &T::type21), Field<T>("type22", &T::type22)});
}
