#include "calcfault.h"

CalcFault::CalcFault(Kind kind)
    : std::runtime_error(kind == Kind::DivisionByZero    ? "division by zero"
                         : kind == Kind::InvalidArgument ? "invalid argument"
                                                         : "overflow"),
      kind_(kind)
{
}
