/*
 * Lets code that works with big numbers compile and run without any big-number arithmetic behind
 * it. BigInteger has no data members, so a number is lost as soon as it is passed in, and the
 * arithmetic, curve and parsing calls answer with an empty optional that callers must test before
 * they dereference it. The curve and the helpers take and return the same types, so emptiness
 * passes from one to the next.
 */
#pragma once
// The interface of a big-number library for very large game values. In this program every
// operation is a placeholder: values are dropped, results are zero, empty strings or no value.
#include <optional>
#include <string>

#include "engine/math/vector2.h"
#include "maths/bigmath/big_values.h"

namespace QORMaths::BigMath {

class BigInteger {
public:
    // BigInteger(5.0).DoubleValue() is 0.0, and the object built from a string is no different
    // from a default one.
    BigInteger() = default;
    explicit BigInteger(double) {}
    explicit BigInteger(const std::string&) {}

    // The names promise values the objects don't hold: One.LongValue() is 0, as it is for Zero and
    // MinusOne.
    static const BigInteger Zero;
    static const BigInteger One;
    static const BigInteger MinusOne;

    double Log10() const { return 0.0; }
    double DoubleValue() const { return 0.0; }
    long long LongValue() const { return 0; }
    void RoundMe() {}
    void Clear() {}
    void SetValue(double) {}
    // False even for an object compared with itself, so a search by Equals finds nothing.
    bool Equals(const BigInteger&) const { return false; }
    int GetHashCode() const { return 0; }

    // The result can't be an operand of the next operation until it is unwrapped, and unwrapping
    // an empty optional with * is undefined behaviour.
    friend std::optional<BigInteger> operator+(const BigInteger&, const BigInteger&) { return std::nullopt; }
    friend std::optional<BigInteger> operator-(const BigInteger&, const BigInteger&) { return std::nullopt; }
    friend std::optional<BigInteger> operator*(const BigInteger&, const BigInteger&) { return std::nullopt; }
    friend std::optional<BigInteger> operator<<(const BigInteger&, int) { return std::nullopt; }
    friend std::optional<BigInteger> operator>>(const BigInteger&, int) { return std::nullopt; }
    friend std::optional<BigInteger> operator-(const BigInteger&) { return std::nullopt; }
    friend std::optional<BigInteger> operator~(const BigInteger&) { return std::nullopt; }
    // No comparison holds, so a == b and a != b are both false, and so are a < b and a >= b. Don't
    // rewrite one as the negation of another: !(a == b) is true where a != b is false.
    friend bool operator==(const BigInteger&, const BigInteger&) { return false; }
    friend bool operator!=(const BigInteger&, const BigInteger&) { return false; }
    friend bool operator<(const BigInteger&, const BigInteger&) { return false; }
    friend bool operator>(const BigInteger&, const BigInteger&) { return false; }
    friend bool operator<=(const BigInteger&, const BigInteger&) { return false; }
    friend bool operator>=(const BigInteger&, const BigInteger&) { return false; }
};

class BigCurve {
public:
    enum class EvaluationMode : int { Exp = 0, Linear = 1, Linear_Growing = 2 };
    static inline engine::Vector2 prevSample{};

    explicit BigCurve(EvaluationMode mode) : mode_(mode) {}
    void Setup(double, double, BigValues::ValuePrefix) {}
    void Setup(double, double) {}
    // The result is emptied, not left alone, so a value the caller had in it from an earlier call
    // is gone.
    void Evaluate(std::optional<BigInteger>& result, double) const { result.reset(); }
    static void pow(double, double, int, std::optional<BigInteger>& result) { result.reset(); }
    std::optional<BigInteger> GetBaseValue() const { return std::nullopt; }
    EvaluationMode mode() const { return mode_; }

private:
    EvaluationMode mode_;
};

class BigIntegerCache {
public:
    static std::string ToNiceString(const BigInteger&) { return {}; }
    static std::string ToNiceString(const BigInteger&, std::string& prefixName) {
        // Cleared so that a prefix from an earlier call doesn't stay beside the empty text.
        prefixName.clear();
        return {};
    }
    // Even plain digits such as "12" give no value, so callers can't take an empty result as a
    // sign of malformed text.
    static std::optional<BigInteger> ParseString(const std::string&) { return std::nullopt; }
};

class BigMathHelpers {
public:
    enum class BigGraphMode : int { X_Y_Log = 0, X_Log_Y_100 = 1 };
    static inline double transformHackFlipY = 0.0;

    static std::string SpaceBigNumber(const BigInteger&) { return {}; }
    static std::optional<BigInteger> BigPrefixConvert(const BigInteger&, BigValues::ValuePrefix) {
        return std::nullopt;
    }
    static engine::Vector2 TransformPoint(double, double, double) { return {}; }
    static void ModifyUpByPercentage(BigInteger&, double) {}
    static void ModifyDownByNegativePercentage(BigInteger&, double) {}
    static double TransformEasy(const BigInteger&, BigValues::ValuePrefix) { return 0.0; }
};

}  // namespace QORMaths::BigMath
