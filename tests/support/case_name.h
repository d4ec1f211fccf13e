#pragma once
// Names parameterised cases after their `name` field.

#include <gtest/gtest.h>

#include <string>

namespace sorayu::test {

struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& p) const {
        return p.param.name;
    }
};

}  // namespace sorayu::test
