#pragma once

// The one header that a file of scenes includes.
//
// The log does not scroll and timers do not wait. So all that one line or one timer prints must fit in 13
// lines of 27 characters, and a timed text may have three words for each of its seconds. An answer that
// travels runs on into the next scene's opening text as one paragraph.

#include "scn/families/cemetery.h"
#include "scn/families/church.h"
#include "scn/families/encounters.h"
#include "scn/families/motel.h"
#include "scn/families/store.h"
#include "scn/families/town.h"
#include "scn/patterns/patterns.h"
#include "scn/patterns/phrases.h"
#include "scn/patterns/travelgroups.h"
#include "scn/scenes.h"
#include "scn/vocabulary.h"
