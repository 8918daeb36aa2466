#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// One row of decoration plots on the home map. Set(j) numbers the row's plots: for each kind
// holder present, in the order Type11, Type12, Type21, Type22, its i-th child plot gets the id
// made of j, the kind's code and i as two digits (row 0, Type11, child 3 is plot 1103).
class DecorationBaseList : public engine::Component {
  public:
    int decorationListID = 0;

    // Template fields: the holders of the row's plots by kind (any may be absent).
    engine::Ref<engine::GameObject> type11, type12, type21, type22;

    void Set(int id);

    static void RegisterComponent();
};
