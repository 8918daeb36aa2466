#pragma once
#include "tables/TableSchema.h"

// One zoo animal (ids 5000 to 5999).

#define SNOUT_ANIMALDATA_COLUMNS(X)                                      \
    X(int, AnimalID)              /* key */                              \
    X(std::string, Name)          /* text key of the name */             \
    X(std::string, Picture)       /* sprite path */                      \
    X(Xint, Value)                /* not read */                         \
    X(std::string, Animator)      /* path of the animation controller */ \
    X(std::string, Animaton_Idle) /* standing state */                   \
    X(std::string, Animaton_Run)  /* walking state */                    \
    X(std::string, Animaton_Play) /* playing state */                    \
    X(std::string, Message)       /* text key of the description */

class AnimalData {
    SNOUT_TABLE(AnimalData, int, SNOUT_ANIMALDATA_COLUMNS)
};
