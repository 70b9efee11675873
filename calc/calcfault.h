#pragma once

#include <stdexcept>

// A computation fault of the formulas. Thrown rather than returned, so that a caller cannot
// mistake a fault for a figure: no formula ever hands back an infinity or a NaN.
class CalcFault : public std::runtime_error
{
public:
    enum class Kind
    {
        DivisionByZero,
        InvalidArgument,
        Overflow
    };

    explicit CalcFault(Kind kind);

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};
