/*
 * Expands the notice list into parallel name and value tables, checked at compile time, so that a
 * notice's name is found by plain array indexing.
 */
#include "framework/NoticeEnum.h"

#include <iterator>

namespace {

constexpr std::string_view kNames[] = {
#define KORO_NOTICE_NAME(name, value) #name,
    KORO_NOTICE_LIST(KORO_NOTICE_NAME)
#undef KORO_NOTICE_NAME
};

constexpr int kValues[] = {
#define KORO_NOTICE_VALUE(name, value) value,
    KORO_NOTICE_LIST(KORO_NOTICE_VALUE)
#undef KORO_NOTICE_VALUE
};

// The name table is indexed by value, which holds only while the values run 0, 1, 2, ...
constexpr bool ValuesAreConsecutive() {
    // Values 0, 1, 3 fail at i = 2 and stop the build.
    for (int i = 0; i < static_cast<int>(std::size(kValues)); ++i)
        if (kValues[i] != i) return false;
    return true;
}

static_assert(std::size(kNames) == kNoticeCount, "kNoticeCount must match the notice list");
static_assert(ValuesAreConsecutive(), "notice values must run from 0 without gaps");

}  // namespace

std::string_view NoticeName(NoticeEnum id) {
    int value = static_cast<int>(id);
    // A cast can produce an id outside the list; -1 or kNoticeCount gives an empty view.
    if (value < 0 || value >= kNoticeCount) return {};
    return kNames[value];
}
