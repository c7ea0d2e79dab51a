#pragma once

// The sums that grow in play (cash, space men delivered, the score) held within 0 … 2^31−1: an
// addition past the top stops at it, as the save's reader does, instead of wrapping round to a
// negative bank.
namespace Tally {

// `tally` + `amount`, held within 0 … the largest int.
int Add(int tally, long long amount);
// The whole part of `value` (rounded down), held within 0 … the largest int; a NaN is 0.
int Whole(double value);

}  // namespace Tally
