#pragma once

#include <vector>

#include "wheels/permutation_group.h"

namespace wheels {

// A member of the family of affine groups of a finite field F_q (q = p^n, a prime power of at
// most MaxPoints): the maps x -> a x^s + b, with b any element, a any element of the subgroup of
// `multiplierOrder` elements of F_q's nonzero ones (a divisor of q - 1), and s the identity or,
// with `frobenius` (where n > 1), any power of the field's automorphism x -> x^p.
struct AffineGroupOfField {
  int fieldSize = 0;
  int multiplierOrder = 1;
  bool frobenius = false;

  // The number of its maps: q times the multipliers times, with the automorphism, n.
  int order() const;
};

// Whether q is a prime power p^n (q >= 2); then its prime and exponent.
bool primePower(int q, int& prime, int& exponent);

// Every member of the family over F_q: each multiplier subgroup, with and without the
// automorphism (the latter only where q is not a prime). Empty where q is no prime power.
std::vector<AffineGroupOfField> affineGroupsOfField(int q);

// Generators of the member acting on the points 0..q-1 (the field's elements in a fixed
// numbering, 0 the zero) and fixing the points from q on.
std::vector<Permutation> affineGenerators(const AffineGroupOfField& member);

}  // namespace wheels
