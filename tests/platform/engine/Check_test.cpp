#include "platform/engine/Check.h"

#include <gtest/gtest.h>

namespace {

#ifdef QUILLORUN_CHECKS
// In Debug and address-sanitized builds a broken invariant stops the program, saying which.
TEST(CheckDeathTest, ABrokenCheckStopsTheProgramNamingIt) {
    const int pieces = 2;
    EXPECT_DEATH(QUILLORUN_CHECK(pieces == 3, "the table counts its pieces"),
                 "check failed: the table counts its pieces \\(pieces == 3\\)");
}

TEST(CheckDeathTest, AKeptCheckLetsTheProgramGoOn) {
    int evaluated = 0;
    QUILLORUN_CHECK(++evaluated == 1, "evaluated once");
    EXPECT_EQ(evaluated, 1);
}
#else
// Elsewhere checks cost nothing: the condition is not even evaluated.
TEST(Check, ACompiledOutCheckDoesNotEvaluateItsCondition) {
    int evaluated = 0;
    QUILLORUN_CHECK(++evaluated == 5, "never asked");
    EXPECT_EQ(evaluated, 0);
}
#endif

}  // namespace
