#pragma once
#include "tables/TableSchema.h"

// One row per text: the Simplified Chinese key and its text in the seven languages. Readers pick the
// column by language state (0 zh, 1 en, 2 zhTW, 3 ja, 4 ko, 5 es, 6 pt), never by position.

#define SNOUT_LANGUAGEDATA_COLUMNS(X)                                                \
    X(std::string, MessageID) /* key: the Simplified Chinese text the code passes */ \
    X(std::string, zh)        /* Simplified Chinese */                               \
    X(std::string, en)        /* English, also the fallback */                       \
    X(std::string, zhTW)      /* Traditional Chinese */                              \
    X(std::string, es)        /* Spanish */                                          \
    X(std::string, pt)        /* Portuguese */                                       \
    X(std::string, ja)        /* Japanese */                                         \
    X(std::string, ko)        /* Korean */

class LanguageData {
    SNOUT_TABLE(LanguageData, std::string, SNOUT_LANGUAGEDATA_COLUMNS)
};
