#pragma once
#include "tables/TableSchema.h"

// One enemy (ids 15000 to 15999).

#define SNOUT_ENEMYDATA_COLUMNS(X)                                         \
    X(int, EnemyID)                  /* key */                             \
    X(Xint, AreaID)                  /* not read */                        \
    X(Xint, BaseLevel)               /* the enemy's level */               \
    X(Xbool, IsBoss)                 /* a boss */                          \
    X(std::string, Name)             /* text key of the name */            \
    X(std::string, Picture)          /* sprite path of the portrait */     \
    X(std::string, Animator)         /* path of the animator controller */ \
    X(std::string, Animation_Idle)   /* idle state */                      \
    X(std::string, Animation_Run)    /* moving state */                    \
    X(std::string, Animation_Attack) /* attack state */                    \
    X(std::string, Animation_Die)    /* death state */                     \
    X(Xint, AP)                      /* attack power */                    \
    X(Xint, HP)                      /* not read */                        \
    X(Xint, HP2)                     /* health */                          \
    X(Xint, StrikeRate)              /* critical chance in percent */      \
    X(Xfloat, AttackInterval)        /* seconds between attacks */         \
    X(Xfloat, MoveSpeed)             /* movement speed */                  \
    X(Xint, MaxAttackCount)          /* opponents one attack strikes */    \
    X(Xint, A)                       /* not read */                        \
    X(Xint, SkillID)                 /* SkillData id; 0 none */            \
    X(Xint, SkillLevel)              /* its level */                       \
    X(std::string, Introduction)     /* text key of the description format */

class EnemyData {
    SNOUT_TABLE(EnemyData, int, SNOUT_ENEMYDATA_COLUMNS)
};
