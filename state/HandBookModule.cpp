/*
 * Spares needless writes by remembering the store key and dictionary version of the last good
 * save; a load or a failed save clears the version, so the next mark writes again.
 */
#include "state/HandBookModule.h"

namespace KoroGame {

void HandBookModule::LoadMessage() {
    savedVersion_.reset();
    DicModule::LoadMessage();
}

void HandBookModule::SaveMessage() {
    std::string key = Account().Key(save);
    if (Account().SaveStruct(save, dic)) {
        savedKey_ = std::move(key);
        savedVersion_ = dic.Version();
    } else {
        savedVersion_.reset();
    }
}

void HandBookModule::AddHandBook(int key) {
    if (!dic.Contains(key)) dic.Add(key, 1);
    if (savedVersion_ == dic.Version() && savedKey_ == Account().Key(save)) return;
    SaveMessage();
}

}  // namespace KoroGame
