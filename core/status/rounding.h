#pragma once

namespace core {

// To the nearest number with that many decimals; an exact tie goes to the even digit.
double round_to(double value, int decimals);

}  // namespace core
