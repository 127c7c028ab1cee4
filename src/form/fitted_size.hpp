#pragma once
// The size at which a window's text box draws the report: the form's, made
// smaller only where the font the system gives would not keep the form's
// line pitch. Both windows measure with their own toolkit and choose here.

#include <algorithm>

namespace tovrel::form {

// The largest size from `largest` down, but above half of it, for which
// `fits` holds; half of `largest` (at least 1) where none does. `fits` takes
// a size in pixels.
template <class Fits>
[[nodiscard]] int LargestFittingSize(int largest, Fits fits) {
    const int smallest = std::max(1, largest / 2);
    for (int pixels = largest; pixels > smallest; --pixels) {
        if (fits(pixels)) return pixels;
    }
    return smallest;
}

}  // namespace tovrel::form
