#pragma once
// What the program takes from the system: the local clock and the user's locale.

#include <locale>

#include "moment.hpp"

namespace tovrel {

// The present moment of the local clock (system time in the local time zone).
Moment CurrentMoment();

// The locale the environment names (LC_ALL, LC_TIME, LANG), or the classic
// "C" locale when it names one that is not installed.
std::locale UserLocale();

}  // namespace tovrel
