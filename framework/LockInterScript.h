#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"

// A fetch of the current time from a network-time service (the setting services.time_host, an
// https address without a trailing "/"; path "/cgi-bin/gts/time5a.pr?a=1"). Nothing starts it
// and nothing reads timeNow.
class LockInterScript : public engine::Component {
  public:
    std::string monthAndDay;  // not used
    // The last time fetched, as local time.
    static inline engine::DateTime timeNow;

    // A routine for the component to start: an empty answer (or only white space, or no answer)
    // logs "未联网"; otherwise the answer less its first two characters is read as milliseconds
    // since 1970-01-01 00:00 UTC and turned into local time.
    engine::Routine GetTime();
    // The reading of an answer, as GetTime does it; false when it is not a number.
    static bool ReadAnswer(const std::string& text, engine::DateTime& out);

    static void RegisterComponent();
};
