#include "wheels/field_groups.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>

namespace wheels {
namespace {

TEST(FieldGroups, PrimePowersUpToThirty) {
  struct Case {
    int q;
    int prime;  // 0: no prime power
    int exponent;
  };
  for (const Case& c :
       {Case{2, 2, 1}, Case{4, 2, 2}, Case{8, 2, 3}, Case{16, 2, 4}, Case{9, 3, 2}, Case{27, 3, 3},
        Case{25, 5, 2}, Case{29, 29, 1}, Case{1, 0, 0}, Case{6, 0, 0}, Case{12, 0, 0},
        Case{18, 0, 0}, Case{20, 0, 0}, Case{24, 0, 0}, Case{30, 0, 0}}) {
    int prime = 0, exponent = 0;
    EXPECT_EQ(primePower(c.q, prime, exponent), c.prime != 0) << c.q;
    if (c.prime != 0) {
      EXPECT_EQ(prime, c.prime) << c.q;
      EXPECT_EQ(exponent, c.exponent) << c.q;
    }
  }
}

// Every member over every field up to 30 points, against what a group of maps x -> a x^s + b must
// be: as many elements as q (translations) times the multipliers times the automorphisms (a
// wrong field, a multiplier of another order or maps that are no permutations give other
// orders); transitive on the field's points, each point's stabiliser of order order / q, every
// other point fixed; and the stabiliser of 0 fixes 0 and moves no point of the field to 0.
TEST(FieldGroups, EachMemberIsTheAffineGroupItNames) {
  for (int q = 2; q <= MaxPoints; ++q) {
    const std::vector<AffineGroupOfField> members = affineGroupsOfField(q);
    int prime = 0, exponent = 0;
    if (!primePower(q, prime, exponent)) {
      EXPECT_TRUE(members.empty()) << q;
      continue;
    }
    int divisors = 0;
    for (int d = 1; d < q; ++d)
      divisors += (q - 1) % d == 0;
    EXPECT_EQ(members.size(), static_cast<std::size_t>(exponent > 1 ? 2 * divisors : divisors))
        << q;
    for (const AffineGroupOfField& member : members) {
      SCOPED_TRACE(testing::Message() << "F_" << q << " multipliers " << member.multiplierOrder
                                      << (member.frobenius ? " with x^p" : ""));
      EXPECT_EQ(member.order(), q * member.multiplierOrder * (member.frobenius ? exponent : 1));
      const PermutationGroup group(affineGenerators(member));
      ASSERT_EQ(group.order(), member.order());
      EXPECT_EQ(group.orbitOf(PointSet{1}).size(), static_cast<std::size_t>(q));
      for (int p = q; p < MaxPoints; ++p)
        EXPECT_EQ(group.orbitOf(PointSet{1} << p).size(), 1u) << p;
      int stabiliser = 0;
      for (int e = 0; e < group.order(); ++e)
        if (group.image(PointSet{1}, e) == PointSet{1}) {
          ++stabiliser;
          for (int x = 1; x < q; ++x)
            EXPECT_NE(group.image(PointSet{1} << x, e), PointSet{1});
        }
      EXPECT_EQ(stabiliser, member.order() / q);
    }
  }
}

// Over a prime field the maps fixing 0 are x -> a x: for F_7 with multipliers of order 3 (the
// squares 1, 2, 4), the images of 1 under them are exactly the squares, and each map is
// multiplication, so the image of x is a x mod 7 (with 0 as 0 and the elements as numbered).
TEST(FieldGroups, OverAPrimeFieldTheStabiliserOfZeroMultipliesBySquares) {
  const PermutationGroup group(affineGenerators({7, 3, false}));
  std::set<int> imagesOfOne;
  for (int e = 0; e < group.order(); ++e) {
    if (group.image(PointSet{1}, e) != PointSet{1})
      continue;
    const int a = std::countr_zero(group.image(PointSet{1} << 1, e));
    imagesOfOne.insert(a);
    for (int x = 0; x < 7; ++x)
      EXPECT_EQ(group.image(PointSet{1} << x, e), PointSet{1} << (a * x % 7)) << a << " " << x;
  }
  EXPECT_EQ(imagesOfOne, (std::set<int>{1, 2, 4}));
}

}  // namespace
}  // namespace wheels
