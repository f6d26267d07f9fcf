#include "wheels/field_groups.h"

#include "platform/base/verify.h"

namespace wheels {
namespace {

// F_q as the polynomials over F_p of degree below n, modulo a monic irreducible polynomial of
// degree n; an element is numbered by its coefficients as the digits base p (constant first).
class FiniteField {
 public:
  explicit FiniteField(int q) : q_(q) {
    VERIFY(primePower(q, p_, n_));
    findModulus();
    sum_.resize(static_cast<std::size_t>(q_ * q_));
    product_.resize(static_cast<std::size_t>(q_ * q_));
    for (int a = 0; a < q_; ++a)
      for (int b = 0; b < q_; ++b) {
        sum_[index(a, b)] = add(a, b);
        product_[index(a, b)] = multiply(a, b);
      }
  }

  int size() const { return q_; }
  int prime() const { return p_; }
  int exponent() const { return n_; }
  int sum(int a, int b) const { return sum_[index(a, b)]; }
  int product(int a, int b) const { return product_[index(a, b)]; }
  int power(int a, int e) const {
    int r = 1;
    while (e-- > 0)
      r = product(r, a);
    return r;
  }

  // An element whose powers are every nonzero element.
  int primitiveElement() const {
    for (int g = 1; g < q_; ++g) {
      int order = 1;
      for (int x = g; x != 1; x = product(x, g))
        ++order;
      if (order == q_ - 1)
        return g;
    }
    VERIFY(false);
    return 1;
  }

 private:
  std::size_t index(int a, int b) const { return static_cast<std::size_t>(a * q_ + b); }

  std::vector<int> digits(int x) const {
    std::vector<int> d(static_cast<std::size_t>(n_));
    for (int& digit : d) {
      digit = x % p_;
      x /= p_;
    }
    return d;
  }

  int number(const std::vector<int>& d) const {
    int x = 0;
    for (std::size_t i = static_cast<std::size_t>(n_); i-- > 0;)
      x = x * p_ + d[i];
    return x;
  }

  // A monic polynomial of degree 2 or 3 is irreducible when it has no root; n <= 4 only for
  // p = 2 (q = 16), where degree 4 is checked against the one irreducible quadratic as well.
  void findModulus() {
    modulus_.assign(static_cast<std::size_t>(n_), 0);
    if (n_ == 1)
      return;
    int total = 1;
    for (int i = 0; i < n_; ++i)
      total *= p_;
    for (int code = 0; code < total; ++code) {
      modulus_ = digits(code);
      if (irreducible())
        return;
    }
    VERIFY(false);
  }

  // x^n + modulus_[n-1] x^(n-1) + ... + modulus_[0] at x (Horner's rule).
  int valueAt(int x) const {
    int value = 1;
    for (std::size_t i = static_cast<std::size_t>(n_); i-- > 0;)
      value = (value * x + modulus_[i]) % p_;
    return value;
  }

  bool irreducible() const {
    for (int x = 0; x < p_; ++x)
      if (valueAt(x) == 0)
        return false;
    if (n_ < 4)
      return true;
    // No root and not a product of two irreducible quadratics: over F_2 the only one is
    // x^2 + x + 1, whose square is x^4 + x^2 + 1.
    return modulus_ != std::vector<int>{1, 0, 1, 0};
  }

  int add(int a, int b) const {
    std::vector<int> da = digits(a), db = digits(b);
    for (std::size_t i = 0; i < da.size(); ++i)
      da[i] = (da[i] + db[i]) % p_;
    return number(da);
  }

  int multiply(int a, int b) const {
    const std::vector<int> da = digits(a), db = digits(b);
    const auto n = static_cast<std::size_t>(n_);
    std::vector<int> full(2 * n, 0);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j)
        full[i + j] = (full[i + j] + da[i] * db[j]) % p_;
    // x^n = -(modulus_[n-1] x^(n-1) + ... + modulus_[0]), from the top down.
    for (std::size_t k = 2 * n - 1; k >= n; --k) {
      const int top = full[k];
      full[k] = 0;
      for (std::size_t i = 0; i < n; ++i)
        full[k - n + i] = ((full[k - n + i] - top * modulus_[i]) % p_ + p_) % p_;
    }
    full.resize(n);
    return number(full);
  }

  int q_ = 0, p_ = 0, n_ = 0;
  std::vector<int> modulus_;
  std::vector<int> sum_, product_;
};

template <typename F>
Permutation mapOfField(const FiniteField& field, F&& image) {
  Permutation p = identityPermutation();
  for (int x = 0; x < field.size(); ++x)
    p[static_cast<std::size_t>(x)] = static_cast<std::int8_t>(image(x));
  return p;
}

}  // namespace

bool primePower(int q, int& prime, int& exponent) {
  if (q < 2)
    return false;
  prime = 2;
  while (q % prime != 0)
    ++prime;
  exponent = 0;
  for (int rest = q; rest > 1; rest /= prime) {
    if (rest % prime != 0)
      return false;
    ++exponent;
  }
  return true;
}

int AffineGroupOfField::order() const {
  int prime = 0, exponent = 0;
  VERIFY(primePower(fieldSize, prime, exponent));
  return fieldSize * multiplierOrder * (frobenius ? exponent : 1);
}

std::vector<AffineGroupOfField> affineGroupsOfField(int q) {
  std::vector<AffineGroupOfField> members;
  int prime = 0, exponent = 0;
  if (q > MaxPoints || !primePower(q, prime, exponent))
    return members;
  for (int d = 1; d < q; ++d) {
    if ((q - 1) % d != 0)
      continue;
    members.push_back({q, d, false});
    if (exponent > 1)
      members.push_back({q, d, true});
  }
  return members;
}

std::vector<Permutation> affineGenerators(const AffineGroupOfField& member) {
  const FiniteField field(member.fieldSize);
  std::vector<Permutation> generators;
  // The translations by 1, p, p^2, ...: the additive group is their span.
  for (int i = 0, e = 1; i < field.exponent(); ++i, e *= field.prime())
    generators.push_back(mapOfField(field, [&](int x) { return field.sum(x, e); }));
  // Multiplication by a generator of the subgroup of the given order.
  const int multiplier =
      field.power(field.primitiveElement(), (field.size() - 1) / member.multiplierOrder);
  if (multiplier != 1)
    generators.push_back(mapOfField(field, [&](int x) { return field.product(x, multiplier); }));
  if (member.frobenius)
    generators.push_back(mapOfField(field, [&](int x) { return field.power(x, field.prime()); }));
  return generators;
}

}  // namespace wheels
