#pragma once
// Names of a moment's year by heavenly stem and earthly branch with its animal.
// The year follows the lunar calendar: the 11th and 12th lunar months before
// Lunar New Year still belong to the previous year.

#include <optional>
#include <string_view>

#include "moment.hpp"

namespace tovrel {

// The Gregorian year whose name the moment's year carries: the calendar year,
// or the one before it between 1 January and Lunar New Year. Outside 1901–2050
// the calendar year; nullopt for a moment with no date.
std::optional<int> NamedYear(Moment x);

// "甲" … "癸"; empty for a moment with no date.
std::u16string_view YearStem(Moment x);

// "子鼠" … "亥猪"; empty for a moment with no date.
std::u16string_view YearAnimal(Moment x);

// Index 0–11 of YearAnimal in "子鼠" … "亥猪"; 0 for a moment with no date.
int YearBranchNo(Moment x);

}  // namespace tovrel
