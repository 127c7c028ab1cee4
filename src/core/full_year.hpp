#pragma once
// Dates written with the year in full, whatever a locale's pattern says: a
// table of 150 years cannot show 1950 and 2050 both as "50".

#include <string>
#include <string_view>

namespace tovrel {

// `pattern` with its year in full: "%y" as "%Y", "%D" as "%m/%d/%Y", and an
// "%x" or "%X" left as it is.
[[nodiscard]] std::wstring FullYearPattern(std::wstring_view pattern);

// A Windows date picture with its year in full: a run of one or two 'y' (the
// year without its century) as "yyyy"; text in single quotes stays.
[[nodiscard]] std::wstring FullYearPicture(std::wstring_view picture);

}  // namespace tovrel
