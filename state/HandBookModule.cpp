#include "state/HandBookModule.h"

namespace KoroGame {

void HandBookModule::AddHandBook(int key) {
    if (!dic.Contains(key)) dic.Add(key, 1);
    SaveMessage();
}

}  // namespace KoroGame
