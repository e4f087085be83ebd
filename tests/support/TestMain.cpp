// The test program's main: GoogleTest with the listener that gives every test the process's
// starting state (support/ProcessState.h).
#include <gtest/gtest.h>

#include "support/ProcessState.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Taken before any test has run; GoogleTest owns and deletes the listener.
    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::ProcessState());
    return RUN_ALL_TESTS();
}
